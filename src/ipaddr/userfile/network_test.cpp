/*
 * Checks parsing and matching together: each CIDR text is parsed, then probed with one address
 * inside the network and one outside it. The remaining checks cover equality after host bits are
 * cleared, single-address networks and the refusal of partial address texts.
 */
#include "ipaddr/userfile/network.h"

#include <gtest/gtest.h>

namespace ostrel::ipaddr::userfile {
namespace {

TEST(ParseCIDR, NetworksWithTheirHostBitsCleared) {
  struct Case {
    std::string_view text;
    std::string_view inside;   // an address the network holds ("" when it is refused)
    std::string_view outside;  // one it does not
  };
  const Case cases[] = {
      {"10.1.2.3/8", "10.255.0.1", "11.0.0.1"},
      {"10.1.2.3/32", "10.1.2.3", "10.1.2.4"},
      {"172.16.0.0/12", "172.31.255.255", "172.32.0.0"},
      {"0.0.0.0/0", "203.0.113.9", "2001:db8::1"},
      {"10.1.2.129/25", "10.1.2.255", "10.1.2.127"},
      {"2001:db8::1/32", "2001:db8:ffff::1", "2001:db9::1"},
      {"2001:db8::/127", "2001:db8::1", "2001:db8::2"},
      {"10.0.0.0/8", "::ffff:10.1.1.1", "::10.1.1.1"},
      {"10.0.0.0/33", "", ""},
      {"2001:db8::/129", "", ""},
      {"10.0.0.0/", "", ""},
      {"10.0.0.0/+8", "", ""},
      {"10.0.0.0/8/8", "", ""},
      {"10.0.0.300/8", "", ""},
      {"10.0.0.0", "", ""},
      {"fe80::1%eth0/64", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto network = ParseCIDR(c.text);
    // An empty `inside` marks a text that must be refused, so there is no network to probe.
    if (c.inside.empty()) {
      EXPECT_FALSE(network.has_value());
      continue;
    }
    ASSERT_TRUE(network.has_value()) << network.error();
    EXPECT_TRUE(network->Contains(*ParseAddress(c.inside)));
    EXPECT_FALSE(network->Contains(*ParseAddress(c.outside)));
  }
  EXPECT_EQ(*ParseCIDR("10.1.2.3/8"), *ParseCIDR("10.0.0.0/8"));
  EXPECT_EQ(HostNetwork(*ParseAddress("::ffff:10.1.2.3")), *ParseCIDR("10.1.2.3/32"));
  EXPECT_EQ(HostNetwork(*ParseAddress("2001:db8::1")), *ParseCIDR("2001:db8::1/128"));
}

TEST(ParseAddress, OnlyWholeAddressTexts) {
  for (std::string_view bad : {"", "10.0.0", "10.0.0.1 ", " 10.0.0.1", "010.0.0.1", "fe80::1%eth0",
                               "10.0.0.1/32", "router-1"}) {
    EXPECT_FALSE(ParseAddress(bad).has_value()) << bad;
  }
  EXPECT_EQ(ParseAddress("192.0.2.1")->len, 4);
  // Parsing keeps the mapped form at 16 bytes; it becomes a 4-byte address only through Unmapped,
  // which Contains and HostNetwork call themselves.
  EXPECT_EQ(ParseAddress("::ffff:192.0.2.1")->len, 16);
  EXPECT_EQ(ParseAddress("::ffff:192.0.2.1")->Unmapped(), *ParseAddress("192.0.2.1"));
}

}  // namespace
}  // namespace ostrel::ipaddr::userfile
