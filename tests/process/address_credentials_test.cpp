// The collector as a process with a user name and password written into
// the address of each HTTP peer, every peer failing: the lines that name
// the failing address, at debug level, never show the password.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "testing/collector.h"
#include "testing/collector_names.h"
#include "testing/hex.h"
#include "testing/http/server.h"
#include "testing/loopback.h"
#include "testing/outputs.h"

namespace ostrel {
namespace {

using testing::http::Server;
using namespace ostrel::testing::collector::names;

constexpr std::string_view kPassword = "pw-7Qx3-never-logged";
// One flow from 10.0.0.1:443 to 10.0.0.2:50000 over TCP.
constexpr const char* kV5 =
    "0005000100002710500000000000000000000000010200000a0000010a00000200000000000300040000000a0000"
    "05dc00000fa00000232801bbc350001206000000000018000000";

struct PeerCase {
  std::string name;
  Env env;
  // Lines the collector prints about the failing peer: a text and the
  // address named beside it (empty: none).
  std::vector<std::pair<std::string, std::string>> lines;
};

TEST(Process, NoPasswordWrittenIntoAnAddressReachesTheLog) {
  // A node that answers everything, beside one that refuses every
  // connection (its port closed).
  Server up;
  Server down;
  down.Stop();
  const std::string user = "dave:" + std::string(kPassword) + "@";
  const std::string failing = down.address();  // as the lines name it
  const std::string upAddress = user + up.address();
  const std::string downAddress = user + failing;
  const std::vector<PeerCase> cases = {
      {"Splunk",
       {{"NV_RUZU_OUTPUT_SPLUNK_HEC_ENABLE", "true"},
        {"NV_RUZU_OUTPUT_SPLUNK_HEC_TLS_ENABLE", "false"},
        {"NV_RUZU_OUTPUT_SPLUNK_HEC_TOKEN", "hec-token"},
        {"NV_RUZU_OUTPUT_SPLUNK_HEC_ADDRESSES", downAddress}},
       {{"Attempting healthcheck for", failing}, {"Healthcheck failed", failing}}},
      {"Logzio",
       {{"NV_RUZU_OUTPUT_LOGZIO_ENABLE", "true"},
        {"NV_RUZU_OUTPUT_LOGZIO_TOKEN", "log-token"},
        {"NV_RUZU_OUTPUT_LOGZIO_BATCH_DEADLINE", "50"},
        {"NV_RUZU_OUTPUT_LOGZIO_ADDRESSES", downAddress}},
       {{"run error", failing}}},
      {"Cribl",
       {{"NV_RUZU_OUTPUT_CRIBL_ENABLE", "true"},
        {"NV_RUZU_OUTPUT_CRIBL_TLS_ENABLE", "false"},
        {"NV_RUZU_OUTPUT_CRIBL_TOKEN", "cribl-token"},
        {"NV_RUZU_OUTPUT_CRIBL_BATCH_DEADLINE", "50"},
        {"NV_RUZU_OUTPUT_CRIBL_ADDRESSES", downAddress}},
       {{"Building request for connection", failing}, {"run error", failing}}},
      {"Elasticsearch",
       {{"NV_RUZU_OUTPUT_ELASTICSEARCH_ENABLE", "true"},
        {"NV_RUZU_OUTPUT_ELASTICSEARCH_MAX_RETRIES", "1"},
        {"NV_RUZU_OUTPUT_ELASTICSEARCH_ADDRESSES", downAddress}},
       {{"unable to put index template into elasticsearch cluster", failing}}},
      {"ElasticsearchOnTheFramework",
       {{"NV_RUZU_OUTPUT_ELASTICSEARCH_ENABLE", "true"},
        {"NV_RUZU_OUTPUT_ELASTICSEARCH_ENABLE_NEW", "true"},
        {"NV_RUZU_OUTPUT_ELASTICSEARCH_ADDRESSES", upAddress + "," + downAddress}},
       {{"Healthcheck failed", failing}}},
      {"OpenSearch",
       {{"NV_RUZU_OUTPUT_OPENSEARCH_ENABLE", "true"},
        {"NV_RUZU_OUTPUT_OPENSEARCH_ADDRESSES", upAddress + "," + downAddress}},
       {{"Healthcheck failed", failing}}},
      {"RiskIQDownload",
       {{"NV_RUZU_OUTPUT_RISKIQ_ENABLE", "true"},
        {"NV_RUZU_OUTPUT_RISKIQ_HOST", "127.0.0.1"},
        {"NV_RUZU_OUTPUT_RISKIQ_PORT", std::to_string(testing::FreePort())},
        {"NV_RUZU_OUTPUT_RISKIQ_CUSTOMER_UUID", "0f8fad5b-d9cb-469f-a165-70867728950e"},
        {"NV_RUZU_OUTPUT_RISKIQ_CUSTOMER_ENCRYPTION_KEY",
         "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8="},
        {"NV_RUZU_DECODER_ENRICH_RISKIQ_ASN_ENABLE", "true"},
        {"NV_RUZU_DECODER_ENRICH_RISKIQ_ASN_ENDPOINT", "http://" + downAddress + "/as"},
        {"NV_RUZU_DECODER_ENRICH_RISKIQ_API_USER", "collector"},
        {"NV_RUZU_DECODER_ENRICH_RISKIQ_API_KEY", "api-key"}},
       {{"Fetching ASN DB from enrichment API at", "http://" + failing + "/as"},
        {"RiskIQ ASNs: failed to initialize DB", ""}}},
  };

  // All at once: each waits on its own peer's time-outs and retries.
  std::vector<std::unique_ptr<Collector>> collectors;
  for (const PeerCase& c : cases) {
    Env env = c.env;
    env["PATH"] = "/usr/bin:/bin";
    env["NV_RUZU_LOGGER_LEVEL"] = "debug";
    env["NV_RUZU_SERVER_UDP_IP"] = "127.0.0.1";
    env["NV_RUZU_SERVER_UDP_PORT"] = std::to_string(testing::FreePort());
    collectors.push_back(std::make_unique<Collector>(env));
  }
  testing::LoopbackSocket exporter;
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    Collector& collector = *collectors[i];
    // The outputs that send only when records come get one.
    ASSERT_TRUE(collector.WaitFor({"UDP Server: running"}, 1, std::chrono::seconds(30)))
        << collector.Output();
    exporter.SendTo(collector.port(), testing::Hex(kV5));
  }
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    Collector& collector = *collectors[i];
    for (const auto& [text, address] : cases[i].lines) {
      // The first batch waits for the connection workers' five seconds, then
      // for four attempts.
      EXPECT_TRUE(collector.WaitFor({text, address}, 1, std::chrono::seconds(30)))
          << text << "\n" << collector.Output();
    }
    testing::ExpectNoLineHolds(kPassword, collector.Lines());
  }
}

}  // namespace
}  // namespace ostrel
