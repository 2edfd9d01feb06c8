#pragma once

// The bundle of the decoder's shared caches, built once at start and handed
// whole to every decoder task. Copies share the same caches.

#include <memory>

#include "decoder/nflow/cached/app.h"
#include "decoder/nflow/cached/appuserdef.h"
#include "decoder/nflow/cached/netif.h"
#include "decoder/nflow/cached/optiondata.h"
#include "decoder/nflow/cached/samplerate.h"
#include "decoder/nflow/cached/templates.h"
#include "decoder/nflow/conf.h"
#include "ipaddr/enrichipaddr/enrichipaddr.h"

namespace ostrel::decoder::nflow::cached {

// The firewall extended-event cache, falling back on the static table of
// event names for codes that no exporter has named.
std::shared_ptr<CiscoFwEventExt> NewCiscoFwEventExt(Clock clock = {});

// The settings of the IP-address service, from the decoder settings.
ipaddr::enrichipaddr::Options NewIPaddrOptions(const Conf& conf);

// Every member refers to a cache that lives as long as the process; each
// cache guards itself. A bundle made with Components{} holds empty caches of
// the default sizes and no IP-address service, as with enrichment off, so
// it can be used as it is (tests do).
struct Components {
  std::shared_ptr<IpfixTemplates> Ipfix = std::make_shared<IpfixTemplates>();
  std::shared_ptr<Nf9Templates> Nf9 = std::make_shared<Nf9Templates>();
  std::shared_ptr<cached::Netif> Netif = std::make_shared<cached::Netif>(NetifOptions{});
  std::shared_ptr<cached::App> App = std::make_shared<cached::App>(8388608);
  std::shared_ptr<cached::SampleRate> SampleRate = std::make_shared<cached::SampleRate>(32768);
  std::shared_ptr<const cached::AppUserDef> AppUserDef =
      std::make_shared<const cached::AppUserDef>();
  std::shared_ptr<cached::RuzuMeterClass> RuzuMeterClass =
      std::make_shared<cached::RuzuMeterClass>();
  std::shared_ptr<cached::Vrf> Vrf = std::make_shared<cached::Vrf>();
  std::shared_ptr<cached::CiscoFwEventExt> CiscoFwEventExt = NewCiscoFwEventExt();
  std::shared_ptr<cached::CiscoFwZonePair> CiscoFwZonePair =
      std::make_shared<cached::CiscoFwZonePair>();
  std::shared_ptr<cached::CiscoSdwanDropCause> CiscoSdwanDropCause =
      std::make_shared<cached::CiscoSdwanDropCause>();
  std::shared_ptr<cached::CiscoSdwanTlocOverlaySess> CiscoSdwanTlocOverlaySess =
      std::make_shared<cached::CiscoSdwanTlocOverlaySess>();
  std::shared_ptr<cached::CiscoTrustSecSgt> CiscoTrustSecSgt =
      std::make_shared<cached::CiscoTrustSecSgt>();
  // Absent when enrichment is off.
  std::shared_ptr<ipaddr::enrichipaddr::EnrichIPaddr> EnrichIPaddr;
};

// Builds the bundle from the decoder settings. Never fails: what cannot be
// built (the IP-address service, a user file) ends the process with status 2
// and the error's text on standard error.
Components NewCachedComponents(const Conf& conf);

}  // namespace ostrel::decoder::nflow::cached
