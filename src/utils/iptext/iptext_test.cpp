#include "utils/iptext/iptext.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace ostrel::utils::iptext {
namespace {

std::array<uint8_t, 16> V6(std::string_view text) {
  std::array<uint8_t, 16> b{};
  EXPECT_EQ(inet_pton(AF_INET6, std::string(text).c_str(), b.data()), 1) << text;
  return b;
}

struct V6Case {
  std::string_view in;    // any form inet_pton reads
  std::string_view want;  // our text
};

TEST(FormatIP, SixteenByteAddresses) {
  const V6Case cases[] = {
      {"::", "::"},
      {"::1", "::1"},
      {"1::", "1::"},
      {"2001:db8::1", "2001:db8::1"},
      {"2001:0DB8:0000:0000:0000:0000:0000:0001", "2001:db8::1"},
      // A single zero group is not shortened.
      {"2001:db8:0:1:1:1:1:1", "2001:db8:0:1:1:1:1:1"},
      {"1:2:3:4:5:6:7:0", "1:2:3:4:5:6:7:0"},
      {"0:1:2:3:4:5:6:7", "0:1:2:3:4:5:6:7"},
      // The longest run wins, wherever it is.
      {"1:0:0:1:0:0:0:1", "1:0:0:1::1"},
      {"1:0:0:0:1:0:0:1", "1::1:0:0:1"},
      // Equally long runs: the first is shortened.
      {"1:0:0:2:0:0:3:4", "1::2:0:0:3:4"},
      {"0:0:1:2:3:4:0:0", "::1:2:3:4:0:0"},
      // IPv4-mapped addresses are written dotted.
      {"::ffff:192.168.1.1", "192.168.1.1"},
      {"::ffff:0:0", "0.0.0.0"},
      // Only the mapped prefix is dotted: IPv4-compatible and neighbouring
      // prefixes stay hex.
      {"::102:304", "::102:304"},
      {"::1:ffff:102:304", "::1:ffff:102:304"},
      {"::fffe:102:304", "::fffe:102:304"},
      {"64:ff9b::102:304", "64:ff9b::102:304"},
      {"fe80::1", "fe80::1"},
      {"fe80::a00:27ff:fe4e:66a1", "fe80::a00:27ff:fe4e:66a1"},
      {"1234:5678:9abc:def0:fedc:ba98:7654:3210", "1234:5678:9abc:def0:fedc:ba98:7654:3210"},
      {"ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff", "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"},
      {"1:10:100:1000:a:a0:a00:a000", "1:10:100:1000:a:a0:a00:a000"},
  };
  for (const auto& c : cases) {
    const auto b = V6(c.in);
    EXPECT_EQ(FormatIP(b), c.want) << c.in;
  }
}

TEST(FormatIP, FourByteAddresses) {
  const struct {
    std::array<uint8_t, 4> in;
    std::string_view want;
  } cases[] = {
      {{0, 0, 0, 0}, "0.0.0.0"},
      {{192, 168, 1, 1}, "192.168.1.1"},
      {{10, 0, 99, 100}, "10.0.99.100"},
      {{255, 255, 255, 255}, "255.255.255.255"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatIP(c.in), c.want) << c.want;
}

TEST(AppendIP, AppendsAndRefusesOtherLengths) {
  std::string out = "addr=";
  const uint8_t v4[] = {127, 0, 0, 1};
  ASSERT_TRUE(AppendIP(out, v4));
  EXPECT_EQ(out, "addr=127.0.0.1");

  for (size_t len : {0, 1, 3, 5, 15, 17, 32}) {
    const std::vector<uint8_t> raw(len, 1);
    std::string kept = "x";
    EXPECT_FALSE(AppendIP(kept, raw)) << len;
    EXPECT_EQ(kept, "x") << len;
    EXPECT_EQ(FormatIP(raw), "") << len;
    char room[kWriteRoom];
    EXPECT_EQ(WriteIP(room, raw), 0u) << len;
  }
}

TEST(WriteIP, WritesTheLongestTextsWithinItsRoom) {
  struct Case {
    std::string_view address;
    std::vector<uint8_t> bytes;
  };
  std::vector<uint8_t> longest_v6(16, 0xab);
  const Case cases[] = {
      {"255.255.255.255", {255, 255, 255, 255}},
      {"abab:abab:abab:abab:abab:abab:abab:abab", longest_v6},
      {"1.2.3.4", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    // Room and a guard after it, which nothing may touch.
    std::array<char, kWriteRoom + 1> room;
    room.fill('#');
    const size_t n = WriteIP(room.data(), c.bytes);
    EXPECT_EQ(std::string_view(room.data(), n), c.address);
    EXPECT_EQ(room[kWriteRoom], '#');
  }
}

// Outside ::/80 (where the C library writes dotted forms) the C library's
// text follows the same rules, so random addresses rich in zero groups must
// agree with it.
TEST(FormatIP, AgreesWithInetNtopOutsideDottedRanges) {
  std::mt19937 rng(12345);
  int checked = 0;
  while (checked < 20000) {
    std::array<uint8_t, 16> b{};
    for (int g = 0; g < 8; ++g) {
      if (rng() % 2 == 0) continue;
      const uint32_t v = rng() % 4 == 0 ? rng() % 16 : rng() & 0xffff;
      b[2 * g] = static_cast<uint8_t>(v >> 8);
      b[2 * g + 1] = static_cast<uint8_t>(v);
    }
    bool first_five_zero = true;
    for (int i = 0; i < 10; ++i) first_five_zero = first_five_zero && b[i] == 0;
    if (first_five_zero) continue;
    char want[INET6_ADDRSTRLEN];
    ASSERT_NE(inet_ntop(AF_INET6, b.data(), want, sizeof want), nullptr);
    ASSERT_EQ(FormatIP(b), want);
    ++checked;
  }
}

// Every octet value, in every position of an address and of one mapped
// into IPv6, is written as the C library writes it.
TEST(FormatIP, AgreesWithInetNtopOnEveryOctet) {
  for (unsigned v = 0; v < 256; ++v) {
    const std::array<uint8_t, 4> b = {static_cast<uint8_t>(v), static_cast<uint8_t>(255 - v),
                                      static_cast<uint8_t>(v ^ 0x5a), static_cast<uint8_t>(v)};
    char want[INET_ADDRSTRLEN];
    ASSERT_NE(inet_ntop(AF_INET, b.data(), want, sizeof want), nullptr);
    EXPECT_EQ(FormatIP(b), want) << v;
    std::array<uint8_t, 16> mapped{};
    mapped[10] = mapped[11] = 0xff;
    std::copy(b.begin(), b.end(), mapped.begin() + 12);
    EXPECT_EQ(FormatIP(mapped), want) << v;
  }
}

}  // namespace
}  // namespace ostrel::utils::iptext
