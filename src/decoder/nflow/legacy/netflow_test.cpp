/*
 * Checks how NetRuzu v1, v5, v6 and v7 datagrams become records, from raw bytes to finished keys.
 * Datagrams are written as hex text, turned into bytes and passed to the general decoding entry,
 * so the version word picks the decoder and the exporter's keys are part of the result. The v5
 * flows are shared: the v6 and v7 tests append to them the four bytes by which those records are
 * longer. Some expected labels are looked up in the enum tables instead of being spelled out. Log
 * lines are captured in one shared place, so a test that checks them clears it before decoding.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "decoder/enum/iana/iana.h"
#include "decoder/enum/ietf/ietf.h"
#include "decoder/nflow/decode/decode.h"
#include "decoder/nflow/translate/handlers.h"
#include "decoder/nflow/decode/testsupport.h"

namespace ostrel::decoder::nflow::legacy {
namespace {

// The decoders' test kit.
namespace testing = decode::testing;
using decode::Decode;

using testing::Bytes;
using testing::Hex;
using testing::Line;
using testing::LogCapture;
using testing::Warn;

// Default-constructed and shared by all decodes here; being const, it carries nothing from one
// test to the next.
const cached::Components kComponents{};

// The address and port reappear as ruzu.export.ip.addr and ruzu.export.l4.port.id in the
// whole-record comparison, so they can't be changed here alone.
net::UDPAddr Exporter() {
  return net::UDPAddr{IPAddr::V4(127, 0, 0, 1), 2055, ""};
}

// A v5 header: 2 flows, uptime 10,000 ms, export time 1,600,000,000 s,
// sequence 100, engine type 1, engine id 2, sampling word 0x4064.
constexpr std::string_view kV5Header = "0005 0002 00002710 5F5E1000 00000000 00000064 01 02 4064";

// A v5 flow: 10.0.0.1:443 -> 10.0.0.2:50000, next hop 0.0.0.0, interfaces 3
// and 4, 10 packets, 1,500 bytes, uptimes 4,000 and 9,000 ms, flags SYN+ACK,
// TCP, type of service B8, AS 15169 -> 0, masks 24 and 0.
constexpr std::string_view kV5Flow =
    "0A000001 0A000002 00000000 0003 0004 0000000A 000005DC 00000FA0 00002328 01BB C350"
    "00 12 06 B8 3B41 0000 18 00 0000";
constexpr std::string_view kV5Flow2 =
    "0A000003 0A000004 0A0000FE 0005 0006 00000001 00000040 00002000 00002000 0035 D431"
    "00 00 11 00 0000 FDE8 00 20 0000";

// These tests look at decoding and translation, so enrichment, which adds
// keys of its own and drops the protocol number, is off.
Conf TranslationOnly() {
  // Resolve is not called here; the tests that use this configuration expect times in milliseconds
  // and no algorithm or engine type codes, which are the defaults.
  Conf conf;
  conf.EnrichEnable = false;
  return conf;
}

// A test that passes its own configuration replaces the default one entirely, so enrichment is
// then no longer switched off by TranslationOnly.
RecordBatch DecodeAll(const std::vector<uint8_t>& datagram, const Conf& conf = TranslationOnly()) {
  return Decode(datagram, Exporter(), conf, kComponents);
}

// Gives null when the record lacks the key, which is how the tests of optional keys tell absence
// from a value of zero.
const uint64_t* U(const Record& r, Key key) {
  return r.GetAs<uint64_t>(key);
}
const nflow::Text* S(const Record& r, Key key) {
  return r.GetAs<Text>(key);
}

// Goes through the table so that the expected name follows its contents; a code without an entry
// takes the translation's own label for unknown codes.
std::string ProtoName(uint64_t code) {
  auto entry = enums::iana::IPProto.Lookup(code);
  return entry ? std::string(entry->Label) : translate::UnknownLabel(code);
}
// Serves both halves of the type of service byte, depending on the table passed. A code without an
// entry is expected as its plain decimal number, not as an unknown label.
std::string TosName(const enums::Detail& table, uint64_t code) {
  auto entry = table.Lookup(code);
  return entry ? std::string(entry->Label) : std::to_string(code);
}
// The organisation is the entry's Detail, not its Label as in the two helpers above. The fallback
// keeps the expectation valid when the table has no entry for the number.
std::string AsOrg(uint64_t as) {
  auto entry = enums::iana::Asn.Lookup(as);
  return entry ? std::string(entry->Detail) : "unknown";
}

TEST(Netflow5, TwoFlowsBecomeTwoWholeRecords) {
  // Lines logged by earlier tests would otherwise be counted against this datagram, which must
  // decode without a warning.
  LogCapture::Get().Clear();
  const auto records = DecodeAll(Bytes({kV5Header, kV5Flow, kV5Flow2}));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_TRUE(LogCapture::Get().Take().empty());

  Record want{
      {"ruzu.export.ip.addr", std::string("127.0.0.1")},
      {"ruzu.export.l4.port.id", uint64_t{2055}},
      {"ruzu.export.type", std::string("netflow")},
      {"ruzu.export.version.ver", std::string("5")},
      {"ruzu.export.version.name", std::string("Netflow v5")},
      {"ip.version.ver", int64_t{4}},
      {"ip.version.name", std::string("IPv4")},
      {"ruzu.export.sysuptime", uint64_t{10'000}},
      {"ruzu.export.timestamp", uint64_t{1'600'000'000'000}},
      {"ruzu.seq_num", uint64_t{100}},
      {"ruzu.export.engine.id", uint64_t{2}},
      {"ruzu.export.engine.type.name", std::string("VIP/Line Card")},
      {"ruzu.meter.packet_select.interval.packets", uint64_t{100}},
      {"ruzu.meter.packet_select.algo.name", std::string("Deterministic")},
      {"ruzu.src.ip.addr", IPAddr::V4(10, 0, 0, 1)},
      {"ruzu.dst.ip.addr", IPAddr::V4(10, 0, 0, 2)},
      {"ruzu.in.netif.index", uint64_t{3}},
      {"ruzu.in.netif.name", std::string("index: 3")},
      {"ruzu.out.netif.index", uint64_t{4}},
      {"ruzu.out.netif.name", std::string("index: 4")},
      {"ruzu.in.packets", uint64_t{10}},
      {"ruzu.in.bytes", uint64_t{1500}},
      {"ruzu.start.sysuptime", uint64_t{4000}},
      {"ruzu.end.sysuptime", uint64_t{9000}},
      {"ruzu.src.l4.port.id", uint64_t{443}},
      {"ruzu.dst.l4.port.id", uint64_t{50000}},
      {"tcp.flags.bits", uint64_t{0x12}},
      {"tcp.flags.tags", Strings{"SYN", "ACK"}},
      {"l4.proto.name", ProtoName(6)},
      {"l4.proto.id", uint64_t{6}},
      {"ruzu.in.ip.ecn.name", TosName(enums::ietf::Ecn, 0)},
      {"ruzu.in.ip.dscp.name", TosName(enums::ietf::Dscp, 46)},
      {"ruzu.src.as.asn", uint64_t{15169}},
      {"ruzu.src.as.org", AsOrg(15169)},
      {"ruzu.src.as.label", AsOrg(15169) + " (15169)"},
      {"ruzu.src.ip.subnet.mask_size", uint64_t{24}},
      {"ruzu.start.timestamp", uint64_t{1'599'999'994'000}},
      {"ruzu.end.timestamp", uint64_t{1'599'999'999'000}},
  };
  // The collection time has no fixed expected value. It is checked to exist and to fall on a whole
  // second, then removed from a copy so that the rest can be compared as a whole.
  Record first = records[0];
  const uint64_t* collected = first.GetAs<uint64_t>("ruzu.collect.timestamp");
  ASSERT_NE(collected, nullptr);
  EXPECT_EQ(*collected % 1000, 0u);
  first.Erase("ruzu.collect.timestamp");
  EXPECT_EQ(first, want);

  // The header's sequence number belongs to the first record, and each later one adds its
  // position: 100 + 1.
  EXPECT_EQ(*U(records[1], "ruzu.seq_num"), 101u);
  EXPECT_EQ(*U(records[1], "ruzu.dst.as.asn"), 65000u);
  EXPECT_FALSE(records[1].Contains("ruzu.src.as.asn"));
  EXPECT_EQ(*records[1].GetAs<IPAddr>("ruzu.next_hop.ip.addr"), IPAddr::V4(10, 0, 0, 254));
  EXPECT_FALSE(records[1].Contains("tcp.flags.bits"));
  // The flow count and the raw sampling word never become keys, and the algorithm and engine type
  // codes stay only when all IDs are kept, which is not the default.
  for (const Record& r : records) {
    EXPECT_FALSE(r.Contains("netflow.flows"));
    EXPECT_FALSE(r.Contains("ruzu.sample"));
    EXPECT_FALSE(r.Contains("ruzu.meter.packet_select.algo.id"));
    EXPECT_FALSE(r.Contains("ruzu.export.engine.type.id"));
  }
}

TEST(Netflow5, SamplingWordAndEngineType) {
  // An empty optional means the key must be absent from the record, not merely hold some other
  // value.
  struct Case {
    std::string sampling;  // the header's last two bytes
    std::string engine_type;
    std::string keep;
    uint64_t interval;
    std::optional<std::string> algo_name;
    std::optional<uint64_t> algo_id;
    std::optional<std::string> engine_name;
    std::optional<uint64_t> engine_id;
  };
  // The sampling word splits into the algorithm in its top two bits and the interval in the lower
  // fourteen: 4064 gives 1 and 100, 8001 gives 2 and 1, FFFF gives 3 and 16,383. Algorithm 3 and
  // engine types 07 and FF have no label, so no name is written, though "all" still keeps their
  // codes.
  const Case cases[] = {
      {"4064", "01", "default", 100, "Deterministic", std::nullopt, "VIP/Line Card", std::nullopt},
      {"4064", "01", "all", 100, "Deterministic", 1, "VIP/Line Card", 1},
      {"4064", "01", "none", 100, "Deterministic", std::nullopt, "VIP/Line Card", std::nullopt},
      // Interval 0 from an exporter of unknown rate: enrichment makes it 1.
      {"0000", "00", "default", 1, "Unsampled", std::nullopt, "RP", std::nullopt},
      {"8001", "02", "all", 1, "Random", 2, "PFC/DFC", 2},
      {"FFFF", "07", "default", 0x3FFF, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {"C064", "FF", "all", 100, std::nullopt, 3, std::nullopt, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sampling + " " + c.engine_type + " " + c.keep);
    const std::string header =
        "0005 0001 00002710 5F5E1000 00000000 00000064 " + c.engine_type + " 02 " + c.sampling;
    // Enrichment stays on here, unlike in the tests that use the default configuration, and the
    // row with interval 0 depends on it. Resolve comes after the setting is changed because the
    // decoder reads the resolved form, not the string.
    Conf conf;
    conf.TranslateKeepIDs = c.keep;
    conf.Resolve();
    const auto records = DecodeAll(Bytes({header, kV5Flow}), conf);
    ASSERT_EQ(records.size(), 1u);
    const Record& r = records[0];
    EXPECT_EQ(*U(r, "ruzu.meter.packet_select.interval.packets"), c.interval);
    const nflow::Text* algo_name = S(r, "ruzu.meter.packet_select.algo.name");
    EXPECT_EQ(algo_name ? std::optional(algo_name->str()) : std::nullopt, c.algo_name);
    const uint64_t* algo_id = U(r, "ruzu.meter.packet_select.algo.id");
    EXPECT_EQ(algo_id ? std::optional(*algo_id) : std::nullopt, c.algo_id);
    const nflow::Text* engine_name = S(r, "ruzu.export.engine.type.name");
    EXPECT_EQ(engine_name ? std::optional(engine_name->str()) : std::nullopt, c.engine_name);
    const uint64_t* engine_id = U(r, "ruzu.export.engine.type.id");
    EXPECT_EQ(engine_id ? std::optional(*engine_id) : std::nullopt, c.engine_id);
    EXPECT_EQ(*U(r, "ruzu.export.engine.id"), 2u);
    EXPECT_FALSE(r.Contains("ruzu.sample"));
  }
}

// Export time 1,600,000,000 s, uptime 10,000 ms; the flow's start and end
// uptimes vary.
TEST(Netflow5, TimestampsFollowThePrecision) {
  struct Case {
    std::string precision;
    std::string start_uptime;  // hex
    std::string end_uptime;    // hex
    uint64_t exported, start, end;
  };
  // Event times are the export time moved by the distance between the flow's uptime and the
  // header's 10,000 ms, rounded to the chosen unit. In hex, 2134 is 8,500 ms and 2135 is 8,501;
  // 26DF is 9,951 and 26DE is 9,950; 2AF8 is 11,000, one second after the export; 2710 equals the
  // header's uptime, so the event falls exactly on the export time.
  const Case cases[] = {
      {"ms", "00000FA0", "00002328", 1'600'000'000'000, 1'599'999'994'000, 1'599'999'999'000},
      {"sec", "00000FA0", "00002328", 1'600'000'000, 1'599'999'994, 1'599'999'999},
      {"us", "00000FA0", "00002328", 1'600'000'000'000'000, 1'599'999'994'000'000,
       1'599'999'999'000'000},
      {"ns", "00000FA0", "00002710", 1'600'000'000'000'000'000, 1'599'999'994'000'000'000,
       1'600'000'000'000'000'000},
      {"ds", "00000FA0", "00002328", 16'000'000'000, 15'999'999'940, 15'999'999'990},
      {"cs", "00000FA0", "00002328", 160'000'000'000, 159'999'999'400, 159'999'999'900},
      // 1,500 ms before the export rounds to 2 s; 1,499 ms to 1 s.
      {"sec", "00002134", "00002135", 1'600'000'000, 1'599'999'998, 1'599'999'999},
      // 49 ms rounds to 0 ds, 50 ms to 1 ds.
      {"ds", "000026DF", "000026DE", 16'000'000'000, 16'000'000'000, 15'999'999'999},
      // An uptime after the export places the event after it instead of
      // wrapping around.
      {"sec", "00002AF8", "00002AF8", 1'600'000'000, 1'600'000'001, 1'600'000'001},
      {"ms", "00002AF8", "00002AF8", 1'600'000'000'000, 1'600'000'001'000, 1'600'000'001'000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.precision + " " + c.start_uptime + " " + c.end_uptime);
    // The first v5 flow again, with only its two uptimes replaced.
    const std::string flow = "0A000001 0A000002 00000000 0003 0004 0000000A 000005DC " +
                             c.start_uptime + " " + c.end_uptime +
                             " 01BB C350 00 12 06 B8 3B41 0000 18 00 0000";
    Conf conf;
    conf.TimestampPrecision = c.precision;
    conf.Resolve();
    // Splices the shared header around its flow count: the first four characters are the version
    // word, and the text from position 10 on starts at the uptime. The count becomes 1 to match
    // the single flow.
    const auto records =
        DecodeAll(Bytes({kV5Header.substr(0, 4), "0001", kV5Header.substr(10), flow}), conf);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(*U(records[0], "ruzu.export.timestamp"), c.exported);
    EXPECT_EQ(*U(records[0], "ruzu.start.timestamp"), c.start);
    EXPECT_EQ(*U(records[0], "ruzu.end.timestamp"), c.end);
    // Header fields never pass through translation: the uptime stays in ms.
    EXPECT_EQ(*U(records[0], "ruzu.export.sysuptime"), 10'000u);
  }
}

TEST(NetflowFamily, ShortDatagramsKeepTheCompleteRecords) {
  // Forty hex digits are twenty bytes, too few for another 48-byte record.
  const std::string twenty_bytes(40, '0');
  struct Case {
    std::string name;
    std::vector<uint8_t> datagram;
    size_t records;
    std::vector<Line> lines;
  };
  // Sizes in the messages exclude the two bytes of the version word, which are consumed before the
  // version's decoder runs. The v6 and v7 rows pass a 48-byte v5 flow where 52 bytes are needed.
  // In the first row two records are missing, yet one line is expected, because decoding stops at
  // the first that doesn't fit.
  const Case cases[] = {
      {"5 announced, 3 present and 20 bytes more",
       Bytes({"0005 0005 00002710 5F5E1000 00000000 00000064 01 02 4064", kV5Flow, kV5Flow, kV5Flow,
              twenty_bytes}),
       3,
       {Warn("nflow: Netflow v5 flow sample length (48 bytes) longer than remaining unprocessed "
             "packet data (20 bytes)!")}},
      {"19 bytes behind the version word",
       Bytes({"0005 0001 00002710 5F5E1000 00000000 00000064 01"}),
       0,
       {Warn("nflow: Netflow v5 header length (22 bytes) longer than remaining unprocessed "
             "packet data (19 bytes)!")}},
      {"a v1 header cut short",
       Bytes({"0001 0001 00002710 5F5E1000 000000"}),
       0,
       {Warn("nflow: Netflow v1 header length (14 bytes) longer than remaining unprocessed "
             "packet data (13 bytes)!")}},
      {"a v6 record cut short",
       Bytes({"0006 0001 00002710 5F5E1000 00000000 00000064 01 02 4064", kV5Flow}),
       0,
       {Warn("nflow: Netflow v6 flow sample length (52 bytes) longer than remaining unprocessed "
             "packet data (48 bytes)!")}},
      {"a v7 record cut short",
       Bytes({"0007 0001 00002710 5F5E1000 00000000 00000064 00000000", kV5Flow}),
       0,
       {Warn("nflow: Netflow v7 flow sample length (52 bytes) longer than remaining unprocessed "
             "packet data (48 bytes)!")}},
      {"bytes beyond the announced records are ignored",
       Bytes({"0005 0001 00002710 5F5E1000 00000000 00000064 01 02 4064", kV5Flow, kV5Flow2}),
       1,
       {}},
      {"no records announced",
       Bytes({"0005 0000 00002710 5F5E1000 00000000 00000064 01 02 4064", kV5Flow}),
       0,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture::Get().Clear();
    EXPECT_EQ(DecodeAll(c.datagram).size(), c.records);
    // Compares the whole list, so a repeated warning fails as well as a missing one.
    EXPECT_EQ(LogCapture::Get().Take(), c.lines);
  }
}

// v1: a 14-byte header, no sequence numbers, interval 1, and the protocol,
// type of service and flags at offsets 38 to 40.
TEST(Netflow1, RecordsCarryIntervalOneAndNoSequence) {
  // Start uptime 2000 hex is 8,192 ms, 1,808 ms before the export, which gives the expected
  // 1,599,999,998,192. Type of service 04 gives DSCP 1. The flags are kept although the protocol
  // is 17, not TCP.
  const auto records = DecodeAll(
      Bytes({"0001 0001 00002710 5F5E1000 00000000",
             "00000000 0A000002 00000000 0001 0002 00000003 00000100 00002000 00002700 1F90 0050 "
             "0000 11 04 02 00000000000000"}));
  ASSERT_EQ(records.size(), 1u);
  const Record& r = records[0];
  EXPECT_EQ(*U(r, "ruzu.meter.packet_select.interval.packets"), 1u);
  EXPECT_FALSE(r.Contains("ruzu.seq_num"));
  EXPECT_EQ(*S(r, "l4.proto.name"), ProtoName(17));
  EXPECT_EQ(*U(r, "l4.proto.id"), 17u);
  EXPECT_EQ(*S(r, "ruzu.in.ip.dscp.name"), TosName(enums::ietf::Dscp, 1));
  EXPECT_EQ(*U(r, "tcp.flags.bits"), 2u);
  EXPECT_EQ(*S(r, "ruzu.export.version.name"), "Netflow v1");
  EXPECT_EQ(*U(r, "ruzu.src.l4.port.id"), 8080u);
  // The source is 0.0.0.0: the first address that sets the version is the
  // destination, and the entry sets none for v1.
  EXPECT_FALSE(r.Contains("ruzu.src.ip.addr"));
  EXPECT_EQ(*r.GetAs<int64_t>("ip.version.ver"), 4);
  EXPECT_EQ(*U(r, "ruzu.start.timestamp"), 1'599'999'998'192u);
  for (Key absent : {"ruzu.sample", "ruzu.export.engine.id", "netflow.flows",
                     "ruzu.meter.packet_select.algo.name"}) {
    EXPECT_FALSE(r.Contains(absent)) << absent;
  }
}

TEST(Netflow1, AZeroAddressFlowCarriesNoVersion) {
  // The same flow with the destination zeroed as well, so no address is left from which the IP
  // version could be set.
  const auto records = DecodeAll(
      Bytes({"0001 0001 00002710 5F5E1000 00000000",
             "00000000 00000000 00000000 0001 0002 00000003 00000100 00002000 00002700 1F90 0050 "
             "0000 11 04 02 00000000000000"}));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_FALSE(records[0].Contains("ip.version.ver"));
}

TEST(Netflow6, RecordsOf52BytesWithSampling) {
  // The four bytes after each flow prove the record size: with a step of 48 bytes, the second
  // record would begin at AABBCCDD and its source would not be 10.0.0.3. Sampling word 8002 is
  // algorithm 2 with interval 2.
  const auto records = DecodeAll(Bytes({"0006 0002 00002710 5F5E1000 00000000 00000007 00 09 8002",
                                        kV5Flow, "AABBCCDD", kV5Flow2, "00000000"}));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(*U(records[0], "ruzu.seq_num"), 7u);
  EXPECT_EQ(*U(records[1], "ruzu.seq_num"), 8u);
  EXPECT_EQ(*U(records[0], "ruzu.meter.packet_select.interval.packets"), 2u);
  EXPECT_EQ(*S(records[0], "ruzu.meter.packet_select.algo.name"), "Random");
  EXPECT_EQ(*S(records[0], "ruzu.export.engine.type.name"), "RP");
  EXPECT_EQ(*U(records[1], "ruzu.export.engine.id"), 9u);
  EXPECT_EQ(*S(records[1], "ruzu.export.version.name"), "Netflow v6");
  EXPECT_EQ(*records[1].GetAs<IPAddr>("ruzu.src.ip.addr"), IPAddr::V4(10, 0, 0, 3));
  EXPECT_EQ(*records[0].GetAs<int64_t>("ip.version.ver"), 4);
}

TEST(Netflow7, RecordsCarrySequenceAndTheShortcutRouterButNoSampling) {
  // The last four header bytes are reserved in v7 and are skipped, where v5 and v6 hold the engine
  // and sampling fields. That is why none of those keys may appear below. The sequence number 2A
  // is 42, and the four bytes added to the v5 flow are the router's address.
  const auto records = DecodeAll(
      Bytes({"0007 0001 00002710 5F5E1000 00000000 0000002A 00000000", kV5Flow, "C0A80101"}));
  ASSERT_EQ(records.size(), 1u);
  const Record& r = records[0];
  EXPECT_EQ(*U(r, "ruzu.seq_num"), 42u);
  EXPECT_EQ(*r.GetAs<IPAddr>("cisco.shortcut_router.ip.addr"), IPAddr::V4(192, 168, 1, 1));
  EXPECT_EQ(*S(r, "ruzu.export.version.ver"), "7");
  for (Key absent :
       {"ruzu.meter.packet_select.interval.packets", "ruzu.meter.packet_select.algo.name",
        "ruzu.export.engine.type.name", "ruzu.sample"}) {
    EXPECT_FALSE(r.Contains(absent)) << absent;
  }
}

}  // namespace
}  // namespace ostrel::decoder::nflow::legacy
