#include <charconv>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "decoder/nflow/translate/handlers.h"

namespace ostrel::decoder::nflow::translate {
namespace {

constexpr Key kIsServer = "ruzu.isServer";
constexpr Key kNatTypeName = "nat.type.name";
constexpr Key kSrcIpAddr = "ruzu.src.ip.addr";

// An IPv4 (dotted decimal) or IPv6 address text as 16 bytes, IPv4 in its
// IPv4-mapped form; nothing for any other text.
std::optional<nflow::IPAddr> ParseAddress(std::string_view text) {
  std::optional<nflow::IPAddr> parsed = nflow::IPAddr::Parse(text);
  if (!parsed || parsed->len == 16) return parsed;
  uint8_t bytes[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
  std::memcpy(bytes + 12, parsed->bytes.data(), 4);
  return nflow::IPAddr(bytes);
}

}  // namespace

// User location information: a type byte, then location data that is kept
// as it came.
void GppUli(Record& record, const RawField& field, const Binding& bound,
            const TranslateSettings& settings) {
  const Bytes* uli = get_if<Bytes>(&field.value);
  if (uli == nullptr || uli->empty()) return;  // no type byte to name
  record.Set(bound.keys[0], LabelOrUnknown(bound.handling->table, uli->front()));
  if (settings.keep_all) record.Set(bound.keys[1], *uli);
  record.Set(bound.keys[2], Bytes(uli->begin() + 1, uli->end()));
}

std::string TimezoneOffset(uint64_t value) {
  const uint64_t minutes = 15 * (value >> 8);
  const uint64_t hours = minutes / 60;
  const uint64_t rest = minutes - 60 * hours;
  std::string text = "+";
  // Hours read as a floating-point number: exact digits below a million,
  // the shortest exponent form ("1e+06", "1.234567e+06") from there on.
  if (hours < 1000000) {
    text += Decimal(hours);
  } else {
    char digits[32];
    char* end = std::to_chars(digits, digits + sizeof digits, static_cast<double>(hours),
                              std::chars_format::scientific)
                    .ptr;
    text.append(digits, end);
  }
  if (rest > 0) {
    text += ':';
    text += Decimal(rest);
  }
  return text;
}

// Quarter hours above the low byte, the daylight-saving code in the low two
// bits.
void NokiaTimezone(Record& record, const RawField& field, const Binding& bound,
                   const TranslateSettings&) {
  const uint64_t* value = AsUint(field);
  if (value == nullptr) return;
  record.Set(bound.keys[0], TimezoneOffset(*value));
  // A miss names the whole value, not just the code.
  if (const std::optional<std::string_view> dst = bound.handling->table.Lookup(*value & 0x3)) {
    record.Set(bound.keys[1], Text::Static(*dst));
  } else {
    record.Set(bound.keys[1], UnknownLabel(*value));
  }
}

// The initiator (0) is the client, so the server is the destination.
void NokiaAaSessDir(Record& record, const RawField& field, const Binding& bound,
                    const TranslateSettings& settings) {
  const uint64_t* direction = AsUint(field);
  if (direction == nullptr) return;
  if (*direction == 0) record.Set(kIsServer, Text::Static("destination"));
  if (*direction == 1) record.Set(kIsServer, Text::Static("source"));
  WriteLabel(record, bound, *direction, bound.handling->table, Gate::kAll, settings);
}

// "type@address": the subscriber's NAT type and its inside address, which
// becomes the flow's source.
void NokiaNatSubString(Record& record, const RawField& field, const Binding& bound,
                       const TranslateSettings&) {
  record.Set(bound.name, field.value);
  const Text* text = get_if<Text>(&field.value);
  if (text == nullptr) return;
  const std::string_view view = text->view();
  const size_t at = view.find('@');
  if (at == std::string::npos || view.find('@', at + 1) != std::string::npos) return;
  record.Set(kNatTypeName, view.substr(0, at));
  if (const std::optional<nflow::IPAddr> addr =
          ParseAddress(std::string_view(*text).substr(at + 1))) {
    record.Set(kSrcIpAddr, *addr);
  }
}

}  // namespace ostrel::decoder::nflow::translate
