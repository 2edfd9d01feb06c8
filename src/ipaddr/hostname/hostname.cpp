#include "ipaddr/hostname/hostname.h"

#include "ipaddr/userfile/network.h"
#include "ipaddr/userfile/refresher.h"
#include "utils/iputils/iputils.h"

namespace ostrel::ipaddr::hostname {
namespace {

using decoder::nflow::Text;

enrichipaddr::AttrMap Named(std::string_view name) {
  enrichipaddr::AttrMap attrs;
  attrs.Set(enrichipaddr::kHostName, Text(name));
  return attrs;
}

}  // namespace

std::expected<std::unique_ptr<Enricher>, std::string> Enricher::New(const logger::Logger& log,
                                                                    const Options& options) {
  auto userDef = cidr2value::Mappings::New(log, options.UserDefPath,
                                           userfile::Minutes(options.UserDefRefreshRate));
  if (!userDef) {
    return std::unexpected("Hostname Enricher: IP/CIDR to hostname mappings failed to load: " +
                           userDef.error());
  }
  auto inclExcl = inclexcl::InclExcl::New(log, options.InclExclPath,
                                          userfile::Minutes(options.InclExclRefreshRate));
  if (!inclExcl) {
    return std::unexpected("Hostname Enricher: Includes/Excludes failed to load: " +
                           inclExcl.error());
  }
  // Without host names no lookup is ever made, so no resolver is set up.
  std::unique_ptr<Resolver> resolver;
  if (options.Enabled) {
    auto resolve = Resolve::New(options.Nameserver, std::chrono::milliseconds(options.Timeout));
    if (!resolve) {
      return std::unexpected("Hostname Enricher: the DNS resolver could not be set up: " +
                             resolve.error());
    }
    resolver = std::move(*resolve);
  }
  auto enricher = std::make_unique<Enricher>(log, options, std::move(*userDef),
                                             std::move(*inclExcl), std::move(resolver));
  log.Info("Hostname Enricher: started");
  return enricher;
}

Enricher::Enricher(const logger::Logger& log, const Options& options,
                   std::unique_ptr<cidr2value::Mapper> userDef,
                   std::unique_ptr<inclexcl::InclExcler> inclExcl, std::unique_ptr<Resolver> resolver)
    : log_(log),
      enabled_(options.Enabled),
      resolvePrivate_(options.ResolvePrivate),
      resolvePublic_(options.ResolvePublic),
      userDef_(std::move(userDef)),
      inclExcl_(std::move(inclExcl)),
      resolver_(std::move(resolver)) {}

std::optional<enrichipaddr::AttrMap> Enricher::Fetch(std::string_view address, uint64_t asn) {
  if (std::string name = userDef_->Fetch(address); !name.empty()) {
    if (log_.Enabled(logger::Level::kDebug)) {
      log_.Debug("Hostname Enricher: found a user-defined name for " + std::string(address));
    }
    return Named(name);
  }
  if (!inclExcl_->IsIncluded(address, asn)) {
    if (log_.Enabled(logger::Level::kDebug)) {
      log_.Debug("Hostname Enricher: " + std::string(address) + " not included by includes/excludes");
    }
    return Named(address);
  }
  const std::optional<userfile::Address> parsed = userfile::ParseAddress(address);
  if (!parsed) return Named(address);
  const bool isPrivate = utils::iputils::IsPrivate(parsed->Span());
  if ((isPrivate && resolvePrivate_) || (!isPrivate && resolvePublic_)) {
    return Named(queryDNS(address));
  }
  return Named(address);
}

std::string Enricher::queryDNS(std::string_view address) {
  if (!enabled_ || resolver_ == nullptr) return std::string(address);
  auto names = resolver_->LookupAddr(address);
  if (!names || names->empty()) return std::string(address);
  std::string name = std::move(names->front());
  while (!name.empty() && name.back() == '.') name.pop_back();
  // A name of dots alone names nothing.
  if (name.empty()) return std::string(address);
  return name;
}

}  // namespace ostrel::ipaddr::hostname
