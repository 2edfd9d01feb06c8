/*
 * Checks the settings, addresses, back-off, client and document code piece by piece, then the
 * whole output against HTTP stores on loopback. The fixture owns the queue, a hurried clock and
 * the pool; a test sets up a store, calls Start, sends records through the queue and looks at what
 * the store received and what was logged. Start-up and sending run on other threads, so results
 * are polled with Eventually or WaitFor. The tests of the framework way call New themselves and so
 * run without a pool.
 */
#include "outputs/elasticsearch/elasticsearch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include "outputs/search/indextemplate.h"
#include "testing/conf_case.h"
#include "testing/fake_clock.h"
#include "testing/http/bulkstore.h"
#include "testing/http/names.h"
#include "testing/http/server.h"
#include "testing/outputs.h"
#include "testing/packets.h"
#include "testing/search_conf.h"

namespace ostrel::outputs::elasticsearch {
namespace {

using namespace ostrel::testing::http::names;

// --- settings

using testing::ConfCase;

OSTREL_SEARCH_CONF_TEST(Elasticsearch, "NV_RUZU_OUTPUT_ELASTICSEARCH_");

// The last member of a row is the setting that the load error has to name: MAX_RETRIES set to
// "few" is reported under MaxRetries. The two rollover rows differ only in the alias, which shows
// that a rollover period requires one.
INSTANTIATE_TEST_SUITE_P(
    Elasticsearch, ConfTest,
    ::testing::Values(
        ConfCase{"RolloverWithoutAlias", {{kOn, "true"}, {Var("INDEX_PERIOD"), "rollover"}},
                 "IndexTemplateILMRolloverAlias"},
        ConfCase{"RolloverWithAlias",
                 {{kOn, "true"},
                  {Var("INDEX_PERIOD"), "rollover"},
                  {Var("INDEX_TEMPLATE_ILM_ROLLOVER_ALIAS"), "flows"}},
                 ""},
        ConfCase{"EmptyPipeline", {{kOn, "true"}, {Var("INDEX_TEMPLATE_PIPELINE_FINAL"), ""}},
                 "IndexTemplatePipelineFinal"},
        // The certificate paths go together, enabled or not.
        ConfCase{"OneClientCertificatePath", {{Var("CLIENT_CERT_FILEPATH"), "/etc/hostname"}},
                 "ClientCACertFilepath"},
        ConfCase{"DirectoryAsCAFile", {{Var("TLS_CA_CERT_FILEPATH"), "/tmp"}}, "TLSCACertFilepath"},
        ConfCase{"NotANumber", {{Var("MAX_RETRIES"), "few"}}, "MaxRetries"}),
    testing::ParamName());

TEST(ElasticsearchConf, Defaults) {
  // Loading from an empty map keeps variables of the process environment from changing the
  // defaults under test.
  auto loaded = NewConf(envconf::MapLookup({}));
  ASSERT_TRUE(loaded.has_value());
  const Conf& c = **loaded;
  testing::ExpectSearchDefaults(c);
  EXPECT_FALSE(c.EnableNew);
  EXPECT_EQ(c.PoolSize, 0);
  EXPECT_EQ(c.Username, "elastic");
  EXPECT_EQ(c.Password, "vorplent");
  EXPECT_EQ(c.CloudID, "");
  EXPECT_EQ(c.APIKey, "");
}

// --- addresses, waits, documents

TEST(ElasticsearchAddresses, SchemesGoInFrontAndBlanksStay) {
  std::vector<std::string> two = {"a:9200", "b:9200"};
  EXPECT_THAT(addURIScheme(false, two), ElementsAre("http://a:9200", "http://b:9200"));
  // The blank before the second host is kept, so the scheme ends up in front of it. Addresses are
  // not trimmed.
  std::vector<std::string> tls = {"a:9200", " b:9200"};
  EXPECT_THAT(addURIScheme(true, tls), ElementsAre("https://a:9200", "https:// b:9200"));
  // An address written with its scheme is used as written, whatever TLS says.
  std::vector<std::string> written = {"http://a:9200", "HTTPS://b:9200", "c:9200", "httpx://d"};
  EXPECT_THAT(addURIScheme(true, written),
              ElementsAre("http://a:9200", "HTTPS://b:9200", "https://c:9200", "https://httpx://d"));
}

// The part between the two dollar signs becomes the first label of the host, in front of the host
// and port that open the identifier. The last part does not show in the address.
TEST(ElasticsearchAddresses, ACloudIdentifierNamesOneHttpsNode) {
  // "example.com:443$abc123$def456"
  EXPECT_EQ(CloudAddress("lab:ZXhhbXBsZS5jb206NDQzJGFiYzEyMyRkZWY0NTY=").value(),
            "https://abc123.example.com:443");
  // Three ways to be refused: no colon with a coded part after it, a part that is not base64, and
  // a decoded text without a dollar sign.
  EXPECT_FALSE(CloudAddress("lab").has_value());
  EXPECT_FALSE(CloudAddress("lab:!!!").has_value());
  EXPECT_FALSE(CloudAddress("lab:bm9kb2xsYXI=").has_value());  // "nodollar"
}

TEST(ElasticsearchRetry, TheWaitGrowsByOneStepPerAttempt) {
  using std::chrono::milliseconds;
  EXPECT_EQ(RetryBackoff(1000, 1), milliseconds(1000));
  EXPECT_EQ(RetryBackoff(1000, 3), milliseconds(3000));
  EXPECT_EQ(RetryBackoff(250, 2), milliseconds(500));
  // -5 × 2 is -10 and INT64_MAX × 2 does not fit in 64 bits. Both must come back as no wait, not
  // as a negative or wrapped one.
  EXPECT_EQ(RetryBackoff(-5, 2), milliseconds(0));
  EXPECT_EQ(RetryBackoff(INT64_MAX, 2), milliseconds(0));
}

// Two nodes as the client's transport sees them: "hung" holds every
// request to its deadline (30 s on the test's clock), "ok" answers at once.
class TwoNodes : public ostrel::utils::http::HTTPClient {
 public:
  explicit TwoNodes(testing::FakeClock& clock) : clock_(clock) {}
  std::expected<ostrel::utils::http::Response, std::string> Do(
      const ostrel::utils::http::Request& request) override {
    const std::string node = request.url.substr(7, request.url.find(':', 7) - 7);
    {
      std::lock_guard lock(mu_);
      nodes_.push_back(node);
    }
    if (node == "hung") {
      // Moves the test's clock by a whole deadline, so the client measures a timed-out request
      // although no real time passes.
      clock_.Advance(std::chrono::seconds(30));
      return std::unexpected(std::string("Operation timed out after 30000 milliseconds with 0 bytes received"));
    }
    return ostrel::utils::http::Response{.status = 200, .body = "{}"};
  }
  // The nodes asked since the last call, in order.
  std::vector<std::string> Take() {
    std::lock_guard lock(mu_);
    // Hands the list over and leaves an empty one, so each call reports just the requests made
    // since the last.
    return std::exchange(nodes_, {});
  }

 private:
  testing::FakeClock& clock_;
  std::mutex mu_;
  std::vector<std::string> nodes_;  // guarded by mu_
};

// On the test's clock: the first request hangs from 0 to 30 s, and the node rests until 60 s. At
// 31 s it is still passed over. At 60 s it is tried again and hangs until 90 s, so it now rests 60
// s, until 150 s. It is passed over at 149 s and tried at 150 s.
TEST(ElasticsearchClient, ANodeWithoutAnswerRestsAndItsRequestGoesToTheOther) {
  testing::FakeClock clock;
  auto transport = std::make_shared<TwoNodes>(clock);
  ClientConfig config;
  config.Addresses = {"http://hung:9200", "http://ok:9200"};
  config.EnableRetryOnTimeout = true;
  config.Transport = transport;
  config.RequestTimeout = std::chrono::seconds(30);
  config.Clock = &clock;
  auto client = Client::New(std::move(config));
  ASSERT_TRUE(client.has_value()) << client.error();
  const auto perform = [&] {
    auto response = (*client)->Perform("POST", "/_bulk", std::make_shared<const std::string>("x"));
    EXPECT_TRUE(response.has_value());
    // Returns the nodes this one request went to, in order; taking them also clears the list for
    // the next call.
    return transport->Take();
  };
  EXPECT_THAT(perform(), ElementsAre("hung", "ok"));
  // Set aside for one deadline: the others take every request meanwhile.
  for (int i = 0; i < 3; ++i) EXPECT_THAT(perform(), ElementsAre("ok"));
  clock.Advance(std::chrono::seconds(1));
  EXPECT_THAT(perform(), ElementsAre("ok"));
  // Its rest over, one request tries it; still hanging, it rests twice as
  // long.
  clock.Advance(std::chrono::seconds(29));
  EXPECT_THAT(perform(), ElementsAre("hung", "ok"));
  clock.Advance(std::chrono::seconds(59));
  EXPECT_THAT(perform(), ElementsAre("ok"));
  clock.Advance(std::chrono::seconds(1));
  EXPECT_THAT(perform(), ElementsAre("hung", "ok"));
}

TEST(ElasticsearchDocument, TheDocumentIsTheNestedRecordWithItsTime) {
  utils::jsonenc::RecordEncoder encoder;
  Record record{{"ruzu.src.ip.addr", IPAddr::V4(10, 0, 0, 1)},
                {"ruzu.in.bytes", uint64_t{1500}},
                {"l4.proto.name", Text("TCP")}};
  // Text already in the buffer shows that the document is appended. The keys come out sorted at
  // each level, "in" before "src", whatever their order in the record, and the line feed belongs
  // to the document.
  std::string out = "keep";
  ASSERT_TRUE(AppendDocument(out, encoder, record, 42, false, "ms").has_value());
  EXPECT_EQ(out, R"(keep{"@timestamp":42,"l4":{"proto":{"name":"TCP"}},"ruzu":{"in":{"bytes":1500},"src":{"ip":{"addr":"10.0.0.1"}}}})"
                 "\n");

  // "a.b" would have to be a number and an object at once, so the keys cannot be nested. The
  // buffer must be back at "keep", with no half-written document in it.
  Record clash{{"a.b", uint64_t{1}}, {"a.b.c", uint64_t{2}}};
  out = "keep";
  auto failed = AppendDocument(out, encoder, clash, 1, false, "ms");
  ASSERT_FALSE(failed.has_value());
  EXPECT_EQ(failed.error().kind, utils::jsonenc::ErrorKind::kUnfold);
  EXPECT_EQ(out, "keep");
  // JSON has no form for a NaN. This is the other kind of error, which the output logs under a
  // different code.
  Record nan{{"x", std::numeric_limits<double>::quiet_NaN()}};
  EXPECT_EQ(AppendDocument(out, encoder, nan, 1, false, "ms").error().kind,
            utils::jsonenc::ErrorKind::kEncode);
}

TEST(ElasticsearchDocument, EcsMovesKeysAndAddsTheConstants) {
  utils::jsonenc::RecordEncoder encoder;
  Record record{{"ruzu.src.ip.addr", IPAddr::V4(10, 0, 0, 1)}, {"l4.proto.name", Text("TCP")}};
  std::string out;
  // ECS moves the source address to source.ip and the protocol to network.transport, where "TCP"
  // is also lowered. Nothing may stay behind under the old "ruzu" tree.
  ASSERT_TRUE(AppendDocument(out, encoder, record, 7, true, "ms").has_value());
  const auto doc = nlohmann::json::parse(out);
  EXPECT_EQ(doc["source"]["ip"], "10.0.0.1");
  EXPECT_EQ(doc["network"]["transport"], "tcp");
  EXPECT_EQ(doc["ecs"]["version"], "1.7.0");
  EXPECT_EQ(doc["@timestamp"], 7);
  EXPECT_FALSE(doc.contains("ruzu"));
}

TEST(ElasticsearchBulkAnswer, ItemsAreReadInOrder) {
  // One item stored, one refused with an error object and one with just a 429 under "create". The
  // last shows that the status alone marks a failure and that the action need not be "index".
  const auto items = ParseBulkResponse(
      R"({"took":3,"errors":true,"items":[{"index":{"_index":"i","status":201}},)"
      R"({"index":{"_index":"i","status":400,"error":{"type":"mapper_parsing_exception","reason":"bad"}}},)"
      R"({"create":{"status":429}}]})");
  ASSERT_TRUE(items.has_value());
  ASSERT_EQ(items->size(), 3u);
  EXPECT_FALSE(Failed((*items)[0]));
  EXPECT_TRUE(Failed((*items)[1]));
  EXPECT_EQ((*items)[1].errorType, "mapper_parsing_exception");
  EXPECT_EQ((*items)[1].errorReason, "bad");
  EXPECT_TRUE(Failed((*items)[2]));
  EXPECT_FALSE(ParseBulkResponse("<html>").has_value());
  // The quick check looks at the top-level flag alone: an empty item list with errors set to true
  // still counts as having errors.
  EXPECT_TRUE(BulkResponseWithoutErrors(R"({"took":3,"errors":false,"items":[]})"));
  EXPECT_FALSE(BulkResponseWithoutErrors(R"({"took":3,"errors":true,"items":[]})"));
  // "errors" inside an item's reason does not count.
  EXPECT_FALSE(BulkResponseWithoutErrors(R"({"items":[{"index":{"error":{"reason":"\"errors\":false"}}}]})"));
}

// --- against a store on loopback

// A wait of five seconds of the output's retry loops takes 2 ms of real
// time, so that a loop the test watches does not spin.
constexpr FakeClock::Hurried kQuick{std::chrono::nanoseconds(400)};

// A store speaking the legacy template API and the bulk API: bulk bodies are
// read as pairs of action line and document and every item is answered.
class FakeStore {
 public:
  FakeStore() : FakeStore(Server::Options{}) {}
  explicit FakeStore(Server::Options options) : server(options) {
    // The handler keeps `this`, so a store has to stay at its address while its server runs.
    server.SetHandler([this](const Received& r) { return Answer(r); });
  }

  Server server;
  // Atomic because tests change these while the server is answering, as when a refused template is
  // later let in. rejectMarker is a plain string and has to be left alone once requests arrive.
  std::atomic<int> headStatus = 404;
  std::atomic<int> putStatus = 200;
  std::atomic<int> bulkStatus = 200;  // other than 200: the whole request fails
  std::atomic<bool> bodiesOk = true;  // every bulk body was pairs of lines
  // The documents holding this text are refused with a 400 item.
  std::string rejectMarker = "\"refuse-me\"";

  std::vector<Received> Bulks() { return testing::http::Bulks(server); }
  // The documents of every bulk request, and their index names.
  std::vector<std::pair<std::string, nlohmann::json>> Documents() {
    // Flattens the bulk requests in the order received, entries in body order. A request the store
    // holds without answering counts here as well, so an entry that was sent again appears twice.
    std::vector<std::pair<std::string, nlohmann::json>> out;
    for (const Received& r : Bulks()) {
      for (auto& [action, document] : testing::http::BulkEntries(r.body)) {
        out.emplace_back(action["index"]["_index"], std::move(document));
      }
    }
    return out;
  }

 private:
  std::optional<Reply> Answer(const Received& r) {
    if (r.path.starts_with("/_template/")) {
      // Template requests come first, with separate statuses for the HEAD and the PUT, so a test
      // can fail one without the other.
      if (r.method == "HEAD") return Reply{headStatus, ""};
      return Reply{putStatus, R"({"acknowledged":true})"};
    }
    if (r.method == "GET" && r.path == "/") return Reply{200, R"({"tagline":"You Know, for Search"})"};
    if (r.path != "/_bulk") return Reply{404, "{}"};
    // Fails the request as a whole, before its entries are looked at. Otherwise every entry gets
    // an answer of its own, and bodiesOk records whether the body could be read as pairs.
    if (bulkStatus != 200) return Reply{bulkStatus, R"({"error":"unavailable"})"};
    return testing::http::AnswerBulk(r.body, rejectMarker, &bodiesOk);
  }
};

constexpr uint64_t kMar5 = 1614938400000;  // 2021-03-05 10:00:00 UTC, in ms
constexpr const char* kPassword = "s3cr3t-elastic-password";
constexpr const char* kAPIKey = "s3cr3t-api-key";

// The number ends up in ruzu.seq_num, by which tests tell records apart. All flows share one end
// time and so one daily index; an app of "refuse-me" makes the store refuse the document.
Record Flow(uint64_t n, std::string_view app = "dns") {
  return Record{{"ruzu.end.timestamp", kMar5},
                {"ruzu.seq_num", n},
                {"app.name", Text(std::string(app))}};
}

// Credentials: no line of the whole test may hold one.
class ElasticsearchOutput : public testing::CredentialsTest {
 protected:
  ElasticsearchOutput() : CredentialsTest({kPassword, kAPIKey}) {}
  void SetUp() { LogCapture::Get().Clear(); }
  void TearDown() override {
    // The queue is closed first, since the pool's tasks end only then and the reset joins them.
    // The base's check comes last, so it also covers lines logged while stopping.
    records_->Close();
    pool_.reset();
    CredentialsTest::TearDown();
  }

  static Conf Settings(std::string addresses) {
    auto conf = testing::EnabledSettings<Conf>(std::move(addresses), 30);
    conf.Password = kPassword;
    return conf;
  }

  void Start(const Conf& conf, int64_t size = 1) {
    // The pool gets copies of both configurations, so changes made after Start have no effect on
    // it. No failure handler is passed.
    pool_ = std::make_unique<Pool>(std::make_shared<Conf>(conf),
                                   std::make_shared<decoder::nflow::Conf>(decoder_), size, records_,
                                   clock_);
    pool_->Run();
  }
  // Bodies sent at `bytes`, and no interval passing in a test.
  void StartFlushingAt(const std::string& address, int64_t bytes) {
    Conf conf = Settings(address);
    conf.BatchMaxBytes = bytes;
    // A minute is far longer than a test runs, so a body can leave only because it is full.
    conf.BatchDeadline = 60000;
    Start(conf);
  }
  // Returns once the output has taken the records.
  void Send(std::vector<Record> in) { ASSERT_TRUE(testing::Deliver(*records_, std::move(in))); }
  // Every entry fills a body; once the store hangs, four bodies are held by
  // the four workers, the fifth waits for one, and the sixth record is taken
  // and waits for the fifth body to go.
  void HoldBodiesInAHungStore(FakeStore& store) {
    StartFlushingAt(store.server.address(), 100);
    Send({Flow(0)});
    // The first record has to arrive before the store hangs. That proves the template is in and
    // the instance runs; a hang any earlier would block the start itself.
    ASSERT_TRUE(Eventually([&] { return store.Documents().size() == 1; }));
    store.server.SetHang(true);
    for (uint64_t n = 1; n <= 6; ++n) Send({Flow(n)});
    // Five requests: the answered one for record 0 and the four that the workers now have open.
    ASSERT_TRUE(Eventually([&] { return store.Bulks().size() == 5; }));
  }

  decoder::nflow::Conf decoder_;
  FakeClock clock_{kQuick};
  std::shared_ptr<OutputQueue> records_ = std::make_shared<OutputQueue>(0);
  // Declared after clock_, so it is destroyed before it: the pool keeps a reference to the clock.
  std::unique_ptr<Pool> pool_;
};

TEST_F(ElasticsearchOutput, TheTemplateGoesInBeforeAnyBulkRequest) {
  FakeStore store;
  Start(Settings(store.server.address()));
  Send({Flow(1), Flow(2)});
  ASSERT_TRUE(Eventually([&] { return store.Documents().size() == 2; }));
  const auto requests = store.server.Requests();
  ASSERT_GE(requests.size(), 2u);
  EXPECT_EQ(requests[0].method, "PUT");
  EXPECT_EQ(requests[0].path, "/_template/norvane-flow-tessel-1.3");
  EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
  // Built from the default settings, so the body sent must match a template made directly from the
  // same numbers and names.
  const auto expected =
      search::BuildIndexTemplate(false, 3, 1, "10s", "best_compression", "_none", "_none", "", "");
  EXPECT_EQ(requests[0].body, *expected->document);
  // Past the PUT there is nothing but bulk requests: the sending instance does not put the
  // template a second time.
  for (size_t i = 1; i < requests.size(); ++i) EXPECT_EQ(requests[i].path, "/_bulk");
  // Basic authentication from the user and password.
  EXPECT_EQ(requests[1].Header("Authorization"),
            "Basic ZWxhc3RpYzpzM2NyM3QtZWxhc3RpYy1wYXNzd29yZA==");
  EXPECT_TRUE(LogCapture::Get().WaitFor({"Elasticsearch Output: running"}));
  // Two lines for a pool of one: the instance that puts the template and the one that sends each
  // build it.
  EXPECT_EQ(LogCapture::Get().Count({"Elasticsearch Output: reading index template", "\"version\":\"1.3\""}), 2u);
}

TEST_F(ElasticsearchOutput, TheBulkBodyIsPairsOfActionAndDocumentForTheDaysIndex) {
  FakeStore store;
  Start(Settings(store.server.address()));
  Send({Flow(1), Flow(2), Flow(3)});
  ASSERT_TRUE(Eventually([&] { return store.Documents().size() == 3; }));
  EXPECT_TRUE(store.bodiesOk);
  const auto bulk = store.Bulks().front();
  EXPECT_EQ(bulk.method, "POST");
  // Only the start is compared, up to the second action line. The three records go in as one
  // delivery, so the first body holds more than one entry.
  EXPECT_THAT(bulk.body, ::testing::StartsWith(
                             "{\"index\":{\"_index\":\"norvane-flow-tessel-1.3-2021.03.05\"}}\n"
                             "{\"@timestamp\":1614938400000,\"app\":{\"name\":\"dns\"},"
                             "\"ruzu\":{\"end\":{\"timestamp\":1614938400000},\"seq_num\":1}}\n"
                             "{\"index\""));
  uint64_t n = 0;
  for (const auto& [index, doc] : store.Documents()) {
    EXPECT_EQ(index, "norvane-flow-tessel-1.3-2021.03.05");
    // Counting up from 1 checks that the entries stand in the order in which the records were
    // sent.
    EXPECT_EQ(doc["ruzu"]["seq_num"], ++n);
  }
}

TEST_F(ElasticsearchOutput, ECSWithASuffixAndMonthlyIndices) {
  FakeStore store;
  Conf conf = Settings(store.server.address());
  conf.ECSEnable = true;
  conf.IndexSuffix = "lab";
  conf.IndexPeriod = "monthly";
  Start(conf);
  Send({Flow(1)});
  ASSERT_TRUE(Eventually([&] { return store.Documents().size() == 1; }));
  // The template's name carries the ECS version as well, so the ECS and the plain layout do not
  // overwrite each other's template.
  EXPECT_EQ(store.server.Requests().front().path, "/_template/norvane-flow-ecs-1.7-1.3");
  const auto [index, doc] = store.Documents().front();
  // The suffix stands between the version and the date, and a monthly period leaves the day out.
  EXPECT_EQ(index, "norvane-flow-ecs-1.7-1.3-lab-2021.03");
  EXPECT_EQ(doc["event"]["end"], kMar5);
  EXPECT_EQ(doc["network"]["application"], "dns");
}

// headStatus matters only when the template is enabled and not to be overwritten; in the other
// rows no HEAD is sent at all.
struct TemplateCase {
  std::string_view name;
  bool enable;
  bool overwrite;
  int headStatus;
  std::vector<std::string> wantMethods;  // the template requests, in order
};

class ElasticsearchTemplate : public ElasticsearchOutput,
                              public ::testing::WithParamInterface<TemplateCase> {};

TEST_P(ElasticsearchTemplate, PutOnlyWhenAsked) {
  FakeStore store;
  store.headStatus = GetParam().headStatus;
  Conf conf = Settings(store.server.address());
  conf.IndexTemplateEnable = GetParam().enable;
  conf.IndexTemplateOverwrite = GetParam().overwrite;
  Start(conf);
  Send({Flow(1)});
  // Once a document has arrived the template step is over, so the list of template requests below
  // is complete.
  ASSERT_TRUE(Eventually([&] { return store.Documents().size() == 1; }));
  std::vector<std::string> methods;
  for (const Received& r : store.server.Requests()) {
    if (r.path.starts_with("/_template/")) {
      EXPECT_EQ(r.path, "/_template/norvane-flow-tessel-1.3");
      methods.push_back(r.method);
    }
  }
  EXPECT_EQ(methods, GetParam().wantMethods);
}

INSTANTIATE_TEST_SUITE_P(
    Elasticsearch, ElasticsearchTemplate,
    ::testing::Values(TemplateCase{"Overwrite", true, true, 200, {"PUT"}},
                      TemplateCase{"PresentAndKept", true, false, 200, {"HEAD"}},
                      TemplateCase{"Absent", true, false, 404, {"HEAD", "PUT"}},
                      TemplateCase{"Disabled", false, false, 404, {}}),
    testing::ParamName());

struct DownNodeCase {
  std::string_view name;
  bool stopped;  // refuses connections; else answers every request 500
  bool retry;
};

class ElasticsearchTemplateNode : public ElasticsearchOutput,
                                  public ::testing::WithParamInterface<DownNodeCase> {};

// The node asked whether the template exists is the node that gets it: with
// the second of two nodes down, the first takes both and the output starts.
TEST_P(ElasticsearchTemplateNode, TheCheckAndThePutGoToOneNode) {
  FakeStore healthy, down;
  if (GetParam().stopped) {
    // A stopped server refuses connections, while the other case gives an answer that is an error.
    // The node must be avoided in both.
    down.server.Stop();
  } else {
    down.headStatus = 500;
    down.putStatus = 500;
  }
  // The healthy node stands first, and a new client's first pick is the first address. A PUT that
  // took the next node in turn would reach the other one.
  Conf conf = Settings(healthy.server.address() + "," + down.server.address());
  conf.IndexTemplateOverwrite = false;
  // In the refusing case retries are off, so a PUT sent to the wrong node could not be rescued by
  // another attempt.
  conf.RetryEnable = GetParam().retry;
  Start(conf);
  ASSERT_TRUE(LogCapture::Get().WaitFor({"Elasticsearch Output: running"}));
  std::vector<std::string> methods;
  for (const Received& r : healthy.server.Requests()) {
    if (r.path.starts_with("/_template/")) methods.push_back(r.method);
  }
  EXPECT_THAT(methods, ElementsAre("HEAD", "PUT"));
  // Checked once an instance is running, so neither the HEAD nor the PUT was ever tried on this
  // node.
  EXPECT_EQ(down.server.Count(), 0u);
  EXPECT_EQ(LogCapture::Get().Count({"unable to put index template into elasticsearch cluster"}), 0u);
}

INSTANTIATE_TEST_SUITE_P(Elasticsearch, ElasticsearchTemplateNode,
                         ::testing::Values(DownNodeCase{"Refusing", true, false},
                                           DownNodeCase{"Answering500", false, true}),
                         testing::ParamName());

TEST_F(ElasticsearchOutput, ARefusedTemplateIsTriedEveryFiveSecondsAndHoldsTheRecords) {
  auto& logs = LogCapture::Get();
  FakeStore store;
  // The HEAD is what fails here. A 500 does not say whether the template exists, so no PUT may
  // follow it.
  store.headStatus = 500;
  Conf conf = Settings(store.server.address());
  conf.IndexTemplateOverwrite = false;
  Start(conf);
  ASSERT_TRUE(logs.WaitFor({"unable to put index template into elasticsearch cluster",
                            "elasticsearch/invalid-index-template-request",
                            "[500 Internal Server Error] "},
                           3));
  // Three failed tries have been logged by now, and still no instance was built that could send
  // records.
  EXPECT_EQ(store.Bulks().size(), 0u);
  for (const auto wait : clock_.Waits()) EXPECT_EQ(wait, std::chrono::seconds(5));
  // Once the store takes it, the records flow.
  store.headStatus = 404;
  // Sent only after the store has been changed to 404: before that nothing takes from the queue,
  // and Send would not return.
  Send({Flow(1)});
  ASSERT_TRUE(Eventually([&] { return store.Documents().size() == 1; }));
  // Every put sends the whole template.
  for (const Received& r : store.server.Requests()) {
    if (r.method == "PUT") {
      EXPECT_GT(r.body.size(), 100000u);
    }
  }
}

TEST_F(ElasticsearchOutput, Answers503AreRetriedWithGrowingWaitsThenTheRequestFails) {
  auto& logs = LogCapture::Get();
  FakeStore store;
  store.bulkStatus = 503;
  Start(Settings(store.server.address()));
  Send({Flow(1)});
  ASSERT_TRUE(logs.WaitFor({"Elasticsearch Output: bulk indexing request failed",
                            "elasticsearch/bulk-indexer-failure",
                            "flush: [503 Service Unavailable] {\\\"error\\\":\\\"unavailable\\\"}"}));
  // Three attempts in all, the default of MaxRetries, and not one attempt plus three more.
  EXPECT_EQ(store.Bulks().size(), 3u);
  using std::chrono::milliseconds;
  // Every attempt is followed by a wait, the last one included: 1, 2 and 3 times the step of 1000
  // ms.
  EXPECT_THAT(clock_.Waits(), ElementsAre(milliseconds(1000), milliseconds(2000), milliseconds(3000)));
  // The end of a flush is logged for a failed request as well, so this line alone does not prove
  // delivery.
  EXPECT_TRUE(logs.WaitFor({"Elasticsearch Output: record batch flushed"}));
}

TEST_F(ElasticsearchOutput, WithoutRetriesOneAttempt) {
  auto& logs = LogCapture::Get();
  FakeStore store;
  store.bulkStatus = 503;
  Conf conf = Settings(store.server.address());
  conf.RetryEnable = false;
  Start(conf);
  Send({Flow(1)});
  ASSERT_TRUE(logs.WaitFor({"Elasticsearch Output: bulk indexing request failed"}));
  EXPECT_EQ(store.Bulks().size(), 1u);
  // With retries off the back-off is not entered even once. The template went in at the first try,
  // so it added no wait either.
  EXPECT_TRUE(clock_.Waits().empty());
}

TEST_F(ElasticsearchOutput, ARefusedItemLogsItsTypeAndReasonAndTheOthersStand) {
  auto& logs = LogCapture::Get();
  FakeStore store;
  Start(Settings(store.server.address()));
  // The refused document sits between two good ones in the same delivery.
  Send({Flow(1), Flow(2, "refuse-me"), Flow(3)});
  ASSERT_TRUE(logs.WaitFor({"Elasticsearch Output: failed to index an item during a bulk index request",
                            "\"code\":\"elasticsearch/bulk-item-failure\"",
                            "\"type\":\"mapper_parsing_exception\"",
                            "\"reason\":\"failed to parse field [app.name]\""}));
  EXPECT_EQ(logs.Count({"failed to index an item"}), 1u);
  // The answer as a whole was a 200, so the failure must show up for the item and not for the
  // request.
  EXPECT_EQ(logs.Count({"bulk indexing request failed"}), 0u);
}

TEST_F(ElasticsearchOutput, ARecordThatCannotBePreparedIsDroppedAlone) {
  auto& logs = LogCapture::Get();
  FakeStore store;
  Start(Settings(store.server.address()));
  Record clash = Flow(2);
  // "app.name" already holds a text, so a key below it cannot be nested and the record fails to
  // unfold.
  clash.Set("app.name.id", uint64_t{5});
  Record nan = Flow(3);
  // Infinity has no JSON form, so this record nests well but fails when it is encoded.
  nan.Set("ruzu.pct", std::numeric_limits<double>::infinity());
  Send({Flow(1), clash, nan, Flow(4)});
  // Two documents out of four records. An action line left behind by a failed record would have
  // shifted the pairs of lines after it.
  ASSERT_TRUE(Eventually([&] { return store.Documents().size() == 2; }));
  EXPECT_EQ(logs.Count({"Elasticsearch Output: failed to prepare record for elasticsearch",
                        "elasticsearch/record-preparation-failure"}),
            1u);
  EXPECT_EQ(logs.Count({"Elasticsearch Output: failed converting record to json",
                        "elasticsearch/json-encoding-failure"}),
            1u);
  EXPECT_EQ(store.Documents()[1].second["ruzu"]["seq_num"], 4);
}

TEST_F(ElasticsearchOutput, AFullBodyIsSentAtTheFlushSize) {
  FakeStore store;
  StartFlushingAt(store.server.address(), 100);  // every entry fills a body
  Send({Flow(1), Flow(2), Flow(3)});
  ASSERT_TRUE(Eventually([&] { return store.Bulks().size() == 3; }));
  // Two line feeds make one entry: its action line and its document.
  for (const Received& r : store.Bulks()) EXPECT_EQ(std::count(r.body.begin(), r.body.end(), '\n'), 2);
}

// Hand-overs go into one body until it is full, then into the next: no
// body is left part full while another fills, so each bulk leaves at the
// flush size without waiting for the interval.
TEST_F(ElasticsearchOutput, OneBodyFillsAtATimeAndLeavesFull) {
  FakeStore store;
  // An entry is 163 bytes here, 58 for the action line and 105 for the document. Two make 326 and
  // leave the body open; the third brings it to 489, past the 400.
  StartFlushingAt(store.server.address(), 400);  // three entries fill a body
  for (uint64_t n = 0; n < 9; ++n) Send({Flow(n)});
  ASSERT_TRUE(Eventually([&] { return store.Bulks().size() == 3; }));
  std::vector<std::vector<uint64_t>> bulks;
  for (const Received& r : store.Bulks()) {
    std::vector<uint64_t>& seqs = bulks.emplace_back();
    constexpr std::string_view kKey = "\"seq_num\":";
    for (size_t at = r.body.find(kKey); at != std::string::npos; at = r.body.find(kKey, at + 1)) {
      // The number is parsed from a substring that runs on to the end of the body; stoull stops at
      // the first character that is not a digit.
      seqs.push_back(std::stoull(r.body.substr(at + kKey.size())));
    }
  }
  // The workers may send bulks in any order, so the bulks are sorted. The numbers within each are
  // left as they came, which still checks the order of filling.
  std::sort(bulks.begin(), bulks.end());
  EXPECT_EQ(bulks, (std::vector<std::vector<uint64_t>>{{0, 1, 2}, {3, 4, 5}, {6, 7, 8}}));
}

// A store that takes the requests and never answers holds every worker:
// one more body fills and waits for a worker, the record after it waits
// for that body to go, and the queue holds the rest back. Once the store
// drops the held requests, the client sends them again and every record
// arrives (the store keeps the held requests too, unanswered).
TEST_F(ElasticsearchOutput, AHungStoreHoldsOneBodyMoreAndTheRecordsBehindIt) {
  FakeStore store;
  ASSERT_NO_FATAL_FAILURE(HoldBodiesInAHungStore(store));
  std::atomic<bool> taken = false;
  // Sent from a thread of its own because Send is expected to block: the output is stuck with the
  // sixth record and takes no seventh.
  std::jthread seventh([&] {
    Send({Flow(7)});
    taken = true;
  });
  // Time enough for a wrongly free output to take the record before the flag is read.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(taken);
  EXPECT_EQ(store.Bulks().size(), 5u);
  store.server.SetHang(false);
  seventh.join();
  std::set<uint64_t> seqs;
  EXPECT_TRUE(Eventually([&] {
    // The check runs again and again, so it starts afresh each time. A set is used because held
    // requests stay in the store's list and their records arrive a second time.
    seqs.clear();
    for (const auto& [index, document] : store.Documents()) {
      seqs.insert(document["ruzu"]["seq_num"].get<uint64_t>());
    }
    // Eight numbers, 0 to 7: the first record, the six sent into the hang and the one from the
    // thread.
    return seqs.size() == 8;
  })) << seqs.size();
}

// Stopping while the workers wait on a store that never answers and the
// loop waits for a worker ends them all.
TEST_F(ElasticsearchOutput, StopsWhileAHungStoreHoldsItsBodies) {
  FakeStore store;
  ASSERT_NO_FATAL_FAILURE(HoldBodiesInAHungStore(store));
  std::atomic<bool> stopped = false;
  // The stop runs on its own thread so that the wait below can give up on it. That wait is an
  // EXPECT, so the store is released even after a failure and the thread gets a chance to end
  // before it is joined.
  std::jthread stop([&] {
    records_->Close();
    pool_.reset();
    stopped = true;
  });
  EXPECT_TRUE(Eventually([&] { return stopped.load(); }));
  store.server.SetHang(false);
}

TEST_F(ElasticsearchOutput, TasksShareTheQueueAndEveryRecordIsIndexedOnce) {
  FakeStore a, b;
  Start(Settings(a.server.address() + "," + b.server.address()), 3);
  for (uint64_t n = 0; n < 12; ++n) Send({Flow(n)});
  // The sum must be exactly twelve, whichever instance took a record and whichever node got it.
  ASSERT_TRUE(Eventually([&] { return a.Documents().size() + b.Documents().size() == 12; }));
  // Each instance logs this line once as it starts, so three lines mean that the whole pool came
  // up.
  EXPECT_TRUE(LogCapture::Get().WaitFor({"Elasticsearch Output: running"}, 3));
}

TEST_F(ElasticsearchOutput, AnAddressWrittenWithItsSchemeIsUsedAsWritten) {
  FakeStore store;
  Start(Settings("http://" + store.server.address()));
  Send({Flow(1)});
  ASSERT_TRUE(Eventually([&] { return store.Documents().size() == 1; }));
}

TEST_F(ElasticsearchOutput, NodesAreTakenInTurnWhileNoneIsBusy) {
  FakeStore a, b;
  Start(Settings(a.server.address() + "," + b.server.address()));
  // Each bulk answered before the next record goes in: no node has a
  // request in flight when the next is picked.
  for (size_t n = 0; n < 4; ++n) {
    Send({Flow(n)});
    // The flush line comes after the answer, and waiting for n + 1 of them makes sure that this
    // very bulk is done before the next record is sent.
    ASSERT_TRUE(LogCapture::Get().WaitFor({"Elasticsearch Output: record batch flushed"}, n + 1));
  }
  EXPECT_EQ(a.Bulks().size(), 2u);
  EXPECT_EQ(b.Bulks().size(), 2u);
}

TEST_F(ElasticsearchOutput, AnAPIKeyTakesThePlaceOfThePassword) {
  FakeStore store;
  Conf conf = Settings(store.server.address());
  // Settings also leaves the user and password set, so this shows the key winning over them and
  // not merely standing in when they are missing.
  conf.APIKey = kAPIKey;
  Start(conf);
  Send({Flow(1)});
  ASSERT_TRUE(Eventually([&] { return store.Documents().size() == 1; }));
  // All requests are checked, so the template PUT has to carry the key too.
  for (const Received& r : store.server.Requests()) {
    EXPECT_EQ(r.Header("Authorization"), std::string("APIKey ") + kAPIKey);
  }
}

TEST_F(ElasticsearchOutput, CredentialsInTheAddressStayOutOfTheLog) {
  auto& logs = LogCapture::Get();
  // Nothing listens on port 1.
  Conf conf = Settings(std::string("elastic:") + kPassword + "@127.0.0.1:1");
  // A single attempt brings the failure to the log without back-off waits between tries.
  conf.MaxRetries = 1;
  Start(conf);
  // The line must still name the host and port for the reader of the log, while the user and
  // password in front of them are left out.
  ASSERT_TRUE(logs.WaitFor({"unable to put index template into elasticsearch cluster", "127.0.0.1:1"}));
  // TearDown checks that the password is in no line.
}

TEST_F(ElasticsearchOutput, AClientCertificateIsPresentedWhenAllThreePathsAreSet) {
  const auto& files = testing::http::Certificates();
  FakeStore store({.tls = true, .requireClientCert = true});
  Conf conf = Settings(store.server.address());
  conf.TLSEnable = true;
  // The server's own certificate is given as the authority that vouches for it.
  conf.TLSCACertFilepath = files.serverCert;
  conf.ClientCACertFilepath = files.serverCert;
  conf.ClientCertFilepath = files.clientCert;
  conf.ClientKeyFilepath = files.clientKey;
  Start(conf);
  Send({Flow(1)});
  ASSERT_TRUE(Eventually([&] { return store.Documents().size() == 1; }));
  // The first request is the template PUT, so the certificate is presented from the start and not
  // only on bulk requests.
  EXPECT_TRUE(store.server.Requests().front().clientCertificate);
}

TEST(ElasticsearchInstance, ATLSCAFileWithoutCertificatesStopsTheStart) {
  Conf conf;
  conf.TLSEnable = true;
  // The file exists but holds no certificate. The transport cannot be built from it, so the error
  // comes back before any request is made.
  conf.TLSCACertFilepath = testing::http::Certificates().noPem;
  auto es = Elasticsearch::NewElasticsearch(conf, decoder::nflow::Conf{},
                                            std::make_shared<OutputQueue>(0));
  ASSERT_FALSE(es.has_value());
  EXPECT_EQ(es.error(), "invalid cert.pem file");
}

TEST(ElasticsearchInstance, AQuoteInAPolicyStopsTheStart) {
  Conf conf;
  // A quote in the policy name is refused while the template is built, unlike one in the index
  // suffix, which is escaped. The transport and client have been made by then and are dropped with
  // the instance.
  conf.IndexTemplateISMPolicy = "hot\"warm";
  EXPECT_FALSE(Elasticsearch::NewElasticsearch(conf, decoder::nflow::Conf{},
                                               std::make_shared<OutputQueue>(0))
                   .has_value());
}

TEST(ElasticsearchInstance, CloudIDReplacesTheAddressesAndTheIndexNameFollowsTheRules) {
  Conf conf;
  // Two addresses are set on purpose, so that the single node below proves that they are not used.
  conf.Addresses = "127.0.0.1:9200,127.0.0.2:9200";
  conf.CloudID = "lab:ZXhhbXBsZS5jb206NDQzJGFiYzEyMyRkZWY0NTY=";
  conf.IndexSuffix = "lab";
  conf.IndexPeriod = "weekly";
  decoder::nflow::Conf decoder;
  // The precision gives the unit of the time passed to generateIndexID below, which is therefore
  // in seconds.
  decoder.TimestampPrecision = "sec";
  auto es = Elasticsearch::NewElasticsearch(conf, decoder, std::make_shared<OutputQueue>(0));
  ASSERT_TRUE(es.has_value()) << es.error();
  EXPECT_THAT((*es)->client().Nodes(), ElementsAre("https://abc123.example.com:443"));
  EXPECT_EQ((*es)->properties().indexTemplateVersion, "1.3");
  EXPECT_EQ((*es)->generateIndexID(1609675200), "norvane-flow-tessel-1.3-lab-2020.w53");
}

// --- the way on the batched HTTP framework

class ElasticsearchFramework : public ElasticsearchOutput {
 protected:
  std::expected<std::unique_ptr<HTTPOutput>, std::string> Build(const Conf& conf) {
    // New puts the template before it returns, so a test can look at that request at once. Sending
    // starts only with Run on the output returned.
    return New(records_, conf, decoder_, &logger::L(), 1, frameworkClock_);
  }
  FakeClock frameworkClock_{testing::kHurried};
};

TEST_F(ElasticsearchFramework, TheTemplateGoesToTheFirstNodeThenBatchesToEveryNode) {
  FakeStore a, b;
  Conf conf = Settings(a.server.address() + "," + b.server.address());
  conf.EnableNew = true;
  conf.IndexTemplateEnable = false;  // not read on this way: the template is always put
  auto output = Build(conf);
  ASSERT_TRUE(output.has_value()) << output.error();
  // Read before Run: the one request so far is the PUT, and the second node has not been
  // contacted.
  ASSERT_EQ(a.server.Count(), 1u);
  EXPECT_EQ(b.server.Count(), 0u);
  const Received put = a.server.Requests().front();
  EXPECT_EQ(put.method, "PUT");
  // Here the template is named by the version alone, without the prefix that the default way uses.
  EXPECT_EQ(put.path, "/_template/1.3");
  EXPECT_EQ(put.Header("Authorization"), "");  // this way sends no credentials
  (*output)->Run();
  // Both probed: the picks alternate from the one made before the first
  // batch, whichever connection came alive first.
  ASSERT_TRUE(testing::EveryConnectionComesAlive((*output)->connmgr()));
  for (uint64_t n = 0; n < 4; ++n) {
    Send({Flow(n)});
    // Each record must arrive before the next is sent, so that it makes a batch of its own and
    // takes one turn in the alternation.
    ASSERT_TRUE(Eventually([&] { return a.Bulks().size() + b.Bulks().size() == n + 1; }));
  }
  EXPECT_EQ(a.Bulks().size(), 2u);
  EXPECT_EQ(b.Bulks().size(), 2u);
  const std::string body = a.Bulks().front().body;
  // The action line has blanks between its parts here, unlike the one that EntryWriter writes.
  EXPECT_THAT(body, ::testing::StartsWith(
                        "{ \"index\" : { \"_index\" : \"norvane-flow-tessel-1.3-2021.03.05\" } }\n"
                        "{\"@timestamp\":1614938400000,"));
  EXPECT_TRUE(a.bodiesOk && b.bodiesOk);
}

TEST_F(ElasticsearchFramework, TwoRecordsAreTwoEntriesWithNothingBetween) {
  Conf conf;
  conf.TimestampSource = "end";
  utils::jsonenc::RecordEncoder encoder;
  const auto one = preprocessRecord(conf, decoder_, "1.3", Flow(1), encoder);
  const auto two = preprocessRecord(conf, decoder_, "1.3", Flow(2), encoder);
  ASSERT_TRUE(one.has_value() && two.has_value());
  EXPECT_EQ(*one,
            "{ \"index\" : { \"_index\" : \"norvane-flow-tessel-1.3-2021.03.05\" } }\n"
            "{\"@timestamp\":1614938400000,\"app\":{\"name\":\"dns\"},\"ruzu\":{\"end\":{"
            "\"timestamp\":1614938400000},\"seq_num\":1}}\n");
  FakeStore store;
  conf.Addresses = store.server.address();
  // A short deadline lets the two records leave soon, although they are far from filling a batch.
  conf.BatchDeadline = 30;
  auto output = Build(conf);
  ASSERT_TRUE(output.has_value());
  (*output)->Run();
  Send({Flow(1), Flow(2)});
  ASSERT_TRUE(Eventually([&] { return store.Bulks().size() == 1; }));
  // An entry ends in its own line feed, so the batch is the plain joining of both with no
  // separator.
  EXPECT_EQ(store.Bulks().front().body, *one + *two);
  // The record a framework output reads stays as it was.
  Record record = Flow(1);
  conf.ECSEnable = true;
  ASSERT_TRUE(preprocessRecord(conf, decoder_, "1.7-1.3", record, encoder).has_value());
  // ECS renames and lowers values, and the record must still hold its original name afterwards.
  // EntryWriter, in contrast, builds the document out of the record itself.
  EXPECT_EQ(record.Get("app.name")->If<Text>()->view(), "dns");
}

TEST_F(ElasticsearchFramework, AnAnswer200WithARefusedItemIsLogged) {
  auto& logs = LogCapture::Get();
  FakeStore store;
  Conf conf = Settings(store.server.address());
  auto output = Build(conf);
  ASSERT_TRUE(output.has_value());
  (*output)->Run();
  Send({Flow(1), Flow(2, "refuse-me")});
  // The store answers the request with 200, so the refusal can be found only by reading the items
  // in the body.
  ASSERT_TRUE(logs.WaitFor({"Elasticsearch Output: failed to index an item during a bulk index request",
                            "\"type\":\"mapper_parsing_exception\"",
                            "\"reason\":\"failed to parse field [app.name]\""}));
  EXPECT_EQ(logs.Count({"failed to index an item"}), 1u);
}

TEST_F(ElasticsearchFramework, CredentialsInAnAddressStayOutOfTheLog) {
  auto& logs = LogCapture::Get();
  FakeStore store;
  const std::string user = std::string("elastic:") + kPassword + "@";
  // The first address works, so the template goes in and New succeeds. The second cannot be
  // reached, and its failure is what brings an address into the log.
  Conf conf = Settings(user + store.server.address() + "," + user + "127.0.0.1:1");
  auto output = Build(conf);
  ASSERT_TRUE(output.has_value()) << output.error();
  (*output)->Run();
  ASSERT_TRUE(logs.WaitFor({"127.0.0.1:1"}));
  // TearDown checks that the password is in no line.
}

TEST_F(ElasticsearchFramework, APutAnswered201IsAFailedTryAndTwentyFiveEndTheStart) {
  FakeStore store;
  // Here only a 200 counts as success for the PUT, while putIndexTemplate on the default way takes
  // any status up to 299.
  store.putStatus = 201;
  FakeClock clock{kQuick};
  Conf conf = Settings(store.server.address());
  auto output = New(records_, conf, decoder_, &logger::L(), 1, clock);
  ASSERT_FALSE(output.has_value());
  EXPECT_EQ(output.error(), "max attempts exceeded for putIndexTemplate");
  EXPECT_EQ(store.server.Count(), 25u);
  // A wait of five seconds follows every failed try, the last one included, which makes 25 waits
  // for 25 tries.
  EXPECT_EQ(clock.Waits(), std::vector<std::chrono::nanoseconds>(25, std::chrono::seconds(5)));
}

TEST_F(ElasticsearchFramework, ABlankBeforeTheFirstAddressMakesEveryTryFail) {
  FakeStore store;
  FakeClock clock{kQuick};
  Conf conf = Settings(" " + store.server.address());
  auto output = New(records_, conf, decoder_, &logger::L(), 1, clock);
  ASSERT_FALSE(output.has_value());
  // No request gets as far as the store, yet all 25 tries are made and waited for: a bad address
  // is not told apart from a node that is down.
  EXPECT_EQ(store.server.Count(), 0u);
  EXPECT_EQ(clock.Waits().size(), 25u);
}

}  // namespace
}  // namespace ostrel::outputs::elasticsearch
