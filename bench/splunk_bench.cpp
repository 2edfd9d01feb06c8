// The writers' share of the Splunk and hosted log service outputs: records
// of a NetRuzu v5 datagram (decoded once, copied before timing as the
// writers copy them) turned into entries by each output's preparation, on
// one thread, as items_per_second.
//
// BM_SplunkPrepare/cim:0 and /cim:1: {"event": record} envelopes, without and
// with the CIM rewrite. BM_LogzioPrepare/ecs:0 and /ecs:1: nested documents
// with "@timestamp", without and with the ECS names.

#include <benchmark/benchmark.h>

#include <memory>

#include "benchsupport.h"
#include "decoder/nflow/decode/decode.h"
#include "outputs/logzio/logzio.h"
#include "outputs/splunk/splunk.h"

namespace {

using namespace ostrel;

void Run(benchmark::State& state, const outputs::Prepare& prepare) {
  const auto records = bench::Flows(30);
  if (!bench::AllDecoded(state, records, 30)) return;
  int64_t done = 0;
  size_t bytes = 0;
  outputs::WriterScratch scratch;
  for (auto _ : state) {
    state.PauseTiming();
    auto batch = std::make_shared<record::RecordBatch>(records);
    outputs::Delivery delivery{batch, batch->size(), {}};
    state.ResumeTiming();
    prepare(delivery, scratch);
    bytes = delivery.documents.size();
    benchmark::DoNotOptimize(delivery.documents.data());
    done += static_cast<int64_t>(records.size());
  }
  state.SetItemsProcessed(done);
  state.counters["bytes_per_record"] = static_cast<double>(bytes) / 30.0;
}

void BM_SplunkPrepare(benchmark::State& state) {
  bench::QuietLogs();
  outputs::splunk::Conf conf;
  conf.CIMEnable = state.range(0) != 0;
  Run(state, outputs::splunk::Pool::Preparer(conf, decoder::nflow::Conf{}));
}
BENCHMARK(BM_SplunkPrepare)->ArgName("cim")->Arg(0)->Arg(1);

void BM_LogzioPrepare(benchmark::State& state) {
  bench::QuietLogs();
  auto conf = std::make_shared<outputs::logzio::Conf>();
  conf->ECSEnabled = state.range(0) != 0;
  conf->TimestampPrecision = "ms";
  Run(state, outputs::logzio::Pool::Preparer(conf));
}
BENCHMARK(BM_LogzioPrepare)->ArgName("ecs")->Arg(0)->Arg(1);

}  // namespace
