/*
 * Runs the generic loader over the settings table, adding no extra rules.
 */
#include "conf/conf.h"

namespace ostrel::conf {

std::expected<Conf, std::string> NewConf(const envconf::LookupFn& lookup) {
  return envconf::NewConf(SettingsTable(), {}, lookup);
}

}  // namespace ostrel::conf
