/*
 * Loads the settings by handing their table and the lookup to envconf.
 */
#include "outputs/riskiq/conf.h"

namespace ostrel::outputs::riskiq {

std::expected<std::shared_ptr<Conf>, std::string> NewConf(const envconf::LookupFn& lookup) {
  return envconf::NewSharedConf(SettingsTable(), {}, lookup);
}

}  // namespace ostrel::outputs::riskiq
