/*
 * Checks the output at three levels: its settings, the document made of one record, and whole
 * batches sent to a server on the loopback interface. The document tests call the preprocess
 * function directly and compare exact JSON or error text. The end-to-end tests share the
 * LogzioOutput fixture, where Start builds and runs the output and Send passes records through
 * Pool::Preparer onto its queue, so Start has to come first. Results are read from three places:
 * the requests the server received, the captured log and the captured standard output.
 */
#include "outputs/logzio/logzio.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "testing/conf_case.h"
#include "testing/http/names.h"
#include "testing/http/server.h"
#include "testing/outputs.h"
#include "testing/packets.h"
#include "utils/maputils/maputils.h"

namespace ostrel::outputs::logzio {
namespace {

using namespace ostrel::testing::http::names;

// Tests look for this as a substring, so it has to be text that nothing else would print.
constexpr const char* kToken = "s3cr3tLogServiceToken";

// What the process writes on its standard output while it lives; the
// test's own output goes back there when it is read.
class StdoutCapture {
 public:
  // Points the process's descriptor 1 at a temporary file, so it catches writes that bypass stdio
  // as well as those that use it.
  StdoutCapture() {
    // Text buffered earlier must leave for the real standard output now, or it would later be
    // flushed into the file and count as captured.
    std::fflush(stdout);
    char name[] = "/tmp/ostrel-logzio-stdout-XXXXXX";
    // mkstemp writes the chosen name into its argument, hence the array. The name is unlinked at
    // once, and the file lives on through its descriptor.
    file_ = ::mkstemp(name);
    ::unlink(name);
    // A second descriptor for the real standard output, the only way back to it once dup2 has
    // replaced the first.
    saved_ = ::dup(STDOUT_FILENO);
    ::dup2(file_, STDOUT_FILENO);
  }
  ~StdoutCapture() { Restore(); }
  // Everything written so far; restores standard output.
  std::string Take() {
    // Restoring comes first because it flushes what stdio still holds into the file. The file's
    // offset is shared with the replaced descriptor and stands after the last write, so reading
    // needs the seek back to 0.
    Restore();
    std::string text;
    char buf[4096];
    ::lseek(file_, 0, SEEK_SET);
    // Ends at 0, the end of the file, or at a negative result, an error.
    for (ssize_t n; (n = ::read(file_, buf, sizeof buf)) > 0;)
      text.append(buf, static_cast<size_t>(n));
    return text;
  }

 private:
  void Restore() {
    // Take and the destructor both come here; a negative saved_ makes the second call do nothing.
    if (saved_ < 0) return;
    // Has to happen before dup2, or the buffered text would go to the real standard output and be
    // missing from the capture.
    std::fflush(stdout);
    ::dup2(saved_, STDOUT_FILENO);
    ::close(saved_);
    saved_ = -1;
  }
  int file_ = -1;
  int saved_ = -1;
};

// --- settings

using testing::ConfCase;

// NewConf also takes the decoder's settings, so it is wrapped into a function of the lookup alone,
// with default decoder settings.
OSTREL_CONF_TEST(ConfCase, [](const envconf::LookupFn& lookup) {
  return NewConf(decoder::nflow::Conf{}, lookup);
})

INSTANTIATE_TEST_SUITE_P(
    Logzio, ConfTest,
    ::testing::Values(
        ConfCase{"Defaults", {}, ""},
        ConfCase{"EnabledWithToken",
                 {{"NV_RUZU_OUTPUT_LOGZIO_ENABLE", "true"}, {"NV_RUZU_OUTPUT_LOGZIO_TOKEN", "t"}},
                 ""},
        ConfCase{"EnabledWithoutToken", {{"NV_RUZU_OUTPUT_LOGZIO_ENABLE", "true"}}, "Token"},
        ConfCase{"EnabledWithAnUnknownTimeSource",
                 {{"NV_RUZU_OUTPUT_LOGZIO_ENABLE", "true"},
                  {"NV_RUZU_OUTPUT_LOGZIO_TOKEN", "t"},
                  {"NV_RUZU_OUTPUT_LOGZIO_TIMESTAMP_SOURCE", "flow"}},
                 "TimestampSource"},
        ConfCase{"DisabledWithAnUnknownTimeSource",
                 {{"NV_RUZU_OUTPUT_LOGZIO_TIMESTAMP_SOURCE", "flow"}},
                 "TimestampSource"},
        ConfCase{"ZeroDeadlineEvenDisabled",
                 {{"NV_RUZU_OUTPUT_LOGZIO_BATCH_DEADLINE", "0"}},
                 "BatchDeadline"},
        ConfCase{"BatchBytesBelow100",
                 {{"NV_RUZU_OUTPUT_LOGZIO_BATCH_MAX_BYTES", "99"}},
                 "BatchMaxBytes"},
        ConfCase{"TimeoutBelow100", {{"NV_RUZU_OUTPUT_LOGZIO_TIMEOUT", "99"}}, "Timeout"},
        ConfCase{"NegativePoolSize", {{"NV_RUZU_OUTPUT_LOGZIO_POOL_SIZE", "-1"}}, "PoolSize"},
        ConfCase{"NotANumber", {{"NV_RUZU_OUTPUT_LOGZIO_TIMEOUT", "30s"}}, "Timeout"}),
    testing::ParamName());

TEST(Logzio, DefaultSettingsAndTheDecodersTimeUnit) {
  decoder::nflow::Conf decoderConf;
  // The lookup below is empty, so this is the only place the "us" expected at the end can come
  // from.
  decoderConf.TimestampPrecision = "us";
  auto conf = NewConf(decoderConf, envconf::MapLookup({}));
  ASSERT_TRUE(conf.has_value());
  EXPECT_FALSE((*conf)->Enable);
  EXPECT_EQ((*conf)->Addresses, "listener.logz.io:8070");
  EXPECT_EQ((*conf)->Token, "");
  EXPECT_EQ((*conf)->TimestampSource, "end");
  EXPECT_EQ((*conf)->BatchDeadline, 2000);
  EXPECT_EQ((*conf)->BatchMaxBytes, 8388608);
  EXPECT_FALSE((*conf)->ECSEnabled);
  EXPECT_EQ((*conf)->Timeout, 30000);
  EXPECT_FALSE((*conf)->TLSEnable);
  EXPECT_EQ((*conf)->PoolSize, 1);
  EXPECT_EQ((*conf)->BatchPoolSize, 1);
  EXPECT_EQ((*conf)->TimestampPrecision, "us");
}

// --- records to documents

struct DocCase {
  std::string_view name;
  Record record;
  std::string_view source;
  std::string_view want;  // the document, or the error's text
  // Chooses what `want` is compared with: the error when true, the document when false.
  bool fails = false;
};

// GoogleTest finds this by argument type and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const DocCase& c, std::ostream* os) {
  *os << c.name;
}

class DocumentTest : public ::testing::TestWithParam<DocCase> {};

TEST_P(DocumentTest, IsTheNestedRecordWithItsTime) {
  Conf conf;
  conf.TimestampSource = std::string(GetParam().source);
  conf.TimestampPrecision = "ms";
  // A separate copy is handed over, so that the last check can compare it with the untouched
  // parameter.
  const Record record = GetParam().record;
  utils::jsonenc::RecordEncoder encoder;
  auto document = createPreprocessRecord(conf)({record, {}, encoder});
  if (GetParam().fails) {
    ASSERT_FALSE(document.has_value());
    EXPECT_EQ(document.error(), GetParam().want);
  } else {
    ASSERT_TRUE(document.has_value()) << document.error();
    EXPECT_EQ(*document, GetParam().want);
  }
  EXPECT_EQ(record, GetParam().record) << "the function must not change a record others read";
}

// EndTime holds two times and takes the end one; its members come out sorted by name at each
// level, whatever the record's order. StartFallsToExport has no start time and takes the export
// time, 9, and not the collect time, 10. TheTimeReplacesKeysBelowIt goes through the second try in
// appendPrepared, which drops "@timestamp.raw" for the time itself. In NotANumber the infinite
// value has no JSON form, and that error is not tried again.
INSTANTIATE_TEST_SUITE_P(
    Logzio, DocumentTest,
    ::testing::Values(
        DocCase{"EndTime",
                {{"ruzu.end.timestamp", uint64_t{1700000000500}},
                 {"ruzu.collect.timestamp", uint64_t{1700000001000}},
                 {"ruzu.src.ip.addr", IPAddr::V4(10, 0, 0, 1)},
                 {"l4.proto.name", Text("TCP")}},
                "end",
                R"({"@timestamp":1700000000500,"l4":{"proto":{"name":"TCP"}},"ruzu":{"collect":)"
                R"({"timestamp":1700000001000},"end":{"timestamp":1700000000500},"src":{"ip":)"
                R"({"addr":"10.0.0.1"}}}})"},
        DocCase{"StartFallsToExport",
                {{"ruzu.export.timestamp", uint64_t{9}}, {"ruzu.collect.timestamp", uint64_t{10}}},
                "start",
                R"({"@timestamp":9,"ruzu":{"collect":{"timestamp":10},"export":{"timestamp":9}}})"},
        DocCase{"TheTimeReplacesKeysBelowIt",
                {{"@timestamp.raw", Text("x")}, {"ruzu.collect.timestamp", uint64_t{10}}},
                "collect",
                R"({"@timestamp":10,"ruzu":{"collect":{"timestamp":10}}})"},
        DocCase{"NotANumber",
                {{"ruzu.pct", std::numeric_limits<double>::infinity()},
                 {"ruzu.collect.timestamp", uint64_t{10}}},
                "end",
                "json: unsupported value: +Inf",
                true}),
    testing::ParamName());

TEST(Logzio, KeysThatCannotNestFailAsTheUnfoldingSays) {
  Conf conf;
  // "ruzu.a" would have to be a number and an object at once. The clash does not involve
  // "@timestamp", so taking the time out does not help and the second try fails as well.
  const Record record{{"ruzu.a", uint64_t{1}}, {"ruzu.a.b", uint64_t{2}}};
  utils::jsonenc::RecordEncoder encoder;
  auto document = createPreprocessRecord(conf)({record, {}, encoder});
  ASSERT_FALSE(document.has_value());
  // The expected text comes from unfolding the original record, so the test does not depend on its
  // wording.
  EXPECT_EQ(document.error(), ::ostrel::utils::maputils::DotMapToNest(record).error());
}

TEST(Logzio, ECSNamesWhenAsked) {
  Conf conf;
  conf.ECSEnabled = true;
  conf.TimestampPrecision = "ms";
  // The end time, 77, is both "@timestamp" and "event.end", which shows that the time was read
  // before the keys were renamed. The collect time, 80, becomes "event.ingested". The other
  // members have no source in this record and are added on the way.
  const Record record{{"ruzu.end.timestamp", uint64_t{77}},
                      {"ruzu.collect.timestamp", uint64_t{80}}};
  utils::jsonenc::RecordEncoder encoder;
  auto document = createPreprocessRecord(conf)({record, {}, encoder});
  ASSERT_TRUE(document.has_value()) << document.error();
  EXPECT_EQ(*document,
            R"({"@timestamp":77,"agent":{"type":"norvane-flow-collector","version":"5.3.3"},)"
            R"("ecs":{"version":"1.7.0"},"event":{"category":"network","end":77,"ingested":80,)"
            R"("kind":"event","module":"ruzu","outcome":"unknown","type":"connection"}})");
}

TEST(Logzio, AnAddressThatFormsNoURLIsAnErrorWithoutTheToken) {
  Conf conf;
  conf.Token = kToken;
  // The space in the host keeps the URL from being accepted.
  auto request = createBuildRequest(conf)({"bad host:1", nullptr, nullptr, {}});
  ASSERT_FALSE(request.has_value());
  EXPECT_THAT(request.error(), ::testing::StartsWith("failed creating a new request - "));
  // The address must survive while the token does not: only the secret is cut, and the message
  // still tells which address is wrong.
  EXPECT_THAT(request.error(), ::testing::HasSubstr("bad host:1"));
  EXPECT_THAT(request.error(), ::testing::Not(::testing::HasSubstr(kToken)));
}

// --- end to end over loopback

// The token is a credential: no line of the whole test may hold it.
class LogzioOutput : public testing::CredentialsTest {
 protected:
  LogzioOutput() : CredentialsTest({kToken}) {}
  // The log capture is shared by the whole process, so lines of an earlier test would otherwise be
  // counted in this one.
  void SetUp() override { LogCapture::Get().Clear(); }

  Conf Settings(std::string addresses) {
    auto conf = testing::EnabledSettings<Conf>(std::move(addresses), 50);
    conf.Token = kToken;
    conf.TimestampSource = "end";
    conf.TimestampPrecision = "ms";
    return conf;
  }

  // Keeps the settings in conf_ because Send builds its Preparer from them; before Start that
  // pointer is null.
  void Start(const Conf& conf) {
    conf_ = std::make_shared<const Conf>(conf);
    output_ = New(*conf_, records_, nullptr, clock_);
    output_->Run();
  }
  // Takes the path the writers take: the documents are made before the delivery reaches the queue.
  void Send(std::vector<Record> in) {
    ASSERT_TRUE(testing::Deliver(*records_, std::move(in), Pool::Preparer(conf_)));
  }

  // Members are destroyed in reverse order, so output_ goes first, while the clock it points to
  // and the queue it reads still exist. Keep output_ last.
  testing::FakeClock clock_{testing::kHurried};
  std::shared_ptr<OutputQueue> records_ = std::make_shared<OutputQueue>(0);
  std::shared_ptr<const Conf> conf_;
  std::unique_ptr<HTTPOutput> output_;
};

// Record n carries the end time 1000 + n, so each document can be told apart by two values.
Record Flow(uint64_t n) {
  return Record{{"ruzu.seq_num", n}, {"ruzu.end.timestamp", uint64_t{1000 + n}}};
}
// The exact text expected for Flow(n): for 2 it is
// {"@timestamp":1002,"ruzu":{"end":{"timestamp":1002},"seq_num":2}}.
std::string Document(uint64_t n) {
  return R"({"@timestamp":)" + std::to_string(1000 + n) + R"(,"ruzu":{"end":{"timestamp":)" +
         std::to_string(1000 + n) + R"(},"seq_num":)" + std::to_string(n) + "}}";
}

TEST_F(LogzioOutput, DocumentsArePostedJoinedByLineFeedsWithTheTokenInTheQuery) {
  Server server;
  server.SetReplyBody(R"({"accepted":3})");
  // Starts before the output does, so no answer can be printed unseen.
  StdoutCapture out;
  Start(Settings(server.address()));
  Send({Flow(1), Flow(2), Flow(3)});
  ASSERT_TRUE(server.WaitForRequests(1));
  // The server has the request before the client has its answer, so the test waits for the success
  // line too; by then the body has been printed.
  ASSERT_TRUE(Eventually([&] { return LogCapture::Get().Count({"Request succeeded"}) == 1; }));
  // Taken before the checks, because this also gives standard output back and lets their failure
  // messages be seen.
  const std::string printed = out.Take();
  const Received request = server.Requests().front();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.path, std::string("/?token=") + kToken);
  // No header of the output's own: neither a credential nor a label.
  EXPECT_THAT(request.OwnHeaders(), ::testing::IsEmpty());
  // Line feeds stand between documents only, with none after the last.
  EXPECT_EQ(request.body, Document(1) + "\n" + Document(2) + "\n" + Document(3));
  EXPECT_EQ(printed, "{\"accepted\":3}\n");
  EXPECT_TRUE(LogCapture::Get().WaitFor({"Logzio Output: running"}));
}

// Every answer is printed, an empty one as an empty line, those outside
// 2xx too, once per attempt.
TEST_F(LogzioOutput, EveryAnswerIsALineOnStandardOutput) {
  auto& logs = LogCapture::Get();
  Server server;
  std::atomic<int> answers = 0;
  server.SetHandler([&](const Received&) -> std::optional<Reply> {
    // Request 0 gets an empty 200. Requests 1 to 4 get a 503, one for each of the four attempts at
    // the second record.
    switch (answers++) {
      case 0:
        return Reply{200, ""};
      case 1:
      case 2:
      case 3:
      case 4:
        return Reply{503, "busy"};
      default:
        return std::nullopt;
    }
  });
  StdoutCapture out;
  Start(Settings(server.address()));
  Send({Flow(1)});
  // Without this wait both records could end up in one batch, and the numbering of the answers
  // above would no longer hold.
  ASSERT_TRUE(server.WaitForRequests(1));
  Send({Flow(2)});
  ASSERT_TRUE(
      logs.WaitFor({"ConnectionWorker-0[Logzio]: run error - there was an error with "
                    "request after 4 attempts - status code 503 is not between 200 and "
                    "299"}));
  // The first line feed is the empty answer's line, followed by one "busy" for each of the four
  // attempts.
  EXPECT_EQ(out.Take(), "\nbusy\nbusy\nbusy\nbusy\n");
  // One request for the first record and four for the second.
  EXPECT_EQ(server.Count(), 5u);
}

TEST_F(LogzioOutput, ARequestPastTheTimeOutFailsAndIsSentAgain) {
  auto& logs = LogCapture::Get();
  Server server;
  std::atomic<bool> slow = true;
  server.SetHandler([&](const Received&) -> std::optional<Reply> {
    // exchange reads and clears the flag in one step, so only the first request sleeps. Its 2000
    // ms are well past the 400 ms timeout set below.
    if (slow.exchange(false)) std::this_thread::sleep_for(std::chrono::milliseconds(2000));
    return std::nullopt;
  });
  StdoutCapture out;
  Conf conf = Settings(server.address());
  conf.Timeout = 400;
  Start(conf);
  Send({Flow(1)});
  ASSERT_TRUE(Eventually(
      [&] { return logs.Count({"ConnectionWorker-0[Logzio]: Request succeeded"}) == 1; }));
  // Only gives standard output back before the checks; the text is not needed.
  out.Take();
  ASSERT_TRUE(server.WaitForRequests(2));
  // The request that timed out and the one that followed carry the same batch.
  for (const Received& r : server.Requests()) EXPECT_EQ(r.body, Document(1));
  // The timeout was made good by a further attempt, so it must not appear as a failed run.
  EXPECT_EQ(logs.Count({"ConnectionWorker-0[Logzio]: run error"}), 0u);
}

struct UnreachableCase {
  std::string_view name;
  bool tls;
  std::string_view scheme;
};

void PrintTo(const UnreachableCase& c, std::ostream* os) {
  *os << c.name;
}

// The fixture already derives from a GoogleTest test class, so the parameter is added through
// WithParamInterface; TestWithParam would bring in a second one.
class LogzioUnreachable : public LogzioOutput,
                          public ::testing::WithParamInterface<UnreachableCase> {};

TEST_P(LogzioUnreachable, TheErrorNamesTheAddressButNotTheToken) {
  auto& logs = LogCapture::Get();
  // A TLS listener that no system root trusts, or no listener at all.
  std::optional<Server> tlsServer;
  std::string address;
  if (GetParam().tls) {
    tlsServer.emplace(Server::Options{.tls = true});
    address = tlsServer->address();
  } else {
    // A port picked as free has no listener, so the connection is refused.
    address = "127.0.0.1:" + std::to_string(ostrel::testing::FreePort());
  }
  Conf conf = Settings(address);
  conf.TLSEnable = GetParam().tls;
  Start(conf);
  Send({Flow(1)});
  // The text stops at "?token=" because the token has been cut from the error, leaving the rest of
  // the URL readable.
  const std::string url = std::string(GetParam().scheme) + "://" + address + "?token=";
  ASSERT_TRUE(
      logs.WaitFor({"ConnectionWorker-0[Logzio]: run error - there was an error with "
                    "request after 4 attempts - check response failure - ",
                    url}));
  if (tlsServer) {
    // The connection fails before a request is sent, so the server never sees the URL with its
    // token.
    EXPECT_EQ(tlsServer->Count(), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Logzio, LogzioUnreachable,
                         ::testing::Values(UnreachableCase{"Plain", false, "http"},
                                           UnreachableCase{"TLSWithSystemRootsOnly", true,
                                                           "https"}),
                         testing::ParamName());

// The capacity is five batches for each worker: 0 counts as 1 and gives 5, while 2 gives 10.
// Neither output is run, so nothing is sent to the address.
TEST_F(LogzioOutput, APoolSizeOfZeroIsOneWorker) {
  Conf conf = Settings("127.0.0.1:1");
  conf.PoolSize = 0;
  EXPECT_EQ(New(conf, records_, nullptr, clock_)->batchQueueCapacity(), 5u);
  conf.PoolSize = 2;
  EXPECT_EQ(New(conf, records_, nullptr, clock_)->batchQueueCapacity(), 10u);
}

}  // namespace
}  // namespace ostrel::outputs::logzio
