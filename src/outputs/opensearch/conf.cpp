/*
 * Loads the settings through the given lookup, handing the loader the settings table and two
 * validations of optional paths.
 */
#include "outputs/opensearch/conf.h"

#include "conf/validations/validations.h"

namespace ostrel::outputs::opensearch {

std::expected<std::shared_ptr<Conf>, std::string> NewConf(const envconf::LookupFn& lookup) {
  return envconf::NewSharedConf(
      SettingsTable(), {conf::validations::DirIfSet, conf::validations::FileIfSet}, lookup);
}

}  // namespace ostrel::outputs::opensearch
