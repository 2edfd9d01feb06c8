// The collector with the Elasticsearch output on, against a store on
// loopback: the template goes in first, then the records of a datagram
// arrive as bulk entries naming their day's index, however the address is
// written; beside a node that accepts and never answers, the records go to
// the working one and standard output keeps printing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "testing/collector.h"
#include "testing/collector_names.h"
#include "testing/http/bulkstore.h"
#include "testing/http/server.h"
#include "testing/loopback.h"
#include "testing/search_store.h"

namespace ostrel::outputs::elasticsearch {
namespace {

using namespace ostrel::testing::collector::names;
using ostrel::testing::http::Bulks;
using ostrel::testing::http::Server;

// How a user may write the store's address: on the output's default way,
// the bulk indexer, an address with its scheme is used as written, not
// given a second one.
struct AddressCase {
  std::string_view name;
  std::string_view scheme;  // written before "127.0.0.1:<port>"
};

void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.name; }

class Addresses : public ::testing::TestWithParam<AddressCase> {};

TEST_P(Addresses, ElasticsearchGetsTheTemplateThenTheRecordsInTheirDaysIndex) {
  Server store;
  store.SetHandler(testing::http::AcceptingStore());
  const uint16_t port = ostrel::testing::FreePort();
  Collector collector(
      {{"NV_RUZU_SERVER_UDP_PORT", std::to_string(port)},
       {"NV_RUZU_OUTPUT_ELASTICSEARCH_ENABLE", "true"},
       {"NV_RUZU_OUTPUT_ELASTICSEARCH_ADDRESSES", std::string(GetParam().scheme) + store.address()},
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

INSTANTIATE_TEST_SUITE_P(Process, Addresses,
                         ::testing::Values(AddressCase{"HostAndPort", ""},
                                           AddressCase{"WithItsScheme", "http://"},
                                           AddressCase{"WithItsSchemeInCapitals", "HTTP://"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A pool size far beyond any use starts the most workers and says so; the
// threads stay bounded (the uncapped pool started workers until the process
// aborted) and the records still reach the store.
TEST(Process, AnAbsurdElasticsearchPoolSizeStartsTheMostWorkers) {
  Server store;
  store.SetHandler(testing::http::AcceptingStore());
  const uint16_t port = ostrel::testing::FreePort();
  Collector collector({{"NV_RUZU_SERVER_UDP_PORT", std::to_string(port)},
                       {"NV_RUZU_OUTPUT_ELASTICSEARCH_ENABLE", "true"},
                       {"NV_RUZU_OUTPUT_ELASTICSEARCH_ADDRESSES", store.address()},
                       {"NV_RUZU_OUTPUT_ELASTICSEARCH_BATCH_DEADLINE", "50"},
                       {"NV_RUZU_OUTPUT_ELASTICSEARCH_POOL_SIZE", "2147483648000"}});
  ASSERT_TRUE(collector.WaitFor({"Elasticsearch Output: running"})) << collector.Output();
  const auto warned = collector.Logged(
      "Outputs: NV_RUZU_OUTPUT_ELASTICSEARCH_POOL_SIZE is above the most workers; 256 workers are "
      "started");
  ASSERT_EQ(warned.size(), 1u) << collector.Output();
  EXPECT_EQ(warned[0].value("level", ""), "warn");
  EXPECT_LT(collector.Threads(), 2000u);

  LoopbackSocket exporter;
  exporter.SendTo(port, ostrel::testing::kReadmeV5);
  ASSERT_TRUE(Eventually([&] { return !Bulks(store).empty(); })) << collector.Output();
  ostrel::testing::ExpectTheFlowInItsDaysIndex(Bulks(store).front().body);
  EXPECT_LT(collector.Threads(), 2000u);
  EXPECT_FALSE(collector.WaitExit(std::chrono::milliseconds(0)).has_value()) << collector.Output();
}

struct HungCase {
  std::string_view name;
  Env settings;
};

void PrintTo(const HungCase& c, std::ostream* os) { *os << c.name; }

class HungNode : public ::testing::TestWithParam<HungCase> {};

// The writers hand each record to the Elasticsearch output before standard
// output: a request that waited for good there stopped both. The request
// to the hung node ends at its deadline (on the client's way its bulk is
// sent again to the working node; on the framework's way the node never
// passes its health check), and the records before and after go on.
TEST_P(HungNode, EveryRecordReachesTheWorkingNodeAndStandardOutputKeepsPrinting) {
  Server working;
  working.SetHandler(testing::http::AcceptingStore());
  Server hung;
  hung.SetHang(true);
  Env env = ostrel::testing::StdoutEnv({{"NV_RUZU_OUTPUT_ELASTICSEARCH_ENABLE", "true"},
                                        {"NV_RUZU_OUTPUT_ELASTICSEARCH_ADDRESSES",
                                         working.address() + "," + hung.address()},
                                        {"NV_RUZU_OUTPUT_ELASTICSEARCH_BATCH_DEADLINE", "50"},
                                        {"NV_RUZU_OUTPUT_ELASTICSEARCH_POOL_SIZE", "1"}});
  for (const auto& [key, value] : GetParam().settings) env[key] = value;
  Collector collector(env);
  ASSERT_TRUE(ostrel::testing::WaitUntilRunning(collector)) << collector.Output();
  const auto entries = [&] {
    size_t n = 0;
    for (const auto& bulk : Bulks(working)) n += testing::http::BulkEntries(bulk.body).size();
    return n;
  };
  const auto held = [&] {
    size_t n = 0;
    for (const auto& bulk : Bulks(hung)) n += testing::http::BulkEntries(bulk.body).size();
    return n;
  };
  LoopbackSocket exporter;
  constexpr size_t kDatagrams = 20;
  for (size_t n = 1; n <= kDatagrams; ++n) {
    exporter.SendTo(collector.port(), ostrel::testing::kReadmeV5);
    // Printed at once, whatever the hung node holds.
    ASSERT_TRUE(collector.WaitForRecords(n)) << "datagram " << n << "\n" << collector.Output();
    // Each record leaves in a bulk of its own, so that the nodes are taken
    // in turn and the hung one gets a bulk to hold.
    ASSERT_TRUE(Eventually([&] { return entries() + held() >= n; })) << collector.Output();
  }
  // A bulk the hung node held goes to the working node after the deadline.
  ASSERT_TRUE(Eventually([&] { return entries() >= kDatagrams; }, std::chrono::seconds(90)))
      << entries() << " records at the working node\n" << collector.Output();
  EXPECT_EQ(entries(), kDatagrams);
  EXPECT_GE(hung.Count(), 1u) << "the hung node was tried";
}

INSTANTIATE_TEST_SUITE_P(
    Process, HungNode,
    ::testing::Values(HungCase{"BulkIndexer", {}},
                      HungCase{"HTTPFramework", {{"NV_RUZU_OUTPUT_ELASTICSEARCH_ENABLE_NEW", "true"}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrel::outputs::elasticsearch
