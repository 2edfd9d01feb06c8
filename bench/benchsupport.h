#pragma once

// What several benchmark programs share: quiet logging, a fixed NetRuzu v5
// datagram and its records.

#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "decoder/nflow/decode/decode.h"
#include "logger/logger.h"

namespace ostrel::bench {

// Installs a logger that prints only warnings and worse, once.
inline void QuietLogs() {
  static const bool installed = [] {
    logger::Conf conf;
    conf.Level = "warn";
    logger::Install(logger::NewLogger(conf)->logger);
    return true;
  }();
  (void)installed;
}

// A NetRuzu v5 datagram of `flows` flows.
inline std::vector<uint8_t> V5(int flows) {
  std::vector<uint8_t> datagram = {0,    5,    0,    static_cast<uint8_t>(flows),
                                   0,    0,    0x27, 0x10,
                                   0x5f, 0x5e, 0x10, 0,
                                   0,    0,    0,    0,
                                   0,    0,    0,    0x64,
                                   1,    2,    0,    0};
  const uint8_t flow[48] = {10, 0,    0,    1,    10,   0,    0,    2,    0,    0,    0,    0,
                            0,  3,    0,    4,    0,    0,    0,    10,   0,    0,    5,    0xdc,
                            0,  0,    0x0f, 0xa0, 0,    0,    0x23, 0x28, 0x01, 0xbb, 0xc3, 0x50,
                            0,  0x12, 6,    0,    0x3b, 0x41, 0,    0,    24,   0,    0,    0};
  for (int i = 0; i < flows; ++i) datagram.insert(datagram.end(), flow, flow + sizeof flow);
  return datagram;
}

// The records of V5(flows) from 127.0.0.1:2055, decoded with the default
// settings.
inline record::RecordBatch Flows(int flows) {
  net::UDPAddr sender{record::IPAddr::V4(127, 0, 0, 1), 2055, ""};
  return decoder::nflow::decode::Decode(V5(flows), sender, decoder::nflow::Conf{},
                                        decoder::nflow::cached::Components{});
}

// Decodes `datagram` from `sender` on fresh settings and caches for every
// iteration, as one decoder task does (its scratch kept from datagram to
// datagram), and reports the records a second.
inline void DecodeLoop(benchmark::State& state, const std::vector<uint8_t>& datagram,
                       const net::UDPAddr& sender) {
  const decoder::nflow::Conf conf;
  const decoder::nflow::cached::Components components;
  decoder::nflow::enrich::Scratch scratch;
  int64_t records = 0;
  for (auto _ : state) {
    auto out = decoder::nflow::decode::Decode(datagram, sender, conf, components, scratch);
    records += static_cast<int64_t>(out.size());
    benchmark::DoNotOptimize(out);
  }
  state.counters["records/s"] =
      benchmark::Counter(static_cast<double>(records), benchmark::Counter::kIsRate);
  state.SetItemsProcessed(records);
}

}  // namespace ostrel::bench
