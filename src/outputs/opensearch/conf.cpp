#include "outputs/opensearch/conf.h"

#include "conf/validations/validations.h"

namespace ostrel::outputs::opensearch {

std::expected<std::shared_ptr<Conf>, std::string> NewConf(const envconf::LookupFn& lookup) {
  using envconf::F;
  using envconf::kPlainInt;
  constexpr std::string_view kOn = "required_if=Enable true";
  static const auto kFields = envconf::Fields<Conf>(
      "Conf", F(&Conf::Enable, "Enable", "NV_RUZU_OUTPUT_OPENSEARCH_ENABLE", "false", ""),
      F(&Conf::ECSEnable, "ECSEnable", "NV_RUZU_OUTPUT_OPENSEARCH_ECS_ENABLE", "false", ""),
      F(&Conf::BatchPoolSize, "BatchPoolSize", "NV_RUZU_OUTPUT_OPENSEARCH_BATCH_POOL_SIZE", "1", "",
        kPlainInt),
      F(&Conf::BatchDeadline, "BatchDeadline", "NV_RUZU_OUTPUT_OPENSEARCH_BATCH_DEADLINE", "2000",
        kOn, kPlainInt),
      F(&Conf::BatchMaxBytes, "BatchMaxBytes", "NV_RUZU_OUTPUT_OPENSEARCH_BATCH_MAX_BYTES",
        "8388608", "required_if=Enable true,min=100", kPlainInt),
      F(&Conf::PoolSize, "PoolSize", "NV_RUZU_OUTPUT_OPENSEARCH_POOL_SIZE", "1", "", kPlainInt),
      F(&Conf::TimestampSource, "TimestampSource", "NV_RUZU_OUTPUT_OPENSEARCH_TIMESTAMP_SOURCE",
        "end", "required_if=Enable true,oneof=start end export collect"),
      F(&Conf::IndexPeriod, "IndexPeriod", "NV_RUZU_OUTPUT_OPENSEARCH_INDEX_PERIOD", "daily",
        "required_if=Enable true,oneof=daily weekly monthly ilm rollover"),
      F(&Conf::IndexSuffix, "IndexSuffix", "NV_RUZU_OUTPUT_OPENSEARCH_INDEX_SUFFIX", "", ""),
      F(&Conf::IndexTemplateEnable, "IndexTemplateEnable",
        "NV_RUZU_OUTPUT_OPENSEARCH_INDEX_TEMPLATE_ENABLE", "true", ""),
      F(&Conf::IndexTemplateOverwrite, "IndexTemplateOverwrite",
        "NV_RUZU_OUTPUT_OPENSEARCH_INDEX_TEMPLATE_OVERWRITE", "true", ""),
      F(&Conf::Addresses, "Addresses", "NV_RUZU_OUTPUT_OPENSEARCH_ADDRESSES", "127.0.0.1:9200",
        kOn),
      F(&Conf::Username, "Username", "NV_RUZU_OUTPUT_OPENSEARCH_USERNAME", "admin", ""),
      F(&Conf::Password, "Password", "NV_RUZU_OUTPUT_OPENSEARCH_PASSWORD", "quelt", ""),
      F(&Conf::TLSEnable, "TLSEnable", "NV_RUZU_OUTPUT_OPENSEARCH_TLS_ENABLE", "false", ""),
      F(&Conf::TLSSkipVerification, "TLSSkipVerification",
        "NV_RUZU_OUTPUT_OPENSEARCH_TLS_SKIP_VERIFICATION", "false", ""),
      F(&Conf::TLSCACertFilepath, "TLSCACertFilepath",
        "NV_RUZU_OUTPUT_OPENSEARCH_TLS_CA_CERT_FILEPATH", "", "file_if_set"),
      F(&Conf::RetryEnable, "RetryEnable", "NV_RUZU_OUTPUT_OPENSEARCH_RETRY_ENABLE", "true", ""),
      F(&Conf::RetryOnTimeoutEnable, "RetryOnTimeoutEnable",
        "NV_RUZU_OUTPUT_OPENSEARCH_RETRY_ON_TIMEOUT_ENABLE", "true", ""),
      F(&Conf::MaxRetries, "MaxRetries", "NV_RUZU_OUTPUT_OPENSEARCH_MAX_RETRIES", "3", "",
        kPlainInt),
      F(&Conf::RetryBackoff, "RetryBackoff", "NV_RUZU_OUTPUT_OPENSEARCH_RETRY_BACKOFF", "1000", kOn,
        kPlainInt),
      F(&Conf::IndexTemplateShards, "IndexTemplateShards",
        "NV_RUZU_OUTPUT_OPENSEARCH_INDEX_TEMPLATE_SHARDS", "3", "required_if=Enable true,min=1"),
      F(&Conf::IndexTemplateReplicas, "IndexTemplateReplicas",
        "NV_RUZU_OUTPUT_OPENSEARCH_INDEX_TEMPLATE_REPLICAS", "1", ""),
      F(&Conf::IndexTemplateRefreshInterval, "IndexTemplateRefreshInterval",
        "NV_RUZU_OUTPUT_OPENSEARCH_INDEX_TEMPLATE_REFRESH_INTERVAL", "10s", kOn),
      F(&Conf::IndexTemplateCodec, "IndexTemplateCodec",
        "NV_RUZU_OUTPUT_OPENSEARCH_INDEX_TEMPLATE_CODEC", "best_compression",
        "required_if=Enable true,oneof=default best_compression"),
      F(&Conf::IndexTemplateISMPolicy, "IndexTemplateISMPolicy",
        "NV_RUZU_OUTPUT_OPENSEARCH_INDEX_TEMPLATE_ISM_POLICY", "", ""),
      F(&Conf::IndexTemplatePipelineDefault, "IndexTemplatePipelineDefault",
        "NV_RUZU_OUTPUT_OPENSEARCH_INDEX_TEMPLATE_PIPELINE_DEFAULT", "_none", kOn),
      F(&Conf::IndexTemplatePipelineFinal, "IndexTemplatePipelineFinal",
        "NV_RUZU_OUTPUT_OPENSEARCH_INDEX_TEMPLATE_PIPELINE_FINAL", "_none", kOn),
      F(&Conf::ClientCACertFilepath, "ClientCACertFilepath",
        "NV_RUZU_OUTPUT_OPENSEARCH_CLIENT_CA_CERT_FILEPATH", "",
        "required_with=ClientCertFilepath ClientKeyFilepath,file_if_set"),
      F(&Conf::ClientCertFilepath, "ClientCertFilepath",
        "NV_RUZU_OUTPUT_OPENSEARCH_CLIENT_CERT_FILEPATH", "",
        "required_with=ClientCACertFilepath ClientKeyFilepath,file_if_set"),
      F(&Conf::ClientKeyFilepath, "ClientKeyFilepath",
        "NV_RUZU_OUTPUT_OPENSEARCH_CLIENT_KEY_FILEPATH", "",
        "required_with=ClientCACertFilepath ClientCertFilepath,file_if_set"));
  auto conf = envconf::NewConf(kFields, {conf::validations::DirIfSet, conf::validations::FileIfSet},
                               lookup);
  if (!conf) return std::unexpected(std::move(conf.error()));
  return std::make_shared<Conf>(std::move(*conf));
}

}  // namespace ostrel::outputs::opensearch
