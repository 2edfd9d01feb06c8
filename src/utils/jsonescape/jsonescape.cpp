/*
 * Writes text as quoted JSON in one pass that copies unescaped runs in bulk. Per-style tables
 * decide for ASCII bytes, Utf8SequenceLength checks everything from 0x80 up, and AppendEscape
 * writes what the tables reject. Output is only appended, so whatever the caller already has in
 * the string stays.
 */
#include "utils/jsonescape/jsonescape.h"

#include <array>
#include <cstdint>

namespace ostrel::utils::jsonescape {
namespace {

constexpr char kHex[] = "0123456789abcdef";

// Per style, whether an ASCII byte is copied as it is.
constexpr std::array<bool, 128> SafeBytes(Style style) {
  std::array<bool, 128> safe{};
  // 0x7f is included, so DEL is copied unescaped.
  for (int c = 0x20; c < 0x80; ++c) safe[c] = true;
  safe['"'] = safe['\\'] = false;
  if (style == Style::kRecord) safe['<'] = safe['>'] = safe['&'] = false;
  return safe;
}
constexpr std::array<bool, 128> kLogSafe = SafeBytes(Style::kLog);
constexpr std::array<bool, 128> kRecordSafe = SafeBytes(Style::kRecord);

void AppendEscape(std::string& out, unsigned char b, Style style) {
  switch (b) {
    case '"':
    case '\\':
      out.push_back('\\');
      out.push_back(static_cast<char>(b));
      return;
    case '\n':
      out.append("\\n");
      return;
    case '\r':
      out.append("\\r");
      return;
    case '\t':
      out.append("\\t");
      return;
    case '\b':
      if (style == Style::kRecord) {
        out.append("\\b");
        return;
      }
      break;
    case '\f':
      if (style == Style::kRecord) {
        out.append("\\f");
        return;
      }
      break;
    default:
      break;
  }
  const char escape[6] = {'\\', 'u', '0', '0', kHex[b >> 4], kHex[b & 0xf]};
  out.append(escape, sizeof escape);
}

}  // namespace

size_t Utf8SequenceLength(std::string_view text) {
  if (text.empty()) return 0;
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  const unsigned char b0 = p[0];
  if (b0 < 0x80) return 1;
  auto cont = [](unsigned char b) { return b >= 0x80 && b <= 0xbf; };
  if (b0 >= 0xc2 && b0 <= 0xdf) return n >= 2 && cont(p[1]) ? 2 : 0;
  if (b0 >= 0xe0 && b0 <= 0xef) {
    if (n < 3) return 0;
    // A second byte under 0xa0 after 0xe0 would encode a value below U+0800, an overlong form.
    // After 0xed, one above 0x9f would encode a surrogate.
    const unsigned char lo = b0 == 0xe0 ? 0xa0 : 0x80;
    const unsigned char hi = b0 == 0xed ? 0x9f : 0xbf;
    return p[1] >= lo && p[1] <= hi && cont(p[2]) ? 3 : 0;
  }
  if (b0 >= 0xf0 && b0 <= 0xf4) {
    if (n < 4) return 0;
    // Likewise 0xf0 needs at least 0x90 to reach U+10000, and 0xf4 with more than 0x8f would pass
    // U+10FFFF.
    const unsigned char lo = b0 == 0xf0 ? 0x90 : 0x80;
    const unsigned char hi = b0 == 0xf4 ? 0x8f : 0xbf;
    return p[1] >= lo && p[1] <= hi && cont(p[2]) && cont(p[3]) ? 4 : 0;
  }
  return 0;
}

void AppendQuoted(std::string& out, std::string_view text, Style style) {
  const std::array<bool, 128>& safe = style == Style::kRecord ? kRecordSafe : kLogSafe;
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  out.push_back('"');
  size_t start = 0;  // first byte not yet copied
  size_t i = 0;
  while (i < n) {
    const unsigned char b = s[i];
    if (b < 0x80) {
      if (safe[b]) {
        ++i;
        continue;
      }
      out.append(text.data() + start, i - start);
      AppendEscape(out, b, style);
      start = ++i;
      continue;
    }
    const size_t len = Utf8SequenceLength(text.substr(i));
    if (len == 0) {
      out.append(text.data() + start, i - start);
      // One byte is consumed per replacement, so the cut sequence f0 9f 98 yields three.
      out.append("\\ufffd");
      start = ++i;
      continue;
    }
    // len == 3 ensures that s[i + 1] and s[i + 2] exist.
    if (style == Style::kRecord && len == 3 && b == 0xe2 && s[i + 1] == 0x80 &&
        (s[i + 2] == 0xa8 || s[i + 2] == 0xa9)) {
      out.append(text.data() + start, i - start);
      out.append(s[i + 2] == 0xa8 ? "\\u2028" : "\\u2029");
      i += 3;
      start = i;
      continue;
    }
    i += len;
  }
  // Flushes the last run; start equals n when the text ended in an escape, and then nothing is
  // added.
  out.append(text.data() + start, n - start);
  out.push_back('"');
}

}  // namespace ostrel::utils::jsonescape
