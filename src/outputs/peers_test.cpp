// Every output that posts over HTTP, beside a working node, against a node
// that accepts every request, reads it and never answers: its requests end
// at their deadline and the node counts as down, as one that refuses does.
// With a health check (or, on the Elasticsearch client, a retry on the next
// node) every record reaches the working node; without one, the batch the
// hung node held is dropped as any failed batch is, and the node is set
// aside so that the records after it go to the working node.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "outputs/cribl/cribl.h"
#include "outputs/elasticsearch/elasticsearch.h"
#include "outputs/logzio/logzio.h"
#include "outputs/opensearch/opensearch.h"
#include "outputs/splunk/splunk.h"
#include "testing/http/bulkstore.h"
#include "testing/http/names.h"
#include "testing/http/server.h"
#include "testing/outputs.h"
#include "testing/packets.h"

namespace ostrel::outputs {
namespace {

using namespace ostrel::testing::http::names;
using std::chrono::milliseconds;

constexpr milliseconds kDeadline{300};
constexpr uint64_t kRecords = 12;

// The clock of every output here; it outlives them all.
const ostrel::utils::clock::Clock& Fast() {
  static const testing::FakeClock clock{testing::kHurried};
  return clock;
}

// Answers every output's requests: the search stores' templates, health
// and bulk API, the event collector's health check, and any other post.
Server::Handler Store() {
  return [](const Received& r) -> std::optional<Reply> {
    if (r.path == "/_bulk") return testing::http::AnswerBulk(r.body, "");
    if (r.path == "/services/collector" && r.body.empty()) {
      return Reply{400, std::string(splunk::kNoDataAnswer)};
    }
    return Reply{200, R"({"acknowledged":true})"};
  };
}

// The records a server received in batches, each once in whatever form
// its output writes it.
size_t RecordsIn(Server& server) {
  size_t n = 0;
  for (const Received& r : server.Requests()) {
    if (r.method != "POST") continue;  // a template names the keys too
    for (size_t at = r.body.find("seq_num\""); at != std::string::npos;
         at = r.body.find("seq_num\"", at + 1)) {
      ++n;
    }
  }
  return n;
}

Record Flow(uint64_t n) {
  return Record{{"ruzu.seq_num", n},
                {"ruzu.end.timestamp", uint64_t{1614938400000}},
                {"ruzu.collect.timestamp", uint64_t{1614938400000}},
                {"app.name", Text("dns")}};
}

// Starts an output on `records` that posts to `addresses`; what it returns
// keeps the output running.
using Start = std::function<std::shared_ptr<void>(const std::string& addresses,
                                                  std::shared_ptr<OutputQueue> records)>;

// What every output here shares: on, the two nodes, batches sent every
// 30 ms, plain HTTP.
template <typename Conf>
Conf Settings(const std::string& addresses) {
  Conf conf;
  conf.Enable = true;
  conf.Addresses = addresses;
  conf.BatchDeadline = 30;
  return conf;
}

template <typename Output>
std::shared_ptr<void> Running(std::unique_ptr<Output> output) {
  output->Run();
  return std::shared_ptr<Output>(std::move(output));
}

std::shared_ptr<void> StartElasticsearch(const std::string& addresses,
                                         std::shared_ptr<OutputQueue> records, bool framework) {
  auto conf = std::make_shared<elasticsearch::Conf>(Settings<elasticsearch::Conf>(addresses));
  conf->EnableNew = framework;
  return Running(std::make_unique<elasticsearch::Pool>(
      conf, std::make_shared<decoder::nflow::Conf>(), 1, std::move(records), Fast(), kDeadline));
}

std::shared_ptr<void> StartOpenSearch(const std::string& addresses,
                                      std::shared_ptr<OutputQueue> records) {
  auto conf = Settings<opensearch::Conf>(addresses);
  conf.PoolSize = 1;
  auto built =
      opensearch::New(std::move(records), conf, decoder::nflow::Conf{}, nullptr, Fast(), kDeadline);
  if (!built) {
    ADD_FAILURE() << built.error();
    return nullptr;
  }
  return Running(std::move(*built));
}

std::shared_ptr<void> StartSplunk(const std::string& addresses, std::shared_ptr<OutputQueue> records) {
  auto conf = Settings<splunk::Conf>(addresses);
  conf.HECToken = "hec-token";
  conf.BatchMaxBytes = 10000;
  conf.TLSEnable = false;
  return Running(splunk::New(std::move(records), conf, decoder::nflow::Conf{}, 1, Fast(), kDeadline));
}

std::shared_ptr<void> StartCribl(const std::string& addresses, std::shared_ptr<OutputQueue> records) {
  auto conf = Settings<cribl::Conf>(addresses);
  conf.Token = "cribl-token";
  conf.BatchMaxBytes = 8 << 20;
  conf.TLSEnable = false;
  conf.PoolSize = 1;
  conf.BatchPoolSize = 1;
  return Running(cribl::New(conf, std::move(records), Fast(), kDeadline));
}

std::shared_ptr<void> StartLogService(const std::string& addresses,
                                      std::shared_ptr<OutputQueue> records) {
  auto conf = Settings<logzio::Conf>(addresses);
  conf.Token = "log-token";
  conf.TimestampSource = "end";
  conf.TimestampPrecision = "ms";
  conf.BatchMaxBytes = 8 << 20;
  conf.Timeout = kDeadline.count();
  conf.PoolSize = 1;
  conf.BatchPoolSize = 1;
  return Running(logzio::New(conf, std::move(records), nullptr, Fast(), kDeadline));
}

struct Case {
  std::string_view name;
  Start start;
  // Every record reaches the working node; else the hung node's batches
  // are dropped.
  bool allToWorking;
  // The line that shows the hung node given up at its deadline; empty: none
  // (the Elasticsearch client's retry on the next node is silent).
  std::string_view givenUp;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class HungNode : public ::testing::TestWithParam<Case> {};

TEST_P(HungNode, CountsAsDownAndTheWorkingNodeGetsTheRecords) {
  const Case& c = GetParam();
  auto& logs = LogCapture::Get();
  logs.Clear();
  Server working;
  working.SetHandler(Store());
  Server hung;
  hung.SetHang(true);
  auto records = std::make_shared<OutputQueue>(0);
  // The working node first: the search outputs put their template there.
  std::shared_ptr<void> output = c.start(working.address() + "," + hung.address(), records);
  ASSERT_NE(output, nullptr);
  // One record a batch: each is sent before the next is handed over. A
  // batch given up at the hung node counts whether or not its body got there
  // before the deadline (a busy machine may cut it short).
  const std::string hungAddress = hung.address();
  const auto givenUp = [&] {
    return logs.Count({std::string(c.givenUp), hungAddress, "timed out"});
  };
  const auto sent = [&] {
    if (c.allToWorking) return RecordsIn(working);
    return RecordsIn(working) + std::max<size_t>(RecordsIn(hung), givenUp());
  };
  for (uint64_t n = 1; n <= kRecords; ++n) {
    ASSERT_TRUE(testing::Deliver(*records, {Flow(n)})) << n;
    ASSERT_TRUE(Eventually([&] { return sent() >= n; }, std::chrono::seconds(20)))
        << "record " << n << ": " << RecordsIn(working) << " at the working node, "
        << RecordsIn(hung) << " at the hung one";
  }
  EXPECT_EQ(sent(), kRecords);
  if (!c.allToWorking) {
    // The hung node got the first batch, and after it only its tries after
    // each rest.
    EXPECT_GE(std::max<size_t>(RecordsIn(hung), givenUp()), 1u);
    EXPECT_GT(RecordsIn(working), RecordsIn(hung));
  }
  if (!c.givenUp.empty()) {
    EXPECT_TRUE(logs.WaitFor({std::string(c.givenUp), hung.address(), "timed out"}));
  }
  records->Close();
  output.reset();
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, HungNode,
    ::testing::Values(
        Case{"ElasticsearchBulkIndexer",
             [](const std::string& a, std::shared_ptr<OutputQueue> r) {
               return StartElasticsearch(a, std::move(r), false);
             },
             true, ""},
        Case{"ElasticsearchOnTheFramework",
             [](const std::string& a, std::shared_ptr<OutputQueue> r) {
               return StartElasticsearch(a, std::move(r), true);
             },
             true, "ConnectionManager: Healthcheck failed: error - "},
        Case{"OpenSearch", StartOpenSearch, true, "ConnectionManager: Healthcheck failed: error - "},
        Case{"Splunk", StartSplunk, true, "ConnectionManager: Healthcheck failed: error - "},
        Case{"Cribl", StartCribl, false,
             "ConnectionWorker-0[Cribl Logstream]: run error - there was an error with request "
             "after 1 attempts - check response failure - "},
        Case{"LogService", StartLogService, false,
             "ConnectionWorker-0[Logzio]: run error - there was an error with request after 1 "
             "attempts - check response failure - "}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrel::outputs
