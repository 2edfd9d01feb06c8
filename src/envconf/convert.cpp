/*
 * Turns a setting's text into a typed value, or nullopt when the text does not fit, with no reason
 * given. Convert picks the parser and the bit width by kind, and numbers come back widened to 64
 * bits. Both integer parsers strip the sign and leave base, digits and limit to ParseMagnitude,
 * while float literals must pass FloatSyntaxOK before the C library sees them. Letter and digit
 * tests are plain ASCII and the float calls use a fixed C locale, so the process locale does not
 * change what is accepted.
 */
#include "envconf/convert.h"

#include <locale.h>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

namespace ostrel::envconf {
namespace {

char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsDecimalDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsHexDigit(char c) {
  return IsDecimalDigit(c) || (Lower(c) >= 'a' && Lower(c) <= 'f');
}

// Underscores may only stand between digits, or between a base prefix and a
// digit ("0x_1F" and "1_000" pass, "_1", "1_", "1__0" and "0_x1" do not).
bool UnderscoresOK(std::string_view s) {
  char saw = '^';  // ^ start, 0 digit or prefix, _ underscore, ! anything else
  size_t i = 0;
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) s.remove_prefix(1);
  bool hex = false;
  if (s.size() >= 2 && s[0] == '0' &&
      (Lower(s[1]) == 'b' || Lower(s[1]) == 'o' || Lower(s[1]) == 'x')) {
    i = 2;
    saw = '0';
    hex = Lower(s[1]) == 'x';
  }
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (IsDecimalDigit(c) || (hex && IsHexDigit(c))) {
      saw = '0';
      continue;
    }
    if (c == '_') {
      if (saw != '0') return false;
      saw = '_';
      continue;
    }
    if (saw == '_') return false;
    saw = '!';
  }
  return saw != '_';
}

int DigitValue(char c) {
  if (IsDecimalDigit(c)) return c - '0';
  const char l = Lower(c);
  if (l >= 'a' && l <= 'z') return l - 'a' + 10;
  return 99;
}

// The magnitude of an unsigned literal (no sign) with base detection; nullopt
// on a syntax error or a value beyond `max`.
std::optional<uint64_t> ParseMagnitude(std::string_view s, uint64_t max) {
  if (s.empty()) return std::nullopt;
  const std::string_view whole = s;
  unsigned base = 10;
  if (s[0] == '0') {
    // At least one character must follow the prefix. A bare 0x falls through to the octal branch,
    // where x has digit value 33 and is refused.
    if (s.size() >= 3 && Lower(s[1]) == 'b') {
      base = 2;
      s.remove_prefix(2);
    } else if (s.size() >= 3 && Lower(s[1]) == 'o') {
      base = 8;
      s.remove_prefix(2);
    } else if (s.size() >= 3 && Lower(s[1]) == 'x') {
      base = 16;
      s.remove_prefix(2);
    } else {
      base = 8;
      s.remove_prefix(1);  // "0" alone is zero
    }
  }
  bool underscores = false;
  uint64_t n = 0;
  for (char c : s) {
    if (c == '_') {
      underscores = true;
      continue;
    }
    const int d = DigitValue(c);
    if (d >= static_cast<int>(base)) return std::nullopt;
    // Tests n * base + d <= max without computing it, since the product could wrap. With max 127
    // and base 10, 128 arrives with n = 12 and d = 8: (127 - 8) / 10 is 11, so it fails, while 127
    // gives 12 and passes.
    if (n > (max - static_cast<uint64_t>(d)) / base) return std::nullopt;
    n = n * base + static_cast<uint64_t>(d);
  }
  // The loop skips underscores wherever they stand, so their places are checked here, on the text
  // with its prefix. This also refuses 0x_, which has no digit at all.
  if (underscores && !UnderscoresOK(whole)) return std::nullopt;
  return n;
}

bool EqualFoldASCII(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

// Digits (of the given class) with underscores, at least one digit.
size_t ScanDigits(std::string_view s, size_t i, bool hex, bool* any) {
  while (i < s.size() && (s[i] == '_' || (hex ? IsHexDigit(s[i]) : IsDecimalDigit(s[i])))) {
    // Set but never cleared, so the integer and fraction scans share one flag: 5. and .5 both
    // pass, a lone point does not.
    if (s[i] != '_') *any = true;
    ++i;
  }
  return i;
}

// Whether `s` (sign included) is a well-formed float literal: decimal with an
// optional exponent, or hexadecimal with a mandatory binary exponent.
bool FloatSyntaxOK(std::string_view s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  bool hex = false;
  if (i + 1 < s.size() && s[i] == '0' && Lower(s[i + 1]) == 'x') {
    hex = true;
    i += 2;
  }
  bool mantissa = false;
  i = ScanDigits(s, i, hex, &mantissa);
  if (i < s.size() && s[i] == '.') i = ScanDigits(s, i + 1, hex, &mantissa);
  if (!mantissa) return false;
  // In a hexadecimal mantissa e is a digit, so p marks the exponent, whose own digits are decimal.
  // 0x1.8p1 is 3; 0x1.8 without an exponent is refused.
  const char exp_char = hex ? 'p' : 'e';
  if (i < s.size() && Lower(s[i]) == exp_char) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    bool exponent = false;
    i = ScanDigits(s, i, false, &exponent);
    if (!exponent) return false;
  } else if (hex) {
    return false;
  }
  if (i != s.size()) return false;
  return s.find('_') == std::string_view::npos || UnderscoresOK(s);
}

locale_t CLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return locale;
}

}  // namespace

std::optional<bool> ParseBool(std::string_view text) {
  if (text == "1" || text == "t" || text == "T" || text == "TRUE" || text == "true" ||
      text == "True") {
    return true;
  }
  if (text == "0" || text == "f" || text == "F" || text == "FALSE" || text == "false" ||
      text == "False") {
    return false;
  }
  return std::nullopt;
}

std::optional<int64_t> ParseInt(std::string_view text, int bits) {
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  const uint64_t limit = uint64_t{1} << (bits - 1);  // |min|; max is one less
  const auto magnitude = ParseMagnitude(text, negative ? limit : limit - 1);
  if (!magnitude) return std::nullopt;
  if (!negative) return static_cast<int64_t>(*magnitude);
  // Negates in unsigned arithmetic, because the smallest value has no positive int64_t: for 64
  // bits the magnitude 2^63 wraps to itself and converts to the minimum.
  return static_cast<int64_t>(uint64_t{0} - *magnitude);
}

std::optional<uint64_t> ParseUint(std::string_view text, int bits) {
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  // Shifting a 64-bit value by 64 is undefined, so the full width is handled apart; 8 bits give
  // 255.
  const uint64_t max = bits == 64 ? UINT64_MAX : (uint64_t{1} << bits) - 1;
  return ParseMagnitude(text, max);
}

std::optional<double> ParseFloat(std::string_view text, int bits) {
  std::string_view body = text;
  bool negative = false;
  if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
    negative = body[0] == '-';
    body.remove_prefix(1);
  }
  if (EqualFoldASCII(body, "inf") || EqualFoldASCII(body, "infinity")) {
    return negative ? -HUGE_VAL : HUGE_VAL;
  }
  // Equal sizes mean no sign was removed: nan passes in any letter case, +nan goes on to the
  // syntax check and fails.
  if (body.size() == text.size() && EqualFoldASCII(body, "nan")) return std::nan("");
  if (!FloatSyntaxOK(text)) return std::nullopt;

  // The C functions need a terminated string and do not accept underscores, so the checked text is
  // copied without them.
  std::string digits;
  digits.reserve(text.size());
  for (char c : text) {
    if (c != '_') digits.push_back(c);
  }
  // Overflow gives an infinity with ERANGE; underflow gives zero or a
  // subnormal, which is accepted.
  errno = 0;
  char* end = nullptr;
  double value;
  if (bits == 32) {
    // strtof applies float's own range: 1e39 overflows here though a double holds it.
    value = strtof_l(digits.c_str(), &end, CLocale());
  } else {
    value = strtod_l(digits.c_str(), &end, CLocale());
  }
  if (end != digits.c_str() + digits.size()) return std::nullopt;
  if (errno == ERANGE && std::isinf(value)) return std::nullopt;
  return value;
}

std::optional<Value> Convert(Kind kind, std::string_view text) {
  auto as_int = [&](int bits) -> std::optional<Value> {
    // Tests whether a value is present, not what it is, so 0 converts; the lambdas below and the
    // bool case work the same way.
    if (auto v = ParseInt(text, bits)) return Value(*v);
    return std::nullopt;
  };
  auto as_uint = [&](int bits) -> std::optional<Value> {
    if (auto v = ParseUint(text, bits)) return Value(*v);
    return std::nullopt;
  };
  auto as_float = [&](int bits) -> std::optional<Value> {
    if (auto v = ParseFloat(text, bits)) return Value(*v);
    return std::nullopt;
  };
  switch (kind) {
    case Kind::kBool:
      if (auto v = ParseBool(text)) return Value(*v);
      return std::nullopt;
    case Kind::kInt8:
      return as_int(8);
    case Kind::kInt16:
      return as_int(16);
    case Kind::kInt32:
      return as_int(32);
    case Kind::kInt:
    case Kind::kInt64:
      return as_int(64);
    case Kind::kUint8:
      return as_uint(8);
    case Kind::kUint16:
      return as_uint(16);
    case Kind::kUint32:
      return as_uint(32);
    case Kind::kUint:
    case Kind::kUint64:
      return as_uint(64);
    case Kind::kFloat32:
      return as_float(32);
    case Kind::kFloat64:
      return as_float(64);
    case Kind::kString:
      return Value(text);
    case Kind::kSlice:
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace ostrel::envconf
