#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "decoder/nflow/enrich/access.h"
#include "decoder/nflow/enrich/enrich.h"
#include "decoder/nflow/enrich/scratch.h"
#include "decoder/nflow/enrich/text_memo.h"

namespace ostrel::decoder::nflow::enrich {
namespace {

namespace eip = ipaddr::enrichipaddr;

// The record prefixes that addresses are enriched under, and for each the
// record keys of the known attributes, interned once.
constexpr Key kPrefixes[] = {"ruzu.export", "ruzu.src",     "ruzu.dst",     "ruzu.client",
                             "ruzu.server", "bgp.next_hop", "ruzu.next_hop"};
constexpr size_t kKnown = kKnownAttrs;
using KeyRow = AttrKeys;

struct PrefixKeys {
  std::array<KeyRow, std::size(kPrefixes)> rows;
  PrefixKeys() {
    for (size_t p = 0; p < std::size(kPrefixes); ++p) {
      for (size_t k = 0; k < kKnown; ++k) {
        rows[p][k] = InternKey(std::string(kPrefixes[p]) + "." + std::string(eip::kKnownKeys[k]));
      }
    }
  }
};

}  // namespace

// The key rows last used, and what attribute keys are.
struct AddressScratch {
  Key last;
  const KeyRow* last_row = nullptr;
  KeyRow spare;  // for a prefix of no known role; never zeroed per call
  TextMemo<Attr, 128> attrs;
};

AddressScratch& Scratch::MakeAddresses() { return Made(addresses_); }

namespace {

const KeyRow& KeysOf(Key prefix, AddressScratch& scratch) {
  static const PrefixKeys keys;
  // Field names are interned, so the same view mostly comes back.
  if (scratch.last_row != nullptr && prefix.data() == scratch.last.data() &&
      prefix.size() == scratch.last.size()) {
    return *scratch.last_row;
  }
  for (size_t p = 0; p < std::size(kPrefixes); ++p) {
    if (prefix == kPrefixes[p]) {
      scratch.last = prefix;
      scratch.last_row = &keys.rows[p];
      return keys.rows[p];
    }
  }
  for (size_t k = 0; k < kKnown; ++k) {
    scratch.spare[k] = InternKey(std::string(prefix) + "." + std::string(eip::kKnownKeys[k]));
  }
  return scratch.spare;
}

Attr ReadAttr(Key key) {
  for (size_t k = 0; k < kKnown; ++k) {
    if (key.data() == eip::kKnownKeys[k].data()) return static_cast<Attr>(k);
  }
  for (size_t k = 0; k < kKnown; ++k) {
    if (key == eip::kKnownKeys[k]) return static_cast<Attr>(k);
  }
  return kUserAttr;
}

// Attribute keys come from the sources' own tables and files.
Attr AttrOf(Key key, AddressScratch& scratch) {
  return scratch.attrs.Get(key, ReadAttr);
}

bool IsPlaceholder(Attr attr, const Value& value) {
  if (attr == kAsAsn) {
    const uint64_t* asn = get_if<uint64_t>(&value);
    return asn != nullptr && *asn == 0;
  }
  const Text* text = get_if<Text>(&value);
  return text != nullptr && (*text == "PRIVATE" || *text == "PUBLIC");
}

bool RightType(Attr attr, const Value& value) {
  return attr == kAsAsn ? holds_alternative<uint64_t>(value) : holds_alternative<Text>(value);
}

bool WritesCoord(const Value& value) {
  const Text* text = get_if<Text>(&value);
  return text != nullptr && !text->empty() && *text != "0.0,0.0";
}

// An endpoint's AS attribute: a looked-up value replaces one that the flow
// brought only when it is no placeholder, of its type, and the preference
// is the lookup's.
template <typename A>
void SetByAsPreference(A& a, typename A::Handle key, Attr attr, const Value& value,
                       bool lookup_preferred) {
  if (a.SetIfAbsent(key, value)) return;
  if (!RightType(attr, value) || IsPlaceholder(attr, value)) return;
  if (lookup_preferred) a.Set(key, value);
}

// A user metadata key: ".x" goes under the prefix, any other stays as it is;
// a text under a key ending in ".ip.addr" that reads as an address becomes
// that address.
void SetUserKey(Record& record, Key prefix, Key key, const Value& value) {
  const Key target = key.starts_with('.') ? InternKey(std::string(prefix).append(key)) : key;
  constexpr std::string_view kIPAddrSuffix = ".ip.addr";
  const Text* text = get_if<Text>(&value);
  if (text != nullptr && key.ends_with(kIPAddrSuffix)) {
    // Stored as 16 bytes, an IPv4 address in its mapped form.
    if (const std::optional<IPAddr> parsed = net::IPAddr::Parse(*text)) {
      if (parsed->len == 16) {
        record.Set(target, *parsed);
      } else {
        const uint8_t* v4 = parsed->bytes.data();
        const std::array<uint8_t, 16> mapped = {0, 0, 0,    0,    0,     0,     0,     0,
                                                0, 0, 0xff, 0xff, v4[0], v4[1], v4[2], v4[3]};
        record.Set(target, IPAddr(mapped));
      }
      return;
    }
  }
  record.Set(target, value);
}

}  // namespace

void enrichIPaddr(eip::EnrichIPaddr& service, std::string_view address, IPaddrMode mode,
                  Key prefix, Record& record, const Conf& conf) {
  if (address == "0.0.0.0") return;
  eip::EnrichIPaddr::Batch batch(service);
  Scratch scratch;
  WriteIPaddrAttrs(batch.Fetch(address), address, mode, prefix, record, conf, scratch);
}

const AttrKeys& AttrKeysOf(Key prefix, Scratch& scratch) {
  return KeysOf(prefix, scratch.addresses());
}

Attr AttrOfKey(Key key, Scratch& scratch) { return AttrOf(key, scratch.addresses()); }

template <typename A>
bool WriteAttrs(A& a, const std::array<typename A::Handle, kKnownAttrs>& keys,
                const eip::AttrMap& attrs, std::string_view address, IPaddrMode mode, Key prefix,
                bool lookup_preferred, Scratch& scratch) {
  if (attrs.empty()) return true;
  AddressScratch& memo = scratch.addresses();
  // The planned pass writes no user key: it learns what each attribute is
  // before it writes any, and leaves the address to the full pass when one
  // is a user's.
  constexpr size_t kNoted = 32;
  std::array<Attr, kNoted> noted;
  size_t n = 0;
  // The service's maps mostly have no base: their entries are read as
  // one span.
  std::span<const Record::Entry> entries = attrs.OwnEntries();
  std::vector<Record::Entry> flat;
  if (!attrs.BaseEntries().empty()) {
    flat.assign(attrs.begin(), attrs.end());
    entries = flat;
  }
  if constexpr (A::kPlanned) {
    for (const auto& [key, value] : entries) {
      const Attr attr = AttrOf(key, memo);
      if (attr == kUserAttr) return false;
      if (n < kNoted) noted[n++] = attr;
    }
  }
  size_t i = 0;
  for (const auto& [key, value] : entries) {
    const Attr attr = i < n ? noted[i] : AttrOf(key, memo);
    ++i;
    if (attr == kUserAttr) {
      if constexpr (!A::kPlanned) SetUserKey(a.record(), prefix, key, value);
      continue;
    }
    switch (mode) {
      case IPaddrMode::kExporter:
        switch (attr) {
          case kHostName: case kSubnetNameAttr: case kSubnetTagsAttr: case kGeoCityNameAttr:
          case kGeoCountryNameAttr: case kGeoCountryCode: case kGeoContinentName:
          case kGeoContinentCode: case kGeoTzName:
            a.Set(keys[attr], value);
            break;
          case kGeoLocCoord:
            if (WritesCoord(value)) a.Set(keys[attr], value);
            break;
          default:
            break;
        }
        break;
      case IPaddrMode::kEndpoint:
        if (attr == kAsAsn || attr == kAsOrg || attr == kAsLabel) {
          SetByAsPreference(a, keys[attr], attr, value, lookup_preferred);
        } else if (attr != kGeoLocCoord || WritesCoord(value)) {
          a.Set(keys[attr], value);
        }
        break;
      case IPaddrMode::kNexthop:
        switch (attr) {
          case kAsAsn: case kAsOrg: case kAsLabel:
            if (RightType(attr, value) && !IsPlaceholder(attr, value)) a.Set(keys[attr], value);
            break;
          case kHostName: case kVlanTagIDAttr: case kSubnetNameAttr: case kSubnetTagsAttr:
          case kRoutedBlock:
            a.Set(keys[attr], value);
            break;
          default:
            break;
        }
        break;
    }
  }
  // An address without a name is named by its text.
  a.SetIfAbsent(keys[kHostName], Text(address));
  return true;
}
template bool WriteAttrs(SearchAccess&, const std::array<Key, kKnownAttrs>&, const eip::AttrMap&,
                         std::string_view, IPaddrMode, Key, bool, Scratch&);
template bool WriteAttrs(PlannedAccess&, const std::array<Slot, kKnownAttrs>&,
                         const eip::AttrMap&, std::string_view, IPaddrMode, Key, bool, Scratch&);

void WriteIPaddrAttrs(const eip::AttrMap& attrs, std::string_view address, IPaddrMode mode,
                      Key prefix, Record& record, const Conf& conf, Scratch& scratch) {
  if (attrs.empty()) return;
  const Key q = mode == IPaddrMode::kExporter ? kPrefixes[0] : prefix;
  SearchAccess a(record);
  WriteAttrs(a, KeysOf(q, scratch.addresses()), attrs, address, mode, q,
             conf.EnrichAsnPref == "lookup", scratch);
}

}  // namespace ostrel::decoder::nflow::enrich
