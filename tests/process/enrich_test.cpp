// Record enrichment seen from outside: datagrams sent to the collector over
// loopback come out of its standard output enriched, or, with enrichment
// off, exactly as translation wrote them.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "testing/collector.h"
#include "testing/collector_names.h"
#include "testing/hex.h"
#include "testing/loopback.h"

namespace ostrel::decoder::nflow::decode {
namespace {

using namespace ostrel::testing::collector::names;

// A captured datagram beside the decoder's tests; a missing or empty file
// fails the test instead of sending nothing.
std::vector<uint8_t> Capture(const std::string& name) {
  const std::filesystem::path path = "../../src/decoder/nflow/decode/testdata/" + name;
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  if (bytes.empty()) throw std::runtime_error("no capture at " + path.string());
  return bytes;
}

// The collector with enrichment on, as it starts without settings.
Collector& Enriching() {
  static Collector collector(testing::StdoutEnv());
  static const bool running = testing::WaitUntilRunning(collector);
  (void)running;
  return collector;
}

// The records from `from` once there are `n` of them.
std::vector<json> RecordsFrom(Collector& collector, const LoopbackSocket& from, size_t n) {
  EXPECT_TRUE(collector.WaitForRecordsFrom(from.ip(), n)) << collector.Output();
  return collector.RecordsFrom(from.ip());
}

// One NetRuzu v5 flow 10.0.0.1:443 -> 8.8.4.4:50000 over TCP, 1,500 bytes,
// next hop 0.0.0.0, no AS numbers.
const std::vector<uint8_t> kV5 = Bytes(
    {"0005 0001 00002710 5F5E1000 00000000 00000064 0000 0000",
     "0A000001 08080404 00000000 0003 0004 0000000A 000005DC 00000FA0 00002328 01BB C350"
     "00 12 06 00 0000 0000 18 18 0000"});

// An IPFIX message of `sets`, its length counted.
std::vector<uint8_t> Ipfix(const std::string& sets) {
  std::vector<uint8_t> out = Bytes({"000A 0000 5F5E1000 00000064 00000007", sets});
  out[2] = static_cast<uint8_t>(out.size() >> 8);
  out[3] = static_cast<uint8_t>(out.size());
  return out;
}
// Options template 300: scope VRF id (234), option VRF name (236, variable
// length); VRF 3 is "blue".
const std::string kVrfOptions = Set(3, "012C 0002 0001 00EA 0004 00EC FFFF") +
                                Set(300, "00000003 04 626C7565 000000");
// Flow template 256: source, destination, protocol, ingress VRF; a flow in
// VRF 3.
const std::string kVrfFlow = Set(2, "0100 0004 0008 0004 000C 0004 0004 0001 00EA 0004") +
                             Set(256, "0A000001 08080404 06 00000003 000000");

TEST(Enrichment, VrfNamesAreThoseTheirExporterAnnounced) {
  LoopbackSocket announcing("127.0.0.1");
  LoopbackSocket other("127.0.0.2");
  const uint16_t port = Enriching().port();
  announcing.SendTo(port, Ipfix(kVrfOptions));
  std::this_thread::sleep_for(100ms);  // the names are in before the flow
  announcing.SendTo(port, Ipfix(kVrfFlow));
  other.SendTo(port, Ipfix(kVrfFlow));

  const std::vector<json> mine = RecordsFrom(Enriching(), announcing, 1);
  ASSERT_EQ(mine.size(), 1u);  // the options record fed the cache: no record of its own
  EXPECT_EQ(Text(mine[0], "ruzu.in.vrf.name"), "blue") << mine[0].dump();
  const std::vector<json> theirs = RecordsFrom(Enriching(), other, 1);
  ASSERT_EQ(theirs.size(), 1u);
  EXPECT_EQ(Text(theirs[0], "ruzu.in.vrf.name"), "unlearned (3)") << theirs[0].dump();
}

TEST(Enrichment, AddressesGetTheirAttributes) {
  LoopbackSocket exporter("127.0.0.3");
  exporter.SendTo(Enriching().port(), kV5);
  const std::vector<json> records = RecordsFrom(Enriching(), exporter, 1);
  ASSERT_EQ(records.size(), 1u);
  const json& r = records[0];
  SCOPED_TRACE(r.dump());
  const std::map<std::string, std::string> want = {
      // With no enricher on, the exporter is named by its address.
      {"ruzu.export.host.name", "127.0.0.3"},
      {"ruzu.src.as.asn", "0"},
      {"ruzu.src.as.org", "PRIVATE"},
      {"ruzu.src.as.label", "PRIVATE"},
      {"ruzu.src.host.name", "10.0.0.1"},
      {"ruzu.dst.as.asn", "0"},
      {"ruzu.dst.as.org", "PUBLIC"},
      {"ruzu.dst.as.label", "PUBLIC"},
      {"ruzu.dst.host.name", "8.8.4.4"},
      {"ruzu.locality", "public"},
      {"l4.proto.name", "TCP"},
  };
  for (const auto& [key, value] : want) EXPECT_EQ(Text(r, key), value) << key;
  // The exporter gets no AS attributes, a next hop of 0.0.0.0 none at all,
  // and the protocol number goes unless every identifier is kept.
  for (const char* key : {"ruzu.export.as", "ruzu.next_hop.host", "l4.proto.id"}) {
    EXPECT_EQ(At(r, key), nullptr) << key;
  }
}

TEST(Enrichment, OffLeavesTheRecordAsTranslated) {
  Collector off(testing::StdoutEnv({{"NV_RUZU_DECODER_ENRICH_ENABLE", "false"},
                                    {"NV_RUZU_DECODER_ENRICH_DROP_FIELDS", "ruzu.in.bytes"}}));
  ASSERT_TRUE(testing::WaitUntilRunning(off)) << off.Output();
  LoopbackSocket exporter("127.0.0.4");
  exporter.SendTo(off.port(), kV5);
  const std::vector<json> records = RecordsFrom(off, exporter, 1);
  ASSERT_EQ(records.size(), 1u);
  const json& r = records[0];
  SCOPED_TRACE(r.dump());
  EXPECT_EQ(Text(r, "l4.proto.id"), "6");
  EXPECT_EQ(Text(r, "ruzu.in.bytes"), "1500");
  for (const char* key : {"ruzu.export.host", "ruzu.locality", "ruzu.src.host", "ruzu.dst.as"}) {
    EXPECT_EQ(At(r, key), nullptr) << key;
  }
}

// A Cisco ASA's templates, then its data: 14 flows whose extended event
// 2025 no options data named and the static table lacks.
TEST(Enrichment, CiscoAsaFirewallEventsAreNamed) {
  LoopbackSocket asa("127.0.0.5");
  const uint16_t port = Enriching().port();
  asa.SendTo(port, Capture("netflow9_test_cisco_asa_1_tpl.dat"));
  std::this_thread::sleep_for(100ms);
  asa.SendTo(port, Capture("netflow9_test_cisco_asa_1_data.dat"));
  const std::vector<json> records = RecordsFrom(Enriching(), asa, 14);
  ASSERT_EQ(records.size(), 14u);
  // The extended event's name replaces the firewall event's ("Created",
  // "Deleted"), and its code is kept only when every identifier is.
  std::map<std::string, int> names;
  for (const json& r : records) {
    ++names[Text(r, "sec.action.name")];
    EXPECT_EQ(At(r, "sec.action.id"), nullptr) << r.dump();
  }
  EXPECT_EQ(names, (std::map<std::string, int>{{"unlearned (2016)", 1}, {"unlearned (2025)", 13}}));

  // Events of the static table, in flows of a template of its own: 1001,
  // 0 and 5000.
  asa.SendTo(port, Bytes({"0009 0003 00002710 5F5E1000 00000064 00000000",
                          Set(0, "012C 0003 0008 0004 000C 0004 80EA 0002"),
                          Set(300, "0A000001 08080404 03E9  0A000001 08080404 0000"
                                   "0A000001 08080404 1388 0000")}));
  const std::vector<json> more = RecordsFrom(Enriching(), asa, 17);
  ASSERT_EQ(more.size(), 17u);
  EXPECT_EQ(Text(more[14], "sec.action.name"), "Denied Ingress ACL") << more[14].dump();
  EXPECT_EQ(Text(more[15], "sec.action.name"), "Ignore");
  EXPECT_EQ(Text(more[16], "sec.action.name"), "unlearned (5000)");
}

}  // namespace
}  // namespace ostrel::decoder::nflow::decode
