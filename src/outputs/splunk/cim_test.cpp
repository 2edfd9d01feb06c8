/*
 * Checks the renaming of record keys by encoding the rewritten record as flat JSON and comparing
 * the whole text, so a key left behind or added by mistake fails as surely as a wrong value. The
 * table of cases takes the conversions one at a time, with values of fitting and of unexpected
 * types. One further test sends all source keys through at once, and the last shows that rewriting
 * a copy changes neither the original record nor the base beneath it.
 */
#include "outputs/splunk/cim.h"

#include <gtest/gtest.h>

#include "outputs/utils/jsonenc/jsonenc.h"

namespace ostrel::outputs::splunk {
namespace {

using record::IPAddr;
using record::Record;
using record::Strings;
using record::Text;
using record::Uints;

// The record as one flat JSON object: keys sorted, types visible.
std::string Flat(const Record& record) {
  // EXPECT_TRUE is used because the ASSERT macros return without a value and so do not compile in
  // a function that returns a string. After a failed encoding the test goes on with whatever text
  // was written.
  utils::jsonenc::RecordEncoder encoder;
  std::string out;
  EXPECT_TRUE(encoder.AppendFlat(out, record).has_value());
  return out;
}

// Durations are counted in milliseconds unless a case names another unit.
struct Case {
  std::string_view name;
  Record in;
  std::string_view want;  // the flat JSON of the record after the mapping
  std::string_view precision = "ms";
};

// GoogleTest calls this to print a parameter in its messages. It finds the function through the
// type's namespace, so it must stay in the same namespace as Case.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class CIMTest : public ::testing::TestWithParam<Case> {};

TEST_P(CIMTest, RewritesTheRecord) {
  // A copy, because the mapping rewrites its argument in place and GetParam returns a const
  // reference.
  Record record = GetParam().in;
  ApplyCIMMapping(record, GetParam().precision);
  EXPECT_EQ(Flat(record), GetParam().want);
}

// The wanted keys must be written in sorted order, as the encoder puts them out: "protocol" comes
// before "protocol_version". The duration cases pin rounding to the nearest second with halves
// going up: 1500 ms gives 2, 1499 gives 1, 499 gives 0, and 2500000000 ns, which is 2.5 s, gives
// 3. With an unknown unit the number stays 1500 but the key is still renamed. In the last case
// "bytes" survives because no source for it is present, while "src" is replaced.
INSTANTIATE_TEST_SUITE_P(
    CIM, CIMTest,
    ::testing::Values(
        Case{"NoSourceKeyLeavesTheRecord",
             {{"ruzu.seq_num", uint64_t{7}}, {"ruzu.src.as.id", uint64_t{64512}}},
             R"({"ruzu.seq_num":7,"ruzu.src.as.id":64512})"},
        Case{"BothVLANsEndWithTheOutputOne",
             {{"ruzu.in.vlan.tag.id", uint64_t{10}}, {"ruzu.out.vlan.tag.id", uint64_t{20}}},
             R"({"vlan":20})"},
        Case{"OnlyTheInputVLAN", {{"ruzu.in.vlan.tag.id", uint64_t{10}}}, R"({"vlan":10})"},
        Case{"IPVersionAlsoNamesTheProtocol",
             {{"ip.version.ver", uint64_t{6}}},
             R"({"protocol":"ip","protocol_version":6})"},
        Case{"DSCPListJoined", {{"ip.dscp.name", Strings{"af11", "cs1"}}}, R"({"tos":"af11,cs1"})"},
        Case{"DSCPText", {{"ip.dscp.name", Text("ef")}}, R"({"tos":"ef"})"},
        Case{"DSCPNumberDropped",
             {{"ip.dscp.name", uint64_t{46}}, {"ip.ttl", uint64_t{64}}},
             R"({"ttl":64})"},
        Case{"ProtocolInLowerCase",
             {{"l4.proto.name", Text::Static("TCP")}},
             R"({"transport":"tcp"})"},
        Case{"ApplicationInLowerCaseBeyondASCII",
             {{"app.name", Text("Ünïcode ÄPP")}},
             R"({"app":"ünïcode äpp"})"},
        Case{"ApplicationAlreadyLowerCase", {{"app.name", Text("dns")}}, R"({"app":"dns"})"},
        Case{"ProtocolOfAnotherTypeStays",
             {{"l4.proto.name", uint64_t{6}}},
             R"({"l4.proto.name":6})"},
        Case{"FlagsJoined",
             {{"tcp.flags.tags", Strings{"SYN", "ACK", "FIN"}}},
             R"({"tcp_flag":"SYN,ACK,FIN"})"},
        Case{"NoFlagsGiveTheEmptyText", {{"tcp.flags.tags", Strings{}}}, R"({"tcp_flag":""})"},
        Case{"FlagsOfAnotherTypeStay", {{"tcp.flags.tags", Uints{2}}}, R"({"tcp.flags.tags":[2]})"},
        Case{"DurationRoundsUp", {{"ruzu.duration", uint64_t{1500}}}, R"({"duration":2})"},
        Case{"DurationRoundsDown", {{"ruzu.duration", uint64_t{1499}}}, R"({"duration":1})"},
        Case{"DurationBelowHalfASecond", {{"ruzu.duration", uint64_t{499}}}, R"({"duration":0})"},
        Case{"DurationInSeconds",
             {{"ruzu.duration", uint64_t{1499}}},
             R"({"duration":1499})",
             "sec"},
        Case{"DurationInNanoseconds",
             {{"ruzu.duration", uint64_t{2500000000}}},
             R"({"duration":3})",
             "ns"},
        Case{"DurationOfAnUnknownUnitUnchanged",
             {{"ruzu.duration", uint64_t{1500}}},
             R"({"duration":1500})",
             "fortnight"},
        Case{"DurationOfAnotherTypeStays",
             {{"ruzu.duration", int64_t{-1}}},
             R"({"ruzu.duration":-1})"},
        Case{"ASourceReplacesAKeyOfItsCIMName",
             {{"src", Text("mine")},
              {"ruzu.src.host.name", Text("a.example")},
              {"bytes", uint64_t{1}}},
             R"({"bytes":1,"src":"a.example"})"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every one of the 43 source keys at once, each with a value of its own:
// every key lands under its CIM name with its value.
TEST(CIM, EveryStepMovesItsKey) {
  Record record{
      {"ruzu.duration", uint64_t{61000}},
      {"ruzu.direction.name", Text("ingress")},
      {"ruzu.bytes", uint64_t{3}},
      {"ruzu.in.bytes", uint64_t{4}},
      {"ruzu.out.bytes", uint64_t{5}},
      {"ruzu.packets", uint64_t{6}},
      {"ruzu.in.packets", uint64_t{7}},
      {"ruzu.out.packets", uint64_t{8}},
      {"ruzu.export.ip.addr", Text("192.0.2.9")},
      {"ruzu.export.host.name", Text("rtr1")},
      {"ruzu.export.type", Text("ipfix")},
      {"ruzu.export.sec.zone.name", Text("dmz")},
      {"ruzu.in.netif.name", Text("ge-0/0/1")},
      {"ruzu.out.netif.name", Text("ge-0/0/2")},
      {"ruzu.in.vlan.tag.id", uint64_t{15}},
      {"ruzu.out.vlan.tag.id", uint64_t{16}},
      {"ip.version.ver", uint64_t{4}},
      {"ip.dscp.name", Text("cs0")},
      {"ip.ttl", uint64_t{19}},
      {"icmp.code.name", Text("net unreachable")},
      {"icmp.type.id", uint64_t{3}},
      {"l4.proto.name", Text("UDP")},
      {"l4.session.id", uint64_t{23}},
      {"tcp.flags.tags", Strings{"PSH"}},
      {"app.name", Text("HTTPS")},
      {"ruzu.src.ip.addr", IPAddr::V4(10, 0, 0, 26)},
      {"ruzu.src.host.name", Text("h27")},
      {"ruzu.src.l4.port.id", uint64_t{28}},
      {"ruzu.src.mac.addr", Text("00:00:00:00:00:29")},
      {"ruzu.src.nat.ip.addr", IPAddr::V4(10, 0, 0, 30)},
      {"ruzu.src.nat.l4.port.id", uint64_t{31}},
      {"ruzu.src.sec.zone.name", Text("z32")},
      {"ruzu.dst.ip.addr", IPAddr::V4(10, 0, 0, 33)},
      {"ruzu.dst.host.name", Text("h34")},
      {"ruzu.dst.l4.port.id", uint64_t{35}},
      {"ruzu.dst.mac.addr", Text("00:00:00:00:00:36")},
      {"ruzu.dst.nat.ip.addr", IPAddr::V4(10, 0, 0, 37)},
      {"ruzu.dst.nat.l4.port.id", uint64_t{38}},
      {"ruzu.dst.sec.zone.name", Text("z39")},
      {"user.name", Text("u40")},
      {"wifi.version.name", Text("802.11ax")},
      {"wifi.ssid", Text("s42")},
      {"wifi.channel", uint64_t{43}},
  };
  // Stops the test when the table gains a step whose source key was not added to the record above.
  ASSERT_EQ(record.size(), kCIMSteps.size());
  ApplyCIMMapping(record, "ms");
  // There are 43 fields again, though not one for one: the two VLAN keys end in a single "vlan"
  // holding 16, and the IP version adds "protocol". The duration of 61000 ms comes out as 61.
  EXPECT_EQ(Flat(record),
            R"({"app":"https","bytes":3,"bytes_in":4,"bytes_out":5,"channel":43,)"
            R"("dest":"h34","dest_interface":"ge-0/0/2","dest_ip":"10.0.0.33",)"
            R"("dest_mac":"00:00:00:00:00:36","dest_port":35,"dest_translated_ip":"10.0.0.37",)"
            R"("dest_translated_port":38,"dest_zone":"z39","direction":"ingress","duration":61,)"
            R"("dvc":"rtr1","dvc_ip":"192.0.2.9","dvc_zone":"dmz","icmp_code":"net unreachable",)"
            R"("icmp_type":3,"packets":6,"packets_in":7,"packets_out":8,"protocol":"ip",)"
            R"("protocol_version":4,"ruzu_id":"ipfix","session_id":23,"src":"h27",)"
            R"("src_interface":"ge-0/0/1","src_ip":"10.0.0.26","src_mac":"00:00:00:00:00:29",)"
            R"("src_port":28,"src_translated_ip":"10.0.0.30","src_translated_port":31,)"
            R"("src_zone":"z32","ssid":"s42","tcp_flag":"PSH","tos":"cs0","transport":"udp",)"
            R"("ttl":19,"user":"u40","vlan":16,"wifi":"802.11ax"})");
}

// The writers hand the output a shallow copy of a record that other
// outputs read, whose datagram keys sit in a base shared with the
// datagram's other records: neither may change.
TEST(CIM, ACopyIsRewrittenWithoutTouchingTheOriginalOrItsBase) {
  // This key reaches the record only through the frozen base, so the mapping has to move a key
  // that the record does not hold itself.
  Record header{{"ruzu.export.ip.addr", Text("192.0.2.1")}};
  const Record::SharedBase base = Record::Freeze(header);
  Record original(base);
  // The two lists go through steps that build a joined text, and the address through a plain move,
  // so both ways of rewriting are tried on shared values.
  original.Set("tcp.flags.tags", Strings{"SYN", "ACK"});
  original.Set("ip.dscp.name", Strings{"af11", "cs1"});
  original.Set("ruzu.src.ip.addr", IPAddr::V4(10, 0, 0, 1));
  // Taken before the copy is made, so that it shows the original untouched.
  const std::string before = Flat(original);

  Record copy = original;
  ApplyCIMMapping(copy, "ms");

  // The key from the base appears under its new name like the record's own keys. There is no
  // "protocol", since the record has no IP version.
  EXPECT_EQ(Flat(copy),
            R"({"dvc_ip":"192.0.2.1","src_ip":"10.0.0.1","tcp_flag":"SYN,ACK","tos":"af11,cs1"})");
  EXPECT_EQ(Flat(original), before);
  // Reads the base through a new record of its own: the key erased from the copy must still be
  // there for other records built on the same base.
  EXPECT_EQ(Flat(Record(base)), R"({"ruzu.export.ip.addr":"192.0.2.1"})");
}

}  // namespace
}  // namespace ostrel::outputs::splunk
