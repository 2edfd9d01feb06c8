#pragma once

// The Elasticsearch output's settings.

#include <cstdint>
#include <expected>
#include <memory>
#include <string>

#include "envconf/envconf.h"

namespace ostrel::outputs::elasticsearch {

struct Conf {
  bool Enable = false;
  bool EnableNew = false;  // the batched HTTP framework instead of the bulk indexer
  int64_t BatchPoolSize = 1;  // batchers; the HTTP-framework way only
  bool ECSEnable = false;
  int64_t BatchDeadline = 2000;     // milliseconds
  int64_t BatchMaxBytes = 8388608;  // bytes
  int64_t PoolSize = 0;             // tasks; below 1 the fan-out picks its default
  std::string TimestampSource = "end";
  std::string IndexPeriod = "daily";
  std::string IndexSuffix;
  bool IndexTemplateEnable = true;
  bool IndexTemplateOverwrite = true;
  std::string Addresses = "127.0.0.1:9200";  // host:port, separated by ","
  std::string Username = "elastic";
  std::string Password = "vorplent";  // a credential: sent, never logged
  std::string CloudID;                // when set, Addresses is not used
  std::string APIKey;                 // a credential: sent, never logged
  std::string ClientCACertFilepath;
  std::string ClientCertFilepath;
  std::string ClientKeyFilepath;
  bool TLSEnable = false;
  bool TLSSkipVerification = false;
  std::string TLSCACertFilepath;
  bool RetryEnable = true;
  bool RetryOnTimeoutEnable = true;
  int64_t MaxRetries = 3;       // attempts in all; 0 means 3
  int64_t RetryBackoff = 1000;  // milliseconds, times the attempt number
  int64_t IndexTemplateShards = 3;
  int64_t IndexTemplateReplicas = 1;
  std::string IndexTemplateRefreshInterval = "10s";
  std::string IndexTemplateCodec = "best_compression";
  std::string IndexTemplateILMLifecycle;
  std::string IndexTemplateILMRolloverAlias;
  std::string IndexTemplateISMPolicy;
  std::string IndexTemplatePipelineDefault = "_none";
  std::string IndexTemplatePipelineFinal = "_none";
};

// The rows NewConf loads, in the order it reports their errors; written
// from data/settings/outputs/elasticsearch.tsv by scripts/gen_settings.py.
const envconf::Table<Conf>& SettingsTable();

// Loads Conf from the NV_RUZU_OUTPUT_ELASTICSEARCH_* variables (or `lookup`).
std::expected<std::shared_ptr<Conf>, std::string> NewConf(
    const envconf::LookupFn& lookup = envconf::LookupProcessEnv);

}  // namespace ostrel::outputs::elasticsearch
