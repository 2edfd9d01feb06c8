// Address attributes from the user's files and from reverse DNS, seen from
// outside: the collector's settings point at a metadata file, a file of
// host names and a dnsmasq on loopback, and its records carry what they
// give.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "testing/collector.h"
#include "testing/collector_names.h"
#include "testing/dns.h"
#include "testing/hex.h"
#include "testing/loopback.h"
#include "testing/userfile.h"

namespace ostrel::ipaddr {
namespace {

using namespace ostrel::testing::collector::names;
using ostrel::testing::Dnsmasq;
using ostrel::testing::TestFile;

// One NetRuzu v5 flow 10.0.0.1:443 -> 8.8.4.4:50000 over TCP.
const std::vector<uint8_t> kV5 = Bytes(
    {"0005 0001 00002710 5F5E1000 00000000 00000064 0000 0000",
     "0A000001 08080404 00000000 0003 0004 0000000A 000005DC 00000FA0 00002328 01BB C350"
     "00 12 06 00 0000 0000 18 18 0000"});

// A name server that answers does so in milliseconds; the long time-out
// only keeps a machine busy with other work from turning an answer into a
// miss.
constexpr const char* kLookupTimeoutMs = "10000";

// The name server of these tests: its own address, so that it never meets
// the servers of other test programs.
constexpr const char* kServer = "127.0.53.2";

testing::Env Settings(std::initializer_list<std::pair<const std::string, std::string>> more) {
  testing::Env env =
      testing::StdoutEnv({{"NV_RUZU_DECODER_ENRICH_DNS_ENABLE", "true"},
                          {"NV_RUZU_DECODER_ENRICH_DNS_NAMESERVER_IP", kServer},
                          {"NV_RUZU_DECODER_ENRICH_DNS_NAMESERVER_TIMEOUT", kLookupTimeoutMs}});
  for (const auto& [key, value] : more) env[key] = value;
  return env;
}

json OneRecord(Collector& collector, const LoopbackSocket& exporter) {
  EXPECT_TRUE(collector.WaitFor({"\"msg\":\"UDP Server: running\""})) << collector.Output();
  exporter.SendTo(collector.port(), kV5);
  EXPECT_TRUE(collector.WaitForRecordsFrom(exporter.ip(), 1, std::chrono::seconds(30)))
      << collector.Output();
  std::vector<json> records = collector.RecordsFrom(exporter.ip());
  return records.empty() ? json() : records.front();
}

TEST(AddressUserFiles, AFlowsAddressesGetTheirNamesAndMetadata) {
  Dnsmasq server(kServer, {{"4.4.8.8.in-addr.arpa", "dns.example."},
                           {"1.0.0.10.in-addr.arpa", "src.lab.example"},
                           {"1.0.53.127.in-addr.arpa", "exporter.lab.example"}});
  if (!server.why().empty()) GTEST_SKIP() << server.why();
  TestFile metadata(
      "10.0.0.0/8: {name: corp, tags: [a], metadata: {.site: north}}\n"
      "10.0.0.1: {tags: [b], vlan: 20, internal: true}\n");
  Collector collector(Settings({{"NV_RUZU_DECODER_ENRICH_IPADDR_METADATA_ENABLE", "true"},
                                {"NV_RUZU_DECODER_ENRICH_IPADDR_METADATA_USERDEF_PATH", metadata.path()}}));
  LoopbackSocket exporter("127.53.0.1");
  const json r = OneRecord(collector, exporter);
  SCOPED_TRACE(r.dump());
  EXPECT_EQ(Text(r, "ruzu.src.host.name"), "src.lab.example");
  EXPECT_EQ(Text(r, "ruzu.dst.host.name"), "dns.example");
  EXPECT_EQ(Text(r, "ruzu.export.host.name"), "exporter.lab.example");
  EXPECT_EQ(Text(r, "ruzu.src.ip.subnet.name"), "corp");
  EXPECT_EQ(Text(r, "ruzu.src.ip.subnet.tags"), R"(["a","b"])");
  EXPECT_EQ(Text(r, "ruzu.src.vlan.tag.id"), "20");
  EXPECT_EQ(Text(r, "ruzu.src.site"), "north");
  EXPECT_EQ(Text(r, "ruzu.dst.ip.subnet.name"), "<absent>");
  EXPECT_EQ(collector.Logged("Hostname Enricher: started").size(), 1u);
}

TEST(AddressUserFiles, WithPrivateLookupsOffNoQueryLeavesForAPrivateAddress) {
  Dnsmasq server(kServer, {{"4.4.8.8.in-addr.arpa", "dns.example"},
                           {"1.0.0.10.in-addr.arpa", "src.lab.example"}});
  if (!server.why().empty()) GTEST_SKIP() << server.why();
  Collector collector(Settings({{"NV_RUZU_DECODER_ENRICH_DNS_RESOLVE_PRIVATE", "false"}}));
  LoopbackSocket exporter("127.53.0.2");
  const json r = OneRecord(collector, exporter);
  SCOPED_TRACE(r.dump());
  EXPECT_EQ(Text(r, "ruzu.src.host.name"), "10.0.0.1");
  EXPECT_EQ(Text(r, "ruzu.export.host.name"), "127.53.0.2");
  EXPECT_EQ(Text(r, "ruzu.dst.host.name"), "dns.example");
  const std::string log = server.Log();
  EXPECT_NE(log.find("query[PTR] 4.4.8.8.in-addr.arpa"), std::string::npos) << log;
  EXPECT_EQ(log.find("1.0.0.10.in-addr.arpa"), std::string::npos) << log;
  EXPECT_EQ(log.find("127.in-addr.arpa"), std::string::npos) << log;
}

TEST(AddressUserFiles, AMetadataFileThatCannotBeReadStopsTheStart) {
  TestFile metadata("10.0.0.1: {vlan: twenty}\n");
  Collector collector(Settings({{"NV_RUZU_DECODER_ENRICH_IPADDR_METADATA_USERDEF_PATH", metadata.path()}}));
  EXPECT_EQ(collector.WaitExit(), 2) << collector.Output();
  EXPECT_NE(collector.Output().find("IP Metadata Enricher initialization failed: IP Metadata Enricher: "
                                    "Could not parse user-defined metadata values in " + metadata.path()),
            std::string::npos)
      << collector.Output();
}

}  // namespace
}  // namespace ostrel::ipaddr
