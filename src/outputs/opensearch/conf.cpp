#include "outputs/opensearch/conf.h"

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
      search::IndexNameRows<Conf, kPrefix>(),
      search::IndexTemplateSwitchRows<Conf, kPrefix>(),
      F(&Conf::Addresses, "Addresses", "NV_RUZU_OUTPUT_OPENSEARCH_ADDRESSES", "127.0.0.1:9200",
        kOn),
      F(&Conf::Username, "Username", "NV_RUZU_OUTPUT_OPENSEARCH_USERNAME", "admin", ""),
      F(&Conf::Password, "Password", "NV_RUZU_OUTPUT_OPENSEARCH_PASSWORD", "quelt", ""),
      search::TransportRows<Conf, kPrefix>(),
      search::IndexTemplateIndexRows<Conf, kPrefix>(),
      search::IndexTemplatePolicyRows<Conf, kPrefix>(),
      search::ClientCertificateRows<Conf, kPrefix>());
  return search::LoadSettings(kFields, lookup);
}

}  // namespace ostrel::outputs::opensearch
