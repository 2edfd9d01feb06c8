// The export's settings: defaults, the port's bounds whether or not it is
// enabled, and what it needs once it is.

#include "outputs/riskiq/conf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "outputs/riskiq/riskiq.h"

namespace ostrel::outputs::riskiq {
namespace {

// The empty map stands in for the process environment, so variables set on the machine running the
// test do not matter. It also shows that the defaults themselves pass the checks.
TEST(ConfTest, Defaults) {
  auto conf = NewConf(envconf::MapLookup({}));
  ASSERT_TRUE(conf.has_value()) << conf.error();
  EXPECT_FALSE((*conf)->Enable);
  EXPECT_EQ((*conf)->Host, kDefaultHost);
  EXPECT_EQ((*conf)->Port, 20000);
  EXPECT_EQ((*conf)->CustomerUUID, "");
  EXPECT_EQ((*conf)->CustomerEncryptionKey, "");
  EXPECT_EQ((*conf)->PoolSize, 0);
}

// Loads as it stands, so a case that changes one variable fails through that variable alone. The
// key's 24 Base64 characters, two of them padding, make 16 bytes.
const std::map<std::string, std::string> kEnabled = {
    {"NV_RUZU_OUTPUT_RISKIQ_ENABLE", "true"},
    {"NV_RUZU_OUTPUT_RISKIQ_HOST", "127.0.0.1"},
    {"NV_RUZU_OUTPUT_RISKIQ_CUSTOMER_UUID", "0f8fad5b-d9cb-469f-a165-70867728950e"},
    {"NV_RUZU_OUTPUT_RISKIQ_CUSTOMER_ENCRYPTION_KEY", "AAECAwQFBgcICQoLDA0ODw=="}};

// Works on a copy of kEnabled. A change to an empty value leaves the variable set but empty; it
// does not remove it.
std::map<std::string, std::string> Enabled(std::map<std::string, std::string> changes) {
  std::map<std::string, std::string> env = kEnabled;
  for (auto& [name, value] : changes) env[name] = value;
  return env;
}

struct Case {
  std::string_view name;
  std::map<std::string, std::string> env;
  std::string_view errorField;  // empty: loads
};

class LoadTest : public ::testing::TestWithParam<Case> {};

TEST_P(LoadTest, Loads) {
  auto conf = NewConf(envconf::MapLookup(GetParam().env));
  if (GetParam().errorField.empty()) {
    EXPECT_TRUE(conf.has_value()) << conf.error();
  } else {
    ASSERT_FALSE(conf.has_value());
    // Compares only a part of the error, the field or the variable it must name, so its wording
    // may change freely.
    EXPECT_THAT(conf.error(), ::testing::HasSubstr(std::string(GetParam().errorField)));
  }
}

// 0 and 65536 lie just outside the port's range and 65535 is its upper end; the two bad ones are
// refused though nothing enables the export. An empty UUID, key or host is refused once it is
// enabled. A pool size of -2 loads, because Pool::Size replaces whatever is below 1.
INSTANTIATE_TEST_SUITE_P(
    RiskIQ, LoadTest,
    ::testing::Values(
        Case{"DisabledPortZero", {{"NV_RUZU_OUTPUT_RISKIQ_PORT", "0"}}, "Port"},
        Case{"DisabledPortAboveTheRange", {{"NV_RUZU_OUTPUT_RISKIQ_PORT", "65536"}}, "Port"},
        Case{"PortNotANumber",
             {{"NV_RUZU_OUTPUT_RISKIQ_PORT", "udp"}},
             "NV_RUZU_OUTPUT_RISKIQ_PORT"},
        Case{"DisabledWithoutKeyOrUuid", {{"NV_RUZU_OUTPUT_RISKIQ_ENABLE", "false"}}, ""},
        Case{"Enabled", kEnabled, ""},
        Case{"EnabledHighestPort", Enabled({{"NV_RUZU_OUTPUT_RISKIQ_PORT", "65535"}}), ""},
        Case{"EnabledWithoutUuid", Enabled({{"NV_RUZU_OUTPUT_RISKIQ_CUSTOMER_UUID", ""}}),
             "CustomerUUID"},
        Case{"EnabledWithoutKey", Enabled({{"NV_RUZU_OUTPUT_RISKIQ_CUSTOMER_ENCRYPTION_KEY", ""}}),
             "CustomerEncryptionKey"},
        Case{"EnabledWithoutHost", Enabled({{"NV_RUZU_OUTPUT_RISKIQ_HOST", ""}}), "Host"},
        // The key is first tried when an instance starts.
        Case{"EnabledKeyNotBase64",
             Enabled({{"NV_RUZU_OUTPUT_RISKIQ_CUSTOMER_ENCRYPTION_KEY", "not a key"}}), ""},
        Case{"NegativePoolSize", {{"NV_RUZU_OUTPUT_RISKIQ_POOL_SIZE", "-2"}}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConfTest, PoolSizeBelowOneIsHalfTheWorkersRoundedUp) {
  // Hides the outer Case within this test.
  struct Case {
    int64_t poolSize;
    int64_t workers;
    int64_t want;
  };
  // (5 + 1) / 2 is 3; (1 + 1) / 2 is 1, so a single worker still gets an instance; (4 + 1) / 2 is
  // cut to 2. A configured 7 stays 7 even with only 4 workers.
  for (const Case& c : {Case{0, 5, 3}, Case{0, 1, 1}, Case{-1, 4, 2}, Case{7, 4, 7}}) {
    Conf conf;
    conf.PoolSize = c.poolSize;
    EXPECT_EQ(Pool::Size(conf, c.workers), c.want) << c.poolSize << " " << c.workers;
  }
}

}  // namespace
}  // namespace ostrel::outputs::riskiq
