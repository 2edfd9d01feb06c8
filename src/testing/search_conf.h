#pragma once

// The settings that the search outputs (Elasticsearch, OpenSearch) share:
// the same names after their own prefix, the same rules and the same
// defaults. Each output's test runs these beside the cases of its own.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "testing/conf_case.h"

namespace ostrel::testing {

// The cases every search output's settings pass; `prefix` is the
// output's, "NV_RUZU_OUTPUT_OPENSEARCH_".
inline std::vector<ConfCase> SearchConfCases(std::string_view prefix) {
  const EnvPrefix Var{std::string(prefix)};
  const std::string kOn = Var("ENABLE");
  return {
      ConfCase{"Defaults", {}, ""},
      ConfCase{"EnabledWithDefaults", {{kOn, "true"}}, ""},
      ConfCase{"EnabledWithoutAddresses", {{kOn, "true"}, {Var("ADDRESSES"), ""}}, "Addresses"},
      ConfCase{"DisabledWithoutAddresses", {{Var("ADDRESSES"), ""}}, ""},
      ConfCase{"TinyBatch", {{kOn, "true"}, {Var("BATCH_MAX_BYTES"), "99"}}, "BatchMaxBytes"},
      ConfCase{"SmallestBatch", {{kOn, "true"}, {Var("BATCH_MAX_BYTES"), "100"}}, ""},
      ConfCase{"UnknownTimestampSource", {{kOn, "true"}, {Var("TIMESTAMP_SOURCE"), "first"}},
               "TimestampSource"},
      ConfCase{"UnknownPeriod", {{kOn, "true"}, {Var("INDEX_PERIOD"), "hourly"}}, "IndexPeriod"},
      ConfCase{"NoShards", {{kOn, "true"}, {Var("INDEX_TEMPLATE_SHARDS"), "0"}},
               "IndexTemplateShards"},
      ConfCase{"UnknownCodec", {{kOn, "true"}, {Var("INDEX_TEMPLATE_CODEC"), "lz4"}},
               "IndexTemplateCodec"},
      ConfCase{"MissingCAFile", {{Var("TLS_CA_CERT_FILEPATH"), "/nonexistent/ca.pem"}},
               "TLSCACertFilepath"},
  };
}

// Checks the defaults of the settings every search output has.
template <typename Conf>
void ExpectSearchDefaults(const Conf& c) {
  EXPECT_FALSE(c.Enable);
  EXPECT_FALSE(c.ECSEnable);
  EXPECT_EQ(c.BatchPoolSize, 1);
  EXPECT_EQ(c.BatchDeadline, 2000);
  EXPECT_EQ(c.BatchMaxBytes, 8388608);
  EXPECT_EQ(c.TimestampSource, "end");
  EXPECT_EQ(c.IndexPeriod, "daily");
  EXPECT_EQ(c.IndexSuffix, "");
  EXPECT_TRUE(c.IndexTemplateEnable);
  EXPECT_TRUE(c.IndexTemplateOverwrite);
  EXPECT_EQ(c.Addresses, "127.0.0.1:9200");
  EXPECT_FALSE(c.TLSEnable);
  EXPECT_FALSE(c.TLSSkipVerification);
  EXPECT_EQ(c.TLSCACertFilepath, "");
  EXPECT_TRUE(c.RetryEnable);
  EXPECT_TRUE(c.RetryOnTimeoutEnable);
  EXPECT_EQ(c.MaxRetries, 3);
  EXPECT_EQ(c.RetryBackoff, 1000);
  EXPECT_EQ(c.IndexTemplateShards, 3);
  EXPECT_EQ(c.IndexTemplateReplicas, 1);
  EXPECT_EQ(c.IndexTemplateRefreshInterval, "10s");
  EXPECT_EQ(c.IndexTemplateCodec, "best_compression");
  EXPECT_EQ(c.IndexTemplateISMPolicy, "");
  EXPECT_EQ(c.IndexTemplatePipelineDefault, "_none");
  EXPECT_EQ(c.IndexTemplatePipelineFinal, "_none");
  EXPECT_EQ(c.ClientCACertFilepath, "");
  EXPECT_EQ(c.ClientCertFilepath, "");
  EXPECT_EQ(c.ClientKeyFilepath, "");
}

}  // namespace ostrel::testing

// The settings test of a search output whose variables begin with
// `kPrefix`: OSTREL_CONF_TEST over the output's NewConf, the shared cases
// instantiated as <Suite>Shared, and `Var` and `kOn` (the prefix's
// ENABLE) for the cases of the output's own.
#define OSTREL_SEARCH_CONF_TEST(Suite, kPrefix)                                  \
  OSTREL_CONF_TEST(ConfCase, NewConf)                                            \
  const ::ostrel::testing::EnvPrefix Var{kPrefix};                               \
  const std::string kOn = Var("ENABLE");                                         \
  INSTANTIATE_TEST_SUITE_P(Suite##Shared, ConfTest,                              \
                           ::testing::ValuesIn(::ostrel::testing::SearchConfCases(Var.prefix)), \
                           ::ostrel::testing::ParamName())
