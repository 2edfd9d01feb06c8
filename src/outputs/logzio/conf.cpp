#include "outputs/logzio/conf.h"

namespace ostrel::outputs::logzio {

std::expected<std::shared_ptr<Conf>, std::string> NewConf(const decoder::nflow::Conf& decoderConf,
                                                          const envconf::LookupFn& lookup) {
  using envconf::F;
  static const auto kFields = envconf::Fields<Conf>(
      "Conf", F(&Conf::Enable, "Enable", "NV_RUZU_OUTPUT_LOGZIO_ENABLE", "false", ""),
      F(&Conf::Addresses, "Addresses", "NV_RUZU_OUTPUT_LOGZIO_ADDRESSES", "listener.logz.io:8070",
        "required_if=Enable true"),
      F(&Conf::Token, "Token", "NV_RUZU_OUTPUT_LOGZIO_TOKEN", envconf::kNone,
        "required_if=Enable true"),
      F(&Conf::TimestampSource, "TimestampSource", "NV_RUZU_OUTPUT_LOGZIO_TIMESTAMP_SOURCE", "end",
        "required_if=Enable true,oneof=start end export collect"),
      F(&Conf::BatchDeadline, "BatchDeadline", "NV_RUZU_OUTPUT_LOGZIO_BATCH_DEADLINE", "2000",
        "required_if=Enable true,min=1", envconf::kPlainInt),
      F(&Conf::BatchMaxBytes, "BatchMaxBytes", "NV_RUZU_OUTPUT_LOGZIO_BATCH_MAX_BYTES", "8388608",
        "required_if=Enable true,min=100", envconf::kPlainInt),
      F(&Conf::ECSEnabled, "ECSEnabled", "NV_RUZU_OUTPUT_LOGZIO_ECS_ENABLE", "false", ""),
      F(&Conf::Timeout, "Timeout", "NV_RUZU_OUTPUT_LOGZIO_TIMEOUT", "30000", "min=100",
        envconf::kPlainInt),
      F(&Conf::TLSEnable, "TLSEnable", "NV_RUZU_OUTPUT_LOGZIO_TLS_ENABLE", "false", ""),
      F(&Conf::PoolSize, "PoolSize", "NV_RUZU_OUTPUT_LOGZIO_POOL_SIZE", "1", "min=0",
        envconf::kPlainInt),
      F(&Conf::BatchPoolSize, "BatchPoolSize", "NV_RUZU_OUTPUT_LOGZIO_BATCH_POOL_SIZE", "1", "",
        envconf::kPlainInt),
      F(&Conf::TimestampPrecision, "TimestampPrecision", envconf::kNone, envconf::kNone, ""));
  auto conf = envconf::NewConf(kFields, {}, lookup);
  if (!conf) return std::unexpected(std::move(conf.error()));
  conf->TimestampPrecision = decoderConf.TimestampPrecision;
  return std::make_shared<Conf>(std::move(*conf));
}

}  // namespace ostrel::outputs::logzio
