#pragma once

// What an enricher offers the IP-address service: the attributes it knows
// of one address. The host-name, MaxMind, threat-list and user-metadata
// enrichers each implement it in a package of their own; the service asks
// one only while it is enabled. Start-up builds them and hands them to the
// service.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "record/record.h"

namespace ostrel::ipaddr::enrichipaddr {

// An attribute map: attribute keys ("as.asn", "host.name", ...) to values.
// Keys are process-lifetime texts, as record keys are.
using AttrMap = record::Record;

// The attribute keys that the enrichers write and record enrichment places
// under an address's prefix; user metadata may add any other.
inline constexpr record::Key kAsAsn = "as.asn";
inline constexpr record::Key kAsOrg = "as.org";
inline constexpr record::Key kAsLabel = "as.label";
inline constexpr record::Key kHostName = "host.name";
inline constexpr record::Key kIsInternal = "isInternal";
inline constexpr record::Key kVlanTagID = "vlan.tag.id";
inline constexpr record::Key kSubnetName = "ip.subnet.name";
inline constexpr record::Key kSubnetTags = "ip.subnet.tags";
inline constexpr record::Key kRoutedBlock = "ip.routed_block";
inline constexpr record::Key kThreatName = "sec.threat.name";
inline constexpr record::Key kThreatFeedName = "sec.threat.feed.name";
inline constexpr record::Key kGeoCityName = "geo.city.name";
inline constexpr record::Key kGeoCountryName = "geo.country.name";
inline constexpr record::Key kGeoCountryCode = "geo.country.code";
inline constexpr record::Key kGeoContinentName = "geo.continent.name";
inline constexpr record::Key kGeoContinentCode = "geo.continent.code";
inline constexpr record::Key kGeoTzName = "geo.tz.name";
inline constexpr record::Key kGeoLocCoord = "geo.loc.coord";

// The 18 keys above, in one list.
inline constexpr record::Key kKnownKeys[] = {
    kAsAsn,         kAsOrg,          kAsLabel,        kHostName,         kIsInternal,
    kVlanTagID,     kSubnetName,     kSubnetTags,     kRoutedBlock,      kThreatName,
    kThreatFeedName, kGeoCityName,   kGeoCountryName, kGeoCountryCode,   kGeoContinentName,
    kGeoContinentCode, kGeoTzName,   kGeoLocCoord};

// An answer on its way from a peer (a name server).
class Later {
 public:
  virtual ~Later() = default;
  // Whether Take would return at once.
  virtual bool Ready() = 0;
  // The answer, waited for within the source's own deadline; taken once.
  virtual std::optional<AttrMap> Take() = 0;
};

// What a source's Begin gives: its answer now, or `later`.
struct Begun {
  std::optional<AttrMap> now;
  std::unique_ptr<Later> later;
};

class Source {
 public:
  virtual ~Source() = default;
  // The attributes of `address` (its text as the record carries it), or
  // nothing. `asn` is the AS number found by the AS sources, 0 when none is
  // known; the AS sources themselves get 0. Called from many tasks at once;
  // never fails: problems are the source's to log.
  virtual std::optional<AttrMap> Fetch(std::string_view address, uint64_t asn) = 0;

  // What Fetch gives, for a caller that has more addresses to start before
  // it waits: a source that asks a peer only starts asking. A source that
  // answers from memory answers now.
  virtual Begun Begin(std::string_view address, uint64_t asn) { return {Fetch(address, asn), nullptr}; }
  // Whether an answer may have to wait on a peer.
  virtual bool Waits() const { return false; }
};

// One source of the service. A source that is off is built all the same
// (it still reads and refreshes its user files) but never asked, and an
// empty slot is never asked either.
struct Enricher {
  std::unique_ptr<Source> source;
  bool enabled = false;

  // The source to ask, or null.
  Source* asked() const { return enabled ? source.get() : nullptr; }
};

// The enrichers of one service, by the step that consults them.
struct Enrichers {
  Enricher metadata;      // user metadata, applied last
  Enricher hostname;      // phase 2
  Enricher maxmindAsn;    // phase 1
  Enricher maxmindGeoip;  // phase 2
  Enricher riskiqAsn;     // phase 1
  Enricher riskiqIPRep;   // phase 2
};

}  // namespace ostrel::ipaddr::enrichipaddr
