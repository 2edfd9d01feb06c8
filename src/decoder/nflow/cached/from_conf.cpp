#include "decoder/nflow/cached/from_conf.h"

#include "decoder/nflow/cached/apps/appuserdef_file.h"
#include "decoder/nflow/cached/samplerate/samplerate_file.h"
#include "decoder/nflow/cached/snmp/netsnmp.h"
#include "logger/logger.h"

namespace ostrel::decoder::nflow::cached {
ipaddr::enrichipaddr::Options NewIPaddrOptions(const Conf& conf) {
  ipaddr::enrichipaddr::Options options;
  options.Logger = &logger::L();
  options.ChanSize = conf.EnrichIPaddrQueueSize;
  options.Custodian.TTL = conf.EnrichIPaddrTTL;
  options.Custodian.PassDelay = conf.EnrichIPaddrCustodianPassDelay;
  options.Metadata = {conf.EnrichIPaddrMetadataEnabled, conf.EnrichIPaddrMetadataPath,
                      conf.EnrichIPaddrMetadataRefreshRate};
  options.Hostname = {conf.EnrichDNSEnable,          conf.EnrichDNSNameserverIP,
                      conf.EnrichDNSNameserverTimeout, conf.EnrichDNSResolvePrivate,
                      conf.EnrichDNSResolvePublic,   conf.EnrichDNSUserDefPath,
                      conf.EnrichDNSUserDefRefreshRate, conf.EnrichDNSInclExclPath,
                      conf.EnrichDNSInclExclRefreshRate};
  options.MaxmindAsn = {conf.EnrichMaxmindAsnEnable, conf.EnrichMaxmindAsnPath};
  options.MaxmindGeoip = {conf.EnrichMaxmindGeoipEnable,       conf.EnrichMaxmindGeoipPath,
                          conf.EnrichMaxmindGeoipValues,       conf.EnrichMaxmindGeoipLang,
                          conf.EnrichMaxmindGeoipInclExclPath, conf.EnrichMaxmindGeoipInclExclRefreshRate};
  options.RiskiqAsn = {conf.EnrichRiskiqAsnEnable,  conf.EnrichRiskiqAsnEndpoint,
                       conf.EnrichRiskiqAPIUser,    conf.EnrichRiskiqAPIKey,
                       conf.EnrichRiskiqAPITimeout, conf.EnrichRiskiqAsnRefreshInterval};
  options.RiskiqIPRep = {conf.EnrichRiskiqThreatEnable,       conf.EnrichRiskiqThreatEndpoint,
                         conf.EnrichRiskiqAPIUser,            conf.EnrichRiskiqAPIKey,
                         conf.EnrichRiskiqAPITimeout,         conf.EnrichRiskiqThreatRefreshInterval,
                         conf.EnrichRiskiqThreatInclExclPath, conf.EnrichRiskiqThreatInclExclRefreshRate};
  return options;
}

std::expected<Components, std::string> NewCachedComponents(const Conf& conf) {
  Components components;
  // 1. The IP-address service, only with enrichment on; it waits for the
  // first downloads of the enabled enrichers before it returns.
  if (conf.EnrichEnable) {
    auto service = ipaddr::enrichipaddr::EnrichIPaddr::New(NewIPaddrOptions(conf));
    if (!service) return std::unexpected(std::move(service.error()));
    components.EnrichIPaddr = std::move(*service);
  }
  // 2. The template caches.
  components.Ipfix = std::make_shared<templatecache::IpfixTemplates>();
  components.Nf9 = std::make_shared<templatecache::Nf9Templates>();
  // 3 to 5. Interfaces, applications, sampling rates.
  components.Netif = netif::NewNetif(
      netif::NetifOptions{
          .size = conf.EnrichNetifCacheSize,
          .snmppoll = conf.EnrichSnmpEnable,
          .port = conf.EnrichSnmpPort,
          .version = conf.EnrichSnmpVersion == 1 ? snmppoll::SnmpVersion::kV1
                                                 : snmppoll::SnmpVersion::kV2c,
          .community = conf.EnrichSnmpCommunity,
          .timeout = conf.EnrichSnmpTimeout,
          .retries = conf.EnrichSnmpRetries,
      },
      snmp::NetSnmpOpener());
  components.App = apps::NewApp(conf.EnrichAppCacheSize);
  auto rates =
      samplerate::NewSampleRate(conf.EnrichSampleRateCacheSize, conf.EnrichSampleRateUserDefEnable,
                                conf.EnrichSampleRateUserDefPath);
  if (!rates) return std::unexpected(std::move(rates.error()));
  components.SampleRate = std::move(*rates);
  // 6. The user-defined applications.
  auto user_apps = apps::NewAppUserDef(conf.EnrichAppUserDefEnable, conf.EnrichAppUserDefPath);
  if (!user_apps) return std::unexpected(std::move(user_apps.error()));
  components.AppUserDef = std::move(*user_apps);
  // 7. The option-data caches.
  components.RuzuMeterClass = std::make_shared<optiondata::RuzuMeterClass>();
  components.Vrf = std::make_shared<optiondata::Vrf>();
  components.CiscoFwEventExt = optiondata::NewCiscoFwEventExt();
  components.CiscoFwZonePair = std::make_shared<optiondata::CiscoFwZonePair>();
  components.CiscoSdwanDropCause = std::make_shared<optiondata::CiscoSdwanDropCause>();
  components.CiscoSdwanTlocOverlaySess = std::make_shared<optiondata::CiscoSdwanTlocOverlaySess>();
  components.CiscoTrustSecSgt = std::make_shared<optiondata::CiscoTrustSecSgt>();
  return components;
}

}  // namespace ostrel::decoder::nflow::cached
