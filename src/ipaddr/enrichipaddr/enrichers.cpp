/*
 * Builds the set of sources for the address service from one options record. Metadata and hostname
 * set-up can fail, and an error returns at once with what was built so far destroyed along with
 * the local Enrichers. The MaxMind and RiskIQ builders report no error here.
 */
#include "ipaddr/enrichipaddr/enrichers.h"

#include "ipaddr/hostname/hostname.h"
#include "ipaddr/maxmind/maxmind.h"
#include "ipaddr/riskiq/riskiq.h"
#include "ipaddr/udm/udm.h"
#include "ipaddr/userfile/refresher.h"

namespace ostrel::ipaddr::enrichipaddr {

std::expected<Enrichers, std::string> NewEnrichers(const Options& options) {
  // Without a logger in the options the global one is used.
  const logger::Logger& log = options.Logger != nullptr ? *options.Logger : logger::L();
  Enrichers enrichers;
  auto metadata = udm::Metadata::New(log, options.Metadata.Enabled, options.Metadata.Path,
                                     userfile::Minutes(options.Metadata.RefreshRate));
  if (!metadata) return std::unexpected("IP Metadata Enricher initialization failed: " + metadata.error());
  enrichers.metadata = std::move(*metadata);
  auto hostname = hostname::Enricher::New(log, options.Hostname);
  if (!hostname) return std::unexpected("Hostname Enricher initialization failed: " + hostname.error());
  enrichers.hostname = std::move(*hostname);
  // The clock is dereferenced without a test, so the options must carry one before this is called.
  enrichers.maxmindAsn = maxmind::NewAsn(log, options.MaxmindAsn, *options.clock);
  enrichers.maxmindGeoip = maxmind::NewGeoip(log, options.MaxmindGeoip, *options.clock);
  // The RiskIQ ones make their first download before they return and never
  // fail.
  enrichers.riskiqAsn = riskiq::Asn::NewAsn(log, options.RiskiqAsn);
  enrichers.riskiqIPRep = riskiq::IPRep::NewIPRep(log, options.RiskiqIPRep);
  return enrichers;
}

}  // namespace ostrel::ipaddr::enrichipaddr
