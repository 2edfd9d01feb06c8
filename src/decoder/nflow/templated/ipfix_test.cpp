#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decoder/nflow/decode/templated_testsupport.h"

namespace ostrel::decoder::nflow::templated {
namespace {

// The decoders' test kit.
namespace testing = decode::testing;

using namespace testing;
using testing::Bytes;  // not the record's

// Behind the version word: message length (not read), export time
// 1,600,000,000 s, sequence 100, observation domain 7.
constexpr std::string_view kHeader = "000A 0000 5F5E1000 00000064 00000007";

// Template 256: addresses, ports, protocol, packets, the session limit of
// enterprise 9 (element 2240) and a variable-length interface name.
const std::string kTemplate =
    Set(2,
        "0100 0008 0008 0004 000C 0004 0007 0002 000B 0002 0004 0001 0002 0004"
        "88C0 0004 00000009 0052 FFFF");
// 10.0.0.1:443 -> 10.0.0.2:50000 TCP, 10 packets, limit 100, "eth0" with a
// one-byte length.
constexpr std::string_view kFlow1 = "0A000001 0A000002 01BB C350 06 0000000A 00000064 04 65746830";
// 10.0.0.3:53 -> 10.0.0.4:54321 UDP, 1 packet, limit 0, "eth1" with the
// three-byte length form.
constexpr std::string_view kFlow2 =
    "0A000003 0A000004 0035 D431 11 00000001 00000000 FF0004 65746831";
const std::string kFlows = std::string(kFlow1) + std::string(kFlow2);
const std::string kData = Set(256, kFlows);

class IpfixPadding : public ::testing::TestWithParam<std::string> {};

// Enterprise and variable-length elements, and the padding of a data set,
// give exactly the set's records.
TEST_P(IpfixPadding, EnterpriseAndVariableLengthElements) {
  cached::Components components;
  LogCapture::Get().Clear();
  const auto records =
      DecodeDatagram(Bytes({kHeader, kTemplate, Set(256, kFlows + GetParam())}), components);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_TRUE(LogCapture::Get().Take().empty());

  const Record& r = records[0];
  EXPECT_EQ(U(r, "ruzu.template.id"), 256u);
  EXPECT_EQ(*Get<IPAddr>(r, "ruzu.src.ip.addr"), IPAddr::V4(10, 0, 0, 1));
  EXPECT_EQ(*Get<IPAddr>(r, "ruzu.dst.ip.addr"), IPAddr::V4(10, 0, 0, 2));
  EXPECT_EQ(U(r, "ruzu.src.l4.port.id"), 443u);
  EXPECT_EQ(U(r, "ruzu.dst.l4.port.id"), 50000u);
  EXPECT_EQ(S(r, "l4.proto.name"), ProtoName(6));
  EXPECT_EQ(U(r, "ruzu.in.packets"), 10u);
  EXPECT_EQ(U(r, "cisco.fw.sess_limit"), 100u);
  EXPECT_EQ(S(r, "netif.name"), "eth0");
  EXPECT_EQ(U(r, "ruzu.export.timestamp"), 1'600'000'000'000u);
  EXPECT_EQ(U(r, "ruzu.seq_num"), 100u);
  EXPECT_EQ(U(r, "ruzu.meter.observ.domain.id"), 7u);
  EXPECT_EQ(S(r, "ruzu.export.version.name"), "IPFIX");
  EXPECT_FALSE(r.Contains("ruzu.start.timestamp"));

  EXPECT_EQ(*Get<IPAddr>(records[1], "ruzu.src.ip.addr"), IPAddr::V4(10, 0, 0, 3));
  EXPECT_EQ(S(records[1], "l4.proto.name"), ProtoName(17));
  EXPECT_EQ(U(records[1], "cisco.fw.sess_limit"), 0u);
  EXPECT_EQ(S(records[1], "netif.name"), "eth1");
}

INSTANTIATE_TEST_SUITE_P(Padding, IpfixPadding, ::testing::Values("", "00", "0000", "000000"),
                         [](const auto& info) {
                           return "bytes_" + std::to_string(info.param.size() / 2);
                         });

TEST(Ipfix, EnterpriseBitSelectsTheEnterprise) {
  cached::Components components;
  // Element 2240 under enterprise 9, then the same number under IANA, which
  // has no such element: its two bytes are skipped.
  const auto records = DecodeDatagram(
      Bytes({kHeader, Set(2, "0100 0002 88C0 0004 00000009 08C0 0002"), Set(256, "00000064 0001")}),
      components);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(U(records[0], "cisco.fw.sess_limit"), 100u);
  // The base and header keys, the template id, the session limit and the
  // sampling interval that enrichment writes.
  EXPECT_EQ(records[0].size(), 12u);
}

TEST(Ipfix, DataBeforeItsTemplateWaitsForIt) {
  cached::Components components;
  LogCapture::Get().Clear();
  EXPECT_TRUE(DecodeDatagram(Bytes({kHeader, kData, kTemplate}), components).empty());
  EXPECT_EQ(LogCapture::Get().Take(),
            std::vector<Line>{L("warn",
                                "IPFIX: template not yet received from 127.0.0.1 for session: "
                                "2055, observation domain: 7, template ID 256!")});
  EXPECT_EQ(DecodeDatagram(Bytes({kHeader, kData}), components).size(), 2u);
}

TEST(Ipfix, TemplatesAreKeyedByExporterPortAndDomain) {
  struct Case {
    std::string name;
    std::string header;
    net::UDPAddr sender;
    size_t records;
  };
  const std::vector<Case> cases = {
      {"same", std::string(kHeader), Sender(), 2},
      {"source_port", std::string(kHeader), Sender("127.0.0.1", 4739), 0},
      {"domain", "000A 0000 5F5E1000 00000064 00000008", Sender(), 0},
      {"address", std::string(kHeader), Sender("127.0.0.9"), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cached::Components components;
    DecodeDatagram(Bytes({kHeader, kTemplate}), components);
    EXPECT_EQ(DecodeDatagram(Bytes({c.header, kData}), components, c.sender).size(), c.records);
  }
}

class IpfixWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(IpfixWalk, ProblemsStopOrSkipAndAreLogged) {
  ExpectWalk(GetParam());
}

Line Legacy(int id) {
  return L("warn",
           "IPFIX: Received and unexpected set ID (" + std::to_string(id) +
               ") from the legacy Cisco Netflow v9 values (0-1)!",
           FromSender("set", std::to_string(id)));
}

Line Reserved(int id) {
  return L("warn",
           "IPFIX: Received and unexpected set ID (" + std::to_string(id) +
               ") from the reserved range (4-255)!",
           FromSender("set", std::to_string(id)));
}

std::vector<WalkCase> WalkCases() {
  const std::string good = kTemplate + kData;
  std::vector<WalkCase> cases = {
      {"header_too_short", Bytes({"000A 0000 5F5E1000 0000"}), 0,
       L("warn",
         "IPFIX: header length (14 bytes) longer than remaining unprocessed packet data (8 "
         "bytes)!",
         FromSender())},
      {"set_longer_than_message", Bytes({kHeader, good, "0100 0020 00000000"}), 2,
       L("warn",
         "IPFIX: remaining set length (28 bytes) longer than remaining unprocessed packet data "
         "(4 bytes)!",
         FromSender("set", "256"))},
      // Sets 0 and 1 are NetRuzu v9's: skipped, the rest is decoded.
      {"set_0", Bytes({kHeader, Set(0, "0100 0001 0007 0002"), good}), 2, Legacy(0)},
      {"set_1", Bytes({kHeader, good, Set(1, "00000000")}), 2, Legacy(1)},
      {"set_4", Bytes({kHeader, Set(4, "00000000"), good}), 2, Reserved(4)},
      {"set_255", Bytes({kHeader, good, Set(255, "00000000")}), 2, Reserved(255)},
  };
  AddFramingWalkCases(cases, kHeader, good, "set",
                      L("debug",
                        "IPFIX: detected a possible corrupt packet, set size 0 bytes... "
                        "discarding.",
                        FromSender("set", "256")));
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, IpfixWalk, ::testing::ValuesIn(WalkCases()),
                         [](const auto& info) { return info.param.name; });

TEST(Ipfix, TemplateWithoutFieldsAmongOthers) {
  cached::Components components;
  // Template 259 without fields, then template 258 in the same set.
  const auto datagram = Bytes({kHeader, Set(2, "0103 0000 0102 0001 0007 0002"),
                               Set(259, "00000000"), Set(258, "0001 0002 0000")});
  LogCapture::Get().Clear();
  const auto records = DecodeDatagram(datagram, components);
  // Its records would take no byte: the set of 259 yields none.
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(U(records[1], "ruzu.src.l4.port.id"), 2u);
  EXPECT_EQ(
      LogCapture::Get().Take(),
      (std::vector<Line>{L("warn",
                           "IPFIX: data records beyond what the datagram's bytes can carry... "
                           "discarding.",
                           FromSender("template", "259")),
                         Pdu(datagram)}));
}

TEST(Ipfix, FieldCountZeroInTheLastFourBytesIsIgnored) {
  cached::Components components;
  DecodeDatagram(Bytes({kHeader, Set(2, "0102 0001 0007 0002 0103 0000")}), components);
  LogCapture::Get().Clear();
  EXPECT_TRUE(DecodeDatagram(Bytes({kHeader, Set(259, "00000000")}), components).empty());
  EXPECT_EQ(LogCapture::Get().Take(),
            std::vector<Line>{L("warn",
                                "IPFIX: template not yet received from 127.0.0.1 for session: "
                                "2055, observation domain: 7, template ID 259!")});
  EXPECT_EQ(DecodeDatagram(Bytes({kHeader, Set(258, "0001")}), components).size(), 0u);
  EXPECT_EQ(DecodeDatagram(Bytes({kHeader, Set(258, "0001 0002 0000")}), components).size(), 2u);
}

TEST(Ipfix, OptionsTemplateWithoutScopeIsADataTemplate) {
  cached::Components components;
  const auto records = DecodeDatagram(
      Bytes({kHeader, Set(3, "0102 0001 0000 0007 0002"), Set(258, "0001 0002 0000")}), components);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(U(records[1], "ruzu.src.l4.port.id"), 2u);
}

TEST(Ipfix, UptimesGiveNoTimestamps) {
  cached::Components components;
  // flowStartSysUpTime and flowEndSysUpTime.
  const auto records = DecodeDatagram(
      Bytes({kHeader, Set(2, "0102 0002 0016 0004 0015 0004"), Set(258, "00000FA0 00002328")}),
      components);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_TRUE(records[0].Contains("ruzu.start.sysuptime"));
  EXPECT_FALSE(records[0].Contains("ruzu.start.timestamp"));
  EXPECT_FALSE(records[0].Contains("ruzu.end.timestamp"));
}

// A specifier whose enterprise number is cut off by the end of the set.
TEST(Ipfix, TruncatedEnterpriseNumberIsHarmless) {
  cached::Components components;
  DecodeDatagram(Bytes({kHeader, Set(2, "0102 0002 0007 0002 88C0 0004 0000")}), components);
  EXPECT_EQ(DecodeDatagram(Bytes({kHeader, Set(258, "0001 00000005")}), components).size(), 1u);
}

// YAF: reverse-direction elements of enterprise 29305, elements of
// enterprise 6871 and a variable-length list that no table names.
TEST(Ipfix, YafBiflow) {
  cached::Components components;
  LogCapture::Get().Clear();
  EXPECT_TRUE(DecodeDatagram(Fixture("ipfix_test_yaf_tpl45841.dat"), components).empty());
  const auto records = DecodeDatagram(Fixture("ipfix_test_yaf_data45841.dat"), components);
  EXPECT_TRUE(LogCapture::Get().Take().empty());
  ASSERT_EQ(records.size(), 1u);
  const Record& r = records[0];
  EXPECT_EQ(U(r, "ruzu.template.id"), 45841u);
  EXPECT_EQ(*Get<IPAddr>(r, "ruzu.src.ip.addr"), IPAddr::V4(172, 16, 32, 201));
  EXPECT_EQ(*Get<IPAddr>(r, "ruzu.dst.ip.addr"), IPAddr::V4(172, 16, 32, 100));
  EXPECT_EQ(U(r, "ruzu.src.l4.port.id"), 46086u);
  EXPECT_EQ(U(r, "ruzu.dst.l4.port.id"), 53u);
  EXPECT_EQ(S(r, "l4.proto.name"), ProtoName(17));
  // The forward counters only: the reverse ones (200 bytes, 2 packets) are skipped.
  EXPECT_EQ(U(r, "ruzu.in.bytes_total"), 132u);
  EXPECT_EQ(U(r, "ruzu.in.packets_total"), 2u);
  EXPECT_EQ(U(r, "cert.ruzu.attr"), 1u);
  EXPECT_EQ(U(r, "cert.silk.app.label"), 53u);
  EXPECT_EQ(U(r, "ruzu.meter.observ.domain.id"), 0u);
}

// Scope field counts beyond the field count do not stop decoding.
TEST(Ipfix, ScopeCountBeyondTheFields) {
  cached::Components components;
  const auto records = DecodeDatagram(
      Bytes({kHeader, Set(3, "0102 0001 0005 0007 0002"), Set(258, "0001 0002 0000")}), components);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(U(records[0], "ruzu.template.id"), 258u);
}

// The mobile-code elements of enterprise 637: the country code is named by
// translation, the network by enrichment from both codes, whatever their
// order in the template (here the network comes first).
TEST(IpfixMobileCodes, RecordsNameTheirCountryAndNetwork) {
  const std::string templates = Set(2,
                                    "0101 0002 806E 0002 0000027D 8083 0002 0000027D"
                                    "0102 0001 806E 0004 0000027D");
  // (network, country): 234/15, 234/999, 460/0, 999/5, 262/99; then a record
  // with a network code alone (4 bytes: a shorter rest of a set is padding).
  const std::string data =
      Set(257, "000F 00EA 03E7 00EA 0000 01CC 0005 03E7 0063 0106") + Set(258, "0000000F");
  cached::Components components;
  LogCapture::Get().Clear();
  const auto records = DecodeDatagram(Bytes({kHeader, templates, data}), components);
  EXPECT_TRUE(LogCapture::Get().Take().empty());
  struct Want {
    uint64_t country, network;
    std::string country_name, network_name;
  };
  const Want want[] = {
      {234, 15, "United Kingdom", "Vodafone"}, {234, 999, "United Kingdom", "Fix Line"},
      {460, 0, "China", "China Mobile"},       {999, 5, "unknown (999)", "unknown (5)"},
      {262, 99, "Germany", "unknown (99)"},
  };
  ASSERT_EQ(records.size(), std::size(want) + 1);
  for (size_t i = 0; i < std::size(want); ++i) {
    const Record& r = records[i];
    EXPECT_EQ(U(r, "mobile.country.code"), want[i].country) << i;
    EXPECT_EQ(S(r, "mobile.country.name"), want[i].country_name) << i;
    EXPECT_EQ(U(r, "mobile.network.code"), want[i].network) << i;
    EXPECT_EQ(S(r, "mobile.network.name"), want[i].network_name) << i;
  }
  const Record& alone = records.back();
  EXPECT_EQ(U(alone, "mobile.network.code"), 15u);
  EXPECT_FALSE(alone.Contains("mobile.network.name"));
  EXPECT_FALSE(alone.Contains("mobile.country.name"));
}

}  // namespace
}  // namespace ostrel::decoder::nflow::templated
