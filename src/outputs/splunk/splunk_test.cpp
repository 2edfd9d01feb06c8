/*
 * Tests the Splunk output from its settings up to whole runs against a loopback server. The first
 * tests call the pieces directly: the settings loader, the record encoder, the request builders
 * and the health check. The later ones use the SplunkOutput fixture, where Start runs one real
 * output and Send passes records through the writers' preparation into its queue. Collector plays
 * the endpoint and keeps what it received, and the tests wait with Eventually or on captured log
 * lines, because delivery happens in the background.
 */
#include "outputs/splunk/splunk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>

#include "utils/http/client.h"
#include "testing/conf_case.h"
#include "testing/http/names.h"
#include "testing/http/server.h"
#include "testing/outputs.h"
#include "testing/packets.h"
#include "utils/http/client.h"

namespace ostrel::outputs::splunk {
namespace {

using namespace ostrel::testing::http::names;

constexpr const char* kToken = "5c2a9e1f-hec-token";

// A collector: events are acknowledged, an empty post gets `health` (its
// exact "No data" answer unless a test says otherwise).
struct Collector {
  Collector(Server::Options options = {}) : server(options) {
    // The handler holds a pointer to this Collector, so the object has to stay in place while the
    // server can call it. The health answer is read under the lock because a test may replace it
    // while the output is probing.
    server.SetHandler([this](const Received& r) -> std::optional<Reply> {
      if (r.body.empty()) {
        std::lock_guard lock(mu);
        return Reply{healthStatus, health};
      }
      return Reply{200, R"({"text":"Success","code":0})"};
    });
  }
  void AnswerHealthChecks(int status, std::string body) {
    std::lock_guard lock(mu);
    healthStatus = status;
    health = std::move(body);
  }
  std::vector<Received> Events() {
    std::vector<Received> events;
    // An empty body is what tells a health check from an event post, so no test may count an empty
    // post as an event.
    for (Received& r : server.Requests()) {
      if (!r.body.empty()) events.push_back(std::move(r));
    }
    return events;
  }
  size_t HealthChecks() { return server.Requests().size() - Events().size(); }

  Server server;
  std::mutex mu;
  int healthStatus = 400;  // what a collector answers to an empty post
  std::string health = std::string(kNoDataAnswer);
};

// --- settings

using testing::ConfCase;

// The last value of a failing case is the Conf field at fault, so such a case supplies whatever
// else enabling needs, such as a token, and leaves one thing wrong. The cases for the CA file, the
// pool size and the malformed values do not enable the output: those checks apply even while it is
// off.
OSTREL_CONF_TEST(ConfCase, NewConf)

INSTANTIATE_TEST_SUITE_P(
    Splunk, ConfTest,
    ::testing::Values(
        ConfCase{"Defaults", {}, ""},
        ConfCase{"EnabledWithToken",
                 {{"NV_RUZU_OUTPUT_SPLUNK_HEC_ENABLE", "true"},
                  {"NV_RUZU_OUTPUT_SPLUNK_HEC_TOKEN", "t"}},
                 ""},
        ConfCase{"EnabledWithoutToken", {{"NV_RUZU_OUTPUT_SPLUNK_HEC_ENABLE", "true"}}, "HECToken"},
        ConfCase{
            "EnabledWithAnEmptyToken",
            {{"NV_RUZU_OUTPUT_SPLUNK_HEC_ENABLE", "true"}, {"NV_RUZU_OUTPUT_SPLUNK_HEC_TOKEN", ""}},
            "HECToken"},
        ConfCase{"EnabledWithZeroBatchBytes",
                 {{"NV_RUZU_OUTPUT_SPLUNK_HEC_ENABLE", "true"},
                  {"NV_RUZU_OUTPUT_SPLUNK_HEC_TOKEN", "t"},
                  {"NV_RUZU_OUTPUT_SPLUNK_HEC_BATCH_MAX_BYTES", "0"}},
                 "BatchMaxBytes"},
        ConfCase{"EnabledWithEmptyAddresses",
                 {{"NV_RUZU_OUTPUT_SPLUNK_HEC_ENABLE", "true"},
                  {"NV_RUZU_OUTPUT_SPLUNK_HEC_TOKEN", "t"},
                  {"NV_RUZU_OUTPUT_SPLUNK_HEC_ADDRESSES", ""}},
                 "Addresses"},
        ConfCase{"DisabledWithoutToken", {{"NV_RUZU_OUTPUT_SPLUNK_HEC_BATCH_DEADLINE", "0"}}, ""},
        ConfCase{"DisabledWithAMissingCAFile",
                 {{"NV_RUZU_OUTPUT_SPLUNK_HEC_TLS_CA_CERT_FILEPATH", "/nonexistent/ca.pem"}},
                 "TLSCACertFilepath"},
        ConfCase{"NegativePoolSize", {{"NV_RUZU_OUTPUT_SPLUNK_HEC_POOL_SIZE", "-1"}}, "PoolSize"},
        ConfCase{
            "NotABoolean", {{"NV_RUZU_OUTPUT_SPLUNK_HEC_CIM_ENABLE", "yes please"}}, "CIMEnable"},
        ConfCase{"NotANumber",
                 {{"NV_RUZU_OUTPUT_SPLUNK_HEC_BATCH_MAX_BYTES", "many"}},
                 "BatchMaxBytes"}),
    testing::ParamName());

TEST(Splunk, DefaultSettings) {
  // The lookup is an empty map, so the values come from the defaults alone and not from the
  // environment of the test run.
  auto conf = NewConf(envconf::MapLookup({}));
  ASSERT_TRUE(conf.has_value());
  EXPECT_FALSE((*conf)->Enable);
  EXPECT_FALSE((*conf)->CIMEnable);
  EXPECT_EQ((*conf)->Addresses, "127.0.0.1:8088");
  EXPECT_EQ((*conf)->HECToken, "");
  EXPECT_EQ((*conf)->BatchMaxBytes, 10000);
  EXPECT_EQ((*conf)->BatchDeadline, 2000);
  EXPECT_TRUE((*conf)->TLSEnable);
  EXPECT_EQ((*conf)->PoolSize, 1);
  EXPECT_EQ((*conf)->BatchPoolSize, 1);
  EXPECT_FALSE((*conf)->TLSSkipVerification);
  EXPECT_EQ((*conf)->TLSCACertFilepath, "");
}

// --- records to envelopes

Record Flow() {
  // The fields are deliberately not in alphabetical order, and cover an address, a text, a number
  // and a list of strings.
  return Record{{"ruzu.src.ip.addr", IPAddr::V4(10, 0, 0, 1)},
                {"l4.proto.name", Text::Static("TCP")},
                {"ruzu.duration", uint64_t{1500}},
                {"tcp.flags.tags", Strings{"SYN", "ACK"}}};
}
// Keys come out sorted, whatever their order in the record, and the list stays a JSON array.
constexpr std::string_view kFlowEnvelope =
    R"({"event":{"l4.proto.name":"TCP","ruzu.duration":1500,"ruzu.src.ip.addr":"10.0.0.1","tcp.flags.tags":["SYN","ACK"]}})";
// The rewrite changes values as well as names: 1500 becomes 2, "TCP" becomes "tcp", and the two
// flags are joined into one string. The keys are sorted by their new names.
constexpr std::string_view kFlowCIMEnvelope =
    R"({"event":{"duration":2,"src_ip":"10.0.0.1","tcp_flag":"SYN,ACK","transport":"tcp"}})";

TEST(Splunk, ARecordIsOneEventEnvelope) {
  const utils::httpbatch::SetMetaDataFn none;
  utils::jsonenc::RecordEncoder encoder;
  Conf conf;
  const Record record = Flow();
  EXPECT_EQ(createPreprocessRecord(conf, {})({record, none, encoder}), kFlowEnvelope);
  conf.CIMEnable = true;
  EXPECT_EQ(createPreprocessRecord(conf, {})({record, none, encoder}), kFlowCIMEnvelope);
  EXPECT_EQ(record, Flow()) << "the encoder must not change a record others may read";

  // NaN has no JSON form, so encoding has to fail. CIMEnable is still on from above, so this also
  // shows that an error comes back through the branch that encodes the copy.
  Record bad{{"ruzu.pct", std::numeric_limits<double>::quiet_NaN()}};
  EXPECT_EQ(createPreprocessRecord(conf, {})({bad, none, encoder}).error(),
            "failed to marshal json - json: unsupported value: NaN");
}

// --- health check

struct HealthCase {
  std::string_view name;
  int status;
  std::string body;
  bool healthy;
};

// GoogleTest finds this function by the argument's type and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const HealthCase& c, std::ostream* os) {
  *os << c.name;
}

class HealthCheckTest : public ::testing::TestWithParam<HealthCase> {};

TEST_P(HealthCheckTest, OnlyTheExactNoDataAnswerPasses) {
  Server server;
  server.SetStatus(GetParam().status);
  server.SetReplyBody(GetParam().body);
  Conf conf;
  conf.TLSEnable = false;
  conf.HECToken = kToken;
  // The probe is built and sent by hand, without an output around it, so the result depends on
  // performHealthCheck alone.
  auto probe = buildCreateHealthCheck(conf)({server.address()});
  ASSERT_TRUE(probe.has_value()) << probe.error();
  auto client = createBuildHTTPClient(conf)();
  ASSERT_TRUE(client.has_value()) << client.error();
  const auto failed = performHealthCheck({client->get(), *probe});
  if (GetParam().healthy) {
    EXPECT_EQ(failed, std::nullopt);
  } else {
    EXPECT_EQ(failed, "unexpected healthcheck response body - " + GetParam().body);
  }
  // One request in every case: a refused answer is reported at once, without a second attempt
  // inside the check.
  ASSERT_EQ(server.Count(), 1u);
  const Received check = server.Requests().front();
  EXPECT_EQ(check.method, "POST");
  EXPECT_EQ(check.path, "/services/collector");
  EXPECT_EQ(check.Header("Authorization"), std::string("Splunk ") + kToken);
  EXPECT_EQ(check.body, "");
}

// The right body passes with 400 and with 200, so the status plays no part. The line feed, the
// blank and the swapped members leave the JSON meaning as it was, yet fail, because the bytes are
// compared and nothing is parsed.
INSTANTIATE_TEST_SUITE_P(
    Splunk, HealthCheckTest,
    ::testing::Values(
        HealthCase{"NoDataWith400", 400, R"({"text":"No data","code":5})", true},
        HealthCase{"NoDataWith200", 200, R"({"text":"No data","code":5})", true},
        HealthCase{"SuccessWith200", 200, R"({"text":"Success","code":0})", false},
        HealthCase{"NoDataAndALineFeed", 400, "{\"text\":\"No data\",\"code\":5}\n", false},
        HealthCase{"ABlankAfterAColon", 400, R"({"text": "No data","code":5})", false},
        HealthCase{"MembersSwapped", 400, R"({"code":5,"text":"No data"})", false},
        HealthCase{"Empty", 200, "", false}),
    testing::ParamName());

TEST(Splunk, AnUnreachableCollectorFailsTheHealthCheck) {
  Conf conf;
  conf.TLSEnable = false;
  // The port is one that was free a moment ago, so the connection is expected to fail before there
  // is a body to compare. The error must name the address, or a log line could not tell which
  // endpoint is down.
  const std::string address = "127.0.0.1:" + std::to_string(ostrel::testing::FreePort());
  auto probe = buildCreateHealthCheck(conf)({address});
  ASSERT_TRUE(probe.has_value());
  auto client = createBuildHTTPClient(conf)();
  ASSERT_TRUE(client.has_value());
  const auto failed = performHealthCheck({client->get(), *probe});
  ASSERT_TRUE(failed.has_value());
  EXPECT_THAT(*failed, ::testing::HasSubstr(address));
}

TEST(Splunk, AnAddressThatFormsNoURLIsARequestError) {
  Conf conf;
  // The blank in the host makes the URL invalid. The null pointers do not matter, since building
  // stops before a body is sent.
  auto request = createBuildRequest(conf)({"bad host:1", nullptr, nullptr, {}});
  ASSERT_FALSE(request.has_value());
  EXPECT_THAT(request.error(), ::testing::StartsWith("failed creating a new request - "));
  EXPECT_THAT(buildCreateHealthCheck(conf)({"bad host:1"}).error(),
              ::testing::StartsWith("failed creating a new request - "));
}

// --- end to end over loopback

// The token is a credential: no line of the whole test may hold it.
class SplunkOutput : public testing::CredentialsTest {
 protected:
  SplunkOutput() : CredentialsTest({kToken}) {}
  // The log capture is shared by the tests, so lines left by an earlier one could satisfy a wait
  // or spoil a count in this one.
  void SetUp() override { LogCapture::Get().Clear(); }

  Conf Settings(std::string addresses) {
    auto conf = testing::EnabledSettings<Conf>(std::move(addresses), 50);
    conf.HECToken = kToken;
    // TLS is on by default, while Collector speaks plain HTTP unless its options ask for TLS.
    conf.TLSEnable = false;
    return conf;
  }

  // Starts one instance; records go in through the writers' preparation.
  void Start(const Conf& conf, std::string precision = "ms") {
    // Send builds its preparation from these two members, so Start has to come first; records sent
    // earlier would be prepared with default settings.
    conf_ = conf;
    decoderConf_.TimestampPrecision = std::move(precision);
    // A single worker keeps the log lines predictable: the tests look for "ConnectionWorker-0".
    output_ = New(records_, conf_, decoderConf_, 1, clock_);
    output_->Run();
  }
  void Send(std::vector<Record> in) {
    // The preparation is the one the writers use, so the envelopes in these tests come from
    // Pool::Preparer and not from createPreprocessRecord.
    ASSERT_TRUE(testing::Deliver(*records_, std::move(in), Pool::Preparer(conf_, decoderConf_)));
  }

  // Members are destroyed in reverse order, so the output at the end goes first, while the clock
  // and the queue it uses still exist.
  testing::FakeClock clock_{testing::kHurried};
  std::shared_ptr<OutputQueue> records_ = std::make_shared<OutputQueue>(0);
  Conf conf_;
  decoder::nflow::Conf decoderConf_;
  std::unique_ptr<HTTPOutput> output_;
};

Record Numbered(uint64_t n) {
  return Record{{"ruzu.seq_num", n}, {"l4.proto.name", Text("UDP")}};
}
// The exact bytes expected for Numbered(n), with the keys sorted. For a one-digit n that is 50
// bytes; the size test below builds its limit on this length.
std::string Envelope(uint64_t n) {
  return R"({"event":{"l4.proto.name":"UDP","ruzu.seq_num":)" + std::to_string(n) + "}}";
}

TEST_F(SplunkOutput, EnvelopesArePostedBackToBackAfterTheNoDataAnswer) {
  Collector collector;
  Start(Settings(collector.server.address()));
  // Both records go in as one delivery, so that they can share a batch and show that nothing is
  // put between two envelopes.
  Send({Numbered(1), Numbered(2)});
  ASSERT_TRUE(Eventually([&] { return collector.Events().size() == 1; }));
  const Received first = collector.server.Requests().front();
  EXPECT_EQ(first.body, "") << "the first request is the health check";
  const Received batch = collector.Events().front();
  EXPECT_EQ(batch.method, "POST");
  EXPECT_EQ(batch.path, "/services/collector");
  EXPECT_EQ(batch.Header("Authorization"), std::string("Splunk ") + kToken);
  EXPECT_EQ(batch.Header("Content-Length"), std::to_string(batch.body.size()));
  // The token is the one header of the output's own: no body is labelled.
  EXPECT_THAT(first.OwnHeaders(), ::testing::ElementsAre("authorization"));
  EXPECT_THAT(batch.OwnHeaders(), ::testing::ElementsAre("authorization"));
  EXPECT_EQ(batch.body, Envelope(1) + Envelope(2));
  EXPECT_TRUE(LogCapture::Get().WaitFor({"Splunk Output: running"}));
}

TEST_F(SplunkOutput, NoBatchGoesOutUntilTheHealthCheckGetsTheExactAnswer) {
  auto& logs = LogCapture::Get();
  Collector collector;
  // This is the answer to a successful event post, status 200 included, and it still must not
  // bring the connection into use.
  collector.AnswerHealthChecks(200, R"({"text":"Success","code":0})");
  Start(Settings(collector.server.address()));
  Send({Numbered(1)});
  // Waiting for three checks shows that probing goes on after a refusal, and gives a batch sent
  // too early time to show up.
  ASSERT_TRUE(Eventually([&] { return collector.HealthChecks() >= 3; }));
  EXPECT_TRUE(collector.Events().empty());
  // The logger escapes the quotes of the answer, so the expected text contains backslashes before
  // them.
  EXPECT_TRUE(
      logs.WaitFor({"ConnectionManager: Healthcheck failed: error - unexpected "
                    "healthcheck response body - {\\\"text\\\":\\\"Success\\\""}));
  EXPECT_TRUE(logs.WaitFor({"ConnectionWorker-0[Splunk]: No alive connections available"}));

  // No record is sent again here: the one from before must have been kept while no connection was
  // alive.
  collector.AnswerHealthChecks(400, std::string(kNoDataAnswer));
  ASSERT_TRUE(Eventually([&] { return collector.Events().size() == 1; }));
  EXPECT_EQ(collector.Events().front().body, Envelope(1));
}

TEST_F(SplunkOutput, CIMNamesInTheEnvelope) {
  Collector collector;
  Conf conf = Settings(collector.server.address());
  conf.CIMEnable = true;
  Start(conf);
  Send({Flow()});
  ASSERT_TRUE(Eventually([&] { return collector.Events().size() == 1; }));
  // The same text is expected from createPreprocessRecord above, so the two ways of making an
  // envelope are held to the same bytes.
  EXPECT_EQ(collector.Events().front().body, kFlowCIMEnvelope);
}

// A status outside 2xx fails the batch after four attempts and takes the
// connection out of use until a health check passes again.
TEST_F(SplunkOutput, AStatusOutside2xxIsRetriedThenTheConnectionIsCheckedAgain) {
  auto& logs = LogCapture::Get();
  Collector collector;
  // fetch_sub returns the value before the subtraction: the first four posts see 4, 3, 2 and 1 and
  // get 503, the fifth sees 0 and gets 200. Later posts see negative numbers and succeed as well.
  // It is atomic because the handler does not run on the test's thread.
  std::atomic<int> failures = 4;
  collector.server.SetHandler([&](const Received& r) -> std::optional<Reply> {
    if (r.body.empty()) return Reply{400, std::string(kNoDataAnswer)};
    if (failures.fetch_sub(1) > 0) return Reply{503, R"({"text":"Server is busy","code":9})"};
    return Reply{200, R"({"text":"Success","code":0})"};
  });
  Start(Settings(collector.server.address()));
  Send({Numbered(1)});
  ASSERT_TRUE(
      logs.WaitFor({"ConnectionWorker-0[Splunk]: run error - there was an error with "
                    "request after 4 attempts - status code 503 is not between 200 and "
                    "299"}));
  EXPECT_EQ(collector.Events().size(), 4u);
  const size_t checksBefore = collector.HealthChecks();
  Send({Numbered(2)});
  ASSERT_TRUE(Eventually([&] { return collector.Events().size() == 5; }));
  // The fifth post carries record 2, so the first batch was given up after its four attempts and
  // is not sent again.
  EXPECT_EQ(collector.Events().back().body, Envelope(2));
  EXPECT_GT(collector.HealthChecks(), checksBefore);
}

// Envelopes join a batch with nothing between them while they fit; one
// larger than the limit travels alone, after the batch being filled.
TEST_F(SplunkOutput, ALargeEnvelopeGoesAloneAfterTheBatchBeingFilled) {
  Collector collector;
  Conf conf = Settings(collector.server.address());
  // The limit is 2 * 50 = 100 bytes, which two envelopes fill exactly, so a batch may reach the
  // limit and not just stay below it.
  conf.BatchMaxBytes = static_cast<int64_t>(2 * Envelope(1).size());
  // A longer deadline leaves the split to the sizes. The last envelope, at 50 of 100 bytes and
  // with nothing after it, is the one that has to wait for the deadline.
  conf.BatchDeadline = 1000;
  Start(conf);
  // The text alone is as long as the limit. With 26 bytes of JSON around it the envelope has 126
  // bytes and cannot fit in any batch.
  Record big{{"ruzu.note", Text(std::string(conf.BatchMaxBytes, 'x'))}};
  std::string bigEnvelope;
  utils::jsonenc::RecordEncoder encoder;
  ASSERT_TRUE(appendEnvelope(bigEnvelope, big, encoder).has_value());
  Send({Numbered(1), Numbered(2), big, Numbered(3)});
  ASSERT_TRUE(Eventually([&] { return collector.Events().size() == 3; }));
  const auto events = collector.Events();
  EXPECT_EQ(events[0].body, Envelope(1) + Envelope(2));
  EXPECT_EQ(events[1].body, bigEnvelope);
  EXPECT_EQ(events[2].body, Envelope(3));
}

TEST_F(SplunkOutput, TwoAddressesWithABlankAreUsedInTurn) {
  Collector a, b;
  // The blank after the comma must not become part of the second address, which is compared below.
  Start(Settings(a.server.address() + ", " + b.server.address()));
  ASSERT_EQ(output_->connmgr().conns().size(), 2u);
  EXPECT_EQ(output_->connmgr().conns()[1]->address, b.server.address());
  // Both probed: the picks alternate from the one made before the first
  // batch, whichever connection came alive first.
  ASSERT_TRUE(testing::EveryConnectionComesAlive(output_->connmgr()));
  for (uint64_t n = 0; n < 4; ++n) {
    Send({Numbered(n)});
    // Each record has to arrive before the next is sent; otherwise several could join one batch
    // and the count per address would say nothing about turns.
    ASSERT_TRUE(Eventually([&] { return a.Events().size() + b.Events().size() == n + 1; }));
  }
  EXPECT_EQ(a.Events().size(), 2u);
  EXPECT_EQ(b.Events().size(), 2u);
}

TEST_F(SplunkOutput, TLSByDefaultTrustingTheCAFile) {
  Collector collector({.tls = true});
  Conf conf = Settings(collector.server.address());
  conf.TLSEnable = true;
  // The server's own certificate is given as the CA file, so that the client has a certificate to
  // verify the server against.
  conf.TLSCACertFilepath = Certificates().serverCert;
  Start(conf);
  Send({Numbered(1)});
  ASSERT_TRUE(Eventually([&] { return collector.Events().size() == 1; }));
  EXPECT_EQ(collector.Events().front().body, Envelope(1));
}

TEST_F(SplunkOutput, ACAFileWithoutCertificatesLeavesNoConnection) {
  auto& logs = LogCapture::Get();
  logs.Clear();
  // This address is never contacted, as building the client already fails on the CA file.
  Conf conf = Settings("127.0.0.1:1");
  conf.TLSEnable = true;
  conf.TLSCACertFilepath = Certificates().noPem;
  Start(conf);
  // Counted right after Start with no wait, so both lines must be logged before Start returns. The
  // failure shows only in the log: the output is still created and run.
  EXPECT_EQ(logs.Count({"Splunk: Error building httpclient - invalid cert.pem file"}), 1u);
  EXPECT_EQ(logs.Count({"No HTTP Clients available"}), 1u);
}

}  // namespace
}  // namespace ostrel::outputs::splunk
