/*
 * Loads the settings through the shared table, then copies in the decoder's timestamp precision; a
 * failed load returns its error untouched.
 */
#include "outputs/logzio/conf.h"

namespace ostrel::outputs::logzio {

std::expected<std::shared_ptr<Conf>, std::string> NewConf(const decoder::nflow::Conf& decoderConf,
                                                          const envconf::LookupFn& lookup) {
  auto conf = envconf::NewSharedConf(SettingsTable(), {}, lookup);
  if (conf) (*conf)->TimestampPrecision = decoderConf.TimestampPrecision;
  return conf;
}

}  // namespace ostrel::outputs::logzio
