// What a record that brings a new interface index costs the interface cache
// once exporters have filled it far past its size: a Store of a new key,
// per second, and the slowest Store of the run, which every decoder waits
// for when it holds the cache's write lock. And what a record that names a
// VRF or an SD-WAN session costs the option-data caches: a Fetch of a fresh
// entry, per second.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "decoder/nflow/cached/netif/netif.h"
#include "decoder/nflow/cached/optiondata/optiondata.h"

namespace ostrel::decoder::nflow::cached::netif {
namespace {

constexpr int kExporters = 9;

void BM_NetifStoreNewIndexes(benchmark::State& state) {
  const uint64_t per_exporter = static_cast<uint64_t>(state.range(0));
  Netif cache(NetifOptions{.size = 65536});
  std::vector<std::string> exporters;
  for (int e = 0; e < kExporters; ++e) exporters.push_back("192.0.2." + std::to_string(e + 1));
  const Record none;
  for (uint64_t i = 1; i <= per_exporter; ++i) {
    for (const std::string& exporter : exporters) cache.Store({exporter, i}, none);
  }
  uint64_t next = per_exporter + 1;
  size_t e = 0;
  double slowest = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    cache.Store({exporters[e], next}, none);
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    slowest = std::max(slowest, took.count());
    if (++e == exporters.size()) {
      e = 0;
      ++next;
    }
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["entries"] = static_cast<double>(cache.size());
  state.counters["slowest_us"] = slowest;
}
// The cache at 60,000 interfaces of each of 9 exporters, and at 1,000.
BENCHMARK(BM_NetifStoreNewIndexes)->Arg(60000)->Arg(1000)->MinTime(3);

}  // namespace
}  // namespace ostrel::decoder::nflow::cached::netif

namespace ostrel::decoder::nflow::cached::optiondata {
namespace {

constexpr uint64_t kNamed = 1000;

const net::IPAddr kExporter = net::IPAddr::V4(192, 0, 2, 1);

void BM_OptionDataFetchName(benchmark::State& state) {
  Vrf cache;
  for (uint64_t id = 0; id < kNamed; ++id) cache.Store({kExporter, id}, "vrf-" + std::to_string(id));
  uint64_t id = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(cache.Fetch({kExporter, id}));
    if (++id == kNamed) id = 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OptionDataFetchName);

void BM_OptionDataFetchSession(benchmark::State& state) {
  CiscoSdwanTlocOverlaySess cache;
  std::vector<CiscoSdwanTlocOverlaySessIndex> sessions;
  for (uint64_t id = 0; id < kNamed; ++id) {
    sessions.push_back({kExporter, "0a0b" + std::to_string(id)});
    cache.Store(sessions.back(), Record{{"sdwan.tloc.color", id}});
  }
  size_t at = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(cache.Fetch(sessions[at]));
    if (++at == sessions.size()) at = 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OptionDataFetchSession);

}  // namespace
}  // namespace ostrel::decoder::nflow::cached::optiondata
