/*
 * Decides from a YAML file of AS numbers and networks whether an address takes part. New makes the
 * path absolute, runs Load once and then hands Load to the periodic re-reader. Load collects a
 * whole file into fresh lists and replaces the current ones only at its end, so any earlier error
 * leaves them as they were. IsIncluded takes one snapshot of the lists for each call, so its
 * include and exclude tests see the same read of the file.
 */
#include "ipaddr/inclexcl/inclexcl.h"

#include <algorithm>
#include <tuple>
#include <unordered_set>

#include "ipaddr/userfile/yamlfile.h"

namespace ostrel::ipaddr::inclexcl {
namespace {

using Networks = std::unordered_set<userfile::Network, userfile::NetworkHash>;

// The set's hash only removes duplicates: a network that contains the address is not equal to it,
// so every network may have to be tried. An empty set matches nothing.
bool AnyContains(const Networks& networks, const userfile::Address& address) {
  return std::any_of(networks.begin(), networks.end(),
                     [&](const userfile::Network& network) { return network.Contains(address); });
}

// Reads the "asn" and "cidr" lists of one part ("include" or "exclude");
// an error refuses the whole file.
std::expected<void, std::string> ReadPart(const logger::Logger& log, const YAML::Node& document,
                                          const char* name, std::unordered_set<uint64_t>& asns,
                                          Networks& cidrs) {
  const YAML::Node part = document[name];
  // A missing part and one with nothing after its colon are both accepted and add no items.
  if (!part || part.IsNull()) return {};
  if (!part.IsMap()) {
    return std::unexpected(std::string("\"") + name + "\" is not a mapping (" +
                           userfile::Where(part) + ")");
  }
  if (const YAML::Node list = part["asn"]; list && !list.IsNull()) {
    if (!list.IsSequence()) {
      return std::unexpected(std::string("\"") + name + "\"/\"asn\" is not a sequence (" +
                             userfile::Where(list) + ")");
    }
    for (const YAML::Node& item : list) {
      // A sequence or mapping as an item never reaches UintOf; it fails like an unreadable number.
      // The items stored before a bad one do no harm, since Load drops the lists it was filling.
      const std::optional<uint64_t> asn = item.IsScalar() ? userfile::UintOf(item) : std::nullopt;
      if (!asn) {
        return std::unexpected("cannot read " +
                               (item.IsScalar() ? "\"" + item.Scalar() + "\"" : std::string("an item")) +
                               " of \"" + name + "\"/\"asn\" as an unsigned integer (" +
                               userfile::Where(item) + ")");
      }
      asns.insert(*asn);
    }
  }
  if (const YAML::Node list = part["cidr"]; list && !list.IsNull()) {
    if (!list.IsSequence()) {
      return std::unexpected(std::string("\"") + name + "\"/\"cidr\" is not a sequence (" +
                             userfile::Where(list) + ")");
    }
    for (const YAML::Node& item : list) {
      if (!item.IsScalar()) {
        return std::unexpected(std::string("an item of \"") + name + "\"/\"cidr\" is not a text (" +
                               userfile::Where(item) + ")");
      }
      const std::string& text = item.Scalar();
      if (const auto address = userfile::ParseAddress(text)) {
        cidrs.insert(userfile::HostNetwork(*address));
      } else if (auto network = userfile::ParseCIDR(text)) {
        cidrs.insert(*network);
      } else if (log.Enabled(logger::Level::kDebug)) {
        log.Debug("Include/Exclude: Failed to parse CIDR " + text + " (" + network.error() + ")");
      }
    }
  }
  return {};
}

}  // namespace

std::expected<std::unique_ptr<InclExcl>, std::string> InclExcl::New(
    const logger::Logger& log, const std::string& path, std::chrono::nanoseconds period,
    const utils::clock::Clock& clock) {
  // The constructor is private, so std::make_unique cannot call it.
  std::unique_ptr<InclExcl> lists(new InclExcl(log));
  if (path.empty()) return lists;
  auto absolute = userfile::MakeAbsolute(path);
  if (!absolute) return std::unexpected(absolute.error());
  lists->state_.file = std::move(*absolute);
  // A failure is logged and not returned, so that a file missing or bad at the start can still be
  // picked up by a later re-read.
  if (auto loaded = lists->Load(); !loaded) log.Error("Include/Exclude: " + loaded.error());
  // The callback needs a pointer that stays good after `lists` is moved out to the caller; the
  // object itself does not move.
  InclExcl* self = lists.get();
  lists->state_.refresher.StartRereads(period, clock, log, "Include/Exclude: ", self->state_.file,
                                       [self] { return self->Load(); });
  return lists;
}

std::expected<void, std::string> InclExcl::Load() {
  if (state_.file.empty()) return {};
  const bool debug = log_.Enabled(logger::Level::kDebug);
  if (debug) log_.Debug("Include/Exclude: population from " + state_.file + " started");
  auto text = userfile::ReadFile(state_.file);
  if (!text) return std::unexpected("open " + state_.file + ": " + text.error());
  auto document = userfile::ParseDocument(*text);
  if (!document) return std::unexpected("yaml: " + document.error());
  // An empty file parses as null and passes, so emptying the file clears the lists, whereas a
  // top-level sequence is an error that keeps them.
  if (!document->IsNull() && !document->IsMap()) {
    return std::unexpected("yaml: the document of " + state_.file + " is not a mapping (" +
                           userfile::Where(*document) + ")");
  }
  auto lists = std::make_shared<Lists>();
  if (document->IsMap()) {
    // Pairs each part's name with pointers to its own two sets, so one loop body fills all four.
    for (auto [name, asns, cidrs] :
         {std::tuple{"include", &lists->inclAsns, &lists->inclCidrs},
          std::tuple{"exclude", &lists->exclAsns, &lists->exclCidrs}}) {
      if (auto read = ReadPart(log_, *document, name, *asns, *cidrs); !read) {
        return std::unexpected("yaml: " + state_.file + ": " + read.error());
      }
    }
  }
  // Must stay after both parts are read: replacing earlier would put half a file in force.
  state_.tables.Replace(std::move(lists));
  if (debug) log_.Debug("Include/Exclude: population from " + state_.file + " completed");
  return {};
}

bool InclExcl::IsIncluded(std::string_view address, uint64_t asn) const {
  // Comes before the lists are looked at, so a text that is no address is refused even when no
  // list holds anything.
  const std::optional<userfile::Address> parsed = userfile::ParseAddress(address);
  if (!parsed) return false;
  const std::shared_ptr<const Lists> lists = state_.tables.Get();
  if (!lists->inclAsns.empty() || !lists->inclCidrs.empty()) {
    const bool in = lists->inclAsns.contains(asn) || AnyContains(lists->inclCidrs, *parsed);
    if (!in) return false;
  }
  return !lists->exclAsns.contains(asn) && !AnyContains(lists->exclCidrs, *parsed);
}

}  // namespace ostrel::ipaddr::inclexcl
