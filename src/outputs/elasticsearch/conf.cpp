/*
 * Loads the output's settings by handing the settings table, two path checks and the caller's
 * lookup to the shared loader.
 */
#include "outputs/elasticsearch/conf.h"

#include "conf/validations/validations.h"

namespace ostrel::outputs::elasticsearch {

std::expected<std::shared_ptr<Conf>, std::string> NewConf(const envconf::LookupFn& lookup) {
  return envconf::NewSharedConf(
      SettingsTable(), {conf::validations::DirIfSet, conf::validations::FileIfSet}, lookup);
}

}  // namespace ostrel::outputs::elasticsearch
