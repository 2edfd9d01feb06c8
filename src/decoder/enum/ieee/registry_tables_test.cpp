// Tests of the OUI table filled from an offline copy of the IEEE MA-L
// registry: the one key form every row keeps and the rows whose labels are
// fixed.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "decoder/enum/ieee/ieee.h"

namespace ostrel::decoder::enums::ieee {
namespace {

bool IsLowerHex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

int Nibble(char c) {
  return c <= '9' ? c - '0' : c - 'a' + 10;
}

TEST(OuiFormTest, EveryKeyIsThreeLowerCaseHexPairsJoinedByColons) {
  size_t local = 0;
  size_t group = 0;
  for (const TextLabel& row : Oui.rows()) {
    const std::string_view key = Oui.Key(row);
    ASSERT_EQ(key.size(), 8u) << key;
    for (size_t i = 0; i < key.size(); ++i) {
      if (i == 2 || i == 5) {
        ASSERT_EQ(key[i], ':') << key;
      } else {
        ASSERT_TRUE(IsLowerHex(key[i])) << key;
      }
    }
    const int first = Nibble(key[0]) * 16 + Nibble(key[1]);
    if (first & 2) ++local;
    if (first & 1) ++group;
    EXPECT_GE(Oui.Label(row).size(), 2u) << key;
  }
  // The registry's assignments with the locally administered or the group
  // bit set are rows like any other.
  EXPECT_EQ(local, 18u);
  EXPECT_EQ(group, 2u);
  EXPECT_EQ(Oui.Key(Oui.rows().back()), "fc:ff:aa");
}

struct OuiCase {
  std::string_view key;
  std::optional<std::string_view> want;
};

TEST(OuiStatedRowTest, KeysMatchExactlyAndLabelsKeepTheRegistryText) {
  const OuiCase cases[] = {
      {"00:00:0c", "Cisco Systems, Inc"},
      {"00:00:0C", std::nullopt},
      {"00-00-0c", std::nullopt},
      {"00000c", std::nullopt},
      {"00:00:0c ", std::nullopt},
      {"00:00:00", "XEROX CORPORATION"},
      {"00:50:56", "VMware, Inc."},
      {"00:1b:21", "Intel Corporate"},
      {"00:15:5d", "Microsoft Corporation"},
      {"02:60:8c", "3COM"},
      {"aa:00:00", "DIGITAL EQUIPMENT CORPORATION"},
      {"11:00:aa", "Private"},
      {"11:11:11", "Private"},
      {"fc:ff:aa", "IEEE Registration Authority"},
  };
  for (const OuiCase& c : cases) {
    EXPECT_EQ(Oui.Lookup(c.key), c.want) << "\"" << c.key << "\"";
  }
}

TEST(OuiStatedRowTest, LabelsAreStoredUntrimmed) {
  // The registry writes some organisation names with a trailing blank or a
  // control character; records carry them as written.
  size_t untrimmed = 0;
  for (const TextLabel& row : Oui.rows()) {
    const std::string_view label = Oui.Label(row);
    if (label.back() == ' ' || label.front() == ' ') ++untrimmed;
  }
  EXPECT_GT(untrimmed, 0u);
  EXPECT_EQ(Oui.Lookup("00:00:1f"), "Telco Systems, Inc. ");
}

}  // namespace
}  // namespace ostrel::decoder::enums::ieee
