// Address lookups seen from outside when their peers fail: a name server
// that never answers delays only the datagrams whose addresses miss the
// cache, each by about one lookup's time limit, and says so; and settings
// of the address cache that would keep a core busy are raised.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "testing/collector.h"
#include "testing/collector_names.h"
#include "testing/dns.h"
#include "testing/hex.h"
#include "testing/loopback.h"

namespace ostrel::ipaddr {
namespace {

using namespace ostrel::testing::collector::names;
using ostrel::testing::SilentServer;

// The name server of these tests: its own address, so that it never meets
// the servers of other test programs.
constexpr const char* kServer = "127.0.53.9";
constexpr int kTimeoutMs = 2000;

// A NetRuzu v5 datagram of `flows` TCP flows 20.<net>.0.i:443 ->
// 20.<net + 1>.0.i:50000: public addresses, two new ones a flow.
std::vector<uint8_t> V5(int flows, int net) {
  char header[64];
  std::snprintf(header, sizeof header, "0005 %04X 00002710 5F5E1000 00000000 00000064 0000 0000",
                flows);
  std::vector<uint8_t> bytes = Bytes({header});
  for (int i = 0; i < flows; ++i) {
    char flow[160];
    std::snprintf(flow, sizeof flow,
                  "14%02X00%02X 14%02X00%02X 00000000 0003 0004 0000000A 000005DC 00000FA0 "
                  "00002328 01BB C350 00 12 06 00 0000 0000 18 18 0000",
                  net, i + 1, net + 1, i + 1);
    const std::vector<uint8_t> more = Bytes({flow});
    bytes.insert(bytes.end(), more.begin(), more.end());
  }
  return bytes;
}

TEST(AddressLookups, ASilentNameServerDelaysOnlyTheDatagramThatMisses) {
  SilentServer server(kServer);
  if (!server.why().empty()) GTEST_SKIP() << server.why();
  Collector collector(testing::StdoutEnv(
      {{"NV_RUZU_DECODER_ENRICH_DNS_ENABLE", "true"},
       {"NV_RUZU_DECODER_ENRICH_DNS_NAMESERVER_IP", kServer},
       {"NV_RUZU_DECODER_ENRICH_DNS_NAMESERVER_TIMEOUT", std::to_string(kTimeoutMs)}}));
  ASSERT_TRUE(testing::WaitUntilRunning(collector)) << collector.Output();
  LoopbackSocket missing("127.53.9.1");
  LoopbackSocket cached("127.53.9.2");
  // The second exporter's addresses, and its own, are cached first.
  const std::vector<uint8_t> known = V5(2, 50);
  cached.SendTo(collector.port(), known);
  ASSERT_TRUE(collector.WaitForRecordsFrom(cached.ip(), 2, 30s)) << collector.Output();

  // 30 flows of new addresses, then the cached exporter again: its records
  // come out while the first datagram's lookups wait, and those end
  // together, at about one time limit, not one after another.
  missing.SendTo(collector.port(), V5(30, 10));
  cached.SendTo(collector.port(), known);
  ASSERT_TRUE(collector.WaitForRecordsFrom(cached.ip(), 4, 30s)) << collector.Output();
  EXPECT_TRUE(collector.RecordsFrom(missing.ip()).empty()) << collector.Output();
  ASSERT_TRUE(collector.WaitForRecordsFrom(missing.ip(), 30, std::chrono::milliseconds(5 * kTimeoutMs)))
      << collector.RecordsFrom(missing.ip()).size() << " records\n"
      << collector.Output();

  // Every address kept its text as its name, and each lookup that timed out
  // said so.
  const std::vector<json> records = collector.RecordsFrom(missing.ip());
  for (int i = 0; i < 30; ++i) {
    const json& r = records.at(static_cast<size_t>(i));
    const std::string src = "20.10.0." + std::to_string(i + 1);
    EXPECT_EQ(Text(r, "ruzu.src.host.name"), src) << r.dump();
    EXPECT_EQ(Text(r, "ruzu.dst.host.name"), "20.11.0." + std::to_string(i + 1)) << r.dump();
    EXPECT_EQ(Text(r, "ruzu.export.host.name"), missing.ip()) << r.dump();
    const std::string line = "Hostname Enricher: reverse lookup of " + src + " timed out after " +
                             std::to_string(kTimeoutMs) + " ms";
    const std::vector<json> warned = collector.Logged(line);
    ASSERT_EQ(warned.size(), 1u) << line << "\n" << collector.Output();
    EXPECT_EQ(warned[0].value("level", ""), "warn");
  }
  EXPECT_EQ(collector.Logged("Hostname Enricher: reverse lookup of " + missing.ip() +
                             " timed out after " + std::to_string(kTimeoutMs) + " ms")
                .size(),
            1u);
  EXPECT_GE(server.received(), 61);
}

TEST(AddressLookups, ACustodianPassDelayBelowOneMillisecondIsRaised) {
  struct Case {
    std::string delay;
    std::string warning;  // empty: none
  };
  const Case cases[] = {
      {"0", "IP Enricher: custodian pass delay of 0 ms raised to 1 ms"},
      {"-1", "IP Enricher: custodian pass delay of -1 ms raised to 1 ms"},
      {"1", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delay);
    Collector collector(
        testing::StdoutEnv({{"NV_RUZU_DECODER_ENRICH_IPADDR_CUSTODIAN_PASS_DELAY", c.delay}}));
    ASSERT_TRUE(testing::WaitUntilRunning(collector)) << collector.Output();
    ASSERT_TRUE(collector.WaitFor({"IP Enricher: custodian expiration checker is running"}))
        << collector.Output();
    const std::vector<json> raised = collector.LogsAbout("custodian pass delay");
    if (c.warning.empty()) {
      EXPECT_TRUE(raised.empty()) << collector.Output();
      continue;
    }
    ASSERT_EQ(raised.size(), 1u) << collector.Output();
    EXPECT_EQ(raised[0].value("level", ""), "warn");
    EXPECT_EQ(raised[0].value("msg", ""), c.warning);
  }
}

}  // namespace
}  // namespace ostrel::ipaddr
