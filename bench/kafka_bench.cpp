// The Kafka output's road into librdkafka's mock cluster on 127.0.0.1: records
// taken from the output's queue, encoded as nested JSON, produced and
// acknowledged.
//
// BM_KafkaPath: records per second from the output's queue until every
// message is acknowledged, for one instance and for four sharing the queue,
// uncompressed and with lz4, as items_per_second. The records are those of
// a NetRuzu v5 datagram, decoded once before timing.
//
// BM_KafkaEncode: records per second through the message value's encoding
// alone, on one thread.

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>
#include <vector>

#include "benchsupport.h"
#include "decoder/nflow/decode/decode.h"
#include "outputs/kafka/kafka.h"
#include "testing/kafka/mock_cluster.h"

namespace {

using namespace ostrel::bench;

using namespace ostrel;
using namespace std::chrono_literals;

void BM_KafkaPath(benchmark::State& state) {
  const int64_t instances = state.range(0);
  const auto codec = static_cast<int8_t>(state.range(1));
  const auto templates = PathFlows(state);
  if (!templates) return;
  testing::kafka::MockCluster cluster;
  cluster.CreateTopic("flows", 8);
  auto conf = std::make_shared<outputs::kafka::Conf>();
  conf->Enable = true;
  conf->Brokers = cluster.bootstraps();
  conf->Topic = "flows";
  conf->Timeout = 5;
  conf->ProducerCompression = codec;
  conf->ProducerFlushFrequency = 100;
  auto stream = std::make_shared<outputs::OutputQueue>(0);
  std::vector<std::unique_ptr<outputs::kafka::Kafka>> outputs;
  for (int64_t i = 0; i < instances; ++i) {
    auto output = outputs::kafka::Kafka::New(conf, stream);
    if (!output) {
      state.SkipWithError(output.error().c_str());
      return;
    }
    outputs.push_back(std::move(*output));
    outputs.back()->Run();
  }
  const auto held = [&] {
    size_t n = 0;
    for (auto& output : outputs) n += output->Held();
    return n;
  };

  int64_t done = 0;
  int64_t timedOut = 0;
  std::vector<std::jthread> writers;
  for (auto _ : state) {
    // Four writers hand the batches over, as the writer pool does.
    for (int w = 0; w < 4; ++w) {
      writers.emplace_back([&] {
        for (int64_t n = 0; n < kPathRecords / kPathFlows / 4; ++n) {
          auto batch = std::make_shared<record::RecordBatch>(*templates);
          stream->Put(outputs::Delivery{batch, batch->size(), {}});
        }
      });
    }
    writers.clear();
    if (!WaitUntil([&] { return held() == 0; }, 30s, 100us)) ++timedOut;
    done += kPathRecords;
  }
  state.SetItemsProcessed(done);
  state.counters["timed_out"] = static_cast<double>(timedOut);
  outputs.clear();
}

BENCHMARK(BM_KafkaPath)
    ->ArgNames({"instances", "codec"})
    ->Args({1, 0})
    ->Args({4, 0})
    ->Args({4, 3})
    ->Iterations(5)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_KafkaEncode(benchmark::State& state) {
  QuietLogs();
  const auto records = Flows(30);
  outputs::utils::jsonenc::RecordEncoder encoder;
  std::string value;
  int64_t done = 0;
  size_t bytes = 0;
  for (auto _ : state) {
    for (const auto& record : records) {
      benchmark::DoNotOptimize(outputs::kafka::preprocessRecord(encoder, record, value));
      bytes += value.size();
    }
    done += static_cast<int64_t>(records.size());
  }
  state.SetItemsProcessed(done);
  state.counters["bytes_per_record"] = static_cast<double>(bytes) / static_cast<double>(done);
}

BENCHMARK(BM_KafkaEncode);

}  // namespace
