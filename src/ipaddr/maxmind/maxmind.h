#pragma once

// The two enrichers that read MaxMind DB files. Asn gives a public
// address's AS number and organisation from an ASN database; Geoip its
// city, country, continent, coordinates and time zone from a City database,
// the values and the language chosen by the settings. Private addresses are
// never looked up. Each keeps a copy of its database open in memory between
// lookups and reads the file afresh once another file takes its path or the
// file is written (looked at once a second at most); a file that does not
// open cleanly is logged once and the copy read before stays in use.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ipaddr/enrichipaddr/source.h"
#include "ipaddr/inclexcl/inclexcl.h"
#include "ipaddr/maxmind/database.h"

namespace ostrel::logger {
class Logger;
}

namespace ostrel::ipaddr::maxmind {

// The settings of the ASN enricher.
struct AsnOptions {
  bool Enabled = false;
  std::string DbPath;
};

// The settings of the City enricher.
struct GeoipOptions {
  bool Enabled = false;
  std::string DbPath;
  std::string Attrs;
  std::string Lang;
  std::string InclExclPath;
  int64_t InclExclRefreshRate = 15;
};

using enrichipaddr::AttrMap;

// What both enrichers hold: the logger, their settings and the database
// file at the settings' DbPath, its checks paced by `clock`.
template <typename Options>
class DatabaseSource : public enrichipaddr::Source {
 protected:
  DatabaseSource(const logger::Logger& log, Options options, const utils::clock::Clock& clock)
      : log_(log), options_(std::move(options)), db_(options_.DbPath, clock) {}

  const logger::Logger& log_;
  Options options_;
  DatabaseFile db_;
};

class Asn final : public DatabaseSource<AsnOptions> {
 public:
  Asn(const logger::Logger& log, AsnOptions options,
      const utils::clock::Clock& clock = utils::clock::System())
      : DatabaseSource(log, std::move(options), clock) {}

  // {"as.asn", "as.org", "as.label"} of a public address the database
  // numbers; nothing for any other address, or when the database cannot be
  // read (logged).
  std::optional<AttrMap> Fetch(std::string_view address, uint64_t asn) override;
};

// Builds the ASN enricher; nothing is opened. `clock` paces the checks of
// the database file (DatabaseFile).
std::unique_ptr<Asn> NewAsn(const logger::Logger& log, AsnOptions options,
                            const utils::clock::Clock& clock = utils::clock::System());

class Geoip final : public DatabaseSource<GeoipOptions> {
 public:
  // The values of the GeoIP value list, in list order.
  enum class Value : uint8_t {
    kCity,
    kCountry,
    kCountryCode,
    kContinent,
    kContinentCode,
    kLocation,
    kTimezone,
  };

  Geoip(const logger::Logger& log, GeoipOptions options,
        const utils::clock::Clock& clock = utils::clock::System());

  // The chosen values of a public address that the include/exclude file
  // admits (by the address and `asn`): an empty map when the database has
  // no record for it; nothing for any other address, or when the database
  // cannot be read (logged).
  std::optional<AttrMap> Fetch(std::string_view address, uint64_t asn) override;

 private:
  std::vector<Value> values_;  // from options_.Attrs, read once
  // The addresses that are looked up at all; null while disabled.
  std::unique_ptr<inclexcl::InclExcler> inclExcl_;
};

// Builds the GeoIP enricher; nothing is opened. Never fails.
std::unique_ptr<Geoip> NewGeoip(const logger::Logger& log, GeoipOptions options,
                                const utils::clock::Clock& clock = utils::clock::System());

// A coordinate as the collector writes it: the fewest decimal digits that
// read back as the same double, never with an exponent ("51", "-0.5",
// "37.751"). `out` must hold 400 bytes; returns the length written.
size_t FormatCoordinate(double value, char* out);

}  // namespace ostrel::ipaddr::maxmind
