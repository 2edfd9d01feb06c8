// The road from the writers to standard output, without UDP intake and
// decoding in the way.
//
// BM_HandOver: items a second through one hand-over queue (capacity 0) from
// several putting threads to one taker that does nothing else.
//
// BM_StdoutPath: records a second from the record queue through the writer
// pool into the standard-output output, which encodes the records as compact
// JSON and writes them to /dev/null. The records are those of a NetRuzu v5
// datagram, decoded once before timing.
//
// BM_DecoderEncoding: records a second through the encoding that the
// decoders run on a datagram's batch (of 30 flows, or of one) when standard
// output is the only output: its documents written, its records let go;
// with given_back:1 each batch's text goes back to be filled again, as
// standard output gives back what it wrote; with given_back:2 it is copied
// out on another thread first, as standard output copies it (that thread's
// time is not counted), so that it comes back from another core's cache.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "benchsupport.h"
#include "decoder/nflow/decode/decode.h"
#include "logger/logger.h"
#include "outputs/outputs.h"
#include "outputs/stdout/stdout.h"
#include "record/batch.h"
#include "utils/queue/queue.h"

namespace {

using namespace ostrel::bench;

using namespace ostrel;
using namespace std::chrono_literals;

void BM_HandOver(benchmark::State& state) {
  const int producers = static_cast<int>(state.range(0));
  constexpr int64_t kItemsPerIteration = 20000;
  utils::queue::BoundedQueue<int64_t> queue(0);
  std::vector<std::thread> threads;
  for (int p = 0; p < producers; ++p) {
    threads.emplace_back([&queue] {
      for (int64_t i = 0; queue.Put(i); ++i) {
      }
    });
  }
  int64_t taken = 0;
  for (auto _ : state) {
    for (int64_t i = 0; i < kItemsPerIteration; ++i) {
      benchmark::DoNotOptimize(queue.Take());
    }
    taken += kItemsPerIteration;
  }
  queue.Close();
  for (auto& thread : threads) thread.join();
  state.SetItemsProcessed(taken);
}

BENCHMARK(BM_HandOver)
    ->ArgName("producers")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_StdoutPath(benchmark::State& state) {
  QuietLogs();
  const int64_t writers = state.range(0);
  constexpr int64_t kRecordsPerIteration = 30000;
  constexpr auto kIterationLimit = 10s;

  const auto templates = PathFlows(state);
  if (!templates) return;
  // Fresh records each time, as the decoders would queue them; built before
  // timing so that only the road to the output is measured.
  std::vector<record::RecordBatch> batches;

  const int null_fd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  std::atomic<int64_t> written{0};
  auto record_queue = std::make_shared<outputs::RecordQueue>(kRecordsPerIteration);
  auto stream = std::make_shared<outputs::OutputQueue>(0);
  auto output =
      std::make_shared<outputs::stdout::Stdout>(
          "json", stream,
          outputs::stdout::DocumentsWriter([&](std::span<const std::string_view> texts) {
            // As the standard-output output writes, to /dev/null.
            ostrel::logger::WriteAll(null_fd, texts);
            for (const std::string_view documents : texts) {
              written.fetch_add(std::count(documents.begin(), documents.end(), '\n'),
                                std::memory_order_relaxed);
            }
          }));
  std::thread output_task([output] { output->Run(); });
  auto pool = std::make_unique<outputs::writerPool>(writers, record_queue,
                                                    std::vector<outputs::OutputStream>{{"stdout", stream}});
  pool->Run();

  int64_t timed_out = 0;
  int64_t target = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Batches of one datagram's records, as the decoders queue them.
    batches.assign(kRecordsPerIteration / kPathFlows, *templates);
    state.ResumeTiming();
    target += kRecordsPerIteration;
    for (auto& batch : batches) record_queue->Put(std::move(batch), kPathFlows);
    if (!WaitUntil([&] { return written.load(std::memory_order_relaxed) >= target; },
                   kIterationLimit, 50us)) {
      ++timed_out;
    }
  }
  record_queue->Close();
  stream->Close();
  pool.reset();
  output_task.join();
  ::close(null_fd);
  state.SetItemsProcessed(written.load());
  state.counters["timed_out"] = static_cast<double>(timed_out);
}

void BM_DecoderEncoding(benchmark::State& state) {
  QuietLogs();
  const int kFlows = static_cast<int>(state.range(0));
  const bool given_back = state.range(1) != 0;
  const bool read_elsewhere = state.range(1) == 2;
  constexpr int kBatches = 64;
  const auto records = Flows(kFlows);
  if (!AllDecoded(state, records, kFlows)) return;
  auto buffers = std::make_shared<outputs::stdout::DocumentBuffers>();
  const auto encode = outputs::stdout::Stdout::Encoder("json", given_back ? buffers : nullptr);
  std::vector<record::DecodedBatch> batches;
  int64_t bytes = 0;
  for (auto _ : state) {
    // Fresh batches, as the decoders build them; made before timing.
    state.PauseTiming();
    batches.clear();
    for (int i = 0; i < kBatches; ++i) batches.emplace_back(records);
    state.ResumeTiming();
    for (auto& batch : batches) encode(batch);
    for (auto& batch : batches) bytes += static_cast<int64_t>(batch.documents.size());
    if (read_elsewhere) {
      // As standard output does, on a thread of its own: each text is
      // copied out there, then given back.
      state.PauseTiming();
      std::thread([&] {
        std::string pending;
        for (auto& batch : batches) {
          pending.assign(batch.documents);
          benchmark::DoNotOptimize(pending.data());
          buffers->Give(std::move(batch.documents));
        }
      }).join();
      state.ResumeTiming();
    } else if (given_back) {
      for (auto& batch : batches) buffers->Give(std::move(batch.documents));
    }
  }
  state.SetItemsProcessed(state.iterations() * kBatches * kFlows);
  state.SetBytesProcessed(bytes);
}

BENCHMARK(BM_DecoderEncoding)
    ->ArgNames({"flows", "given_back"})
    ->ArgsProduct({{30, 1}, {0, 1, 2}})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_StdoutPath)
    ->ArgName("writers")
    ->Arg(1)
    ->Arg(4)
    ->Arg(8)
    ->Iterations(10)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
