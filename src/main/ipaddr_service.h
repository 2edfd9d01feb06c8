#pragma once

// Building the IP-address service and its sources from the decoder
// settings, in the order of start-up: each source is built whether or not
// it is enabled (its user files are read and refreshed either way), and the
// first that fails ends the building with the label of its step.

#include <cstdint>
#include <expected>
#include <memory>
#include <string>

#include "decoder/nflow/conf.h"
#include "ipaddr/enrichipaddr/enrichipaddr.h"
#include "ipaddr/hostname/hostname.h"
#include "ipaddr/maxmind/maxmind.h"
#include "ipaddr/riskiq/riskiq.h"

namespace ostrel::main {

// The user metadata file.
struct MetadataOptions {
  bool Enabled = false;
  std::string Path;
  int64_t RefreshRate = 15;  // minutes
};

// The settings of the service and of each of its sources. The service's
// logger and clock serve the sources too.
struct IPaddrSettings {
  ipaddr::enrichipaddr::Options Service;
  MetadataOptions Metadata;
  ipaddr::hostname::Options Hostname;
  ipaddr::maxmind::AsnOptions MaxmindAsn;
  ipaddr::maxmind::GeoipOptions MaxmindGeoip;
  ipaddr::riskiq::AsnOptions RiskiqAsn;
  ipaddr::riskiq::IPRepOptions RiskiqIPRep;
};

// The settings of the service and its sources, from the decoder settings.
IPaddrSettings NewIPaddrSettings(const decoder::nflow::Conf& conf);

// Every source, each enabled as its settings say.
std::expected<ipaddr::enrichipaddr::Enrichers, std::string> NewEnrichers(
    const IPaddrSettings& settings);

// The sources, then the service that asks them. It waits for the first
// downloads of the enabled sources before it returns.
std::expected<std::shared_ptr<ipaddr::enrichipaddr::EnrichIPaddr>, std::string> NewIPaddrService(
    IPaddrSettings settings);

}  // namespace ostrel::main
