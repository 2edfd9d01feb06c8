/*
 * Turns the loaded variables into the record that decoding uses: the settings table is loaded and
 * checked first, then the drop list, the parsed precisions and the absolute paths are derived from
 * it. A failed load returns before these steps, so it logs no drop lines.
 */
#include "decoder/nflow/conf.h"

#include "conf/validations/validations.h"
#include "logger/logger.h"

namespace ostrel::decoder::nflow {
namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

// Joins by text alone and does not normalise. A relative settings path makes a second call join
// again: "conf" and "a.yml" give "conf/a.yml", then "conf/conf/a.yml".
void MakeAbsolute(std::string& path, const std::string& settings_path) {
  if (path.empty() || path.front() == '/') return;
  path = settings_path + "/" + path;
}

}  // namespace

std::expected<Conf, std::string> NewConf(const envconf::LookupFn& lookup) {
  auto loaded = envconf::NewConf(SettingsTable(), {conf::validations::IPIfSet}, lookup);
  if (!loaded) return std::unexpected(std::move(loaded.error()));
  Conf conf = std::move(*loaded);
  conf.DropFields = makeDropFields(conf.DecoderDropFields);
  conf.Resolve();
  return configureConfSettingsAbsolutePaths(std::move(conf));
}

void Conf::Resolve() {
  // The two flags separate three cases: "all" gives true and true, "default" gives false and true,
  // "none" gives false and false.
  resolved.keep_all = TranslateKeepIDs == "all";
  resolved.keep_not_none = TranslateKeepIDs != "none";
  resolved.duration = utils::timeutils::ParseUnit(DurationPrecision);
  resolved.timestamp = utils::timeutils::ParseUnit(TimestampPrecision);
}

std::vector<std::string> makeDropFields(std::string_view text) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (true) {
    // For "a,,b" the commas are found at 1 and 2, giving "a", "" and "b". After a trailing comma
    // start equals the length, which substr still accepts, so "a," ends with an empty piece.
    const size_t comma = text.find(',', start);
    const std::string_view piece =
        Trim(text.substr(start, comma == std::string_view::npos ? text.npos : comma - start));
    logger::L().Info(std::string("Field to Drop: ").append(piece));
    fields.emplace_back(piece);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return fields;
}

Conf configureConfSettingsAbsolutePaths(Conf conf) {
  for (std::string* path :
       {&conf.EnrichIPaddrMetadataPath, &conf.EnrichDNSUserDefPath, &conf.EnrichDNSInclExclPath,
        &conf.EnrichMaxmindAsnPath, &conf.EnrichMaxmindGeoipPath,
        &conf.EnrichMaxmindGeoipInclExclPath, &conf.EnrichRiskiqThreatInclExclPath,
        &conf.EnrichAppUserDefPath, &conf.EnrichSampleRateUserDefPath}) {
    MakeAbsolute(*path, conf.SettingsPath);
  }
  return conf;
}

}  // namespace ostrel::decoder::nflow
