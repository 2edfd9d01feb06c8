#include "decoder/nflow/conf.h"

#include "conf/validations/validations.h"
#include "logger/logger.h"

namespace ostrel::decoder::nflow {
namespace {

using envconf::F;
using envconf::kNone;
using envconf::kPlainInt;

const envconf::Table<Conf>& Table() {
  static const auto kFields = envconf::Fields<Conf>(
      "Conf",
      F(&Conf::SettingsPath, "SettingsPath", "NV_RUZU_DECODER_SETTINGS_PATH", "/etc/norvane", ""),
      F(&Conf::IpfixEnable, "IpfixEnable", "NV_RUZU_DECODER_IPFIX_ENABLE", "true", ""),
      F(&Conf::Netflow1Enable, "Netflow1Enable", "NV_RUZU_DECODER_NETFLOW1_ENABLE", "true", ""),
      F(&Conf::Netflow5Enable, "Netflow5Enable", "NV_RUZU_DECODER_NETFLOW5_ENABLE", "true", ""),
      F(&Conf::Netflow6Enable, "Netflow6Enable", "NV_RUZU_DECODER_NETFLOW6_ENABLE", "true", ""),
      F(&Conf::Netflow7Enable, "Netflow7Enable", "NV_RUZU_DECODER_NETFLOW7_ENABLE", "true", ""),
      F(&Conf::Netflow8Enable, "Netflow8Enable", "NV_RUZU_DECODER_NETFLOW8_ENABLE", "false", ""),
      F(&Conf::Netflow9Enable, "Netflow9Enable", "NV_RUZU_DECODER_NETFLOW9_ENABLE", "true", ""),
      F(&Conf::Sflow2Enable, "Sflow2Enable", "NV_RUZU_DECODER_SFLOW2_ENABLE", "false", ""),
      F(&Conf::Sflow5Enable, "Sflow5Enable", "NV_RUZU_DECODER_SFLOW5_ENABLE", "true", ""),
      F(&Conf::SflowFlowsEnable, "SflowFlowsEnable", "NV_RUZU_DECODER_SFLOW_FLOWS_ENABLE", "true",
        ""),
      F(&Conf::SflowFlowsKeepSamples, "SflowFlowsKeepSamples",
        "NV_RUZU_DECODER_SFLOW_FLOWS_KEEP_SAMPLES", "false", ""),
      F(&Conf::SflowCountersEnable, "SflowCountersEnable", "NV_RUZU_DECODER_SFLOW_COUNTERS_ENABLE",
        "true", ""),
      F(&Conf::TranslateKeepIDs, "TranslateKeepIDs", "NV_RUZU_DECODER_TRANSLATE_KEEP_IDS",
        "default", "oneof=none default all"),
      F(&Conf::EnrichEnable, "EnrichEnable", "NV_RUZU_DECODER_ENRICH_ENABLE", "true", ""),
      F(&Conf::EnrichIPaddrQueueSize, "EnrichIPaddrQueueSize",
        "NV_RUZU_DECODER_ENRICH_IPADDR_QUEUE_SIZE", "65536", ""),
      F(&Conf::EnrichIPaddrTTL, "EnrichIPaddrTTL", "NV_RUZU_DECODER_ENRICH_IPADDR_TTL", "7200", "",
        kPlainInt),
      F(&Conf::EnrichIPaddrCustodianPassDelay, "EnrichIPaddrCustodianPassDelay",
        "NV_RUZU_DECODER_ENRICH_IPADDR_CUSTODIAN_PASS_DELAY", "60000", "", kPlainInt),
      F(&Conf::EnrichIPaddrMetadataEnabled, "EnrichIPaddrMetadataEnabled",
        "NV_RUZU_DECODER_ENRICH_IPADDR_METADATA_ENABLE", "false", ""),
      F(&Conf::EnrichIPaddrMetadataPath, "EnrichIPaddrMetadataPath",
        "NV_RUZU_DECODER_ENRICH_IPADDR_METADATA_USERDEF_PATH", "", ""),
      F(&Conf::EnrichIPaddrMetadataRefreshRate, "EnrichIPaddrMetadataRefreshRate",
        "NV_RUZU_DECODER_ENRICH_IPADDR_METADATA_REFRESH_RATE", "15", "", kPlainInt),
      F(&Conf::EnrichDNSEnable, "EnrichDNSEnable", "NV_RUZU_DECODER_ENRICH_DNS_ENABLE", "false",
        ""),
      F(&Conf::EnrichDNSNameserverIP, "EnrichDNSNameserverIP",
        "NV_RUZU_DECODER_ENRICH_DNS_NAMESERVER_IP", "", "ip_if_set"),
      F(&Conf::EnrichDNSNameserverTimeout, "EnrichDNSNameserverTimeout",
        "NV_RUZU_DECODER_ENRICH_DNS_NAMESERVER_TIMEOUT", "3000", "", kPlainInt),
      F(&Conf::EnrichDNSResolvePrivate, "EnrichDNSResolvePrivate",
        "NV_RUZU_DECODER_ENRICH_DNS_RESOLVE_PRIVATE", "true", ""),
      F(&Conf::EnrichDNSResolvePublic, "EnrichDNSResolvePublic",
        "NV_RUZU_DECODER_ENRICH_DNS_RESOLVE_PUBLIC", "true", ""),
      F(&Conf::EnrichDNSUserDefPath, "EnrichDNSUserDefPath",
        "NV_RUZU_DECODER_ENRICH_DNS_USERDEF_PATH", "", ""),
      F(&Conf::EnrichDNSUserDefRefreshRate, "EnrichDNSUserDefRefreshRate",
        "NV_RUZU_DECODER_ENRICH_DNS_USERDEF_REFRESH_RATE", "15", "", kPlainInt),
      F(&Conf::EnrichDNSInclExclPath, "EnrichDNSInclExclPath",
        "NV_RUZU_DECODER_ENRICH_DNS_INCLEXCL_PATH", "", ""),
      F(&Conf::EnrichDNSInclExclRefreshRate, "EnrichDNSInclExclRefreshRate",
        "NV_RUZU_DECODER_ENRICH_DNS_INCLEXCL_REFRESH_RATE", "15", "", kPlainInt),
      F(&Conf::EnrichMaxmindAsnEnable, "EnrichMaxmindAsnEnable",
        "NV_RUZU_DECODER_ENRICH_MAXMIND_ASN_ENABLE", "false", ""),
      F(&Conf::EnrichMaxmindAsnPath, "EnrichMaxmindAsnPath",
        "NV_RUZU_DECODER_ENRICH_MAXMIND_ASN_PATH", "maxmind/GeoLite2-ASN.mmdb", ""),
      F(&Conf::EnrichMaxmindGeoipEnable, "EnrichMaxmindGeoipEnable",
        "NV_RUZU_DECODER_ENRICH_MAXMIND_GEOIP_ENABLE", "false", ""),
      F(&Conf::EnrichMaxmindGeoipPath, "EnrichMaxmindGeoipPath",
        "NV_RUZU_DECODER_ENRICH_MAXMIND_GEOIP_PATH", "maxmind/GeoLite2-City.mmdb", ""),
      F(&Conf::EnrichMaxmindGeoipValues, "EnrichMaxmindGeoipValues",
        "NV_RUZU_DECODER_ENRICH_MAXMIND_GEOIP_VALUES",
        "city,country,country_code,location,timezone", ""),
      F(&Conf::EnrichMaxmindGeoipLang, "EnrichMaxmindGeoipLang",
        "NV_RUZU_DECODER_ENRICH_MAXMIND_GEOIP_LANG", "en", "oneof=pt-BR en fr de ja ru zh-CN es"),
      F(&Conf::EnrichMaxmindGeoipInclExclPath, "EnrichMaxmindGeoipInclExclPath",
        "NV_RUZU_DECODER_ENRICH_MAXMIND_GEOIP_INCLEXCL_PATH", "", ""),
      F(&Conf::EnrichMaxmindGeoipInclExclRefreshRate, "EnrichMaxmindGeoipInclExclRefreshRate",
        "NV_RUZU_DECODER_ENRICH_MAXMIND_GEOIP_INCLEXCL_REFRESH_RATE", "15", "", kPlainInt),
      F(&Conf::EnrichRiskiqAsnEnable, "EnrichRiskiqAsnEnable",
        "NV_RUZU_DECODER_ENRICH_RISKIQ_ASN_ENABLE", "false", ""),
      F(&Conf::EnrichRiskiqAsnEndpoint, "EnrichRiskiqAsnEndpoint",
        "NV_RUZU_DECODER_ENRICH_RISKIQ_ASN_ENDPOINT", kDefaultRiskiqAsnEndpoint, ""),
      F(&Conf::EnrichRiskiqAsnRefreshInterval, "EnrichRiskiqAsnRefreshInterval",
        "NV_RUZU_DECODER_ENRICH_RISKIQ_ASN_REFRESH_INTERVAL", "1440", "min=60", kPlainInt),
      F(&Conf::EnrichRiskiqThreatEnable, "EnrichRiskiqThreatEnable",
        "NV_RUZU_DECODER_ENRICH_RISKIQ_THREAT_ENABLE", "false", ""),
      F(&Conf::EnrichRiskiqThreatEndpoint, "EnrichRiskiqThreatEndpoint",
        "NV_RUZU_DECODER_ENRICH_RISKIQ_THREAT_ENDPOINT", kDefaultRiskiqThreatEndpoint, ""),
      F(&Conf::EnrichRiskiqThreatRefreshInterval, "EnrichRiskiqThreatRefreshInterval",
        "NV_RUZU_DECODER_ENRICH_RISKIQ_THREAT_REFRESH_INTERVAL", "1440", "min=60", kPlainInt),
      F(&Conf::EnrichRiskiqThreatInclExclPath, "EnrichRiskiqThreatInclExclPath",
        "NV_RUZU_DECODER_ENRICH_RISKIQ_THREAT_INCLEXCL_PATH", "", ""),
      F(&Conf::EnrichRiskiqThreatInclExclRefreshRate, "EnrichRiskiqThreatInclExclRefreshRate",
        "NV_RUZU_DECODER_ENRICH_RISKIQ_THREAT_INCLEXCL_REFRESH_RATE", "15", "", kPlainInt),
      F(&Conf::EnrichRiskiqAPIUser, "EnrichRiskiqAPIUser", "NV_RUZU_DECODER_ENRICH_RISKIQ_API_USER",
        "", ""),
      F(&Conf::EnrichRiskiqAPIKey, "EnrichRiskiqAPIKey", "NV_RUZU_DECODER_ENRICH_RISKIQ_API_KEY",
        "", ""),
      F(&Conf::EnrichRiskiqAPITimeout, "EnrichRiskiqAPITimeout",
        "NV_RUZU_DECODER_ENRICH_RISKIQ_API_TIMEOUT", "180", "", kPlainInt),
      F(&Conf::EnrichNetifGetAttrs, "EnrichNetifGetAttrs", "NV_RUZU_DECODER_ENRICH_NETIF_GET_ATTRS",
        "true", ""),
      F(&Conf::EnrichNetifCacheSize, "EnrichNetifCacheSize",
        "NV_RUZU_DECODER_ENRICH_NETIF_CACHE_SIZE", "524288", "", kPlainInt),
      F(&Conf::EnrichSnmpEnable, "EnrichSnmpEnable", "NV_RUZU_DECODER_ENRICH_SNMP_ENABLE", "false",
        ""),
      F(&Conf::EnrichSnmpPort, "EnrichSnmpPort", "NV_RUZU_DECODER_ENRICH_SNMP_PORT", "161", ""),
      F(&Conf::EnrichSnmpVersion, "EnrichSnmpVersion", "NV_RUZU_DECODER_ENRICH_SNMP_VERSION", "2",
        "oneof=1 2"),
      F(&Conf::EnrichSnmpCommunity, "EnrichSnmpCommunity", "NV_RUZU_DECODER_ENRICH_SNMP_COMMUNITY",
        "marsek", ""),
      F(&Conf::EnrichSnmpTimeout, "EnrichSnmpTimeout", "NV_RUZU_DECODER_ENRICH_SNMP_TIMEOUT", "2",
        "", kPlainInt),
      F(&Conf::EnrichSnmpRetries, "EnrichSnmpRetries", "NV_RUZU_DECODER_ENRICH_SNMP_RETRIES", "1",
        "", kPlainInt),
      F(&Conf::EnrichAppCacheSize, "EnrichAppCacheSize", "NV_RUZU_DECODER_ENRICH_APP_CACHE_SIZE",
        "8388608", "", kPlainInt),
      F(&Conf::EnrichAppUserDefEnable, "EnrichAppUserDefEnable",
        "NV_RUZU_DECODER_ENRICH_APP_USERDEF_ENABLE", "false", ""),
      F(&Conf::EnrichAppUserDefPrivate, "EnrichAppUserDefPrivate",
        "NV_RUZU_DECODER_ENRICH_APP_USERDEF_PRIVATE", "true", ""),
      F(&Conf::EnrichAppUserDefPublic, "EnrichAppUserDefPublic",
        "NV_RUZU_DECODER_ENRICH_APP_USERDEF_PUBLIC", "true", ""),
      F(&Conf::EnrichAppUserDefPath, "EnrichAppUserDefPath",
        "NV_RUZU_DECODER_ENRICH_APP_USERDEF_PATH", "settings/apps_user_defined.yml", ""),
      F(&Conf::EnrichAsnPref, "EnrichAsnPref", "NV_RUZU_DECODER_ENRICH_ASN_PREF", "lookup",
        "oneof=lookup ruzu"),
      F(&Conf::EnrichTotalsIfNoDeltas, "EnrichTotalsIfNoDeltas",
        "NV_RUZU_DECODER_ENRICH_TOTALS_IF_NO_DELTAS", "false", ""),
      F(&Conf::EnrichSampleRateCacheSize, "EnrichSampleRateCacheSize",
        "NV_RUZU_DECODER_ENRICH_SAMPLERATE_CACHE_SIZE", "32768", "", kPlainInt),
      F(&Conf::EnrichSampleRateUserDefEnable, "EnrichSampleRateUserDefEnable",
        "NV_RUZU_DECODER_ENRICH_SAMPLERATE_USERDEF_ENABLE", "false", ""),
      F(&Conf::EnrichSampleRateUserDefPath, "EnrichSampleRateUserDefPath",
        "NV_RUZU_DECODER_ENRICH_SAMPLERATE_USERDEF_PATH", "settings/sample_rate.yml", ""),
      F(&Conf::EnrichCommunityIDEnable, "EnrichCommunityIDEnable",
        "NV_RUZU_DECODER_ENRICH_COMMUNITYID_ENABLE", "true", ""),
      F(&Conf::EnrichCommunityIDSeed, "EnrichCommunityIDSeed",
        "NV_RUZU_DECODER_ENRICH_COMMUNITYID_SEED", "0", ""),
      F(&Conf::EnrichConversationIDEnable, "EnrichConversationIDEnable",
        "NV_RUZU_DECODER_ENRICH_CONVERSATIONID_ENABLE", "true", ""),
      F(&Conf::EnrichConversationIDSeed, "EnrichConversationIDSeed",
        "NV_RUZU_DECODER_ENRICH_CONVERSATIONID_SEED", "0", ""),
      F(&Conf::EnrichJoinAsn, "EnrichJoinAsn", "NV_RUZU_DECODER_ENRICH_JOIN_ASN", "true", ""),
      F(&Conf::EnrichJoinGeoIP, "EnrichJoinGeoIP", "NV_RUZU_DECODER_ENRICH_JOIN_GEOIP", "true", ""),
      F(&Conf::EnrichJoinSec, "EnrichJoinSec", "NV_RUZU_DECODER_ENRICH_JOIN_SEC", "true", ""),
      F(&Conf::EnrichJoinNetAttr, "EnrichJoinNetAttr", "NV_RUZU_DECODER_ENRICH_JOIN_NETATTR",
        "true", ""),
      F(&Conf::EnrichJoinSubnetAttr, "EnrichJoinSubnetAttr",
        "NV_RUZU_DECODER_ENRICH_JOIN_SUBNETATTR", "true", ""),
      F(&Conf::DurationPrecision, "DurationPrecision", "NV_RUZU_DECODER_DURATION_PRECISION", "ms",
        "oneof=sec ds cs ms us ns"),
      F(&Conf::TimestampPrecision, "TimestampPrecision", "NV_RUZU_DECODER_TIMESTAMP_PRECISION",
        "ms", "oneof=sec ds cs ms us ns"),
      F(&Conf::PercentNorm, "PercentNorm", "NV_RUZU_DECODER_PERCENT_NORM", "100", "oneof=0 1 100",
        kPlainInt),
      F(&Conf::EnrichExpandClisrv, "EnrichExpandClisrv", "NV_RUZU_DECODER_ENRICH_EXPAND_CLISRV",
        "true", ""),
      F(&Conf::EnrichKeepCPUTicks, "EnrichKeepCPUTicks", "NV_RUZU_DECODER_ENRICH_KEEP_CPU_TICKS",
        "false", ""),
      F(&Conf::DecoderDropFields, "DecoderDropFields", "NV_RUZU_DECODER_ENRICH_DROP_FIELDS", "",
        ""),
      F(&Conf::DropFields, "DropFields", kNone, kNone, ""));
  return kFields;
}

constexpr std::string_view kBlanks = " \t\n\v\f\r";

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

void MakeAbsolute(std::string& path, const std::string& settings_path) {
  if (path.empty() || path.front() == '/') return;
  path = settings_path + "/" + path;
}

}  // namespace

std::expected<Conf, std::string> NewConf(const envconf::LookupFn& lookup) {
  auto loaded = envconf::NewConf(Table(), {conf::validations::IPIfSet}, lookup);
  if (!loaded) return std::unexpected(std::move(loaded.error()));
  Conf conf = std::move(*loaded);
  conf.DropFields = makeDropFields(conf.DecoderDropFields);
  conf.Resolve();
  return configureConfSettingsAbsolutePaths(std::move(conf));
}

void Conf::Resolve() {
  resolved.keep_all = TranslateKeepIDs == "all";
  resolved.keep_not_none = TranslateKeepIDs != "none";
  resolved.duration = utils::timeutils::ParseUnit(DurationPrecision);
  resolved.timestamp = utils::timeutils::ParseUnit(TimestampPrecision);
}

std::vector<std::string> makeDropFields(std::string_view text) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (true) {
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
