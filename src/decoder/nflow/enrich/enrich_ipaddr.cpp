#include <array>
#include <string>
#include <utility>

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
constexpr size_t kKnown = std::size(eip::kKnownKeys);
enum Attr : size_t {
  kAsAsn, kAsOrg, kAsLabel, kHostName, kIsInternal, kVlanTagID, kSubnetName, kSubnetTags,
  kRoutedBlock, kThreatName, kThreatFeedName, kGeoCityName, kGeoCountryName, kGeoCountryCode,
  kGeoContinentName, kGeoContinentCode, kGeoTzName, kGeoLocCoord, kUser = kKnown,
};
static_assert(kGeoLocCoord + 1 == kKnown);

using KeyRow = std::array<Key, kKnown>;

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
  return kUser;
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

// An endpoint's AS attribute: a looked-up value replaces one that the flow
// brought only when it is no placeholder, of its type, and the preference
// is the lookup's.
void SetByAsPreference(Record& record, Key key, Attr attr, const Value& value, const Conf& conf) {
  if (record.SetIfAbsent(key, value)) return;
  if (!RightType(attr, value) || IsPlaceholder(attr, value)) return;
  if (conf.EnrichAsnPref == "lookup") record.Set(key, value);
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

bool WritesCoord(const Value& value) {
  const Text* text = get_if<Text>(&value);
  return text != nullptr && !text->empty() && *text != "0.0,0.0";
}

}  // namespace

void enrichIPaddr(eip::EnrichIPaddr& service, std::string_view address, IPaddrMode mode,
                  Key prefix, Record& record, const Conf& conf) {
  if (address == "0.0.0.0") return;
  eip::EnrichIPaddr::Batch batch(service);
  Scratch scratch;
  WriteIPaddrAttrs(batch.Fetch(address), address, mode, prefix, record, conf, scratch);
}

void WriteIPaddrAttrs(const eip::AttrMap& attrs, std::string_view address, IPaddrMode mode,
                      Key prefix, Record& record, const Conf& conf, Scratch& scratch) {
  if (attrs.empty()) return;
  const Key q = mode == IPaddrMode::kExporter ? kPrefixes[0] : prefix;
  AddressScratch& memo = scratch.addresses();
  const KeyRow& keys = KeysOf(q, memo);
  for (const auto& [key, value] : attrs) {
    const Attr attr = AttrOf(key, memo);
    if (attr == kUser) {
      SetUserKey(record, q, key, value);
      continue;
    }
    switch (mode) {
      case IPaddrMode::kExporter:
        switch (attr) {
          case kHostName: case kSubnetName: case kSubnetTags: case kGeoCityName:
          case kGeoCountryName: case kGeoCountryCode: case kGeoContinentName:
          case kGeoContinentCode: case kGeoTzName:
            record.Set(keys[attr], value);
            break;
          case kGeoLocCoord:
            if (WritesCoord(value)) record.Set(keys[attr], value);
            break;
          default:
            break;
        }
        break;
      case IPaddrMode::kEndpoint:
        if (attr == kAsAsn || attr == kAsOrg || attr == kAsLabel) {
          SetByAsPreference(record, keys[attr], attr, value, conf);
        } else if (attr != kGeoLocCoord || WritesCoord(value)) {
          record.Set(keys[attr], value);
        }
        break;
      case IPaddrMode::kNexthop:
        switch (attr) {
          case kAsAsn: case kAsOrg: case kAsLabel:
            if (RightType(attr, value) && !IsPlaceholder(attr, value)) record.Set(keys[attr], value);
            break;
          case kHostName: case kVlanTagID: case kSubnetName: case kSubnetTags: case kRoutedBlock:
            record.Set(keys[attr], value);
            break;
          default:
            break;
        }
        break;
    }
  }
  // An address without a name is named by its text.
  record.SetIfAbsent(keys[kHostName], Text(address));
}

}  // namespace ostrel::decoder::nflow::enrich
