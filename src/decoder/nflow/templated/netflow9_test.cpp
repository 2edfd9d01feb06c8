/*
 * Feeds datagrams, mostly written as hex text, to DecodeDatagram and compares the records and log
 * lines that come out. The hex constants for header, template flowset and data flowset are joined
 * in varying order by Bytes. Learnt templates live in cached::Components, so a new instance starts
 * with none, while tests that pass one instance to several calls check what carries over between
 * datagrams. LogCapture is shared as well: a test clears it before decoding and takes its lines
 * afterwards. Framing and template faults run as a table of WalkCase, timestamp precisions as a
 * table of PrecisionCase.
 */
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

// Behind the version word: 2 records, uptime 10,000 ms, export time
// 1,600,000,000 s, sequence 100, source id 1.
constexpr std::string_view kHeader = "0009 0002 00002710 5F5E1000 00000064 00000001";

// Template 256: source and destination address, ports, protocol, packets,
// bytes, first and last switched, input interface (31 bytes a record).
const std::string kTemplate =
    Set(0,
        "0100 000A 0008 0004 000C 0004 0007 0002 000B 0002 0004 0001 0002 0004 0001 0004"
        "0016 0004 0015 0004 000A 0002");
// 10.0.0.1:443 -> 10.0.0.2:50000 TCP, 10 packets, 1,500 bytes, uptimes 4,000
// and 9,000 ms, interface 3.
constexpr std::string_view kFlow1 =
    "0A000001 0A000002 01BB C350 06 0000000A 000005DC 00000FA0 00002328 0003";
// 192.168.0.1:53 -> 192.168.0.2:54321 UDP, 1 packet, 64 bytes, interface 5.
constexpr std::string_view kFlow2 =
    "C0A80001 C0A80002 0035 D431 11 00000001 00000040 00002000 00002000 0005";
// Two records of 31 bytes make 62, and the two zero bytes fill them up to 64. Fewer than four
// bytes left over count as padding, so they must not give a third record.
const std::string kData = Set(256, std::string(kFlow1) + std::string(kFlow2) + "0000");

// The plain case: the template comes first in the datagram, so the data flowset behind it can be
// cut into records at once, without a log line.
TEST(Netflow9, TemplateAndDataInOneDatagram) {
  cached::Components components;
  LogCapture::Get().Clear();
  const auto records = DecodeDatagram(Bytes({kHeader, kTemplate, kData}), components);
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
  EXPECT_EQ(U(r, "ruzu.in.bytes"), 1500u);
  EXPECT_EQ(U(r, "ruzu.in.netif.index"), 3u);
  // The header's keys, the export time in milliseconds.
  EXPECT_EQ(U(r, "ruzu.export.sysuptime"), 10000u);
  // 0x5F5E1000 is 1,600,000,000 seconds, times 1,000 for milliseconds.
  EXPECT_EQ(U(r, "ruzu.export.timestamp"), 1'600'000'000'000u);
  EXPECT_EQ(U(r, "ruzu.seq_num"), 100u);
  EXPECT_EQ(U(r, "ruzu.meter.observ.domain.id"), 1u);
  EXPECT_EQ(S(r, "ruzu.export.ip.addr"), "127.0.0.1");
  EXPECT_EQ(U(r, "ruzu.export.l4.port.id"), 2055u);
  EXPECT_EQ(S(r, "ruzu.export.version.name"), "Netflow v9");
  // Times from the uptimes: 6,000 and 1,000 ms before the export.
  EXPECT_EQ(U(r, "ruzu.start.timestamp"), 1'599'999'994'000u);
  // The end uptime is 9,000 of 10,000 ms, so the flow ended 1,000 ms before the export:
  // 1,600,000,000,000 - 1,000.
  EXPECT_EQ(U(r, "ruzu.end.timestamp"), 1'599'999'999'000u);
  EXPECT_FALSE(r.Contains("netflow.flows"));

  // The second record starts at byte 31. A wrong length for a single field of the template would
  // shift these values.
  EXPECT_EQ(*Get<IPAddr>(records[1], "ruzu.src.ip.addr"), IPAddr::V4(192, 168, 0, 1));
  EXPECT_EQ(S(records[1], "l4.proto.name"), ProtoName(17));
  EXPECT_EQ(U(records[1], "ruzu.in.netif.index"), 5u);
}

// With enrichment off a flow record's own keys are those translation writes,
// in its order, then the times from the uptimes; a zero address or port
// leaves its key out, and the first address names the IP version.
TEST(Netflow9, PlainRecordsKeepTheOrderOfTranslation) {
  Conf conf;
  conf.EnrichEnable = false;
  cached::Components components;
  // Flow 2 again from 0.0.0.0 port 0.
  const std::string zeros = Set(256, std::string(kFlow1) +
                                         "00000000 C0A80002 0000 D431 11 00000001 00000040 "
                                         "00002000 00002000 0005" +
                                         "0000");
  const auto records =
      DecodeDatagram(Bytes({kHeader, kTemplate, zeros}), components, Sender(), conf);
  ASSERT_EQ(records.size(), 2u);
  // Lists the keys in stored order, own entries only. The header's keys belong to the base record
  // that the datagram's records share, so they are missing from the expected lists.
  const auto own_keys = [](const Record& r) {
    std::vector<std::string> keys;
    for (const Record::Entry& e : r.OwnEntries()) keys.emplace_back(e.first.view());
    return keys;
  };
  EXPECT_EQ(own_keys(records[0]),
            (std::vector<std::string>{
                "ruzu.src.ip.addr", "ip.version.ver", "ip.version.name", "ruzu.dst.ip.addr",
                "ruzu.src.l4.port.id", "ruzu.dst.l4.port.id", "l4.proto.name", "l4.proto.id",
                "ruzu.in.packets", "ruzu.in.bytes", "ruzu.start.sysuptime", "ruzu.end.sysuptime",
                "ruzu.in.netif.index", "ruzu.in.netif.name", "ruzu.start.timestamp",
                "ruzu.end.timestamp"}));
  // Both uptimes are entries of the record itself here, and the times computed from them are
  // appended behind the translated fields: 10,000 - 4,000 = 6,000 ms before the export.
  EXPECT_EQ(U(records[0], "ruzu.start.timestamp"), 1'599'999'994'000u);
  EXPECT_EQ(U(records[0], "ruzu.end.timestamp"), 1'599'999'999'000u);
  // The zero source address writes nothing, so the destination is the first address and the IP
  // version's keys follow it instead. The zero source port is missing in the same way.
  EXPECT_EQ(own_keys(records[1]),
            (std::vector<std::string>{
                "ruzu.dst.ip.addr", "ip.version.ver", "ip.version.name", "ruzu.dst.l4.port.id",
                "l4.proto.name", "l4.proto.id", "ruzu.in.packets", "ruzu.in.bytes",
                "ruzu.start.sysuptime", "ruzu.end.sysuptime", "ruzu.in.netif.index",
                "ruzu.in.netif.name", "ruzu.start.timestamp", "ruzu.end.timestamp"}));
  // Uptime 0x2000 is 8,192 ms, and 10,000 - 8,192 = 1,808 ms before the export.
  EXPECT_EQ(U(records[1], "ruzu.start.timestamp"), 1'599'999'998'192u);
}

// Flowsets are handled in the order they arrive, and data is not kept back until its template
// turns up: a template later in the same datagram helps later datagrams only.
TEST(Netflow9, DataBeforeItsTemplateWaitsForIt) {
  cached::Components components;
  LogCapture::Get().Clear();
  // The data flowset comes first: it is skipped, the template is learnt.
  EXPECT_TRUE(DecodeDatagram(Bytes({kHeader, kData, kTemplate}), components).empty());
  // Take also empties the capture, which is why the check after the next datagram can expect no
  // lines without another Clear.
  EXPECT_EQ(LogCapture::Get().Take(),
            std::vector<Line>{L("warn",
                                "Netflow v9: template not yet received from 127.0.0.1 for "
                                "session: 2055, observation domain: 1, template ID 256!")});
  // This datagram carries no template; the one learnt above is found in the same Components. The
  // two flows skipped before are not made up for, so the count is 2 and not 4.
  EXPECT_EQ(DecodeDatagram(Bytes({kHeader, kData}), components).size(), 2u);
  EXPECT_TRUE(LogCapture::Get().Take().empty());
}

// A template announced again is read as announced last: unchanged it gives
// the same records, changed it gives the records of its new fields.
TEST(Netflow9, ATemplateAnnouncedAgainReadsAsItsLastAnnouncement) {
  // Template 256 again, as the source and destination ports only.
  const std::string ports = Set(0, "0100 0002 0007 0002 000B 0002");
  // Two records of 4 bytes, 8 bytes in all. Read by the earlier 31-byte layout they would not fill
  // even one record.
  const std::string port_data = Set(256, "01BB C350  0035 D431");
  cached::Components components;
  // Without the collection time, which may differ by a second.
  const auto decoded = [&components](std::vector<uint8_t> datagram) {
    // The lambda keeps a reference to the one Components, so its calls share their learnt
    // templates.
    RecordBatch records = DecodeDatagram(datagram, components);
    for (Record& r : records) r.Erase("ruzu.collect.timestamp");
    return records;
  };
  const auto first = decoded(Bytes({kHeader, kTemplate, kData}));
  ASSERT_EQ(first.size(), 2u);
  // Compares the records whole, header keys included, which works because the same header is sent
  // both times.
  EXPECT_EQ(decoded(Bytes({kHeader, kTemplate, kData})), first);

  // The new announcement stands before the data in the datagram, so it has to replace the stored
  // template before the data flowset is read.
  const auto changed = DecodeDatagram(Bytes({kHeader, ports, port_data}), components);
  ASSERT_EQ(changed.size(), 2u);
  EXPECT_EQ(U(changed[1], "ruzu.src.l4.port.id"), 53u);
  EXPECT_EQ(U(changed[1], "ruzu.dst.l4.port.id"), 54321u);
  EXPECT_FALSE(changed[1].Contains("ruzu.src.ip.addr"));

  // Announcing the first layout once more must replace the ports-only one in turn; the source
  // address shows that the ten fields are read again.
  const auto back = DecodeDatagram(Bytes({kHeader, kTemplate, kData}), components);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(*Get<IPAddr>(back[1], "ruzu.src.ip.addr"), IPAddr::V4(192, 168, 0, 1));
}

// Templates belong to one exporter address, source port and source id.
TEST(Netflow9, TemplatesAreKeyedByExporterPortAndSourceId) {
  // One sender of data after the template was learnt from the default sender. An empty `warning`
  // means the template is found and both flows are decoded; otherwise no record and exactly this
  // line are expected.
  struct Case {
    std::string name;
    std::string header;
    net::UDPAddr sender;
    std::string warning;
  };
  // Differs from kHeader in its last word alone: source id 2 instead of 1.
  const std::string other_source = "0009 0002 00002710 5F5E1000 00000064 00000002";
  const std::vector<Case> cases = {
      {"same", std::string(kHeader), Sender(), ""},
      {"source_port", std::string(kHeader), Sender("127.0.0.1", 2056),
       "Netflow v9: template not yet received from 127.0.0.1 for session: 2056, observation "
       "domain: 1, template ID 256!"},
      {"source_id", other_source, Sender(),
       "Netflow v9: template not yet received from 127.0.0.1 for session: 2055, observation "
       "domain: 2, template ID 256!"},
      {"address", std::string(kHeader), Sender("127.0.0.2"),
       "Netflow v9: template not yet received from 127.0.0.2 for session: 2055, observation "
       "domain: 1, template ID 256!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cached::Components components;
    // A new Components for each case, so that a case can only find the template announced here,
    // under the default address, port 2055 and source id 1.
    DecodeDatagram(Bytes({kHeader, kTemplate}), components);
    LogCapture::Get().Clear();
    const auto records = DecodeDatagram(Bytes({c.header, kData}), components, c.sender);
    if (c.warning.empty()) {
      EXPECT_EQ(records.size(), 2u);
      EXPECT_TRUE(LogCapture::Get().Take().empty());
    } else {
      EXPECT_TRUE(records.empty());
      EXPECT_EQ(LogCapture::Get().Take(), std::vector<Line>{L("warn", c.warning)});
    }
  }
}

class Netflow9Walk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(Netflow9Walk, ProblemsStopOrSkipAndAreLogged) {
  ExpectWalk(GetParam());
}

// Each case holds its name, the datagram, the number of records expected and the log line
// expected, or nullopt for none.
std::vector<WalkCase> WalkCases() {
  // `good` gives two records. Placed before a fault it shows that records already decoded are
  // kept; placed behind one, that the walk went on.
  const std::string good = kTemplate + kData;
  const Line corrupt = L("debug",
                         "Netflow v9: detected a possible corrupt packet, flowset size 0 bytes... "
                         "discarding.",
                         FromSender("flowset", "256"));
  // The lengths in the messages leave out what was already read. The header is 20 bytes, 18 behind
  // the version word, and 14 - 2 = 12 are present. A flowset length of 0x20 is 32, less its 4-byte
  // header 28, with 4 bytes left. The options template with lengths 4 and 16 needs 20 bytes and
  // has 4. Both faulty options templates make OptionTemplates return false, so the trailing kData
  // adds nothing to the count of 2, while a reserved flowset id returns true and lets the walk
  // continue.
  std::vector<WalkCase> cases = {
      {"header_too_short", Bytes({"0009 0002 00002710 5F5E1000 0000"}), 0,
       L("warn",
         "Netflow v9: header length (18 bytes) longer than remaining unprocessed packet data (12 "
         "bytes)!",
         FromSender())},
      {"flowset_longer_than_datagram", Bytes({kHeader, good, "0100 0020 00000000"}), 2,
       L("warn",
         "Netflow v9: remaining flowset length (28 bytes) longer than remaining unprocessed "
         "packet data (4 bytes)!",
         FromSender("flowset", "256"))},
      {"reserved_id_2", Bytes({kHeader, Set(2, "00000000"), good}), 2,
       L("warn",
         "Netflow v9: Received an unexpected flowset ID (2) from the reserved range (2-255)!",
         FromSender("flowset", "2"))},
      {"reserved_id_255", Bytes({kHeader, good, Set(255, "00000000")}), 2,
       L("warn",
         "Netflow v9: Received an unexpected flowset ID (255) from the reserved range (2-255)!",
         FromSender("flowset", "255"))},
      // Scope length 4 and option length 6: the walk stops there, so the
      // data behind it is not decoded.
      {"options_template_not_in_4_byte_steps",
       Bytes({kHeader, good, Set(1, "0101 0004 0006 0001 0004 0002 0002 0000 0000"), kData}), 2,
       L("warn",
         "Netflow v9: the length of an option data template (10 bytes) is not in a 4-byte "
         "increment.",
         FromSender("template", "257"))},
      {"options_template_longer_than_flowset",
       Bytes({kHeader, good, Set(1, "0101 0004 0010 0001 0004"), kData}), 2,
       L("warn",
         "Netflow v9: specified combined length of option and scope fields (20 bytes) longer "
         "than remaining unprocessed flowset data (4 bytes)!",
         FromSender("template", "257"))},
  };
  AddFramingWalkCases(cases, kHeader, good, "flowset", corrupt);
  // Zero to three bytes of padding, all below the four that a further record needs. Two hex digits
  // make a byte, hence the halved size in the name.
  for (std::string padding : {"", "00", "0000", "000000"}) {
    cases.push_back(
        {"padding_" + std::to_string(padding.size() / 2),
         Bytes({kHeader, kTemplate, Set(256, std::string(kFlow1) + std::string(kFlow2) + padding)}),
         2, std::nullopt});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, Netflow9Walk, ::testing::ValuesIn(WalkCases()),
                         [](const auto& info) { return info.param.name; });

// Template 258: one 2-byte source port.
const std::string kTwoByteTemplate = Set(0, "0102 0001 0007 0002");

// The limit is on the bytes left, not on the record's length: the value 3 would fill a 2-byte
// record but is dropped. The second record is read because exactly four bytes remain when it
// starts.
TEST(Netflow9, RecordsNeedFourBytes) {
  cached::Components components;
  // Six bytes: the third record starts with two bytes left and is padding.
  const auto records =
      DecodeDatagram(Bytes({kHeader, kTwoByteTemplate, Set(258, "0001 0002 0003")}), components);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(U(records[0], "ruzu.src.l4.port.id"), 1u);
  EXPECT_EQ(U(records[1], "ruzu.src.l4.port.id"), 2u);
}

// Of the 150 records of the first flowset 100 are kept and 50 dropped; the second flowset adds
// one, which makes 101. The count starts afresh with each flowset.
TEST(Netflow9, HundredRecordsAFlowsetAtMost) {
  cached::Components components;
  std::string many;
  for (int i = 0; i < 150; ++i) many += "0007";
  // The zeros behind 0009 bring the last flowset to the four bytes a record needs to start; the
  // two left after it are padding.
  const auto datagram = Bytes({kHeader, kTwoByteTemplate, Set(258, many), Set(258, "0009 0000")});
  LogCapture::Get().Clear();
  const auto records = DecodeDatagram(datagram, components);
  ASSERT_EQ(records.size(), 101u);
  EXPECT_EQ(U(records[100], "ruzu.src.l4.port.id"), 9u);  // the next flowset is decoded
  EXPECT_EQ(LogCapture::Get().Take(),
            (std::vector<Line>{
                L("debug", "Netflow v9: detected a possible corrupt data record... discarding.",
                  FromSender("template", "258")),
                Pdu(datagram)}));
}

// A record of a template without fields would take no byte and carry
// nothing: its flowset yields no record, and the next flowset is decoded.
TEST(Netflow9, TemplateWithoutFieldsGivesNoRecord) {
  // Template 259 announces no fields and is followed by 258 in the same flowset. LearnFields reads
  // no specifier for 259, so the loop in Templates finds the header of 258 right behind it.
  cached::Components components;
  const auto datagram =
      Bytes({kHeader, Set(0, "0103 0000 0102 0001 0007 0002"), Set(259, "00000000"),
             Set(259, "00000000"), Set(258, "0001 0002 0000")});
  LogCapture::Get().Clear();
  const auto records = DecodeDatagram(datagram, components);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(U(records[1], "ruzu.src.l4.port.id"), 2u);
  // Two flowsets of template 259 are sent, yet the warning and the dump of the datagram are
  // expected once.
  EXPECT_EQ(
      LogCapture::Get().Take(),
      (std::vector<Line>{L("warn",
                           "Netflow v9: data records beyond what the datagram's bytes can carry... "
                           "discarding.",
                           FromSender("template", "259")),
                         Pdu(datagram)}));
}

// LearnFields stops when fewer than four bytes are left for a specifier, so the count of 5 is cut
// to the 2 that the body holds, and a record is 4 bytes long.
TEST(Netflow9, TemplateLongerThanItsFlowsetKeepsWhatFits) {
  cached::Components components;
  // Five fields announced, two present.
  const auto records = DecodeDatagram(
      Bytes({kHeader, Set(0, "0102 0005 0007 0002 000B 0002"), Set(258, "0001 0002")}), components);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(U(records[0], "ruzu.src.l4.port.id"), 1u);
  EXPECT_EQ(U(records[0], "ruzu.dst.l4.port.id"), 2u);
}

TEST(Netflow9, UnknownFieldTypesAreSkippedByTheirLength) {
  cached::Components components;
  // Source port, 3 bytes of type 65000 (unknown), destination port.
  const auto records =
      DecodeDatagram(Bytes({kHeader, Set(0, "0102 0003 0007 0002 FDE8 0003 000B 0002"),
                            Set(258, "0001 AABBCC 0002")}),
                     components);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(U(records[0], "ruzu.src.l4.port.id"), 1u);
  // Read from bytes 5 and 6 of the record. Were the unknown field's three bytes not skipped, this
  // would be 0xAABB.
  EXPECT_EQ(U(records[0], "ruzu.dst.l4.port.id"), 2u);
  // The base and header keys, the template id, the two ports and the
  // sampling interval that enrichment writes.
  EXPECT_EQ(records[0].size(), 14u);
}

// Five bytes are enough for a record to start, but after the port only three are left for the
// 4-byte field. The port was readable and is dropped all the same: a record's fields are kept
// together or not at all.
TEST(Netflow9, FieldLongerThanItsFlowsetLeavesTheTemplateId) {
  cached::Components components;
  // Port (2) and bytes (4) announced, 5 bytes present.
  const auto datagram =
      Bytes({kHeader, Set(0, "0102 0002 0007 0002 0001 0004"), Set(258, "0001 000000")});
  LogCapture::Get().Clear();
  const auto records = DecodeDatagram(datagram, components);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(U(records[0], "ruzu.template.id"), 258u);
  EXPECT_FALSE(records[0].Contains("ruzu.src.l4.port.id"));
  EXPECT_EQ(LogCapture::Get().Take(),
            std::vector<Line>{L("warn",
                                "decoder: field length to transform (4 bytes) longer than "
                                "remaining unprocessed data (3 bytes)!")});
}

// `exported` and `started` are counted in units of `precision`.
struct PrecisionCase {
  std::string precision;
  uint64_t exported;
  uint64_t started;
};

class Netflow9StartTime : public ::testing::TestWithParam<PrecisionCase> {};

// Export at uptime 10,000 ms, flow start at 9,500 ms: 500 ms before.
TEST_P(Netflow9StartTime, FollowsTheTimestampPrecision) {
  const PrecisionCase& c = GetParam();
  Conf conf;
  conf.TimestampPrecision = c.precision;
  conf.DurationPrecision = "sec";  // does not matter
  // The time computation reads conf.resolved.timestamp, not the string, so Resolve has to come
  // after the precision is set.
  conf.Resolve();
  cached::Components components;
  // The template has the start uptime as its only field, and 0x251C is 9,500.
  const auto records =
      DecodeDatagram(Bytes({kHeader, Set(0, "0102 0001 0016 0004"), Set(258, "0000251C")}),
                     components, Sender(), conf);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(U(records[0], "ruzu.export.timestamp"), c.exported);
  EXPECT_EQ(U(records[0], "ruzu.start.timestamp"), c.started);
  // No end uptime was decoded, so no end time may be made up for the flow.
  EXPECT_FALSE(records[0].Contains("ruzu.end.timestamp"));
}

// The 500 ms are 5 ds, 50 cs or 500,000 us. In whole seconds 1,599,999,999.5 is cut down to
// 1,599,999,999, not rounded back to the export time.
INSTANTIATE_TEST_SUITE_P(
    Precisions, Netflow9StartTime,
    ::testing::Values(PrecisionCase{"sec", 1'600'000'000, 1'599'999'999},
                      PrecisionCase{"ds", 16'000'000'000, 15'999'999'995},
                      PrecisionCase{"cs", 160'000'000'000, 159'999'999'950},
                      PrecisionCase{"ms", 1'600'000'000'000, 1'599'999'999'500},
                      PrecisionCase{"us", 1'600'000'000'000'000, 1'599'999'999'500'000},
                      PrecisionCase{"ns", 1'600'000'000'000'000'000, 1'599'999'999'500'000'000}),
    [](const auto& info) { return info.param.precision; });

// softflowd: templates 1024 (IPv4) and 2048 (IPv6), six NTP flows and one
// ICMPv6 flow.
TEST(Netflow9, SoftflowdDatagram) {
  // The fixture brings both templates and their data in one datagram, so a single call on an empty
  // cache is enough.
  cached::Components components;
  const auto records = DecodeDatagram(Fixture("netflow9_test_softflowd_tpl_data.dat"), components);
  ASSERT_EQ(records.size(), 7u);
  const Record& r = records[0];
  EXPECT_EQ(U(r, "ruzu.template.id"), 1024u);
  EXPECT_EQ(*Get<IPAddr>(r, "ruzu.src.ip.addr"), IPAddr::V4(172, 16, 32, 100));
  EXPECT_EQ(*Get<IPAddr>(r, "ruzu.dst.ip.addr"), IPAddr::V4(172, 16, 32, 248));
  EXPECT_EQ(U(r, "ruzu.src.l4.port.id"), 123u);
  EXPECT_EQ(U(r, "ruzu.dst.l4.port.id"), 123u);
  EXPECT_EQ(S(r, "l4.proto.name"), ProtoName(17));
  EXPECT_EQ(U(r, "ruzu.in.bytes"), 76u);
  EXPECT_EQ(U(r, "ruzu.in.packets"), 1u);
  // Export at uptime 45,076 ms and second 0x5616be3e; the flow ended at
  // 1,217 ms and started at 1,216 ms.
  EXPECT_EQ(U(r, "ruzu.end.timestamp"), 0x5616be3eull * 1000 - (45076 - 1217));
  // The ull suffix makes the product 64 bits wide; in 32 bits the seconds times 1,000 would
  // overflow. The start lies 43,860 ms before the export, the end 43,859 ms.
  EXPECT_EQ(U(r, "ruzu.start.timestamp"), 0x5616be3eull * 1000 - (45076 - 1216));
  // The last of the six IPv4 flows; its destination is the source of the first, so the two address
  // fields cannot have been swapped or reused unnoticed.
  EXPECT_EQ(*Get<IPAddr>(records[5], "ruzu.dst.ip.addr"), IPAddr::V4(172, 16, 32, 100));

  // Decoded by the second template of the datagram, which has to be kept apart from the first by
  // its id.
  const Record& v6 = records[6];
  EXPECT_EQ(U(v6, "ruzu.template.id"), 2048u);
  const uint8_t src[16] = {0xfe, 0x80, 0,    0,    0,    0,    0,    0,
                           0x02, 0x0c, 0x29, 0xff, 0xfe, 0x83, 0x3b, 0x6e};
  EXPECT_EQ(*Get<IPAddr>(v6, "ruzu.src.ip.addr"), IPAddr(src));
  EXPECT_EQ(S(v6, "l4.proto.name"), ProtoName(58));
  EXPECT_EQ(U(v6, "ruzu.in.bytes"), 672u);
  EXPECT_EQ(U(v6, "ruzu.in.packets"), 7u);
}

}  // namespace
}  // namespace ostrel::decoder::nflow::templated
