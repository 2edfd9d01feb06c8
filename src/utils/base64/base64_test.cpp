#include "utils/base64/base64.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "testing/hex.h"

namespace ostrel::utils::base64 {
namespace {

using ostrel::testing::Hex;

struct DecodeCase {
  std::string_view name;
  std::string_view text;
  std::string_view hex;    // the bytes, when it decodes
  std::string_view error;  // otherwise
};

class Base64Test : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Base64Test, Decodes) {
  const DecodeCase& c = GetParam();
  auto decoded = DecodeBase64(c.text);
  if (c.error.empty()) {
    ASSERT_TRUE(decoded.has_value()) << decoded.error();
    EXPECT_EQ(*decoded, Hex(c.hex));
  } else {
    ASSERT_FALSE(decoded.has_value());
    EXPECT_EQ(decoded.error(), c.error);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Strict, Base64Test,
    ::testing::Values(
        DecodeCase{"SixteenByteKey", "AAECAwQFBgcICQoLDA0ODw==", "000102030405060708090a0b0c0d0e0f",
                   ""},
        DecodeCase{"ThirtyTwoByteKey", "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=",
                   "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", ""},
        DecodeCase{"WithoutPadding", "+/+/", "fbffbf", ""},
        DecodeCase{"OnePad", "QUI=", "4142", ""}, DecodeCase{"Empty", "", "", ""},
        DecodeCase{"MissingPadding", "QUJDRA", "", "illegal base64 data at input byte 4"},
        DecodeCase{"NotAnAlphabetByte", "QU*D", "", "illegal base64 data at input byte 2"},
        DecodeCase{"UrlAlphabet", "QU-_", "", "illegal base64 data at input byte 2"},
        DecodeCase{"PaddingInTheMiddle", "QQ==QUJD", "", "illegal base64 data at input byte 2"},
        DecodeCase{"ThreePads", "Q===", "", "illegal base64 data at input byte 1"},
        DecodeCase{"PadBeforeADigit", "QQ=A", "", "illegal base64 data at input byte 2"},
        DecodeCase{"TrailingLineBreak", "QUJD\n", "", "illegal base64 data at input byte 4"},
        // A body's closing quotation mark left behind the text, after its
        // padding.
        DecodeCase{"TrailingQuote", "QUI=\"", "", "illegal base64 data at input byte 4"},
        // The length is looked at first.
        DecodeCase{"BadByteBeforeAShortEnd", "QU*DQUJ", "", "illegal base64 data at input byte 4"}),
    [](const auto& info) { return std::string(info.param.name); });

// A text and the bytes it stands for.
struct Decoded {
  std::string_view text;
  std::string_view hex;
};

TEST(DecodeBase64Unpadded, ReadsTextsWithOrWithoutTheirPadding) {
  const Decoded cases[] = {
      {"QUI=", "4142"},
      {"QUJDRA", "41424344"},     // a two-digit tail
      {"QUJDREU", "4142434445"},  // a three-digit tail
      {"+/+/", "fbffbf"},
      {"QUI====", "4142"},  // however many "=" there are
      {"==", ""},
      {"", ""},
      {"QR", "41"},  // the spare bits of a tail are not looked at
  };
  for (const auto& c : cases) {
    const auto decoded = DecodeBase64Unpadded(c.text);
    ASSERT_TRUE(decoded.has_value()) << c.text << ": " << decoded.error();
    EXPECT_EQ(*decoded, Hex(c.hex)) << c.text;
  }
}

TEST(DecodeBase64Unpadded, RefusesWithoutAnOffset) {
  const std::string_view texts[] = {
      "QUJDR",     // one digit after the last whole quantum holds no byte
      "Q===",      // the same before the padding
      "QQ==QUJD",  // "=" inside the text
      "QU-_",      // the URL alphabet
      "QUJD\n",
      "QU\xc3\xa9",
  };
  for (const std::string_view text : texts) {
    const auto decoded = DecodeBase64Unpadded(text);
    ASSERT_FALSE(decoded.has_value()) << text;
    EXPECT_EQ(decoded.error(), "illegal base64 data") << text;
  }
}

TEST(EncodeBase64, PadsTheLastQuantumAndReadsBack) {
  const struct {
    std::string_view in;
    std::string_view want;
  } cases[] = {
      {"", ""},
      {"A", "QQ=="},
      {"AB", "QUI="},
      {"ABC", "QUJD"},
      {"api-user:s3cr3t-key", "YXBpLXVzZXI6czNjcjN0LWtleQ=="},
      {":", "Og=="},
      {std::string_view("\xfb\xff\xbf", 3), "+/+/"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EncodeBase64(c.in), c.want) << c.in;
    const auto back = DecodeBase64(c.want);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(std::string(back->begin(), back->end()), c.in);
  }
}

// Every length of input, so that each way through the encoder and each
// tail is taken: the digits are those of the input's bits read six at a
// time, and they read back.
TEST(EncodeBase64, WritesEveryLengthAsItsBitsSixAtATime) {
  constexpr std::string_view kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string in;
  for (size_t n = 0; n <= 40; ++n) {
    std::string want;
    for (size_t bit = 0; bit < 8 * n; bit += 6) {
      unsigned digit = 0;
      for (size_t k = bit; k < bit + 6; ++k) {
        const unsigned b = k < 8 * n ? (static_cast<uint8_t>(in[k / 8]) >> (7 - k % 8)) & 1 : 0;
        digit = digit << 1 | b;
      }
      want += kAlphabet[digit];
    }
    while (want.size() % 4 != 0) want += '=';
    EXPECT_EQ(EncodeBase64(in), want) << n;
    const auto back = DecodeBase64(want);
    ASSERT_TRUE(back.has_value()) << n;
    EXPECT_EQ(std::string(back->begin(), back->end()), in) << n;
    in += static_cast<char>((n * 167 + 91) & 0xFF);
  }
}

// The digest's encoder takes its bits from overlapping loads: every byte
// value in every one of the 20 places must come out as the general encoder
// writes it, and nothing outside the 28 characters is touched.
TEST(EncodeBase64, WritesADigestAsAnyOtherTwentyBytes) {
  uint8_t digest[20];
  for (size_t i = 0; i < sizeof digest; ++i) digest[i] = static_cast<uint8_t>(i * 53 + 7);
  for (size_t at = 0; at < sizeof digest; ++at) {
    const uint8_t kept = digest[at];
    for (unsigned v = 0; v < 256; ++v) {
      digest[at] = static_cast<uint8_t>(v);
      char want[28];
      EncodeBase64To(want, std::span<const uint8_t>(digest));
      char got[32];
      std::memset(got, '#', sizeof got);
      ASSERT_EQ(EncodeBase64To(got + 2, digest), got + 30) << at << " " << v;
      ASSERT_EQ(std::string_view(got + 2, 28), std::string_view(want, 28)) << at << " " << v;
      ASSERT_EQ(std::string_view(got, 2), "##");
      ASSERT_EQ(std::string_view(got + 30, 2), "##");
    }
    digest[at] = kept;
  }
  // The last digit holds four bits and the padding follows it.
  const uint8_t ones[20] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                            0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  char out[28];
  EncodeBase64To(out, ones);
  EXPECT_EQ(std::string_view(out, 28), "//////////////////////////8=");
}

}  // namespace
}  // namespace ostrel::utils::base64
