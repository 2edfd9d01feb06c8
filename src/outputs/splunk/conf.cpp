/*
 * Loads the settings from the generated table, with FileIfSet passed along as the one extra
 * validation.
 */
#include "outputs/splunk/conf.h"

#include "conf/validations/validations.h"

namespace ostrel::outputs::splunk {

std::expected<std::shared_ptr<Conf>, std::string> NewConf(const envconf::LookupFn& lookup) {
  return envconf::NewSharedConf(SettingsTable(), {conf::validations::FileIfSet}, lookup);
}

}  // namespace ostrel::outputs::splunk
