#include "decoder/enum/itu/itu.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string_view>

#include "decoder/enum/table_check.h"

namespace ostrel::decoder::enums::itu {
namespace {

TEST(ItuTablesTest, EveryCountryWithNetworksIsNamed) {
  EXPECT_EQ(tablecheck::CheckRows(&Mcc), "");
  EXPECT_EQ(tablecheck::CheckRows(&Mnc), "");
  std::set<uint64_t> countries;
  for (const DetailRow& row : Mcc.rows()) countries.insert(row.code);
  std::set<uint64_t> networks;
  for (const NestedRow& row : Mnc.rows()) {
    networks.insert(row.code);
    EXPECT_GT(row.inner.size(), 0u) << row.code;
  }
  // Every country of the networks is named; 430 and 431, named like 424,
  // are the only countries whose networks the source list leaves out.
  std::set<uint64_t> without_networks;
  for (uint64_t mcc : countries) {
    if (!networks.contains(mcc)) without_networks.insert(mcc);
  }
  for (uint64_t mcc : networks) EXPECT_TRUE(countries.contains(mcc)) << mcc;
  EXPECT_EQ(without_networks, (std::set<uint64_t>{430, 431}));
  for (uint64_t mcc : countries) {
    const uint64_t zone = mcc / 100;
    EXPECT_TRUE((zone >= 2 && zone <= 7) || mcc == 901) << mcc;
  }
}

// Operator names go into records as they are: printable ASCII of 2 to 46
// characters without a blank at either end.
TEST(ItuTablesTest, NetworkNamesArePlainText) {
  for (const NestedRow& row : Mnc.rows()) {
    for (const CodeLabel& inner : row.inner.rows()) {
      const std::string_view name = *row.inner.Lookup(inner.code);
      EXPECT_GE(name.size(), 2u) << row.code << "/" << inner.code;
      EXPECT_LE(name.size(), 46u) << row.code << "/" << inner.code;
      EXPECT_NE(name.front(), ' ') << row.code << "/" << inner.code;
      EXPECT_NE(name.back(), ' ') << row.code << "/" << inner.code;
      for (char c : name) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << row.code << "/" << inner.code;
      EXPECT_LE(inner.code, 999u);
    }
  }
}

TEST(ItuTablesTest, CountriesByCode) {
  struct Case {
    uint64_t mcc;
    std::string_view label;
    std::string_view detail;
  };
  const Case cases[] = {
      {202, "gr", "Greece"},
      {234, "gb", "United Kingdom"},
      {235, "gb", "United Kingdom"},
      {310, "us", "United States"},
      {311, "us", "United States"},
      {460, "cn", "China"},
      {750, "fk", "Falkland Islands (Malvinas)"},
      {901, "n/a", "International Networks"},
      {230, "cz", "Czech Rep."},
      {218, "ba", "Bosnia & Herzegov."},
      {454, "hk", "Hongkong, China"},
      {424, "ae", "United Arab Emirates"},
      {430, "ae", "United Arab Emirates"},
      {431, "ae", "United Arab Emirates"},
  };
  for (const Case& c : cases) {
    const std::optional<DetailEntry> got = Mcc.Lookup(c.mcc);
    ASSERT_TRUE(got.has_value()) << c.mcc;
    EXPECT_EQ(got->Label, c.label) << c.mcc;
    EXPECT_EQ(got->Detail, c.detail) << c.mcc;
  }
  EXPECT_FALSE(Mcc.Lookup(999).has_value());
}

TEST(ItuTablesTest, NetworksByCountryAndCode) {
  struct Case {
    uint64_t mcc, mnc;
    std::optional<std::string_view> want;
  };
  const Case cases[] = {
      {208, 1, "Orange"},  // "01" and "001" are one key
      {234, 15, "Vodafone"},
      {234, 999, "Fix Line"},
      {262, 1, "T-mobile/Telekom"},
      {262, 2, "Vodafone D2"},
      {310, 410, "AT&T Wireless"},
      {311, 480, "Verizon Wireless"},
      {440, 10, "NTT Docomo"},
      {460, 0, "China Mobile"},
      {505, 1, "Telstra"},
      {655, 1, "Vodacom"},
      {901, 11, "InMarSAT"},
      {310, 14, "Testing"},
      {310, 999, "Various Networks"},
      {330, 11, "PRTC"},
      {330, 110, "PRTC"},
      {746, 1, "Telesur"},
      {746, 2, "TELESUR"},
      {262, 99, std::nullopt},
      {502, 15, std::nullopt},  // keys are whole numbers: not 150 to 155
      {999, 5, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Mnc.Lookup(c.mcc, c.mnc), c.want) << c.mcc << "/" << c.mnc;
  }
  EXPECT_EQ(Mnc.Inner(999).size(), 0u);
}

}  // namespace
}  // namespace ostrel::decoder::enums::itu
