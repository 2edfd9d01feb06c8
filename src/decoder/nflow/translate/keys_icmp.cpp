#include <string>

#include "decoder/enum/iana/iana.h"
#include "decoder/nflow/translate/handlers.h"

namespace ostrel::decoder::nflow::translate {
namespace {

constexpr Key kVxlanVni = "vxlan.vni";
constexpr Key kGreVsid = "gre.vsid";

// "unknown (" + first_name + ": " + first + ", " + second_name + ": " +
// second + ")", for codes that only mean something under another code.
std::string UnknownPair(std::string_view first_name, uint64_t first, std::string_view second_name,
                        uint64_t second) {
  std::string text = "unknown (";
  text += first_name;
  text += ": ";
  text += Decimal(first);
  text += ", ";
  text += second_name;
  text += ": ";
  text += Decimal(second);
  text += ')';
  return text;
}

// A value holding an outer code above its low `inner_bits` bits and an
// inner code named within the outer one in them: the pair's label (or the
// "unknown" text naming both), the outer code's label and, when `keep`,
// both codes.
void NestedCodes(Record& record, uint64_t value, const Binding& bound, bool keep,
                 unsigned inner_bits, const enums::CodeTable& outers,
                 const enums::NestedTable& inners, std::string_view outer_name,
                 std::string_view inner_name) {
  const uint64_t outer = value >> inner_bits;
  const uint64_t inner = value & ((uint64_t{1} << inner_bits) - 1);
  if (const std::optional<std::string_view> label = inners.Lookup(outer, inner)) {
    record.Set(bound.keys[0], Text::Static(*label));
  } else {
    record.Set(bound.keys[0], UnknownPair(outer_name, outer, inner_name, inner));
  }
  record.Set(bound.keys[1], LabelOrUnknown(outers, outer));
  if (keep) {
    record.Set(bound.keys[2], inner);
    record.Set(bound.keys[3], outer);
  }
}

}  // namespace

// type × 256 + code; a code is named within its type.
void IcmpTypeCodeWith(Record& record, const RawField& field, const Binding& bound,
                      const TranslateSettings& settings, const enums::CodeTable& types,
                      const enums::NestedTable& codes) {
  const uint64_t* value = AsUint(field);
  if (value == nullptr) return;
  NestedCodes(record, *value, bound, settings.keep_not_none, 8, types, codes, "type", "code");
}

void Icmp4TypeCode(Record& record, const RawField& field, const Binding& bound,
                   const TranslateSettings& settings) {
  IcmpTypeCodeWith(record, field, bound, settings, enums::iana::Icmp4Type, enums::iana::Icmp4Code);
}

void Icmp6TypeCode(Record& record, const RawField& field, const Binding& bound,
                   const TranslateSettings& settings) {
  IcmpTypeCodeWith(record, field, bound, settings, enums::iana::Icmp6Type, enums::iana::Icmp6Code);
}

// The status in the bits above the low 6, the reason code in the low 6; a
// reason is named within its status.
void ForwardingStatusWith(Record& record, const RawField& field, const Binding& bound,
                          const TranslateSettings& settings, const enums::CodeTable& statuses,
                          const enums::NestedTable& reasons) {
  const uint64_t* value = AsUint(field);
  if (value == nullptr) return;
  NestedCodes(record, *value, bound, settings.keep_all, 6, statuses, reasons, "status", "reason");
}

void ForwardingStatus(Record& record, const RawField& field, const Binding& bound,
                      const TranslateSettings& settings) {
  ForwardingStatusWith(record, field, bound, settings, enums::iana::IpfixFwdStatus,
                       enums::iana::IpfixFwdStatusReason);
}

// One label stack entry: label (20 bits), traffic class (3), bottom of stack
// (1).
void MplsLabelStack(Record& record, const RawField& field, const Binding& bound,
                    const TranslateSettings&) {
  const uint64_t* entry = AsUint(field);
  if (entry == nullptr) return;
  record.Set(bound.keys[0], *entry & 0x1);
  record.Set(bound.keys[1], (*entry >> 1) & 0x7);
  record.Set(bound.keys[2], *entry >> 4);
}

// The encapsulation in the top byte, the segment in the low 24 bits.
void Layer2SegmentId(Record& record, const RawField& field, const Binding& bound,
                     const TranslateSettings& settings) {
  const uint64_t* value = AsUint(field);
  if (value == nullptr) return;
  const uint64_t encap = *value >> 56;
  WriteLabel(record, bound, encap, bound.handling->table, Gate::kAll, settings);
  if (encap == 1) record.Set(kVxlanVni, *value & 0xFFFFFF);
  if (encap == 2) record.Set(kGreVsid, *value & 0xFFFFFF);
}

void PwireCntrlWord(Record& record, const RawField& field, const Binding& bound,
                    const TranslateSettings&) {
  const uint64_t* word = AsUint(field);
  if (word == nullptr) return;
  record.Set(bound.keys[0], *word & 0xFFFF);
  record.Set(bound.keys[1], (*word >> 16) & 0x3F);
  record.Set(bound.keys[2], (*word >> 22) & 0x3);
  record.Set(bound.keys[3], (*word >> 24) & 0xF);
}

}  // namespace ostrel::decoder::nflow::translate
