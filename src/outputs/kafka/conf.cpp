/*
 * Loads the settings by the generated table, handing the shared loader the validations FileIfSet
 * and NotEmpty.
 */
#include "outputs/kafka/conf.h"

#include "conf/validations/validations.h"

namespace ostrel::outputs::kafka {

std::expected<std::shared_ptr<Conf>, std::string> NewConf(const envconf::LookupFn& lookup) {
  return envconf::NewSharedConf(
      SettingsTable(), {conf::validations::FileIfSet, conf::validations::NotEmpty}, lookup);
}

}  // namespace ostrel::outputs::kafka
