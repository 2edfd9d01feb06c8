// The collector as a process with the RiskIQ export on: flows decoded from
// datagrams reach a receiver on loopback sealed under the customer's key,
// and the settings that cannot work end the start with their statuses.

#include <signal.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "testing/collector.h"
#include "testing/collector_names.h"
#include "testing/hex.h"
#include "testing/loopback.h"
#include "testing/riskiq/receiver.h"

namespace ostrel::outputs::riskiq {
namespace {

using namespace ostrel::testing::collector::names;

// The customer the export runs for. The datagram starts with these 36 characters in the clear, and
// the same id goes to Open to unseal the rest.
constexpr std::string_view kUuid = "0f8fad5b-d9cb-469f-a165-70867728950e";
// Has to stay the same key as the hex bytes the first test passes to Open; change one without the
// other and the datagram no longer opens.
constexpr std::string_view kKey = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";

// The export on, to `port` of 127.0.0.1, and the listener on a free port.
Env ExportTo(uint16_t port) {
  // A setup that starts cleanly as it stands. Both tests assign over single entries afterwards, so
  // a later value replaces the one given here.
  return Env{{"NV_RUZU_SERVER_UDP_IP", "127.0.0.1"},
             {"NV_RUZU_SERVER_UDP_PORT", std::to_string(ostrel::testing::FreePort())},
             {"NV_RUZU_OUTPUT_RISKIQ_ENABLE", "true"},
             {"NV_RUZU_OUTPUT_RISKIQ_HOST", "127.0.0.1"},
             {"NV_RUZU_OUTPUT_RISKIQ_PORT", std::to_string(port)},
             {"NV_RUZU_OUTPUT_RISKIQ_CUSTOMER_UUID", std::string(kUuid)},
             {"NV_RUZU_OUTPUT_RISKIQ_CUSTOMER_ENCRYPTION_KEY", std::string(kKey)}};
}

// An IPFIX flow from the private 10.0.0.5, translated to the public
// 93.184.216.34, to 8.8.8.8.
const std::vector<uint8_t> kNattedFlow =
    Bytes({"000A 0000 5F5E1000 00000064 00000007",
           Set(2,
               "0100 000B 0008 0004 000C 0004 00E1 0004 0007 0002 000B 0002 0004 0001 0006 0001"
               "     0001 0008 0002 0008 0098 0008 0099 0008"),
           Set(256,
               "0A000005 08080808 5DB8D822 C738 01BB 06 12 00000000000005DC 000000000000000A"
               "00000174876E8000 00000174876E83E8")});
// A NetRuzu v5 flow between 10.0.0.1 and 10.0.0.2.
const std::vector<uint8_t> kPrivateFlow =
    Hex("0005000100002710500000000000000000000000010200000a0000010a00000200000000000300"
        "040000000a000005dc00000fa00000232801bbc350001206000000000018000000");

TEST(Process, RiskiqExportSendsTheFlowsPublicAddressesSealed) {
  testing::riskiq::Receiver receiver;
  Env env = ExportTo(receiver.port());
  env["NV_RUZU_LOGGER_LEVEL"] = "debug";
  env["NV_RUZU_OUTPUT_STDOUT_ENABLE"] = "true";
  env["NV_RUZU_OUTPUT_STDOUT_FORMAT"] = "json";
  Collector collector(env);
  // UDP does not resend, so a datagram sent before the listener is up would be lost and the wait
  // for two records would fail.
  ASSERT_TRUE(collector.WaitFor({"UDP Server: running"})) << collector.Output();
  ASSERT_TRUE(collector.WaitFor({"RiskIQ Output: running"})) << collector.Output();

  LoopbackSocket exporter;
  // The private flow goes first on purpose: if it were exported, its datagram would be expected
  // ahead of the other and the address checks below would fail on it.
  exporter.SendTo(collector.port(), kPrivateFlow);
  exporter.SendTo(collector.port(), kNattedFlow);
  // Standard output comes after the export: both records have been handed
  // to it once both are printed.
  ASSERT_TRUE(collector.WaitForRecords(2)) << collector.Output();

  const auto datagram = receiver.Receive();
  ASSERT_TRUE(datagram.has_value()) << collector.Output();
  EXPECT_EQ(datagram->substr(0, kUuid.size()), kUuid);
  // The bytes behind kKey, in the raw form Open takes.
  const std::vector<uint8_t> key =
      Hex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
  auto opened = testing::riskiq::Open(*datagram, kUuid, key);
  ASSERT_TRUE(opened.has_value()) << opened.error();
  const auto& record = opened->record;
  // The translated source from the template's field 00E1, 5DB8D822, and not the private 0A000005
  // that the flow also carries.
  EXPECT_EQ(record.srcip(), "93.184.216.34");
  EXPECT_EQ(record.dstip(), "8.8.8.8");
  // C738 in the datagram: 0xC7 * 256 + 0x38 = 50944 + 56 = 51000.
  EXPECT_EQ(record.srcport(), 51000u);
  EXPECT_EQ(record.dstport(), 443u);
  EXPECT_EQ(record.protocol(), 6u);
  EXPECT_EQ(record.tcpflags(), 0x12u);
  EXPECT_EQ(record.bytes(), 1500u);
  EXPECT_EQ(record.packets(), 10u);
  EXPECT_EQ(record.starttimestamp(), 1600000000000u);
  // Milliseconds, like the start: the two values in the datagram differ by 0x3E8, which is 1000.
  EXPECT_EQ(record.endtimestamp(), 1600000001000u);

  // The private flow sends nothing.
  EXPECT_FALSE(receiver.Receive(300ms).has_value());
  // Two records went in and one line came out, so the private flow was dropped before the sending
  // step, not lost on the way.
  EXPECT_EQ(collector.Logged("RiskIQ Output: sending flow record to risk iq").size(), 1u)
      << collector.Output();
  // The key is a secret, even at level debug.
  EXPECT_THAT(collector.Output(), ::testing::Not(HasSubstr(kKey)));
  collector.Signal(SIGTERM);
  // WaitExit gives an optional, so a process still running when the wait ends fails this
  // comparison too.
  EXPECT_EQ(collector.WaitExit(), 0);
}

// One start that must fail: env is laid over ExportTo's settings, and the rest describes the
// single log line that ends the process.
struct ExitCase {
  std::string name;
  Env env;
  // 1 goes with a fatal line for settings refused by validation, 2 with a panic line for an output
  // that could not be built.
  int status;
  std::string level;
  std::string message;
  std::string code;
  // Only a part of the logged reason; level and code are compared whole.
  std::string reason;
};

class RiskiqExitTest : public ::testing::TestWithParam<ExitCase> {};

TEST_P(RiskiqExitTest, EndsTheStart) {
  const ExitCase& c = GetParam();
  // No receiver is opened, since the process is expected to end before it has a flow to send.
  Env env = ExportTo(ostrel::testing::FreePort());
  for (const auto& [name, value] : c.env) env[name] = value;
  Collector collector(env);
  const auto status = collector.WaitExit();
  ASSERT_TRUE(status.has_value()) << collector.Output();
  EXPECT_EQ(*status, c.status) << collector.Output();
  const auto ending = collector.Logged(c.message);
  // Fatal when it fails, because the checks below index the first line.
  ASSERT_EQ(ending.size(), 1u) << collector.Output();
  // A missing field reads as an empty string, so it shows up as a mismatch instead of an
  // exception.
  EXPECT_EQ(ending[0].value("level", ""), c.level);
  EXPECT_EQ(ending[0].value("code", ""), c.code);
  EXPECT_THAT(ending[0].value("reason", ""), HasSubstr(c.reason));
  const std::string key = env["NV_RUZU_OUTPUT_RISKIQ_CUSTOMER_ENCRYPTION_KEY"];
  // An empty string is a substring of any output, so the check would fail without this guard.
  if (!key.empty()) {
    EXPECT_THAT(collector.Output(), ::testing::Not(HasSubstr(key)));
  }
}

// The first two keys pass validation and fail when the output is built: 32 base64 characters make
// 32 / 4 * 3 = 24 bytes, and the asterisk stands at offset 21 counted from zero. The port case
// shows that settings are validated even with the export off. Case names become part of the test
// names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Process, RiskiqExitTest,
    ::testing::Values(
        ExitCase{
            "TwentyFourByteKey",
            {{"NV_RUZU_OUTPUT_RISKIQ_CUSTOMER_ENCRYPTION_KEY", "AAECAwQFBgcICQoLDA0ODxAREhMUFRYX"}},
            2,
            "panic",
            "RiskIQ Output: failed to initialize encryption mechanism",
            "riskiq/initialization-failure",
            "invalid key size 24"},
        ExitCase{"KeyNotBase64",
                 {{"NV_RUZU_OUTPUT_RISKIQ_CUSTOMER_ENCRYPTION_KEY", "AAECAwQFBgcICQoLDA0OD*=="}},
                 2,
                 "panic",
                 "RiskIQ Output: failed to base64 decode encryption key",
                 "riskiq/initialization-failure",
                 "illegal base64 data at input byte 21"},
        ExitCase{"PortZeroWithTheExportOff",
                 {{"NV_RUZU_OUTPUT_RISKIQ_ENABLE", "false"}, {"NV_RUZU_OUTPUT_RISKIQ_PORT", "0"}},
                 1,
                 "fatal",
                 "exiting ostrel because of invalid configuration",
                 "config/invalid",
                 "Port"},
        ExitCase{"EnabledWithoutKey",
                 {{"NV_RUZU_OUTPUT_RISKIQ_CUSTOMER_ENCRYPTION_KEY", ""}},
                 1,
                 "fatal",
                 "exiting ostrel because of invalid configuration",
                 "config/invalid",
                 "CustomerEncryptionKey"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ostrel::outputs::riskiq
