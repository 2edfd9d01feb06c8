/*
 * Tests the mobile country table and the nested network table, alone and against each other. A
 * network is found in two steps: the country code picks an inner table, and the network code is
 * looked up in that. The first test gathers the country codes of both tables into sets and
 * compares them in both directions; the others check the form of the names and sample lookups.
 */
#include "decoder/enum/itu/itu.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string_view>

#include "decoder/enum/table_check.h"

namespace ostrel::decoder::enums::itu {
namespace {

using namespace tablecheck;

TEST(ItuTablesTest, EveryCountryWithNetworksIsNamed) {
  EXPECT_EQ(tablecheck::CheckRows(&Mcc), "");
  EXPECT_EQ(tablecheck::CheckRows(&Mnc), "");
  std::set<uint64_t> countries;
  for (const DetailRow& row : Mcc.rows()) countries.insert(row.code);
  std::set<uint64_t> networks;
  for (const NestedRow& row : Mnc.rows()) {
    networks.insert(row.code);
    // An outer row with an empty inner table would still enter the set and pass as a country with
    // networks, so it is caught here.
    EXPECT_GT(row.inner.size(), 0u) << row.code;
  }
  // Every country of the networks is named; 430 and 431, named like 424,
  // are the only countries whose networks the source list leaves out.
  std::set<uint64_t> without_networks;
  // This direction collects named countries without networks; the loop after it finds networks
  // whose country has no name. The first result must equal the two known codes exactly, so filling
  // that gap also means editing the expected set.
  for (uint64_t mcc : countries) {
    if (!networks.contains(mcc)) without_networks.insert(mcc);
  }
  for (uint64_t mcc : networks) EXPECT_TRUE(countries.contains(mcc)) << mcc;
  EXPECT_EQ(without_networks, (std::set<uint64_t>{430, 431}));
  for (uint64_t mcc : countries) {
    // Integer division leaves the first digit of a three-digit code: 310 gives 3. It also rejects
    // codes of another length, since 99 gives 0 and 1000 gives 10. 901 gives 9 and passes by its
    // own exception.
    const uint64_t zone = mcc / 100;
    EXPECT_TRUE((zone >= 2 && zone <= 7) || mcc == 901) << mcc;
  }
}

// Operator names go into records as they are: printable ASCII of 2 to 46
// characters without a blank at either end.
TEST(ItuTablesTest, NetworkNamesArePlainText) {
  for (const NestedRow& row : Mnc.rows()) {
    for (const CodeLabel& inner : row.inner.rows()) {
      // The optional is dereferenced directly because the code was just read from the rows of this
      // same inner table.
      const std::string_view name = *row.inner.Lookup(inner.code);
      EXPECT_GE(name.size(), 2u) << row.code << "/" << inner.code;
      EXPECT_LE(name.size(), 46u) << row.code << "/" << inner.code;
      EXPECT_NE(name.front(), ' ') << row.code << "/" << inner.code;
      EXPECT_NE(name.back(), ' ') << row.code << "/" << inner.code;
      // Bytes from 0x80 up fail whether char is signed or not: they are either negative or above
      // 0x7F.
      for (char c : name) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << row.code << "/" << inner.code;
      EXPECT_LE(inner.code, 999u);
    }
  }
}

TEST(ItuTablesTest, CountriesByCode) {
  // Several codes may name one country, as 310 and 311 do, so neither label nor detail identifies
  // a row.
  const DetailCase cases[] = {
      {"mcc_202", Mcc, 202, "gr", "Greece"},
      {"mcc_234", Mcc, 234, "gb", "United Kingdom"},
      {"mcc_235", Mcc, 235, "gb", "United Kingdom"},
      {"mcc_310", Mcc, 310, "us", "United States"},
      {"mcc_311", Mcc, 311, "us", "United States"},
      {"mcc_460", Mcc, 460, "cn", "China"},
      {"mcc_750", Mcc, 750, "fk", "Falkland Islands (Malvinas)"},
      {"mcc_901", Mcc, 901, "n/a", "International Networks"},
      {"mcc_230", Mcc, 230, "cz", "Czech Rep."},
      {"mcc_218", Mcc, 218, "ba", "Bosnia & Herzegov."},
      {"mcc_454", Mcc, 454, "hk", "Hongkong, China"},
      {"mcc_424", Mcc, 424, "ae", "United Arab Emirates"},
      {"mcc_430", Mcc, 430, "ae", "United Arab Emirates"},
      {"mcc_431", Mcc, 431, "ae", "United Arab Emirates"},
      {"mcc_999_absent", Mcc, 999, std::nullopt},
  };
  EXPECT_EQ(tablecheck::FailedCases(cases), "");
}

TEST(ItuTablesTest, NetworksByCountryAndCode) {
  // Names are kept as they stand, even where two rows of country 746 differ just in letter case.
  // Network 999 is an ordinary row under 234 and 310, whereas country 999 does not exist.
  const NestedCase cases[] = {
      {"mnc_208_1", Mnc, 208, 1, "Orange"},  // "01" and "001" are one key
      {"mnc_234_15", Mnc, 234, 15, "Vodafone"},
      {"mnc_234_999", Mnc, 234, 999, "Fix Line"},
      {"mnc_262_1", Mnc, 262, 1, "T-mobile/Telekom"},
      {"mnc_262_2", Mnc, 262, 2, "Vodafone D2"},
      {"mnc_310_410", Mnc, 310, 410, "AT&T Wireless"},
      {"mnc_311_480", Mnc, 311, 480, "Verizon Wireless"},
      {"mnc_440_10", Mnc, 440, 10, "NTT Docomo"},
      {"mnc_460_0", Mnc, 460, 0, "China Mobile"},
      {"mnc_505_1", Mnc, 505, 1, "Telstra"},
      {"mnc_655_1", Mnc, 655, 1, "Vodacom"},
      {"mnc_901_11", Mnc, 901, 11, "InMarSAT"},
      {"mnc_310_14", Mnc, 310, 14, "Testing"},
      {"mnc_310_999", Mnc, 310, 999, "Various Networks"},
      {"mnc_330_11", Mnc, 330, 11, "PRTC"},
      {"mnc_330_110", Mnc, 330, 110, "PRTC"},
      {"mnc_746_1", Mnc, 746, 1, "Telesur"},
      {"mnc_746_2", Mnc, 746, 2, "TELESUR"},
      {"mnc_262_99_absent", Mnc, 262, 99, std::nullopt},
      {"mnc_502_15_absent", Mnc, 502, 15, std::nullopt},  // keys are whole numbers: not 150 to 155
      {"mnc_999_5_absent", Mnc, 999, 5, std::nullopt},
  };
  EXPECT_EQ(tablecheck::FailedCases(cases), "");
  // An unknown country gives an empty inner table, so its size can be read without testing for the
  // country first.
  EXPECT_EQ(Mnc.Inner(999).size(), 0u);
}

}  // namespace
}  // namespace ostrel::decoder::enums::itu
