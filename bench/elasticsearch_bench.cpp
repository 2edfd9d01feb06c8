// The Elasticsearch output's road.
//
// BM_ElasticsearchDocument/ecs: records per second through the bulk entry
// of one record (index name, action line, nested document), on one thread,
// as the output makes it.
// BM_ElasticsearchNestedMaps/ecs: the same document made the direct way, by
// PreprocessRecordForES (nested maps) and encoding the maps, for comparison.
// BM_ElasticsearchBulkPath/ecs: records per CPU-second of the whole process
// from the output's queue to a loopback store that answers every bulk
// request at once (one output task, its four indexer workers and the
// server's threads all count), as items_per_second.
// The records are those of a NetRuzu v5 datagram, decoded once.

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "benchsupport.h"
#include "searchsupport.h"
#include "decoder/nflow/decode/decode.h"
#include "outputs/elasticsearch/elasticsearch.h"
#include "outputs/utils/preprocess.h"
#include "testing/http/server.h"

namespace {

using namespace ostrel;
using namespace std::chrono_literals;
using namespace ostrel::bench;

void BM_ElasticsearchDocument(benchmark::State& state) {
  QuietLogs();
  const bool ecs = state.range(0) != 0;
  outputs::utils::jsonenc::RecordEncoder encoder;
  std::string out;
  EachOfACopy(state, Flows(30), &out, [&](record::Record& record) {
    const uint64_t t = AppendIndexAction(out, record, ecs);
    benchmark::DoNotOptimize(
        outputs::elasticsearch::AppendDocument(out, encoder, record, t, ecs, "ms"));
  });
}
BENCHMARK(BM_ElasticsearchDocument)->ArgName("ecs")->Arg(0)->Arg(1);

void BM_ElasticsearchNestedMaps(benchmark::State& state) {
  QuietLogs();
  const bool ecs = state.range(0) != 0;
  std::string out;
  EachOfACopy(state, Flows(30), &out, [&](record::Record& record) {
    auto doc = outputs::utils::PreprocessRecordForES(record, ecs, "ms", "end");
    benchmark::DoNotOptimize(
        outputs::utils::jsonenc::AppendNested(out, *doc, outputs::utils::jsonenc::Format::kCompact));
  });
}
BENCHMARK(BM_ElasticsearchNestedMaps)->ArgName("ecs")->Arg(0)->Arg(1);

void BM_ElasticsearchBulkPath(benchmark::State& state) {
  const auto templates = PathFlows(state);
  if (!templates) return;
  testing::http::Server server({.tls = false, .requireClientCert = false, .keep = false});
  server.SetReplyBody(R"({"took":1,"errors":false,"items":[]})");
  auto conf = std::make_shared<outputs::elasticsearch::Conf>();
  conf->Enable = true;
  conf->ECSEnable = state.range(0) != 0;
  conf->Addresses = server.address();
  conf->BatchMaxBytes = 1 << 20;
  conf->BatchDeadline = 50;
  auto stream = std::make_shared<outputs::OutputQueue>(0);
  auto pool = std::make_unique<outputs::elasticsearch::Pool>(
      conf, std::make_shared<decoder::nflow::Conf>(), 1, stream);
  pool->Run();
  uint64_t target = 0;
  double cpu = 0;
  int64_t timedOut = 0;
  const uint64_t templateLines = [&] {
    while (server.Count() == 0) std::this_thread::sleep_for(1ms);
    return server.BodyLines();
  }();
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<record::SharedBatch> batches;
    for (int64_t i = 0; i < kPathRecords / kPathFlows; ++i) {
      batches.push_back(std::make_shared<record::RecordBatch>(*templates));
    }
    state.ResumeTiming();
    const double started = ProcessCPUSeconds();
    target += kPathRecords;
    for (auto& batch : batches) stream->Put(outputs::Delivery{std::move(batch), kPathFlows, {}});
    // Two lines a record, and one more per body that does not end in one.
    if (!WaitUntil([&] { return (server.BodyLines() - templateLines) / 2 >= target; }, 20s, 200us)) {
      ++timedOut;
    }
    cpu += ProcessCPUSeconds() - started;
  }
  state.SetItemsProcessed(static_cast<int64_t>(target));
  state.counters["records_per_cpu_s"] = static_cast<double>(target) / std::max(cpu, 1e-9);
  state.counters["requests"] = static_cast<double>(server.Count());
  state.counters["timed_out"] = static_cast<double>(timedOut);
  stream->Close();
  pool.reset();
}
BENCHMARK(BM_ElasticsearchBulkPath)
    ->ArgName("ecs")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(5)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
