#include "outputs/elasticsearch/conf.h"

#include "outputs/search/settings.h"

namespace ostrel::outputs::elasticsearch {

std::expected<std::shared_ptr<Conf>, std::string> NewConf(const envconf::LookupFn& lookup) {
  using envconf::F;
  using envconf::kNone;
  using envconf::kPlainInt;
  constexpr std::string_view kOn = search::kRequiredWhenEnabled;
  constexpr envconf::Literal kPrefix = "NV_RUZU_OUTPUT_ELASTICSEARCH_";
  static const auto kFields = envconf::Fields<Conf>(
      "Conf", F(&Conf::Enable, "Enable", "NV_RUZU_OUTPUT_ELASTICSEARCH_ENABLE", "false", ""),
      F(&Conf::EnableNew, "EnableNew", "NV_RUZU_OUTPUT_ELASTICSEARCH_ENABLE_NEW", "false", ""),
      F(&Conf::BatchPoolSize, "BatchPoolSize", "NV_RUZU_OUTPUT_ELASTICSEARCH_BATCH_POOL_SIZE", "1",
        "", kPlainInt),
      F(&Conf::ECSEnable, "ECSEnable", "NV_RUZU_OUTPUT_ELASTICSEARCH_ECS_ENABLE", "false", ""),
      F(&Conf::BatchDeadline, "BatchDeadline", "NV_RUZU_OUTPUT_ELASTICSEARCH_BATCH_DEADLINE",
        "2000", kOn, kPlainInt),
      F(&Conf::BatchMaxBytes, "BatchMaxBytes", "NV_RUZU_OUTPUT_ELASTICSEARCH_BATCH_MAX_BYTES",
        "8388608", "required_if=Enable true,min=100", kPlainInt),
      F(&Conf::PoolSize, "PoolSize", "NV_RUZU_OUTPUT_ELASTICSEARCH_POOL_SIZE", kNone, "",
        kPlainInt),
      search::IndexNameRows<Conf, kPrefix>(),
      search::IndexTemplateSwitchRows<Conf, kPrefix>(),
      F(&Conf::Addresses, "Addresses", "NV_RUZU_OUTPUT_ELASTICSEARCH_ADDRESSES", "127.0.0.1:9200",
        kOn),
      F(&Conf::Username, "Username", "NV_RUZU_OUTPUT_ELASTICSEARCH_USERNAME", "elastic", ""),
      F(&Conf::Password, "Password", "NV_RUZU_OUTPUT_ELASTICSEARCH_PASSWORD", "vorplent", ""),
      F(&Conf::CloudID, "CloudID", "NV_RUZU_OUTPUT_ELASTICSEARCH_CLOUD_ID", "", ""),
      F(&Conf::APIKey, "APIKey", "NV_RUZU_OUTPUT_ELASTICSEARCH_API_KEY", "", ""),
      search::ClientCertificateRows<Conf, kPrefix>(),
      search::TransportRows<Conf, kPrefix>(),
      search::IndexTemplateIndexRows<Conf, kPrefix>(),
      F(&Conf::IndexTemplateILMLifecycle, "IndexTemplateILMLifecycle",
        "NV_RUZU_OUTPUT_ELASTICSEARCH_INDEX_TEMPLATE_ILM_LIFECYCLE", "", ""),
      F(&Conf::IndexTemplateILMRolloverAlias, "IndexTemplateILMRolloverAlias",
        "NV_RUZU_OUTPUT_ELASTICSEARCH_INDEX_TEMPLATE_ILM_ROLLOVER_ALIAS", "",
        "required_if=IndexPeriod rollover"),
      search::IndexTemplatePolicyRows<Conf, kPrefix>());
  return search::LoadSettings(kFields, lookup);
}

}  // namespace ostrel::outputs::elasticsearch
