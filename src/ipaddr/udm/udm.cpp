/*
 * Turns a YAML file of addresses, networks and ranges into lookup tables and answers an address
 * with the attributes merged from them. New resolves the path and runs the first Load;
 * loadYamlData maps each entry through MapMetadata, files it by the form of its key and swaps the
 * finished set of tables into state_. Fetch takes one snapshot of that set and merges networks,
 * ranges and the exact address, in that order. The sorting done at load time is what lets Fetch
 * simply overwrite keys as it walks.
 */
#include "ipaddr/udm/udm.h"

#include <algorithm>
#include <cstring>

#include "ipaddr/userfile/yamlfile.h"

namespace ostrel::ipaddr::udm {
namespace {

using record::InternKey;
using record::Key;
using record::Strings;
using record::Text;
using record::Uints;
using record::Value;

constexpr std::string_view kLabel = "IP Metadata Enricher: ";

std::array<uint8_t, 16> Wide(const userfile::Address& address) {
  if (address.len == 16) return address.bytes;
  std::array<uint8_t, 16> wide{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
  std::copy(address.bytes.begin(), address.bytes.begin() + 4, wide.begin() + 12);
  return wide;
}

// A known attribute key as the service's constant, so that it is found by
// its address; any other key interned.
Key KeyOf(std::string_view text) {
  for (Key known : enrichipaddr::kKnownKeys) {
    if (known == text) return known;
  }
  return InternKey(text);
}

std::string Flow(const YAML::Node& node) {
  YAML::Emitter out;
  out << YAML::Flow << node;
  return out.c_str();
}

// One scalar as its YAML type gives it; nothing for a null.
std::optional<Value> ScalarValue(const YAML::Node& scalar) {
  switch (userfile::TypeOf(scalar)) {
    case userfile::ScalarType::kNull:
      return std::nullopt;
    case userfile::ScalarType::kBool:
      return Value(*userfile::BoolOf(scalar));
    case userfile::ScalarType::kInt:
      // Signed is tried first, so 42 is held as int64_t; the unsigned form is used only when IntOf
      // gives nothing.
      if (auto i = userfile::IntOf(scalar)) return Value(*i);
      if (auto u = userfile::UintOf(scalar)) return Value(*u);
      break;  // too large for 64 bits: kept as written
    case userfile::ScalarType::kFloat:
      if (auto d = userfile::FloatOf(scalar)) return Value(*d);
      break;
    case userfile::ScalarType::kString:
      break;
  }
  return Value(Text(scalar.Scalar()));
}

// A sequence: unsigned integers as a list of them, anything else as a list
// of texts (a nested item in its YAML flow form).
Value SequenceValue(const YAML::Node& sequence) {
  // One item that is no unsigned integer turns the whole list into texts: [80, 443] stays numbers,
  // [ops, 7] becomes "ops" and "7". An empty sequence gives an empty list of texts.
  bool numbers = sequence.size() > 0;
  for (const YAML::Node& item : sequence) {
    if (!item.IsScalar() || !userfile::UintOf(item)) {
      numbers = false;
      break;
    }
  }
  if (numbers) {
    Uints out;
    for (const YAML::Node& item : sequence) out.push_back(*userfile::UintOf(item));
    return Value(std::move(out));
  }
  Strings out;
  for (const YAML::Node& item : sequence) {
    // A null item becomes an empty text instead of being dropped, so the other items keep their
    // positions.
    out.emplace_back(item.IsScalar() ? item.Scalar() : item.IsNull() ? std::string() : Flow(item));
  }
  return Value(std::move(out));
}

// Writes the metadata value `node` under `key`; a mapping writes one key
// per leaf.
std::expected<void, std::string> PutMetadata(AttrMap& entry, const std::string& key,
                                             const YAML::Node& node, int depth) {
  // A nesting this deep is no metadata anyone writes; it only costs keys.
  if (depth > 16) return std::unexpected("\"metadata\" is nested too deeply (" + userfile::Where(node) + ")");
  // The recursion carries the path in `key`: under "contact", {team: net, phone: {desk: '100'}}
  // writes contact.team and contact.phone.desk. An empty mapping writes no key. A failure midway
  // leaves the earlier keys in `entry`, so the caller must discard it.
  if (node.IsMap()) {
    for (const auto& item : node) {
      if (!item.first.IsScalar()) {
        return std::unexpected("a \"metadata\" key is not a text (" + userfile::Where(item.first) + ")");
      }
      if (auto put = PutMetadata(entry, key + "." + item.first.Scalar(), item.second, depth + 1); !put) {
        return put;
      }
    }
    return {};
  }
  if (node.IsSequence()) {
    entry.Set(KeyOf(key), SequenceValue(node));
  } else if (node.IsScalar()) {
    // A null leaf writes no key, so it cannot clear one that a wider entry sets.
    if (auto value = ScalarValue(node)) entry.Set(KeyOf(key), std::move(*value));
  }
  return {};
}

// mapMetadata: one file entry into its attributes.
std::expected<AttrMap, std::string> MapMetadata(const YAML::Node& value) {
  AttrMap entry;
  if (value.IsNull()) return entry;
  if (!value.IsMap()) return std::unexpected("an entry is not a mapping (" + userfile::Where(value) + ")");
  // `value` is const, so looking up a missing key gives an undefined node and inserts nothing.
  // Absent and null count as the same here and for the members below.
  if (const YAML::Node name = value["name"]; name && !name.IsNull()) {
    if (!name.IsScalar()) return std::unexpected("\"name\" is not a text (" + userfile::Where(name) + ")");
    if (!name.Scalar().empty()) entry.Set(enrichipaddr::kSubnetName, Text(name.Scalar()));
  }
  if (const YAML::Node tags = value["tags"]; tags && !tags.IsNull()) {
    if (!tags.IsSequence()) {
      return std::unexpected("\"tags\" is not a sequence (" + userfile::Where(tags) + ")");
    }
    Strings list;
    for (const YAML::Node& tag : tags) {
      if (!tag.IsScalar()) return std::unexpected("a tag is not a text (" + userfile::Where(tag) + ")");
      list.emplace_back(tag.Scalar());
    }
    if (!list.empty()) entry.Set(enrichipaddr::kSubnetTags, std::move(list));
  }
  if (const YAML::Node vlan = value["vlan"]; vlan && !vlan.IsNull()) {
    const std::optional<uint64_t> id = vlan.IsScalar() ? userfile::UintOf(vlan) : std::nullopt;
    if (!id) return std::unexpected("\"vlan\" is not an unsigned integer (" + userfile::Where(vlan) + ")");
    if (*id != 0) entry.Set(enrichipaddr::kVlanTagID, *id);
  }
  if (const YAML::Node internal = value["internal"]; internal && !internal.IsNull()) {
    const std::optional<bool> mark = internal.IsScalar() ? userfile::BoolOf(internal) : std::nullopt;
    if (!mark) return std::unexpected("\"internal\" is not a boolean (" + userfile::Where(internal) + ")");
    // False writes no key, so it cannot undo a true from a wider network; "metadata: {isInternal:
    // false}" can, as it stores the false.
    if (*mark) entry.Set(enrichipaddr::kIsInternal, true);
  }
  if (const YAML::Node metadata = value["metadata"]; metadata && !metadata.IsNull()) {
    if (!metadata.IsMap()) {
      return std::unexpected("\"metadata\" is not a mapping (" + userfile::Where(metadata) + ")");
    }
    // Free keys are written last, so one spelled like a known attribute replaces the value set
    // above.
    for (const auto& item : metadata) {
      if (!item.first.IsScalar()) {
        return std::unexpected("a \"metadata\" key is not a text (" + userfile::Where(item.first) + ")");
      }
      if (auto put = PutMetadata(entry, item.first.Scalar(), item.second, 0); !put) {
        return std::unexpected(put.error());
      }
    }
  }
  return entry;
}

// mergeMetadata: the layer's keys replace the result's, but tags add up.
void MergeMetadata(AttrMap& result, const AttrMap& layer) {
  for (const auto& [key, value] : layer) {
    if (key == enrichipaddr::kSubnetTags) {
      const Strings* held = result.GetAs<Strings>(key);
      const Strings* more = record::get_if<Strings>(&value);
      // Free metadata can put another type under the tags key, so the lists are joined only when
      // both sides are texts; otherwise the layer's value replaces. [a] and [b] give [a, b], with
      // duplicates kept.
      if (held != nullptr && more != nullptr) {
        // `held` points into `result`, so the joined list is built apart before Set replaces the
        // value it points to.
        Strings joined;
        joined.reserve(held->size() + more->size());
        joined.insert(joined.end(), held->begin(), held->end());
        joined.insert(joined.end(), more->begin(), more->end());
        result.Set(key, std::move(joined));
        continue;
      }
    }
    result.Set(key, value);
  }
}

}  // namespace

// Both ends belong to the range. The bytes run from the most significant down, so memcmp orders
// them as numbers; a range whose `from` is above its `to` contains nothing.
bool Metadata::Range::Contains(const std::array<uint8_t, 16>& address) const {
  return std::memcmp(from.data(), address.data(), 16) <= 0 &&
         std::memcmp(address.data(), to.data(), 16) <= 0;
}

std::expected<std::unique_ptr<Metadata>, std::string> Metadata::New(
    const logger::Logger& log, bool enabled, const std::string& path,
    std::chrono::nanoseconds period, const utils::clock::Clock& clock) {
  // The object keeps only a reference to `log`, which must outlive it.
  std::unique_ptr<Metadata> metadata(new Metadata(log, enabled));
  if (path.empty()) return metadata;
  auto absolute = userfile::MakeAbsolute(path);
  if (!absolute) return std::unexpected(absolute.error());
  metadata->state_.file = std::move(*absolute);
  if (auto loaded = metadata->Load(); !loaded) return std::unexpected(loaded.error());
  if (period > std::chrono::nanoseconds::zero()) {
    // The re-reader calls back through this raw pointer. It stays valid when the unique_ptr is
    // returned, because moving that does not move the object.
    Metadata* self = metadata.get();
    metadata->state_.refresher.StartRereads(period, clock, log, kLabel, self->state_.file,
                                            [self] { return self->Load(); });
    log.Info("IP Metadata Enricher: started");
  }
  return metadata;
}

std::expected<void, std::string> Metadata::Load() {
  if (state_.file.empty()) return {};
  auto bytes = userfile::ReadFile(state_.file);
  if (!bytes) return std::unexpected("open " + state_.file + ": " + bytes.error());
  return loadYamlData(*bytes);
}

std::expected<void, std::string> Metadata::loadYamlData(const std::string& bytes) {
  const auto failed = [&](const std::string& reason) {
    return std::unexpected(std::string(kLabel) +
                           "Could not parse user-defined metadata values in " + state_.file + ": " +
                           reason);
  };
  auto document = userfile::ParseDocument(bytes);
  if (!document) return failed(document.error());
  // An empty file parses as null and counts as a good read: it goes on to install empty tables, so
  // emptying the file clears the answers.
  if (!document->IsNull() && !document->IsMap()) {
    return failed("the document is not a mapping (" + userfile::Where(*document) + ")");
  }
  // Every entry is read before any table is built, so that a bad one
  // anywhere refuses the whole file.
  std::vector<std::pair<std::string, Entry>> entries;
  if (document->IsMap()) {
    for (const auto& item : *document) {
      if (!item.first.IsScalar()) return failed("a key is not a text (" + userfile::Where(item.first) + ")");
      auto entry = MapMetadata(item.second);
      if (!entry) return failed(item.first.Scalar() + ": " + entry.error());
      if (entry->empty()) {
        log_.Warn(std::string(kLabel) + "no metadata values loaded for " + item.first.Scalar());
        continue;
      }
      entries.emplace_back(item.first.Scalar(), std::make_shared<const AttrMap>(std::move(*entry)));
    }
  }
  auto tables = std::make_shared<Tables>();
  for (auto& [key, entry] : entries) {
    // A key is tried as an address, then as a network, then as a range. One that fits no form is
    // dropped without a log line.
    if (userfile::ParseAddress(key)) {
      // The key's own text is kept, not a normalised one, so an entry for "2001:DB8::1" is not
      // found by "2001:db8::1".
      tables->addrs.insert_or_assign(key, std::move(entry));
      continue;
    }
    if (auto network = userfile::ParseCIDR(key)) {
      tables->cidrs.emplace_back(*network, std::move(entry));
      continue;
    }
    const size_t dash = key.find('-');
    if (dash == std::string::npos || key.find('-', dash + 1) != std::string::npos) continue;
    const auto from = userfile::ParseAddress(std::string_view(key).substr(0, dash));
    const auto to = userfile::ParseAddress(std::string_view(key).substr(dash + 1));
    if (!from || !to) continue;
    tables->ranges.emplace_back(Range{Wide(*from), Wide(*to)}, std::move(entry));
  }
  // Fewer prefix bits come first, so a /16 is applied after a /8 and wins. The sort is stable: of
  // two equally long prefixes, the one later in the file wins.
  std::stable_sort(tables->cidrs.begin(), tables->cidrs.end(),
                   [](const auto& a, const auto& b) { return a.first.bits < b.first.bits; });
  // Widest first: the count of addresses a range holds, compared as its
  // 16-byte difference.
  const auto width = [](const Range& r) {
    std::array<uint8_t, 16> diff{};
    int borrow = 0;
    for (int i = 15; i >= 0; --i) {
      int d = int{r.to[i]} - int{r.from[i]} - borrow;
      borrow = d < 0;
      diff[i] = static_cast<uint8_t>(d + (borrow ? 256 : 0));
    }
    // A borrow left at the end means `from` is above `to`. Such a range sorts among the narrowest,
    // and its place has no effect since Contains matches nothing.
    return borrow ? std::array<uint8_t, 16>{} : diff;  // an empty range
  };
  // Arrays compare from their first byte, which is the most significant, so this is a numeric
  // order. Equal widths keep their file order.
  std::stable_sort(tables->ranges.begin(), tables->ranges.end(),
                   [&](const auto& a, const auto& b) { return width(a.first) > width(b.first); });
  // The swap is the last step, so each failure above leaves the earlier tables in force.
  state_.tables.Replace(std::move(tables));
  return {};
}

std::optional<AttrMap> Metadata::Fetch(std::string_view address, uint64_t) {
  const std::optional<userfile::Address> parsed = userfile::ParseAddress(address);
  if (!parsed) return std::nullopt;
  // One snapshot serves the whole call, so a re-read that swaps tables meanwhile can neither mix
  // two reads nor free the entries being walked.
  const std::shared_ptr<const Tables> tables = state_.tables.Get();
  AttrMap result;
  if (!tables->cidrs.empty()) {
    // Within a layer Set replaces tags too: with [a] on a /8 and [x] on a /16 inside it, the layer
    // holds only [x]. Tags add up only between layers, in MergeMetadata.
    AttrMap layer;
    for (const auto& [network, entry] : tables->cidrs) {
      if (network.Contains(*parsed)) {
        for (const auto& [key, value] : *entry) layer.Set(key, value);
      }
    }
    MergeMetadata(result, layer);
  }
  if (!tables->ranges.empty()) {
    const std::array<uint8_t, 16> wide = Wide(*parsed);
    AttrMap layer;
    for (const auto& [range, entry] : tables->ranges) {
      if (range.Contains(wide)) {
        for (const auto& [key, value] : *entry) layer.Set(key, value);
      }
    }
    MergeMetadata(result, layer);
  }
  if (auto exact = tables->addrs.find(address); exact != tables->addrs.end()) {
    MergeMetadata(result, *exact->second);
  }
  if (result.empty()) return std::nullopt;
  return result;
}

}  // namespace ostrel::ipaddr::udm
