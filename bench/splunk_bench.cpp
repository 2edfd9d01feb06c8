// The writers' share of the Splunk and hosted log service outputs: records
// of a NetRuzu v5 datagram (decoded once, copied before timing as the
// writers copy them) turned into entries by each output's preparation, on
// one thread, as items_per_second.
//
// BM_SplunkPrepare/cim:0 and /cim:1: {"event": record} envelopes, without and
// with the CIM rewrite. BM_LogzioPrepare/ecs:0 and /ecs:1: nested documents
// with "@timestamp", without and with the ECS names.
//
// BM_SplunkPath: the whole road with the output's default batches (10,000
// bytes) and TLS: records prepared on the writers' threads, batched and
// posted to a loopback collector that answers at once; records per
// CPU-second of the process as items_per_second, and in
// collector_records_per_cpu_s without the server's own threads.

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string_view>

#include "benchsupport.h"
#include "decoder/nflow/decode/decode.h"
#include "outputs/logzio/logzio.h"
#include "outputs/outputs.h"
#include "outputs/splunk/splunk.h"
#include "testing/fake_clock.h"
#include "testing/http/server.h"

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

// Stands for the output in the writers' preparation.
class Preparing final : public outputs::Output {
 public:
  explicit Preparing(outputs::Prepare prepare) : prepare_(std::move(prepare)) {}
  std::string_view Name() const override { return "splunk"; }
  bool ChangesRecords() const override { return true; }
  void Prepare(outputs::Delivery& delivery, outputs::WriterScratch& scratch) const override {
    prepare_(delivery, scratch);
  }
  std::expected<void, outputs::StartFailure> Start(std::shared_ptr<outputs::OutputQueue>,
                                                   const outputs::StartContext&) override {
    return {};
  }

 private:
  outputs::Prepare prepare_;
};

void BM_SplunkPath(benchmark::State& state) {
  using namespace std::chrono_literals;
  bench::QuietLogs();
  const auto templates = bench::PathFlows(state);
  if (!templates) return;
  testing::http::Server server({.tls = true, .requireClientCert = false, .keep = false, .wholeBodies = true});
  auto events = std::make_shared<std::atomic<uint64_t>>(0);
  server.SetHandler([events](const testing::http::Received& r) -> std::optional<testing::http::Reply> {
    if (r.body.empty()) return testing::http::Reply{400, std::string(outputs::splunk::kNoDataAnswer)};
    constexpr std::string_view kOpening = R"({"event":)";
    for (size_t at = r.body.find(kOpening); at != std::string::npos;
         at = r.body.find(kOpening, at + kOpening.size())) {
      ++*events;
    }
    return testing::http::Reply{200, R"({"text":"Success","code":0})"};
  });
  outputs::splunk::Conf conf;
  conf.Enable = true;
  conf.Addresses = server.address();
  conf.HECToken = "token";
  conf.TLSCACertFilepath = testing::http::Certificates().serverCert;
  const decoder::nflow::Conf decoderConf;
  auto stream = std::make_shared<outputs::OutputQueue>(0);
  // The workers' start-up wait and the health checks pass in a moment.
  const testing::FakeClock clock{testing::FakeClock::Hurried{1us}};
  auto output = outputs::splunk::New(stream, conf, decoderConf, conf.PoolSize, clock);
  output->Run();
  const Preparing preparing(outputs::splunk::Pool::Preparer(conf, decoderConf));
  auto records = std::make_shared<outputs::RecordQueue>(bench::kPathRecords);
  auto pool = std::make_unique<outputs::writerPool>(
      4, records, std::vector<outputs::OutputStream>{{"splunk", stream, &preparing}});
  pool->Run();

  bench::PutThroughPeer(
      state, *records, *templates, bench::kPathRecords, [&] { return events->load(); },
      [&] { return std::chrono::duration<double>(server.CPUTime()).count(); });
  state.SetItemsProcessed(static_cast<int64_t>(events->load()));
  state.counters["requests"] = static_cast<double>(server.Count());
  records->Close();
  stream->Close();
  pool.reset();
  output.reset();
}
BENCHMARK(BM_SplunkPath)->Iterations(5)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
