#include "outputs/utils/jsonenc/jsonenc.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <variant>

#include "utils/iptext/iptext.h"
#include "utils/jsonescape/jsonescape.h"

namespace ostrel::outputs::utils::jsonenc {
namespace {

using decoder::nflow::Bytes;
using decoder::nflow::IPAddr;
using decoder::nflow::Strings;
using decoder::nflow::Text;
using decoder::nflow::Uints;
using decoder::nflow::Value;
using ::ostrel::utils::maputils::DotMapToNest;

template <typename>
constexpr bool kUnhandled = false;

void AppendString(std::string& out, std::string_view text) {
  ::ostrel::utils::jsonescape::AppendQuoted(out, text, ::ostrel::utils::jsonescape::Style::kRecord);
}

template <typename Int>
void AppendInt(std::string& out, Int v) {
  char buf[24];
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, static_cast<size_t>(res.ptr - buf));
}

// Writes the shortest decimal that reads back to `f` at its own width.
// Magnitudes below 1e-6 and from 1e21 up take the exponent form with at
// least one exponent digit after the sign ("1e-7", "1e+21"); the others are
// written in positional form from the same shortest digits, padded with
// zeros (9.999999999999999e20 is 999999999999999900000, not the exact
// binary value).
template <typename F>
bool AppendFloat(std::string& out, F f, std::string& err) {
  if (std::isnan(f)) {
    err = "json: unsupported value: NaN";
    return false;
  }
  if (std::isinf(f)) {
    err = f > 0 ? "json: unsupported value: +Inf" : "json: unsupported value: -Inf";
    return false;
  }
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, f, std::chars_format::scientific);
  size_t n = static_cast<size_t>(res.ptr - buf);

  const F a = std::fabs(f);
  bool exponent_form;
  if constexpr (std::is_same_v<F, float>) {
    exponent_form = a != 0 && (a < 1e-6f || a >= 1e21f);
  } else {
    exponent_form = a != 0 && (a < 1e-6 || a >= 1e21);
  }
  if (exponent_form) {
    // "e-07" becomes "e-7"; three-digit exponents have no leading zero.
    if (n >= 4 && buf[n - 4] == 'e' && buf[n - 3] == '-' && buf[n - 2] == '0') {
      buf[n - 2] = buf[n - 1];
      --n;
    }
    out.append(buf, n);
    return true;
  }

  // Take the digits and the exponent apart: [-]d[.ddd]e(+|-)xx.
  const char* p = buf;
  const char* end = buf + n;
  if (*p == '-') {
    out.push_back('-');
    ++p;
  }
  char digits[24];
  int nd = 0;
  for (; p < end && *p != 'e'; ++p) {
    if (*p != '.') digits[nd++] = *p;
  }
  int exp = 0;
  std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exp);
  const int dp = exp + 1;  // digits before the decimal point

  if (dp > 0) {
    const int m = std::min(nd, dp);
    out.append(digits, static_cast<size_t>(m));
    out.append(static_cast<size_t>(dp - m), '0');
  } else {
    out.push_back('0');
  }
  if (nd > dp) {
    out.push_back('.');
    for (int j = dp; j < nd; ++j) out.push_back(j < 0 ? '0' : digits[j]);
  }
  return true;
}

void AppendBase64(std::string& out, const Bytes& bytes) {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const size_t n = bytes.size();
  const size_t at = out.size();
  out.resize(at + 2 + (n + 2) / 3 * 4);
  char* w = out.data() + at;
  *w++ = '"';
  size_t i = 0;
  for (; i + 3 <= n; i += 3) {
    const uint32_t v = uint32_t{bytes[i]} << 16 | uint32_t{bytes[i + 1]} << 8 | bytes[i + 2];
    *w++ = kAlphabet[v >> 18];
    *w++ = kAlphabet[v >> 12 & 0x3f];
    *w++ = kAlphabet[v >> 6 & 0x3f];
    *w++ = kAlphabet[v & 0x3f];
  }
  if (n - i == 1) {
    const uint32_t v = uint32_t{bytes[i]} << 16;
    *w++ = kAlphabet[v >> 18];
    *w++ = kAlphabet[v >> 12 & 0x3f];
    *w++ = '=';
    *w++ = '=';
  } else if (n - i == 2) {
    const uint32_t v = uint32_t{bytes[i]} << 16 | uint32_t{bytes[i + 1]} << 8;
    *w++ = kAlphabet[v >> 18];
    *w++ = kAlphabet[v >> 12 & 0x3f];
    *w++ = kAlphabet[v >> 6 & 0x3f];
    *w++ = '=';
  }
  *w = '"';
}

bool AppendAddress(std::string& out, const IPAddr& ip, std::string& err) {
  // The length, not the stored bytes: a 20-byte value keeps only 16 bytes
  // and must still be refused.
  if (ip.len != 0 && ip.len != 4 && ip.len != 16) {
    err = "json: invalid IP address of " + std::to_string(ip.len) + " bytes";
    return false;
  }
  out.push_back('"');
  if (ip.len != 0) ::ostrel::utils::iptext::AppendIP(out, ip.Span());
  out.push_back('"');
  return true;
}

// ---- Writing through a pointer into reserved room (RecordEncoder::Write).

// The most bytes that a number, a boolean or an address takes: the kinds
// before kText.
constexpr size_t kMostScalarBytes = 48;
static_assert(Value::Kind::kIP < Value::Kind::kText && Value::Kind::kDouble < Value::Kind::kText);

// The most bytes that the JSON form of `value` at nesting level `level` can
// take: a text byte takes at most six ("\u00XX", or "\ufffd" for a byte
// that is not valid UTF-8), a float at most 40 characters.
size_t MostBytes(const Value& value, size_t level, bool pretty) {
  // An array element's separator, line break and indentation; the line
  // break and indentation before the closing bracket.
  const size_t element = pretty ? 2 + 4 * (level + 1) : 1;
  const size_t close = pretty ? 1 + 4 * level : 0;
  switch (value.kind()) {
    case Value::Kind::kUint:
    case Value::Kind::kInt:
      return 20;
    case Value::Kind::kDouble:
    case Value::Kind::kFloat:
      return 48;
    case Value::Kind::kBool:
      return 5;
    case Value::Kind::kIP:
      return 2 + 45;
    case Value::Kind::kText:
      return 2 + 6 * value.If<Text>()->size();
    case Value::Kind::kStrings: {
      size_t n = 2 + close;
      for (const Text& text : *value.If<Strings>()) n += element + 2 + 6 * text.size();
      return n;
    }
    case Value::Kind::kUints:
      return 2 + close + value.If<Uints>()->size() * (element + 20);
    case Value::Kind::kBytes:
      return 2 + (value.If<Bytes>()->size() + 2) / 3 * 4;
  }
  return 0;
}

// The ASCII bytes a record text keeps as they are (see jsonescape's record
// style): printable, other than the quote, the backslash and "<", ">", "&".
constexpr std::array<bool, 256> PlainBytes() {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x7f; ++c) plain[c] = true;
  plain[0x7f] = true;
  plain['"'] = plain['\\'] = plain['<'] = plain['>'] = plain['&'] = false;
  return plain;
}
constexpr std::array<bool, 256> kPlain = PlainBytes();

// Pieces of a shape's text are copied in whole chunks: the text is kept
// with kChunk bytes behind it, and the room has kChunk bytes to spare.
constexpr size_t kChunk = 16;

char* PutChunks(char* w, const char* from, size_t n) {
  for (size_t i = 0; i < n; i += kChunk) std::memcpy(w + i, from + i, kChunk);
  return w + n;
}

char* PutBytes(char* w, std::string_view bytes) {
  std::memcpy(w, bytes.data(), bytes.size());
  return w + bytes.size();
}

// A quoted, escaped string; a text that needs escapes is escaped through
// `scratch` by the shared escaper.
char* PutString(char* w, std::string_view text, std::string& scratch) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  size_t i = 0;
  while (i < n && kPlain[s[i]]) ++i;
  if (i < n) [[unlikely]] {
    scratch.clear();
    AppendString(scratch, text);
    return PutBytes(w, scratch);
  }
  *w++ = '"';
  w = PutBytes(w, text);
  *w++ = '"';
  return w;
}

char* PutDecimalByte(char* w, uint8_t v) {
  if (v >= 100) *w++ = static_cast<char>('0' + v / 100);
  if (v >= 10) *w++ = static_cast<char>('0' + v / 10 % 10);
  *w++ = static_cast<char>('0' + v % 10);
  return w;
}

// An address of a checked length: 0, 4 or 16 bytes.
char* PutAddress(char* w, const IPAddr& ip, std::string& scratch) {
  *w++ = '"';
  if (ip.len == 4) {
    for (int i = 0; i < 4; ++i) {
      if (i > 0) *w++ = '.';
      w = PutDecimalByte(w, ip.bytes[i]);
    }
  } else if (ip.len == 16) {
    scratch.clear();
    ::ostrel::utils::iptext::AppendIP(scratch, ip.Span());
    w = PutBytes(w, scratch);
  }
  *w++ = '"';
  return w;
}

template <bool kPretty>
char* PutNewline(char* w, size_t level) {
  if constexpr (kPretty) {
    *w++ = '\n';
    std::memset(w, ' ', level * 4);
    w += level * 4;
  }
  return w;
}

template <bool kPretty, typename List, typename Element>
char* PutArray(char* w, const List& list, size_t level, Element element) {
  if (list.empty()) return PutBytes(w, "[]");
  *w++ = '[';
  bool first = true;
  for (const auto& item : list) {
    if (!first) *w++ = ',';
    first = false;
    w = PutNewline<kPretty>(w, level + 1);
    w = element(w, item);
  }
  w = PutNewline<kPretty>(w, level);
  *w++ = ']';
  return w;
}

char* PutBase64(char* w, const Bytes& bytes) {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const size_t n = bytes.size();
  *w++ = '"';
  size_t i = 0;
  for (; i + 3 <= n; i += 3) {
    const uint32_t v = uint32_t{bytes[i]} << 16 | uint32_t{bytes[i + 1]} << 8 | bytes[i + 2];
    *w++ = kAlphabet[v >> 18];
    *w++ = kAlphabet[v >> 12 & 0x3f];
    *w++ = kAlphabet[v >> 6 & 0x3f];
    *w++ = kAlphabet[v & 0x3f];
  }
  if (n - i == 1) {
    const uint32_t v = uint32_t{bytes[i]} << 16;
    *w++ = kAlphabet[v >> 18];
    *w++ = kAlphabet[v >> 12 & 0x3f];
    *w++ = '=';
    *w++ = '=';
  } else if (n - i == 2) {
    const uint32_t v = uint32_t{bytes[i]} << 16 | uint32_t{bytes[i + 1]} << 8;
    *w++ = kAlphabet[v >> 18];
    *w++ = kAlphabet[v >> 12 & 0x3f];
    *w++ = kAlphabet[v >> 6 & 0x3f];
    *w++ = '=';
  }
  *w++ = '"';
  return w;
}

// Writes a record value that stands at nesting level `level` into room of
// MostBytes; nullptr, with `err` set, for a value that has no JSON form.
template <bool kPretty>
char* PutValue(char* w, const Value& value, size_t level, std::string& scratch, std::string& err) {
  return value.Visit([&](const auto& v) -> char* {
    using T = std::decay_t<decltype(v)>;
    if constexpr (std::is_same_v<T, uint64_t> || std::is_same_v<T, int64_t>) {
      return std::to_chars(w, w + 20, v).ptr;
    } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) {
      scratch.clear();
      if (!AppendFloat(scratch, v, err)) return nullptr;
      return PutBytes(w, scratch);
    } else if constexpr (std::is_same_v<T, bool>) {
      return v ? PutBytes(w, "true") : PutBytes(w, "false");
    } else if constexpr (std::is_same_v<T, Text>) {
      return PutString(w, v.view(), scratch);
    } else if constexpr (std::is_same_v<T, IPAddr>) {
      if (v.len != 0 && v.len != 4 && v.len != 16) {
        err = "json: invalid IP address of " + std::to_string(v.len) + " bytes";
        return nullptr;
      }
      return PutAddress(w, v, scratch);
    } else if constexpr (std::is_same_v<T, Strings>) {
      return PutArray<kPretty>(
          w, v, level, [&](char* at, const Text& s) { return PutString(at, s.view(), scratch); });
    } else if constexpr (std::is_same_v<T, Uints>) {
      return PutArray<kPretty>(
          w, v, level, [](char* at, uint64_t u) { return std::to_chars(at, at + 20, u).ptr; });
    } else if constexpr (std::is_same_v<T, Bytes>) {
      return PutBase64(w, v);
    } else {
      static_assert(kUnhandled<T>, "a record value type without a JSON form");
    }
  });
}

// A line break followed by the indentation of nesting level `level`.
template <bool kPretty>
void Newline(std::string& out, size_t level) {
  if constexpr (kPretty) {
    out.push_back('\n');
    out.append(level * 4, ' ');
  }
}

template <bool kPretty>
void AppendMemberName(std::string& out, std::string_view name) {
  AppendString(out, name);
  if constexpr (kPretty) {
    out.append(": ");
  } else {
    out.push_back(':');
  }
}

// Writes an array whose opening bracket stands at nesting level `level`.
template <bool kPretty, typename List, typename Element>
void AppendArray(std::string& out, const List& list, size_t level, Element element) {
  if (list.empty()) {
    out.append("[]");
    return;
  }
  out.push_back('[');
  bool first = true;
  for (const auto& item : list) {
    if (!first) out.push_back(',');
    first = false;
    Newline<kPretty>(out, level + 1);
    element(item);
  }
  Newline<kPretty>(out, level);
  out.push_back(']');
}

// Writes a record value that stands at nesting level `level`.
template <bool kPretty>
bool AppendValue(std::string& out, const Value& value, size_t level, std::string& err) {
  return value.Visit([&](const auto& v) -> bool {
    using T = std::decay_t<decltype(v)>;
    if constexpr (std::is_same_v<T, uint64_t> || std::is_same_v<T, int64_t>) {
      AppendInt(out, v);
    } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) {
      return AppendFloat(out, v, err);
    } else if constexpr (std::is_same_v<T, bool>) {
      out.append(v ? "true" : "false");
    } else if constexpr (std::is_same_v<T, Text>) {
      AppendString(out, v.view());
    } else if constexpr (std::is_same_v<T, IPAddr>) {
      return AppendAddress(out, v, err);
    } else if constexpr (std::is_same_v<T, Strings>) {
      AppendArray<kPretty>(out, v, level, [&](const Text& s) { AppendString(out, s.view()); });
    } else if constexpr (std::is_same_v<T, Uints>) {
      AppendArray<kPretty>(out, v, level, [&](uint64_t u) { AppendInt(out, u); });
    } else if constexpr (std::is_same_v<T, Bytes>) {
      AppendBase64(out, v);
    } else {
      static_assert(kUnhandled<T>, "a record value type without a JSON form");
    }
    return true;
  });
}

// Writes an object whose opening brace stands at nesting level `level`.
template <bool kPretty>
bool AppendMap(std::string& out, const NestedMap& map, size_t level, std::string& err) {
  if (map.empty()) {
    out.append("{}");
    return true;
  }
  out.push_back('{');
  bool first = true;
  for (const auto& [name, entry] : map) {
    if (!first) out.push_back(',');
    first = false;
    Newline<kPretty>(out, level + 1);
    AppendMemberName<kPretty>(out, name);
    bool ok;
    if (const auto* inner = std::get_if<NestedMap>(&entry.node)) {
      ok = AppendMap<kPretty>(out, *inner, level + 1, err);
    } else {
      ok = AppendValue<kPretty>(out, std::get<Value>(entry.node), level + 1, err);
    }
    if (!ok) return false;
  }
  Newline<kPretty>(out, level);
  out.push_back('}');
  return true;
}

// Orders keys so that each nesting level comes out sorted in byte order:
// "." compares lower than every byte, so "a.b" (the member "a" holding "b")
// sorts before "a-b" and "a" before both, as the members "a" < "a-b" would.
bool DotFirstLess(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    if (x != y) {
      if (x == '.') return true;
      if (y == '.') return false;
      return x < y;
    }
  }
  return a.size() < b.size();
}

// Whether `next`, sorted right after `prev`, cannot be placed beside it: the
// same key, or a key that needs `prev` as an object. In the order above,
// every key that extends `prev` by "." follows `prev` at once, so comparing
// neighbours finds every such conflict.
bool Conflicts(std::string_view prev, std::string_view next) {
  if (prev == next) return true;
  return next.size() > prev.size() && next.starts_with(prev) && next[prev.size()] == '.';
}

// Writes the unfolded object of entries sorted by DotFirstLess and free of
// conflicts. Walking them in order, the objects open at any point are the
// parents of the latest key: the next key closes those it does not share and
// opens its own. `write(out, entry, level)` writes each value.
template <bool kPretty, typename WriteValue>
bool AppendSorted(std::string& out, const std::vector<const Record::Entry*>& entries,
                  WriteValue write) {
  out.push_back('{');
  std::string_view prev;
  size_t prev_parents = 0;  // parts of `prev` before its last one
  size_t level = 1;         // nesting level of the members being written
  bool any = false;
  for (const Record::Entry* entry : entries) {
    const std::string_view key = entry->first;
    size_t pos = 0;  // start of the first part not yet shared
    size_t parents = 0;
    if (any) {
      // Every dot inside the bytes both keys share ends a part both share.
      const size_t n = std::min(key.size(), prev.size());
      for (size_t i = 0; i < n && key[i] == prev[i]; ++i) {
        if (key[i] == '.') {
          ++parents;
          pos = i + 1;
        }
      }
      for (size_t d = prev_parents; d > parents; --d) {
        --level;
        Newline<kPretty>(out, level);
        out.push_back('}');
      }
      out.push_back(',');
    }
    for (size_t dot = key.find('.', pos); dot != std::string_view::npos;
         pos = dot + 1, dot = key.find('.', pos)) {
      Newline<kPretty>(out, level);
      AppendMemberName<kPretty>(out, key.substr(pos, dot - pos));
      out.push_back('{');
      ++level;
      ++parents;
    }
    Newline<kPretty>(out, level);
    AppendMemberName<kPretty>(out, key.substr(pos));
    if (!write(out, *entry, level)) return false;
    prev = key;
    prev_parents = parents;
    any = true;
  }
  while (level > 1) {
    --level;
    Newline<kPretty>(out, level);
    out.push_back('}');
  }
  if (any) Newline<kPretty>(out, 0);
  out.push_back('}');
  return true;
}

}  // namespace

std::expected<void, Error> AppendNested(std::string& out, const NestedMap& map, Format format) {
  const size_t at = out.size();
  std::string err;
  const bool ok = format == Format::kPretty ? AppendMap<true>(out, map, 0, err)
                                            : AppendMap<false>(out, map, 0, err);
  if (!ok) {
    out.resize(at);
    return std::unexpected(Error{ErrorKind::kEncode, std::move(err)});
  }
  out.push_back('\n');
  return {};
}

bool RecordEncoder::Shape::Matches(const std::vector<const Record::Entry*>& entries,
                                   Format wanted, bool wantedFlat) const {
  if (format != wanted || flat != wantedFlat || keys.size() != entries.size()) return false;
  for (size_t i = 0; i < keys.size(); ++i) {
    // Keys are views of process-lifetime texts: the same view is the same key.
    const std::string_view key = entries[i]->first;
    if (keys[i].data() != key.data() || keys[i].size() != key.size()) return false;
  }
  return true;
}

void RecordEncoder::Shape::Pad() {
  padded.assign(text);
  padded.append(kChunk, ' ');
}

std::expected<const RecordEncoder::Shape*, Error> RecordEncoder::ShapeOf(const Record& record,
                                                                         Format format,
                                                                         bool flat) {
  entries_.clear();
  for (const auto& entry : record) entries_.push_back(&entry);
  for (size_t i = 0; i < std::min(learnt_, kShapes); ++i) {
    if (shapes_[i].Matches(entries_, format, flat)) return &shapes_[i];
  }
  return Learn(record, format, flat);
}

std::expected<void, Error> RecordEncoder::Write(std::string& out, const Shape& shape,
                                                Format format) {
  // The document: the shape's text with the values between its pieces,
  // written through a pointer into room reserved for the most the values
  // can take, then cut to what they took.
  const bool pretty = format == Format::kPretty;
  // Every value may take the room of a number; texts, lists and raw bytes
  // count what they hold.
  size_t room = shape.text.size() + kChunk + shape.order.size() * kMostScalarBytes;
  for (size_t i = 0; i < shape.order.size(); ++i) {
    const Value& value = entries_[shape.order[i]]->second;
    if (value.kind() >= Value::Kind::kText) room += MostBytes(value, shape.levels[i], pretty);
  }
  last_room_ = room;
  const size_t at = out.size();
  bool ok = true;
  out.resize_and_overwrite(at + room, [&](char* data, size_t) {
    char* w = data + at;
    const char* text = shape.padded.data();
    const size_t values = shape.order.size();
    for (size_t i = 0; i < values; ++i) {
      w = PutChunks(w, text + shape.cuts[i], shape.cuts[i + 1] - shape.cuts[i]);
      const Value& value = entries_[shape.order[i]]->second;
      w = pretty ? PutValue<true>(w, value, shape.levels[i], scratch_, error_)
                 : PutValue<false>(w, value, shape.levels[i], scratch_, error_);
      if (w == nullptr) {
        ok = false;
        return at;
      }
    }
    w = PutChunks(w, text + shape.cuts.back(), shape.text.size() - shape.cuts.back());
    return static_cast<size_t>(w - data);
  });
  if (!ok) return std::unexpected(Error{ErrorKind::kEncode, std::move(error_)});
  return {};
}

std::expected<void, Error> RecordEncoder::Append(std::string& out, const Record& record,
                                                 Format format) {
  auto shape = ShapeOf(record, format, false);
  if (!shape) return std::unexpected(std::move(shape.error()));
  auto written = Write(out, **shape, format);
  if (!written) return written;
  out.push_back('\n');
  return {};
}

std::expected<void, Error> RecordEncoder::AppendFlat(std::string& out, const Record& record) {
  auto shape = ShapeOf(record, Format::kCompact, true);
  if (!shape) return std::unexpected(std::move(shape.error()));
  return Write(out, **shape, Format::kCompact);
}

std::expected<const RecordEncoder::Shape*, Error> RecordEncoder::Learn(const Record& record,
                                                                       Format format, bool flat) {
  order_ = entries_;
  if (flat) return LearnFlat();
  std::sort(order_.begin(), order_.end(), [](const Record::Entry* a, const Record::Entry* b) {
    return DotFirstLess(a->first, b->first);
  });
  for (size_t i = 1; i < order_.size(); ++i) {
    if (Conflicts(order_[i - 1]->first, order_[i]->first)) {
      // Rare: let DotMapToNest name the conflict, so that the text is the one
      // it gives for this record in its own order.
      auto nested = DotMapToNest(record);
      return std::unexpected(
          Error{ErrorKind::kUnfold, nested.has_value()
                                        ? "key=" + std::string(order_[i]->first) + " already exists"
                                        : std::move(nested.error())});
    }
  }

  // Replaces the shape learnt longest ago once the cache is full.
  Shape& shape = shapes_[learnt_++ % kShapes];
  shape.format = format;
  shape.flat = false;
  shape.keys.clear();
  for (const Record::Entry* entry : entries_) shape.keys.push_back(entry->first);
  shape.text.clear();
  shape.cuts.clear();
  shape.levels.clear();
  shape.order.clear();
  // Every value's place in the text, and which entry of the record fills it.
  const auto mark = [&](std::string& text, const Record::Entry& entry, size_t level) {
    shape.cuts.push_back(static_cast<uint32_t>(text.size()));
    shape.levels.push_back(static_cast<uint32_t>(level));
    shape.order.push_back(static_cast<uint32_t>(
        std::find(entries_.begin(), entries_.end(), &entry) - entries_.begin()));
    return true;
  };
  shape.cuts.push_back(0);
  if (format == Format::kPretty) {
    AppendSorted<true>(shape.text, order_, mark);
  } else {
    AppendSorted<false>(shape.text, order_, mark);
  }
  // cuts: 0, then where each value goes: piece i, before value i, is
  // text[cuts[i], cuts[i + 1]), and the text from the last cut closes.
  shape.Pad();
  return &shape;
}

const RecordEncoder::Shape* RecordEncoder::LearnFlat() {
  std::sort(order_.begin(), order_.end(), [](const Record::Entry* a, const Record::Entry* b) {
    return a->first < b->first;
  });
  Shape& shape = shapes_[learnt_++ % kShapes];
  shape.format = Format::kCompact;
  shape.flat = true;
  shape.keys.clear();
  for (const Record::Entry* entry : entries_) shape.keys.push_back(entry->first);
  shape.text.assign("{");
  shape.cuts.assign(1, 0);
  shape.levels.clear();
  shape.order.clear();
  for (const Record::Entry* entry : order_) {
    if (shape.text.size() > 1) shape.text.push_back(',');
    AppendMemberName<false>(shape.text, entry->first);
    shape.cuts.push_back(static_cast<uint32_t>(shape.text.size()));
    shape.levels.push_back(1);
    shape.order.push_back(static_cast<uint32_t>(
        std::find(entries_.begin(), entries_.end(), entry) - entries_.begin()));
  }
  shape.text.push_back('}');
  shape.Pad();
  return &shape;
}

}  // namespace ostrel::outputs::utils::jsonenc
