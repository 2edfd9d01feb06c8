// Names that enrichment gives records, seen from outside: service names of
// ports, interface attributes polled from the exporter's SNMP agent (snmpd
// on loopback, or one that never answers), and the user files of record
// enrichment that start-up refuses when they are bad.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "testing/collector.h"
#include "testing/collector_names.h"
#include "testing/hex.h"
#include "testing/loopback.h"
#include "testing/snmpd.h"

namespace ostrel::decoder::nflow::decode {
namespace {

using namespace ostrel::testing::collector::names;
using ostrel::testing::Snmpd;

// A NetRuzu v5 flow 10.0.0.1:443 -> 8.8.4.4:22 over TCP, input interface
// `in`, output interface 4.
std::vector<uint8_t> V5(uint16_t in) {
  char interfaces[16];
  std::snprintf(interfaces, sizeof interfaces, "%04X 0004", in);
  return Bytes({"0005 0001 00002710 5F5E1000 00000000 00000064 0000 0000",
                "0A000001 08080404 00000000", interfaces,
                "0000000A 000005DC 00000FA0 00002328 01BB 0016 00 12 06 00 0000 0000 18 18 0000"});
}

// The environment of a collector that asks the SNMP agent on loopback port
// `port` about its exporters' interfaces; `more` adds settings.
Env SnmpEnv(uint16_t port, Env more) {
  more["NV_RUZU_DECODER_ENRICH_SNMP_ENABLE"] = "true";
  more["NV_RUZU_DECODER_ENRICH_SNMP_PORT"] = std::to_string(port);
  return testing::StdoutEnv(more);
}

TEST(EnrichNames, PortsAreNamedByTheirService) {
  Collector collector(testing::StdoutEnv());
  ASSERT_TRUE(testing::WaitUntilRunning(collector)) << collector.Output();
  LoopbackSocket exporter("127.0.0.1");
  exporter.SendTo(collector.port(), V5(3));
  ASSERT_TRUE(collector.WaitForRecordsFrom("127.0.0.1", 1)) << collector.Output();
  const json r = collector.RecordsFrom("127.0.0.1").at(0);
  EXPECT_EQ(Text(r, "ruzu.dst.l4.port.name"), "ssh (TCP/22)") << r.dump();
  EXPECT_EQ(Text(r, "ruzu.src.l4.port.name"), "https (TCP/443)") << r.dump();
  // Polling is off: the interfaces are named by their indexes.
  EXPECT_EQ(Text(r, "ruzu.in.netif.name"), "index: 3") << r.dump();
  EXPECT_EQ(Text(r, "ruzu.out.netif.name"), "index: 4") << r.dump();
}

TEST(EnrichNames, InterfacesPolledFromTheExportersAgent) {
  Snmpd agent("ostrel-test", {{".1.3.6.1.2.1.31.1.1.1.1.1", "octet_str", "eth-one"},
                              {".1.3.6.1.2.1.2.2.1.2.1", "octet_str", "\"Ethernet port one\""},
                              {".1.3.6.1.2.1.2.2.1.3.1", "integer", "6"},
                              {".1.3.6.1.2.1.31.1.1.1.15.1", "unsigned", "10000"}});
  Collector collector(SnmpEnv(agent.port(), {{"NV_RUZU_DECODER_ENRICH_SNMP_COMMUNITY", "ostrel-test"},
                                             {"NV_RUZU_DECODER_ENRICH_SNMP_VERSION", "2"}}));
  ASSERT_TRUE(testing::WaitUntilRunning(collector)) << collector.Output();
  LoopbackSocket exporter("127.0.0.1");
  // The first records meet the placeholder while the poll runs; the answer
  // is there for the records after it.
  json named;
  for (int i = 0; i < 50 && named.is_null(); ++i) {
    exporter.SendTo(collector.port(), V5(1));
    std::this_thread::sleep_for(100ms);
    for (const json& r : collector.RecordsFrom("127.0.0.1")) {
      if (Text(r, "ruzu.in.netif.name") == "eth-one") named = r;
    }
  }
  ASSERT_FALSE(named.is_null()) << collector.Output();
  EXPECT_EQ(Text(named, "ruzu.in.netif.descr"), "Ethernet port one") << named.dump();
  EXPECT_EQ(Text(named, "ruzu.in.netif.bandwidth.bw"), "10000000000") << named.dump();
  EXPECT_EQ(Text(named, "ruzu.in.netif.type.name"), "Ethernet CSMA/CD") << named.dump();
  // Interface 4 is unknown to the agent: its name is its index.
  EXPECT_EQ(Text(named, "ruzu.out.netif.name"), "index: 4") << named.dump();
  EXPECT_TRUE(collector.LogsAbout("fetching interface attributes failed").empty())
      << collector.Output();
}

TEST(EnrichNames, SilentAgentIsAskedOnceAndWarnedAboutOnce) {
  LoopbackSocket silent;  // bound, never answers
  Collector collector(SnmpEnv(silent.port(), {{"NV_RUZU_DECODER_ENRICH_SNMP_TIMEOUT", "1"},
                                              {"NV_RUZU_DECODER_ENRICH_SNMP_RETRIES", "1"}}));
  ASSERT_TRUE(testing::WaitUntilRunning(collector)) << collector.Output();
  LoopbackSocket exporter("127.0.0.1");
  exporter.SendTo(collector.port(), V5(7));
  ASSERT_TRUE(collector.WaitForRecordsFrom("127.0.0.1", 1)) << collector.Output();
  EXPECT_EQ(Text(collector.RecordsFrom("127.0.0.1").at(0), "ruzu.in.netif.name"), "index: 7");
  // 1 s and then 2 s for interface 7, the same for interface 4.
  ASSERT_TRUE(collector.WaitFor({"nflow: fetching interface attributes failed: ", "\"index\":7"}, 1,
                                10s))
      << collector.Output();
  exporter.SendTo(collector.port(), V5(7));
  ASSERT_TRUE(collector.WaitForRecordsFrom("127.0.0.1", 2)) << collector.Output();
  EXPECT_EQ(Text(collector.RecordsFrom("127.0.0.1").at(1), "ruzu.in.netif.name"), "index: 7");
  std::this_thread::sleep_for(4s);  // a second poll would have warned by now
  const std::vector<json> warnings = collector.LogsAbout("\"index\":7");
  ASSERT_EQ(warnings.size(), 1u) << collector.Output();
  EXPECT_EQ(warnings[0].value("level", ""), "warn");
  EXPECT_EQ(warnings[0].value("ip_addr", ""), "127.0.0.1");
}

// The user files of record enrichment: a bad one, a missing one and a
// directory in its place stop the start with the file's text.
TEST(EnrichNames, BadUserFilesStopTheStart) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("ostrel-apps-" + std::to_string(testing::FreePort()));
  std::filesystem::create_directories(dir / "settings.d");
  std::ofstream(dir / "not_an_address.yml") << "10.1.2.3:\n  8443: billing\nbilling-host:\n  443: x\n";
  std::ofstream(dir / "not_yaml.yml") << "10.1.2.3: [\n";
  std::ofstream(dir / "huge_rate.yml") << "192.0.2.10: 99999999999999999999999\n";
  const std::string directory = (dir / "settings.d").string();
  struct Case {
    std::string file;
    std::string setting;  // NV_RUZU_DECODER_ENRICH_<setting>_USERDEF_...
    std::string want;
  };
  const Case cases[] = {
      {"not_an_address.yml", "APP",
       "Provided user defined app key (billing-host) is not an IP address!"},
      {"not_yaml.yml", "APP", "Could not read user defined apps: yaml-cpp: error"},
      {"missing.yml", "APP",
       "Could not read user defined apps: open " + (dir / "missing.yml").string() +
           ": No such file or directory"},
      {"settings.d", "APP",
       "Could not read user defined apps: read " + directory + ": Is a directory"},
      {"settings.d", "SAMPLERATE",
       "Could not read sample rate settings: read " + directory + ": Is a directory"},
      {"huge_rate.yml", "SAMPLERATE",
       "Provided sample rate value for 192.0.2.10 is not an integer!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting + " " + c.file);
    // A relative path is taken under the settings path; enrichment off
    // still reads the file.
    const std::string prefix = "NV_RUZU_DECODER_ENRICH_" + c.setting + "_USERDEF_";
    Collector collector(testing::StdoutEnv({{"NV_RUZU_DECODER_SETTINGS_PATH", dir.string()},
                                            {"NV_RUZU_DECODER_ENRICH_ENABLE", "false"},
                                            {prefix + "ENABLE", "true"},
                                            {prefix + "PATH", c.file}}));
    EXPECT_EQ(collector.WaitExit(), 2) << collector.Output();
    EXPECT_NE(collector.Output().find(c.want), std::string::npos) << collector.Output();
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ostrel::decoder::nflow::decode
