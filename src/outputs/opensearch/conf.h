#pragma once

// The OpenSearch output's settings, from the NV_RUZU_OUTPUT_OPENSEARCH_*
// variables.

#include <cstdint>
#include <expected>
#include <memory>
#include <string>

#include "envconf/envconf.h"

namespace ostrel::outputs::opensearch {

struct Conf {
  bool Enable = false;
  bool ECSEnable = false;
  int64_t BatchPoolSize = 1;
  int64_t BatchDeadline = 2000;  // milliseconds
  int64_t BatchMaxBytes = 8388608;
  int64_t PoolSize = 1;  // sending workers; below 1 the fan-out sets W
  std::string TimestampSource = "end";
  std::string IndexPeriod = "daily";
  std::string IndexSuffix;
  bool IndexTemplateEnable = true;
  bool IndexTemplateOverwrite = true;
  std::string Addresses = "127.0.0.1:9200";  // host:port, comma-separated
  std::string Username = "admin";            // Basic authentication of every request
  std::string Password = "quelt";            // a secret: never logged
  bool TLSEnable = false;
  bool TLSSkipVerification = false;
  std::string TLSCACertFilepath;
  // Loaded and checked; the output's requests do not use them.
  bool RetryEnable = true;
  bool RetryOnTimeoutEnable = true;
  int64_t MaxRetries = 3;
  int64_t RetryBackoff = 1000;
  int64_t IndexTemplateShards = 3;
  int64_t IndexTemplateReplicas = 1;
  std::string IndexTemplateRefreshInterval = "10s";
  std::string IndexTemplateCodec = "best_compression";
  std::string IndexTemplateISMPolicy;
  std::string IndexTemplatePipelineDefault = "_none";
  std::string IndexTemplatePipelineFinal = "_none";
  // Checked to name files; no client certificate is presented.
  std::string ClientCACertFilepath;
  std::string ClientCertFilepath;
  std::string ClientKeyFilepath;
};

// The rows NewConf loads, in the order it reports their errors; written
// from data/settings/outputs/opensearch.tsv by scripts/gen_settings.py.
const envconf::Table<Conf>& SettingsTable();

// Loads Conf from the NV_RUZU_OUTPUT_OPENSEARCH_* variables (or `lookup`).
std::expected<std::shared_ptr<Conf>, std::string> NewConf(
    const envconf::LookupFn& lookup = envconf::LookupProcessEnv);

}  // namespace ostrel::outputs::opensearch
