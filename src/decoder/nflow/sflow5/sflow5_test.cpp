/*
 * Builds sFlow v5 datagrams as hex text, decodes them and checks the resulting records and the
 * exact log lines. The helpers nest as the wire format does: a flow record goes into a sample,
 * samples go into a datagram, and DecodeAll turns that into a batch of records. Sample counts and
 * some lengths are passed separately from the data, so a test can announce something other than
 * what it sends. Log lines go to a capture reached through LogCapture::Get(), so a test clears it
 * before the decode whose lines it compares.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decoder/enum/iana/iana.h"
#include "decoder/nflow/decode/sflow5_testsupport.h"
#include "decoder/nflow/decode/templated_testsupport.h"

namespace ostrel::decoder::nflow::sflow5 {
namespace {

// The decoders' test kit.
namespace testing = decode::testing;

using testing::Bytes;
using testing::Framed;
using testing::L;
using testing::Line;
using testing::LogCapture;
using testing::Pdu;
using testing::Warn;
using testing::Word;

// Handed to the decoder by each DecodeAll call; it is const, so no test can leave state in it for
// the next one.
const cached::Components kComponents{};

// The agent 10.1.1.1, sub-agent 0, sequence number 42, uptime 10,000 ms.
constexpr std::string_view kAgent = "00000001 0a010101";
constexpr std::string_view kTail = "00000000 0000002a 00002710";

// A sampled_header record of 70 bytes: an Ethernet frame of 64 bytes (4
// stripped) whose first 54 are 10.0.0.1:443 -> 10.0.0.2:50000 over TCP,
// SYN and ACK.
constexpr std::string_view kSampledHeader =
    "00000001 00000046 00000001 00000040 00000004 00000036"
    "001122334455 66778899aabb 0800"
    "45000028 1234 4000 40 06 abcd 0a000001 0a000002"
    "01bbc350 00000001 00000000 5012 ffff 1111 0000 0000";

// A sampled_ipv4 record of a 40-byte packet.
const std::string kSampledIPv4 =
    Framed(3, "00000028 00000006 0a000001 0a000002 000001bb 0000c350 00000012 000000b8");

// A flow sample: sequence `seq`, source index `source`, sampling rate 512,
// interfaces `in` and `out`, and `count` records.
std::string FlowSample(uint32_t seq, uint32_t source, uint32_t in, uint32_t out,
                       const std::string& records, uint32_t count = 1) {
  // The literal holds the sampling rate 0x200 = 512, the sample pool 0x1000 = 4096 and zero drops.
  // `count` is written as given and not derived from `records`, so a caller that passes several
  // records must raise it as well.
  return Framed(1, Word(seq) + Word(source) + "00000200 00001000 00000000" + Word(in) + Word(out) +
                       Word(count) + records);
}
// The same in its expanded form, interfaces of format 0.
std::string ExpandedFlowSample(uint32_t source, uint32_t in, uint32_t out,
                               const std::string& records, uint32_t count = 1) {
  // The sequence number is fixed at 7, so the parameters start with the source, unlike those of
  // FlowSample. The expanded form gives source and interfaces two words each: the zero before
  // `source` is its type, the last zero of the long literal is the format of `in`, and the zero
  // after `in` is the format of `out`.
  return Framed(3, Word(7) + "00000000" + Word(source) + "00000200 00001000 00000000 00000000" +
                       Word(in) + "00000000" + Word(out) + Word(count) + records);
}
// A counter sample of source 3 with no counter records.
std::string CounterSample(bool expanded = false) {
  // The expanded form has one word more, the source type 0 ahead of index 3. The last word of both
  // is the number of counter records, 0.
  return expanded ? Framed(4, "00000001 00000000 00000003 00000000")
                  : Framed(2, "00000001 00000003 00000000");
}

// `agent` is the address type together with the address, so its size varies: 4 bytes for no
// address, 8 for IPv4, 20 for IPv6. `count` is independent of `samples`, which lets tests announce
// too many, too few or none.
std::vector<uint8_t> Datagram(uint32_t count, const std::string& samples,
                              std::string_view agent = kAgent) {
  return Bytes({"00000005", agent, kTail, Word(count), samples});
}

RecordBatch DecodeAll(const std::vector<uint8_t>& datagram, const Conf& conf = Conf{}) {
  return testing::DecodeDatagram(datagram, kComponents, testing::Sender("127.0.0.1", 6343), conf);
}

using testing::S;
using testing::U;

// The context expected on the decoder's own log lines once the agent address has been read. Tests
// that expect a further field copy it and add to the copy.
const nlohmann::json kFromAgent = {{"exporter", "10.1.1.1"}};

// Follows one sample from wire to record: datagram header, sample header, then the sampled packet.
// Both samples differ only in their sequence number, so the loop checks the shared values on each
// record and the two lines behind it check that the order of the samples is kept.
TEST(Sflow5, TwoFlowSamplesBecomeTwoRecordsOfTheAgent) {
  Conf conf;
  conf.EnrichEnable = false;
  const std::string header(kSampledHeader);
  LogCapture::Get().Clear();
  const RecordBatch records =
      DecodeAll(Datagram(2, FlowSample(1, 3, 3, 4, header) + FlowSample(2, 3, 3, 4, header)), conf);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_TRUE(LogCapture::Get().Take().empty());
  for (const Record& r : records) {
    EXPECT_EQ(S(r, "ruzu.export.ip.addr"), "10.1.1.1");
    EXPECT_EQ(U(r, "ruzu.export.l4.port.id"), 6343u);
    EXPECT_EQ(S(r, "ruzu.export.type"), "sflow");
    EXPECT_EQ(S(r, "ruzu.export.version.name"), "sRuzu v5");
    EXPECT_EQ(U(r, "sflow.sub_agent_id"), 0u);
    EXPECT_EQ(U(r, "ruzu.seq_num"), 42u);
    EXPECT_EQ(U(r, "ruzu.export.sysuptime"), 10000u);
    EXPECT_EQ(U(r, "sflow.pen.id"), 0u);
    EXPECT_EQ(S(r, "sflow.pen.name"), "IANA");
    EXPECT_EQ(S(r, "sflow.sample_type.name"), "ruzu_sample");
    // Under the default settings the sample type is given by name alone, while the enterprise
    // keeps both its number and its name. IdentifierKeysFollowTheKeepSetting covers the other
    // settings.
    EXPECT_FALSE(r.Contains("sflow.sample_type.id"));
    EXPECT_EQ(U(r, "sflow.source_id"), 3u);
    EXPECT_EQ(S(r, "sflow.source_id_type.name"), "Interface Index");
    EXPECT_EQ(U(r, "ruzu.meter.packet_select.interval.packets"), 512u);
    EXPECT_EQ(U(r, "ruzu.meter.packets_total"), 4096u);
    EXPECT_EQ(U(r, "ruzu.in.netif.index"), 3u);
    EXPECT_EQ(U(r, "ruzu.out.netif.index"), 4u);
    EXPECT_EQ(S(r, "ruzu.direction.name"), "Ingress");
    // The volume is the frame length stated in the record, 64, not the 54 header bytes that were
    // captured nor the IP length of 40. The packet count is 1, not scaled by the sampling rate of
    // 512.
    EXPECT_EQ(U(r, "ruzu.in.bytes"), 64u);
    EXPECT_EQ(U(r, "ruzu.in.packets"), 1u);
    EXPECT_EQ(U(r, "l2.frame.size"), 64u);
    EXPECT_EQ(U(r, "ip.packet.size"), 40u);
    EXPECT_EQ(S(r, "ruzu.src.mac.addr"), "66:77:88:99:aa:bb");
    const IPAddr* src = r.GetAs<IPAddr>("ruzu.src.ip.addr");
    ASSERT_NE(src, nullptr);
    EXPECT_EQ(*src, IPAddr::V4(10, 0, 0, 1));
    EXPECT_EQ(U(r, "ruzu.src.l4.port.id"), 443u);
    EXPECT_EQ(U(r, "ruzu.dst.l4.port.id"), 50000u);
    // The expected label comes from the same IANA table, so a changed label for protocol 6 does
    // not break this test.
    EXPECT_EQ(S(r, "l4.proto.name"), std::string(enums::iana::IPProto.Lookup(6)->Label));
    // 0x12 is the low byte of the TCP word 0x5012: SYN (0x02) plus ACK (0x10).
    EXPECT_EQ(U(r, "tcp.flags.bits"), 0x12u);
  }
  EXPECT_EQ(U(records[0], "sflow.sample.seq_num"), 1u);
  EXPECT_EQ(U(records[1], "sflow.sample.seq_num"), 2u);
}

// Pins both edges of the accepted range: 0 and 66 are refused, 65 is decoded.
TEST(Sflow5, ASampleCountOutsideOneTo65GivesNoRecord) {
  for (uint32_t count : {0u, 66u, 1000000u}) {
    std::string samples;
    // Three valid samples are sent whatever the count says, so an empty result must come from the
    // count check and not from a lack of data.
    for (uint32_t i = 0; i < 3; ++i) samples += CounterSample();
    const std::vector<uint8_t> datagram = Datagram(count, samples);
    LogCapture::Get().Clear();
    EXPECT_TRUE(DecodeAll(datagram).empty()) << count;
    nlohmann::json fields = kFromAgent;
    // The log field holds the count as text, not as a number.
    fields["samples"] = std::to_string(count);
    EXPECT_EQ(LogCapture::Get().Take(),
              (std::vector<Line>{L("debug",
                                   "sRuzu: detected a possible corrupt packet, unusual number of "
                                   "samples... discarding.",
                                   fields),
                                 Pdu(datagram)}))
        << count;
  }
  std::string samples;
  for (int i = 0; i < 65; ++i) samples += CounterSample();
  EXPECT_EQ(DecodeAll(Datagram(65, samples)).size(), 65u);
}

// The type word holds the enterprise in its upper 20 bits and the format in the lower 12, so 4300
// << 12 | 1002 reads as enterprise 4300, format 1002. The two unknown samples stand between two
// good ones: the decoder has to step over them by their length to reach the second flow sample.
// Each of them logs its own line followed by a dump of the whole datagram.
TEST(Sflow5, SamplesNotDecodedAreDroppedAndTheRestKept) {
  const std::string flow = FlowSample(1, 3, 3, 4, std::string(kSampledHeader));
  const std::vector<uint8_t> datagram =
      Datagram(4, flow + Framed(4300u << 12 | 1002u, "00000000") + Framed(5, "0000000000000000") +
                      FlowSample(2, 3, 3, 4, std::string(kSampledHeader)));
  LogCapture::Get().Clear();
  const RecordBatch records = DecodeAll(datagram);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(U(records[0], "sflow.sample.seq_num"), 1u);
  EXPECT_EQ(U(records[1], "sflow.sample.seq_num"), 2u);
  EXPECT_EQ(LogCapture::Get().Take(),
            (std::vector<Line>{
                L("info", "sRuzu: sample type, enterprise: 4300, format: 1002, not recognized!",
                  kFromAgent),
                Pdu(datagram),
                L("info", "sRuzu: sample type, enterprise: 0, format: 5, not recognized!",
                  kFromAgent),
                Pdu(datagram)}));
}

TEST(Sflow5, SampleFramingByPaddedLength) {
  // A counter sample of 30 bytes takes 32; the next starts behind them.
  const std::string thirty = Framed(2, "00000001 00000003 00000000" + std::string(36, '0'));
  // Framed returns hex digits, with the type in characters 0 to 7 and the length in 8 to 15. 0x1e
  // = 30 confirms that the length word leaves out the padding: 12 bytes of fields and 18 of zeros.
  ASSERT_EQ(thirty.substr(8, 8), "0000001e");
  LogCapture::Get().Clear();
  // Advancing by 30 instead of 32 bytes would read the second sample's type from the last two
  // padding bytes.
  EXPECT_EQ(DecodeAll(Datagram(2, thirty + CounterSample(true))).size(), 2u);
  EXPECT_TRUE(LogCapture::Get().Take().empty());

  // More samples announced than sent, and 4 stray bytes behind the last:
  // the records of those sent, quietly.
  EXPECT_EQ(DecodeAll(Datagram(3, CounterSample() + "00000000")).size(), 1u);
  EXPECT_TRUE(LogCapture::Get().Take().empty());

  // A sample longer than the rest of the datagram ends it; the records
  // before it stay.
  const std::vector<uint8_t> datagram =
      Datagram(3, CounterSample() + Framed(2, "00000001 00000003 00000000", 1000) + CounterSample());
  const RecordBatch records = DecodeAll(datagram);
  // The sample behind the overlong one is intact but gives no record, since its start cannot be
  // found from a length that runs past the end. The 32 bytes in the message are the 12 of the bad
  // sample's body plus the 20 of that last sample.
  EXPECT_EQ(records.size(), 1u);
  EXPECT_EQ(LogCapture::Get().Take(),
            (std::vector<Line>{L("warn",
                                 "sRuzu: sample length (1000 bytes) longer than remaining "
                                 "unprocessed packet data (32 bytes)!",
                                 kFromAgent),
                               Pdu(datagram)}));
}

// The body ends after sequence number, source and rate, so the fourth word finds 0 bytes left and
// one warning is logged. The record survives with what was known before the body, such as the
// sample type, but without the source and hence without a direction.
TEST(Sflow5, ASampleShorterThanItsHeaderStillGivesARecord) {
  LogCapture::Get().Clear();
  const RecordBatch records = DecodeAll(Datagram(1, Framed(1, "00000001 00000003 00000200")));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_FALSE(records[0].Contains("sflow.source_id"));
  EXPECT_FALSE(records[0].Contains("ruzu.direction.name"));
  EXPECT_EQ(S(records[0], "sflow.sample_type.name"), "ruzu_sample");
  EXPECT_EQ(LogCapture::Get().Take(),
            (std::vector<Line>{Warn("decoder: field length to transform (4 bytes) longer than "
                                    "remaining unprocessed data (0 bytes)!")}));
}

// One sample of each kind is sent, so each switch is seen to govern both the plain and the
// expanded form. Dropping them this way logs nothing, unlike an unrecognized type.
TEST(Sflow5, SwitchedOffSampleKindsAreDroppedQuietly) {
  const std::string samples =
      FlowSample(1, 3, 3, 4, std::string(kSampledHeader)) + CounterSample() +
      ExpandedFlowSample(3, 3, 4, kSampledIPv4) + CounterSample(true);
  struct Case {
    bool flows, counters;
    std::vector<std::string> types;
  };
  for (const Case& c : std::vector<Case>{
           {true, true, {"ruzu_sample", "counter_sample", "ruzu_sample_expanded", "counter_sample_expanded"}},
           {false, true, {"counter_sample", "counter_sample_expanded"}},
           {true, false, {"ruzu_sample", "ruzu_sample_expanded"}},
           {false, false, {}}}) {
    Conf conf;
    conf.SflowFlowsEnable = c.flows;
    conf.SflowCountersEnable = c.counters;
    LogCapture::Get().Clear();
    std::vector<std::string> types;
    for (const Record& r : DecodeAll(Datagram(4, samples), conf)) {
      types.push_back(S(r, "sflow.sample_type.name"));
    }
    EXPECT_EQ(types, c.types) << c.flows << c.counters;
    EXPECT_TRUE(LogCapture::Get().Take().empty());
  }
}

TEST(Sflow5, IdentifierKeysFollowTheKeepSetting) {
  struct Case {
    std::string keep;
    bool pen_id, type_id;
  };
  for (const Case& c : std::vector<Case>{{"none", false, false}, {"default", true, false}, {"all", true, true}}) {
    Conf conf;
    conf.TranslateKeepIDs = c.keep;
    // Resolve is called after the keep setting is assigned and before decoding; the tests that
    // change only boolean switches do without it.
    conf.Resolve();
    const RecordBatch records = DecodeAll(Datagram(1, CounterSample(true)), conf);
    ASSERT_EQ(records.size(), 1u);
    const Record& r = records[0];
    EXPECT_EQ(r.Contains("sflow.pen.id"), c.pen_id) << c.keep;
    EXPECT_EQ(r.Contains("sflow.sample_type.id"), c.type_id) << c.keep;
    if (c.type_id) {
      EXPECT_EQ(U(r, "sflow.sample_type.id"), 4u);
    }
    EXPECT_EQ(S(r, "sflow.sample_type.name"), "counter_sample_expanded") << c.keep;
    EXPECT_EQ(S(r, "sflow.pen.name"), "IANA") << c.keep;
  }
}

// The source index is compared with the two interfaces: equal to the input gives Ingress, equal to
// the output gives Egress, and the input wins if both match. The volume is the frame length if
// there is one, else the IP length, else absent while the packet count stays.
TEST(Sflow5, DirectionAndVolumeFollowTheInterfaceTheSampleWasTakenOn) {
  const std::string header(kSampledHeader);
  // A switch record of VLANs and priorities, which carries no packet length.
  const std::string no_length = Framed(1001, "0000000a 00000003 00000014 00000000");
  struct Case {
    std::string name;
    std::string sample;
    std::string direction;  // empty: none
    std::string prefix;     // "ruzu.in" or "ruzu.out"
    std::optional<uint64_t> bytes;
  };
  const std::vector<Case> cases = {
      {"taken_on_input", FlowSample(1, 3, 3, 4, header), "Ingress", "ruzu.in", 64},
      {"taken_on_output", FlowSample(1, 4, 3, 4, header), "Egress", "ruzu.out", 64},
      {"both_interfaces_are_the_source", FlowSample(1, 3, 3, 3, header), "Ingress", "ruzu.in", 64},
      {"neither_interface_is_the_source", FlowSample(1, 9, 3, 4, header), "", "", std::nullopt},
      {"ip_length_without_a_frame", FlowSample(1, 3, 3, 4, kSampledIPv4), "Ingress", "ruzu.in", 40},
      {"no_length_at_all", FlowSample(1, 4, 3, 4, no_length), "Egress", "ruzu.out", std::nullopt},
      {"expanded_taken_on_output", ExpandedFlowSample(4, 3, 4, header), "Egress", "ruzu.out", 64},
      {"counter_sample", CounterSample(), "", "", std::nullopt},
  };
  Conf conf;
  conf.EnrichEnable = false;
  for (const Case& c : cases) {
    const RecordBatch records = DecodeAll(Datagram(1, c.sample), conf);
    ASSERT_EQ(records.size(), 1u) << c.name;
    const Record& r = records[0];
    if (c.direction.empty()) {
      for (Key key : {"ruzu.direction.name", "ruzu.in.bytes", "ruzu.in.packets", "ruzu.out.bytes",
                      "ruzu.out.packets"}) {
        EXPECT_FALSE(r.Contains(key)) << c.name << " " << key;
      }
      continue;
    }
    // The counters must appear on one side only, so the keys of the opposite side are checked for
    // absence too.
    const std::string other = c.prefix == "ruzu.in" ? "ruzu.out" : "ruzu.in";
    EXPECT_EQ(S(r, "ruzu.direction.name"), c.direction) << c.name;
    EXPECT_EQ(U(r, InternKey(c.prefix + ".packets")), 1u) << c.name;
    if (c.bytes) {
      EXPECT_EQ(U(r, InternKey(c.prefix + ".bytes")), *c.bytes) << c.name;
    } else {
      EXPECT_FALSE(r.Contains(InternKey(c.prefix + ".bytes"))) << c.name;
    }
    EXPECT_FALSE(r.Contains(InternKey(other + ".packets"))) << c.name;
    EXPECT_FALSE(r.Contains(InternKey(other + ".bytes"))) << c.name;
  }
}

TEST(Sflow5, TheAgentAddressNamesTheExporter) {
  // An unknown sample with an empty body, there only to provoke a log line whose exporter can be
  // checked.
  const std::string unknown = Framed(4300u << 12 | 1003u, "");
  // IPv6: every record and every line of the datagram name it.
  const std::vector<uint8_t> v6 =
      Datagram(2, unknown + CounterSample(), "00000002 20010db8000000000000000000000001");
  LogCapture::Get().Clear();
  RecordBatch records = DecodeAll(v6);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(S(records[0], "ruzu.export.ip.addr"), "2001:db8::1");
  EXPECT_EQ(U(records[0], "ruzu.export.l4.port.id"), 6343u);
  EXPECT_EQ(LogCapture::Get().Take(),
            (std::vector<Line>{
                L("info", "sRuzu: sample type, enterprise: 4300, format: 1003, not recognized!",
                  {{"exporter", "2001:db8::1"}}),
                Pdu(v6)}));
  // No address: the header follows the type at once, and the sender stands.
  records = DecodeAll(Datagram(1, CounterSample(), "00000000"));
  ASSERT_EQ(records.size(), 1u);
  // The sequence number shows that no address bytes were skipped: a header read four bytes too
  // late would give 10000, the uptime, instead of 42.
  EXPECT_EQ(S(records[0], "ruzu.export.ip.addr"), "127.0.0.1");
  EXPECT_EQ(U(records[0], "ruzu.seq_num"), 42u);
}

// A gateway record with a set of two AS numbers, a sequence of three and
// one community, as its flow sample's record holds it once translated.
TEST(Sflow5, AGatewayRecordGivesItsPathAndCommunity) {
  // After the next hop come the router's, source and source peer AS, 65000 to 65002, then two path
  // segments: type 1 with 65000 and 65001, type 2 with 1, 2 and 3. The expected type name, Set, is
  // that of the first segment, while hop count, path and hops are those of the second. The
  // community 0xfde80064 splits into 65000 and 100.
  const std::string gateway = Framed(
      1003,
      "00000001 0a0000fe 0000fde8 0000fde9 0000fdea"
      "00000002 00000001 00000002 0000fde8 0000fde9 00000002 00000003 00000001 00000002 00000003"
      "00000001 fde80064 00000064");
  const RecordBatch records = DecodeAll(Datagram(1, FlowSample(1, 3, 3, 4, gateway)));
  ASSERT_EQ(records.size(), 1u);
  const Record& r = records[0];
  const IPAddr* next_hop = r.GetAs<IPAddr>("bgp.next_hop.ip.addr");
  ASSERT_NE(next_hop, nullptr);
  EXPECT_EQ(*next_hop, IPAddr::V4(10, 0, 0, 254));
  EXPECT_EQ(U(r, "bgp.router.as.asn"), 65000u);
  EXPECT_EQ(U(r, "bgp.src.as.asn"), 65001u);
  EXPECT_EQ(U(r, "bgp.src.peer.as.asn"), 65002u);
  EXPECT_EQ(S(r, "bgp.as_path.type.name"), "Set");
  EXPECT_EQ(U(r, "bgp.as_path.hop_count"), 3u);
  EXPECT_EQ(S(r, "bgp.as_path.path"), "1-2-3");
  const Uints* hops = r.GetAs<Uints>("bgp.as_path.hops.asn");
  ASSERT_NE(hops, nullptr);
  EXPECT_EQ(*hops, (Uints{1, 2, 3}));
  const Strings* communities = r.GetAs<Strings>("bgp.community.id");
  ASSERT_NE(communities, nullptr);
  EXPECT_EQ(*communities, (Strings{"65000:100"}));
  EXPECT_EQ(U(r, "bgp.local_pref"), 100u);
}

// Changes one value from the datagram header and one from the sample in the first record; neither
// may show in the second, although both records start from the same datagram.
TEST(Sflow5, TheRecordsOfADatagramAreSeparateMaps) {
  RecordBatch records = DecodeAll(Datagram(2, CounterSample() + CounterSample()));
  ASSERT_EQ(records.size(), 2u);
  records[0].Set("ruzu.export.ip.addr", std::string("changed"));
  records[0].Set("sflow.source_id", uint64_t{99});
  EXPECT_EQ(S(records[1], "ruzu.export.ip.addr"), "10.1.1.1");
  EXPECT_EQ(U(records[1], "sflow.source_id"), 3u);
}

TEST(Sflow5, ADatagramEndingInsideItsHeaderGivesNoRecord) {
  // 17 bytes behind the version word: the uptime is cut to one byte.
  const std::vector<uint8_t> datagram = Bytes({"00000005", kAgent, "00000000 0000002a 00"});
  LogCapture::Get().Clear();
  EXPECT_TRUE(DecodeAll(datagram).empty());
  nlohmann::json fields = kFromAgent;
  // The count is never reached and stands as 0, so the datagram ends in the same refusal as one
  // that announces no samples.
  fields["samples"] = "0";
  EXPECT_EQ(LogCapture::Get().Take(),
            (std::vector<Line>{
                Warn("decoder: field length to transform (4 bytes) longer than remaining "
                     "unprocessed data (1 bytes)!"),
                L("debug",
                  "sRuzu: detected a possible corrupt packet, unusual number of samples... "
                  "discarding.",
                  fields),
                Pdu(datagram)}));
}

}  // namespace
}  // namespace ostrel::decoder::nflow::sflow5
