#pragma once

// The bundle of the decoder's shared caches, built once at start and handed
// whole to every decoder task. Copies share the same caches. Each cache
// lives in a folder of its own below this one; the bundle is built from the
// decoder settings by NewCachedComponents (from_conf.h).

#include <memory>

#include "decoder/nflow/cached/apps/app.h"
#include "decoder/nflow/cached/apps/appuserdef.h"
#include "decoder/nflow/cached/netif/netif.h"
#include "decoder/nflow/cached/optiondata/optiondata.h"
#include "decoder/nflow/cached/samplerate/samplerate.h"
#include "decoder/nflow/cached/templatecache/templatecache.h"
#include "ipaddr/enrichipaddr/enrichipaddr.h"

namespace ostrel::decoder::nflow::cached {

// Every member refers to a cache that lives as long as the process; each
// cache guards itself. A bundle made with Components{} holds empty caches of
// the default sizes and no IP-address service, as with enrichment off, so
// it can be used as it is (tests do).
struct Components {
  std::shared_ptr<templatecache::IpfixTemplates> Ipfix =
      std::make_shared<templatecache::IpfixTemplates>();
  std::shared_ptr<templatecache::Nf9Templates> Nf9 =
      std::make_shared<templatecache::Nf9Templates>();
  std::shared_ptr<netif::Netif> Netif = std::make_shared<netif::Netif>(netif::NetifOptions{});
  std::shared_ptr<apps::App> App = std::make_shared<apps::App>(8388608);
  std::shared_ptr<samplerate::SampleRate> SampleRate =
      std::make_shared<samplerate::SampleRate>(32768);
  std::shared_ptr<const apps::AppUserDef> AppUserDef = std::make_shared<const apps::AppUserDef>();
  std::shared_ptr<optiondata::RuzuMeterClass> RuzuMeterClass =
      std::make_shared<optiondata::RuzuMeterClass>();
  std::shared_ptr<optiondata::Vrf> Vrf = std::make_shared<optiondata::Vrf>();
  std::shared_ptr<optiondata::CiscoFwEventExt> CiscoFwEventExt = optiondata::NewCiscoFwEventExt();
  std::shared_ptr<optiondata::CiscoFwZonePair> CiscoFwZonePair =
      std::make_shared<optiondata::CiscoFwZonePair>();
  std::shared_ptr<optiondata::CiscoSdwanDropCause> CiscoSdwanDropCause =
      std::make_shared<optiondata::CiscoSdwanDropCause>();
  std::shared_ptr<optiondata::CiscoSdwanTlocOverlaySess> CiscoSdwanTlocOverlaySess =
      std::make_shared<optiondata::CiscoSdwanTlocOverlaySess>();
  std::shared_ptr<optiondata::CiscoTrustSecSgt> CiscoTrustSecSgt =
      std::make_shared<optiondata::CiscoTrustSecSgt>();
  // Absent when enrichment is off.
  std::shared_ptr<ipaddr::enrichipaddr::EnrichIPaddr> EnrichIPaddr;
};

}  // namespace ostrel::decoder::nflow::cached
