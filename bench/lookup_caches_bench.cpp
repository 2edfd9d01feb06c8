// What a record that brings a new interface index costs the interface cache
// once exporters have filled it far past its size: a Store of a new key,
// per second, and the slowest Store of the run, which every decoder waits
// for when it holds the cache's write lock.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "decoder/nflow/cached/netif/netif.h"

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
