#include "outputs/opensearch/conf.h"

#include "conf/validations/validations.h"
#include "outputs/search/settings.h"

namespace ostrel::outputs::opensearch {

std::expected<std::shared_ptr<Conf>, std::string> NewConf(const envconf::LookupFn& lookup) {
  using envconf::F;
  using envconf::kPlainInt;
  constexpr std::string_view kOn = search::kRequiredWhenEnabled;
  constexpr envconf::Literal kPrefix = "NV_RUZU_OUTPUT_OPENSEARCH_";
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
      search::IndexTemplateSwitchRows<Conf, kPrefix>(),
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
      search::IndexTemplateIndexRows<Conf, kPrefix>(),
      search::IndexTemplatePolicyRows<Conf, kPrefix>(),
      search::ClientCertificateRows<Conf, kPrefix>());
  auto conf = envconf::NewConf(kFields, {conf::validations::DirIfSet, conf::validations::FileIfSet},
                               lookup);
  if (!conf) return std::unexpected(std::move(conf.error()));
  return std::make_shared<Conf>(std::move(*conf));
}

}  // namespace ostrel::outputs::opensearch
