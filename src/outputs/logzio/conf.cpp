#include "outputs/logzio/conf.h"

namespace ostrel::outputs::logzio {

std::expected<std::shared_ptr<Conf>, std::string> NewConf(const decoder::nflow::Conf&,
                                                          const envconf::LookupFn& lookup) {
  using envconf::F;
  static const auto kFields = envconf::Fields<Conf>(
      "Conf", F(&Conf::Enable, "Enable", "NV_RUZU_OUTPUT_LOGZIO_ENABLE", "false", ""),
      F(&Conf::PoolSize, "PoolSize", "NV_RUZU_OUTPUT_LOGZIO_POOL_SIZE", "1", "min=0",
        envconf::kPlainInt));
  auto conf = envconf::NewConf(kFields, {}, lookup);
  if (!conf) return std::unexpected(std::move(conf.error()));
  return std::make_shared<Conf>(std::move(*conf));
}

}  // namespace ostrel::outputs::logzio
