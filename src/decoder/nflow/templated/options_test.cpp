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

constexpr std::string_view kV9Header = "0009 0001 00002710 5F5E1000 00000064 00000001";
constexpr std::string_view kIpfixHeader = "000A 0000 5F5E1000 00000064 00000007";
const std::string kExporterIP = "127.0.0.1";
// The address the option-data caches key the sender 127.0.0.1 by.
const net::IPAddr kExporterAddr = IPAddr::V4(127, 0, 0, 1);

// "Gi0/1" in 8 bytes.
constexpr std::string_view kGi01 = "4769302F31000000";

// What a datagram from 127.0.0.1 whose options record of `template_id`
// reads as corrupt logs, `protocol` naming its decoder.
std::vector<Line> CorruptOptionRecord(std::string_view protocol, std::string_view template_id,
                                      std::span<const uint8_t> datagram) {
  return {
      L("debug",
        std::string(protocol) + ": detected a possible corrupt option data record... discarding.",
        FromSender("template", template_id)),
      Pdu(datagram)};
}

// An options template, one record of it, and the sampling rate the exporter
// then has.
struct SamplingCase {
  std::string name;
  std::string options_template;
  std::string record;
  uint64_t rate;
};

std::string Name(const cached::optiondata::Attrs& attrs, Key key) {
  const Text* text = attrs->GetAs<Text>(key);
  return text ? text->str() : "<absent>";
}

// A real ASR 9000: an options template of System scope, input interface and
// interface description, then 19 records naming interfaces.
TEST(Options, Netflow9InterfaceOptionsFillTheInterfaceCache) {
  cached::Components components;
  LogCapture::Get().Clear();
  EXPECT_TRUE(
      DecodeDatagram(Fixture("netflow9_test_cisco_asr9k_opttpl256.dat"), components).empty());
  EXPECT_TRUE(DecodeDatagram(Fixture("netflow9_test_cisco_asr9k_data256.dat"), components).empty());
  EXPECT_TRUE(LogCapture::Get().Take().empty());
  EXPECT_EQ(components.Netif->size(), 19u);
  const cached::optiondata::Attrs first = components.Netif->Fetch({kExporterIP, 74});
  EXPECT_EQ(Name(first, "netif.descr"), "TenGigE0_0_1_0");
  EXPECT_EQ(Name(first, "netif.name"), "TenGigE0_0_1_0");  // taken from the description
  EXPECT_EQ(Name(components.Netif->Fetch({kExporterIP, 54}), "netif.descr"),
            "GigabitEthernet0_0_0_0");
}

struct V9Case {
  std::string name;
  std::string options_template;  // the body of flowset 1
  std::string record;            // one record of template 257
  bool emitted;
};

class Netflow9OptionsRoutes : public ::testing::TestWithParam<V9Case> {};

TEST_P(Netflow9OptionsRoutes, FeedACacheOrEmit) {
  const V9Case& c = GetParam();
  cached::Components components;
  const auto records = DecodeDatagram(
      Bytes({kV9Header, Set(1, c.options_template), Set(257, c.record)}), components);
  EXPECT_EQ(records.size(), c.emitted ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, Netflow9OptionsRoutes,
                         ::testing::Values(
                             // System scope, input interface 3, its name.
                             V9Case{"interface", "0101 0004 0008 0001 0004 000A 0002 0052 0008",
                                    "0A000001 0003" + std::string(kGi01), false},
                             // Interface scope and a name: nothing routes.
                             V9Case{"name_only", "0101 0004 0004 0002 0004 0052 0008",
                                    "00000003" + std::string(kGi01), true},
                             // Sampling interval 100.
                             V9Case{"sampling", "0101 0004 0004 0001 0004 0022 0004",
                                    "0A000001 00000064", false}),
                         [](const auto& info) { return info.param.name; });

TEST(Options, Netflow9InterfaceRecordStoresItsName) {
  cached::Components components;
  DecodeDatagram(Bytes({kV9Header, Set(1, "0101 0004 0008 0001 0004 000A 0002 0052 0008"),
                        Set(257, "0A000001 0003" + std::string(kGi01))}),
                 components);
  const cached::optiondata::Attrs attrs = components.Netif->Fetch({kExporterIP, 3});
  EXPECT_EQ(Name(attrs, "netif.name"), "Gi0/1");
  EXPECT_EQ(components.Netif->size(), 1u);
}

// The first field is routed although it is never translated.
TEST(Options, Netflow9FirstFieldIsRoutedButNotTranslated) {
  cached::Components components;
  const auto records =
      DecodeDatagram(Bytes({kV9Header, Set(1, "0101 0004 0004 000A 0002 0052 0008"),
                            Set(257, "0003" + std::string(kGi01))}),
                     components);
  EXPECT_TRUE(records.empty());
  const cached::optiondata::Attrs attrs = components.Netif->Fetch({kExporterIP, 3});
  EXPECT_EQ(Name(attrs, "netif.name"), "Gi0/1");
  EXPECT_FALSE(attrs->Contains("ruzu.in.netif.index"));
}

TEST(Options, Netflow9EmittedRecordLeavesOutTheScope) {
  cached::Components components;
  const auto records =
      DecodeDatagram(Bytes({kV9Header, Set(1, "0101 0004 0004 0002 0004 0052 0008"),
                            Set(257, "00000003" + std::string(kGi01))}),
                     components);
  ASSERT_EQ(records.size(), 1u);
  Record emitted = records[0];
  EXPECT_EQ(S(records[0], "netif.name"), "Gi0/1");
  EXPECT_EQ(U(records[0], "ruzu.template.id"), 257u);
  // The interface scope reads as the packet counter; it is not written.
  EXPECT_FALSE(emitted.Contains("ruzu.in.packets"));
  for (Key key : {"netif.name", "ruzu.template.id", "ruzu.export.ip.addr", "ruzu.export.l4.port.id",
                  "ruzu.collect.timestamp", "ruzu.export.type", "ruzu.export.version.ver",
                  "ruzu.export.version.name", "ruzu.export.sysuptime", "ruzu.export.timestamp",
                  "ruzu.seq_num", "ruzu.meter.observ.domain.id"}) {
    EXPECT_TRUE(emitted.Erase(key)) << key;
  }
  EXPECT_TRUE(emitted.empty());
}

// The sampling interval counts only while no other field of the record has
// stored anything.
TEST(Options, SamplingIntervalOnlyWhenNothingElseStored) {
  for (const SamplingCase& c : std::vector<SamplingCase>{
           {"alone", "0101 0004 0004 0001 0004 0022 0004", "0A000001 00000064", 100},
           {"after_interface", "0101 0004 0008 0001 0004 000A 0002 0022 0004",
            "0A000001 0003 00000064", 1},
           {"before_interface", "0101 0004 0008 0001 0004 0022 0004 000A 0002",
            "0A000001 00000064 0003", 100},
       }) {
    SCOPED_TRACE(c.name);
    cached::Components components;
    DecodeDatagram(Bytes({kV9Header, Set(1, c.options_template), Set(257, c.record)}), components);
    EXPECT_EQ(components.SampleRate->Fetch(kExporterIP), c.rate);
  }
}

TEST(Options, Netflow9FiftyOptionRecordsAFlowsetAtMost) {
  cached::Components components;
  std::string many;
  for (int i = 1; i <= 51; ++i) {
    char record[16];
    std::snprintf(record, sizeof record, "0A000001 %04x", i);
    many += record;
  }
  const auto datagram =
      Bytes({kV9Header, Set(1, "0101 0004 0004 0001 0004 000A 0002"), Set(257, many)});
  LogCapture::Get().Clear();
  EXPECT_TRUE(DecodeDatagram(datagram, components).empty());
  EXPECT_EQ(components.Netif->size(), 50u);
  EXPECT_EQ(LogCapture::Get().Take(), CorruptOptionRecord("Netflow v9", "257", datagram));
}

// Fields that no table knows are skipped: the record reads as no fields.
TEST(Options, Netflow9RecordWithoutFieldsIsCorrupt) {
  cached::Components components;
  const auto datagram = Bytes(
      {kV9Header, Set(1, "0101 0004 0004 FDE8 0004 FDE9 0004"), Set(257, "00000001 00000002")});
  LogCapture::Get().Clear();
  EXPECT_TRUE(DecodeDatagram(datagram, components).empty());
  EXPECT_EQ(LogCapture::Get().Take(), CorruptOptionRecord("Netflow v9", "257", datagram));
}

TEST(Options, IpfixVrfNameFillsItsCache) {
  cached::Components components;
  // Scope ingressVRFID, option VRFname of variable length.
  const auto records =
      DecodeDatagram(Bytes({kIpfixHeader, Set(3, "012C 0002 0001 00EA 0004 00EC FFFF"),
                            Set(300, "00000005 04 626C7565 000000")}),
                     components);
  EXPECT_TRUE(records.empty());
  EXPECT_EQ(components.Vrf->Fetch({kExporterAddr, 5}), "blue");
  EXPECT_EQ(components.Vrf->Fetch({IPAddr::V4(127, 0, 0, 2), 5}), "unlearned (5)");
}

TEST(Options, IpfixZonePairNeedsItsName) {
  struct Case {
    std::string name;
    std::string options_template;
    std::string record;
    std::string want;
    size_t emitted;
  };
  for (const Case& c : std::vector<Case>{
           // Scope zone pair 7 (enterprise 9, 2239), option its name (2241).
           {"with_name", "012C 0002 0001 88BF 0004 00000009 88C1 FFFF 00000009",
            "00000007 08 696E2D746F2D6F75", "in-to-ou", 0},
           {"without_name", "012C 0001 0001 88BF 0004 00000009", "00000007", "unlearned (7)", 1},
       }) {
    SCOPED_TRACE(c.name);
    cached::Components components;
    const auto records = DecodeDatagram(
        Bytes({kIpfixHeader, Set(3, c.options_template), Set(300, c.record)}), components);
    EXPECT_EQ(records.size(), c.emitted);
    EXPECT_EQ(components.CiscoFwZonePair->Fetch({kExporterAddr, 7}), c.want);
  }
}

TEST(Options, IpfixOverlaySessionIsStoredUnderItsHexText) {
  cached::Components components;
  // Scope session id 0A FF (enterprise 9, 12435), option local color (12437).
  DecodeDatagram(
      Bytes({kIpfixHeader, Set(3, "012C 0002 0001 B093 0002 00000009 B095 FFFF 00000009"),
             Set(300, "0AFF 04 626C7565 00")}),
      components);
  const cached::optiondata::Attrs attrs =
      components.CiscoSdwanTlocOverlaySess->Fetch({kExporterAddr, "0aff"});
  EXPECT_EQ(Name(attrs, "cisco.sdwan.tloc.local.color"), "blue");
}

TEST(Options, IpfixApplicationAttributes) {
  cached::Components components;
  // Scope application id 13..453, option application name "web".
  DecodeDatagram(Bytes({kIpfixHeader, Set(3, "012C 0002 0001 005F 0004 0060 FFFF"),
                        Set(300, "0D0001C5 03 776562")}),
                 components);
  const cached::apps::AppIndex key{kExporterIP, ParseAppID(std::vector<uint8_t>{13, 0, 1, 0xc5})};
  EXPECT_EQ(Name(components.App->Fetch(key), "app.name"), "web");
}

// An application identifier of no bytes names no engine: it stores
// nothing, and the options record comes out as a record of its own.
TEST(Options, EmptyApplicationIdentifierStoresNothing) {
  cached::Components components;
  const auto records = DecodeDatagram(
      Bytes({kIpfixHeader, Set(3, "012C 0002 0001 005F FFFF 0060 FFFF"), Set(300, "00 03 776562")}),
      components);
  EXPECT_EQ(components.App->size(), 0u);
  EXPECT_EQ(records.size(), 1u);
}

// Option fields are scanned only when the scope fields stored nothing.
TEST(Options, IpfixScopeFieldsFirst) {
  for (const SamplingCase& c : std::vector<SamplingCase>{
           // Scope input interface 3: stored; the sampling option is not scanned.
           {"scope_stores", "012C 0002 0001 000A 0004 0022 0004", "00000003 00000064", 1},
           // Scope exporting process: no route; the sampling option stores.
           {"scope_does_not", "012C 0002 0001 0090 0004 0022 0004", "00000002 00000064", 100},
       }) {
    SCOPED_TRACE(c.name);
    cached::Components components;
    EXPECT_TRUE(
        DecodeDatagram(Bytes({kIpfixHeader, Set(3, c.options_template), Set(300, c.record)}),
                       components)
            .empty());
    EXPECT_EQ(components.SampleRate->Fetch(kExporterIP), c.rate);
  }
}

TEST(Options, IpfixEmittedRecordHasScopeAndOptions) {
  cached::Components components;
  // Scope exporting process 2, option active timeout 60.
  const auto records =
      DecodeDatagram(Bytes({kIpfixHeader, Set(3, "012C 0002 0001 0090 0004 0024 0002"),
                            Set(300, "00000002 003C 00")}),
                     components);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(U(records[0], "ruzu.template.id"), 300u);
  EXPECT_TRUE(records[0].Contains("ruzu.meter.ruzu_timeout.active"));
  EXPECT_EQ(S(records[0], "ruzu.export.version.name"), "IPFIX");
}

// Juniper MX240 options data: the exporter's sampling interval of 1000.
TEST(Options, JuniperSamplingInterval) {
  cached::Components components;
  LogCapture::Get().Clear();
  EXPECT_TRUE(
      DecodeDatagram(Fixture("ipfix_test_juniper_mx240_junos151r6s3_opttpl512.dat"), components)
          .empty());
  EXPECT_TRUE(
      DecodeDatagram(Fixture("ipfix_test_juniper_mx240_junos151r6s3_data512.dat"), components)
          .empty());
  EXPECT_TRUE(LogCapture::Get().Take().empty());
  EXPECT_EQ(components.SampleRate->Fetch(kExporterIP), 1000u);
}

TEST(Options, IpfixFiftyOptionRecordsASetAtMost) {
  cached::Components components;
  std::string many;
  for (int i = 0; i < 51; ++i) many += "00000002";
  const auto datagram = Bytes({kIpfixHeader, Set(3, "012C 0001 0001 0090 0004"), Set(300, many)});
  LogCapture::Get().Clear();
  EXPECT_EQ(DecodeDatagram(datagram, components).size(), 50u);
  EXPECT_EQ(LogCapture::Get().Take(), CorruptOptionRecord("IPFIX", "300", datagram));
}

}  // namespace
}  // namespace ostrel::decoder::nflow::templated
