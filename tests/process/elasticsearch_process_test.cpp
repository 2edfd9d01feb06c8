// The collector with the Elasticsearch output on, against a store on
// loopback: the template goes in first, then the records of a datagram
// arrive as bulk entries naming their day's index.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "outputs/utils/httptest/httptest.h"
#include "outputs/utils/indexname/indexname.h"
#include "testing/collector.h"
#include "testing/hex.h"
#include "testing/loopback.h"

namespace ostrel::outputs::elasticsearch {
namespace {

using json = nlohmann::json;
using ostrel::testing::Collector;
using ostrel::testing::Eventually;
using ostrel::testing::Hex;
using ostrel::testing::LoopbackSocket;
using utils::httptest::Received;
using utils::httptest::Reply;
using utils::httptest::Server;

// The README's NetRuzu v5 datagram: one flow 10.0.0.1:443 -> 10.0.0.2:50000.
const std::vector<uint8_t> kV5 = Hex(
    "0005000100002710500000000000000000000000010200000a0000010a00000200000000000300040000000a0000"
    "05dc00000fa00000232801bbc350001206000000000018000000");

std::vector<Received> Bulks(Server& server) {
  std::vector<Received> out;
  for (Received& r : server.Requests()) {
    if (r.path == "/_bulk") out.push_back(std::move(r));
  }
  return out;
}

TEST(Process, ElasticsearchGetsTheTemplateThenTheRecordsInTheirDaysIndex) {
  Server store;
  store.SetHandler([](const Received& r) -> std::optional<Reply> {
    if (r.path == "/_bulk") {
      return Reply{200, R"({"took":1,"errors":false,"items":[{"index":{"status":201}}]})"};
    }
    return Reply{200, R"({"acknowledged":true})"};
  });
  const uint16_t port = ostrel::testing::FreePort();
  Collector collector({{"NV_RUZU_SERVER_UDP_PORT", std::to_string(port)},
                       {"NV_RUZU_OUTPUT_ELASTICSEARCH_ENABLE", "true"},
                       {"NV_RUZU_OUTPUT_ELASTICSEARCH_ADDRESSES", store.address()},
                       {"NV_RUZU_OUTPUT_ELASTICSEARCH_BATCH_DEADLINE", "50"},
                       {"NV_RUZU_OUTPUT_ELASTICSEARCH_POOL_SIZE", "2"}});
  ASSERT_TRUE(collector.WaitFor({"Elasticsearch Output: running"}, 2)) << collector.Output();
  LoopbackSocket exporter;
  exporter.SendTo(port, kV5);
  ASSERT_TRUE(Eventually([&] { return !Bulks(store).empty(); })) << collector.Output();

  const auto requests = store.Requests();
  EXPECT_EQ(requests.front().method, "PUT");
  EXPECT_EQ(requests.front().path, "/_template/norvane-flow-tessel-1.3");
  const std::string body = Bulks(store).front().body;
  const size_t a = body.find('\n');
  const json action = json::parse(body.substr(0, a));
  const json doc = json::parse(body.substr(a + 1, body.find('\n', a + 1) - a - 1));
  EXPECT_EQ(doc["ruzu"]["src"]["ip"]["addr"], "10.0.0.1");
  EXPECT_EQ(doc["ruzu"]["dst"]["l4"]["port"]["id"], 50000);
  // The index is dated by the record's end time, which "@timestamp" holds.
  EXPECT_EQ(doc["@timestamp"], doc["ruzu"]["end"]["timestamp"]);
  EXPECT_EQ(action["index"]["_index"],
            utils::indexname::BuildName("ms", doc["@timestamp"].get<uint64_t>(), "1.3", false, "",
                                        "daily"));
  // The default password goes to the store and nowhere else.
  EXPECT_EQ(collector.LogsAbout("vorplent").size(), 0u);
}

}  // namespace
}  // namespace ostrel::outputs::elasticsearch
