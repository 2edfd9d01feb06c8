// The collector as a process with its HTTP outputs on: a NetRuzu v5
// datagram sent to it on loopback reaches a Splunk HTTP Event Collector (in
// CIM field names) and the hosted log service, both test servers on
// loopback; neither credential shows in a line the collector prints.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "testing/collector.h"
#include "testing/collector_names.h"
#include "testing/hex.h"
#include "testing/http/server.h"
#include "testing/loopback.h"

namespace ostrel::outputs {
namespace {

using namespace ostrel::testing::collector::names;
using testing::http::Received;
using testing::http::Reply;
using testing::http::Server;

// The loop at the end of the test looks for both tokens in the printed lines, so each must be text
// that no ordinary log line could contain.
constexpr const char* kHECToken = "hec-7f3e2b1a-token";
constexpr const char* kLogToken = "logServiceTokenQ9";
// One flow from 10.0.0.1:443 to 10.0.0.2:50000 over TCP.
constexpr const char* kV5 =
    "0005000100002710500000000000000000000000010200000a0000010a00000200000000000300040000000a0000"
    "05dc00000fa00000232801bbc350001206000000000018000000";

// One record goes through both outputs in the same run, because the renaming done for the first
// must not show in what the second sends. The servers come before the collector, which needs their
// addresses in its settings.
TEST(Process, ARecordReachesSplunkInCIMNamesAndTheLogServiceWithoutATokenInTheOutput) {
  Server splunk;
  // An empty body, as the health check sends, gets a 400. The collector has to accept that answer
  // as a sign of life, since the test goes on to wait for events.
  splunk.SetHandler([](const Received& r) -> std::optional<Reply> {
    if (r.body.empty()) return Reply{400, R"({"text":"No data","code":5})"};
    return Reply{200, R"({"text":"Success","code":0})"};
  });
  Server logService;
  // The text is looked for again in the collector's output near the end of the test.
  logService.SetReplyBody(R"({"logservice":"accepted"})");
  // The debug level lets more lines through, which gives the token search at the end more to look
  // at.
  Collector collector({{"PATH", "/usr/bin:/bin"},
                       {"NV_RUZU_LOGGER_LEVEL", "debug"},
                       {"NV_RUZU_SERVER_UDP_IP", "127.0.0.1"},
                       {"NV_RUZU_SERVER_UDP_PORT", std::to_string(testing::FreePort())},
                       {"NV_RUZU_OUTPUT_SPLUNK_HEC_ENABLE", "true"},
                       {"NV_RUZU_OUTPUT_SPLUNK_HEC_CIM_ENABLE", "true"},
                       {"NV_RUZU_OUTPUT_SPLUNK_HEC_TLS_ENABLE", "false"},
                       {"NV_RUZU_OUTPUT_SPLUNK_HEC_BATCH_DEADLINE", "50"},
                       {"NV_RUZU_OUTPUT_SPLUNK_HEC_TOKEN", kHECToken},
                       {"NV_RUZU_OUTPUT_SPLUNK_HEC_ADDRESSES", splunk.address()},
                       {"NV_RUZU_OUTPUT_LOGZIO_ENABLE", "true"},
                       {"NV_RUZU_OUTPUT_LOGZIO_BATCH_DEADLINE", "50"},
                       {"NV_RUZU_OUTPUT_LOGZIO_TOKEN", kLogToken},
                       {"NV_RUZU_OUTPUT_LOGZIO_ADDRESSES", logService.address()}});
  // UDP has no retry: a datagram sent before the listener is bound would be lost and both waits
  // for requests would run out. The outputs are awaited as well, so that the record finds them
  // started.
  ASSERT_TRUE(collector.WaitFor({"UDP Server: running"})) << collector.Output();
  ASSERT_TRUE(collector.WaitFor({"Splunk Output: running"})) << collector.Output();
  ASSERT_TRUE(collector.WaitFor({"Logzio Output: running"})) << collector.Output();

  testing::LoopbackSocket exporter;
  exporter.SendTo(collector.port(), testing::Hex(kV5));
  // The first batch waits for the connection workers' five seconds.
  ASSERT_TRUE(logService.WaitForRequests(1, std::chrono::seconds(20))) << collector.Output();
  // Two requests are the health check and the batch with the one event.
  ASSERT_TRUE(splunk.WaitForRequests(2, std::chrono::seconds(20))) << collector.Output();

  const std::vector<Received> hec = splunk.Requests();
  EXPECT_EQ(hec.front().body, "") << "the health check comes first";
  const Received& events = hec.back();
  EXPECT_EQ(events.path, "/services/collector");
  EXPECT_EQ(events.Header("Authorization"), std::string("Splunk ") + kHECToken);
  // The token is the one header of the output's own: the body is not labelled.
  EXPECT_THAT(events.OwnHeaders(), ::testing::ElementsAre("authorization"));
  // parse() throws on text after the first JSON value, so a second event in the body would fail
  // the test here. The size of 1 then shows that the envelope has no member beside "event".
  const json event = json::parse(events.body);
  ASSERT_EQ(event.size(), 1u) << events.body;
  EXPECT_EQ(event["event"]["src_ip"], "10.0.0.1") << events.body;
  EXPECT_EQ(event["event"]["dest_ip"], "10.0.0.2") << events.body;
  EXPECT_EQ(event["event"]["transport"], "tcp") << events.body;
  // Compared as a number: the string "443" would not be equal.
  EXPECT_EQ(event["event"]["src_port"], 443) << events.body;
  // contains() takes the dotted name as one literal key, not as a path. A flat field that had been
  // copied instead of renamed would be found.
  EXPECT_FALSE(event["event"].contains("ruzu.src.ip.addr")) << events.body;

  const Received posted = logService.Requests().front();
  EXPECT_EQ(posted.method, "POST");
  // This service takes its credential in the query, which is why the next check expects no header
  // of the output's own.
  EXPECT_EQ(posted.path, std::string("/?token=") + kLogToken);
  EXPECT_THAT(posted.OwnHeaders(), ::testing::IsEmpty());
  const json document = json::parse(posted.body);
  EXPECT_TRUE(document.contains("@timestamp")) << posted.body;
  EXPECT_EQ(document["ruzu"]["src"]["ip"]["addr"], "10.0.0.1") << posted.body;
  // The same protocol is "tcp" in the Splunk event above. Lower case here would mean that both
  // outputs work on one record and the rewrite had changed it.
  EXPECT_EQ(document["l4"]["proto"]["name"], "TCP") << posted.body
                                                    << " (the Splunk rewrite reached it)";
  EXPECT_TRUE(collector.WaitFor({R"({"logservice":"accepted"})"})) << collector.Output();

  // The log service's token is part of a URL, so a line that prints the request address would be
  // caught too. The search comes after delivery to both servers, when the lines about it are there
  // to be searched.
  for (const std::string& line : collector.Lines()) {
    EXPECT_EQ(line.find(kHECToken), std::string::npos) << line;
    EXPECT_EQ(line.find(kLogToken), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace ostrel::outputs
