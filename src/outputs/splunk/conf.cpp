#include "outputs/splunk/conf.h"

namespace ostrel::outputs::splunk {

std::expected<std::shared_ptr<Conf>, std::string> NewConf(const envconf::LookupFn& lookup) {
  using envconf::F;
  static const auto kFields = envconf::Fields<Conf>(
      "Conf", F(&Conf::Enable, "Enable", "NV_RUZU_OUTPUT_SPLUNK_HEC_ENABLE", "false", ""),
      F(&Conf::PoolSize, "PoolSize", "NV_RUZU_OUTPUT_SPLUNK_HEC_POOL_SIZE", "1", "min=0",
        envconf::kPlainInt));
  auto conf = envconf::NewConf(kFields, {}, lookup);
  if (!conf) return std::unexpected(std::move(conf.error()));
  return std::make_shared<Conf>(std::move(*conf));
}

}  // namespace ostrel::outputs::splunk
