#include "ipaddr/maxmind/maxmind.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "ipaddr/userfile/refresher.h"
#include "logger/logger.h"
#include "net/addr.h"
#include "utils/iputils/iputils.h"

namespace ostrel::ipaddr::maxmind {
namespace {

using record::Key;
using record::Text;

// The raw bytes of `text` when it is a public IP address; nothing for a
// private one or a text that is no address.
std::optional<std::span<const uint8_t>> PublicAddress(std::string_view text, uint8_t (&bytes)[16]) {
  const std::optional<net::IPAddr> address = net::IPAddr::Parse(text);
  if (!address) return std::nullopt;
  std::copy_n(address->bytes.begin(), address->len, bytes);
  const std::span<const uint8_t> parsed(bytes, address->len);
  if (utils::iputils::IsPrivate(parsed)) return std::nullopt;
  return parsed;
}

enum class Read { kFound, kAbsent, kFailed };

// Reads the value at `path` of `entry`: found, absent (no such key, or a
// value of another shape), or failed (a damaged data section, `error` says
// why).
template <typename... Path>
Read Get(MMDB_entry_s& entry, MMDB_entry_data_s& data, std::string& error, Path... path) {
  // The array form: the variadic one allocates a copy of the path.
  const char* const keys[] = {path..., nullptr};
  const int status = MMDB_aget_value(&entry, &data, keys);
  if (status == MMDB_SUCCESS) return data.has_data ? Read::kFound : Read::kAbsent;
  if (status == MMDB_LOOKUP_PATH_DOES_NOT_MATCH_DATA_ERROR) return Read::kAbsent;
  error = MMDB_strerror(status);
  return Read::kFailed;
}

std::string_view TextOf(const MMDB_entry_data_s& data) {
  if (data.type != MMDB_DATA_TYPE_UTF8_STRING) return {};
  return {data.utf8_string, data.data_size};
}

std::optional<uint64_t> UnsignedOf(const MMDB_entry_data_s& data) {
  switch (data.type) {
    case MMDB_DATA_TYPE_UINT16:
      return data.uint16;
    case MMDB_DATA_TYPE_UINT32:
      return data.uint32;
    case MMDB_DATA_TYPE_UINT64:
      return data.uint64;
    case MMDB_DATA_TYPE_INT32:
      if (data.int32 >= 0) return static_cast<uint64_t>(data.int32);
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

std::optional<double> DoubleOf(const MMDB_entry_data_s& data) {
  if (data.type == MMDB_DATA_TYPE_DOUBLE) return data.double_value;
  if (data.type == MMDB_DATA_TYPE_FLOAT) return data.float_value;
  return std::nullopt;
}

// "<label><what><reason>", built only when an error line is written.
void LogError(const logger::Logger& log, std::string_view label, std::string_view what,
              std::string_view reason) {
  if (!log.Enabled(logger::Level::kError)) return;
  std::string line(label);
  line.append(what).append(reason);
  log.Error(line);
}

// The names of a comma-separated value list that Geoip knows, in list
// order; white space around a name is dropped, other names are ignored.
std::vector<Geoip::Value> ParseValues(std::string_view list) {
  static constexpr std::pair<std::string_view, Geoip::Value> kNames[] = {
      {"city", Geoip::Value::kCity},
      {"country", Geoip::Value::kCountry},
      {"country_code", Geoip::Value::kCountryCode},
      {"continent", Geoip::Value::kContinent},
      {"continent_code", Geoip::Value::kContinentCode},
      {"location", Geoip::Value::kLocation},
      {"timezone", Geoip::Value::kTimezone},
  };
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  std::vector<Geoip::Value> values;
  size_t start = 0;
  while (start <= list.size()) {
    size_t comma = list.find(',', start);
    if (comma == std::string_view::npos) comma = list.size();
    std::string_view name = list.substr(start, comma - start);
    const size_t first = name.find_first_not_of(kBlanks);
    name = first == std::string_view::npos
               ? std::string_view{}
               : name.substr(first, name.find_last_not_of(kBlanks) - first + 1);
    for (const auto& [known, value] : kNames) {
      if (name == known) values.push_back(value);
    }
    start = comma + 1;
  }
  return values;
}

// A record found for a public address, with the database it lies in (kept
// open while the record is read).
struct Found {
  std::shared_ptr<const Database> db;
  std::optional<MMDB_entry_s> entry;  // none: the address is in no network
};

// Looks `address` up in the database at `file` when the address is public,
// `lists` (when given) admit it with `asn`, and the database holds
// `records` (`holds` of its kind). Nothing for any other address and on
// every problem, which is logged under `label`.
std::optional<Found> LookUp(const logger::Logger& log, std::string_view label,
                            const DatabaseFile& file, bool DatabaseKind::*holds,
                            std::string_view records, std::string_view address,
                            const inclexcl::InclExcler* lists = nullptr, uint64_t asn = 0) {
  uint8_t bytes[16];
  const auto parsed = PublicAddress(address, bytes);
  if (!parsed) return std::nullopt;
  if (lists != nullptr && !lists->IsIncluded(address, asn)) {
    if (log.Enabled(logger::Level::kDebug)) {
      log.Debug(std::string(label).append(address).append(" not included by includes/excludes"));
    }
    return std::nullopt;
  }
  auto current = file.Get();
  if (!current) {
    LogError(log, label, "Failed to open DB: ", current.error());
    return std::nullopt;
  }
  if (!current->refused.empty()) {
    LogError(log, label, "Failed to open DB: ",
             current->refused + " (the database read before stays in use)");
  }
  const std::shared_ptr<const Database>& db = current->db;
  if (!(db->kind().*holds)) {
    if (log.Enabled(logger::Level::kError)) {
      LogError(log, label, "Failed to query DB: ",
               file.path() + ": a " + std::string(db->kind().type) + " database holds no " +
                   std::string(records) + " records");
    }
    return std::nullopt;
  }
  auto found = db->Lookup(*parsed);
  if (!found) {
    LogError(log, label, "Failed to query DB: ", found.error());
    return std::nullopt;
  }
  return Found{std::move(current->db), *found};
}

}  // namespace

size_t FormatCoordinate(double value, char* out) {
  // Fixed notation without a precision is the shortest text that reads back
  // as the same double.
  const auto written = std::to_chars(out, out + 400, value, std::chars_format::fixed);
  return static_cast<size_t>(written.ptr - out);
}

std::unique_ptr<Asn> NewAsn(const logger::Logger& log, AsnOptions options,
                            const utils::clock::Clock& clock) {
  return std::make_unique<Asn>(log, std::move(options), clock);
}

std::optional<AttrMap> Asn::Fetch(std::string_view address, uint64_t /*asn*/) {
  constexpr std::string_view kLabel = "Maxmind ASN: ";
  auto found = LookUp(log_, kLabel, db_, &DatabaseKind::asn, "ASN", address);
  if (!found || !found->entry) return std::nullopt;
  MMDB_entry_s entry = *found->entry;
  MMDB_entry_data_s data;
  std::string error;
  uint64_t number = 0;
  std::string_view org;
  Read read = Get(entry, data, error, "autonomous_system_number");
  if (read == Read::kFound) number = UnsignedOf(data).value_or(0);
  if (read != Read::kFailed) {
    read = Get(entry, data, error, "autonomous_system_organization");
    if (read == Read::kFound) org = TextOf(data);
  }
  if (read == Read::kFailed) {
    LogError(log_, kLabel, "Failed to query DB: ", error);
    return std::nullopt;
  }
  if (number == 0) return std::nullopt;

  if (org.empty()) org = "unknown";
  char digits[20];
  const size_t n = static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, number).ptr -
                                       digits);
  AttrMap attrs;
  attrs.reserve(3);
  attrs.Set(enrichipaddr::kAsAsn, number);
  attrs.Set(enrichipaddr::kAsOrg, Text(org));
  attrs.Set(enrichipaddr::kAsLabel, Text::Build(org.size() + 2 + n + 1, [&](char* at) {
              at = std::copy(org.begin(), org.end(), at);
              *at++ = ' ';
              *at++ = '(';
              at = std::copy(digits, digits + n, at);
              *at = ')';
            }));
  return attrs;
}

Geoip::Geoip(const logger::Logger& log, GeoipOptions options, const utils::clock::Clock& clock)
    : DatabaseSource(log, std::move(options), clock), values_(ParseValues(options_.Attrs)) {
  if (!options_.Enabled) return;
  auto lists = inclexcl::InclExcl::New(log_, options_.InclExclPath,
                                       userfile::Minutes(options_.InclExclRefreshRate));
  if (lists) {
    inclExcl_ = std::move(*lists);
    return;
  }
  log_.Error("Maxmind GeoIP: Includes/Excludes failed to load: " + lists.error());
  // Lists without a file, which admit every address.
  inclExcl_ = std::move(*inclexcl::InclExcl::New(log_, "", std::chrono::nanoseconds{0}));
}

std::unique_ptr<Geoip> NewGeoip(const logger::Logger& log, GeoipOptions options,
                                const utils::clock::Clock& clock) {
  return std::make_unique<Geoip>(log, std::move(options), clock);
}

std::optional<AttrMap> Geoip::Fetch(std::string_view address, uint64_t asn) {
  constexpr std::string_view kLabel = "Maxmind GeoIP: ";
  auto found =
      LookUp(log_, kLabel, db_, &DatabaseKind::city, "City", address, inclExcl_.get(), asn);
  if (!found) return std::nullopt;
  AttrMap attrs;
  if (!found->entry) return attrs;
  MMDB_entry_s entry = *found->entry;
  MMDB_entry_data_s data;
  std::string error;
  bool failed = false;

  // A text at `path`, empty when absent.
  auto text = [&](auto... path) -> std::string_view {
    if (failed) return {};
    const Read read = Get(entry, data, error, path...);
    if (read == Read::kFailed) failed = true;
    return read == Read::kFound ? TextOf(data) : std::string_view{};
  };
  // A name of `part` in the chosen language only: a record without one
  // writes no name, whatever other languages it holds.
  const char* lang = options_.Lang.c_str();
  auto name = [&](const char* part) { return text(part, "names", lang); };
  auto set = [&](Key key, std::string_view value) {
    if (!value.empty()) attrs.Set(key, Text(value));
  };

  attrs.reserve(values_.size());
  for (Value value : values_) {
    switch (value) {
      case Value::kCity:
        set(enrichipaddr::kGeoCityName, name("city"));
        break;
      case Value::kCountry:
        set(enrichipaddr::kGeoCountryName, name("country"));
        break;
      case Value::kCountryCode:
        set(enrichipaddr::kGeoCountryCode, text("country", "iso_code"));
        break;
      case Value::kContinent:
        set(enrichipaddr::kGeoContinentName, name("continent"));
        break;
      case Value::kContinentCode:
        set(enrichipaddr::kGeoContinentCode, text("continent", "code"));
        break;
      case Value::kTimezone:
        set(enrichipaddr::kGeoTzName, text("location", "time_zone"));
        break;
      case Value::kLocation: {
        std::optional<double> latitude, longitude;
        if (!failed && Get(entry, data, error, "location", "latitude") == Read::kFound) {
          latitude = DoubleOf(data);
        }
        if (!failed && Get(entry, data, error, "location", "longitude") == Read::kFound) {
          longitude = DoubleOf(data);
        }
        if (!error.empty()) failed = true;
        if (latitude.value_or(0) != 0 && longitude.value_or(0) != 0) {
          char lat[400], lon[400];
          const size_t a = FormatCoordinate(*latitude, lat);
          const size_t b = FormatCoordinate(*longitude, lon);
          attrs.Set(enrichipaddr::kGeoLocCoord, Text::Build(a + 1 + b, [&](char* at) {
                      at = std::copy(lat, lat + a, at);
                      *at++ = ',';
                      std::copy(lon, lon + b, at);
                    }));
        }
        break;
      }
    }
  }
  if (failed) {
    LogError(log_, kLabel, "Failed to query DB: ", error);
    return std::nullopt;
  }
  return attrs;
}

}  // namespace ostrel::ipaddr::maxmind
