// MaxMind lookups per second on a database of 4,096 networks written for
// the run: the two enrichers on their open database (what a miss of the
// address cache pays), and, for comparison, reading and opening the file for
// every lookup.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ipaddr/maxmind/database.h"
#include "ipaddr/maxmind/maxmind.h"
#include "logger/logger.h"
#include "testing/mmdb.h"
#include "testing/temp_dir.h"

namespace ostrel::ipaddr::maxmind {
namespace {

namespace mmdb = ostrel::testing::mmdb;

constexpr int kNetworks = 4096;

std::string Address(int i) {
  return "81." + std::to_string(i / 256) + "." + std::to_string(i % 256) + ".7";
}

struct Files {
  Files() {
    std::vector<mmdb::Network> asn, city;
    for (int i = 0; i < kNetworks; ++i) {
      const std::string net = "81." + std::to_string(i / 256) + "." + std::to_string(i % 256) + ".0/24";
      asn.push_back({net, mmdb::Map{{"autonomous_system_number", uint32_t(64500 + i)},
                                    {"autonomous_system_organization", "Example Networks Ltd"}}});
      city.push_back(
          {net, mmdb::Map{{"city", mmdb::Map{{"names", mmdb::Map{{"en", "Sheffield"}}}}},
                          {"country", mmdb::Map{{"iso_code", "GB"},
                                                {"names", mmdb::Map{{"en", "United Kingdom"},
                                                                    {"de", "Vereinigtes Königreich"}}}}},
                          {"location", mmdb::Map{{"latitude", 53.3667},
                                                 {"longitude", -1.5},
                                                 {"time_zone", "Europe/London"}}}}});
    }
    mmdb::WriteFile(asn_path, {"GeoLite2-ASN"}, asn);
    mmdb::WriteFile(city_path, {"GeoLite2-City", {"en", "de"}}, city);
    for (int i = 0; i < kNetworks; ++i) addresses.push_back(Address(i));
  }
  ostrel::testing::TempDir dir;
  std::string asn_path = dir / "asn.mmdb";
  std::string city_path = dir / "city.mmdb";
  std::vector<std::string> addresses;
};

Files& Shared() {
  static Files files;
  return files;
}

// Fetches the shared addresses through `source` in turn, one an iteration.
template <typename Source>
void FetchEach(benchmark::State& state, Source& source) {
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(source.Fetch(Shared().addresses[i++ % kNetworks], 0));
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_AsnFetch(benchmark::State& state) {
  auto asn = NewAsn(logger::L(), {true, Shared().asn_path});
  FetchEach(state, *asn);
}
BENCHMARK(BM_AsnFetch)->ThreadRange(1, 4)->UseRealTime();

void BM_GeoipFetch(benchmark::State& state) {
  auto geoip = NewGeoip(logger::L(), {true, Shared().city_path,
                                      "city,country,country_code,location,timezone", "de", "", 15});
  FetchEach(state, *geoip);
}
BENCHMARK(BM_GeoipFetch)->ThreadRange(1, 4)->UseRealTime();

// Opening and closing the database around every lookup instead.
void BM_OpenPerLookup(benchmark::State& state) {
  const uint8_t address[4] = {81, 2, 69, 7};
  for (auto _ : state) {
    auto db = Database::Open(Shared().asn_path);
    benchmark::DoNotOptimize((*db)->Lookup(address));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OpenPerLookup);

}  // namespace
}  // namespace ostrel::ipaddr::maxmind
