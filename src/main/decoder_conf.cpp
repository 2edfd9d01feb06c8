#include "main/decoder_conf.h"

#include "ipaddr/maxmind/database.h"

namespace ostrel::main {

std::expected<decoder::nflow::Conf, std::string> LoadDecoderConf(const envconf::LookupFn& lookup) {
  auto conf = decoder::nflow::NewConf(lookup);
  if (!conf) return conf;
  if (auto checked =
          validateMaxmindGeoIP(conf->EnrichMaxmindGeoipEnable, conf->EnrichMaxmindGeoipPath);
      !checked) {
    return std::unexpected(std::move(checked.error()));
  }
  if (auto checked = validateMaxmindGeoIP(conf->EnrichMaxmindAsnEnable, conf->EnrichMaxmindAsnPath);
      !checked) {
    return std::unexpected(std::move(checked.error()));
  }
  return conf;
}

std::expected<void, std::string> validateMaxmindGeoIP(bool enabled, const std::string& path) {
  if (!enabled || path.empty()) return {};
  // Opened and closed again at once; a type the collector does not know is
  // refused here as a file that is no database is.
  auto db = ipaddr::maxmind::Database::Open(path);
  if (!db) return std::unexpected(std::move(db.error().reason));
  return {};
}

}  // namespace ostrel::main
