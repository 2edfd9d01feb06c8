#include "utils/gziputils/gziputils.h"

#include <zlib.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace ostrel::utils::gziputils {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes FromHex(std::string_view hex) {
  Bytes out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return out;
}

Bytes FromText(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// `content` deflated by zlib in the wrapper that `windowBits` names.
Bytes Deflate(const Bytes& content, int level, int windowBits) {
  z_stream zs{};
  EXPECT_EQ(deflateInit2(&zs, level, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY), Z_OK);
  Bytes out(deflateBound(&zs, content.size()) + 64);
  zs.next_in = const_cast<Bytef*>(content.data());
  zs.avail_in = static_cast<uInt>(content.size());
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

// One gzip member of `content`, written by zlib.
Bytes Gzip(const Bytes& content, int level = Z_DEFAULT_COMPRESSION) {
  return Deflate(content, level, 16 + MAX_WBITS);
}

// The deflate data of `content` without any wrapper.
Bytes RawDeflate(const Bytes& content) { return Deflate(content, Z_DEFAULT_COMPRESSION, -MAX_WBITS); }

Bytes Le32(uint32_t v) {
  return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
          static_cast<uint8_t>(v >> 24)};
}

uint32_t Crc(const Bytes& b) {
  return static_cast<uint32_t>(crc32(crc32(0, nullptr, 0), b.data(), static_cast<uInt>(b.size())));
}

// A member with a hand-written header, so that the optional header fields
// can be exercised.
Bytes Member(const Bytes& header, const Bytes& content) {
  return Cat({header, RawDeflate(content), Le32(Crc(content)),
              Le32(static_cast<uint32_t>(content.size()))});
}

Bytes WithHeaderCrc(Bytes header) {
  const uint32_t crc = Crc(header);
  header.push_back(static_cast<uint8_t>(crc));
  header.push_back(static_cast<uint8_t>(crc >> 8));
  return header;
}

// "abc" and the empty text as a common compressor writes them.
const Bytes kAbc = FromHex("1f8b08000000000002034b4c4a0600c241243503000000");
const Bytes kEmpty = FromHex("1f8b080000000000020303000000000000000000");

// A plain header: magic, deflate, no flags, no time, no extra flags, Unix.
const Bytes kHeader = FromHex("1f8b08000000000000ff");

Bytes Pattern(size_t n) {
  Bytes b(n);
  uint32_t x = 12345;
  for (size_t i = 0; i < n; ++i) {
    x = x * 1103515245 + 12345;
    b[i] = static_cast<uint8_t>("flow records "[(x >> 16) % 13]);
  }
  return b;
}

Bytes Flip(Bytes b, size_t index_from_end, uint8_t mask = 0x01) {
  b[b.size() - index_from_end] ^= mask;
  return b;
}

TEST(Gunzip, Decompresses) {
  const Bytes big = Pattern(3 << 20);
  const struct {
    const char* name;
    Bytes input;
    Bytes want;
  } cases[] = {
      {"abc", kAbc, FromText("abc")},
      {"empty content", kEmpty, {}},
      {"zlib written", Gzip(FromText("hello, flows")), FromText("hello, flows")},
      {"stored blocks", Gzip(FromText("stored"), 0), FromText("stored")},
      {"two members", Cat({kAbc, Gzip(FromText("def"))}), FromText("abcdef")},
      {"three members with an empty one", Cat({kAbc, kEmpty, kAbc}), FromText("abcabc")},
      {"empty member first", Cat({kEmpty, kAbc}), FromText("abc")},
      // The last trailer says 1 byte while the whole output is megabytes long.
      {"large member then small", Cat({Gzip(big), Gzip(FromText("x"))}), Cat({big, FromText("x")})},
      {"highly compressed", Gzip(Bytes(20 << 20, 0), 9), Bytes(20 << 20, 0)},
      {"file name",
       Member(Cat({FromHex("1f8b08080000000000ff"), FromText("a.txt"), {0}}), FromText("named")),
       FromText("named")},
      {"extra field and comment",
       Member(Cat({FromHex("1f8b08140000000000ff"),
                   FromHex("0400"),
                   FromText("ab"),
                   FromHex("0200"),
                   FromText("note"),
                   {0}}),
              FromText("extra")),
       FromText("extra")},
      {"header checksum", Member(WithHeaderCrc(FromHex("1f8b08020000000000ff")), FromText("hcrc")),
       FromText("hcrc")},
  };
  for (const auto& c : cases) {
    const auto got = Gunzip(c.input);
    ASSERT_TRUE(got.has_value()) << c.name << ": " << got.error();
    EXPECT_EQ(got->size(), c.want.size()) << c.name;
    EXPECT_TRUE(*got == c.want) << c.name;
  }
}

TEST(Gunzip, Errors) {
  const Bytes zlib_wrapped = [] {
    Bytes in = FromText("abc");
    Bytes out(compressBound(in.size()));
    uLongf n = out.size();
    EXPECT_EQ(compress(out.data(), &n, in.data(), in.size()), Z_OK);
    out.resize(n);
    return out;
  }();
  Bytes bad_block = kAbc;
  bad_block[10] = 0x07;  // final block of the reserved type
  Bytes bad_magic = kAbc;
  bad_magic[1] = 0x8c;
  Bytes bad_method = kAbc;
  bad_method[2] = 0x07;
  Bytes reserved_flag = kAbc;
  reserved_flag[3] = 0x20;

  const struct {
    const char* name;
    Bytes input;
  } cases[] = {
      {"empty input", {}},
      {"last byte cut", Bytes(kAbc.begin(), kAbc.end() - 1)},
      {"trailer missing", Bytes(kAbc.begin(), kAbc.end() - 8)},
      {"header only", kHeader},
      {"wrong checksum", Flip(kAbc, 8)},
      {"wrong length", Flip(kAbc, 1)},
      {"length off by one", Flip(kAbc, 4, 0x07)},
      {"damaged deflate data", bad_block},
      {"bad magic", bad_magic},
      {"not deflate", bad_method},
      {"reserved flag", reserved_flag},
      {"bad header checksum",
       Member(Flip(WithHeaderCrc(FromHex("1f8b08020000000000ff")), 1), FromText("hcrc"))},
      {"zlib wrapper", zlib_wrapped},
      {"raw deflate", RawDeflate(FromText("abc"))},
      {"plain text", FromText("abcdefghijklmnopqrstuvwxyz")},
      // After a complete member only another complete member may follow.
      {"trailing garbage", Cat({kAbc, FromText("x")})},
      {"trailing zeros", Cat({kAbc, Bytes(8, 0)})},
      {"trailing magic byte", Cat({kAbc, {0x1f}})},
      {"trailing header", Cat({kAbc, kHeader})},
      {"second member cut", Cat({kAbc, Bytes(kAbc.begin(), kAbc.end() - 1)})},
      {"second member damaged", Cat({kAbc, Flip(kAbc, 8)})},
      {"first member damaged", Cat({Flip(kAbc, 8), kAbc})},
  };
  for (const auto& c : cases) {
    const auto got = Gunzip(c.input);
    ASSERT_FALSE(got.has_value()) << c.name << " gave " << got->size() << " bytes";
    EXPECT_FALSE(got.error().empty()) << c.name;
  }
}

// Wherever a stream is cut, even inside the deflate data of a large member,
// the result is an error and never a partial output.
TEST(Gunzip, EveryCutIsAnError) {
  const struct {
    Bytes full;
    size_t member_end;  // a cut here leaves a complete first member
  } streams[] = {
      {kAbc, 0},
      {Cat({kAbc, kEmpty}), kAbc.size()},
      {Cat({Gzip(Pattern(5000)), kAbc}), Gzip(Pattern(5000)).size()},
  };
  for (const auto& s : streams) {
    for (size_t n = 1; n < s.full.size(); ++n) {
      const auto got = Gunzip(std::span<const uint8_t>(s.full.data(), n));
      EXPECT_EQ(got.has_value(), n == s.member_end) << "cut at " << n << " of " << s.full.size();
    }
  }
}

}  // namespace
TEST(Gunzip, TheLimitRefusesOnlyWhatPassesIt) {
  // Two members of 3 MiB each: the limit counts the whole output, and a
  // trailer that claims little does not get past it.
  const Bytes big = Pattern(3 << 20);
  const Bytes two = Cat({Gzip(big), Gzip(big)});
  const struct {
    const char* name;
    Bytes input;
    size_t limit;
    bool ok;
  } cases[] = {
      {"exactly at the limit", kAbc, 3, true},
      {"one byte above", kAbc, 2, false},
      {"empty content, no room", kEmpty, 0, true},
      {"second member passes it", two, (size_t{6} << 20) - 1, false},
      {"both members fit", two, size_t{6} << 20, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto got = Gunzip(c.input, c.limit);
    EXPECT_EQ(got.has_value(), c.ok);
    if (!got) {
      EXPECT_EQ(got.error(),
                "gzip: decompressed size above the limit of " + std::to_string(c.limit) + " bytes");
    }
  }
}

}  // namespace ostrel::utils::gziputils
