#pragma once

// The host-name enricher: every address gets a "host.name". It is, in this
// order, the user-defined name of the address mapping file; the name a
// reverse lookup finds, when the DNS include/exclude file admits the
// address, lookups are on for its kind (private or public) and one finds a
// name; or else the address text itself.

#include <chrono>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ipaddr/cidr2value/cidr2value.h"
#include "ipaddr/enrichipaddr/source.h"
#include "ipaddr/hostname/resolve.h"
#include "ipaddr/inclexcl/inclexcl.h"
#include "logger/logger.h"

namespace ostrel::ipaddr::hostname {

// The settings of the host-name enricher.
struct Options {
  bool Enabled = false;
  std::string Nameserver;
  int64_t Timeout = 3000;  // milliseconds
  bool ResolvePrivate = true;
  bool ResolvePublic = true;
  std::string UserDefPath;
  int64_t UserDefRefreshRate = 15;
  std::string InclExclPath;
  int64_t InclExclRefreshRate = 15;
};

class Enricher : public enrichipaddr::Source {
 public:
  // Reads both user files (re-read every so many minutes as `options`
  // says) and, when host names are on, sets up the resolver. The error is
  // that of a path that cannot be made absolute, or of a resolver that
  // cannot be set up.
  static std::expected<std::unique_ptr<Enricher>, std::string> New(const logger::Logger& log,
                                                                   const Options& options);
  // The same from parts built by the caller; a null resolver looks nothing up.
  Enricher(const logger::Logger& log, const Options& options,
           std::unique_ptr<cidr2value::Mapper> userDef, std::unique_ptr<inclexcl::InclExcler> inclExcl,
           std::unique_ptr<Resolver> resolver);

  // Always {"host.name": a text}. `asn` feeds the include/exclude test.
  std::optional<enrichipaddr::AttrMap> Fetch(std::string_view address, uint64_t asn) override;
  // The same; a reverse lookup is only started, its answer comes later.
  enrichipaddr::Begun Begin(std::string_view address, uint64_t asn) override;
  // Whether any lookup is ever made.
  bool Waits() const override;

  // The looked-up name of `address`, trailing dots removed, or the address.
  std::string queryDNS(std::string_view address);

  // The name that the answer `names` of a lookup of `address` gives: its
  // first name, trailing dots removed, or the address. A lookup that timed
  // out or was refused is logged at warn.
  std::string NameFrom(std::string_view address, Names names) const;

 private:
  // The name of `address` when no lookup is to be made for it.
  std::optional<std::string> Settled(std::string_view address, uint64_t asn) const;

  const logger::Logger& log_;
  const bool enabled_;
  const bool resolvePrivate_;
  const bool resolvePublic_;
  const int64_t timeout_;  // milliseconds
  std::unique_ptr<cidr2value::Mapper> userDef_;
  std::unique_ptr<inclexcl::InclExcler> inclExcl_;
  std::unique_ptr<Resolver> resolver_;
};

}  // namespace ostrel::ipaddr::hostname
