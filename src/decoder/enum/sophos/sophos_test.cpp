/*
 * Checks the application and direction tables. The first test ties the application table's row
 * count to its first and last codes, then walks the rows to test the length, edges, characters and
 * case-blind uniqueness of the labels. The second compares exact texts for single codes, including
 * codes in gaps and past the last row.
 */
#include "decoder/enum/sophos/sophos.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "decoder/enum/table_check.h"

namespace ostrel::decoder::enums::sophos {
namespace {

using tablecheck::CodeCase;

TEST(SophosTablesTest, AppHoldsItsIdentifiersWithDistinctLabels) {
  // Codes 0 to 2027 make 2028 values; less the 88 gaps, 1940 rows remain.
  EXPECT_EQ(App.size(), 1940u);
  EXPECT_EQ(RuzuDirection.size(), 3u);
  EXPECT_EQ(tablecheck::CheckRows(&App), "");
  // 0 to 2027 with 88 identifiers missing; no label twice, whatever its case.
  EXPECT_EQ(App.rows().front().code, 0u);
  EXPECT_EQ(App.rows().back().code, 2027u);
  std::set<std::string> folded;
  size_t placeholders = 0;
  for (const CodeLabel& row : App.rows()) {
    const std::string_view label = App.Label(row);
    EXPECT_GE(label.size(), 2u) << row.code;
    EXPECT_LE(label.size(), 38u) << row.code;
    // front and back need a label that is not empty, which CheckRows also demands.
    EXPECT_NE(label.front(), ' ') << row.code;
    EXPECT_NE(label.back(), ' ') << row.code;
    for (char c : label) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << row.code;
    std::string lower(label);
    // std::tolower is undefined for negative values other than EOF, so a char that may be signed
    // goes through unsigned char first.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // insert reports false for a text already held. "iTunes" is stored as "itunes", so a second
    // label differing only in case fails.
    EXPECT_TRUE(folded.insert(lower).second) << "twice: " << label;
    // Row 607 counts here, because its label is "app607.invalid" and carries its own code.
    if (label == "app" + std::to_string(row.code) + ".invalid") ++placeholders;
  }
  EXPECT_EQ(placeholders, 135u);  // the websites whose domain names are not known here
}

TEST(SophosTablesTest, IdentifiersFindTheirOwnRowsOnly) {
  const CodeCase cases[] = {
      {"app_0", App, 0, "Unknown"},
      {"app_3_absent", App, 3, std::nullopt},
      {"app_2014", App, 2014, "Othervpn"},
      {"app_2015_absent", App, 2015, std::nullopt},
      {"app_2027", App, 2027, "Surfeasyvpn"},
      {"app_2028_absent", App, 2028, std::nullopt},
      {"app_448", App, 448, "Skype"},
      {"app_449_absent", App, 449, std::nullopt},
      {"app_452_absent", App, 452, std::nullopt},
      {"app_453", App, 453, "Silverplatter"},
      {"app_600_absent", App, 600, std::nullopt},
      {"app_606_absent", App, 606, std::nullopt},
      {"app_1266_absent", App, 1266, std::nullopt},
      {"app_1282_absent", App, 1282, std::nullopt},
      {"app_173", App, 173, "gmail"},
      {"app_246", App, 246, "iTunes"},
      {"app_111", App, 111, "DCE/RPC"},
      {"app_197", App, 197, "H.245"},
      {"app_563", App, 563, "Sophos Webadmin"},
      {"app_607_website", App, 607, "app607.invalid"},
      {"app_max_absent", App, ~uint64_t{0}, std::nullopt},
      {"dir_0", RuzuDirection, 0, "Undetermined"},
      {"dir_1", RuzuDirection, 1, "Ingress"},
      {"dir_2", RuzuDirection, 2, "Egress"},
      {"dir_3_absent", RuzuDirection, 3, std::nullopt},
      {"dir_max_absent", RuzuDirection, ~uint64_t{0}, std::nullopt},
  };
  EXPECT_EQ(tablecheck::FailedCases(cases), "");
}

}  // namespace
}  // namespace ostrel::decoder::enums::sophos
