// Starts the built collector with an environment of its own, talks to it over
// loopback, reads what it prints and signals it.

#include <signal.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "testing/collector.h"
#include "testing/collector_names.h"
#include "testing/hex.h"
#include "testing/loopback.h"

namespace ostrel::main {
namespace {

using namespace ostrel::testing::collector::names;

// A NetRuzu v5 datagram with `flows` flows (at most 30); flow i counts i + 1
// bytes, so the records show which flow they came from.
std::vector<uint8_t> V5(int flows) {
  // The 24 bytes of the header, with a flow count of zero that the next line fills in.
  std::vector<uint8_t> datagram = Hex("0005 0000 00002710 5F5E1000 00000000 00000064 01 02 0000");
  // The count is a big-endian 16-bit number in bytes 2 and 3. With at most 30 flows the low byte
  // is enough and byte 2 stays zero.
  datagram[3] = static_cast<uint8_t>(flows);
  const std::vector<uint8_t> flow =
      Hex("0A000001 0A000002 00000000 0003 0004 0000000A 00000000 00000FA0 00002328 01BB C350"
          "00 12 06 00 0000 0000 18 00 0000");
  for (int i = 0; i < flows; ++i) {
    std::vector<uint8_t> copy = flow;
    // Bytes 20 to 23 of the 48-byte flow are its byte count, big-endian and zero in the template.
    // Flow 0 gets 1 and flow 29 gets 30, so the low byte holds them all.
    copy[23] = static_cast<uint8_t>(i + 1);
    datagram.insert(datagram.end(), copy.begin(), copy.end());
  }
  // The size is 24 + 48 * flows: 72 bytes for one flow, 1464 for thirty.
  return datagram;
}

std::string Port(uint16_t port) {
  return std::to_string(port);
}

// ---------------------------------------------------------------------------
// Start-up that ends: exit statuses and their lines.

struct ExitCase {
  // Used as the last part of the test's name, so it must be unique and made of letters and digits.
  std::string name;
  // The port setting may be the placeholder "P,Q,P", which the test replaces with real port
  // numbers.
  Env env;
  // In the table below, 1 goes with a "fatal" line and 2 with a "panic" line.
  int status;
  std::string level;           // of the line that ends start-up
  std::string message;         // of that line
  std::string code;            // its `code` field; empty: the line has no fields
  std::string reason;          // a part of its `reason` field
  bool starting;               // whether "starting" was logged before
  uint64_t address_space = 0;  // the child's memory limit, bytes; 0: none
};

// No state is shared between cases: each starts a collector of its own in the test body.
class ExitTest : public ::testing::TestWithParam<ExitCase> {};

// Starts the collector with the case's settings, waits until it ends by itself, then compares the
// status and the one line that explains it. No signal is sent, so a start that wrongly succeeds
// shows up as a missing status.
TEST_P(ExitTest, EndsWithItsStatusAndLine) {
  // A copy, because the ports are filled in below and the parameter itself is const.
  ExitCase c = GetParam();
#if defined(__SANITIZE_ADDRESS__)
  // AddressSanitizer needs more address space than any such limit leaves.
  if (c.address_space != 0) GTEST_SKIP() << "a memory limit under AddressSanitizer";
#endif
  // Ports that are free, unless the case names its own.
  const uint16_t port = ostrel::testing::FreePort();
  // Without this a case would fall back to port 9995 and could fail because another program holds
  // it, not for the reason under test.
  if (!c.env.contains("NV_RUZU_SERVER_UDP_PORT")) c.env["NV_RUZU_SERVER_UDP_PORT"] = Port(port);
  // P and Q stand for two free ports. With 40001 and 40002 the setting becomes
  // "40001,40002,40001", and the third bind fails because the first listener still holds 40001.
  // The entry exists by now, so operator[] adds nothing.
  if (c.env["NV_RUZU_SERVER_UDP_PORT"] == "P,Q,P") {
    const std::string q = Port(ostrel::testing::FreePort());
    c.env["NV_RUZU_SERVER_UDP_PORT"] = Port(port) + "," + q + "," + Port(port);
  }
  Collector collector(c.env, {.address_space = c.address_space});
  const auto status = collector.WaitExit();
  // Must stop the test when there is no status, since the next line dereferences it.
  ASSERT_TRUE(status.has_value()) << collector.Output();
  EXPECT_EQ(*status, c.status) << collector.Output();
  // Other tasks may still log between that line and the exit, so it need
  // not be the last one.
  const auto ending = collector.Logged(c.message);
  // Exactly one line may carry the message; a failure reported twice fails here, and so does one
  // that is never explained.
  ASSERT_EQ(ending.size(), 1u) << collector.Output();
  const json& line = ending[0];
  EXPECT_EQ(line.value("level", ""), c.level) << collector.Output();
  // An empty code asks for more than no check: the line must have neither field, as with the two
  // RiskIQ cases.
  if (c.code.empty()) {
    EXPECT_FALSE(line.contains("code") || line.contains("reason")) << line.dump();
  } else {
    EXPECT_EQ(line.value("code", ""), c.code);
  }
  // An empty reason beside a code leaves the reason unchecked, as in the case that runs out of
  // memory, where its text comes from the failure itself.
  if (!c.reason.empty()) {
    EXPECT_THAT(line.value("reason", ""), HasSubstr(c.reason));
  }
  // Logger settings are read before "starting" is logged, so the two cases that break them expect
  // it to be absent. In the other cases the line must be there, which pins how far the start-up
  // got.
  EXPECT_EQ(!collector.Logged("starting").empty(), c.starting) << collector.Output();
}

// Shared by the table and the test after it. Both look the line up by this text, so it has to
// change together with the collector's own.
constexpr const char* kInvalid = "exiting ostrel because of invalid configuration";
// Either download setting alone leads to this same line, and one case is given to each.
constexpr const char* kRiskiq =
    "Invalid RiskIQ Configuration: If NV_RUZU_DECODER_ENRICH_RISKIQ_ASN_ENABLE or "
    "NV_RUZU_DECODER_ENRICH_RISKIQ_THREAT_ENABLE is enabled [true], NV_RUZU_OUTPUT_RISKIQ_ENABLE "
    "must also be enabled!";

// The cases follow the start-up. Refused settings end with status 1 and a reason that names the
// setting or path at fault, even when the output they belong to is off. Failures after that, such
// as a port bound twice or a client that cannot be built, end with status 2. The last case is back
// to status 1: its limit of 768 << 20 is 805306368 bytes, or 768 MiB, and 100000 writers do not
// fit into it.
INSTANTIATE_TEST_SUITE_P(
    Process, ExitTest,
    ::testing::Values(ExitCase{"NegativeRecordQueue",
                               {{"NV_RUZU_RECORD_STREAM_MAX_SIZE", "-1"}},
                               1,
                               "fatal",
                               kInvalid,
                               "config/invalid",
                               "RecordStreamMaxSize",
                               true},
                      ExitCase{"UnknownLoggerLevel",
                               {{"NV_RUZU_LOGGER_LEVEL", "verbose"}},
                               1,
                               "fatal",
                               kInvalid,
                               "config/invalid",
                               "Level",
                               false},
                      ExitCase{"UnknownLoggerEncoding",
                               {{"NV_RUZU_LOGGER_ENCODING", "xml"}},
                               1,
                               "fatal",
                               kInvalid,
                               "config/invalid",
                               "Encoding",
                               false},
                      ExitCase{"BlankInPortList",
                               {{"NV_RUZU_SERVER_UDP_PORT", "9995, 2055"}},
                               1,
                               "fatal",
                               kInvalid,
                               "config/invalid",
                               "UDPPort",
                               true},
                      ExitCase{"NegativePacketQueue",
                               {{"NV_RUZU_SERVER_UDP_PACKET_STREAM_MAX_SIZE", "-1"}},
                               1,
                               "fatal",
                               kInvalid,
                               "config/invalid",
                               "UDPPacketStreamMaxSize",
                               true},
                      ExitCase{"DecoderSetting",
                               {{"NV_RUZU_DECODER_TRANSLATE_KEEP_IDS", "some"}},
                               1,
                               "fatal",
                               kInvalid,
                               "config/invalid",
                               "TranslateKeepIDs",
                               true},
                      ExitCase{"MissingMaxmindDatabase",
                               {{"NV_RUZU_DECODER_ENRICH_MAXMIND_GEOIP_ENABLE", "true"},
                                {"NV_RUZU_DECODER_SETTINGS_PATH", "/nonexistent-ostrel"}},
                               1,
                               "fatal",
                               kInvalid,
                               "config/invalid",
                               "/nonexistent-ostrel/maxmind",
                               true},
                      ExitCase{"DisabledOutputSetting",
                               {{"NV_RUZU_OUTPUT_SPLUNK_HEC_POOL_SIZE", "-1"}},
                               1,
                               "fatal",
                               kInvalid,
                               "config/invalid",
                               "PoolSize",
                               true},
                      ExitCase{"RiskiqAsnWithoutExport",
                               {{"NV_RUZU_DECODER_ENRICH_RISKIQ_ASN_ENABLE", "true"}},
                               2,
                               "panic",
                               kRiskiq,
                               "",
                               "",
                               true},
                      ExitCase{"RiskiqThreatWithoutExport",
                               {{"NV_RUZU_DECODER_ENRICH_RISKIQ_THREAT_ENABLE", "true"}},
                               2,
                               "panic",
                               kRiskiq,
                               "",
                               "",
                               true},
                      ExitCase{"PortTwice",
                               {{"NV_RUZU_SERVER_UDP_PORT", "P,Q,P"}},
                               2,
                               "panic",
                               "failed to run udp server",
                               "ostrel/udpserver-run-failure",
                               "bind: Address already in use",
                               true},
                      // A TLS CA file that holds no certificate.
                      ExitCase{"ElasticsearchCAWithoutCertificates",
                               {{"NV_RUZU_OUTPUT_ELASTICSEARCH_ENABLE", "true"},
                                {"NV_RUZU_OUTPUT_ELASTICSEARCH_TLS_ENABLE", "true"},
                                {"NV_RUZU_OUTPUT_ELASTICSEARCH_TLS_CA_CERT_FILEPATH", "/etc/os-release"}},
                               2,
                               "panic",
                               "failed to initialize elasticsearch client",
                               "elasticsearch/cannot-initialize-client",
                               "invalid cert.pem file",
                               true},
                      // A quote in a setting that goes into the index
                      // template unescaped.
                      ExitCase{"ElasticsearchTemplateNotJSON",
                               {{"NV_RUZU_OUTPUT_ELASTICSEARCH_ENABLE", "true"},
                                {"NV_RUZU_OUTPUT_ELASTICSEARCH_INDEX_TEMPLATE_ISM_POLICY", "hot\"warm"}},
                               2,
                               "panic",
                               "failed to initialize elasticsearch client",
                               "elasticsearch/cannot-initialize-client",
                               "parse error",
                               true},
                      // Every writer has a stack of its own: memory for a
                      // hundred of them runs out before the pool is full.
                      ExitCase{"WritersBeyondTheMemory",
                               {{"NV_RUZU_OUTPUT_WRITER_POOL_SIZE", "100000"}},
                               1,
                               "fatal",
                               "exiting ostrel because a task could not be started",
                               "ostrel/cannot-start-task",
                               "",
                               true,
                               uint64_t{768} << 20}),
    [](const auto& info) { return info.param.name; });

// Settings are read group by group, and the first invalid group ends the start. The test plants an
// error in the listener's group and a setting in the decoder's group that would leave a line if it
// were read.
TEST(Process, LaterSettingsRecordsAreNotReadAfterAnInvalidOne) {
  Collector collector(Env{{"NV_RUZU_SERVER_UDP_READ_BUFFER_MAX_SIZE", "0"},
                          {"NV_RUZU_DECODER_ENRICH_DROP_FIELDS", "ruzu.in.bytes"}});
  EXPECT_EQ(collector.WaitExit(), 1);
  EXPECT_EQ(collector.Logged(kInvalid).size(), 1u);
  // The decoder settings (which log their drop fields) come after the listener's.
  EXPECT_TRUE(collector.Logged("Field to Drop: ruzu.in.bytes").empty()) << collector.Output();
}

// ---------------------------------------------------------------------------
// A running collector.

TEST(Process, WithNoVariableSetListensOn9995WithTheDefaultPools) {
  // The empty environment leaves the port at 9995, which must be free on the machine. Other tests
  // here use the same port, so they cannot run side by side with this one.
  Collector collector(Env{});
  ASSERT_TRUE(collector.WaitFor({"UDP Server: running"})) << collector.Output();
  // The default pools derive from this number w: 2 * w decoders and half of w, rounded up,
  // writers. For w = 4 that is 8 and 2, for w = 1 it is 2 and 1.
  const int w = collector.workers();
  // The waits are satisfied as soon as enough lines are there. A surplus worker is caught by the
  // exact counts after the exit.
  ASSERT_TRUE(collector.WaitFor({"ruzu record decoder is running"}, 2 * w)) << collector.Output();
  ASSERT_TRUE(collector.WaitFor({"Writer running"}, (w + 1) / 2)) << collector.Output();
  // Records are decoded and dropped: no output is on.
  LoopbackSocket sender;
  sender.SendTo(9995, V5(3));
  // With no output on, nothing printed tells when the records have been handled, so the test
  // allows them a fixed time before the signal.
  std::this_thread::sleep_for(200ms);
  collector.Signal(SIGTERM);
  EXPECT_EQ(collector.WaitExit(), 0);

  // From here on the process has ended and its output is complete, which the checks for absent
  // lines depend on.
  EXPECT_EQ(collector.Logged("starting").size(), 1u);
  const auto running = collector.Logged("UDP Server: running");
  ASSERT_EQ(running.size(), 1u);
  EXPECT_EQ(running[0].value("address", ""), "0.0.0.0:9995");
  EXPECT_EQ(collector.Logged("ruzu record decoder is running").size(), static_cast<size_t>(2 * w));
  EXPECT_EQ(collector.Logged("Writer running").size(), static_cast<size_t>((w + 1) / 2));
  EXPECT_TRUE(collector.Logged("stdout Output: running").empty());
  EXPECT_TRUE(collector.Logged("Monitor Output: running").empty());
  EXPECT_TRUE(collector.Records().empty()) << collector.Output();
}

TEST(Process, ListensOnTheIPv6WildcardForBothFamilies) {
  // The IP is the one listener setting given, so this test too needs port 9995 to be free.
  Collector collector(Env{{"NV_RUZU_SERVER_UDP_IP", "::"},
                          {"NV_RUZU_OUTPUT_STDOUT_ENABLE", "true"},
                          {"NV_RUZU_OUTPUT_STDOUT_FORMAT", "json"}});
  ASSERT_TRUE(collector.WaitFor({"UDP Server: running", "[::]:9995"})) << collector.Output();
  ASSERT_TRUE(collector.WaitFor({"Writer running"})) << collector.Output();
  LoopbackSocket v6(AF_INET6);
  LoopbackSocket v4(AF_INET);
  v6.SendTo(9995, V5(1));
  // The IPv4 datagram is held back until this record is printed. Sent together, the two could be
  // printed in either order, and records[0] would not reliably be the IPv6 one.
  ASSERT_TRUE(collector.WaitForRecords(1)) << collector.Output();
  v4.SendTo(9995, V5(1));
  ASSERT_TRUE(collector.WaitForRecords(2)) << collector.Output();
  collector.Signal(SIGINT);
  EXPECT_EQ(collector.WaitExit(), 0);
  const auto records = collector.Records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0]["ruzu"]["export"]["ip"]["addr"], "::1");
  EXPECT_EQ(records[0]["ruzu"]["export"]["l4"]["port"]["id"], v6.port());
  // An IPv6 socket sees an IPv4 sender as ::ffff:127.0.0.1. The record must show the plain IPv4
  // form instead.
  EXPECT_EQ(records[1]["ruzu"]["export"]["ip"]["addr"], "127.0.0.1");
  EXPECT_EQ(records[1]["ruzu"]["export"]["l4"]["port"]["id"], v4.port());
}

// What `make run` does: standard output on, the default (indented) format.
TEST(Process, MakeRunPrintsTheRecordOfADatagramAsIndentedJson) {
  // The format is left unset on purpose, since the default is what the test checks.
  Collector collector(Env{{"NV_RUZU_OUTPUT_STDOUT_ENABLE", "true"}});
  ASSERT_TRUE(collector.WaitFor({"UDP Server: running", "0.0.0.0:9995"})) << collector.Output();
  ASSERT_TRUE(collector.WaitFor({"Writer running"})) << collector.Output();
  LoopbackSocket sender;
  sender.SendTo(9995, V5(1));
  // The blank after the colon belongs to the indented format; compact JSON has none, so a change
  // of the default would already time out here.
  ASSERT_TRUE(collector.WaitFor({"\"addr\": \"127.0.0.1\""})) << collector.Output();
  ASSERT_TRUE(collector.WaitFor({"}"}, 1));
  collector.Signal(SIGTERM);
  EXPECT_EQ(collector.WaitExit(), 0);

  // Gather the document: from a line "{" to the next line "}".
  std::string document;
  // Exact comparison finds the ends of the document. A log line is a whole JSON object on one line
  // and so never just "{", while the braces of nested objects are indented or follow a key.
  bool inside = false;
  for (const std::string& line : collector.Lines()) {
    if (line == "{") inside = true;
    if (inside) document += line + "\n";
    if (inside && line == "}") break;
  }
  // The last argument turns exceptions off: text that is not JSON, or no text at all, gives a
  // discarded value. The assertion below then fails and prints the collector's output.
  const json record = json::parse(document, nullptr, false);
  ASSERT_TRUE(record.is_object()) << collector.Output();
  EXPECT_EQ(record["ruzu"]["export"]["ip"]["addr"], "127.0.0.1");
  EXPECT_EQ(record["ruzu"]["export"]["l4"]["port"]["id"], sender.port());
  EXPECT_EQ(record["ruzu"]["export"]["version"]["name"], "Netflow v5");
  // The timestamp must be a multiple of 1000, with anything finer cut off.
  EXPECT_EQ(record["ruzu"]["collect"]["timestamp"].get<uint64_t>() % 1000, 0u);
  // Parsing ignores white space, so the indentation is checked on the text itself: four blanks for
  // a member of the record and eight for one inside "ruzu".
  EXPECT_THAT(document, HasSubstr("\n    \"ruzu\": {\n        \""));
}

TEST(Process, ListensOnEveryConfiguredPort) {
  const uint16_t first = ostrel::testing::FreePort();
  const uint16_t second = ostrel::testing::FreePort();
  Collector collector(Env{{"NV_RUZU_SERVER_UDP_PORT", Port(first) + "," + Port(second)},
                          {"NV_RUZU_OUTPUT_STDOUT_ENABLE", "true"},
                          {"NV_RUZU_OUTPUT_STDOUT_FORMAT", "json"}});
  // One line is printed for each port, and both must be bound before anything is sent.
  ASSERT_TRUE(collector.WaitFor({"UDP Server: running"}, 2)) << collector.Output();
  ASSERT_TRUE(collector.WaitFor({"Writer running"})) << collector.Output();
  LoopbackSocket sender;
  sender.SendTo(first, V5(1));
  sender.SendTo(second, V5(2));
  // The ports get 1 and 2 flows. Either port alone would give 1 or 2 records, so a total of 3
  // needs both.
  ASSERT_TRUE(collector.WaitForRecords(3)) << collector.Output();
  collector.Signal(SIGTERM);
  EXPECT_EQ(collector.WaitExit(), 0);
}

TEST(Process, DatagramsOfMoreThan20BytesArriveWhole) {
  const uint16_t port = ostrel::testing::FreePort();
  // The lines counted below are logged at debug level; without that setting the wait would run
  // out.
  Collector collector(
      Env{{"NV_RUZU_SERVER_UDP_PORT", Port(port)}, {"NV_RUZU_LOGGER_LEVEL", "debug"}});
  ASSERT_TRUE(collector.WaitFor({"UDP Server: running"})) << collector.Output();
  LoopbackSocket sender;
  const std::string from = "127.0.0.1:" + Port(sender.port());
  // The three sizes are the largest that is ignored, the smallest that is taken, and the largest
  // payload of UDP over IPv4: 65535 less 20 bytes of IP header and 8 of UDP header.
  for (size_t size : {20, 21, 65507}) sender.SendTo(port, ostrel::testing::Pattern(size));
  // Decoder tasks take datagrams side by side, so their lines may come in
  // either order; the listener's come in the order of arrival.
  ASSERT_TRUE(collector.WaitFor({"\"msg\":\"received packet\""}, 2)) << collector.Output();
  collector.Signal(SIGTERM);
  EXPECT_EQ(collector.WaitExit(), 0);
  std::vector<int64_t> listened, decoded;
  for (const json& line : collector.Logged("UDP Server: received packet")) {
    EXPECT_EQ(line.value("address", ""), from);
    // The default of -1 is no possible size, so a line without the field fails the comparison
    // below.
    listened.push_back(line.value("n_bytes", int64_t{-1}));
  }
  for (const json& line : collector.Logged("received packet")) {
    EXPECT_EQ(line.value("address", ""), from);
    decoded.push_back(line.value("n_bytes", int64_t{-1}));
  }
  // The datagram of 20 bytes was sent first. Since the two later ones are listed and it is not, it
  // was passed over and is not merely late.
  EXPECT_EQ(listened, (std::vector<int64_t>{21, 65507}));
  EXPECT_THAT(decoded, ::testing::UnorderedElementsAre(21, 65507));
}

TEST(Process, RecordsOfOneDatagramKeepTheirOrder) {
  const uint16_t port = ostrel::testing::FreePort();
  // One writer is needed for the order to mean anything: several would take records from the queue
  // side by side and could print them in another order.
  Collector collector(Env{{"NV_RUZU_SERVER_UDP_PORT", Port(port)},
                          {"NV_RUZU_OUTPUT_STDOUT_ENABLE", "true"},
                          {"NV_RUZU_OUTPUT_STDOUT_FORMAT", "json"},
                          {"NV_RUZU_OUTPUT_WRITER_POOL_SIZE", "1"}});
  ASSERT_TRUE(collector.WaitFor({"UDP Server: running"})) << collector.Output();
  ASSERT_TRUE(collector.WaitFor({"Writer running"})) << collector.Output();
  LoopbackSocket sender;
  // Thirty flows are the most that V5() builds, which gives a change of order the most room to
  // show.
  sender.SendTo(port, V5(30));
  ASSERT_TRUE(collector.WaitForRecords(30)) << collector.Output();
  collector.Signal(SIGTERM);
  EXPECT_EQ(collector.WaitExit(), 0);
  const auto records = collector.Records();
  ASSERT_EQ(records.size(), 30u);
  for (size_t i = 0; i < records.size(); ++i) {
    // V5() gave flow i a count of i + 1 bytes, so the position in the output must match: the first
    // record has 1 and the last has 30.
    EXPECT_EQ(records[i]["ruzu"]["in"]["bytes"], i + 1) << records[i].dump();
  }
}

TEST(Process, MonitorLogsTheRateOverItsInterval) {
  const uint16_t port = ostrel::testing::FreePort();
  // The interval is 10 seconds, so the test takes about that long; the wait of 15 seconds below
  // leaves room for a slow machine.
  Collector collector(Env{{"NV_RUZU_SERVER_UDP_PORT", Port(port)},
                          {"NV_RUZU_OUTPUT_MONITOR_ENABLE", "true"},
                          {"NV_RUZU_OUTPUT_MONITOR_INTERVAL", "10"}});
  ASSERT_TRUE(collector.WaitFor({"UDP Server: running"})) << collector.Output();
  ASSERT_TRUE(collector.WaitFor({"Monitor Output: running"})) << collector.Output();
  ASSERT_TRUE(collector.WaitFor({"Writer running"})) << collector.Output();
  LoopbackSocket sender;
  // The datagrams go out at once after start-up, so that all 95 records fall into the first
  // interval. Spread over two, they would give two lower rates.
  for (int i = 0; i < 19; ++i) sender.SendTo(port, V5(5));  // 95 records
  ASSERT_TRUE(collector.WaitFor({"Monitor Output: decoding rate: "}, 1, 15s)) << collector.Output();
  collector.Signal(SIGTERM);
  EXPECT_EQ(collector.WaitExit(), 0);
  // 95 records over 10 seconds are 9.5, and the collector prints 9. The total is chosen to tell
  // cutting off from rounding, which would print 10.
  const auto rates = collector.Logged("Monitor Output: decoding rate: 9 records/second");
  ASSERT_EQ(rates.size(), 1u) << collector.Output();
  EXPECT_EQ(rates[0].value("level", ""), "info");
}

// The counterpart of the two RiskIQ cases that end the start: with the export on as well, the same
// download setting is accepted. Reaching the listener and ending with status 0 is all that is
// asked; no download is awaited. The host setting points to loopback.
TEST(Process, RiskiqDownloadsWithTheExportEnabledStart) {
  const uint16_t port = ostrel::testing::FreePort();
  Collector collector(Env{{"NV_RUZU_SERVER_UDP_PORT", Port(port)},
                          {"NV_RUZU_DECODER_ENRICH_RISKIQ_ASN_ENABLE", "true"},
                          {"NV_RUZU_OUTPUT_RISKIQ_ENABLE", "true"},
                          {"NV_RUZU_OUTPUT_RISKIQ_HOST", "127.0.0.1"},
                          {"NV_RUZU_OUTPUT_RISKIQ_CUSTOMER_UUID",
                           "0f8fad5b-d9cb-469f-a165-70867728950e"},
                          {"NV_RUZU_OUTPUT_RISKIQ_CUSTOMER_ENCRYPTION_KEY",
                           "AAECAwQFBgcICQoLDA0ODw=="}});
  ASSERT_TRUE(collector.WaitFor({"UDP Server: running"})) << collector.Output();
  collector.Signal(SIGTERM);
  EXPECT_EQ(collector.WaitExit(), 0);
}

// ---------------------------------------------------------------------------
// Shutdown.

TEST(Process, ASignalDuringStartUpIsActedOnOnceWaitingBegins) {
  // Both rounds can use the same port, because the first collector has exited before the second is
  // started.
  const uint16_t port = ostrel::testing::FreePort();
  for (int signal : {SIGTERM, SIGINT}) {
    // Blocked from the first instruction on, so the signal is pending while
    // the collector still loads its settings.
    Collector collector(Env{{"NV_RUZU_SERVER_UDP_PORT", Port(port)}}, {.block_signals = true});
    // Sent without waiting for any line, so that it arrives as early as possible. A signal that
    // took its default action would kill the process, and the status would not be 0.
    collector.Signal(signal);
    // The name of the signal tells which of the two rounds failed.
    EXPECT_EQ(collector.WaitExit(), 0) << strsignal(signal) << "\n" << collector.Output();
  }
}

TEST(Process, ASecondSignalDuringShutdownChangesNothing) {
  const uint16_t port = ostrel::testing::FreePort();
  Collector collector(Env{{"NV_RUZU_SERVER_UDP_PORT", Port(port)},
                          {"NV_RUZU_OUTPUT_STDOUT_ENABLE", "true"},
                          {"NV_RUZU_OUTPUT_STDOUT_FORMAT", "json"}});
  ASSERT_TRUE(collector.WaitFor({"Writer running"})) << collector.Output();
  // Keep the pipeline busy while the signals arrive.
  LoopbackSocket sender;
  // 200 datagrams of 30 flows are up to 6000 records, enough to have work in the queues when the
  // signals come.
  for (int i = 0; i < 200; ++i) sender.SendTo(port, V5(30));
  // Two different signals are used because a second SIGTERM could merge with the first while that
  // is still pending. If shutdown put the default actions back, the SIGINT would kill the process.
  collector.Signal(SIGTERM);
  collector.Signal(SIGINT);
  // The status is all that is checked. How many of the records were printed is left open, as UDP
  // may drop datagrams in such a burst.
  EXPECT_EQ(collector.WaitExit(), 0) << collector.Output();
}

}  // namespace
}  // namespace ostrel::main
