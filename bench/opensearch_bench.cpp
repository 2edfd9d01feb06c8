// The OpenSearch output's entries.
//
// BM_OpenSearchEntry/ecs: records per second through the entry of one
// record (action line and document) as the writers make it for the output,
// on one thread. The record is shared with the other outputs and left as it
// is: without ECS the document is written from the record itself, with ECS
// from a copy.
// BM_OpenSearchEntryOfACopy: the same entry always made from a copy of the
// record, for comparison.
// The records are those of a NetRuzu v5 datagram, decoded once.

#include <benchmark/benchmark.h>

#include "benchsupport.h"
#include "decoder/nflow/decode/decode.h"
#include "outputs/opensearch/opensearch.h"
#include "outputs/search/indexname.h"
#include "outputs/utils/preprocess.h"

namespace {

using namespace ostrel;
using ostrel::bench::QuietLogs;
using ostrel::bench::V5;

record::RecordBatch Flows(int flows) {
  net::UDPAddr sender{record::IPAddr::V4(127, 0, 0, 1), 2055, ""};
  return decoder::nflow::decode::Decode(V5(flows), sender, decoder::nflow::Conf{},
                                        decoder::nflow::cached::Components{});
}

void BM_OpenSearchEntry(benchmark::State& state) {
  QuietLogs();
  outputs::opensearch::Conf conf;
  conf.ECSEnable = state.range(0) != 0;
  const auto append = outputs::opensearch::createPreprocessRecord(
      conf, decoder::nflow::Conf{}, conf.ECSEnable ? "1.7-1.3" : "1.3");
  const auto records = Flows(30);
  std::string out;
  outputs::utils::jsonenc::RecordEncoder encoder;
  int64_t done = 0;
  for (auto _ : state) {
    out.clear();
    for (const auto& record : records) benchmark::DoNotOptimize(append(out, record, encoder));
    done += static_cast<int64_t>(records.size());
  }
  state.SetItemsProcessed(done);
}
BENCHMARK(BM_OpenSearchEntry)->ArgName("ecs")->Arg(0)->Arg(1);

void BM_OpenSearchEntryOfACopy(benchmark::State& state) {
  QuietLogs();
  const auto records = Flows(30);
  outputs::utils::jsonenc::RecordEncoder encoder;
  std::string out;
  int64_t done = 0;
  for (auto _ : state) {
    out.clear();
    for (const auto& record : records) {
      const uint64_t t = outputs::utils::ExtractTimestampFromRecord(record, "end");
      out.append("{\"index\":{\"_index\":\"");
      outputs::search::AppendName(out, utils::timeutils::Unit::kMs, t, "1.3", false, "", "daily");
      out.append("\"}}\n");
      record::Record copy = utils::maputils::Copy(record);
      benchmark::DoNotOptimize(outputs::utils::AppendDocument(out, encoder, copy, t, false, "ms"));
    }
    done += static_cast<int64_t>(records.size());
  }
  state.SetItemsProcessed(done);
}
BENCHMARK(BM_OpenSearchEntryOfACopy);

}  // namespace
