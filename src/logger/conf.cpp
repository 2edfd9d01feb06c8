#include "logger/logger.h"

namespace ostrel::logger {

std::expected<Conf, std::string> NewConf(const envconf::LookupFn& lookup) {
  using envconf::F;
  using envconf::kNone;
  static const auto kFields = envconf::Fields<Conf>(
      "Conf",
      F(&Conf::Level, "Level", "NV_RUZU_LOGGER_LEVEL", "info",
        "required,oneof=debug info warn error panic fatal"),
      F(&Conf::DevelopmentEnable, "DevelopmentEnable", "NV_RUZU_LOGGER_DEVELOPMENT_ENABLE", "false",
        ""),
      F(&Conf::Encoding, "Encoding", "NV_RUZU_LOGGER_ENCODING", "json",
        "required,oneof=console json"),
      F(&Conf::FileLogEnable, "FileLogEnable", "NV_RUZU_LOGGER_FILE_LOG_ENABLE", "false", ""),
      F(&Conf::FileLogFilename, "FileLogFilename", "NV_RUZU_LOGGER_FILE_LOG_FILENAME",
        "/var/log/norvane/ostrel/ostrel.log", "required_if=FileLogEnable true"),
      F(&Conf::FileLogMaxSize, "FileLogMaxSize", "NV_RUZU_LOGGER_FILE_LOG_MAX_SIZE", "100",
        "min=1"),
      F(&Conf::FileLogMaxAge, "FileLogMaxAge", "NV_RUZU_LOGGER_FILE_LOG_MAX_AGE", kNone, ""),
      F(&Conf::FileLogMaxBackups, "FileLogMaxBackups", "NV_RUZU_LOGGER_FILE_LOG_MAX_BACKUPS", "4",
        ""),
      F(&Conf::FileLogCompress, "FileLogCompress", "NV_RUZU_LOGGER_FILE_LOG_COMPRESS", kNone, ""));
  return envconf::NewConf(kFields, {}, lookup);
}

}  // namespace ostrel::logger
