#pragma once

// Standard Base64 (the alphabet with "+" and "/", "=" padding).

#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel::utils::base64 {

// The padded text of `in`.
std::string EncodeBase64(std::string_view in);
// Writes the padded text of `in`, EncodedSize(in.size()) characters, at `out`
// and returns the end: for callers that encode into room of their own.
char* EncodeBase64To(char* out, std::span<const uint8_t> in);
constexpr size_t EncodedSize(size_t n) { return (n + 2) / 3 * 4; }
// The same for the 20 bytes of a SHA-1 digest, the 28 characters written
// without a branch: the flow identifiers encode two of them for every
// record.
char* EncodeBase64To(char* out, const uint8_t (&in)[20]);

// Strict: whole quanta of four digits, "=" only as the one or two last
// characters of the last quantum; no blanks or line breaks. The error,
// "illegal base64 data at input byte N", names an offset, never the text
// itself, which may be a secret: for a length that is no multiple of four
// the start of the incomplete last quantum, otherwise the first byte that
// does not belong.
std::expected<std::vector<uint8_t>, std::string> DecodeBase64(std::string_view text);

// Lenient, for texts that may come without their padding: every trailing
// "=" is dropped, and what is left may end in an incomplete quantum of two
// or three digits, whose spare bits are ignored. A single digit after the
// last whole quantum holds no byte and is refused, as is any byte outside
// the alphabet, "=" inside the text included. The error, "illegal base64
// data", names neither the text nor an offset.
std::expected<std::vector<uint8_t>, std::string> DecodeBase64Unpadded(std::string_view text);

}  // namespace ostrel::utils::base64
