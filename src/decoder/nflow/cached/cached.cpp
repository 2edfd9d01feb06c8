/*
 * Builds one bundle of caches from the decoder settings. Components first fills its members with
 * default caches, and the assignments here replace those with new ones, sized from conf where it
 * has a size for them. Each call makes separate caches, so decoders that must see the same entries
 * have to share one result.
 */
#include "decoder/nflow/cached/cached.h"

namespace ostrel::decoder::nflow::cached {

Components NewCachedComponents(const Conf& conf) {
  Components components;
  components.Ipfix = std::make_shared<IpfixTemplates>();
  components.Nf9 = std::make_shared<Nf9Templates>();
  // Only version 1 selects kV1; any other number, 0 or 3 included, gives kV2c.
  components.Netif = NewNetif(NetifOptions{
      .size = conf.EnrichNetifCacheSize,
      .snmppoll = conf.EnrichSnmpEnable,
      .port = conf.EnrichSnmpPort,
      .version = conf.EnrichSnmpVersion == 1 ? SnmpVersion::kV1 : SnmpVersion::kV2c,
      .community = conf.EnrichSnmpCommunity,
      .timeout = conf.EnrichSnmpTimeout,
      .retries = conf.EnrichSnmpRetries,
  });
  components.App = NewApp(conf.EnrichAppCacheSize);
  components.SampleRate = std::make_shared<SampleRate>(conf.EnrichSampleRateCacheSize);
  components.RuzuMeterClass = std::make_shared<RuzuMeterClass>();
  components.Vrf = std::make_shared<Vrf>();
  components.CiscoFwEventExt = std::make_shared<CiscoFwEventExt>();
  components.CiscoFwZonePair = std::make_shared<CiscoFwZonePair>();
  components.CiscoSdwanDropCause = std::make_shared<CiscoSdwanDropCause>();
  components.CiscoSdwanTlocOverlaySess = std::make_shared<CiscoSdwanTlocOverlaySess>();
  components.CiscoTrustSecSgt = std::make_shared<CiscoTrustSecSgt>();
  return components;
}

}  // namespace ostrel::decoder::nflow::cached
