#pragma once

// The settings of decoding, translation and enrichment, loaded once at start
// from the NV_RUZU_DECODER_* variables and never changed afterwards.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "envconf/envconf.h"
#include "utils/timeutils/timeutils.h"

namespace ostrel::decoder::nflow {

// Where the RiskIQ AS data and threat lists are downloaded from by default.
inline constexpr const char* kDefaultRiskiqAsnEndpoint =
    "https://api.riskiq.net/v2/netflow/as/download";
inline constexpr const char* kDefaultRiskiqThreatEndpoint =
    "https://api.riskiq.net/v2/netflow/blocklist/download";

// The member initialisers are the defaults of the variables (paths still
// relative), so a record built in code reads like one loaded from an empty
// environment.
struct Conf {
  std::string SettingsPath = "/etc/norvane";

  // Export protocols. Netflow8Enable and Sflow2Enable are loaded but those
  // versions are never decoded.
  bool IpfixEnable = true;
  bool Netflow1Enable = true;
  bool Netflow5Enable = true;
  bool Netflow6Enable = true;
  bool Netflow7Enable = true;
  bool Netflow8Enable = false;
  bool Netflow9Enable = true;
  bool Sflow2Enable = false;
  bool Sflow5Enable = true;

  bool SflowFlowsEnable = true;
  bool SflowFlowsKeepSamples = false;
  bool SflowCountersEnable = true;

  std::string TranslateKeepIDs = "default";  // none, default or all
  bool EnrichEnable = true;

  // IP-address service.
  uint64_t EnrichIPaddrQueueSize = 65536;
  int64_t EnrichIPaddrTTL = 7200;                  // seconds
  int64_t EnrichIPaddrCustodianPassDelay = 60000;  // milliseconds
  bool EnrichIPaddrMetadataEnabled = false;
  std::string EnrichIPaddrMetadataPath;
  int64_t EnrichIPaddrMetadataRefreshRate = 15;  // minutes
  bool EnrichDNSEnable = false;
  std::string EnrichDNSNameserverIP;
  int64_t EnrichDNSNameserverTimeout = 3000;  // milliseconds
  bool EnrichDNSResolvePrivate = true;
  bool EnrichDNSResolvePublic = true;
  std::string EnrichDNSUserDefPath;
  int64_t EnrichDNSUserDefRefreshRate = 15;  // minutes
  std::string EnrichDNSInclExclPath;
  int64_t EnrichDNSInclExclRefreshRate = 15;  // minutes
  bool EnrichMaxmindAsnEnable = false;
  std::string EnrichMaxmindAsnPath = "maxmind/GeoLite2-ASN.mmdb";
  bool EnrichMaxmindGeoipEnable = false;
  std::string EnrichMaxmindGeoipPath = "maxmind/GeoLite2-City.mmdb";
  std::string EnrichMaxmindGeoipValues = "city,country,country_code,location,timezone";
  std::string EnrichMaxmindGeoipLang = "en";
  std::string EnrichMaxmindGeoipInclExclPath;
  int64_t EnrichMaxmindGeoipInclExclRefreshRate = 15;  // minutes
  bool EnrichRiskiqAsnEnable = false;
  std::string EnrichRiskiqAsnEndpoint{kDefaultRiskiqAsnEndpoint};
  int64_t EnrichRiskiqAsnRefreshInterval = 1440;  // minutes
  bool EnrichRiskiqThreatEnable = false;
  std::string EnrichRiskiqThreatEndpoint{kDefaultRiskiqThreatEndpoint};
  int64_t EnrichRiskiqThreatRefreshInterval = 1440;  // minutes
  std::string EnrichRiskiqThreatInclExclPath;
  int64_t EnrichRiskiqThreatInclExclRefreshRate = 15;  // minutes
  std::string EnrichRiskiqAPIUser;
  std::string EnrichRiskiqAPIKey;
  int64_t EnrichRiskiqAPITimeout = 180;  // seconds

  // Record enrichment and its caches.
  bool EnrichNetifGetAttrs = true;
  int64_t EnrichNetifCacheSize = 524288;
  bool EnrichSnmpEnable = false;
  uint16_t EnrichSnmpPort = 161;
  uint8_t EnrichSnmpVersion = 2;
  std::string EnrichSnmpCommunity = "marsek";
  int64_t EnrichSnmpTimeout = 2;  // seconds
  int64_t EnrichSnmpRetries = 1;
  int64_t EnrichAppCacheSize = 8388608;
  bool EnrichAppUserDefEnable = false;
  bool EnrichAppUserDefPrivate = true;
  bool EnrichAppUserDefPublic = true;
  std::string EnrichAppUserDefPath = "settings/apps_user_defined.yml";
  std::string EnrichAsnPref = "lookup";  // lookup or ruzu
  bool EnrichTotalsIfNoDeltas = false;
  int64_t EnrichSampleRateCacheSize = 32768;
  bool EnrichSampleRateUserDefEnable = false;
  std::string EnrichSampleRateUserDefPath = "settings/sample_rate.yml";
  bool EnrichCommunityIDEnable = true;
  uint16_t EnrichCommunityIDSeed = 0;
  bool EnrichConversationIDEnable = true;
  uint16_t EnrichConversationIDSeed = 0;
  bool EnrichJoinAsn = true;
  bool EnrichJoinGeoIP = true;
  bool EnrichJoinSec = true;
  bool EnrichJoinNetAttr = true;
  bool EnrichJoinSubnetAttr = true;

  std::string DurationPrecision = "ms";   // sec, ds, cs, ms, us or ns
  std::string TimestampPrecision = "ms";  // sec, ds, cs, ms, us or ns
  int64_t PercentNorm = 100;              // loaded and checked; nothing reads it

  bool EnrichExpandClisrv = true;
  bool EnrichKeepCPUTicks = false;
  std::string DecoderDropFields;  // comma-separated record keys

  // Made from DecoderDropFields by the loader; enrichment deletes these keys
  // from every record.
  std::vector<std::string> DropFields;

  // The texts above that decoding reads for every record, parsed once: by
  // NewConf, or by Resolve after a change to them.
  struct Resolved {
    bool keep_all = false;       // TranslateKeepIDs is exactly "all"
    bool keep_not_none = true;   // TranslateKeepIDs is not exactly "none"
    std::optional<utils::timeutils::Unit> duration = utils::timeutils::Unit::kMs;
    std::optional<utils::timeutils::Unit> timestamp = utils::timeutils::Unit::kMs;
  };
  Resolved resolved;

  // Fills `resolved` from TranslateKeepIDs, DurationPrecision and
  // TimestampPrecision.
  void Resolve();
};

// The rows NewConf loads, in the order it reports their errors; written
// from data/settings/decoder/nflow.tsv by scripts/gen_settings.py.
const envconf::Table<Conf>& SettingsTable();

// Loads Conf from the NV_RUZU_DECODER_* variables (or `lookup`, for tests),
// lists the fields to drop and makes the user-file paths absolute under
// SettingsPath. Reads settings only: no file is opened. On error no record
// is returned.
std::expected<Conf, std::string> NewConf(
    const envconf::LookupFn& lookup = envconf::LookupProcessEnv);

// Splits the drop-fields setting at every comma and trims blanks around each
// piece; empty pieces stay. Logs "Field to Drop: <piece>" for each.
std::vector<std::string> makeDropFields(std::string_view text);

// The record with every non-empty relative user-file path put under
// SettingsPath ("<SettingsPath>/<path>", joined as they stand).
Conf configureConfSettingsAbsolutePaths(Conf conf);

}  // namespace ostrel::decoder::nflow
