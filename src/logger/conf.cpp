/*
 * Builds the Conf by passing SettingsTable and `lookup` to envconf::NewConf.
 */
#include "logger/logger.h"

namespace ostrel::logger {

std::expected<Conf, std::string> NewConf(const envconf::LookupFn& lookup) {
  return envconf::NewConf(SettingsTable(), {}, lookup);
}

}  // namespace ostrel::logger
