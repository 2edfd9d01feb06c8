#include "outputs/utils/jsonenc/jsonenc.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "utils/base64/base64.h"
#include "utils/decimal/decimal.h"
#include "utils/iptext/iptext.h"
#include "utils/jsonescape/jsonescape.h"

namespace ostrel::outputs::utils::jsonenc {
namespace {

using record::Bytes;
using record::IPAddr;
using record::Strings;
using record::Text;
using record::Uints;
using record::Value;
using ::ostrel::utils::maputils::DotMapToNest;

template <typename>
constexpr bool kUnhandled = false;

// ---- Writing through a pointer into reserved room.

// The most bytes that a number, a boolean or an address takes: the kinds
// before kText.
constexpr size_t kMostScalarBytes = 48;
static_assert(Value::Kind::kIP < Value::Kind::kText && Value::Kind::kDouble < Value::Kind::kText);

// The most bytes of an array of `list` that stands at nesting level
// `level`: each element's separator, line break, indentation and quotes,
// six bytes a text byte, and the line break and indentation before the
// closing bracket.
template <bool kPretty>
size_t MostStringsBytes(const Strings& list, size_t level) {
  const size_t each = (kPretty ? 2 + 4 * (level + 1) : 1) + 2;
  size_t n = 2 + (kPretty ? 1 + 4 * level : 0);
  for (const Text& text : list) n += each + 6 * text.size();
  return n;
}

// The most bytes that the JSON form of `value` can take: a text byte takes
// at most six ("\u00XX", or "\ufffd" for a byte that is not valid UTF-8), a
// float at most 40 characters. `level()`, asked only for a list, tells the
// nesting level the value stands at.
template <typename Level>
size_t MostBytes(const Value& value, Level level, bool pretty) {
  // An array element's separator, line break and indentation; the line
  // break and indentation before the closing bracket.
  const auto element = [&] { return pretty ? 2 + 4 * (level() + 1) : 1; };
  const auto close = [&] { return pretty ? 1 + 4 * level() : 0; };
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
    case Value::Kind::kStrings:
      return pretty ? MostStringsBytes<true>(*value.If<Strings>(), level())
                    : MostStringsBytes<false>(*value.If<Strings>(), level());
    case Value::Kind::kUints:
      return 2 + close() + value.If<Uints>()->size() * (element() + 20);
    case Value::Kind::kBytes:
      return 2 + ::ostrel::utils::base64::EncodedSize(value.If<Bytes>()->size());
  }
  return 0;
}

// Pieces of a shape's text are copied in whole chunks: the text is kept
// with kChunk bytes behind it, and the room has kChunk bytes to spare. Most
// pieces (a comma, a name, the openings or closings between two values) fit
// in one chunk, copied without a loop.
constexpr size_t kChunk = 32;

[[gnu::always_inline]] inline char* PutChunks(char* w, const char* from, size_t n) {
  std::memcpy(w, from, kChunk);
  for (size_t i = kChunk; i < n; i += kChunk) [[unlikely]] {
    std::memcpy(w + i, from + i, kChunk);
  }
  return w + n;
}

char* PutBytes(char* w, std::string_view bytes) {
  std::memcpy(w, bytes.data(), bytes.size());
  return w + bytes.size();
}

// Writes the shortest decimal that reads back to `f` at its own width;
// nullptr, with `err` set, for a NaN or an infinity. Magnitudes below 1e-6
// and from 1e21 up take the exponent form with at least one exponent digit
// after the sign ("1e-7", "1e+21"); the others are written in positional
// form from the same shortest digits, padded with zeros
// (9.999999999999999e20 is 999999999999999900000, not the exact binary
// value). At most 26 bytes.
template <typename F>
char* PutFloat(char* w, F f, std::string& err) {
  if (std::isnan(f)) {
    err = "json: unsupported value: NaN";
    return nullptr;
  }
  if (std::isinf(f)) {
    err = f > 0 ? "json: unsupported value: +Inf" : "json: unsupported value: -Inf";
    return nullptr;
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
    return PutBytes(w, std::string_view(buf, n));
  }

  // Take the digits and the exponent apart: [-]d[.ddd]e(+|-)xx.
  const char* p = buf;
  const char* end = buf + n;
  if (*p == '-') {
    *w++ = '-';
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
    w = PutBytes(w, std::string_view(digits, static_cast<size_t>(m)));
    std::memset(w, '0', static_cast<size_t>(dp - m));
    w += dp - m;
  } else {
    *w++ = '0';
  }
  if (nd > dp) {
    *w++ = '.';
    for (int j = dp; j < nd; ++j) *w++ = j < 0 ? '0' : digits[j];
  }
  return w;
}

// Texts are checked for bytes that need an escape eight at a time: a byte
// of a word needs one when it is not ASCII, below 0x20, or one of '"', '&'
// (0x22 and 0x26, equal once 0x04 is set), '<', '>' (0x3c and 0x3e, equal
// once 0x02 is set) and '\\'. Each test below is exact for "some byte of the
// word": the borrow of a lower byte only ever marks a byte above a marked one.
constexpr uint64_t kOnes = 0x0101010101010101ULL;
constexpr uint64_t kHighs = 0x8080808080808080ULL;

constexpr uint64_t ZeroBytes(uint64_t x) { return (x - kOnes) & ~x & kHighs; }

// The high bit of a byte that needs an escape is set, and possibly of bytes
// above it; never of a byte below the lowest one that needs an escape.
constexpr uint64_t EscapeBytes(uint64_t x) {
  const uint64_t high = x & kHighs;
  const uint64_t control = (x - kOnes * 0x20) & ~x & kHighs;
  const uint64_t quote_amp = ZeroBytes((x | kOnes * 0x04) ^ (kOnes * 0x26));
  const uint64_t angle = ZeroBytes((x | kOnes * 0x02) ^ (kOnes * 0x3e));
  const uint64_t backslash = ZeroBytes(x ^ (kOnes * '\\'));
  return high | control | quote_amp | angle | backslash;
}

constexpr bool NeedsEscape(uint64_t x) { return EscapeBytes(x) != 0; }

#if !defined(__SSE2__)
uint64_t LoadWord(const char* at) {
  uint64_t word;
  std::memcpy(&word, at, 8);
  return word;
}
void StoreWord(char* at, uint64_t word) { std::memcpy(at, &word, 8); }
#endif

#if defined(__SSE2__)
// The bytes of 16 that need an escape, each as all ones in its lane: as
// EscapeBytes, but exact for every byte. A signed compare below 0x20 takes
// the bytes from 0x80 up as well.
__m128i EscapeLanes(__m128i v) {
  // The bound is made opaque: the compiler would otherwise turn "below
  // 0x20" into "not above 0x1f", a compare against zero more.
  __m128i below = _mm_set1_epi8(0x20);
  asm("" : "+x"(below));
  const __m128i control = _mm_cmpgt_epi8(below, v);
  const __m128i quote_amp = _mm_cmpeq_epi8(_mm_or_si128(v, _mm_set1_epi8(0x04)),
                                           _mm_set1_epi8(0x26));
  const __m128i angle = _mm_cmpeq_epi8(_mm_or_si128(v, _mm_set1_epi8(0x02)), _mm_set1_epi8(0x3e));
  const __m128i backslash = _mm_cmpeq_epi8(v, _mm_set1_epi8('\\'));
  return _mm_or_si128(_mm_or_si128(control, quote_amp), _mm_or_si128(angle, backslash));
}
// The same, a bit each.
uint32_t EscapeMask(__m128i v) { return static_cast<uint32_t>(_mm_movemask_epi8(EscapeLanes(v))); }
#endif

// A quoted text that needs escapes, by the shared escaper through
// `scratch`: rare, and kept apart so that the plain paths stay small.
[[gnu::noinline]] char* PutEscaped(char* w, std::string_view text, std::string& scratch) {
  scratch.clear();
  ::ostrel::utils::jsonescape::AppendQuoted(scratch, text, ::ostrel::utils::jsonescape::Style::kRecord);
  return PutBytes(w, scratch);
}

// Whether no byte of a word needs an escape.
bool PlainWord(uint64_t a) {
#if defined(__SSE2__)
  // The zeros above the word are not looked at.
  return (EscapeMask(_mm_cvtsi64_si128(static_cast<int64_t>(a))) & 0xff) == 0;
#else
  return !NeedsEscape(a);
#endif
}

// A quoted text of up to 16 bytes that needs no escape, read and written
// as two words (or halves, or bytes) that may overlap, never beyond its own
// bytes; nullptr when some byte needs an escape (what it stored is to be
// written over). Inline in the writers' loops, where most texts are of
// this kind.
[[gnu::always_inline]] inline char* PutShortPlain(char* w, const char* s, size_t n) {
  constexpr uint64_t kPlain = 0x6161616161616161ULL;  // "aaaaaaaa"
  *w = '"';
#if defined(__SSE2__)
  // Read, checked and written in vector registers: no moves between them
  // and the general ones.
  if (n >= 8) {
    const __m128i head = _mm_loadu_si64(s);
    const __m128i tail = _mm_loadu_si64(s + n - 8);
    if (EscapeMask(_mm_unpacklo_epi64(head, tail)) != 0) [[unlikely]] return nullptr;
    _mm_storeu_si64(w + 1, head);
    _mm_storeu_si64(w + 1 + n - 8, tail);
  } else if (n >= 4) {
    const __m128i head = _mm_loadu_si32(s);
    const __m128i tail = _mm_loadu_si32(s + n - 4);
    // The zeros above the two halves are not looked at.
    if ((EscapeMask(_mm_unpacklo_epi32(head, tail)) & 0xff) != 0) [[unlikely]] return nullptr;
    _mm_storeu_si32(w + 1, head);
    _mm_storeu_si32(w + 1 + n - 4, tail);
  } else if (n != 0) {
#else
  if (n >= 8) {
    const uint64_t head = LoadWord(s);
    const uint64_t tail = LoadWord(s + n - 8);
    if (NeedsEscape(head) || NeedsEscape(tail)) [[unlikely]] return nullptr;
    StoreWord(w + 1, head);
    StoreWord(w + 1 + n - 8, tail);
  } else if (n >= 4) {
    uint32_t head, tail;
    std::memcpy(&head, s, 4);
    std::memcpy(&tail, s + n - 4, 4);
    if (!PlainWord(uint64_t{head} << 32 | tail)) [[unlikely]] return nullptr;
    std::memcpy(w + 1, &head, 4);
    std::memcpy(w + 1 + n - 4, &tail, 4);
  } else if (n != 0) {
#endif
    // The first, middle and last bytes are all of them; the rest of the
    // word reads as plain.
    const auto first = static_cast<unsigned char>(s[0]);
    const auto middle = static_cast<unsigned char>(s[n / 2]);
    const auto last = static_cast<unsigned char>(s[n - 1]);
    const uint64_t word = (kPlain << 24) | first | uint64_t{middle} << 8 | uint64_t{last} << 16;
    if (!PlainWord(word)) [[unlikely]] return nullptr;
    w[1] = s[0];
    w[1 + n / 2] = s[n / 2];
    w[n] = s[n - 1];
  }
  w[n + 1] = '"';
  return w + n + 2;
}

// A quoted, escaped string: texts of up to 16 bytes as PutShortPlain.
char* PutString(char* w, std::string_view text, std::string& scratch) {
  const char* s = text.data();
  const size_t n = text.size();
  if (n <= 16) {
    if (char* end = PutShortPlain(w, s, n)) [[likely]] return end;
  } else {
    *w = '"';
#if defined(__SSE2__)
    // Checked and copied sixteen bytes at a time, the last sixteen
    // overlapping those before; what a text that needs escapes left is
    // written over. Up to 32 bytes (the flow identifiers), the first and
    // the last sixteen are checked at once.
    const __m128i last = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + n - 16));
    if (n <= 32) {
      const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
      if (_mm_movemask_epi8(_mm_or_si128(EscapeLanes(first), EscapeLanes(last))) == 0) [[likely]] {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(w + 1), first);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(w + 1 + n - 16), last);
        w[n + 1] = '"';
        return w + n + 2;
      }
      return PutEscaped(w, text, scratch);
    }
    size_t i = 0;
    for (; i + 16 < n; i += 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
      if (EscapeMask(bytes) != 0) [[unlikely]] return PutEscaped(w, text, scratch);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(w + 1 + i), bytes);
    }
    if (EscapeMask(last) == 0) [[likely]] {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(w + 1 + n - 16), last);
      w[n + 1] = '"';
      return w + n + 2;
    }
#else
    bool plain = true;
    for (size_t i = 0; plain && i + 8 < n; i += 8) plain = !NeedsEscape(LoadWord(s + i));
    if (plain && !NeedsEscape(LoadWord(s + n - 8))) [[likely]] {
      std::memcpy(w + 1, s, n);
      w[n + 1] = '"';
      return w + n + 2;
    }
#endif
  }
  return PutEscaped(w, text, scratch);
}

// A text value. An inline text (up to 15 bytes) lies in the 16 bytes of the
// value itself: it is read as a whole, of which only its own bytes are
// checked, and written as a whole, which the room allows (the room after
// any value holds the whole-chunk spare). Other texts as PutString.
// `view` is the text's own view, read before anything was stored.
[[gnu::always_inline]] inline char* PutText(char* w, const Text& text, std::string_view view,
                                            std::string& scratch) {
  if constexpr (std::endian::native == std::endian::little && sizeof(Text) == 16) {
    // Told by the text's tag, which view() has just read: one branch for both.
    if (text.storage() == Text::Storage::kInline) {
      const size_t n = view.size();
#if defined(__SSE2__)
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(view.data()));
      if ((EscapeMask(bytes) & ((uint32_t{1} << n) - 1)) == 0) [[likely]] {
        *w = '"';
        _mm_storeu_si128(reinterpret_cast<__m128i*>(w + 1), bytes);
        w[n + 1] = '"';
        return w + n + 2;
      }
#else
      const uint64_t low = LoadWord(view.data());
      const uint64_t high = LoadWord(view.data() + 8);
      const uint64_t low_own = n >= 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * n)) - 1;
      const uint64_t high_own = n > 8 ? (uint64_t{1} << (8 * (n - 8))) - 1 : 0;
      if (((EscapeBytes(low) & low_own) | (EscapeBytes(high) & high_own)) == 0) [[likely]] {
        *w = '"';
        StoreWord(w + 1, low);
        StoreWord(w + 9, high);
        w[n + 1] = '"';
        return w + n + 2;
      }
#endif
    }
  }
  // A short text held out of line (borrowed from a table, mostly) is
  // written here too, without a call.
  if (view.size() <= 16) {
    if (char* end = PutShortPlain(w, view.data(), view.size())) [[likely]] return end;
  }
  return PutString(w, view, scratch);
}

using ::ostrel::utils::decimal::PutPair;
using ::ostrel::utils::decimal::PutUint;
using ::ostrel::utils::decimal::PutUpToEight;

// PutUint with the numbers below 100,000,000, which most counters, codes,
// ports and uptimes of a flow are, written in place.
[[gnu::always_inline]] inline char* PutSmallUint(char* w, uint64_t v) {
  if (v < 10) {
    *w = static_cast<char>('0' + v);
    return w + 1;
  }
  if (v < 100) return PutPair(w, static_cast<uint32_t>(v));
  if (v < 100'000'000) return PutUpToEight(w, static_cast<uint32_t>(v));
  return PutUint(w, v);
}

char* PutInt(char* w, int64_t v) {
  if (v >= 0) return PutUint(w, static_cast<uint64_t>(v));
  *w = '-';
  return PutUint(w + 1, uint64_t{0} - static_cast<uint64_t>(v));
}

// The text of each byte value and a dot, its length (the dot's included) in
// the last of eight bytes: an octet is written as eight bytes, of which the
// next one overwrites the surplus.
constexpr std::array<std::array<char, 8>, 256> DottedOctetTexts() {
  std::array<std::array<char, 8>, 256> texts{};
  for (int v = 0; v < 256; ++v) {
    auto& t = texts[v];
    int n = 0;
    if (v >= 100) t[n++] = static_cast<char>('0' + v / 100);
    if (v >= 10) t[n++] = static_cast<char>('0' + v / 10 % 10);
    t[n++] = static_cast<char>('0' + v % 10);
    t[n++] = '.';
    t[7] = static_cast<char>(n);
  }
  return texts;
}
constexpr std::array<std::array<char, 8>, 256> kDottedOctetTexts = DottedOctetTexts();

[[gnu::always_inline]] inline char* PutDottedOctet(char* w, uint8_t v) {
  std::memcpy(w, kDottedOctetTexts[v].data(), 8);
  return w + kDottedOctetTexts[v][7];
}

// A quoted IPv4 address: the dot after its last octet becomes the quote.
[[gnu::always_inline]] inline char* PutIPv4(char* w, std::array<uint8_t, 4> octets) {
  *w++ = '"';
  w = PutDottedOctet(w, octets[0]);
  w = PutDottedOctet(w, octets[1]);
  w = PutDottedOctet(w, octets[2]);
  w = PutDottedOctet(w, octets[3]);
  w[-1] = '"';
  return w;
}

// An address of a checked length: 0, 4 or 16 bytes.
char* PutAddress(char* w, const IPAddr& ip, std::string& scratch) {
  if (ip.len == 4) return PutIPv4(w, {ip.bytes[0], ip.bytes[1], ip.bytes[2], ip.bytes[3]});
  *w++ = '"';
  if (ip.len == 16) {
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

// An array of texts that stands at nesting level `level`.
template <bool kPretty>
[[gnu::always_inline]] inline char* PutTexts(char* w, const Strings& list, size_t level,
                                             std::string& scratch) {
  return PutArray<kPretty>(
      w, list, level, [&](char* at, const Text& s) { return PutText(at, s, s.view(), scratch); });
}

// Writes a record value that stands at nesting level `level` into room of
// MostBytes; nullptr, with `err` set, for a value that has no JSON form.
// The nested writer takes an instance of its own (kNested), so that each
// instance has one caller and the record writer's stays inline in its loop.
template <bool kPretty, bool kNested = false>
char* PutValue(char* w, const Value& value, size_t level, std::string& scratch, std::string& err) {
  return value.Visit([&](const auto& v) -> char* {
    using T = std::decay_t<decltype(v)>;
    if constexpr (std::is_same_v<T, uint64_t>) {
      return PutUint(w, v);
    } else if constexpr (std::is_same_v<T, int64_t>) {
      return PutInt(w, v);
    } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) {
      return PutFloat(w, v, err);
    } else if constexpr (std::is_same_v<T, bool>) {
      return v ? PutBytes(w, "true") : PutBytes(w, "false");
    } else if constexpr (std::is_same_v<T, Text>) {
      return PutText(w, v, v.view(), scratch);
    } else if constexpr (std::is_same_v<T, IPAddr>) {
      if (v.len != 0 && v.len != 4 && v.len != 16) {
        err = "json: invalid IP address of " + std::to_string(v.len) + " bytes";
        return nullptr;
      }
      return PutAddress(w, v, scratch);
    } else if constexpr (std::is_same_v<T, Strings>) {
      return PutTexts<kPretty>(w, v, level, scratch);
    } else if constexpr (std::is_same_v<T, Uints>) {
      return PutArray<kPretty>(
          w, v, level, [](char* at, uint64_t u) { return PutUint(at, u); });
    } else if constexpr (std::is_same_v<T, Bytes>) {
      // Padded standard Base64, MostBytes' count.
      *w++ = '"';
      w = ::ostrel::utils::base64::EncodeBase64To(w, v);
      *w++ = '"';
      return w;
    } else {
      static_assert(kUnhandled<T>, "a record value type without a JSON form");
    }
  });
}

template <bool kPretty>
char* PutMemberName(char* w, std::string_view name, std::string& scratch) {
  w = PutString(w, name, scratch);
  return kPretty ? PutBytes(w, ": ") : PutBytes(w, ":");
}

// The most bytes of PutMemberName.
size_t MostNameBytes(std::string_view name) { return 2 + 6 * name.size() + 2; }

// The most bytes of an object whose opening brace stands at nesting level
// `level`.
template <bool kPretty>
size_t MostMapBytes(const NestedMap& map, size_t level) {
  const size_t newline = kPretty ? 1 + 4 * (level + 1) : 0;
  size_t n = 2 + (kPretty ? 1 + 4 * level : 0);
  for (const auto& [name, entry] : map) {
    n += 1 + newline + MostNameBytes(name);
    if (const auto* inner = std::get_if<NestedMap>(&entry.node)) {
      n += MostMapBytes<kPretty>(*inner, level + 1);
    } else {
      n += MostBytes(std::get<Value>(entry.node), [&] { return level + 1; }, kPretty);
    }
  }
  return n;
}

// Writes an object whose opening brace stands at nesting level `level` into
// room of MostMapBytes; nullptr, with `err` set, for a value that has no
// JSON form.
template <bool kPretty>
char* PutMap(char* w, const NestedMap& map, size_t level, std::string& scratch, std::string& err) {
  if (map.empty()) return PutBytes(w, "{}");
  *w++ = '{';
  bool first = true;
  for (const auto& [name, entry] : map) {
    if (!first) *w++ = ',';
    first = false;
    w = PutNewline<kPretty>(w, level + 1);
    w = PutMemberName<kPretty>(w, name, scratch);
    if (const auto* inner = std::get_if<NestedMap>(&entry.node)) {
      w = PutMap<kPretty>(w, *inner, level + 1, scratch, err);
    } else {
      w = PutValue<kPretty, true>(w, std::get<Value>(entry.node), level + 1, scratch, err);
    }
    if (w == nullptr) return nullptr;
  }
  w = PutNewline<kPretty>(w, level);
  *w++ = '}';
  return w;
}

// Appends what `put` writes through a pointer into room of `most` bytes and
// the spare the writers may store beyond their own bytes; false, with `out`
// as it was, when `put` fails (returns nullptr).
template <typename Put>
bool AppendPut(std::string& out, size_t most, Put put) {
  const size_t at = out.size();
  bool ok = true;
  out.resize_and_overwrite(at + most + kChunk, [&](char* data, size_t) {
    char* const w = put(data + at);
    if (w == nullptr) [[unlikely]] {
      ok = false;
      return at;
    }
    return static_cast<size_t>(w - data);
  });
  return ok;
}

// The document of an unfolded record, with its closing line feed.
template <bool kPretty>
bool AppendDocument(std::string& out, const NestedMap& map, std::string& scratch,
                    std::string& err) {
  return AppendPut(out, MostMapBytes<kPretty>(map, 0) + 1, [&](char* w) -> char* {
    w = PutMap<kPretty>(w, map, 0, scratch, err);
    if (w == nullptr) return nullptr;
    *w++ = '\n';
    return w;
  });
}

// For the texts of shapes, learnt once for many records.
template <bool kPretty>
void Newline(std::string& out, size_t level) {
  if constexpr (kPretty) {
    AppendPut(out, 1 + 4 * level, [&](char* w) { return PutNewline<kPretty>(w, level); });
  }
}

template <bool kPretty>
void AppendMemberName(std::string& out, std::string_view name, std::string& scratch) {
  AppendPut(out, MostNameBytes(name),
            [&](char* w) { return PutMemberName<kPretty>(w, name, scratch); });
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
                  std::string& scratch, WriteValue write) {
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
      AppendMemberName<kPretty>(out, key.substr(pos, dot - pos), scratch);
      out.push_back('{');
      ++level;
      ++parents;
    }
    Newline<kPretty>(out, level);
    AppendMemberName<kPretty>(out, key.substr(pos), scratch);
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
  std::string scratch;
  std::string err;
  const bool ok = format == Format::kPretty ? AppendDocument<true>(out, map, scratch, err)
                                            : AppendDocument<false>(out, map, scratch, err);
  if (!ok) return std::unexpected(Error{ErrorKind::kEncode, std::move(err)});
  return {};
}

namespace {

// The room every value of a shape's document has: no number, boolean,
// address or inline text takes more, so that only longer texts, lists and
// raw bytes are counted as they are written.
constexpr size_t kSlotBytes = 2 + 6 * Text::kInlineMax;
static_assert(kSlotBytes >= kMostScalarBytes);

// What a list or raw bytes at nesting level `level` may take beyond
// kSlotBytes.
[[gnu::noinline]] size_t ListSurplus(const Value& value, size_t level, bool pretty) {
  const size_t most = MostBytes(value, [&] { return level; }, pretty);
  return most > kSlotBytes ? most - kSlotBytes : 0;
}

// What a text of `size` bytes may take beyond kSlotBytes: nothing unless
// it is longer than an inline text.
constexpr size_t TextSurplus(size_t size) {
  return size > Text::kInlineMax ? 2 + 6 * size - kSlotBytes : 0;
}
static_assert(TextSurplus(Text::kInlineMax + 1) > 0);

// Where the value of entry `index` of a record's entries starts, in bytes.
static_assert(std::is_standard_layout_v<Record::Entry>);
uint32_t ValueOffset(uint32_t index) {
  return static_cast<uint32_t>(index * sizeof(Record::Entry) + offsetof(Record::Entry, second));
}

// A key's word: equal words are the same key (a view of the same text).
uint64_t KeyWord(record::EntryKey key) {
  static_assert(sizeof(record::EntryKey) == sizeof(uint64_t));
  return std::bit_cast<uint64_t>(key);
}

// Whether `entries` hold `keys`, in that order. A key is mostly the very
// word it was when the shape was learnt: every word is compared at once,
// eight to a step, and the texts only when some word differs. A key found
// as another view of the same text is kept as that view from then on: the
// records after it mostly come with the same views (a decoder that names a
// key from another table after its first flows names it so for the rest).
bool SameKeys(std::span<const Record::Entry> entries, std::vector<record::EntryKey>& keys) {
  const size_t n = keys.size();
  if (entries.size() != n) return false;
  const Record::Entry* entry = entries.data();
  record::EntryKey* key = keys.data();
  uint64_t differ = 0;
  size_t i = 0;
#if defined(__SSE2__)
  // Two keys to a register: the learnt ones lie side by side.
  const auto differs = [&](size_t at) {
    const __m128i held = _mm_set_epi64x(static_cast<int64_t>(KeyWord(entry[at + 1].first)),
                                        static_cast<int64_t>(KeyWord(entry[at].first)));
    return _mm_xor_si128(held, _mm_loadu_si128(reinterpret_cast<const __m128i*>(key + at)));
  };
  __m128i lanes = _mm_setzero_si128();
  for (; i + 8 <= n; i += 8) {
    lanes = _mm_or_si128(lanes, _mm_or_si128(_mm_or_si128(differs(i), differs(i + 2)),
                                             _mm_or_si128(differs(i + 4), differs(i + 6))));
  }
  lanes = _mm_or_si128(lanes, _mm_unpackhi_epi64(lanes, lanes));
  differ = static_cast<uint64_t>(_mm_cvtsi128_si64(lanes));
#endif
  for (; i + 4 <= n; i += 4) {
    differ |= (KeyWord(entry[i].first) ^ KeyWord(key[i])) |
              (KeyWord(entry[i + 1].first) ^ KeyWord(key[i + 1])) |
              (KeyWord(entry[i + 2].first) ^ KeyWord(key[i + 2])) |
              (KeyWord(entry[i + 3].first) ^ KeyWord(key[i + 3]));
  }
  for (; i < n; ++i) differ |= KeyWord(entry[i].first) ^ KeyWord(key[i]);
  if (differ == 0) [[likely]] return true;
  for (i = 0; i < n; ++i) {
    if (!(entry[i].first == key[i])) return false;
  }
  for (i = 0; i < n; ++i) key[i] = entry[i].first;
  return true;
}

// The bits of a hidden-entries mask that stand for one of `base_size`
// entries: a record reads no others.
uint64_t BaseBits(size_t base_size) {
  return base_size >= 64 ? ~uint64_t{0} : (uint64_t{1} << base_size) - 1;
}

}  // namespace

bool RecordEncoder::Shape::Matches(const Record& record, Format wanted, bool wantedFlat) {
  if (format != wanted || flat != wantedFlat) return false;
  if (!SameKeys(record.OwnEntries(), own_keys)) return false;
  const std::span<const Record::Entry> base_entries = record.BaseEntries();
  if ((record.HiddenBaseMask() & BaseBits(base_entries.size())) != hidden) return false;
  return record.SharedBaseOf() == base || SameKeys(base_entries, base_keys);
}

std::expected<const RecordEncoder::Shape*, Error> RecordEncoder::ShapeOf(const Record& record,
                                                                         Format format,
                                                                         bool flat) {
  // The common case first: one template's records follow each other.
  for (size_t tried = 0; tried < std::min(learnt_, kShapes); ++tried) {
    const size_t k = tried == 0 ? last_ : tried - (tried <= last_ ? 1 : 0);
    Shape& shape = shapes_[k];
    if (!shape.Matches(record, format, flat)) continue;
    // The records of the next datagram come on a base of their own, with
    // the same keys: its address tells them at once from now on.
    if (shape.base != record.SharedBaseOf()) {
      shape.base = record.SharedBaseOf();
      Bind(shape, record.BaseEntries());
    }
    last_ = k;
    return &shape;
  }
  Gather(record);
  auto learnt = Learn(record, format, flat);
  if (learnt) last_ = static_cast<size_t>(*learnt - shapes_.data());
  return learnt;
}

void RecordEncoder::Gather(const Record& record) {
  entries_.clear();
  sources_.clear();
  const std::span<const Record::Entry> base = record.BaseEntries();
  const uint64_t hidden = record.HiddenBaseMask() & BaseBits(base.size());
  for (size_t i = 0; i < base.size(); ++i) {
    if ((hidden >> i & 1) != 0) continue;
    entries_.push_back(&base[i]);
    sources_.push_back(static_cast<uint32_t>(i));
  }
  const std::span<const Record::Entry> own = record.OwnEntries();
  for (size_t j = 0; j < own.size(); ++j) {
    entries_.push_back(&own[j]);
    sources_.push_back(static_cast<uint32_t>(base.size() + j));
  }
}

RecordEncoder::Shape& RecordEncoder::Next(const Record& record, Format format, bool flat) {
  // Replaces the shape learnt longest ago once the cache is full.
  Shape& shape = shapes_[learnt_++ % kShapes];
  shape.format = format;
  shape.flat = flat;
  shape.base = record.SharedBaseOf();
  const std::span<const Record::Entry> base = record.BaseEntries();
  shape.hidden = record.HiddenBaseMask() & BaseBits(base.size());
  shape.base_keys.clear();
  for (const Record::Entry& entry : base) shape.base_keys.push_back(entry.first);
  shape.own_keys.clear();
  for (const Record::Entry& entry : record.OwnEntries()) shape.own_keys.push_back(entry.first);
  shape.text.clear();
  cuts_.assign(1, 0);
  levels_.clear();
  positions_.clear();
  return shape;
}

void RecordEncoder::Finish(Shape& shape, const Record& record) {
  // cuts_: 0, then where each value goes: piece i, before value i, is
  // text[cuts_[i], cuts_[i + 1]), and the text from the last cut closes.
  Pieces& layout = shape.layout;
  layout.size = shape.text.size();
  layout.padded.assign(shape.text);
  layout.padded.append(kChunk, ' ');
  layout.slots.clear();
  const size_t base_size = shape.base_keys.size();
  for (size_t i = 0; i < positions_.size(); ++i) {
    const uint32_t source = sources_[positions_[i]];
    const bool own = source >= base_size;
    const uint32_t index = own ? source - static_cast<uint32_t>(base_size) : source;
    layout.slots.push_back(
        Slot{cuts_[i], cuts_[i + 1] - cuts_[i], index, levels_[i], own, ValueOffset(index)});
  }
  layout.tail = cuts_.back();
  layout.room = layout.size + kChunk + layout.slots.size() * kSlotBytes + 1;
  Bind(shape, record.BaseEntries());
}

void RecordEncoder::Bind(Shape& shape, std::span<const Record::Entry> base) {
  const Pieces& layout = shape.layout;
  Pieces& bound = shape.bound;
  shape.bound_ok = false;
  bound.padded.clear();
  bound.slots.clear();
  const char* const text = layout.padded.data();
  const bool pretty = shape.format == Format::kPretty;
  uint32_t start = 0;   // where the piece before the next own value starts
  uint32_t copied = 0;  // of the layout's text: the pieces up to a base value
  for (const Slot& slot : layout.slots) {
    // The pieces between two base values are copied in one go.
    const uint32_t piece_end = slot.at + slot.size;
    if (slot.own != 0) {
      const auto end = static_cast<uint32_t>(bound.padded.size() + (piece_end - copied));
      bound.slots.push_back(Slot{start, end - start, slot.index, slot.level, 1, slot.offset});
      start = end;
      continue;
    }
    bound.padded.append(text + copied, piece_end - copied);
    copied = piece_end;
    const Value& value = base[slot.index].second;
    const size_t level = slot.level;
    const size_t most = MostBytes(value, [&] { return level; }, pretty);
    const bool ok = AppendPut(bound.padded, most, [&](char* w) {
      return pretty ? PutValue<true, true>(w, value, level, scratch_, error_)
                    : PutValue<false, true>(w, value, level, scratch_, error_);
    });
    if (!ok) return;
  }
  bound.padded.append(text + copied, layout.size - copied);
  bound.size = bound.padded.size();
  bound.tail = start;
  bound.padded.append(kChunk, ' ');
  bound.room = bound.size + kChunk + bound.slots.size() * kSlotBytes + 1;
  shape.bound_ok = true;
}

namespace {

// The document: the shape's text with the values between its pieces,
// written through a pointer into room reserved for the most the values can
// take, then cut to what they took. The room holds every value as a number
// or an inline text, and `spare` more for longer texts, lists and raw
// bytes; a value that needs more than is left grows the room and the
// writing goes on where it stopped. `spare` becomes what this document's
// took, as a guess for the next one; `room` the room of the last growth.
template <bool kPretty, bool kAllOwn, typename Pieces>
bool WriteDocument(std::string& out, const Pieces& shape, const Record::Entry* const* from,
                   bool newline, std::string& scratch, std::string& err, size_t& spare,
                   size_t& room) {
  const size_t at = out.size();
  size_t written = at;  // the end of what the document has so far
  size_t next = 0;      // the slot to write next
  size_t budget = spare;
  size_t used = 0;  // of the budget
  bool ok = true;
  bool finished = false;
  while (!finished) {
    room = shape.room + budget;
    out.resize_and_overwrite(at + room, [&](char* data, size_t) {
      // Locals: every byte stored through `w` may alias the shape's vectors,
      // which would otherwise be read again after each store.
      char* w = data + written;
      const char* const text = shape.padded.data();
      const auto* slot = shape.slots.data() + next;
      const auto* const slots_end = shape.slots.data() + shape.slots.size();
      const Record::Entry* const own = from[1];
      const size_t left = budget - used;
      size_t taken = 0;
      // Whether a value that may take more than the room of a slot still
      // fits in what is left; if not, the room grows and the writing goes
      // on from this slot.
      const auto fits = [&](size_t more) {
        if (more <= left - taken) [[likely]] {
          taken += more;
          return true;
        }
        used += taken;
        budget = std::max(2 * budget, used + more);
        next = static_cast<size_t>(slot - shape.slots.data());
        written = static_cast<size_t>(w - data);
        return false;
      };
      for (; slot != slots_end; ++slot) {
        // A layout bound to its base writes only the record's own entries.
        // The value by its offset in bytes: no scaling of the index.
        const Value& value = *reinterpret_cast<const Value*>(
            reinterpret_cast<const char*>(kAllOwn ? own : from[slot->own]) + slot->offset);
        const char* const piece = text + slot->at;
        const size_t piece_size = slot->size;
        // Most values are numbers, texts and addresses, which cannot fail:
        // they are written without the general dispatch, from what was read
        // of them before the piece is stored (a store through `w` may alias
        // them).
        switch (value.kind()) {
          case Value::Kind::kUint: {
            const uint64_t number = *value.If<uint64_t>();
            w = PutChunks(w, piece, piece_size);
            w = PutSmallUint(w, number);
            break;
          }
          case Value::Kind::kText: {
            const Text& value_text = *value.If<Text>();
            const std::string_view view = value_text.view();
#if defined(__SSE2__)
            if constexpr (std::endian::native == std::endian::little && sizeof(Text) == 16) {
              // An inline text is read and checked before the piece is
              // stored, which would otherwise make its tag and bytes be
              // read again.
              if (value_text.storage() == Text::Storage::kInline) {
                const size_t n = view.size();
                const __m128i bytes =
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(view.data()));
                const uint32_t escapes = EscapeMask(bytes) & ((uint32_t{1} << n) - 1);
                w = PutChunks(w, piece, piece_size);
                if (escapes == 0) [[likely]] {
                  *w = '"';
                  _mm_storeu_si128(reinterpret_cast<__m128i*>(w + 1), bytes);
                  w[n + 1] = '"';
                  w += n + 2;
                } else {
                  w = PutString(w, view, scratch);
                }
                break;
              }
            }
#endif
            // A short text held out of line (borrowed from a table, mostly)
            // is written without looking at how it is held again; up to
            // the size of an inline one it takes no more than a slot's room
            // even when escaped.
            if (view.size() <= Text::kInlineMax) [[likely]] {
              w = PutChunks(w, piece, piece_size);
              if (char* end = PutShortPlain(w, view.data(), view.size())) [[likely]] {
                w = end;
              } else {
                w = PutString(w, view, scratch);
              }
              break;
            }
            // Only a text longer than an inline one may take more than the
            // room of a slot.
            if (const size_t more = TextSurplus(view.size()); more != 0) [[unlikely]] {
              if (!fits(more)) return written;
            }
            // Longer than an inline text: neither inline nor short.
            w = PutChunks(w, piece, piece_size);
            w = PutString(w, view, scratch);
            break;
          }
          case Value::Kind::kStrings: {
            // Enrichment joins labels into lists of texts, mostly one or
            // two a record: their room is told from their texts' sizes,
            // without the general dispatch.
            const Strings& list = *value.If<Strings>();
            const size_t level = slot->level;
            const size_t most = MostStringsBytes<kPretty>(list, level);
            if (most > kSlotBytes && !fits(most - kSlotBytes)) [[unlikely]] return written;
            w = PutChunks(w, piece, piece_size);
            w = PutTexts<kPretty>(w, list, level, scratch);
            break;
          }
          case Value::Kind::kIP: {
            const IPAddr& ip = *value.If<IPAddr>();
            if (ip.len == 4) [[likely]] {
              const std::array<uint8_t, 4> octets = {ip.bytes[0], ip.bytes[1], ip.bytes[2],
                                                     ip.bytes[3]};
              w = PutChunks(w, piece, piece_size);
              w = PutIPv4(w, octets);
              break;
            }
            [[fallthrough]];
          }
          default: {
            // Lists of numbers and raw bytes may take more than the room of
            // a slot.
            if (value.kind() > Value::Kind::kText) [[unlikely]] {
              const size_t more = ListSurplus(value, slot->level, kPretty);
              if (more != 0 && !fits(more)) return written;
            }
            w = PutChunks(w, piece, piece_size);
            w = PutValue<kPretty>(w, value, slot->level, scratch, err);
            if (w == nullptr) [[unlikely]] {
              ok = false;
              finished = true;
              return at;
            }
          }
        }
      }
      used += taken;
      w = PutChunks(w, text + shape.tail, shape.size - shape.tail);
      if (newline) *w++ = '\n';
      finished = true;
      return static_cast<size_t>(w - data);
    });
  }
  if (ok) spare = used;
  return ok;
}

}  // namespace

std::expected<void, Error> RecordEncoder::Write(std::string& out, const Shape& shape,
                                                const Record& record, Format format,
                                                bool newline) {
  // A layout bound to its base reads only the own entries.
  const Record::Entry* const from[2] = {shape.bound_ok ? nullptr : record.BaseEntries().data(),
                                        record.OwnEntries().data()};
  bool ok;
  if (shape.bound_ok) {
    ok = format == Format::kPretty
             ? WriteDocument<true, true>(out, shape.bound, from, newline, scratch_, error_,
                                         spare_, last_room_)
             : WriteDocument<false, true>(out, shape.bound, from, newline, scratch_, error_,
                                          spare_, last_room_);
  } else {
    ok = format == Format::kPretty
             ? WriteDocument<true, false>(out, shape.layout, from, newline, scratch_, error_,
                                          spare_, last_room_)
             : WriteDocument<false, false>(out, shape.layout, from, newline, scratch_, error_,
                                           spare_, last_room_);
  }
  if (!ok) return std::unexpected(Error{ErrorKind::kEncode, std::move(error_)});
  return {};
}

std::expected<void, Error> RecordEncoder::Append(std::string& out, const Record& record,
                                                 Format format) {
  auto shape = ShapeOf(record, format, false);
  if (!shape) return std::unexpected(std::move(shape.error()));
  return Write(out, **shape, record, format, true);
}

std::expected<void, Error> RecordEncoder::AppendFlat(std::string& out, const Record& record) {
  auto shape = ShapeOf(record, Format::kCompact, true);
  if (!shape) return std::unexpected(std::move(shape.error()));
  return Write(out, **shape, record, Format::kCompact, false);
}

std::expected<const RecordEncoder::Shape*, Error> RecordEncoder::Learn(const Record& record,
                                                                       Format format, bool flat) {
  order_ = entries_;
  // Every value's place in the text, and which entry of the record fills it.
  const auto mark = [&](std::string& text, const Record::Entry& entry, size_t level) {
    cuts_.push_back(static_cast<uint32_t>(text.size()));
    levels_.push_back(static_cast<uint32_t>(level));
    positions_.push_back(static_cast<uint32_t>(
        std::find(entries_.begin(), entries_.end(), &entry) - entries_.begin()));
    return true;
  };
  if (flat) {
    std::sort(order_.begin(), order_.end(), [](const Record::Entry* a, const Record::Entry* b) {
      return a->first < b->first;
    });
    Shape& shape = Next(record, Format::kCompact, true);
    shape.text.assign("{");
    for (const Record::Entry* entry : order_) {
      if (shape.text.size() > 1) shape.text.push_back(',');
      AppendMemberName<false>(shape.text, entry->first, scratch_);
      mark(shape.text, *entry, 1);
    }
    shape.text.push_back('}');
    Finish(shape, record);
    return &shape;
  }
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
  Shape& shape = Next(record, format, false);
  if (format == Format::kPretty) {
    AppendSorted<true>(shape.text, order_, scratch_, mark);
  } else {
    AppendSorted<false>(shape.text, order_, scratch_, mark);
  }
  Finish(shape, record);
  return &shape;
}

}  // namespace ostrel::outputs::utils::jsonenc
