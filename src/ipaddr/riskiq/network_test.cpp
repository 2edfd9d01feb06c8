/*
 * Checks CIDR parsing and the longest-prefix lookup with tables of cases, each traced by its input
 * text. The lookup test feeds parsed networks into a table, seals it, and only then asks for
 * parsed addresses, which is the order PrefixTable needs.
 */
#include "ipaddr/riskiq/network.h"

#include <gtest/gtest.h>

#include <string>

namespace ostrel::ipaddr::riskiq {
namespace {

TEST(ParseCIDR, MasksTheAddressAndRefusesWhatIsNoNetwork) {
  const struct {
    std::string_view text;
    std::string_view want;  // empty: refused
  } cases[] = {
      {"45.33.10.0/24", "45.33.10.0/24"},
      {"45.33.10.77/24", "45.33.10.0/24"},
      {"45.33.10.77/23", "45.33.10.0/23"},
      {"45.33.10.77/32", "45.33.10.77/32"},
      {"0.0.0.0/0", "0.0.0.0/0"},
      {"2001:DB8:ffff::1/33", "2001:db8:8000::/33"},
      {"2001:db8::1/128", "2001:db8::1/128"},
      {"45.33.10.7", ""},
      {"45.33.10.0/33", ""},
      {"2001:db8::/129", ""},
      {"45.33.10.0/", ""},
      {"45.33.10.0/+8", ""},
      {"45.33.10.0/ 8", ""},
      {"45.33.10.0/0008", ""},
      {"/24", ""},
      {"example.net/24", ""},
      {"", ""},
  };
  // Masking works on bits, not on whole octets: under /23 the third octet 10 keeps its value
  // because its lowest bit is already zero, and under /33 the group ffff keeps one bit and becomes
  // 8000.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto got = ParseCIDR(c.text);
    if (c.want.empty()) {
      EXPECT_FALSE(got.has_value());
    } else {
      ASSERT_TRUE(got.has_value());
      EXPECT_EQ(got->String(), c.want);
    }
  }
}

TEST(PrefixTable, TheLongestContainingNetworkAnswersAndPrefixZeroNever) {
  PrefixTable<int> table;
  const struct {
    std::string_view cidr;
    int value;
  } networks[] = {{"0.0.0.0/0", 0},     {"45.0.0.0/8", 8},        {"45.33.0.0/16", 16},
                  {"45.33.10.0/24", 24}, {"45.33.10.128/25", 25}, {"2001:db8::/32", 632},
                  {"::/0", 600}};
  for (const auto& n : networks) table.Add(*ParseCIDR(n.cidr), n.value);
  table.Seal();
  const struct {
    std::string_view address;
    int want;  // -1: no match
    std::string_view block;
  } cases[] = {
      {"45.33.10.200", 25, "45.33.10.128/25"}, {"45.33.10.7", 24, "45.33.10.0/24"},
      {"45.33.99.1", 16, "45.33.0.0/16"},      {"45.1.1.1", 8, "45.0.0.0/8"},
      {"46.1.1.1", -1, ""},                    {"2001:db8:1::5", 632, "2001:db8::/32"},
      {"2001:db9::1", -1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    Network matched;
    const int* got = table.Longest(*ParseAddress(c.address), &matched);
    if (c.want < 0) {
      EXPECT_EQ(got, nullptr);
    } else {
      ASSERT_NE(got, nullptr);
      EXPECT_EQ(*got, c.want);
      EXPECT_EQ(matched.String(), c.block);
    }
  }
}

}  // namespace
}  // namespace ostrel::ipaddr::riskiq
