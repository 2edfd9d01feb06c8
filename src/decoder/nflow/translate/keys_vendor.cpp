/*
 * Turns vendor-specific field values into record entries: packed device codes, platform texts, log
 * severities and raw bytes. Each handler first asks for the one value type it understands and
 * leaves the record untouched when the field holds another. The two functions ending in With work
 * on tables passed in, and their namesakes supply the built-in ones.
 */
#include <iterator>
#include <string>
#include <string_view>

#include "decoder/enum/netscaler/netscaler.h"
#include "decoder/enum/ziften/ziften.h"
#include "decoder/nflow/translate/handlers.h"

namespace ostrel::decoder::nflow::translate {
namespace {

constexpr Key kSeverityCode = "event.severity.code";
constexpr Key kSeverityLevel = "event.severity.level";

}  // namespace

// The client's operating system above the low 24 bits, its application in
// them.
void NetscalerDeviceTypeWith(Record& record, const RawField& field, const Binding& bound,
                             const enums::CodeTable& systems, const enums::CodeTable& apps) {
  const uint64_t* value = AsUint(field);
  if (value == nullptr) return;
  // The shift is not masked, so bits above the low 32 would also count towards the system code.
  // For 0x02000005 the system code is 2 and the application code 5.
  record.Set(bound.keys[0], LabelOrUnknown(systems, *value >> 24));
  record.Set(bound.keys[1], LabelOrUnknown(apps, *value & 0xFFFFFF));
}

void NetscalerDeviceType(Record& record, const RawField& field, const Binding& bound,
                         const TranslateSettings&) {
  NetscalerDeviceTypeWith(record, field, bound, enums::netscaler::DeviceTypeOS,
                          enums::netscaler::DeviceTypeBrowser);
}

// The platform's name replaces the exporter's short text under the field's
// own name.
void ZiftenPlatformWith(Record& record, const RawField& field, const Binding& bound,
                        const enums::TextTable& platforms) {
  const Text* text = get_if<Text>(&field.value);
  if (text == nullptr) return;
  if (const std::optional<std::string_view> label = platforms.Lookup(*text)) {
    record.Set(bound.name, Text::Static(*label));
    return;
  }
  // A text the table lacks stays readable inside the label: "abc" becomes "unknown (abc)".
  std::string unknown = "unknown (";
  unknown += *text;
  unknown += ')';
  record.Set(bound.name, std::move(unknown));
}

void ZiftenPlatform(Record& record, const RawField& field, const Binding& bound,
                    const TranslateSettings&) {
  ZiftenPlatformWith(record, field, bound, enums::ziften::ZPlatform);
}

// The exporter's four severities, also as the syslog severities that event
// consumers read.
void CognitixLogSev(Record& record, const RawField& field, const Binding& bound,
                    const TranslateSettings& settings) {
  struct Syslog {
    int64_t code;
    std::string_view level;
  };
  // Indexed by the exporter's severity, so the row order matters: 0 gives code 5, "notice", and 3
  // gives code 1, "alert".
  static constexpr Syslog kSyslog[] = {
      {5, "notice"}, {4, "warning"}, {2, "critical"}, {1, "alert"}};
  const uint64_t* severity = AsUint(field);
  if (severity == nullptr) return;
  // A severity of 4 or more has no row: neither syslog key is set here, but WriteLabel below still
  // gets the raw number.
  if (*severity < std::size(kSyslog)) {
    record.Set(kSeverityCode, kSyslog[*severity].code);
    record.Set(kSeverityLevel, Text::Static(kSyslog[*severity].level));
  }
  WriteLabel(record, bound, *severity, bound.handling->table, Gate::kAll, settings);
}

// Bytes as lower-case hex, two digits per byte.
void HexText(Record& record, const RawField& field, const Binding& bound,
             const TranslateSettings&) {
  static constexpr char kDigits[] = "0123456789abcdef";
  const Bytes* bytes = get_if<Bytes>(&field.value);
  if (bytes == nullptr) return;
  std::string text;
  text.reserve(bytes->size() * 2);
  for (uint8_t b : *bytes) {
    // The high half goes first and leading zeros stay, so 0x0A gives "0a"; empty input stores an
    // empty text.
    text += kDigits[b >> 4];
    text += kDigits[b & 0xF];
  }
  record.Set(bound.name, std::move(text));
}

}  // namespace ostrel::decoder::nflow::translate
