#include "conf/conf.h"

namespace ostrel::conf {

std::expected<Conf, std::string> NewConf(const envconf::LookupFn& lookup) {
  static const auto kFields = envconf::Fields<Conf>(
      "Conf", envconf::F(&Conf::RecordStreamMaxSize, "RecordStreamMaxSize",
                         "NV_RUZU_RECORD_STREAM_MAX_SIZE", envconf::kNone, "min=0"));
  return envconf::NewConf(kFields, {}, lookup);
}

}  // namespace ostrel::conf
