/*
 * Checks how the queue size loads, first through a lookup over a map, then from the real
 * environment of the test process. Both paths must accept a missing variable as 0 and refuse -1
 * under the minimum rule.
 */
#include "conf/conf.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace ostrel::conf {
namespace {

constexpr char kVar[] = "NV_RUZU_RECORD_STREAM_MAX_SIZE";

TEST(ConfNewConf, LoadsTheRecordQueueSize) {
  struct Case {
    std::optional<std::string> value;  // nullopt: unset
    std::optional<int64_t> want;       // nullopt: `error`
    std::string error;
  };
  const Case cases[] = {
      {std::nullopt, 0, ""},
      {"0", 0, ""},
      {"100", 100, ""},
      {"0x400", 1024, ""},
      {"-1", std::nullopt,
       "Key: 'Conf.RecordStreamMaxSize' Error:Field validation for 'RecordStreamMaxSize' failed "
       "on the 'min' tag"},
      {"", std::nullopt,
       "invalid value -  config field: \"RecordStreamMaxSize\", env var: "
       "\"NV_RUZU_RECORD_STREAM_MAX_SIZE\", valid value type: \"int64\""},
      {"lots", std::nullopt,
       "invalid value -  config field: \"RecordStreamMaxSize\", env var: "
       "\"NV_RUZU_RECORD_STREAM_MAX_SIZE\", valid value type: \"int64\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.value_or("(unset)"));
    std::map<std::string, std::string> env;
    // An unset variable has to stay out of the map: a missing one loads as 0, while an empty one
    // is an error.
    if (c.value) env[kVar] = *c.value;
    const auto got = NewConf(envconf::MapLookup(env));
    if (c.want) {
      ASSERT_TRUE(got.has_value()) << got.error();
      EXPECT_EQ(got->RecordStreamMaxSize, *c.want);
    } else {
      ASSERT_FALSE(got.has_value());
      EXPECT_EQ(got.error(), c.error);
    }
  }
}

TEST(ConfNewConf, ReadsTheProcessEnvironmentByDefault) {
  // A value the rule refuses proves that the default lookup reads the process environment, since
  // an unread variable would load as 0.
  ASSERT_EQ(::setenv(kVar, "-1", 1), 0);
  const auto invalid = NewConf();
  ::unsetenv(kVar);
  // The variable is already removed here, so a failed assertion cannot leave it set for later
  // tests.
  ASSERT_FALSE(invalid.has_value());
  EXPECT_NE(invalid.error().find("'min' tag"), std::string::npos);
  const auto unset = NewConf();
  ASSERT_TRUE(unset.has_value()) << unset.error();
  EXPECT_EQ(unset->RecordStreamMaxSize, 0);
}

}  // namespace
}  // namespace ostrel::conf
