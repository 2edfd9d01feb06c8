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

}  // namespace

// type × 256 + code; a code is named within its type.
void IcmpTypeCodeWith(Record& record, const RawField& field, const Binding& bound,
                      const TranslateSettings& settings, const enums::CodeTable& types,
                      const enums::NestedTable& codes) {
  const uint64_t* value = AsUint(field);
  if (value == nullptr) return;
  const uint64_t type = *value >> 8;
  const uint64_t code = *value & 0xFF;
  if (const std::optional<std::string_view> label = codes.Lookup(type, code)) {
    record.Set(bound.keys[0], Text::Static(*label));
  } else {
    record.Set(bound.keys[0], UnknownPair("type", type, "code", code));
  }
  record.Set(bound.keys[1], LabelOrUnknown(types, type));
  if (settings.keep_not_none) {
    record.Set(bound.keys[2], code);
    record.Set(bound.keys[3], type);
  }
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
  const uint64_t status = *value >> 6;
  const uint64_t reason = *value & 0x3F;
  if (const std::optional<std::string_view> label = reasons.Lookup(status, reason)) {
    record.Set(bound.keys[0], Text::Static(*label));
  } else {
    record.Set(bound.keys[0], UnknownPair("status", status, "reason", reason));
  }
  record.Set(bound.keys[1], LabelOrUnknown(statuses, status));
  if (settings.keep_all) {
    record.Set(bound.keys[2], reason);
    record.Set(bound.keys[3], status);
  }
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
