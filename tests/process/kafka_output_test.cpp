// The collector with the Kafka output on: NetRuzu v5 flows sent to it over
// loopback reach a mock Kafka cluster started by the test on 127.0.0.1, one
// message per flow; a producer that cannot start ends the process.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "testing/collector.h"
#include "testing/collector_names.h"
#include "testing/hex.h"
#include "testing/http/server.h"
#include "testing/kafka/mock_cluster.h"
#include "testing/loopback.h"

namespace ostrel::outputs::kafka {
namespace {

using namespace ostrel::testing::collector::names;

// The flow alone, without a datagram header: each test puts its own header in front, with the
// number of flows that follow.
constexpr std::string_view kFlow =
    "0A000001 0A000002 00000000 0003 0004 0000000A 000005DC 00000FA0 00002328 01BB C350"
    "00 12 06 B8 3B41 0000 18 00 0000";

// Standard output is on beside Kafka because the tests compare the messages with the records
// printed there. The port is a parameter since the caller must send its datagrams to the same one.
Env Settings(uint16_t port, std::string brokers) {
  return {{"NV_RUZU_SERVER_UDP_IP", "127.0.0.1"},
          {"NV_RUZU_SERVER_UDP_PORT", std::to_string(port)},
          {"NV_RUZU_OUTPUT_STDOUT_ENABLE", "true"},
          {"NV_RUZU_OUTPUT_STDOUT_FORMAT", "json"},
          {"NV_RUZU_OUTPUT_KAFKA_ENABLE", "true"},
          {"NV_RUZU_OUTPUT_KAFKA_BROKERS", std::move(brokers)},
          {"NV_RUZU_OUTPUT_KAFKA_TOPIC", "flows"},
          {"NV_RUZU_OUTPUT_KAFKA_TIMEOUT", "5"},
          {"NV_RUZU_OUTPUT_KAFKA_PRODUCER_FLUSH_FREQUENCY", "100"}};
}

// The path is checked from end to end: a datagram of two flows goes in, and the messages read back
// from the mock cluster must equal the printed records.
TEST(KafkaProcess, EachFlowOfAV5DatagramIsOneMessageKeyedByTheExporter) {
  testing::kafka::MockCluster cluster;
  cluster.CreateTopic("flows", 2);
  const uint16_t port = testing::FreePort();
  Collector collector(Settings(port, cluster.bootstraps()));
  // One such line is awaited for each worker, so that the whole pool has its producers before the
  // first flow arrives.
  ASSERT_TRUE(collector.WaitFor({"\"msg\":\"Kafka Output: running\""}, collector.workers()))
      << collector.Output();
  ASSERT_TRUE(collector.WaitFor({"\"msg\":\"UDP Server: running\""})) << collector.Output();

  const std::string flow(kFlow);
  testing::LoopbackSocket exporter;
  // The header announces 0002 flows and a sequence number of 0x3E8, which is 1000. The first
  // flow's record carries 1000 and the second's 1001, as the last two checks expect.
  exporter.SendTo(port, testing::Hex("0005 0002 00002710 5F5E1000 00000000 000003E8 01 02 4064" +
                                     flow + flow));
  ASSERT_TRUE(collector.WaitForRecords(2)) << collector.Output();
  // Reading starts once both records are printed, but printing and producing are separate outputs,
  // so the size is still checked before the messages are used.
  const auto messages = testing::kafka::Consume(cluster.bootstraps(), "flows", 2);
  ASSERT_EQ(messages.size(), 2u) << collector.Output();
  // The same records the standard output prints, as nested JSON.
  std::vector<json> printed = collector.Records();
  std::vector<json> sent;
  for (const auto& m : messages) {
    // The key is optional, and a message without one would not equal this string. Both flows came
    // from the same exporter, so both have its address.
    EXPECT_EQ(m.key, std::optional<std::string>("127.0.0.1"));
    sent.push_back(json::parse(m.value));
    // Compact, the members in ascending order.
    EXPECT_EQ(m.value, sent.back().dump());
  }
  // Several workers may deliver and print in either order, so both lists are sorted before they
  // are compared. The two flows have the same bytes, which leaves the sequence number to put 1000
  // before 1001.
  std::sort(printed.begin(), printed.end());
  std::sort(sent.begin(), sent.end());
  EXPECT_EQ(sent, printed);
  EXPECT_EQ(testing::Text(sent[0], "ruzu.seq_num"), "1000");
  EXPECT_EQ(testing::Text(sent[1], "ruzu.seq_num"), "1001");
}

// A pool size far beyond any use starts the most workers, says so and
// delivers; the threads stay bounded (the uncapped pool started producers
// until the process aborted).
TEST(KafkaProcess, AnAbsurdPoolSizeStartsTheMostWorkers) {
  testing::kafka::MockCluster cluster;
  cluster.CreateTopic("flows", 1);
  const uint16_t port = testing::FreePort();
  Env env = Settings(port, cluster.bootstraps());
  // The number is 1000 times 2^31, or 500 times 2^32, so its low 32 bits are all zero. Cut to 32
  // bits it would turn into 0 and never meet the upper limit.
  env["NV_RUZU_OUTPUT_KAFKA_POOL_SIZE"] = "2147483648000";
  Collector collector(env);
  // The writers start once every producer has.
  ASSERT_TRUE(collector.WaitFor({"\"msg\":\"Writer running\""}, 1, std::chrono::seconds(60)))
      << collector.Output();
  const auto warned = collector.Logged(
      "Outputs: NV_RUZU_OUTPUT_KAFKA_POOL_SIZE is above the most workers; 256 workers are started");
  ASSERT_EQ(warned.size(), 1u) << collector.Output();
  EXPECT_EQ(warned[0].value("level", ""), "warn");
  // Each producer's own threads and its worker's tasks, and the rest of the
  // collector.
  EXPECT_LT(collector.Threads(), 2000u);

  const std::string flow(kFlow);
  testing::LoopbackSocket exporter;
  exporter.SendTo(port,
                  testing::Hex("0005 0001 00002710 5F5E1000 00000000 000003E8 01 02 4064" + flow));
  ASSERT_TRUE(collector.WaitForRecords(1)) << collector.Output();
  const auto messages = testing::kafka::Consume(cluster.bootstraps(), "flows", 1);
  ASSERT_EQ(messages.size(), 1u) << collector.Output();
  EXPECT_EQ(json::parse(messages[0].value), collector.Records()[0]);
  // Counted again after a delivery, in case sending adds threads. With 256 workers the bound
  // leaves a little under 8 threads for each, the rest of the collector included.
  EXPECT_LT(collector.Threads(), 2000u);
  // A wait of zero returns at once, and an empty result means that the process is still running.
  EXPECT_FALSE(collector.WaitExit(std::chrono::milliseconds(0)).has_value()) << collector.Output();
}

// A start that must fail, with the exit status and the one line it has to leave behind. Status 2
// goes with a producer that could not start, status 1 with a setting that was refused.
struct StartCase {
  std::string name;
  Env env;  // beside Settings(), which it overrides
  int status;
  std::string msg;
  std::string code;
  std::string reason;  // a part of it
};

class KafkaStart : public ::testing::TestWithParam<StartCase> {};

// The mock cluster runs in every case, so a case about certificates or settings cannot fail merely
// because no broker is there. The case without a broker overrides the address instead.
TEST_P(KafkaStart, EndsTheProcess) {
  const StartCase& c = GetParam();
  testing::kafka::MockCluster cluster;
  Env env = Settings(testing::FreePort(), cluster.bootstraps());
  for (const auto& [name, value] : c.env) env[name] = value;
  Collector collector(env);
  // If the time runs out there is no status, which does not equal the expected one either.
  EXPECT_EQ(collector.WaitExit(std::chrono::seconds(20)), c.status) << collector.Output();
  const auto lines = collector.Logged(c.msg);
  // The failure must be reported once, however many workers the pool has. The assertion also
  // guards lines[0] below.
  ASSERT_EQ(lines.size(), 1u) << collector.Output();
  EXPECT_EQ(lines[0].value("code", ""), c.code);
  EXPECT_NE(lines[0].value("reason", "").find(c.reason), std::string::npos) << lines[0].dump();
}

// The cases are built when GoogleTest registers them, before any test runs, so the port of the
// first case is picked then and must still be unused when the case starts. The two CA cases differ
// in the client certificate and key: the CA file has to be refused with them and without them.
std::vector<StartCase> StartCases() {
  const auto& files = testing::http::Certificates();
  return {
      {"NoBrokerAnswers",
       {{"NV_RUZU_OUTPUT_KAFKA_BROKERS", "127.0.0.1:" + std::to_string(testing::FreePort())},
        {"NV_RUZU_OUTPUT_KAFKA_TIMEOUT", "1"}},
       2,
       "failed to initialize kafka producer",
       "kafka/cannot-initialize-producer",
       "no broker answered"},
      {"ACAFileWithoutCertificates",
       {{"NV_RUZU_OUTPUT_KAFKA_TLS_ENABLE", "true"},
        {"NV_RUZU_OUTPUT_KAFKA_TLS_CA_CERT_FILEPATH", files.noPem},
        {"NV_RUZU_OUTPUT_KAFKA_TLS_CERT_FILEPATH", files.clientCert},
        {"NV_RUZU_OUTPUT_KAFKA_TLS_KEY_FILEPATH", files.clientKey}},
       2,
       "failed to initialize kafka producer",
       "kafka/cannot-initialize-producer",
       "invalid cert.pem file"},
      {"ACAFileAloneWithoutCertificates",
       {{"NV_RUZU_OUTPUT_KAFKA_TLS_ENABLE", "true"},
        {"NV_RUZU_OUTPUT_KAFKA_TLS_CA_CERT_FILEPATH", files.noPem}},
       2,
       "failed to initialize kafka producer",
       "kafka/cannot-initialize-producer",
       "invalid cert.pem file"},
      // Settings are checked with the output off too.
      {"AnEmptyTopicWhileOff",
       {{"NV_RUZU_OUTPUT_KAFKA_ENABLE", "false"}, {"NV_RUZU_OUTPUT_KAFKA_TOPIC", ""}},
       1,
       "exiting ostrel because of invalid configuration",
       "config/invalid",
       "Topic"},
      {"AProducerTimeoutOf4WhileOff",
       {{"NV_RUZU_OUTPUT_KAFKA_ENABLE", "false"}, {"NV_RUZU_OUTPUT_KAFKA_PRODUCER_TIMEOUT", "4"}},
       1,
       "exiting ostrel because of invalid configuration",
       "config/invalid",
       "ProducerTimeout"},
  };
}

// The names become part of the test names, so they must be unique and hold no blanks or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Kafka, KafkaStart, ::testing::ValuesIn(StartCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ostrel::outputs::kafka
