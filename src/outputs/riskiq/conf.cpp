#include "outputs/riskiq/conf.h"

namespace ostrel::outputs::riskiq {

std::expected<std::shared_ptr<Conf>, std::string> NewConf(const envconf::LookupFn& lookup) {
  using envconf::F;
  static const auto kFields = envconf::Fields<Conf>(
      "Conf", F(&Conf::Enable, "Enable", "NV_RUZU_OUTPUT_RISKIQ_ENABLE", "false", ""),
      F(&Conf::Host, "Host", "NV_RUZU_OUTPUT_RISKIQ_HOST", kDefaultHost, "required_if=Enable true"),
      F(&Conf::Port, "Port", "NV_RUZU_OUTPUT_RISKIQ_PORT", "20000",
        "required_if=Enable true,min=1,max=65535", envconf::kPlainInt),
      F(&Conf::CustomerUUID, "CustomerUUID", "NV_RUZU_OUTPUT_RISKIQ_CUSTOMER_UUID", envconf::kNone,
        "required_if=Enable true"),
      F(&Conf::CustomerEncryptionKey, "CustomerEncryptionKey",
        "NV_RUZU_OUTPUT_RISKIQ_CUSTOMER_ENCRYPTION_KEY", envconf::kNone, "required_if=Enable true"),
      F(&Conf::PoolSize, "PoolSize", "NV_RUZU_OUTPUT_RISKIQ_POOL_SIZE", envconf::kNone, "",
        envconf::kPlainInt));
  auto conf = envconf::NewConf(kFields, {}, lookup);
  if (!conf) return std::unexpected(std::move(conf.error()));
  return std::make_shared<Conf>(std::move(*conf));
}

}  // namespace ostrel::outputs::riskiq
