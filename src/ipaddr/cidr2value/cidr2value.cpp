/*
 * Maps IP addresses to texts taken from a YAML file. New resolves the path, loads the file once
 * and may start periodic re-reads, which call the same Load. Load fills new tables aside and swaps
 * them in as its last step, so an early return leaves the current ones untouched. Fetch holds a
 * shared pointer to one set of tables, so a swap during a lookup cannot mix old and new entries.
 */
#include "ipaddr/cidr2value/cidr2value.h"

#include <algorithm>
#include <iterator>

#include "ipaddr/userfile/yamlfile.h"

namespace ostrel::ipaddr::cidr2value {

std::expected<std::unique_ptr<Mappings>, std::string> Mappings::New(
    const logger::Logger& log, const std::string& path, std::chrono::nanoseconds period,
    const utils::clock::Clock& clock) {
  std::unique_ptr<Mappings> mappings(new Mappings(log));
  if (path.empty()) return mappings;
  auto absolute = userfile::MakeAbsolute(path);
  if (!absolute) return std::unexpected(absolute.error());
  mappings->state_.file = std::move(*absolute);
  // A failed first read is logged and not returned, so the object exists and a later re-read can
  // still bring the entries in.
  if (auto loaded = mappings->Load(); !loaded) log.Error(loaded.error());
  if (period > std::chrono::nanoseconds::zero()) {
    // The callback keeps a raw pointer. The object sits on the heap, so its address stays the same
    // when the unique_ptr is moved to the caller.
    Mappings* self = mappings.get();
    mappings->state_.refresher.StartRereads(period, clock, log,
                                            "IP/CIDR to values: ", self->state_.file,
                                            [self] { return self->Load(); });
    log.Info("IP/CIDR to values: started for " + mappings->state_.file);
  }
  return mappings;
}

std::expected<void, std::string> Mappings::Load() {
  if (state_.file.empty()) return {};
  const bool debug = log_.Enabled(logger::Level::kDebug);
  if (debug) log_.Debug("IP/CIDR to values: population from " + state_.file + " started");
  auto text = userfile::ReadFile(state_.file);
  if (!text) {
    return std::unexpected("Failed to read user-defined values from " + state_.file + ": " +
                           text.error());
  }
  auto document = userfile::ParseDocument(*text);
  if (!document) {
    return std::unexpected("Could not parse user-defined values in " + state_.file + ": " +
                           document.error());
  }
  // A null document, as an empty file gives, is valid and leads to empty tables; lists and plain
  // scalars are refused.
  if (!document->IsNull() && !document->IsMap()) {
    return std::unexpected("Could not parse user-defined values in " + state_.file +
                           ": the document is not a mapping (" + userfile::Where(*document) + ")");
  }
  auto tables = std::make_shared<Tables>();
  std::unordered_map<userfile::Network, std::string, userfile::NetworkHash> cidrs;
  if (document->IsMap()) {
    for (const auto& item : *document) {
      if (!item.first.IsScalar()) continue;  // neither an address nor a network
      const std::string& key = item.first.Scalar();
      // An unquoted 42 or true is not a string and is skipped with a warning. The key is not
      // examined before this, so a key that is no address warns too.
      if (userfile::TypeOf(item.second) != userfile::ScalarType::kString) {
        log_.Warn("IP/CIDR to values: Provided value for " + key + " in " + state_.file +
                  " is not a string!");
        continue;
      }
      // The key is stored as written, not in a normal form, and Fetch compares texts. Keys that
      // are neither address nor network are dropped silently.
      if (userfile::ParseAddress(key)) {
        tables->addrs.insert_or_assign(key, item.second.Scalar());
      } else if (auto network = userfile::ParseCIDR(key)) {
        // Keyed by the parsed network, so entries that name the same network collapse into one,
        // the later replacing the earlier.
        cidrs.insert_or_assign(*network, item.second.Scalar());
      }
    }
  }
  tables->cidrs.assign(std::make_move_iterator(cidrs.begin()), std::make_move_iterator(cidrs.end()));
  // Lets Fetch stop at its first match: a /16 stands before the /8 around it.
  std::stable_sort(tables->cidrs.begin(), tables->cidrs.end(),
                   [](const auto& a, const auto& b) { return a.first.bits > b.first.bits; });
  state_.tables.Replace(std::move(tables));
  if (debug) log_.Debug("IP/CIDR to values: population from " + state_.file + " completed");
  return {};
}

std::string Mappings::Fetch(std::string_view address) const {
  const std::shared_ptr<const Tables> tables = state_.tables.Get();
  if (auto found = tables->addrs.find(address); found != tables->addrs.end()) {
    if (log_.Enabled(logger::Level::kDebug)) {
      log_.Debug("IP/CIDR to values: " + found->second + " found for " + std::string(address) +
                 " from IP entry");
    }
    return found->second;
  }
  // With no networks left to test, parsing the address would be wasted work.
  if (tables->cidrs.empty()) return {};
  const std::optional<userfile::Address> parsed = userfile::ParseAddress(address);
  if (!parsed) return {};
  for (const auto& [network, value] : tables->cidrs) {
    if (!network.Contains(*parsed)) continue;
    if (log_.Enabled(logger::Level::kDebug)) {
      log_.Debug("IP/CIDR to values: " + value + " found for " + std::string(address) +
                 " from CIDR entry");
    }
    return value;
  }
  return {};
}

}  // namespace ostrel::ipaddr::cidr2value
