/*
 * Tests the OpenSearch output at three levels: loading the settings, the exact bytes of one
 * record's entry, and the whole output against HTTP stores on loopback. Entry calls the encoding
 * function directly, and the store tests reuse it to compute the bodies they expect. The fixture
 * OpenSearchOutput owns the queue, the clock and the output; a test calls Start, or Build and Run,
 * before Send, because Send takes the preparer from the running output. FakeStore answers in place
 * of the server, and its recorded requests and the captured log are what the tests check.
 */
#include "outputs/opensearch/opensearch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <limits>
#include <mutex>

#include "outputs/search/indextemplate.h"
#include "testing/conf_case.h"
#include "testing/fake_clock.h"
#include "testing/http/bulkstore.h"
#include "testing/http/names.h"
#include "testing/http/server.h"
#include "testing/outputs.h"
#include "testing/packets.h"
#include "testing/search_conf.h"

namespace ostrel::outputs::opensearch {
namespace {

using namespace ostrel::testing::http::names;

// --- settings

using testing::ConfCase;

OSTREL_SEARCH_CONF_TEST(OpenSearch, "NV_RUZU_OUTPUT_OPENSEARCH_");

// OneClientCertificatePath sets only the key's path, yet the name it expects is that of the CA
// path. It also leaves the enable variable alone.
INSTANTIATE_TEST_SUITE_P(
    OpenSearch, ConfTest,
    ::testing::Values(
        ConfCase{"NoDeadline", {{kOn, "true"}, {Var("BATCH_DEADLINE"), ""}}, "BatchDeadline"},
        // No alias is asked of a rollover period here.
        ConfCase{"Rollover", {{kOn, "true"}, {Var("INDEX_PERIOD"), "rollover"}}, ""},
        ConfCase{"EmptyPipeline", {{kOn, "true"}, {Var("INDEX_TEMPLATE_PIPELINE_DEFAULT"), ""}},
                 "IndexTemplatePipelineDefault"},
        ConfCase{"NoBackoff", {{kOn, "true"}, {Var("RETRY_BACKOFF"), ""}}, "RetryBackoff"},
        ConfCase{"OneClientCertificatePath", {{Var("CLIENT_KEY_FILEPATH"), "/etc/hostname"}},
                 "ClientCACertFilepath"},
        ConfCase{"NotANumber", {{Var("POOL_SIZE"), "many"}}, "PoolSize"}),
    testing::ParamName());

TEST(OpenSearchConf, Defaults) {
  // An empty map replaces the process environment, so variables set on the test machine cannot
  // change the defaults.
  auto loaded = NewConf(envconf::MapLookup({}));
  ASSERT_TRUE(loaded.has_value());
  const Conf& c = **loaded;
  testing::ExpectSearchDefaults(c);
  EXPECT_EQ(c.PoolSize, 1);
  EXPECT_EQ(c.Username, "admin");
  EXPECT_EQ(c.Password, "quelt");
}

// --- the entry of one record

constexpr uint64_t kMar4 = 1614863100000;  // 2021-03-04 13:05:00 UTC, in ms

// The end time is fixed, so a daily index name always ends in 2021.03.04. The number `n` tells the
// records of a batch apart, and `app` lets a test put chosen text into the document.
Record Flow(uint64_t n, std::string_view app = "dns") {
  return Record{{"ruzu.end.timestamp", kMar4}, {"ruzu.seq_num", n}, {"app.name", Text(std::string(app))}};
}

// Encodes into a string that already holds text, which shows that the function appends and does
// not overwrite. The prefix "kept|" is 5 characters long, so the entry returned starts at offset
// 5.
std::expected<std::string, std::string> Entry(const Conf& conf, const Record& record,
                                              std::string version = "1.3") {
  auto append = createPreprocessRecord(conf, decoder::nflow::Conf{}, std::move(version));
  std::string out = "kept|";
  utils::jsonenc::RecordEncoder encoder;
  auto appended = append(out, record, encoder);
  if (!appended) {
    EXPECT_EQ(out, "kept|");  // nothing of a failed entry stays
    return std::unexpected(appended.error());
  }
  EXPECT_THAT(out, StartsWith("kept|"));
  return out.substr(5);
}

// The suffix and period go into the settings, and `want` is the full entry, both line feeds
// included. Comparing whole strings also pins the order of the keys.
struct EntryCase {
  std::string_view name;
  std::string suffix;
  std::string period;
  Record record;
  std::string want;
};

class OpenSearchEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(OpenSearchEntry, IsTheActionLineAndTheDocument) {
  Conf conf;
  conf.IndexSuffix = GetParam().suffix;
  conf.IndexPeriod = GetParam().period;
  const Record before = GetParam().record;
  auto entry = Entry(conf, GetParam().record);
  ASSERT_TRUE(entry.has_value()) << entry.error();
  EXPECT_EQ(*entry, GetParam().want);
  EXPECT_EQ(GetParam().record, before);  // other outputs read the same record
}

// The dotted keys of a record become nested objects, and "@timestamp" is added from the record's
// end time. The suffix stands between version and date, as in 1.3-lab\"1-2021.03. For the record
// without a time, 1 January 1970 was a Thursday, which puts it in ISO week 1, hence w01.
INSTANTIATE_TEST_SUITE_P(
    OpenSearch, OpenSearchEntry,
    ::testing::Values(
        EntryCase{"DailyIndexOfTheEndTime", "", "daily", Flow(1),
                  "{\"index\":{\"_index\":\"norvane-flow-tessel-1.3-2021.03.04\"}}\n"
                  "{\"@timestamp\":1614863100000,\"app\":{\"name\":\"dns\"},\"ruzu\":{\"end\":{"
                  "\"timestamp\":1614863100000},\"seq_num\":1}}\n"},
        // The user's suffix is text inside a JSON string.
        EntryCase{"QuotedSuffixMonthly", "lab\"1", "monthly", Flow(2),
                  "{\"index\":{\"_index\":\"norvane-flow-tessel-1.3-lab\\\"1-2021.03\"}}\n"
                  "{\"@timestamp\":1614863100000,\"app\":{\"name\":\"dns\"},\"ruzu\":{\"end\":{"
                  "\"timestamp\":1614863100000},\"seq_num\":2}}\n"},
        // A key that sorts ahead of "@timestamp" keeps the order of keys.
        EntryCase{"KeyAheadOfTheTimestamp", "", "daily",
                  Record{{"ruzu.end.timestamp", kMar4}, {"0x.id", uint64_t{7}}},
                  "{\"index\":{\"_index\":\"norvane-flow-tessel-1.3-2021.03.04\"}}\n"
                  "{\"0x\":{\"id\":7},\"@timestamp\":1614863100000,\"ruzu\":{\"end\":{"
                  "\"timestamp\":1614863100000}}}\n"},
        // Without any time the collection time is missing too: 0, 1970.
        EntryCase{"EmptyRecord", "", "weekly", Record{},
                  "{\"index\":{\"_index\":\"norvane-flow-tessel-1.3-1970.w01\"}}\n"
                  "{\"@timestamp\":0}\n"}),
    testing::ParamName());

TEST(OpenSearchEntry, ECSDocumentsComeFromACopy) {
  Conf conf;
  conf.ECSEnable = true;
  Record record{{"ruzu.end.timestamp", kMar4},
                {"ruzu.src.ip.addr", IPAddr::V4(10, 0, 0, 1)},
                {"l4.proto.name", Text("TCP")}};
  const Record before = record;
  // The version given here has the form an ECS template yields; it follows "norvane-flow-ecs-" in
  // the index name.
  auto entry = Entry(conf, record, "1.7-1.3");
  ASSERT_TRUE(entry.has_value()) << entry.error();
  EXPECT_THAT(*entry, StartsWith("{\"index\":{\"_index\":\"norvane-flow-ecs-1.7-1.3-2021.03.04\"}}\n"));
  // The entry is two JSON texts, so parsing starts one past the first line feed, at the document.
  const auto doc = nlohmann::json::parse(entry->substr(entry->find('\n') + 1));
  EXPECT_EQ(doc["source"]["ip"], "10.0.0.1");
  EXPECT_EQ(doc["network"]["transport"], "tcp");
  EXPECT_EQ(doc["@timestamp"], kMar4);
  // The ECS document renames the fields: the source address is now under "source" and no "ruzu"
  // object remains. The comparison below shows that the caller's record kept its own names.
  EXPECT_FALSE(doc.contains("ruzu"));
  EXPECT_EQ(record, before);
}

TEST(OpenSearchEntry, ARecordThatCannotBeWrittenFails) {
  Conf conf;
  Record clash = Flow(1);
  // "app.name" already holds text, and "app.name.id" would need it to be an object too, so the
  // keys cannot be unfolded. This error comes back without the marshal prefix.
  clash.Set("app.name.id", uint64_t{5});
  auto unfolded = Entry(conf, clash);
  ASSERT_FALSE(unfolded.has_value());
  EXPECT_THAT(unfolded.error(), ::testing::Not(StartsWith("failed to marshal json")));
  Record nan = Flow(2);
  // JSON has no way to write NaN. The keys unfold here and the encoding of the value fails, which
  // takes the other error path, the one with the prefix.
  nan.Set("ruzu.pct", std::numeric_limits<double>::quiet_NaN());
  auto encoded = Entry(conf, nan);
  ASSERT_FALSE(encoded.has_value());
  EXPECT_THAT(encoded.error(), StartsWith("failed to marshal json - "));
}

// --- against a store on loopback

constexpr const char* kPassword = "s3cr3t-opensearch-password";
// "admin:s3cr3t-opensearch-password"
constexpr const char* kBasic = "Basic YWRtaW46czNjcjN0LW9wZW5zZWFyY2gtcGFzc3dvcmQ=";

// A store with the index template API, a health answer at "/" and the bulk
// API; a document holding "refuse-me" is refused with a 400 item.
class FakeStore {
 public:
  FakeStore() {
    // The handler captures `this`, so a store must stay at its address; the atomic members already
    // rule out copying and moving. Template requests match by prefix, as their path ends in the
    // template's name, and a path other than those handled gets a 404.
    server.SetHandler([this](const Received& r) -> std::optional<Reply> {
      if (r.path.starts_with("/_index_template/")) return Reply{putStatus, R"({"acknowledged":true})"};
      if (r.method == "GET" && r.path == "/") return Reply{healthStatus, R"({"status":"red"})"};
      if (r.path != "/_bulk") return Reply{404, "{}"};
      return testing::http::AnswerBulk(r.body, "\"refuse-me\"");
    });
  }

  std::vector<Received> Bulks() { return testing::http::Bulks(server); }
  // Adds up the line feeds of all bulk posts. A record takes two, so three records give 6 however
  // they were split into batches.
  size_t BulkLines() {
    size_t n = 0;
    for (const Received& r : Bulks()) n += static_cast<size_t>(std::count(r.body.begin(), r.body.end(), '\n'));
    return n;
  }

  Server server;
  // Atomic because a test may change the status while the server is answering.
  std::atomic<int> putStatus = 200;
  std::atomic<int> healthStatus = 200;
};

// The password is a credential: no line of the whole test may hold it.
class OpenSearchOutput : public testing::CredentialsTest {
 protected:
  OpenSearchOutput() : CredentialsTest({kPassword}) {}
  // Lines left from an earlier test would satisfy WaitFor or raise a Count.
  void SetUp() override { LogCapture::Get().Clear(); }
  // The queue is closed before the output is destroyed. The base class runs last, so its search
  // for the password also covers what was logged during the shutdown.
  void TearDown() override {
    records_->Close();
    output_.reset();
    CredentialsTest::TearDown();
  }

  // The password differs from the default, so finding it in the log can only mean that this
  // setting leaked.
  static Conf Settings(std::string addresses) {
    auto conf = testing::EnabledSettings<Conf>(std::move(addresses), 30);
    conf.Password = kPassword;
    return conf;
  }
  std::expected<std::unique_ptr<OpenSearch>, std::string> Build(const Conf& conf) {
    return Build(conf, fast_);
  }
  std::expected<std::unique_ptr<OpenSearch>, std::string> Build(
      const Conf& conf, const ostrel::utils::clock::Clock& clock) {
    return New(records_, conf, decoder::nflow::Conf{}, &logger::L(), clock);
  }
  // Builds on the hurried clock and starts the tasks. By the time New returns, the template
  // request is already done, so a store's first request is the template when templates are on.
  void Start(const Conf& conf) {
    auto built = Build(conf);
    ASSERT_TRUE(built.has_value()) << built.error();
    output_ = std::move(*built);
    output_->Run();
  }
  // As the writers do: prepared on this thread, then handed over.
  void Send(std::vector<Record> in) {
    // Reads the preparer from output_, which must be set by now.
    ASSERT_TRUE(testing::Deliver(*records_, std::move(in), output_->Preparer()));
  }

  // Declared ahead of output_ and so destroyed after it: the output waits on this clock for its
  // whole life.
  FakeClock fast_{testing::kHurried};
  std::shared_ptr<OutputQueue> records_ = std::make_shared<OutputQueue>(0);
  std::unique_ptr<OpenSearch> output_;
};

TEST_F(OpenSearchOutput, TheTemplateGoesInFirstAndEveryRequestCarriesTheCredentials) {
  FakeStore a, b;
  // Blanks around the entries: the template goes to the first one trimmed.
  auto built = Build(Settings(" " + a.server.address() + " , " + b.server.address() + " "));
  ASSERT_TRUE(built.has_value()) << built.error();
  // A snapshot taken before Run, so health checks and batches cannot appear in it.
  const auto early = a.server.Requests();
  ASSERT_EQ(early.size(), 1u);  // built: the template is in, nothing else yet
  EXPECT_EQ(b.server.Count(), 0u);
  output_ = std::move(*built);
  output_->Run();
  EXPECT_EQ(early[0].method, "PUT");
  EXPECT_EQ(early[0].path, "/_index_template/norvane-flow-tessel-1.3");
  EXPECT_EQ(early[0].Header("Content-Type"), "application/json");
  EXPECT_EQ(early[0].Header("Authorization"), kBasic);
  // Built from the default settings, 3 shards, 1 replica and a refresh of 10s, since Settings
  // changes none of them.
  const auto document =
      search::BuildIndexTemplate(false, 3, 1, "10s", "best_compression", "_none", "_none", "", "");
  EXPECT_EQ(early[0].body, *document->document);
  // Both probed: the picks alternate from the one made before the first
  // batch, whichever connection came alive first.
  ASSERT_TRUE(testing::EveryConnectionComesAlive(output_->framework().connmgr()));

  // Waiting for each post before sending the next record makes every record a batch of its own.
  // Four batches that alternate between two stores then give 2 and 2.
  for (uint64_t n = 0; n < 4; ++n) {
    Send({Flow(n)});
    ASSERT_TRUE(Eventually([&] { return a.Bulks().size() + b.Bulks().size() == n + 1; }));
  }
  EXPECT_EQ(a.Bulks().size(), 2u);
  EXPECT_EQ(b.Bulks().size(), 2u);
  // The template went to store a alone, so there the first health check is request 1, while in
  // store b it is request 0.
  for (FakeStore* store : {&a, &b}) {
    for (const Received& r : store->server.Requests()) {
      EXPECT_EQ(r.Header("Authorization"), kBasic) << r.method << " " << r.path;
      EXPECT_EQ(r.Header("Content-Type"), "application/json") << r.method << " " << r.path;
    }
    // Health checked before the first batch.
    EXPECT_EQ(store->server.Requests()[store == &a ? 1 : 0].path, "/");
    EXPECT_EQ(store->Bulks().front().method, "POST");
  }
  EXPECT_TRUE(LogCapture::Get().WaitFor({"OpenSearch Output: running"}));
}

TEST_F(OpenSearchOutput, ABatchOfThreeRecordsIsSixLines) {
  FakeStore store;
  Start(Settings(store.server.address()));
  Send({Flow(1), Flow(2), Flow(3)});
  // Once the six lines are in, the check below that there is one post shows that the three records
  // went out together.
  ASSERT_TRUE(Eventually([&] { return store.BulkLines() == 6; }));
  const Received bulk = store.Bulks().front();
  ASSERT_EQ(store.Bulks().size(), 1u);
  std::string want;
  // The expected body is the plain concatenation of the three entries in the order sent, with
  // nothing between or after them. The empty address has no part in an entry.
  for (uint64_t n = 1; n <= 3; ++n) want += *Entry(Settings(""), Flow(n));
  EXPECT_EQ(bulk.body, want);
}

TEST_F(OpenSearchOutput, RecordsThatReachTheBatcherUnpreparedAreEncodedThere) {
  FakeStore store;
  Start(Settings(store.server.address()));
  auto batch = std::make_shared<RecordBatch>(RecordBatch{Flow(1)});
  // Put straight into the queue without the preparer, so no entries come along and the batcher has
  // to encode the record itself. The body must still equal the one a writer would have made.
  ASSERT_TRUE(records_->Put(Delivery{batch, 1, {}, {}}));
  ASSERT_TRUE(Eventually([&] { return store.BulkLines() == 2; }));
  EXPECT_EQ(store.Bulks().front().body, *Entry(Settings(""), Flow(1)));
}

TEST_F(OpenSearchOutput, RefusedItemsInA200AnswerAreLoggedWithTypeAndReason) {
  auto& logs = LogCapture::Get();
  FakeStore store;
  Start(Settings(store.server.address()));
  // The refused text sits in the middle record's "app.name", so only that document is refused and
  // the two beside it are accepted.
  Send({Flow(1), Flow(2, "refuse-me"), Flow(3)});
  ASSERT_TRUE(logs.WaitFor({"\"level\":\"error\"",
                            "OpenSearch Output: failed to index an item during a bulk index request",
                            "\"code\":\"opensearch/bulk-item-failure\"",
                            "\"type\":\"mapper_parsing_exception\"",
                            "\"reason\":\"failed to parse field [app.name]\""}));
  // One refused item gives one line, not one for each record of the batch.
  EXPECT_EQ(logs.Count({"failed to index an item"}), 1u);
}

TEST_F(OpenSearchOutput, WithoutTemplatesNothingIsSentAtStartAndTheVersionStillNamesIndices) {
  FakeStore store;
  Conf conf = Settings(store.server.address());
  conf.IndexTemplateEnable = false;
  conf.ECSEnable = true;
  auto built = Build(conf);
  ASSERT_TRUE(built.has_value()) << built.error();
  // Build has returned by now, so a template request would already have been counted.
  EXPECT_EQ(store.server.Count(), 0u);
  // With ECS on, the version is taken from the ECS template, "1.7-1.3" where the other tests see
  // "1.3".
  EXPECT_EQ((*built)->version(), "1.7-1.3");
}

TEST_F(OpenSearchOutput, ARefusedTemplateIsTriedTwentyFiveTimesThenTheStartFails) {
  FakeStore store;
  store.putStatus = 400;
  FakeClock clock{FakeClock::Passing{}};
  // Uses its own clock instead of fast_, so that the waits between the tries can be counted.
  auto built = Build(Settings(store.server.address()), clock);
  ASSERT_FALSE(built.has_value());
  EXPECT_THAT(built.error(), StartsWith("max attempts exceeded for creating an index template due "
                                        "to - status code 400 is not between 200 and 299"));
  EXPECT_EQ(store.server.Count(), 25u);
  // As many waits as tries: 25, not 24.
  EXPECT_EQ(clock.Waits().size(), 25u);
}

TEST_F(OpenSearchOutput, AnUnusableCAFileStopsTheStart) {
  // Nothing has to answer at this address, because New builds the client before it sends anything.
  Conf conf = Settings("127.0.0.1:1");
  conf.TLSEnable = true;
  conf.TLSCACertFilepath = testing::http::Certificates().noPem;
  auto built = Build(conf);
  ASSERT_FALSE(built.has_value());
  // The client builder's text reaches the caller unchanged.
  EXPECT_EQ(built.error(), "invalid cert.pem file");
}

TEST_F(OpenSearchOutput, AQuoteInAPolicyStopsTheStartBeforeAnyRequest) {
  FakeStore store;
  Conf conf = Settings(store.server.address());
  // The quote makes building the template document fail, which comes ahead of the insert. That is
  // why the store counts 0 requests and not a refused one.
  conf.IndexTemplateISMPolicy = "hot\"warm";
  EXPECT_FALSE(Build(conf).has_value());
  EXPECT_EQ(store.server.Count(), 0u);
}

TEST_F(OpenSearchOutput, AnUnhealthyStoreGetsNoBatchAndTheAnswerIsQuoted) {
  auto& logs = LogCapture::Get();
  FakeStore store;
  // Only the health answer changes. The template request still gets its 200, so the start succeeds
  // and the failure shows up in the health check.
  store.healthStatus = 401;
  Start(Settings(store.server.address()));
  ASSERT_TRUE(logs.WaitFor({"Healthcheck failed", "unexpected healthcheck status code - {\\\"status\\\":\\\"red\\\"}"}));
  EXPECT_TRUE(store.Bulks().empty());
}

TEST_F(OpenSearchOutput, CredentialsInAnAddressStayOutOfTheLog) {
  auto& logs = LogCapture::Get();
  FakeStore store;
  const std::string user = std::string("admin:") + kPassword + "@";
  // The credentials are in the second address only. The template goes to the first one, which
  // answers, so the output starts and then has to deal with the other.
  Conf conf = Settings(store.server.address() + "," + user + "127.0.0.1:1");
  Start(conf);
  ASSERT_TRUE(logs.WaitFor({"127.0.0.1:1"}));
  // TearDown checks that the password is in no line.
}

}  // namespace
}  // namespace ostrel::outputs::opensearch
