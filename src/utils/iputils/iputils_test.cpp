/*
 * Checks the address predicates, the range test and the integer conversion with tables of cases.
 * Well-formed inputs are usually written as text and pass through Addr, whose byte count decides
 * the family the tested code sees; malformed lengths cannot be written that way, so those tests
 * build byte vectors directly. The loops use EXPECT macros and stream the case's text, name or
 * value, so a failing row is identified and the remaining rows still run. The tests share no
 * state.
 */
#include "utils/iputils/iputils.h"

#include <arpa/inet.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace ostrel::utils::iputils {
namespace {

using Bytes = std::vector<uint8_t>;

// Text to raw bytes: 16 for a text with a colon (IPv4-mapped forms stay 16
// bytes), 4 otherwise.
Bytes Addr(std::string_view text) {
  // inet_pton needs a terminated string, which a string_view does not promise.
  const std::string s(text);
  if (s.find(':') != std::string::npos) {
    // Keeping the mapped form at 16 bytes is what lets the tables reach the reduction in
    // SplitAddr; 4 bytes would skip it.
    Bytes b(16);
    // EXPECT rather than ASSERT, since a fatal assertion can only be used in a function returning
    // void. A typo in a table therefore reports the text here and the caller goes on with the
    // buffer.
    EXPECT_EQ(inet_pton(AF_INET6, s.c_str(), b.data()), 1) << s;
    return b;
  }
  Bytes b(4);
  EXPECT_EQ(inet_pton(AF_INET, s.c_str(), b.data()), 1) << s;
  return b;
}

struct AddrCase {
  std::string_view addr;
  bool want;
};

// Both ends of every special-purpose network, and the neighbours just outside
// those ends that lie in no other listed network.
TEST(IsPrivate, EdgesOfEveryNetwork) {
  const AddrCase cases[] = {
      // 0.0.0.0/8
      {"0.0.0.0", true},
      {"0.255.255.255", true},
      {"1.0.0.0", false},
      // 10.0.0.0/8
      {"9.255.255.255", false},
      {"10.0.0.0", true},
      {"10.1.2.3", true},
      {"10.255.255.255", true},
      {"11.0.0.0", false},
      // 100.64.0.0/10
      {"100.63.255.255", false},
      {"100.64.0.0", true},
      {"100.127.0.1", true},
      {"100.127.255.255", true},
      {"100.128.0.0", false},
      // 127.0.0.0/8
      {"126.255.255.255", false},
      {"127.0.0.0", true},
      {"127.255.255.255", true},
      {"128.0.0.0", false},
      // 169.254.0.0/16
      {"169.253.255.255", false},
      {"169.254.0.0", true},
      {"169.254.255.255", true},
      {"169.255.0.0", false},
      // 172.16.0.0/12
      {"172.15.255.255", false},
      {"172.16.0.0", true},
      {"172.31.255.255", true},
      {"172.32.0.0", false},
      {"172.32.0.1", false},
      // 192.0.0.0/24 and 192.0.2.0/24
      {"191.255.255.255", false},
      {"192.0.0.0", true},
      {"192.0.0.255", true},
      {"192.0.1.0", false},
      {"192.0.1.1", false},
      {"192.0.1.255", false},
      {"192.0.2.0", true},
      {"192.0.2.55", true},
      {"192.0.2.255", true},
      {"192.0.3.0", false},
      // 192.31.196.0/24
      {"192.31.195.255", false},
      {"192.31.196.0", true},
      {"192.31.196.255", true},
      {"192.31.197.0", false},
      // 192.52.193.0/24
      {"192.52.192.255", false},
      {"192.52.193.0", true},
      {"192.52.193.255", true},
      {"192.52.194.0", false},
      // 192.168.0.0/16
      {"192.167.255.255", false},
      {"192.168.0.0", true},
      {"192.168.255.255", true},
      {"192.169.0.0", false},
      // 198.18.0.0/15
      {"198.17.255.255", false},
      {"198.18.0.0", true},
      {"198.19.255.255", true},
      {"198.20.0.0", false},
      // 198.51.100.0/24
      {"198.51.99.255", false},
      {"198.51.100.0", true},
      {"198.51.100.255", true},
      {"198.51.101.0", false},
      // 203.0.113.0/24
      {"203.0.112.255", false},
      {"203.0.113.0", true},
      {"203.0.113.255", true},
      {"203.0.114.0", false},
      // 224.0.0.0/4, 240.0.0.0/4, 255.255.255.255/32
      {"223.255.255.255", false},
      {"224.0.0.0", true},
      {"239.255.255.255", true},
      {"240.0.0.0", true},
      {"255.255.255.254", true},
      {"255.255.255.255", true},
      // Public, and special blocks that are deliberately not listed.
      {"8.8.8.8", false},
      {"192.88.99.1", false},
      // ::/128 and ::1/128; IPv4-compatible addresses are not reduced.
      {"::", true},
      {"::1", true},
      {"::2", false},
      {"::1.2.3.4", false},
      // 100::/64
      {"ff:ffff:ffff:ffff:ffff:ffff:ffff:ffff", false},
      {"100::", true},
      {"100::ffff:ffff:ffff:ffff", true},
      {"100:0:0:1::", false},
      // 2001::/23, holding 2001:2::/48, 2001:4:112::/48, 2001:10::/28, 2001:20::/28
      {"2000:ffff:ffff:ffff:ffff:ffff:ffff:ffff", false},
      {"2001::", true},
      {"2001:1ff:ffff:ffff:ffff:ffff:ffff:ffff", true},
      {"2001:200::", false},
      {"2001:2::", true},
      {"2001:2:0:ffff:ffff:ffff:ffff:ffff", true},
      {"2001:4:112::", true},
      {"2001:4:112:ffff:ffff:ffff:ffff:ffff", true},
      {"2001:10::", true},
      {"2001:1f:ffff:ffff:ffff:ffff:ffff:ffff", true},
      {"2001:20::", true},
      {"2001:2f:ffff:ffff:ffff:ffff:ffff:ffff", true},
      // 2001:db8::/32
      {"2001:db7:ffff:ffff:ffff:ffff:ffff:ffff", false},
      {"2001:db8::", true},
      {"2001:db8:ffff:ffff:ffff:ffff:ffff:ffff", true},
      {"2001:db9::", false},
      // 2002::/16
      {"2001:ffff:ffff:ffff:ffff:ffff:ffff:ffff", false},
      {"2002::", true},
      {"2002:ffff:ffff:ffff:ffff:ffff:ffff:ffff", true},
      {"2003::", false},
      // fc00::/7
      {"fbff:ffff:ffff:ffff:ffff:ffff:ffff:ffff", false},
      {"fc00::", true},
      {"fd12::1", true},
      {"fdff:ffff:ffff:ffff:ffff:ffff:ffff:ffff", true},
      {"fe00::", false},
      // fe80::/10
      {"fe7f:ffff:ffff:ffff:ffff:ffff:ffff:ffff", false},
      {"fe80::", true},
      {"fe80::1", true},
      {"febf:ffff:ffff:ffff:ffff:ffff:ffff:ffff", true},
      {"fec0::", false},
      // ff00::/8
      {"feff:ffff:ffff:ffff:ffff:ffff:ffff:ffff", false},
      {"ff00::", true},
      {"ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff", true},
      // Public IPv6, and NAT64 which is deliberately not listed.
      {"2606:4700::1111", false},
      {"64:ff9b::808:808", false},
      // IPv4-mapped addresses are judged as the IPv4 address they carry.
      {"::ffff:192.168.1.1", true},
      {"::ffff:0.0.0.0", true},
      {"::ffff:8.8.8.8", false},
      {"::ffff:172.32.0.1", false},
      {"::ffff:255.255.255.255", true},
      // Almost mapped: one of the leading ten bytes set.
      {"::1:ffff:c0a8:101", false},
  };
  for (const AddrCase& c : cases) {
    // The vector Addr returns lives until the end of the full expression, so the span made from it
    // stays valid during the call.
    EXPECT_EQ(IsPrivate(Addr(c.addr)), c.want) << c.addr;
  }
}

// The name stands in for the address in failure messages, as a malformed length has no text form.
struct RawCase {
  const char* name;
  Bytes addr;
};

// Lengths other than 4 and 16 lie in no network, even when their leading
// bytes would match one.
TEST(NetworkTests, OtherLengthsMatchNothing) {
  const RawCase cases[] = {
      {"empty", {}},
      {"3 bytes", {10, 0, 0}},
      {"5 bytes", {10, 0, 0, 1, 0}},
      {"5 bytes of ff", {255, 255, 255, 255, 255}},
      {"5 bytes multicast", {224, 0, 0, 1, 0}},
      {"15 bytes", Bytes(15, 0)},
      {"17 bytes", Bytes(17, 0)},
      {"17 bytes fe80",
       [] {
         Bytes b(17, 0);
         b[0] = 0xfe;
         b[1] = 0x80;
         return b;
       }()},
  };
  // All three predicates run on each row, since each turns kNone into false in its own code.
  for (const RawCase& c : cases) {
    EXPECT_FALSE(IsPrivate(c.addr)) << c.name;
    EXPECT_FALSE(IsBcast(c.addr)) << c.name;
    EXPECT_FALSE(IsMcast(c.addr)) << c.name;
  }
}

TEST(IsBcast, OnlyTheLimitedBroadcast) {
  const AddrCase cases[] = {
      {"255.255.255.255", true},
      {"::ffff:255.255.255.255", true},
      {"192.168.1.255", false},
      {"255.255.255.254", false},
      {"0.0.0.0", false},
      // Sixteen bytes of ff are not the mapped broadcast.
      {"ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff", false},
      {"::255.255.255.255", false},
  };
  for (const AddrCase& c : cases) {
    EXPECT_EQ(IsBcast(Addr(c.addr)), c.want) << c.addr;
  }
}

TEST(IsMcast, BothFamilies) {
  const AddrCase cases[] = {
      {"224.0.0.0", true},
      {"224.0.0.251", true},
      {"239.255.255.250", true},
      {"239.255.255.255", true},
      {"223.255.255.255", false},
      {"240.0.0.1", false},
      {"255.255.255.255", false},
      {"::ffff:239.255.255.250", true},
      {"::ffff:10.0.0.1", false},
      {"ff00::", true},
      {"ff02::1", true},
      {"ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff", true},
      {"feff:ffff:ffff:ffff:ffff:ffff:ffff:ffff", false},
      {"fe80::1", false},
      {"::", false},
  };
  for (const AddrCase& c : cases) {
    EXPECT_EQ(IsMcast(Addr(c.addr)), c.want) << c.addr;
  }
}

// The two ends and the address are converted from text separately, so a row can mix 4-byte and
// 16-byte forms.
struct RangeCase {
  std::string_view from;
  std::string_view to;
  std::string_view addr;
  bool want;
};

TEST(IPRange, Contains) {
  const RangeCase cases[] = {
      // Inclusive at both ends.
      {"10.0.0.0", "10.0.0.255", "10.0.0.0", true},
      {"10.0.0.0", "10.0.0.255", "10.0.0.255", true},
      {"10.0.0.0", "10.0.0.255", "10.0.0.128", true},
      {"10.0.0.0", "10.0.0.255", "10.0.1.0", false},
      {"10.0.0.0", "10.0.0.255", "9.255.255.255", false},
      // A mapped address is compared as its IPv4 address, and the ends may mix forms.
      {"10.0.0.0", "10.0.0.255", "::ffff:10.0.0.7", true},
      {"10.0.0.0", "::ffff:10.0.0.9", "10.0.0.5", true},
      {"10.0.0.0", "::ffff:10.0.0.9", "10.0.0.10", false},
      {"::ffff:10.0.0.0", "::ffff:10.0.0.9", "10.0.0.9", true},
      // Bytes are unsigned and the first byte is the most significant.
      {"10.0.0.0", "10.0.0.200", "10.0.0.129", true},
      {"10.0.0.128", "10.0.0.255", "10.0.0.127", false},
      {"10.0.0.0", "10.255.0.0", "10.1.255.255", true},
      {"10.0.0.255", "10.0.1.0", "10.0.0.1", false},
      {"128.0.0.0", "255.0.0.0", "200.1.2.3", true},
      // IPv6.
      {"2001:db8::", "2001:db8::ffff", "2001:db8::1", true},
      {"2001:db8::", "2001:db8::ffff", "2001:db8::1:0", false},
      {"2001:db8::", "2001:db8::ffff", "10.0.0.1", false},
      {"::", "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff", "10.0.0.1", true},
      // An IPv4 range holds no non-mapped IPv6 address.
      {"0.0.0.0", "255.255.255.255", "2001:db8::1", false},
      {"0.0.0.0", "255.255.255.255", "::1", false},
      // From above To holds nothing, not even its ends.
      {"10.0.0.9", "10.0.0.0", "10.0.0.5", false},
      {"10.0.0.9", "10.0.0.0", "10.0.0.9", false},
      {"10.0.0.9", "10.0.0.0", "10.0.0.0", false},
  };
  for (const RangeCase& c : cases) {
    // Aggregate initialisation follows member order, From then To; swapping the members would
    // reverse the ranges.
    const IPRange range{Addr(c.from), Addr(c.to)};
    EXPECT_EQ(range.Contains(Addr(c.addr)), c.want) << c.from << " - " << c.to << " : " << c.addr;
  }
}

TEST(IPRange, BadLengthsHoldNothing) {
  const Bytes v4 = {10, 0, 0, 5};
  const struct {
    const char* name;
    Bytes from;
    Bytes to;
    Bytes addr;
  } cases[] = {
      {"absent address", {10, 0, 0, 0}, {10, 0, 0, 255}, {}},
      {"5-byte address", {10, 0, 0, 0}, {10, 0, 0, 255}, {10, 0, 0, 5, 0}},
      {"3-byte address", {0, 0, 0, 0}, {255, 255, 255, 255}, {10, 0, 0}},
      {"empty From", {}, {10, 0, 0, 255}, v4},
      {"empty To", {10, 0, 0, 0}, {}, v4},
      {"5-byte From", {10, 0, 0, 0, 0}, {10, 0, 0, 255}, v4},
      {"17-byte To", {10, 0, 0, 0}, Bytes(17, 0xff), v4},
  };
  for (const auto& c : cases) {
    // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
    // inside the braces.
    EXPECT_FALSE((IPRange{c.from, c.to}.Contains(c.addr))) << c.name;
  }
}

TEST(U32toIP4, MostSignificantByteFirst) {
  // The u suffix matters: 192 << 24 exceeds a 32-bit int. The sum is 0xc0a80001, which splits into
  // 192, 168, 0 and 1. 0x80000001 checks that the top bit survives the narrowing.
  const struct {
    uint32_t value;
    std::array<uint8_t, 4> want;
  } cases[] = {
      {0, {0, 0, 0, 0}},
      {(192u << 24) + (168u << 16) + 1, {192, 168, 0, 1}},
      {0x01020304, {1, 2, 3, 4}},
      {0xffffffff, {255, 255, 255, 255}},
      {0x80000001, {128, 0, 0, 1}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(U32toIP4(c.value), c.want) << c.value;
  }
  // The result is itself an address the predicates take.
  EXPECT_TRUE(IsPrivate(U32toIP4(0x0a000001)));
}

}  // namespace
}  // namespace ostrel::utils::iputils
