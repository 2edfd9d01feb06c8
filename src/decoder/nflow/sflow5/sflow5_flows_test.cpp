/*
 * Exercises the flow record decoder from the outside: a sample is written as hex text, turned into
 * bytes, decoded through decodeSflow5Flows, and the rendered fields are compared with one expected
 * string while the captured log is compared line by line. The record tables put a known record
 * behind the one under test, so a reader that consumes too much or too little shows up as a
 * damaged tail. The sampled-header cases wrap a packet in a type 1 record and vary the layers
 * inside it. The last two tests look up translation kinds by name, one for the layouts plus a
 * hand-kept list, one for the rows of fields.tsv. The log capture is shared between cases, so it
 * is cleared before each decode whose log is checked.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "decoder/nflow/sflow5/sflow5_flows.h"
#include "decoder/nflow/decode/sflow5_testsupport.h"
#include "decoder/nflow/template/protocol/protocol.h"
#include "decoder/nflow/template/sflow5_flow_layouts.h"
#include "decoder/nflow/translate/rows.h"

namespace ostrel::decoder::nflow::sflow5 {
namespace {

// The decoders' test kit.
namespace testing = decode::testing;
using wire::Cursor;

using testing::Bytes;
using testing::Framed;
using testing::L;
using testing::Line;
using testing::LogCapture;
using testing::Render;
using testing::Warn;
using testing::Word;

// The flow records `records` behind a record count of `count`.
std::string Decoded(uint32_t count, const std::string& records, const Conf& conf = Conf{}) {
  // The count is passed apart from the records so that a case can make the two disagree. The bytes
  // need a name of their own because the cursor reads from them for the whole decode.
  const std::vector<uint8_t> bytes = Bytes({Word(count), records});
  Cursor cursor(bytes);
  return Render(decodeSflow5Flows(cursor, conf));
}

// A record that every case puts behind the one it tests: read from its own
// place, it shows that the record before it was framed right.
const std::string kSentinel = Framed(1029, "00000007");
// Format 1029 goes through the kVni reader, so the tail proves two things: the word 7 was read
// from the right offset, and the tunnel type was added by hand after the layout succeeded.
constexpr std::string_view kSentinelFields = "vxlan.vni=7 tunnel.type.name=VxLAN";

// The joining space is added only when the tested record gives fields. A record that must yield
// nothing therefore expects exactly the sentinel's text, with no leading blank.
std::string WithSentinel(std::string_view fields) {
  return fields.empty() ? std::string(kSentinelFields)
                        : std::string(fields) + " " + std::string(kSentinelFields);
}

// The two IPv6 addresses differ only in their last byte, so a swapped source and destination, or a
// read that is off by one address, changes the rendered text.
constexpr std::string_view kV6Src = "20010db8000000000000000000000001";
constexpr std::string_view kV6Dst = "20010db8000000000000000000000002";
// In decimal these are 65000, 65001 and 65002. Three consecutive but different values show in
// kGatewayHead that the AS numbers land in their fields in wire order.
constexpr std::string_view kAsns = "0000fde8 0000fde9 0000fdea";
constexpr std::string_view kGatewayHead =
    "bgp.next_hop=10.0.0.254 bgp.router.as=65000 bgp.src.as=65001 bgp.src.peer.as=65002";

std::string Gateway(std::string_view rest) {
  return Framed(1003, "00000001 0a0000fe " + std::string(kAsns) + std::string(rest));
}
// The head fields are expected even when a later count ends the record, because Gateway appends
// the next hop and the AS numbers before it reads the segment count.
std::string GatewayFields(std::string_view rest) {
  return rest.empty() ? std::string(kGatewayHead) : std::string(kGatewayHead) + " " + std::string(rest);
}

// `want` holds only the fields of the tested record; the loop adds the sentinel's. `lines` is the
// complete expected log, and leaving it out demands silence.
struct RecordCase {
  std::string name;
  std::string record;
  std::string want;
  std::vector<Line> lines = {};
};

// Most cases hold a record of the right size, and the rest cut it short or give it a count or an
// address type that stops its reader. None of them may disturb the sentinel, because
// appendSflow5Flows takes the padded bytes off the sample before a reader sees them.
TEST(Sflow5Flows, EachRecordFormatGivesItsFieldsAndKeepsTheNextInPlace) {
  // Some expected numbers are derived. Community fde80064 is 65000 * 65536 + 100 = 4259840100. An
  // unknown address type gives no fields and no log line. In extended_switch_of_length_8 the
  // structure needs 16 bytes and the record has 8, but the 12 bytes of the sentinel make 20
  // remaining in the sample, so the layout size check passes and the warning comes from the field
  // reader instead. In router_cut_inside_the_masks the next hop survives because it is a layout of
  // its own, while the first mask length is lost with the second.
  const std::vector<RecordCase> cases = {
      {"sampled_ethernet",
       Framed(2, "00000040 001122334455 0000 66778899aabb 0000 00000800"),
       "l2.frame.size=64 ruzu.src.mac=00:11:22:33:44:55 ruzu.dst.mac=66:77:88:99:aa:bb "
       "ethernet.ether_type=2048"},
      {"sampled_ipv4",
       Framed(3, "00000028 00000006 0a000001 0a000002 000001bb 0000c350 00000012 000000b8"),
       "ip.packet.size=40 l4.proto=6 ruzu.src=10.0.0.1 ruzu.dst=10.0.0.2 ruzu.src.l4.port=443 "
       "ruzu.dst.l4.port=50000 tcp.flags=18 ip=184"},
      {"sampled_ipv6",
       Framed(4, "00000050 00000011" + std::string(kV6Src) + std::string(kV6Dst) +
                     "00000035 0000d431 00000000 00000000"),
       "ip.packet.size=80 l4.proto=17 ruzu.src=2001:db8::1 ruzu.dst=2001:db8::2 "
       "ruzu.src.l4.port=53 ruzu.dst.l4.port=54321 tcp.flags=0 ip=0"},
      {"extended_switch", Framed(1001, "0000000a 00000003 00000014 00000000"),
       "ruzu.in.vlan.tag.id=10 ruzu.in.vlan.tag.pcp=3 ruzu.out.vlan.tag.id=20 "
       "ruzu.out.vlan.tag.pcp=0"},
      {"router_ipv4", Framed(1002, "00000001 0a0000fe 00000018 00000010"),
       "ruzu.next_hop=10.0.0.254 ruzu.src=24 ruzu.dst=16"},
      {"router_ipv6", Framed(1002, "00000002 20010db80000000000000000000000fe 00000040 00000030"),
       "ruzu.next_hop=2001:db8::fe ruzu.src=64 ruzu.dst=48"},
      {"router_address_type_3", Framed(1002, "00000003 0a0000fe 00000018 00000010"), ""},
      {"gateway_empty_path_no_communities", Gateway("00000000 00000000 00000064"),
       GatewayFields("bgp.local_pref=100")},
      {"gateway_one_community", Gateway("00000000 00000001 fde80064 00000064"),
       GatewayFields("bgp.community=[4259840100] bgp.local_pref=100")},
      // A set of two AS numbers, then a sequence of three: the hop fields
      // describe the sequence, and what follows the path is read behind it.
      {"gateway_set_then_sequence",
       Gateway("00000002 00000001 00000002 0000fde8 0000fde9 00000002 00000003 00000001 "
               "00000002 00000003 00000001 fde80064 00000064"),
       GatewayFields("bgp.as_path.type=1 bgp.as_path.hop_count=3 bgp.as_path.path=1-2-3 "
                     "bgp.as_path.hops=[1,2,3] bgp.community=[4259840100] bgp.local_pref=100")},
      {"gateway_first_segment_type_0",
       Gateway("00000001 00000000 00000001 0000000a 00000000 00000064"),
       GatewayFields("bgp.as_path.hop_count=1 bgp.as_path.hops=[10] bgp.local_pref=100")},
      {"gateway_address_type_0", Framed(1003, "00000000 0a0000fe " + std::string(kAsns)), ""},
      // Counts from the wire that say more than the record holds end the
      // record, whatever they say.
      {"gateway_segment_count_beyond_the_record", Gateway("ffffffff 00000000 00000064"),
       GatewayFields("")},
      {"gateway_as_count_beyond_the_record",
       Gateway("00000001 00000002 ffffffff 00000001 00000000 00000064"), GatewayFields("")},
      {"gateway_community_count_beyond_the_record", Gateway("00000000 ffffffff 00000064"),
       GatewayFields("")},
      {"gateway_cut_before_local_pref", Gateway("00000000 00000000"), GatewayFields("")},
      {"nat_ipv6_source_destination_type_7",
       Framed(1007, "00000002" + std::string(kV6Src) + "00000007 0a000001"),
       "ruzu.src.nat=2001:db8::1"},
      {"nat_ipv4_both", Framed(1007, "00000001 c0a80001 00000001 0a000001"),
       "ruzu.src.nat=192.168.0.1 ruzu.dst.nat=10.0.0.1"},
      {"nat_source_cut_short", Framed(1007, "00000002 20010db8"), ""},
      {"mpls_tunnel_name_of_3_bytes", Framed(1008, "00000003 6c737000 00000005 00000007"),
       "mpls.tunnel.lsp.name=lsp mpls.tunnel.id=5 mpls.tunnel.cos.bits=7"},
      {"nat_port", Framed(1020, "00000050 00000051"),
       "ruzu.src.nat.l4.port=80 ruzu.dst.nat.l4.port=81"},
      {"l2_tunnel_egress", Framed(1021, "00000040 001122334455 0000 66778899aabb 0000 000086dd"),
       "tunnel.l2.frame.size=64 tunnel.src.mac=00:11:22:33:44:55 "
       "tunnel.dst.mac=66:77:88:99:aa:bb tunnel.ethernet.ether_type=34525"},
      {"ipv4_tunnel_ingress",
       Framed(1024, "00000028 00000011 0a000001 0a000002 00001000 000012b5 00000000 00000000"),
       "tunnel.ip.packet.size=40 tunnel.l4.proto=17 tunnel.src=10.0.0.1 tunnel.dst=10.0.0.2 "
       "tunnel.src.l4.port=4096 tunnel.dst.l4.port=4789 tunnel.tcp.flags=0 tunnel.ip=0"},
      {"ipv6_tunnel_egress",
       Framed(1025, "00000050 00000006" + std::string(kV6Src) + std::string(kV6Dst) +
                        "00000016 00000050 00000002 00000000"),
       "tunnel.ip.packet.size=80 tunnel.l4.proto=6 tunnel.src=2001:db8::1 tunnel.dst=2001:db8::2 "
       "tunnel.src.l4.port=22 tunnel.dst.l4.port=80 tunnel.tcp.flags=2 tunnel.ip=0"},
      {"decapsulate_egress", Framed(1027, "00000010"), "sflow.tunnel.inner_header_offset=16"},
      {"vni_ingress_of_0", Framed(1030, "00000000"), "vxlan.vni=0 tunnel.type.name=VxLAN"},
      {"tcp_info",
       Framed(2209, "00000001 000005b4 000005a0 00000004 00000005 00000006 000005dc 00000008 "
                    "00000009 0000000a 0000000b 0000000c"),
       "tcp.packet.direction=1 tcp.mss.out=1460 tcp.mss.in=1440 tcp.packets_unack=4 "
       "tcp.packets_lost=5 tcp.packets_retrans=6 tcp.path_mtu=1500 tcp.rndtrip.latency=8 "
       "tcp.rndtrip.jitter=9 tcp.cwnd=10 tcp.packets_ooo=11 tcp.rndtrip.latency_min=12"},
      // Shorter than its structure: nothing of it, and the record behind it
      // is still read from its own place.
      {"extended_switch_of_length_8", Framed(1001, "0000000a 00000003"), "",
       {Warn("decoder: field length to transform (4 bytes) longer than remaining unprocessed "
             "data (0 bytes)!")}},
      {"router_cut_inside_the_masks", Framed(1002, "00000001 0a0000fe 00000018"),
       "ruzu.next_hop=10.0.0.254",
       {Warn("decoder: field length to transform (4 bytes) longer than remaining unprocessed "
             "data (0 bytes)!")}},
  };
  // The case name is streamed into both checks, since they share one line for the whole table.
  for (const RecordCase& c : cases) {
    // Drops what an earlier case or test logged, so that the comparison below sees this decode
    // alone.
    LogCapture::Get().Clear();
    // A count of 2 covers the tested record and the sentinel. With 1 the loop would stop before
    // the sentinel and the framing would go unchecked.
    EXPECT_EQ(Decoded(2, c.record + kSentinel), WithSentinel(c.want)) << c.name;
    // Compares the whole log, so an unexpected extra line fails the case as surely as a missing
    // one.
    EXPECT_EQ(LogCapture::Get().Take(), c.lines) << c.name;
  }
}

// Here the loop around the records is under test rather than the readers. It stops at the count,
// when no more than 8 bytes are left, or at a length the sample can't hold; an unrecognized format
// only skips its own record.
TEST(Sflow5Flows, TheRecordLoopEndsWithTheCountOrTheBytes) {
  // This record and the IPv4 one below stand on either side of a record from another enterprise.
  // Both must decode, which shows that the 5-byte body between them was skipped as 8 padded bytes.
  const std::string ethernet = Framed(2, "00000040 001122334455 0000 66778899aabb 0000 00000800");
  const std::string ethernet_fields =
      "l2.frame.size=64 ruzu.src.mac=00:11:22:33:44:55 ruzu.dst.mac=66:77:88:99:aa:bb "
      "ethernet.ether_type=2048";
  // The body is 32 bytes. The last case of the table declares only 16 of them, and 32 is the size
  // its warning must report.
  const std::string ipv4 =
      Framed(3, "00000028 00000006 0a000001 0a000002 000001bb 0000c350 00000012 000000b8");
  const std::string ipv4_fields =
      "ip.packet.size=40 l4.proto=6 ruzu.src=10.0.0.1 ruzu.dst=10.0.0.2 ruzu.src.l4.port=443 "
      "ruzu.dst.l4.port=50000 tcp.flags=18 ip=184";
  // Unlike RecordCase, the count is part of the case and no sentinel is added, because how the
  // sample ends is what matters here.
  struct Case {
    std::string name;
    uint32_t count;
    std::string records;
    std::string want;
    std::vector<Line> lines = {};
  };
  // Lengths are rounded up to 4 before they are compared: 13 becomes 16, which equals what remains
  // and is accepted, while 99 becomes 100 against 8 remaining and ends the sample with a warning.
  // A closing record of length 0 leaves exactly 8 bytes, which the loop condition already refuses,
  // so it is silent. Format 0 with an empty body does get read, since the sentinel follows it. In
  // the last case 16 padded bytes fit into the 20 that remain, but the 32-byte structure does not,
  // so the second length check fires.
  const std::vector<Case> cases = {
      {"count_0_reads_nothing", 0, kSentinel, ""},
      {"count_beyond_the_records", 5, kSentinel, std::string(kSentinelFields)},
      {"record_of_length_0_ending_the_sample", 2, kSentinel + Framed(1001, ""),
       std::string(kSentinelFields)},
      {"length_13_padded_to_exactly_what_remains", 1,
       Framed(1020, "00000050 00000051 0000000000"),
       "ruzu.src.nat.l4.port=80 ruzu.dst.nat.l4.port=81"},
      {"other_enterprise_between_two_records", 3,
       ethernet + Framed(4300u << 12 | 1002u, "0102030405") + ipv4,
       ethernet_fields + " " + ipv4_fields,
       {L("info", "sRuzu: flow sample type, enterprise: 4300, format: 1002, not recognized!")}},
      {"formats_1004_and_0_of_enterprise_0", 3,
       Framed(1004, "00000001") + Framed(0, "") + kSentinel, std::string(kSentinelFields),
       {L("info", "sRuzu: flow sample type, enterprise: 0, format: 1004, not recognized!"),
        L("info", "sRuzu: flow sample type, enterprise: 0, format: 0, not recognized!")}},
      {"padded_length_beyond_the_sample", 2,
       kSentinel + Framed(2, "0000000000000000", 99), std::string(kSentinelFields),
       {Warn("sRuzu: flow data (enterprise: 0, format: 2) length (100 bytes) longer than "
             "remaining unprocessed data (8 bytes)!")}},
      // The record says 16 bytes, and 4 more follow it in the sample.
      {"layout_longer_than_the_sample", 2,
       kSentinel + Framed(3, "00000028 00000006 0a000001 0a000002", 16) + "00000000",
       std::string(kSentinelFields),
       {Warn("sRuzu: sampled_ipv4 length (32 bytes) longer than remaining unprocessed data "
             "(20 bytes)!")}},
  };
  // The fields of records before the failing one must still be in the result, so a case that ends
  // in a warning expects both its fields and its log line.
  for (const Case& c : cases) {
    LogCapture::Get().Clear();
    EXPECT_EQ(Decoded(c.count, c.records), c.want) << c.name;
    EXPECT_EQ(LogCapture::Get().Take(), c.lines) << c.name;
  }
}

// --- the sampled packet header ---------------------------------------------

// A sampled_header record of header protocol `proto` carrying `header`.
std::string HeaderRecord(uint32_t proto, std::string_view header) {
  // Counts decoded bytes, not characters, so the spaces in the hex text don't matter.
  const size_t n = testing::Hex(header).size();
  // The four words are the header protocol, frame length 64, 4 stripped bytes and the header
  // length. The header length stays unpadded: for an 18-byte header it says 18, although the
  // record body of 34 bytes takes 36 in the sample.
  return Framed(1, Word(proto) + Word(64) + Word(4) + Word(static_cast<uint32_t>(n)) +
                       std::string(header));
}

// The 64 and the 4 repeat the constants in HeaderRecord, so the two functions have to change
// together.
std::string HeadFields(uint32_t proto, size_t n) {
  return "sflow.sample.header_proto=" + std::to_string(proto) +
         " l2.frame.size=64 sflow.sample.strip_size=4 sflow.sample.size=" + std::to_string(n);
}

// An Ethernet frame carries the destination first, the reverse of the sampled_ethernet record,
// where the same bytes 001122334455 are the source.
constexpr std::string_view kMacs = "001122334455 66778899aabb";
constexpr std::string_view kMacFields = "ruzu.dst.mac=00:11:22:33:44:55 ruzu.src.mac=66:77:88:99:aa:bb";

// 10.0.0.1 -> 10.0.0.2, DF, TTL 64, and a TCP header 443 -> 50000 with SYN
// and ACK.
constexpr std::string_view kIPv4Tcp = "45000028 1234 4000 40 06 abcd 0a000001 0a000002";
// Derived from the bytes above: 45 gives version 4 and 5 words, so a 20-byte header, and 0x28 = 40
// in total leaves a payload of 20. In 4000 the top three bits are 2 and the offset is 0; 1234 is
// 4660 and the checksum abcd is 43981.
constexpr std::string_view kIPv4TcpFields =
    "ip.version=4 ip.packet.size=40 ip.header.size=20 ip.payload.size=20 ip=0 ip.frag.id=4660 "
    "ip.frag.flags=2 ip.frag.offset=0 ip.ttl=64 l4.proto=6 ip.checksum=43981 ruzu.src=10.0.0.1 "
    "ruzu.dst=10.0.0.2";
// In 5012 the top four bits give a data offset of 5 words, so a 20-byte header, and the low byte
// 0x12 = 18 is SYN (2) plus ACK (16).
constexpr std::string_view kTcp = "01bb c350 00000001 00000000 5012 ffff 1111 0000";
// Sequence and acknowledgement numbers are in the bytes but not among the expected fields.
constexpr std::string_view kTcpFields =
    "ruzu.src.l4.port=443 ruzu.dst.l4.port=50000 tcp.header.size=20 tcp.flags=18 "
    "tcp.window.size=65535 tcp.checksum=4369 tcp.urgent_pointer=0";
// Total length 0x2c = 44 less the 20-byte header leaves 24, the same length the UDP header below
// announces. Protocol 0x11 is 17, UDP.
constexpr std::string_view kIPv4Udp = "4500002c 0001 0000 40 11 0000 0a000001 0a000002";
constexpr std::string_view kIPv4UdpFields =
    "ip.version=4 ip.packet.size=44 ip.header.size=20 ip.payload.size=24 ip=0 ip.frag.id=1 "
    "ip.frag.flags=0 ip.frag.offset=0 ip.ttl=64 l4.proto=17 ip.checksum=0 ruzu.src=10.0.0.1 "
    "ruzu.dst=10.0.0.2";
// Destination port 12b5 is 4789, the VXLAN port, which makes the parser look for a further header.
// The length 0x18 = 24 exceeds the bytes the cases supply behind it; the lengths are reported as
// the wire states them.
constexpr std::string_view kUdpVxlan = "c350 12b5 0018 0000";
constexpr std::string_view kUdpVxlanFields =
    "ruzu.src.l4.port=50000 ruzu.dst.l4.port=4789 udp.size=24 udp.checksum=0";

// Skips empty parts, so a packet that yields no fields beyond the MAC addresses leaves no trailing
// space in the expected text.
std::string Join(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view p : parts) {
    if (p.empty()) continue;
    if (!out.empty()) out += ' ';
    out += p;
  }
  return out;
}

// A layer whose fixed header is cut off adds nothing, and the layers before it stay. Lengths that
// contradict each other inside an IPv4 header, such as a header length field of 4 or a total of 16
// below a 20-byte header, leave the version alone.
TEST(Sflow5SampledHeader, EachLayerIsParsedWhileItsHeaderFits) {
  struct Case {
    std::string name;
    std::string packet;  // behind the two MAC addresses, from the EtherType on
    std::string want;    // behind the record's four fields and the MACs
  };
  // The source and destination addresses in the order of the IPv6 header, shared by the plain and
  // the PPPoE cases.
  const std::string v6 = std::string(kV6Src) + std::string(kV6Dst);
  const std::string v6_fields = "ruzu.src=2001:db8::1 ruzu.dst=2001:db8::2";
  // A lone tag is the customer tag whichever EtherType announced it. With another tag type behind
  // it the outer one becomes the service tag, even when the inner control word is cut off, and a
  // third tag repeats the c_tag fields. For IPv6 the packet size is computed: payload 0x0010 = 16
  // plus the 40-byte header gives 56. In 6b812345 the traffic class is b8 = 184 and the label is
  // 0x12345 = 74565. IP inside PPPoE reports no packet or header size, and a header length field
  // of 4 there costs only the TCP fields, not the addresses.
  const std::vector<Case> cases = {
      {"ipv4_tcp", "0800" + std::string(kIPv4Tcp) + std::string(kTcp),
       Join({kIPv4TcpFields, kTcpFields})},
      {"ethertype_0", "0000 00000000", ""},
      {"ieee_802_3_length", "05dc 00000000", ""},
      {"single_tag_0x8100", "8100 e00a 0000", "vlan.c_tag.pcp=7 vlan.c_tag.dei=0 vlan.c_tag.id=10"},
      {"single_tag_0x88a8", "88a8 300a 0000", "vlan.c_tag.pcp=1 vlan.c_tag.dei=1 vlan.c_tag.id=10"},
      {"double_tag", "88a8 e00a 8100 2014 0000",
       "vlan.s_tag.pcp=7 vlan.s_tag.dei=0 vlan.s_tag.id=10 vlan.c_tag.pcp=1 vlan.c_tag.dei=0 "
       "vlan.c_tag.id=20"},
      {"triple_tag", "88a8 e00a 8100 2014 8100 6005 0000",
       "vlan.s_tag.pcp=7 vlan.s_tag.dei=0 vlan.s_tag.id=10 vlan.c_tag.pcp=1 vlan.c_tag.dei=0 "
       "vlan.c_tag.id=20 vlan.c_tag.pcp=3 vlan.c_tag.dei=0 vlan.c_tag.id=5"},
      {"outer_tag_cut_before_the_inner", "88a8 e00a 8100", "vlan.s_tag.pcp=7 vlan.s_tag.dei=0 vlan.s_tag.id=10"},
      {"tagged_ipv4_tcp", "8100 000a 0800" + std::string(kIPv4Tcp) + std::string(kTcp),
       Join({"vlan.c_tag.pcp=0 vlan.c_tag.dei=0 vlan.c_tag.id=10", kIPv4TcpFields, kTcpFields})},
      {"ipv4_shorter_than_20_bytes", "0800 45000028 1234 4000 40 06 abcd 0a000001", ""},
      {"ipv4_header_length_field_4", "0800 44000028 1234 4000 40 06 abcd 0a000001 0a000002",
       "ip.version=4"},
      {"ipv4_total_below_header", "0800 45000010 1234 4000 40 06 abcd 0a000001 0a000002",
       "ip.version=4"},
      {"ipv4_options_skipped", "0800 4600002c 1234 4000 40 06 abcd 0a000001 0a000002 01020304" +
                                   std::string(kTcp),
       Join({"ip.version=4 ip.packet.size=44 ip.header.size=24 ip.payload.size=20 ip=0 "
             "ip.frag.id=4660 ip.frag.flags=2 ip.frag.offset=0 ip.ttl=64 l4.proto=6 "
             "ip.checksum=43981 ruzu.src=10.0.0.1 ruzu.dst=10.0.0.2",
             kTcpFields})},
      {"tcp_cut_short", "0800" + std::string(kIPv4Tcp) + "01bb c350 00000001 0000", 
       std::string(kIPv4TcpFields)},
      {"tcp_data_offset_4", "0800" + std::string(kIPv4Tcp) + "01bb c350 00000001 00000000 4012 ffff 1111 0000",
       std::string(kIPv4TcpFields)},
      {"udp_to_4789_without_room_for_vxlan", "0800" + std::string(kIPv4Udp) + std::string(kUdpVxlan) + "0800",
       Join({kIPv4UdpFields, kUdpVxlanFields})},
      {"vxlan", "0800" + std::string(kIPv4Udp) + std::string(kUdpVxlan) + "08000000 00abcd00",
       Join({kIPv4UdpFields, kUdpVxlanFields, "vxlan.flags=8 vxlan.vni=43981"})},
      {"vxlan_gpe", "0800" + std::string(kIPv4Udp) + std::string(kUdpVxlan) + "0c000003 00abcd00",
       Join({kIPv4UdpFields, kUdpVxlanFields,
             "vxlan.flags=12 vxlan.gpe.next_proto=3 vxlan.vni=43981"})},
      {"ipv6_hop_by_hop", "86dd 60000000 0010 00 40" + v6,
       "ip.version=6 ip=0 ip.v6.ruzu_label=0 ip.packet.size=56 ip.header.size=i40 "
       "ip.payload.size=16 l4.proto=0 ip.ttl=64 " + v6_fields},
      {"ipv6_udp", "86dd 6b812345 0008 11 40" + v6 + "0035 d431 0008 0000",
       "ip.version=6 ip=184 ip.v6.ruzu_label=74565 ip.packet.size=48 ip.header.size=i40 "
       "ip.payload.size=8 l4.proto=17 ip.ttl=64 " + v6_fields +
           " ruzu.src.l4.port=53 ruzu.dst.l4.port=54321 udp.size=8 udp.checksum=0"},
      {"ipv6_shorter_than_40_bytes", "86dd 60000000 0010 00 40" + std::string(kV6Src), ""},
      {"pppoe_discovery", "8863 1109 0000 0000", "pppoe.code=9 pppoe.sess.id=0 pppoe.size=0"},
      {"pppoe_session_ipv4", "8864 1100 0001 0028 0021" + std::string(kIPv4Tcp) + std::string(kTcp),
       Join({"pppoe.code=0 pppoe.sess.id=1 pppoe.size=40 ip.version=4 ip=0 ip.frag.id=4660 "
             "ip.frag.flags=2 ip.frag.offset=0 ip.ttl=64 l4.proto=6 ip.checksum=43981 "
             "ruzu.src=10.0.0.1 ruzu.dst=10.0.0.2",
             kTcpFields})},
      {"pppoe_session_ipv4_header_length_field_4",
       "8864 1100 0001 0028 0021 44000028 1234 4000 40 06 abcd 0a000001 0a000002" + std::string(kTcp),
       "pppoe.code=0 pppoe.sess.id=1 pppoe.size=40 ip.version=4 ip=0 ip.frag.id=4660 "
       "ip.frag.flags=2 ip.frag.offset=0 ip.ttl=64 l4.proto=6 ip.checksum=43981 "
       "ruzu.src=10.0.0.1 ruzu.dst=10.0.0.2"},
      {"pppoe_session_ipv6", "8864 1100 0001 0030 0057 60000000 0008 11 40" + v6 + "0035 d431 0008 0000",
       "pppoe.code=0 pppoe.sess.id=1 pppoe.size=48 ip.version=6 ip=0 ip.v6.ruzu_label=0 "
       "ip.payload.size=8 l4.proto=17 ip.ttl=64 " + v6_fields +
           " ruzu.src.l4.port=53 ruzu.dst.l4.port=54321 udp.size=8 udp.checksum=0"},
      {"pppoe_session_lcp", "8864 1100 0001 0004 c021 0000", "pppoe.code=0 pppoe.sess.id=1 pppoe.size=4"},
  };
  for (const Case& c : cases) {
    const std::string header = std::string(kMacs) + c.packet;
    // Measured over the MAC addresses and the packet together, because the header length field
    // counts from the first byte of the frame.
    const size_t n = testing::Hex(header).size();
    LogCapture::Get().Clear();
    EXPECT_EQ(Decoded(2, HeaderRecord(1, header) + kSentinel),
              WithSentinel(Join({HeadFields(1, n), kMacFields, c.want})))
        << c.name;
    // A sampled header is often cut mid-layer, so running out of bytes must not log, unlike a
    // layout record that is too short.
    EXPECT_TRUE(LogCapture::Get().Take().empty()) << c.name;
  }
}

// The four fields of the record itself don't depend on the packet. They are kept for another
// header protocol and for a frame without room for the 14-byte Ethernet header, and are lost only
// when the record ends inside them.
TEST(Sflow5SampledHeader, AHeaderThatIsNotEthernetOrTooShortGivesTheRecordFieldsOnly) {
  // Would decode down to IPv4 under protocol 1, so with protocol 11 the missing layers can only
  // come from the protocol check.
  const std::string packet = std::string(kMacs) + "0800" + std::string(kIPv4Tcp);
  EXPECT_EQ(Decoded(2, HeaderRecord(11, packet) + kSentinel),
            WithSentinel(HeadFields(11, testing::Hex(packet).size())));
  // Twelve header bytes: no room for the Ethernet header.
  EXPECT_EQ(Decoded(2, HeaderRecord(1, kMacs) + kSentinel), WithSentinel(HeadFields(1, 12)));
  // Sixteen: the MAC addresses, and nothing of IPv4.
  EXPECT_EQ(Decoded(2, HeaderRecord(1, std::string(kMacs) + "0800 4500") + kSentinel),
            WithSentinel(Join({HeadFields(1, 16), kMacFields})));
  // Shorter than the record's own four fields: nothing, and the next
  // record in its place.
  EXPECT_EQ(Decoded(2, Framed(1, "00000001 00000040") + kSentinel), WithSentinel(""));
}

TEST(Sflow5SampledHeader, KeptSamplesHoldEveryHeaderByteWithThePadding) {
  // The flag is the only difference from the default Conf used at the end of the test.
  Conf conf;
  conf.SflowFlowsKeepSamples = true;
  // Header length field 58, declared record length 76 or 73: 60 header
  // bytes either way, the last two the record's padding.
  std::string packet = std::string(kMacs) + "0000";
  while (testing::Hex(packet).size() < 58) packet += "ab";
  // Two bytes beyond the stated header length of 58. They are zeros where the filler is ab, so the
  // end of the kept sample shows whether they were included.
  packet += "0000";
  // 16 bytes of record fields and 60 of packet make 76, which is also what a declared length of 73
  // is rounded up to.
  const std::string body = Word(1) + Word(64) + Word(4) + Word(58) + packet;
  for (uint32_t length : {76u, 73u}) {
    // The third argument of Framed sets only the declared length; the body is the same in both
    // rounds.
    const std::vector<uint8_t> bytes = Bytes({Word(1), Framed(1, body, length)});
    Cursor cursor(bytes);
    const RawFields fields = decodeSflow5Flows(cursor, conf);
    // Stops the test here if there are too few fields, since index 4 is read next.
    ASSERT_GE(fields.size(), 5u) << length;
    // The sample comes directly behind the four record fields, ahead of the fields parsed from the
    // packet.
    EXPECT_EQ(fields[4].name, "l2.section.sample");
    const Text* text = get_if<Text>(&fields[4].value);
    ASSERT_NE(text, nullptr);
    // The sample is kept as hex text, two digits a byte: 60 bytes give 120 characters, where 58
    // would give 116.
    EXPECT_EQ(text->size(), 120u) << length;
    // The first 28 digits are the 14 bytes of the Ethernet header. The two adjacent literals are
    // joined into one string.
    EXPECT_EQ(text->view().substr(0, 28), "0011223344556677889" "9aabb0000") << length;
    // Digits 116 to 119 are the two padding bytes.
    EXPECT_EQ(text->view().substr(116), "0000") << length;
  }
  // Off by default.
  const std::vector<uint8_t> bytes = Bytes({Word(1), Framed(1, body, 76)});
  Cursor cursor(bytes);
  for (const RawField& f : decodeSflow5Flows(cursor, Conf{})) EXPECT_NE(f.name, "l2.section.sample");
}

// The values sit on the edges of the bit fields. 0x1FFF sets bits 12 to 0, giving DEI 1 and the
// largest identifier, 4095, with nothing spilling into the priority; 0x300A sets bits 13 and 12,
// one on each side of the border between priority and DEI.
TEST(Sflow5SampledHeader, TagControlWordsSplitIntoTheirThreeParts) {
  struct Case {
    uint16_t tci;
    VlanTag want;
  };
  // The vector type is spelled out because the nested braces alone give the loop no element type
  // to deduce.
  for (const Case& c : std::vector<Case>{{0xE00A, {7, 0, 10}}, {0x300A, {1, 1, 10}},
                                         {0x1FFF, {0, 1, 4095}}, {0x0000, {0, 0, 0}}}) {
    const VlanTag got = decodeVlanTag(c.tci);
    EXPECT_EQ(got.pcp, c.want.pcp) << c.tci;
    EXPECT_EQ(got.dei, c.want.dei) << c.tci;
    EXPECT_EQ(got.id, c.want.id) << c.tci;
  }
}

// A kind without its handling would store codes unchanged instead of their
// labels; the readers' own fields and every layout must name handled kinds.
TEST(Sflow5Flows, EveryTranslationKindOfTheReadersIsHandled) {
  using namespace templates;
  // These names are kept by hand, so a reader that starts to use another kind needs it added here.
  // The layouts add theirs below, and a name that appears twice is simply looked up twice.
  std::vector<std::string_view> kinds = {
      "sflow_as_path_segment_type", "asn_hops", "bgp_communities", "ip_addr_nonzero",
      "sflow_header_protocol", "vlan_pcp", "truthvalue_unk_false", "ip_version", "bytes_B",
      "ip_tos", "ip_frag_flags", "frag_offset", "l4_proto", "ip_addr", "pppoe_code"};
  // A layout is checked only if it is listed here; a new one has to be added by hand.
  for (const Template* layout :
       {&SRuzu5DatagramHeaderTail, &SRuzu5RuzuSample, &SRuzu5RuzuSampleExpand,
        &SRuzu5CounterSample, &SRuzu5CounterSampleExpand, &SRuzu5SampledHeaderPayloadSize,
        &SRuzu5SampledEthernet, &SRuzu5SampledIPv4, &SRuzu5SampledIPv6, &SRuzu5ExtendedSwitch,
        &SRuzu5ExtendedRouterIPv4NextHop, &SRuzu5ExtendedRouterIPv6NextHop,
        &SRuzu5ExtendedRouterMaskLen, &SRuzu5ExtendedGatewayIPv4NextHop,
        &SRuzu5ExtendedGatewayIPv6NextHop, &SRuzu5ExtendedGatewayASNs, &SRuzu5ExtendedMplsTunnel,
        &SRuzu5ExtendedNatPort, &SRuzu5ExtendedL2TunnelEgress, &SRuzu5ExtendedL2TunnelIngress,
        &SRuzu5ExtendedIPv4TunnelEgress, &SRuzu5ExtendedIPv4TunnelIngress,
        &SRuzu5ExtendedIPv6TunnelEgress, &SRuzu5ExtendedIPv6TunnelIngress,
        &SRuzu5ExtendedDecapsulateEgress, &SRuzu5ExtendedDecapsulateIngress,
        &SRuzu5ExtendedVniEgress, &SRuzu5ExtendedVniIngress, &SRuzu5ExtendedTCPInfo,
        &protocol::EthernetIso88023Mac}) {
    for (const Field& f : layout->Fields) {
      // An empty kind means no translation is asked for, and a field with the skip transform is
      // left out, so neither needs a row.
      if (!f.Translate.empty() && f.Transform != "skip") kinds.push_back(f.Translate);
    }
  }
  // RowOf gives a null pointer for a kind it has no row for, and the streamed name tells which one
  // failed.
  for (std::string_view kind : kinds) EXPECT_NE(translate::RowOf(kind), nullptr) << kind;
}

// The readers' hand fields are bound to the kinds their rows in
// data/indextemplate/fields.tsv name; a kind misspelt there would be bound
// to the default handling without a word.
TEST(Sflow5Flows, EveryTranslationKindOfTheHandFieldsIsHandled) {
  // Reads the table at run time from the data directory set by the build, so an edited row is
  // checked without changing this test.
  std::ifstream in(std::string(OSTREL_DATA_DIR) + "/indextemplate/fields.tsv");
  ASSERT_TRUE(in.good());
  std::string line;
  bool header = false;
  size_t rows = 0;
  while (std::getline(in, line)) {
    if (line.starts_with("#")) continue;
    // The first line that is not a comment holds the column names and is not counted as a row.
    if (!header) {
      header = true;
      continue;
    }
    // Starting with one empty cell and opening another at each tab keeps empty columns, a trailing
    // one included: "a", tab, tab gives three cells. That keeps column positions fixed when
    // translate or enrich is blank.
    std::vector<std::string> cells(1);
    for (const char c : line) {
      if (c == '\t') {
        cells.emplace_back();
      } else {
        cells.back() += c;
      }
    }
    // Has to stop the test rather than just record a failure, because cells[4] is read right after
    // it.
    ASSERT_EQ(cells.size(), 6u) << line;  // struct, member, transform, name, translate, enrich
    ++rows;
    if (!cells[4].empty()) {
      EXPECT_NE(translate::RowOf(cells[4]), nullptr) << line;
    }
  }
  // Without this, a table holding nothing but its heading would pass with no kind looked up.
  EXPECT_GT(rows, 0u);
}

}  // namespace
}  // namespace ostrel::decoder::nflow::sflow5
