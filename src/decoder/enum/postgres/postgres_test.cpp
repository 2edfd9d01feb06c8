/*
 * Tests the SQLSTATE table from two sides. The first test has CheckRows confirm order, bounds and
 * self-lookup, then walks the rows to test the form of keys and labels and to gather sets whose
 * sizes are compared after the loop. The second looks up literal texts and compares optional
 * results, so an absent code must give nothing.
 */
#include "decoder/enum/postgres/postgres.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "decoder/enum/table_check.h"

namespace ostrel::decoder::enums::postgres {
namespace {

TEST(PostgresTablesTest, HoldsEveryCodeOnceWithItsConditionName) {
  EXPECT_EQ(ErrorCode.size(), 258u);
  EXPECT_EQ(tablecheck::CheckRows(&ErrorCode), "");
  // Labels may repeat: 258 rows share 253 distinct ones, since a condition such as
  // null_value_not_allowed stands under both 22004 and 39004.
  std::set<std::string_view> labels;
  std::set<std::string> classes;
  std::set<std::string> class_rows;
  for (const TextLabel& row : ErrorCode.rows()) {
    const std::string_view key = ErrorCode.Key(row);
    const std::string_view label = *ErrorCode.Lookup(key);
    labels.insert(label);
    // A key of another length ends the test here, because substr(2) below throws on a key shorter
    // than two characters.
    ASSERT_EQ(key.size(), 5u) << key;
    for (char c : key) EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) << key;
    EXPECT_GE(label.size(), 7u) << key;
    EXPECT_LE(label.size(), 52u) << key;
    EXPECT_EQ(label.find_first_not_of("abcdefghijklmnopqrstuvwxyz_"), std::string_view::npos)
        << key;
    classes.insert(std::string(key.substr(0, 2)));
    // "42P01" adds "42" to classes alone, while "08000" adds "08" to both sets, so a class without
    // its 000 row leaves them unequal.
    if (key.substr(2) == "000") class_rows.insert(std::string(key.substr(0, 2)));
  }
  EXPECT_EQ(labels.size(), 253u);
  EXPECT_EQ(classes.size(), 43u);
  EXPECT_EQ(class_rows, classes);  // every class has its own row
}

TEST(PostgresTablesTest, LooksUpExactFiveCharacterTexts) {
  struct Case {
    std::string_view code;
    std::optional<std::string_view> want;
  };
  const Case cases[] = {
      {"42P01", "undefined_table"},
      {"00000", "successful_completion"},
      {"XX002", "index_corrupted"},
      {"01004", "string_data_right_truncation"},
      {"22001", "string_data_right_truncation"},
      {"22004", "null_value_not_allowed"},
      {"39004", "null_value_not_allowed"},
      {"08000", "connection_exception"},
      {"HV000", "fdw_error"},
      {"0100C", "dynamic_result_sets_returned"},
      {"2202E", "array_subscript_error"},
      {"428C9", "generated_always"},
      {"HV00B", "fdw_invalid_handle"},
      {"22P02", "invalid_text_representation"},
      {"22030", "duplicate_json_object_key_value"},
      {"22031", "invalid_argument_for_sql_json_datetime_function"},
      {"2203F", "sql_json_scalar_required"},
      {"08002", std::nullopt},  // no fall-back to the class row
      {"42p01", std::nullopt},
      {" 42P01", std::nullopt},
      {"42P01 ", std::nullopt},
      {"42P0", std::nullopt},
      {"42P011", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ErrorCode.Lookup(c.code), c.want) << "\"" << c.code << "\"";
  }
}

}  // namespace
}  // namespace ostrel::decoder::enums::postgres
