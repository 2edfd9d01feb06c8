/*
 * Turns the flat decoder settings into a running IP-address service. NewIPaddrSettings sorts them
 * into one group of options per source, NewEnrichers builds the sources from those groups, and
 * NewIPaddrService does the latter and hands the sources to the service. The sources borrow the
 * logger and clock held in the service's own options, so they must be built before those options
 * are moved on. Within NewEnrichers the metadata and host-name steps can fail, and a failure
 * returns before any later source is built.
 */
#include "main/ipaddr_service.h"

#include "ipaddr/udm/udm.h"
#include "ipaddr/userfile/refresher.h"
#include "logger/logger.h"

namespace ostrel::main {

using ipaddr::enrichipaddr::Enrichers;
namespace udm = ipaddr::udm;
namespace hostname = ipaddr::hostname;
namespace maxmind = ipaddr::maxmind;
namespace riskiq = ipaddr::riskiq;
namespace userfile = ipaddr::userfile;

IPaddrSettings NewIPaddrSettings(const decoder::nflow::Conf& conf) {
  IPaddrSettings options;
  // Only the address is kept, so the settings do not own the logger.
  options.Service.Logger = &logger::L();
  options.Service.ChanSize = conf.EnrichIPaddrQueueSize;
  options.Service.Custodian.TTL = conf.EnrichIPaddrTTL;
  options.Service.Custodian.PassDelay = conf.EnrichIPaddrCustodianPassDelay;
  options.Metadata = {conf.EnrichIPaddrMetadataEnabled, conf.EnrichIPaddrMetadataPath,
                      conf.EnrichIPaddrMetadataRefreshRate};
  // The values are matched by position here and in the groups below, so their order must follow
  // the fields of the option types. Two neighbours of one type, such as the private and public
  // switches, would swap without a compile error.
  options.Hostname = {conf.EnrichDNSEnable,
                      conf.EnrichDNSNameserverIP,
                      conf.EnrichDNSNameserverTimeout,
                      conf.EnrichDNSResolvePrivate,
                      conf.EnrichDNSResolvePublic,
                      conf.EnrichDNSUserDefPath,
                      conf.EnrichDNSUserDefRefreshRate,
                      conf.EnrichDNSInclExclPath,
                      conf.EnrichDNSInclExclRefreshRate};
  options.MaxmindAsn = {conf.EnrichMaxmindAsnEnable, conf.EnrichMaxmindAsnPath};
  options.MaxmindGeoip = {
      conf.EnrichMaxmindGeoipEnable,       conf.EnrichMaxmindGeoipPath,
      conf.EnrichMaxmindGeoipValues,       conf.EnrichMaxmindGeoipLang,
      conf.EnrichMaxmindGeoipInclExclPath, conf.EnrichMaxmindGeoipInclExclRefreshRate};
  // Both RiskIQ sources share one API user, key and timeout; the endpoint and the refresh interval
  // are separate.
  options.RiskiqAsn = {conf.EnrichRiskiqAsnEnable,  conf.EnrichRiskiqAsnEndpoint,
                       conf.EnrichRiskiqAPIUser,    conf.EnrichRiskiqAPIKey,
                       conf.EnrichRiskiqAPITimeout, conf.EnrichRiskiqAsnRefreshInterval};
  options.RiskiqIPRep = {conf.EnrichRiskiqThreatEnable,
                         conf.EnrichRiskiqThreatEndpoint,
                         conf.EnrichRiskiqAPIUser,
                         conf.EnrichRiskiqAPIKey,
                         conf.EnrichRiskiqAPITimeout,
                         conf.EnrichRiskiqThreatRefreshInterval,
                         conf.EnrichRiskiqThreatInclExclPath,
                         conf.EnrichRiskiqThreatInclExclRefreshRate};
  return options;
}

std::expected<Enrichers, std::string> NewEnrichers(const IPaddrSettings& options) {
  // Options built by hand may leave the logger null; the process logger then takes its place.
  const logger::Logger& log =
      options.Service.Logger != nullptr ? *options.Service.Logger : logger::L();
  Enrichers enrichers;
  auto metadata = udm::Metadata::New(log, options.Metadata.Enabled, options.Metadata.Path,
                                     userfile::Minutes(options.Metadata.RefreshRate));
  if (!metadata)
    return std::unexpected("IP Metadata Enricher initialization failed: " + metadata.error());
  // Each source is stored beside its switch, so a disabled one is still built but the service does
  // not ask it.
  enrichers.metadata = {std::move(*metadata), options.Metadata.Enabled};
  auto hostname = hostname::Enricher::New(log, options.Hostname);
  if (!hostname)
    return std::unexpected("Hostname Enricher initialization failed: " + hostname.error());
  enrichers.hostname = {std::move(*hostname), options.Hostname.Enabled};
  // The clock is dereferenced here without a check, so it must be set; NewIPaddrSettings leaves
  // the default of the service's options in place. No error is returned at this step: start-up has
  // already test-opened the enabled databases while loading the settings.
  enrichers.maxmindAsn = {maxmind::NewAsn(log, options.MaxmindAsn, *options.Service.clock),
                          options.MaxmindAsn.Enabled};
  enrichers.maxmindGeoip = {maxmind::NewGeoip(log, options.MaxmindGeoip, *options.Service.clock),
                            options.MaxmindGeoip.Enabled};
  // The RiskIQ ones make their first download before they return and never
  // fail.
  enrichers.riskiqAsn = {riskiq::Asn::NewAsn(log, options.RiskiqAsn), options.RiskiqAsn.Enabled};
  enrichers.riskiqIPRep = {riskiq::IPRep::NewIPRep(log, options.RiskiqIPRep),
                           options.RiskiqIPRep.Enabled};
  return enrichers;
}

std::expected<std::shared_ptr<ipaddr::enrichipaddr::EnrichIPaddr>, std::string> NewIPaddrService(
    IPaddrSettings settings) {
  // Must come before the move of settings.Service below, because NewEnrichers reads the logger and
  // the clock from it.
  auto enrichers = NewEnrichers(settings);
  if (!enrichers) return std::unexpected(std::move(enrichers.error()));
  return ipaddr::enrichipaddr::EnrichIPaddr::New(std::move(settings.Service),
                                                 std::move(*enrichers));
}

}  // namespace ostrel::main
