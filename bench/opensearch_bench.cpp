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
#include "searchsupport.h"
#include "decoder/nflow/decode/decode.h"
#include "outputs/opensearch/opensearch.h"
#include "outputs/utils/preprocess.h"

namespace {

using namespace ostrel;
using namespace ostrel::bench;

void BM_OpenSearchEntry(benchmark::State& state) {
  QuietLogs();
  outputs::opensearch::Conf conf;
  conf.ECSEnable = state.range(0) != 0;
  const auto append = outputs::opensearch::createPreprocessRecord(
      conf, decoder::nflow::Conf{}, conf.ECSEnable ? "1.7-1.3" : "1.3");
  outputs::utils::jsonenc::RecordEncoder encoder;
  AppendEach(state, Flows(30),
             [&](std::string& out, const record::Record& record) { return append(out, record, encoder); });
}
BENCHMARK(BM_OpenSearchEntry)->ArgName("ecs")->Arg(0)->Arg(1);

void BM_OpenSearchEntryOfACopy(benchmark::State& state) {
  QuietLogs();
  outputs::utils::jsonenc::RecordEncoder encoder;
  AppendEach(state, Flows(30), [&](std::string& out, const record::Record& record) {
    const uint64_t t = AppendIndexAction(out, record, false);
    record::Record copy = utils::maputils::Copy(record);
    return outputs::utils::AppendDocument(out, encoder, copy, t, false, "ms");
  });
}
BENCHMARK(BM_OpenSearchEntryOfACopy);

}  // namespace
