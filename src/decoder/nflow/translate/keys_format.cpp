#include "decoder/nflow/translate/direct.h"
#include "decoder/nflow/translate/handlers.h"

#include <algorithm>
#include <span>
#include <string>

#include "utils/iptext/iptext.h"

namespace ostrel::decoder::nflow::translate {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

void AppendHex(std::string& out, std::span<const uint8_t> bytes) {
  for (const uint8_t b : bytes) {
    out += kHexDigits[b >> 4];
    out += kHexDigits[b & 0x0F];
  }
}

std::string Hex(std::span<const uint8_t> bytes) {
  std::string text;
  text.reserve(bytes.size() * 2);
  AppendHex(text, bytes);
  return text;
}

// 8-4-4-4-12 digits, the bytes in the order received.
std::string UuidText(std::span<const uint8_t> bytes) {
  std::string text;
  text.reserve(36);
  size_t at = 0;
  for (const size_t group : {4, 2, 2, 2, 6}) {
    if (at != 0) text += '-';
    AppendHex(text, bytes.subspan(at, group));
    at += group;
  }
  return text;
}

// Addresses that are neither 4 nor 16 bytes long are still shown, marked so
// that no one takes them for an address.
std::string AddressText(std::span<const uint8_t> addr) {
  if (addr.empty()) return "<nil>";
  std::string text;
  if (utils::iptext::AppendIP(text, addr)) return text;
  text += '?';
  AppendHex(text, addr);
  return text;
}

}  // namespace

void OctetsHex(Record& record, const RawField& field, const Binding& bound,
               const TranslateSettings&) {
  if (const Bytes* bytes = get_if<Bytes>(&field.value)) {
    record.Set(bound.name, Hex(*bytes));
  } else {
    record.Set(bound.name, field.value);
  }
}

// Identifiers of up to 8 bytes that are zero mean "no identifier"; longer
// ones are kept whatever they hold.
void OctetsHexNonzero(Record& record, const RawField& field, const Binding& bound,
                      const TranslateSettings&) {
  const Bytes* bytes = get_if<Bytes>(&field.value);
  if (bytes == nullptr) {
    record.Set(bound.name, field.value);
    return;
  }
  if (bytes->size() <= 8 &&
      std::all_of(bytes->begin(), bytes->end(), [](uint8_t b) { return b == 0; })) {
    return;
  }
  record.Set(bound.name, Hex(*bytes));
}

void Uuid(Record& record, const RawField& field, const Binding& bound, const TranslateSettings&) {
  const Bytes* bytes = get_if<Bytes>(&field.value);
  if (bytes != nullptr && bytes->size() == 16) {
    record.Set(bound.name, UuidText(*bytes));
  } else {
    record.Set(bound.name, field.value);
  }
}

void IpAddrString(Record& record, const RawField& field, const Binding& bound,
                  const TranslateSettings&) {
  if (const IPAddr* addr = get_if<IPAddr>(&field.value)) {
    record.Set(bound.keys[0], AddressText(addr->Span()));
  } else if (const Bytes* bytes = get_if<Bytes>(&field.value)) {
    record.Set(bound.keys[0], AddressText(*bytes));
  } else {
    record.Set(bound.keys[0], field.value);
  }
}

// A prefix length of 0 says nothing and is left out.
template <typename Out>
void IpSubnetMaskSize(Out& record, const RawField& field, const Binding& bound,
                      const TranslateSettings&) {
  const uint64_t* size = AsUint(field);
  if (size == nullptr || *size == 0) return;
  record.Set(bound.keys[0], *size);
}
OSTREL_TRANSLATE_BOTH_FORMS(IpSubnetMaskSize);

// A text element the exporter left empty says nothing. A number where a text
// was expected is kept as it came.
void StringNonempty(Record& record, const RawField& field, const Binding& bound,
                    const TranslateSettings&) {
  const Text* text = get_if<Text>(&field.value);
  if (text != nullptr && text->empty()) return;
  record.Set(bound.name, field.value);
}

}  // namespace ostrel::decoder::nflow::translate
