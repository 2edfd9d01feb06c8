/*
 * Builds each cache in turn into one bundle and hands it over whole, or returns the error text of
 * the first user file that fails. The interface, application and sampling-rate caches take their
 * sizes from the settings; the template and option-data caches are built without any.
 */
#include "decoder/nflow/cached/from_conf.h"

#include "decoder/nflow/cached/apps/appuserdef_file.h"
#include "decoder/nflow/cached/samplerate/samplerate_file.h"
#include "decoder/nflow/cached/snmp/netsnmp.h"

namespace ostrel::decoder::nflow::cached {
// An EnrichSnmpVersion of 1 selects kV1 and every other value kV2c, so 3 polls as kV2c. The
// sampling rates are read before the user applications, so when both files are bad the caller sees
// the error about the rates.
std::expected<Components, std::string> NewCachedComponents(const Conf& conf) {
  Components components;
  // 1. The template caches.
  components.Ipfix = std::make_shared<templatecache::IpfixTemplates>();
  components.Nf9 = std::make_shared<templatecache::Nf9Templates>();
  // 2 to 4. Interfaces, applications, sampling rates.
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
  // Returning here also releases the caches built so far, so the caller gets no partial bundle.
  if (!rates) return std::unexpected(std::move(rates.error()));
  components.SampleRate = std::move(*rates);
  // 5. The user-defined applications.
  auto user_apps = apps::NewAppUserDef(conf.EnrichAppUserDefEnable, conf.EnrichAppUserDefPath);
  if (!user_apps) return std::unexpected(std::move(user_apps.error()));
  // The value is moved out only after the check above, since an expected that holds an error has
  // none to give.
  components.AppUserDef = std::move(*user_apps);
  // 6. The option-data caches.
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
