/*
 * Takes a user file from path to typed values: the path is made absolute, the bytes are read, YAML
 * is parsed, and scalars are resolved from their text. TypeOf is the one place that decides a
 * scalar's type; BoolOf, IntOf, UintOf and FloatOf ask it first and convert only on a match.
 * Failures to read or parse come back as error strings, while a scalar of the wrong type or out of
 * range comes back as an empty optional.
 */
#include "ipaddr/userfile/yamlfile.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

namespace ostrel::ipaddr::userfile {
namespace {

// yaml-cpp tags a quoted scalar "!" and an untagged plain one "?", which is how '42' stays a
// string.
bool IsPlain(const YAML::Node& scalar) { return scalar.Tag() != "!"; }

// The digits of a core-schema integer: its sign, base and digits.
struct IntText {
  bool negative = false;
  int base = 10;
  std::string_view digits;
};

// Only decimal texts may carry a sign: "-0x1F" loses its "-", then fails on the "x" and ends up a
// string. The sign is kept apart from the digits so that callers can range-check the magnitude.
std::optional<IntText> SplitInt(std::string_view text) {
  IntText out;
  if (text.starts_with("0x")) {
    out.base = 16;
    out.digits = text.substr(2);
  } else if (text.starts_with("0o")) {
    out.base = 8;
    out.digits = text.substr(2);
  } else {
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
      out.negative = text.front() == '-';
      text.remove_prefix(1);
    }
    out.digits = text;
    for (char c : text) {
      if (c < '0' || c > '9') return std::nullopt;
    }
  }
  // Reached with no digits by "", "+", "0x" and "0o".
  if (out.digits.empty()) return std::nullopt;
  for (char c : out.digits) {
    const bool ok = out.base == 16 ? std::isxdigit(static_cast<unsigned char>(c)) != 0
                                   : (c >= '0' && c < '0' + out.base);
    if (!ok) return std::nullopt;
  }
  return out;
}

// Matches the whole text or nothing. Plain digits such as "42" match too, so TypeOf must try
// SplitInt first.
bool IsFloatText(std::string_view text) {
  static constexpr std::string_view kWords[] = {".inf", ".Inf", ".INF", "+.inf", "+.Inf",
                                                "+.INF", "-.inf", "-.Inf", "-.INF", ".nan",
                                                ".NaN", ".NAN"};
  for (std::string_view word : kWords) {
    if (text == word) return true;
  }
  // [-+]? ( \. [0-9]+ | [0-9]+ ( \. [0-9]* )? ) ( [eE] [-+]? [0-9]+ )?
  size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  size_t before = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++before;
  size_t after = 0;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++after;
  }
  // "1." and ".5" pass, but a lone "." has no digit on either side.
  if (before == 0 && after == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    size_t exponent = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++exponent;
    if (exponent == 0) return false;
  }
  return i == text.size();
}

}  // namespace

std::expected<std::string, std::string> MakeAbsolute(const std::string& path) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  if (error) return std::unexpected(error.message());
  std::string cleaned = absolute.lexically_normal().string();
  // A trailing "/" of a directory-like path is not part of a file's name.
  while (cleaned.size() > 1 && cleaned.back() == '/') cleaned.pop_back();
  return cleaned;
}

std::expected<std::string, std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::unexpected(std::string(std::strerror(errno)));
  std::error_code error;
  // On Linux a directory can be opened as a stream and fails only when read, so it is turned away
  // here with its own reason.
  if (std::filesystem::is_directory(path, error)) {
    return std::unexpected(std::string(std::strerror(EISDIR)));
  }
  std::ostringstream bytes;
  // An empty file sets the fail bit on `bytes`, not on `in`, so it still yields an empty text and
  // no error.
  bytes << in.rdbuf();
  if (in.bad()) return std::unexpected(std::string(std::strerror(errno)));
  return std::move(bytes).str();
}

std::expected<YAML::Node, std::string> ParseDocument(const std::string& text) {
  try {
    return YAML::Load(text);
  } catch (const YAML::Exception& error) {
    return std::unexpected(std::string(error.what()));
  }
}

ScalarType TypeOf(const YAML::Node& scalar) {
  if (scalar.IsNull()) return ScalarType::kNull;
  // Sequences and maps also come out as kString, so a caller that must tell them from text has to
  // check IsScalar itself.
  if (!scalar.IsScalar() || !IsPlain(scalar)) return ScalarType::kString;
  const std::string& text = scalar.Scalar();
  if (text.empty() || text == "~" || text == "null" || text == "Null" || text == "NULL") {
    return ScalarType::kNull;
  }
  if (text == "true" || text == "True" || text == "TRUE" || text == "false" || text == "False" ||
      text == "FALSE") {
    return ScalarType::kBool;
  }
  if (SplitInt(text)) return ScalarType::kInt;
  if (IsFloatText(text)) return ScalarType::kFloat;
  return ScalarType::kString;
}

std::optional<bool> BoolOf(const YAML::Node& scalar) {
  if (TypeOf(scalar) != ScalarType::kBool) return std::nullopt;
  // The accepted spellings start with t, T, f or F, so the first letter settles the value.
  const char first = scalar.Scalar().front();
  return first == 't' || first == 'T';
}

std::optional<uint64_t> UintOf(const YAML::Node& scalar) {
  if (TypeOf(scalar) != ScalarType::kInt) return std::nullopt;
  const std::optional<IntText> parts = SplitInt(scalar.Scalar());
  if (!parts) return std::nullopt;
  uint64_t value = 0;
  const char* begin = parts->digits.data();
  const char* end = begin + parts->digits.size();
  const auto [at, error] = std::from_chars(begin, end, value, parts->base);
  // 18446744073709551616 is one past the uint64_t range; from_chars reports that and the result is
  // nothing, not a wrapped value.
  if (error != std::errc() || at != end) return std::nullopt;
  // "-0" passes as 0, while "-5" is refused.
  if (parts->negative && value != 0) return std::nullopt;
  return value;
}

std::optional<int64_t> IntOf(const YAML::Node& scalar) {
  if (TypeOf(scalar) != ScalarType::kInt) return std::nullopt;
  const std::optional<IntText> parts = SplitInt(scalar.Scalar());
  if (!parts) return std::nullopt;
  uint64_t magnitude = 0;
  const char* begin = parts->digits.data();
  const char* end = begin + parts->digits.size();
  const auto [at, error] = std::from_chars(begin, end, magnitude, parts->base);
  if (error != std::errc() || at != end) return std::nullopt;
  constexpr uint64_t kMax = std::numeric_limits<int64_t>::max();
  if (parts->negative) {
    // The lowest int64_t has magnitude kMax + 1, which has no positive int64_t counterpart. It is
    // therefore returned directly, since casting and negating it would not work.
    if (magnitude > kMax + 1) return std::nullopt;
    return magnitude == kMax + 1 ? std::numeric_limits<int64_t>::min()
                                 : -static_cast<int64_t>(magnitude);
  }
  if (magnitude > kMax) return std::nullopt;
  return static_cast<int64_t>(magnitude);
}

std::optional<double> FloatOf(const YAML::Node& scalar) {
  const ScalarType type = TypeOf(scalar);
  // An integer text such as "2" gives nothing here; a caller that accepts both kinds must also ask
  // IntOf.
  if (type != ScalarType::kFloat) return std::nullopt;
  std::string text = scalar.Scalar();
  if (text.find("inf") != std::string::npos || text.find("Inf") != std::string::npos ||
      text.find("INF") != std::string::npos) {
    return text.front() == '-' ? -std::numeric_limits<double>::infinity()
                               : std::numeric_limits<double>::infinity();
  }
  // A digit after the dot, as in ".5", goes on to the number parsing below.
  if (text.find('.') == 0 && text.size() > 1 && (text[1] == 'n' || text[1] == 'N')) {
    return std::numeric_limits<double>::quiet_NaN();
  }
  double value = 0;
  const char* begin = text.data();
  // from_chars accepts a leading "-" but not a "+".
  if (*begin == '+') ++begin;
  const auto [at, error] = std::from_chars(begin, text.data() + text.size(), value);
  // A value too large for a double, such as "1e999", gives nothing.
  if (error != std::errc() || at != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string Where(const YAML::Node& node) {
  const YAML::Mark mark = node.Mark();
  // yaml-cpp counts lines and columns from 0, messages from 1; a node without a position gives an
  // empty string.
  if (mark.is_null()) return "";
  return "line " + std::to_string(mark.line + 1) + ", column " + std::to_string(mark.column + 1);
}

}  // namespace ostrel::ipaddr::userfile
