#pragma once

// Test support for the sRuzu v5 decoders: records and samples framed in hex
// with their lengths computed, and raw fields written out as one line.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "decoder/nflow/wire/fields.h"
#include "decoder/nflow/decode/testsupport.h"

namespace ostrel::decoder::nflow::decode::testing {

// A sample or a record: its data format word, the length of `body` in
// bytes (or `length` when given) and `body` padded with zeros to a
// multiple of 4.
inline std::string Framed(uint32_t data_format, std::string_view body,
                          std::optional<uint32_t> length = std::nullopt) {
  const size_t size = Hex(body).size();
  char head[24];
  std::snprintf(head, sizeof head, "%08x%08x", data_format,
                length ? *length : static_cast<uint32_t>(size));
  std::string out = head + std::string(body);
  for (size_t n = size; n % 4 != 0; ++n) out += "00";
  return out;
}

// `value` as 8 hex digits.
inline std::string Word(uint32_t value) {
  char out[12];
  std::snprintf(out, sizeof out, "%08x", value);
  return out;
}

// The fields as "name=value" pairs separated by blanks; texts and addresses
// in their text form, a signed number with an "i" before it, lists in
// square brackets.
inline std::string Render(std::span<const RawField> fields) {
  std::string out;
  for (const RawField& f : fields) {
    if (!out.empty()) out += ' ';
    out += f.name;
    out += '=';
    if (const uint64_t* u = get_if<uint64_t>(&f.value)) {
      out += std::to_string(*u);
    } else if (const int64_t* i = get_if<int64_t>(&f.value)) {
      out += "i" + std::to_string(*i);
    } else if (const Text* t = get_if<Text>(&f.value)) {
      out += t->str();
    } else if (const IPAddr* ip = get_if<IPAddr>(&f.value)) {
      out += ip->String();
    } else if (const Uints* list = get_if<Uints>(&f.value)) {
      out += '[';
      for (size_t n = 0; n < list->size(); ++n) {
        if (n > 0) out += ',';
        out += std::to_string((*list)[n]);
      }
      out += ']';
    } else {
      out += '?';
    }
  }
  return out;
}

}  // namespace ostrel::decoder::nflow::decode::testing
