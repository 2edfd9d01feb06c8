/*
 * Checks the MySQL error table, whose keys are text in two forms: plain decimal for numbers below
 * 10000, and "MY-" with six digits from there on. The first test walks all rows, turns each key
 * into a number and uses it to check key form, symbol prefix and family totals. The second
 * rebuilds the symbols of one numbered block, and the third shows that lookups accept the exact
 * key text alone.
 */
#include "decoder/enum/mysql/mysql.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "decoder/enum/table_check.h"

namespace ostrel::decoder::enums::mysql {
namespace {

// The number a key stands for: its digits, or the six after "MY-".
uint64_t Number(std::string_view key) {
  if (key.starts_with("MY-")) key.remove_prefix(3);
  // Conversion is in base 10, so leading zeros do not matter: "010000" gives 10000. A key that
  // does not start with a number throws and fails the test.
  return std::stoull(std::string(key));
}

TEST(MysqlTablesTest, HoldsEveryFamilyInItsKeyForm) {
  EXPECT_EQ(ErrorCode.size(), 5320u);
  EXPECT_EQ(tablecheck::CheckRows(&ErrorCode), "");
  std::map<std::string, size_t> families;
  std::set<std::string_view> symbols;
  for (const TextLabel& row : ErrorCode.rows()) {
    const std::string_view key = ErrorCode.Key(row);
    const std::string_view symbol = *ErrorCode.Lookup(key);
    // Insertion reports false for a symbol seen before, so symbols must be unique. The set stores
    // views into the table's text, not copies.
    EXPECT_TRUE(symbols.insert(symbol).second) << "twice: " << symbol;
    const uint64_t n = Number(key);
    if (n >= 10000) {
      EXPECT_EQ(key.size(), 9u) << key;
      EXPECT_TRUE(key.starts_with("MY-")) << key;
    } else {
      // Printing the number again must give the key back, which rules out leading zeros and
      // trailing characters.
      EXPECT_EQ(std::to_string(n), key);
    }
    EXPECT_GE(symbol.size(), 5u) << key;
    EXPECT_LE(symbol.size(), 64u) << key;
    // The bounds are tried in rising order, so each branch needs just its upper limit: 2047 passes
    // the first two and lands in "client". A stray code from 92 to 999 would count as "server1"
    // and upset that total.
    const char* family = n <= 91     ? "global"
                         : n < 2000  ? "server1"
                         : n < 3000  ? "client"
                         : n < 10000 ? "server3"
                                     : "server10";
    ++families[family];
    const std::string_view lead = n <= 91 ? "EE_" : n >= 2000 && n < 3000 ? "CR_" : "ER_";
    EXPECT_TRUE(symbol.starts_with(lead) || (lead == "ER_" && symbol.starts_with("WARN_")))
        << key << " " << symbol;
    // This one symbol contains "IPv6" with a small v, which the upper-case rule would reject.
    if (key != "MY-011332") {
      EXPECT_EQ(symbol.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_"),
                std::string_view::npos)
          << key;
    }
  }
  // The totals add up to the table size checked above: 90 + 794 + 713 + 3652 + 71 = 5320. A change
  // in rows must be carried into both places.
  const std::map<std::string, size_t> want = {
      {"global", 90}, {"server1", 794}, {"server3", 713}, {"server10", 3652}, {"client", 71}};
  EXPECT_EQ(families, want);
}

// Every code of the numbered block but 22 has the symbol of its rank.
TEST(MysqlTablesTest, TheNumberedBlockFollowsItsRule) {
  // These codes have symbols of their own but still use up their rank: 11981, right after a run of
  // them, is ER_IB_MSG_156.
  const std::set<uint64_t> own = {11974, 11975, 11976, 11977, 11978, 11979, 11980, 12127,
                                  12177, 12191, 12213, 12214, 12390, 12478, 12909, 12991,
                                  12992, 12994, 12996, 12998, 13000, 13015};
  for (uint64_t n = 11825; n <= 13095; ++n) {
    char key[16];
    std::snprintf(key, sizeof key, "MY-%06llu", static_cast<unsigned long long>(n));
    const std::optional<std::string_view> symbol = ErrorCode.Lookup(key);
    // Stops the test on a gap, because the symbol is dereferenced below.
    ASSERT_TRUE(symbol.has_value()) << key;
    const std::string rule = "ER_IB_MSG_" + std::to_string(n - 11825);
    if (own.contains(n)) {
      // Keeps the exception list exact: a listed code that does follow the rule fails.
      EXPECT_NE(*symbol, rule) << key;
    } else {
      EXPECT_EQ(*symbol, rule) << key;
    }
  }
}

TEST(MysqlTablesTest, KeysAreLookedUpExactly) {
  // A number must be written in the form of its range: "MY-010000" is found, but "10000" and
  // "MY-10000" are not. MY-013168 carries 1271 although 13168 - 11825 = 1343, so the rank rule
  // ends with the block.
  const std::pair<std::string_view, std::optional<std::string_view>> cases[] = {
      {"1002", "ER_NO"},
      {"8", std::nullopt},
      {"0", std::nullopt},
      {"1000", std::nullopt},
      {"1001", std::nullopt},
      {"01002", std::nullopt},
      {"1002 ", std::nullopt},
      {"10000", std::nullopt},
      {"MY-010000", "ER_PARSER_TRACE"},
      {"my-010000", std::nullopt},
      {"MY-10000", std::nullopt},
      {"MY-011825", "ER_IB_MSG_0"},
      {"MY-013095", "ER_IB_MSG_1270"},
      {"MY-011974", "ER_IB_CLONE_INTERNAL"},
      {"MY-011332", "ER_XPLUGIN_IPv6_AVAILABLE"},
      {"MY-013168", "ER_IB_MSG_1271"},
      {"91", "EE_FAILED_TO_RESET_BEFORE_SECONDARY_IGNORABLE_CHAR"},
      {"92", std::nullopt},
      {"2000", "CR_UNKNOWN_ERROR"},
      {"2070", "CR_DNS_SRV_LOOKUP_FAILED"},
      {"2071", std::nullopt},
      {"2047", "CR_CONN_UNKNOW_PROTOCOL"},
      {"1045", "ER_ACCESS_DENIED_ERROR"},
      {"MY-013700", std::nullopt},
  };
  for (const auto& [key, want] : cases) EXPECT_EQ(ErrorCode.Lookup(key), want) << key;
}

}  // namespace
}  // namespace ostrel::decoder::enums::mysql
