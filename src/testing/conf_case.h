#pragma once

// The settings table that every output's tests start with: a case names an
// environment and, when the load must fail, the setting its error names
// (or, for a few outputs, only whether it loads).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <expected>
#include <map>
#include <ostream>
#include <string>
#include <string_view>

namespace ostrel::testing {

struct ConfCase {
  std::string_view name;
  std::map<std::string, std::string> env;
  std::string_view errorField;  // empty: loads
};

inline void PrintTo(const ConfCase& c, std::ostream* os) { *os << c.name; }

// Checks a load against its case: it loads, or it fails naming the field.
template <typename T>
void ExpectLoad(const std::expected<T, std::string>& conf, const ConfCase& c) {
  if (c.errorField.empty()) {
    EXPECT_TRUE(conf.has_value()) << conf.error();
  } else {
    ASSERT_FALSE(conf.has_value());
    EXPECT_THAT(conf.error(), ::testing::HasSubstr(std::string(c.errorField)));
  }
}

// A case of settings that load or fail as a whole, for outputs whose
// errors are not told apart by the setting they name.
struct LoadCase {
  std::string_view name;
  std::map<std::string, std::string> env;
  bool ok;
};

inline void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

// Checks that a load succeeds exactly when its case says so.
template <typename T>
void ExpectLoad(const std::expected<T, std::string>& conf, const LoadCase& c) {
  EXPECT_EQ(conf.has_value(), c.ok) << (conf ? "" : conf.error());
}

// The variables of one settings record, by what follows its prefix:
// with Var{"NV_RUZU_OUTPUT_X_"}, Var("ENABLE") is "NV_RUZU_OUTPUT_X_ENABLE".
struct EnvPrefix {
  std::string prefix;
  std::string operator()(std::string_view suffix) const { return prefix + std::string(suffix); }
};

// Names a parameterized test's instance after its case's `name`.
struct ParamName {
  template <typename Info>
  std::string operator()(const Info& info) const {
    return std::string(info.param.name);
  }
};

}  // namespace ostrel::testing

// The settings test of one output: the fixture ConfTest over cases of
// `Case` (ConfCase or LoadCase) and its one test, which loads each case's
// environment with `load` (NewConf, or a callable taking the lookup) and
// checks the result against the case. Each test file instantiates ConfTest
// with its own cases.
#define OSTREL_CONF_TEST(Case, load)                                                     \
  class ConfTest : public ::testing::TestWithParam<::ostrel::testing::Case> {};          \
  TEST_P(ConfTest, Loads) {                                                              \
    ::ostrel::testing::ExpectLoad((load)(::ostrel::envconf::MapLookup(GetParam().env)),  \
                                  GetParam());                                           \
  }
