// The Cribl output's road: records prepared on the writers' threads,
// gathered into batches and posted to a loopback HTTP server that answers
// at once.
//
// BM_CriblPath: records per CPU-second of the whole process (writers,
// batcher, connection worker and the server's own thread all count) from
// the record queue to the server, as items_per_second; the counter
// collector_records_per_cpu_s leaves out the server's own threads. The records are those of a NetRuzu v5
// datagram, decoded once before timing.
//
// BM_PreprocessRecordForES: records per second through the search outputs'
// preparation with the ECS mapping, on one thread.

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>
#include <vector>

#include "benchsupport.h"
#include "decoder/nflow/decode/decode.h"
#include "outputs/cribl/cribl.h"
#include "outputs/cribl/output.h"
#include "outputs/outputs.h"
#include "outputs/utils/preprocess.h"
#include "testing/fake_clock.h"
#include "testing/http/server.h"

namespace {

using namespace ostrel::bench;

using namespace ostrel;

void BM_CriblPath(benchmark::State& state) {
  const int64_t writers = state.range(0);
  const auto templates = PathFlows(state);
  if (!templates) return;
  testing::http::Server server({.tls = false, .requireClientCert = false, .keep = false});
  outputs::cribl::Conf conf;
  conf.Enable = true;
  conf.Addresses = server.address();
  conf.Token = "token";
  conf.TLSEnable = false;
  conf.BatchMaxBytes = 1 << 20;
  conf.BatchDeadline = 50;
  auto stream = std::make_shared<outputs::OutputQueue>(0);
  // The workers' start-up wait passes in a moment; nothing else waits.
  const testing::FakeClock clock{testing::FakeClock::Hurried{std::chrono::microseconds(1)}};
  auto output = outputs::cribl::New(conf, stream, clock);
  output->Run();
  auto records = std::make_shared<outputs::RecordQueue>(kPathRecords);
  // Not started: it stands for the output in the writers' preparation only.
  const auto preparing = outputs::cribl::NewOutput(std::make_shared<const outputs::cribl::Conf>(conf), 1);
  auto pool = std::make_unique<outputs::writerPool>(
      writers, records, std::vector<outputs::OutputStream>{{"cribl", stream, preparing.get()}});
  pool->Run();

  PutThroughPeer(
      state, *records, *templates, kPathRecords, [&] { return server.BodyLines(); },
      [&] { return std::chrono::duration<double>(server.CPUTime()).count(); });
  state.SetItemsProcessed(static_cast<int64_t>(server.BodyLines()));
  state.counters["requests"] = static_cast<double>(server.Count());
  records->Close();
  stream->Close();
  pool.reset();
  output.reset();
}

BENCHMARK(BM_CriblPath)
    ->ArgName("writers")
    ->Arg(1)
    ->Arg(4)
    ->Iterations(10)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

void BM_PreprocessRecordForES(benchmark::State& state) {
  QuietLogs();
  EachOfACopy(state, Flows(30), nullptr, [](record::Record& record) {
    auto doc = outputs::utils::PreprocessRecordForES(record, true, "ms", "end");
    benchmark::DoNotOptimize(doc);
  });
}

BENCHMARK(BM_PreprocessRecordForES);

}  // namespace

namespace {

// BM_CriblEncode: records per second through the Cribl line encoding
// alone, into one reused buffer.
void BM_CriblEncode(benchmark::State& state) {
  QuietLogs();
  const auto records = Flows(30);
  outputs::utils::jsonenc::RecordEncoder encoder;
  const size_t bytes = AppendEach(state, records, [&](std::string& out, const record::Record& record) {
    return outputs::cribl::appendRecord(out, record, encoder);
  });
  state.counters["bytes_per_record"] = static_cast<double>(bytes) / static_cast<double>(records.size());
}

BENCHMARK(BM_CriblEncode);

}  // namespace
