// The collector with the Elasticsearch output on, against a store on
// loopback: the template goes in first, then the records of a datagram
// arrive as bulk entries naming their day's index.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "outputs/utils/httptest/bulkstore.h"
#include "outputs/utils/httptest/httptest.h"
#include "testing/collector.h"
#include "testing/loopback.h"
#include "search_store.h"

namespace ostrel::outputs::elasticsearch {
namespace {

using ostrel::testing::Collector;
using ostrel::testing::Eventually;
using ostrel::testing::LoopbackSocket;
using utils::httptest::Bulks;
using utils::httptest::Server;

TEST(Process, ElasticsearchGetsTheTemplateThenTheRecordsInTheirDaysIndex) {
  Server store;
  store.SetHandler(utils::httptest::AcceptingStore());
  const uint16_t port = ostrel::testing::FreePort();
  Collector collector({{"NV_RUZU_SERVER_UDP_PORT", std::to_string(port)},
                       {"NV_RUZU_OUTPUT_ELASTICSEARCH_ENABLE", "true"},
                       {"NV_RUZU_OUTPUT_ELASTICSEARCH_ADDRESSES", store.address()},
                       {"NV_RUZU_OUTPUT_ELASTICSEARCH_BATCH_DEADLINE", "50"},
                       {"NV_RUZU_OUTPUT_ELASTICSEARCH_POOL_SIZE", "2"}});
  ASSERT_TRUE(collector.WaitFor({"Elasticsearch Output: running"}, 2)) << collector.Output();
  LoopbackSocket exporter;
  exporter.SendTo(port, ostrel::testing::kReadmeV5);
  ASSERT_TRUE(Eventually([&] { return !Bulks(store).empty(); })) << collector.Output();

  const auto requests = store.Requests();
  EXPECT_EQ(requests.front().method, "PUT");
  EXPECT_EQ(requests.front().path, "/_template/norvane-flow-tessel-1.3");
  ostrel::testing::ExpectTheFlowInItsDaysIndex(Bulks(store).front().body);
  // The default password goes to the store and nowhere else.
  EXPECT_EQ(collector.LogsAbout("vorplent").size(), 0u);
}

}  // namespace
}  // namespace ostrel::outputs::elasticsearch
