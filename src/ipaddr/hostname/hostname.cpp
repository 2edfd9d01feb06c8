/*
 * Gives an address its host name in one of two ways: Fetch waits for a reverse lookup, while Begin
 * starts one and hands back an object to collect the answer from. Both ask Settled first, which
 * answers when a user-defined name, the include/exclude lists, the text itself or the switches
 * rule a lookup out. Otherwise the resolver's answer goes through NameFrom, so both ways yield the
 * same name and the same warnings. A failed lookup falls back to the address text and is not
 * passed on as an error.
 */
#include "ipaddr/hostname/hostname.h"

#include "ipaddr/userfile/network.h"
#include "ipaddr/userfile/refresher.h"
#include "utils/iputils/iputils.h"

namespace ostrel::ipaddr::hostname {
namespace {

using record::Text;

enrichipaddr::AttrMap Named(std::string_view name) {
  enrichipaddr::AttrMap attrs;
  attrs.Set(enrichipaddr::kHostName, Text(name));
  return attrs;
}

// A reverse lookup under way and what makes its answer a name.
class PendingName final : public enrichipaddr::Later {
 public:
  // Copies the address, since the caller's view may be gone by the time of Take, but only refers
  // to the enricher, which must outlive this object.
  PendingName(const Enricher& enricher, std::string_view address,
              std::unique_ptr<Resolver::Query> query)
      : enricher_(enricher), address_(address), query_(std::move(query)) {}
  bool Ready() override { return query_->Ready(); }
  std::optional<enrichipaddr::AttrMap> Take() override {
    // Blocks until the answer or the lookup's deadline. Call it once: a query may move its answer
    // out in Wait.
    return Named(enricher_.NameFrom(address_, query_->Wait()));
  }

 private:
  const Enricher& enricher_;
  std::string address_;
  std::unique_ptr<Resolver::Query> query_;
};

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
  // A null resolver is valid here; Begin and queryDNS test for it before use.
  auto enricher = std::make_unique<Enricher>(log, options, std::move(*userDef),
                                             std::move(*inclExcl), std::move(resolver));
  log.Info("Hostname Enricher: started");
  return enricher;
}

// Keeps only a reference to `log`, which must outlive the enricher; the mapper, the lists and the
// resolver are owned.
Enricher::Enricher(const logger::Logger& log, const Options& options,
                   std::unique_ptr<cidr2value::Mapper> userDef,
                   std::unique_ptr<inclexcl::InclExcler> inclExcl, std::unique_ptr<Resolver> resolver)
    : log_(log),
      enabled_(options.Enabled),
      resolvePrivate_(options.ResolvePrivate),
      resolvePublic_(options.ResolvePublic),
      timeout_(options.Timeout),
      userDef_(std::move(userDef)),
      inclExcl_(std::move(inclExcl)),
      resolver_(std::move(resolver)) {}

// An empty optional means that a lookup is wanted. The `enabled_` switch is not tested here, so
// callers must check it and the resolver themselves.
std::optional<std::string> Enricher::Settled(std::string_view address, uint64_t asn) const {
  // Comes before the lists and the switches, so an excluded address still gets its user-defined
  // name. An empty string counts as no mapping.
  if (std::string name = userDef_->Fetch(address); !name.empty()) {
    if (log_.Enabled(logger::Level::kDebug)) {
      log_.Debug("Hostname Enricher: found a user-defined name for " + std::string(address));
    }
    return name;
  }
  if (!inclExcl_->IsIncluded(address, asn)) {
    if (log_.Enabled(logger::Level::kDebug)) {
      log_.Debug("Hostname Enricher: " + std::string(address) + " not included by includes/excludes");
    }
    return std::string(address);
  }
  const std::optional<userfile::Address> parsed = userfile::ParseAddress(address);
  // Text that is no IP address has no reverse name and is neither private nor public, so it stands
  // for itself.
  if (!parsed) return std::string(address);
  const bool isPrivate = utils::iputils::IsPrivate(parsed->Span());
  if ((isPrivate && resolvePrivate_) || (!isPrivate && resolvePublic_)) return std::nullopt;
  return std::string(address);
}

std::optional<enrichipaddr::AttrMap> Enricher::Fetch(std::string_view address, uint64_t asn) {
  std::optional<std::string> name = Settled(address, asn);
  return Named(name ? *name : queryDNS(address));
}

enrichipaddr::Begun Enricher::Begin(std::string_view address, uint64_t asn) {
  // One half of the result is set: `now` for a name known at once, `later` for a lookup.
  if (std::optional<std::string> name = Settled(address, asn)) return {Named(*name), nullptr};
  if (!enabled_ || resolver_ == nullptr) return {Named(address), nullptr};
  return {std::nullopt, std::make_unique<PendingName>(*this, address, resolver_->Begin(address))};
}

bool Enricher::Waits() const {
  // With both kinds switched off Settled has an answer for any address, so an existing resolver
  // would still not be asked.
  return enabled_ && resolver_ != nullptr && (resolvePrivate_ || resolvePublic_);
}

std::string Enricher::queryDNS(std::string_view address) {
  if (!enabled_ || resolver_ == nullptr) return std::string(address);
  return NameFrom(address, resolver_->LookupAddr(address));
}

std::string Enricher::NameFrom(std::string_view address, Names names) const {
  if (!names) {
    // Sampled by their kinds: a silent name server times every lookup out.
    if (names.error() == kTimedOut && log_.Enabled(logger::Level::kWarn)) {
      // Only timeouts and refusals are logged; other failures, such as an address without a name,
      // give the address silently.
      log_.Warn(logger::Kind("Hostname Enricher: reverse lookup timed out"),
                "Hostname Enricher: reverse lookup of " + std::string(address) + " timed out after " +
                    std::to_string(timeout_) + " ms");
    } else if (names.error() == kTooMany && log_.Enabled(logger::Level::kWarn)) {
      log_.Warn(logger::Kind("Hostname Enricher: too many reverse lookups in flight"),
                "Hostname Enricher: too many reverse lookups in flight, " + std::string(address) +
                    " not looked up");
    }
    return std::string(address);
  }
  // A successful answer may still hold no names, and front() needs one.
  if (names->empty()) return std::string(address);
  // Only the first name counts: {"dns.google...", "other.example."} gives "dns.google", and {"."}
  // is stripped to nothing and gives the address.
  std::string name = std::move(names->front());
  while (!name.empty() && name.back() == '.') name.pop_back();
  // A name of dots alone names nothing.
  if (name.empty()) return std::string(address);
  return name;
}

}  // namespace ostrel::ipaddr::hostname
