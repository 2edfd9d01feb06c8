// Every batched output the decoders can encode for, alone: the same
// records, handed over as records (the writers make the output's entries)
// or encoded where they were decoded (the writers hand the output the
// decoders' entries), reach the server as the same body, byte for byte,
// and a record the output cannot write is left out either way.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "outputs/outputs.h"
#include "outputs/splunk/splunk.h"
#include "testing/http/bulkstore.h"
#include "testing/http/names.h"
#include "testing/http/server.h"
#include "testing/log_capture.h"
#include "testing/loopback.h"

namespace ostrel::outputs {
namespace {

using namespace ostrel::testing::http::names;
using Env = std::map<std::string, std::string>;

// A store that takes everything, and answers the event collector's health
// check as the collector does.
Server::Handler Store() {
  return [store = testing::http::AcceptingStore()](const Received& r) -> std::optional<Reply> {
    if (r.path == "/services/collector" && r.body.empty()) {
      return Reply{400, std::string(splunk::kNoDataAnswer)};
    }
    return store(r);
  };
}

// The bodies that carry records, in the order they came: every record has
// an address of 10.0.0.0/24, whatever the output names it.
std::vector<std::string> Batches(Server& server) {
  std::vector<std::string> bodies;
  for (Received& r : server.Requests()) {
    if (r.method == "POST" && r.body.find("10.0.0.") != std::string::npos) {
      bodies.push_back(std::move(r.body));
    }
  }
  return bodies;
}

RecordBatch Flows() {
  using record::IPAddr;
  using record::Strings;
  using record::Text;
  RecordBatch records;
  for (uint64_t n = 1; n <= 3; ++n) {
    records.push_back(Record{{"ruzu.seq_num", n},
                             {"ruzu.src.ip.addr", IPAddr::V4(10, 0, 0, static_cast<uint8_t>(n))},
                             {"l4.proto.name", Text::Static("TCP")},
                             {"ruzu.duration", uint64_t{1500}},
                             {"tcp.flags.tags", Strings{"SYN", "ACK"}},
                             {"ruzu.end.timestamp", uint64_t{1700000000000} + n},
                             {"ruzu.collect.timestamp", uint64_t{1700000000500}}});
  }
  // A key that is also an object: none of the nesting outputs can write it.
  records.insert(records.begin() + 1,
                 Record{{"ruzu.src.ip.addr", IPAddr::V4(10, 0, 0, 9)},
                        {"a.b", uint64_t{1}},
                        {"a.b.c", uint64_t{2}}});
  return records;
}

struct Case {
  std::string name;
  // The output's settings but its addresses.
  Env env;
  std::string addresses;  // the setting that names the server
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class AtDecode : public ::testing::TestWithParam<Case> {};

TEST_P(AtDecode, TheDecodersEntriesMakeTheBodyTheRecordsMake) {
  const Case& c = GetParam();
  Server server;
  server.SetHandler(Store());
  Env env = c.env;
  env[c.addresses] = server.address();
  const decoder::nflow::Conf decoderConf;
  auto conf = NewConf(decoderConf, envconf::MapLookup(env));
  ASSERT_TRUE(conf.has_value()) << conf.error();
  record::BatchEncoder encode = EncoderAtDecode(*conf);
  ASSERT_TRUE(encode);
  auto records = std::make_shared<RecordQueue>(16);
  // Encoded by a decoder, one datagram's records after another's, both
  // queued before the writer takes: they reach the output in one delivery.
  const RecordBatch flows = Flows();
  for (RecordBatch part : {RecordBatch(flows.begin(), flows.begin() + 2),
                           RecordBatch(flows.begin() + 2, flows.end())}) {
    record::DecodedBatch batch(std::move(part));
    encode(batch);
    ASSERT_TRUE(batch.encoded);
    ASSERT_TRUE(batch.records.empty());
    const size_t count = batch.count;
    records->Put(std::move(batch), count);
  }
  Outputs fanout(2, *conf, std::make_shared<const decoder::nflow::Conf>(decoderConf), records);
  ASSERT_TRUE(fanout.Run());
  ASSERT_TRUE(Eventually([&] { return Batches(server).size() == 1; }, std::chrono::seconds(20)));
  // As records: the writers make the entries.
  records->Put(Flows(), 4);
  ASSERT_TRUE(Eventually([&] { return Batches(server).size() == 2; }, std::chrono::seconds(20)));
  const std::vector<std::string> bodies = Batches(server);
  EXPECT_NE(bodies[1].find("10.0.0.3"), std::string::npos) << bodies[1];
  EXPECT_EQ(bodies[0], bodies[1]);
  records->Close();
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, AtDecode,
    ::testing::Values(
        Case{"Splunk",
             {{"NV_RUZU_OUTPUT_SPLUNK_HEC_ENABLE", "true"},
              {"NV_RUZU_OUTPUT_SPLUNK_HEC_TOKEN", "hec-token"},
              {"NV_RUZU_OUTPUT_SPLUNK_HEC_TLS_ENABLE", "false"},
              {"NV_RUZU_OUTPUT_SPLUNK_HEC_BATCH_DEADLINE", "50"}},
             "NV_RUZU_OUTPUT_SPLUNK_HEC_ADDRESSES"},
        // The rewrite of the records into CIM's names is done where they
        // are encoded.
        Case{"SplunkCIM",
             {{"NV_RUZU_OUTPUT_SPLUNK_HEC_ENABLE", "true"},
              {"NV_RUZU_OUTPUT_SPLUNK_HEC_TOKEN", "hec-token"},
              {"NV_RUZU_OUTPUT_SPLUNK_HEC_TLS_ENABLE", "false"},
              {"NV_RUZU_OUTPUT_SPLUNK_HEC_CIM_ENABLE", "true"},
              {"NV_RUZU_OUTPUT_SPLUNK_HEC_BATCH_DEADLINE", "50"}},
             "NV_RUZU_OUTPUT_SPLUNK_HEC_ADDRESSES"},
        Case{"Cribl",
             {{"NV_RUZU_OUTPUT_CRIBL_ENABLE", "true"},
              {"NV_RUZU_OUTPUT_CRIBL_TOKEN", "tok"},
              {"NV_RUZU_OUTPUT_CRIBL_TLS_ENABLE", "false"},
              {"NV_RUZU_OUTPUT_CRIBL_BATCH_DEADLINE", "50"}},
             "NV_RUZU_OUTPUT_CRIBL_ADDRESSES"},
        Case{"OpenSearch",
             {{"NV_RUZU_OUTPUT_OPENSEARCH_ENABLE", "true"},
              {"NV_RUZU_OUTPUT_OPENSEARCH_BATCH_DEADLINE", "50"}},
             "NV_RUZU_OUTPUT_OPENSEARCH_ADDRESSES"},
        Case{"OpenSearchECS",
             {{"NV_RUZU_OUTPUT_OPENSEARCH_ENABLE", "true"},
              {"NV_RUZU_OUTPUT_OPENSEARCH_ECS_ENABLE", "true"},
              {"NV_RUZU_OUTPUT_OPENSEARCH_BATCH_DEADLINE", "50"}},
             "NV_RUZU_OUTPUT_OPENSEARCH_ADDRESSES"},
        Case{"Elasticsearch",
             {{"NV_RUZU_OUTPUT_ELASTICSEARCH_ENABLE", "true"},
              {"NV_RUZU_OUTPUT_ELASTICSEARCH_INDEX_SUFFIX", "flows\"x"},
              {"NV_RUZU_OUTPUT_ELASTICSEARCH_BATCH_DEADLINE", "50"}},
             "NV_RUZU_OUTPUT_ELASTICSEARCH_ADDRESSES"},
        Case{"ElasticsearchECS",
             {{"NV_RUZU_OUTPUT_ELASTICSEARCH_ENABLE", "true"},
              {"NV_RUZU_OUTPUT_ELASTICSEARCH_ECS_ENABLE", "true"},
              {"NV_RUZU_OUTPUT_ELASTICSEARCH_BATCH_DEADLINE", "50"}},
             "NV_RUZU_OUTPUT_ELASTICSEARCH_ADDRESSES"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ostrel::outputs
