#pragma once

// What several benchmark programs share: quiet logging, a fixed NetRuzu v5
// datagram and its records, the decoding loop, and the waits and CPU time
// of the benchmarks that run an output's tasks.

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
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

// True when `records` are the `flows` records of a datagram; otherwise the
// benchmark is skipped.
inline bool AllDecoded(benchmark::State& state, const record::RecordBatch& records, int flows) {
  if (records.size() == static_cast<size_t>(flows)) return true;
  state.SkipWithError("the datagram did not decode");
  return false;
}

// The load of the benchmarks that run an output's whole road: copies of
// the records of one datagram of kPathFlows flows, kPathRecords of them an
// iteration.
inline constexpr int kPathFlows = 30;
inline constexpr int64_t kPathRecords = 60000;

// Flows(kPathFlows), with the logs quiet as for every path benchmark;
// nothing, the benchmark skipped, when the datagram did not decode.
inline std::optional<record::RecordBatch> PathFlows(benchmark::State& state) {
  QuietLogs();
  record::RecordBatch flows = Flows(kPathFlows);
  if (!AllDecoded(state, flows, kPathFlows)) return std::nullopt;
  return flows;
}

// Decodes `datagram` from `sender` once an iteration with `scratch` kept
// from datagram to datagram, as one decoder task does; the records decoded
// in all.
inline int64_t DecodeEach(benchmark::State& state, const std::vector<uint8_t>& datagram,
                          const net::UDPAddr& sender, const decoder::nflow::Conf& conf,
                          const decoder::nflow::cached::Components& components,
                          decoder::nflow::enrich::Scratch& scratch) {
  int64_t records = 0;
  for (auto _ : state) {
    auto out = decoder::nflow::decode::Decode(datagram, sender, conf, components, scratch);
    records += static_cast<int64_t>(out.size());
    benchmark::DoNotOptimize(out);
  }
  return records;
}

// Reports `records` decoded as records a second.
inline void ReportRecords(benchmark::State& state, int64_t records) {
  state.counters["records/s"] =
      benchmark::Counter(static_cast<double>(records), benchmark::Counter::kIsRate);
  state.SetItemsProcessed(records);
}

// DecodeEach on the default settings and a bundle of empty caches, both
// kept for the whole run; the records decoded in all.
inline int64_t DecodeFresh(benchmark::State& state, const std::vector<uint8_t>& datagram,
                           const net::UDPAddr& sender) {
  const decoder::nflow::Conf conf;
  const decoder::nflow::cached::Components components;
  decoder::nflow::enrich::Scratch scratch;
  return DecodeEach(state, datagram, sender, conf, components, scratch);
}

// DecodeFresh, reported as records a second.
inline void DecodeLoop(benchmark::State& state, const std::vector<uint8_t>& datagram,
                       const net::UDPAddr& sender) {
  ReportRecords(state, DecodeFresh(state, datagram, sender));
}

// Appends the entry of every one of `records` (`append(out, record)`) to
// one reused buffer, a pass an iteration, and reports the records a second;
// the bytes of one pass.
template <typename Append>
size_t AppendEach(benchmark::State& state, const record::RecordBatch& records, Append append) {
  std::string out;
  int64_t done = 0;
  for (auto _ : state) {
    out.clear();
    for (const auto& record : records) benchmark::DoNotOptimize(append(out, record));
    done += static_cast<int64_t>(records.size());
  }
  state.SetItemsProcessed(done);
  return out.size();
}

// Calls `each` on every record of a fresh copy of `records` an iteration,
// and reports the records a second. The copy is made, and `out` (when
// given) emptied, outside the timing.
template <typename Each>
void EachOfACopy(benchmark::State& state, const record::RecordBatch& records, std::string* out,
                 Each each) {
  int64_t done = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto batch = records;
    if (out != nullptr) out->clear();
    state.ResumeTiming();
    for (auto& record : batch) each(record);
    done += static_cast<int64_t>(batch.size());
  }
  state.SetItemsProcessed(done);
}

// The CPU time of the whole process so far, every thread's, in seconds.
inline double ProcessCPUSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Polls `done` every `poll` until it holds; false when `limit` passed
// first.
template <typename Done>
bool WaitUntil(Done done, std::chrono::nanoseconds limit, std::chrono::nanoseconds poll) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(poll);
  }
  return true;
}

// The loop of a benchmark that runs an output's whole road to a loopback
// peer: every iteration puts `perIteration` records, copies of the
// datagram's `flows`, into `records` (a batch a datagram) and waits until
// `delivered()` has counted them all. The process's CPU time meanwhile,
// less the peer's own (`peerCPU()`, in seconds), gives the counter
// collector_records_per_cpu_s; the iterations that waited in vain count in
// timed_out. Returns the records put.
template <typename Queue, typename Delivered, typename PeerCPU>
uint64_t PutThroughPeer(benchmark::State& state, Queue& records, const record::RecordBatch& flows,
                        int64_t perIteration, Delivered delivered, PeerCPU peerCPU) {
  const auto n = static_cast<int64_t>(flows.size());
  std::vector<record::RecordBatch> batches;
  uint64_t target = 0;
  int64_t timedOut = 0;
  double cpu = 0;
  const double peerBefore = peerCPU();
  for (auto _ : state) {
    state.PauseTiming();
    batches.assign(static_cast<size_t>(perIteration / n), flows);
    state.ResumeTiming();
    const double started = ProcessCPUSeconds();
    target += static_cast<uint64_t>(perIteration);
    for (auto& batch : batches) records.Put(std::move(batch), static_cast<size_t>(n));
    if (!WaitUntil([&] { return delivered() >= target; }, std::chrono::seconds(30),
                   std::chrono::microseconds(200))) {
      ++timedOut;
    }
    cpu += ProcessCPUSeconds() - started;
  }
  const double collector = std::max(cpu - (peerCPU() - peerBefore), 1e-9);
  state.counters["collector_records_per_cpu_s"] = static_cast<double>(target) / collector;
  state.counters["collector_us_per_record"] =
      collector * 1e6 / static_cast<double>(std::max<uint64_t>(target, 1));
  state.counters["timed_out"] = static_cast<double>(timedOut);
  return target;
}

}  // namespace ostrel::bench
