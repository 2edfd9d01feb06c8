/*
 * Checks the output from its environment settings to the bytes a loopback server receives.
 * Settings and the encoding of one record are tested alone. The rest share a fixture: Settings
 * makes a configuration, Start builds and runs an output on the fixture's queue, and Send puts
 * prepared records on that queue. Delivery is asynchronous, so tests that send records wait for a
 * request or a log line before they look at the outcome.
 */
#include "outputs/cribl/cribl.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "testing/conf_case.h"
#include "testing/http/names.h"
#include "testing/http/server.h"
#include "testing/outputs.h"
#include "testing/packets.h"

namespace ostrel::outputs::cribl {
namespace {

using namespace ostrel::testing::http::names;

// --- settings

using testing::ConfCase;

OSTREL_CONF_TEST(ConfCase, NewConf)

INSTANTIATE_TEST_SUITE_P(
    Cribl, ConfTest,
    ::testing::Values(
        ConfCase{"Defaults", {}, ""},
        ConfCase{"EnabledWithToken",
                 {{"NV_RUZU_OUTPUT_CRIBL_ENABLE", "true"}, {"NV_RUZU_OUTPUT_CRIBL_TOKEN", "t"}}, ""},
        ConfCase{"EnabledWithoutToken", {{"NV_RUZU_OUTPUT_CRIBL_ENABLE", "true"}}, "Token"},
        ConfCase{"EnabledWithEmptyAddresses",
                 {{"NV_RUZU_OUTPUT_CRIBL_ENABLE", "true"},
                  {"NV_RUZU_OUTPUT_CRIBL_TOKEN", "t"},
                  {"NV_RUZU_OUTPUT_CRIBL_ADDRESSES", ""}},
                 "Addresses"},
        ConfCase{"EnabledWithZeroDeadline",
                 {{"NV_RUZU_OUTPUT_CRIBL_ENABLE", "true"},
                  {"NV_RUZU_OUTPUT_CRIBL_TOKEN", "t"},
                  {"NV_RUZU_OUTPUT_CRIBL_BATCH_DEADLINE", "0"}},
                 "BatchDeadline"},
        ConfCase{"DisabledWithZeroDeadline", {{"NV_RUZU_OUTPUT_CRIBL_BATCH_DEADLINE", "0"}}, ""},
        ConfCase{"DisabledWithADirectoryAsCA",
                 {{"NV_RUZU_OUTPUT_CRIBL_TLS_CA_CERT_FILEPATH", "/tmp"}}, "TLSCACertFilepath"},
        ConfCase{"NegativePoolSize", {{"NV_RUZU_OUTPUT_CRIBL_POOL_SIZE", "-1"}}, "PoolSize"},
        ConfCase{"NotANumber", {{"NV_RUZU_OUTPUT_CRIBL_BATCH_MAX_BYTES", "many"}}, "BatchMaxBytes"}),
    testing::ParamName());

TEST(Cribl, DefaultSettings) {
  auto conf = NewConf(envconf::MapLookup({}));
  ASSERT_TRUE(conf.has_value());
  EXPECT_FALSE((*conf)->Enable);
  EXPECT_EQ((*conf)->Addresses, "127.0.0.1:10080");
  EXPECT_EQ((*conf)->Token, "");
  EXPECT_EQ((*conf)->BatchMaxBytes, 8388608);
  EXPECT_EQ((*conf)->BatchDeadline, 2000);
  EXPECT_TRUE((*conf)->TLSEnable);
  EXPECT_FALSE((*conf)->TLSSkipVerification);
  EXPECT_EQ((*conf)->PoolSize, 1);
  EXPECT_EQ((*conf)->BatchPoolSize, 1);
}

// --- records to lines

TEST(Cribl, ARecordIsOneRawLineWithItsKeysAsTheyAre) {
  // The keys are out of order here and sorted in the line expected below; their dots stay part of
  // the name and open no nested objects.
  Record record{{"ruzu.src.l4.port.id", uint64_t{443}},
                {"ruzu.src.ip.addr", IPAddr::V4(10, 0, 0, 1)},
                {"l4.proto.name", Text("TCP")},
                {"ruzu.pct", 0.5}};
  const utils::httpbatch::SetMetaDataFn none;
  utils::jsonenc::RecordEncoder encoder;
  EXPECT_EQ(preprocessRecord({record, none, encoder}),
            R"({"_raw":{"l4.proto.name":"TCP","ruzu.pct":0.5,"ruzu.src.ip.addr":"10.0.0.1","ruzu.src.l4.port.id":443}})");
  // JSON has no number for infinity, so the failure must come back as an error value, here from an
  // encoder that has just made a good line.
  Record bad{{"ruzu.pct", std::numeric_limits<double>::infinity()}};
  EXPECT_EQ(preprocessRecord({bad, none, encoder}).error(), "failed to marshal json - json: unsupported value: +Inf");
}

// --- end to end over loopback

// The token is a credential: no line of the whole test may hold it.
class CriblOutput : public testing::CredentialsTest {
 protected:
  CriblOutput() : CredentialsTest({kToken}) {}

  // TLSEnable is true by default, so it is set here every time: a Server made without the tls
  // option needs it off.
  Conf Settings(std::string addresses, bool tls = false) {
    auto conf = testing::EnabledSettings<Conf>(std::move(addresses), 50);
    conf.Token = kToken;
    conf.TLSEnable = tls;
    return conf;
  }

  // Starts one instance; records go in through the writers' preparation.
  void Start(const Conf& conf) {
    output_ = New(conf, records_, clock_);
    output_->Run();
  }
  // A failed ASSERT leaves this function only, not the test that called it; the ASSERT on the wait
  // after each Send ends the test.
  void Send(std::vector<Record> in) {
    ASSERT_TRUE(testing::Deliver(*records_, std::move(in), Pool::Preparer()));
  }

  static constexpr const char* kToken = "Bearer s3cr3t-cribl-token";
  testing::FakeClock clock_{testing::kHurried};
  std::shared_ptr<OutputQueue> records_ = std::make_shared<OutputQueue>(0);
  std::unique_ptr<HTTPOutput> output_;
};

Record Flow(uint64_t n) { return Record{{"ruzu.seq_num", n}, {"l4.proto.name", Text("UDP")}}; }
std::string Line(uint64_t n) {
  return R"({"_raw":{"l4.proto.name":"UDP","ruzu.seq_num":)" + std::to_string(n) + "}}";
}

TEST_F(CriblOutput, PostsTheLinesToTheBulkPathWithTheToken) {
  Server server;
  Start(Settings(server.address()));
  Send({Flow(1), Flow(2), Flow(3)});
  ASSERT_TRUE(server.WaitForRequests(1));
  const auto request = server.Requests().front();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.path, "/cribl/_bulk");
  // The header is the configured token as it stands: "Bearer " is part of kToken, not added by the
  // output.
  EXPECT_EQ(request.Header("Authorization"), kToken);
  EXPECT_EQ(request.Header("Content-Length"), std::to_string(request.body.size()));
  // The token is the one header of the output's own: no body is labelled.
  EXPECT_THAT(request.OwnHeaders(), ::testing::ElementsAre("authorization"));
  // Three records of one Send share one body, with a line feed between lines and none after the
  // last.
  EXPECT_EQ(request.body, Line(1) + "\n" + Line(2) + "\n" + Line(3));
  EXPECT_TRUE(LogCapture::Get().WaitFor({"Cribl Logstream Output: running"}));
}

// The uneven spaces around the commas must not end up in the addresses. Each round sends one
// record and waits until n + 1 requests have arrived in all, which makes the turn visible.
TEST_F(CriblOutput, ThreeAddressesAreServedFromTheSecondOn) {
  Server a, b, c;
  Start(Settings(a.address() + ", " + b.address() + " ," + c.address()));
  std::vector<Server*> order;
  for (uint64_t n = 0; n < 6; ++n) {
    Send({Flow(n)});
    ASSERT_TRUE(Eventually([&] { return a.Count() + b.Count() + c.Count() == n + 1; }));
    for (Server* s : {&a, &b, &c}) {
      const auto requests = s->Requests();
      // Line(n) differs in each round, so a server whose last request is from an earlier round
      // does not match.
      if (!requests.empty() && requests.back().body == Line(n)) order.push_back(s);
    }
  }
  EXPECT_THAT(order, ::testing::ElementsAre(&b, &c, &a, &b, &c, &a));
}

TEST_F(CriblOutput, A401IsTriedFourTimesThenLoggedAndTheConnectionStaysInUse) {
  auto& logs = LogCapture::Get();
  Server server;
  server.SetStatus(401);
  Start(Settings(server.address()));
  Send({Flow(7)});
  ASSERT_TRUE(logs.WaitFor({"ConnectionWorker-0[Cribl Logstream]: run error - there was an error "
                            "with request after 4 attempts - status code 401 is not between 200 "
                            "and 299"}));
  EXPECT_EQ(server.Count(), 4u);
  for (const auto& request : server.Requests()) EXPECT_EQ(request.body, Line(7));
  // Changed only after the failure is logged: a 200 any sooner could answer one of the four tries
  // of record 7. The fifth request then carries record 8 alone, so record 7 is not queued again.
  server.SetStatus(200);
  Send({Flow(8)});
  ASSERT_TRUE(server.WaitForRequests(5));
  EXPECT_EQ(server.Requests().back().body, Line(8));
}

// skip and withCA go into the settings; accepted chooses the outcome to expect, a request received
// or the failure logged.
struct TLSCase {
  std::string_view name;
  bool skip;
  bool withCA;
  bool accepted;
};

class CriblTLS : public CriblOutput, public ::testing::WithParamInterface<TLSCase> {};

TEST_P(CriblTLS, ASelfSignedServerIsRefusedUnlessTrusted) {
  auto& logs = LogCapture::Get();
  Server server({.tls = true});
  Conf conf = Settings(server.address(), true);
  conf.TLSSkipVerification = GetParam().skip;
  if (GetParam().withCA) conf.TLSCACertFilepath = Certificates().serverCert;
  Start(conf);
  Send({Flow(1)});
  if (GetParam().accepted) {
    ASSERT_TRUE(server.WaitForRequests(1));
    EXPECT_EQ(server.Requests().front().body, Line(1));
  } else {
    ASSERT_TRUE(logs.WaitFor({"ConnectionWorker-0[Cribl Logstream]: run error - there was an "
                              "error with request after 4 attempts - check response failure - ",
                              server.address()}));
    // The handshake fails before an HTTP request is sent, so the server counts none although four
    // attempts were made.
    EXPECT_EQ(server.Count(), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Cribl, CriblTLS,
                         ::testing::Values(TLSCase{"SystemRootsOnly", false, false, false},
                                           TLSCase{"WithTheCAFile", false, true, true},
                                           TLSCase{"SkipVerification", true, false, true}),
                         testing::ParamName());

TEST_F(CriblOutput, ACAFileWithoutCertificatesLeavesNoConnection) {
  auto& logs = LogCapture::Get();
  // The capture is shared by the tests and the counts below are exact, so lines of earlier tests
  // must go first.
  logs.Clear();
  Conf conf = Settings("127.0.0.1:1", true);
  conf.TLSCACertFilepath = Certificates().noPem;
  Start(conf);
  // Read without a wait: both lines have to be logged by the time Start returns.
  EXPECT_EQ(logs.Count({"Cribl Logstream: Error building httpclient - invalid cert.pem file"}), 1u);
  EXPECT_EQ(logs.Count({"No HTTP Clients available"}), 1u);
}

TEST_F(CriblOutput, PoolSizesMakeTheBatchQueue) {
  Conf conf = Settings("127.0.0.1:1");
  conf.PoolSize = 2;
  // The capacity is settled by New, before any Run: five places for each of the 2 in PoolSize make
  // 10.
  auto output = New(conf, records_, clock_);
  EXPECT_EQ(output->batchQueueCapacity(), 10u);
}

TEST_F(CriblOutput, PoolSizesAboveTheCapAreLoweredWithAWarning) {
  auto& logs = LogCapture::Get();
  logs.Clear();
  Conf conf = Settings("127.0.0.1:1");
  // This is 500 * 2^32, so cut to 32 bits it would be 0; the cap has to be applied to the full
  // 64-bit value. Both sizes exceed it, yet one warning covers them.
  conf.PoolSize = 2147483648000;
  conf.BatchPoolSize = 2147483648000;
  auto output = New(conf, records_, clock_);
  EXPECT_EQ(output->batchQueueCapacity(), 5u * 256);
  EXPECT_EQ(logs.Count({"Cribl Logstream Output: pool sizes above 256 are lowered to 256"}), 1u);
}

}  // namespace
}  // namespace ostrel::outputs::cribl
