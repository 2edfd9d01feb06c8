#include "outputs/elasticsearch/conf.h"

namespace ostrel::outputs::elasticsearch {

std::expected<std::shared_ptr<Conf>, std::string> NewConf(const envconf::LookupFn& lookup) {
  using envconf::F;
  static const auto kFields = envconf::Fields<Conf>(
      "Conf", F(&Conf::Enable, "Enable", "NV_RUZU_OUTPUT_ELASTICSEARCH_ENABLE", "false", ""),
      F(&Conf::PoolSize, "PoolSize", "NV_RUZU_OUTPUT_ELASTICSEARCH_POOL_SIZE", envconf::kNone, "",
        envconf::kPlainInt));
  auto conf = envconf::NewConf(kFields, {}, lookup);
  if (!conf) return std::unexpected(std::move(conf.error()));
  return std::make_shared<Conf>(std::move(*conf));
}

}  // namespace ostrel::outputs::elasticsearch
