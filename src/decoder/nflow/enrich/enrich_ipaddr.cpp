#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "decoder/nflow/enrich/access.h"
#include "decoder/nflow/enrich/enrich.h"
#include "decoder/nflow/enrich/enrich_steps.h"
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

// What the answers met lately write, by answer (held, so that none is
// taken for another made where it lay) and mode.
struct KnownAnswer {
  std::shared_ptr<const eip::AttrMap> attrs;
  IPaddrMode mode = IPaddrMode::kEndpoint;
  bool lookup_preferred = false;
  AnswerWrites writes;
};

// The key rows last used, what attribute keys are, and what answers write.
struct AddressScratch {
  Key last;
  const KeyRow* last_row = nullptr;
  KeyRow spare;  // for a prefix of no known role; never zeroed per call
  TextMemo<Attr, 128> attrs;
  std::array<KnownAnswer, 16> answers;
  AnswerWrites spare_writes;  // of an answer not held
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

// Compiles what writing `attrs` in `mode` does: each attribute as its
// mode writes it. An endpoint's AS attribute (as.asn, as.org, as.label)
// fills an absent key, and replaces one that the flow brought only when
// it is no placeholder, of its type, and the preference is the lookup's.
void CompileAnswer(const eip::AttrMap& attrs, IPaddrMode mode, bool lookup_preferred,
                   AddressScratch& memo, AnswerWrites& out) {
  out.writes.clear();
  for (PlannedWrites& planned : out.planned) planned.plan = 0;
  out.user = false;
  out.empty = attrs.empty();
  for (const Record::Entry& entry : attrs) {
    const Attr attr = AttrOf(entry.first.view(), memo);
    const Value& value = entry.second;
    AttrHow how = AttrHow::kSet;
    if (attr == kUserAttr) {
      out.user = true;
      how = AttrHow::kUser;
    } else {
      bool writes = true;
      switch (mode) {
        case IPaddrMode::kExporter:
          switch (attr) {
            case kHostName: case kSubnetNameAttr: case kSubnetTagsAttr: case kGeoCityNameAttr:
            case kGeoCountryNameAttr: case kGeoCountryCode: case kGeoContinentName:
            case kGeoContinentCode: case kGeoTzName:
              break;
            case kGeoLocCoord:
              writes = WritesCoord(value);
              break;
            default:
              writes = false;
              break;
          }
          break;
        case IPaddrMode::kEndpoint:
          if (attr == kAsAsn || attr == kAsOrg || attr == kAsLabel) {
            const bool replaces = RightType(attr, value) && !IsPlaceholder(attr, value);
            if (!replaces || !lookup_preferred) how = AttrHow::kSetIfAbsent;
          } else if (attr == kGeoLocCoord) {
            writes = WritesCoord(value);
          }
          break;
        case IPaddrMode::kNexthop:
          switch (attr) {
            case kAsAsn: case kAsOrg: case kAsLabel:
              writes = RightType(attr, value) && !IsPlaceholder(attr, value);
              break;
            case kHostName: case kVlanTagIDAttr: case kSubnetNameAttr: case kSubnetTagsAttr:
            case kRoutedBlock:
              break;
            default:
              writes = false;
              break;
          }
          break;
      }
      if (!writes) continue;
    }
    out.writes.push_back({attr, how, &entry});
  }
}

const AnswerWrites& AnswerWritesOf(const std::shared_ptr<const eip::AttrMap>& attrs,
                                   IPaddrMode mode, bool lookup_preferred, Scratch& scratch) {
  AddressScratch& memo = scratch.addresses();
  const auto address = reinterpret_cast<uintptr_t>(attrs.get());
  KnownAnswer& known =
      memo.answers[((address >> 4) * 0x9E3779B97F4A7C15ULL >> 60) % memo.answers.size()];
  if (known.attrs != attrs || known.mode != mode || known.lookup_preferred != lookup_preferred) {
    known.attrs = attrs;
    known.mode = mode;
    known.lookup_preferred = lookup_preferred;
    CompileAnswer(*attrs, mode, lookup_preferred, memo, known.writes);
  }
  return known.writes;
}

const AnswerWrites& AnswerWritesOf(const eip::AttrMap& attrs, IPaddrMode mode,
                                   bool lookup_preferred, Scratch& scratch) {
  AddressScratch& memo = scratch.addresses();
  CompileAnswer(attrs, mode, lookup_preferred, memo, memo.spare_writes);
  return memo.spare_writes;
}

namespace {

// What `answer` appends under `keys`, the attribute keys of a field of
// `plan`.
PlannedWrites& PlannedWritesOf(const AnswerWrites& answer, const EnrichPlan& plan,
                               const AttrSlots& keys) {
  for (PlannedWrites& planned : answer.planned) {
    if (planned.plan == plan.Serial() && planned.keys == &keys) return planned;
  }
  PlannedWrites& planned = answer.planned[answer.next_planned];
  answer.next_planned = static_cast<uint8_t>((answer.next_planned + 1) % answer.planned.size());
  planned.plan = plan.Serial();
  planned.keys = &keys;
  planned.entries.clear();
  planned.slots.clear();
  planned.marks = {};
  planned.names_host = true;
  const auto add = [&](Slot slot, const Value& value) {
    const Record::HashedKey& key = plan.KeyAt(slot);
    planned.entries.emplace_back(key.key, value);
    planned.slots.push_back(slot);
    planned.marks[0] |= key.marks[0];
    planned.marks[1] |= key.marks[1];
  };
  for (const AttrWrite& write : answer.writes) {
    add(keys[write.attr], write.entry->second);
    if (write.attr == kHostName) planned.names_host = false;
  }
  // An answer without a name leaves the address named by its text.
  if (planned.names_host) add(keys[kHostName], Text());
  planned.side = planned.slots.empty() ? CopySide::kNone : plan.SideAt(planned.slots.front());
  planned.one_side = std::ranges::all_of(
      planned.slots, [&](Slot slot) { return plan.SideAt(slot) == planned.side; });
  return planned;
}

}  // namespace

template <typename A>
bool WriteAttrs(A& a, const std::array<typename A::Handle, kKnownAttrs>& keys,
                const AnswerWrites& answer, const Text& address, Key prefix) {
  if (answer.empty) return true;
  if constexpr (A::kPlanned) {
    // The planned pass writes no user key: it leaves the address to the
    // full pass before writing anything.
    if (answer.user) return false;
    // Mostly the record holds none of the keys yet, the host name's
    // included: each is appended, as a Set or a SetIfAbsent of it would,
    // the name last.
    PlannedWrites& planned = PlannedWritesOf(answer, a.plan(), keys);
    // A text held on the heap is written one by one below, so that it is
    // copied into the record alone, not into the entry first as well.
    if (planned.one_side && !(planned.names_host && address.Keeps()) &&
        a.NoneHeld(planned.slots)) [[likely]] {
      if (planned.names_host) planned.entries.back().second = Value(address);
      a.AppendAll(planned.entries, planned.slots, planned.marks, planned.side);
      return true;
    }
  }
  for (const AttrWrite& write : answer.writes) {
    const Value& value = write.entry->second;
    switch (write.how) {
      case AttrHow::kSet:
        a.Set(keys[write.attr], value);
        break;
      case AttrHow::kSetIfAbsent:
        a.SetIfAbsent(keys[write.attr], value);
        break;
      case AttrHow::kUser:
        if constexpr (!A::kPlanned) SetUserKey(a.record(), prefix, write.entry->first.view(), value);
        break;
    }
  }
  // An address without a name is named by its text.
  a.SetIfAbsent(keys[kHostName], address);
  return true;
}
template bool WriteAttrs(SearchAccess&, const std::array<Key, kKnownAttrs>&, const AnswerWrites&,
                         const Text&, Key);
template bool WriteAttrs(PlannedAccess&, const std::array<Slot, kKnownAttrs>&,
                         const AnswerWrites&, const Text&, Key);

void WriteIPaddrAttrs(const eip::AttrMap& attrs, std::string_view address, IPaddrMode mode,
                      Key prefix, Record& record, const Conf& conf, Scratch& scratch) {
  if (attrs.empty()) return;
  const Key q = mode == IPaddrMode::kExporter ? kPrefixes[0] : prefix;
  SearchAccess a(record);
  WriteAttrs(a, KeysOf(q, scratch.addresses()),
             AnswerWritesOf(attrs, mode, conf.EnrichAsnPref == "lookup", scratch), Text(address),
             q);
}

}  // namespace ostrel::decoder::nflow::enrich
