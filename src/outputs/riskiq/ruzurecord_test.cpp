// Which attributes of a record the export sends, and that private
// addresses never leave.

#include "outputs/riskiq/ruzurecord.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "testing/hex.h"

namespace ostrel::outputs::riskiq {
namespace {

using record::IPAddr;
using record::Text;

IPAddr V4(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
  return IPAddr::V4(a, b, c, d);
}
// Builds an address straight from its bytes, with no check of their number. The cases below use it
// for 16-byte IPv6 and IPv4-mapped addresses, and for a six-byte value that is neither an IPv4 nor
// an IPv6 address.
IPAddr Raw(std::string_view hex) {
  const std::vector<uint8_t> bytes = ostrel::testing::Hex(hex);
  return IPAddr(bytes);
}

// What a case expects of the filled message. The defaults are what a record without the attribute
// must give, so a case names only the fields its record sets. Designated initializers must follow
// the order of declaration here, so a new field belongs where the cases can name it in turn.
struct Want {
  uint64_t start = 0;
  uint64_t end = 0;
  uint64_t bytes = 0;
  uint64_t packets = 0;
  std::string src{};
  uint32_t srcPort = 0;
  std::string dst{};
  uint32_t dstPort = 0;
  uint32_t tcpFlags = 0;
  // 256 means that no protocol is known. It lies just above the 8-bit range of IP protocol
  // numbers, which keeps it apart from 0, the real protocol that the HOPOPT case expects.
  uint32_t protocol = 256;
  std::string communityId{};
};

struct Case {
  std::string_view name;
  Record record;
  Want want;
  // The unit of the record's timestamps. In milliseconds, the default, they are expected back
  // unchanged; the same holds for nullopt, where the unit is unknown.
  std::optional<Unit> precision = Unit::kMs;
};

class FillTest : public ::testing::TestWithParam<Case> {};

// Fills one message per case and compares it with each field of Want. Fields that a case leaves at
// their defaults are compared too, so a case also fails when the message holds more than it lists.
TEST_P(FillTest, SendsTheFlowsAttributes) {
  const Case& c = GetParam();
  RuzuRecord message;
  // Stands for a message that is reused from record to record. Most cases have no community id and
  // expect an empty one, so they fail if filling leaves the old value in place.
  message.set_communityid("left over from the record before");
  fillRuzuRecord(c.record, c.precision, message);
  EXPECT_EQ(message.starttimestamp(), c.want.start);
  EXPECT_EQ(message.endtimestamp(), c.want.end);
  EXPECT_EQ(message.bytes(), c.want.bytes);
  EXPECT_EQ(message.packets(), c.want.packets);
  EXPECT_EQ(message.srcip(), c.want.src);
  EXPECT_EQ(message.srcport(), c.want.srcPort);
  EXPECT_EQ(message.dstip(), c.want.dst);
  EXPECT_EQ(message.dstport(), c.want.dstPort);
  EXPECT_EQ(message.tcpflags(), c.want.tcpFlags);
  EXPECT_EQ(message.protocol(), c.want.protocol);
  EXPECT_EQ(message.communityid(), c.want.communityId);
  // A record counts as private exactly when neither address was filled in; one public side is
  // enough to make it worth sending. In the case with private addresses only, the bytes are still
  // filled in as 99, so other fields have no say in this.
  EXPECT_EQ(isPrivateRecord(message), c.want.src.empty() && c.want.dst.empty());
}

INSTANTIATE_TEST_SUITE_P(
    RiskIQ, FillTest,
    ::testing::Values(
        Case{"EveryAttribute",
             Record{{"ruzu.start.timestamp", uint64_t{1600000000000}},
                    {"ruzu.end.timestamp", uint64_t{1600000001000}},
                    {"ruzu.in.bytes", uint64_t{1500}},
                    {"ruzu.in.packets", uint64_t{10}},
                    {"ruzu.src.ip.addr", V4(1, 1, 1, 1)},
                    {"ruzu.src.l4.port.id", uint64_t{443}},
                    {"ruzu.dst.ip.addr", V4(8, 8, 4, 4)},
                    {"ruzu.dst.l4.port.id", uint64_t{50000}},
                    {"tcp.flags.bits", uint64_t{0x12}},
                    {"l4.proto.id", uint64_t{6}},
                    {"l4.proto.name", Text("TCP")},
                    {"ruzu.community.id", Text("1:LQU9qZlK+B5F3KDmev6m5PMibrg=")}},
             Want{1600000000000, 1600000001000, 1500, 10, "1.1.1.1", 443, "8.8.4.4", 50000, 0x12, 6,
                  "1:LQU9qZlK+B5F3KDmev6m5PMibrg="}},
        Case{"AllPrivateIsNotSent",
             Record{{"ruzu.src.ip.addr", V4(10, 0, 0, 1)},
                    {"ruzu.dst.ip.addr", V4(192, 168, 1, 2)},
                    {"ruzu.dst.nat.ip.addr", V4(172, 16, 0, 9)},
                    {"ruzu.in.bytes", uint64_t{99}}},
             Want{.bytes = 99}},
        Case{"PrivateSourceSendsItsPublicNat",
             Record{{"ruzu.src.ip.addr", V4(10, 0, 0, 1)},
                    {"ruzu.src.nat.ip.addr", V4(93, 184, 216, 34)},
                    {"ruzu.dst.ip.addr", V4(8, 8, 8, 8)}},
             Want{.src = "93.184.216.34", .dst = "8.8.8.8"}},
        Case{"MissingSourceSendsItsPublicNat",
             Record{{"ruzu.src.nat.ip.addr", V4(93, 184, 216, 34)}}, Want{.src = "93.184.216.34"}},
        Case{"APublicAddressWinsOverItsNat",
             Record{{"ruzu.src.ip.addr", V4(1, 1, 1, 1)}, {"ruzu.src.nat.ip.addr", V4(9, 9, 9, 9)}},
             Want{.src = "1.1.1.1"}},
        Case{"PrivateToPublicSendsBothPorts",
             Record{{"ruzu.src.ip.addr", V4(192, 168, 1, 10)},
                    {"ruzu.src.l4.port.id", uint64_t{51000}},
                    {"ruzu.dst.ip.addr", V4(8, 8, 8, 8)},
                    {"ruzu.dst.l4.port.id", uint64_t{53}}},
             Want{.srcPort = 51000, .dst = "8.8.8.8", .dstPort = 53}},
        Case{"InIsTakenWhateverOutHolds",
             Record{{"ruzu.dst.ip.addr", V4(8, 8, 8, 8)},
                    {"ruzu.in.bytes", uint64_t{0}},
                    {"ruzu.out.bytes", uint64_t{500}},
                    {"ruzu.out.packets", uint64_t{7}}},
             Want{.bytes = 0, .packets = 7, .dst = "8.8.8.8"}},
        Case{"ProtocolNamesMatchExactly",
             Record{{"ruzu.dst.ip.addr", V4(8, 8, 8, 8)}, {"l4.proto.name", Text("tcp")}},
             Want{.dst = "8.8.8.8", .protocol = 256}},
        Case{"ProtocolFromItsName",
             Record{{"ruzu.dst.ip.addr", V4(8, 8, 8, 8)}, {"l4.proto.name", Text("IPv6-ICMP")}},
             Want{.dst = "8.8.8.8", .protocol = 58}},
        Case{"ProtocolZeroByItsName",
             Record{{"ruzu.dst.ip.addr", V4(8, 8, 8, 8)}, {"l4.proto.name", Text("HOPOPT")}},
             Want{.dst = "8.8.8.8", .protocol = 0}},
        Case{"ProtocolIdWinsOverItsName",
             Record{{"ruzu.dst.ip.addr", V4(8, 8, 8, 8)},
                    {"l4.proto.id", uint64_t{17}},
                    {"l4.proto.name", Text("TCP")}},
             Want{.dst = "8.8.8.8", .protocol = 17}},
        Case{"SecondsBecomeMilliseconds",
             Record{{"ruzu.dst.ip.addr", V4(8, 8, 8, 8)},
                    {"ruzu.start.timestamp", uint64_t{1600000000}},
                    {"ruzu.end.timestamp", uint64_t{1600000002}}},
             Want{.start = 1600000000000, .end = 1600000002000, .dst = "8.8.8.8"}, Unit::kSec},
        Case{"MicrosecondsRoundToMilliseconds",
             Record{{"ruzu.dst.ip.addr", V4(8, 8, 8, 8)},
                    {"ruzu.start.timestamp", uint64_t{1500}},
                    {"ruzu.end.timestamp", uint64_t{1499}}},
             Want{.start = 2, .end = 1, .dst = "8.8.8.8"}, Unit::kUs},
        Case{"SysuptimeStandsInForAMissingTimestamp",
             Record{{"ruzu.dst.ip.addr", V4(8, 8, 8, 8)},
                    {"ruzu.start.sysuptime", uint64_t{40}},
                    {"ruzu.end.sysuptime", uint64_t{70}},
                    {"ruzu.end.timestamp", uint64_t{1600000000}}},
             Want{.start = 40000, .end = 1600000000000, .dst = "8.8.8.8"}, Unit::kSec},
        Case{"PortsAndFlagsKeepTheirLow32Bits",
             Record{{"ruzu.dst.ip.addr", V4(8, 8, 8, 8)},
                    {"ruzu.src.l4.port.id", uint64_t{0x1000001BB}},
                    {"tcp.flags.bits", uint64_t{0x200000002}}},
             Want{.srcPort = 443, .dst = "8.8.8.8", .tcpFlags = 2}},
        Case{"IPv6InItsShortForm",
             Record{{"ruzu.src.ip.addr", Raw("26064700 00000000 00000000 00001111")},
                    {"ruzu.dst.ip.addr", Raw("fe800000 00000000 00000000 00000001")}},
             Want{.src = "2606:4700::1111"}},
        Case{"IPv4MappedAsDottedDecimal",
             Record{{"ruzu.src.ip.addr", Raw("00000000 00000000 0000ffff 08080808")},
                    {"ruzu.dst.ip.addr", Raw("00000000 00000000 0000ffff 0a000001")}},
             Want{.src = "8.8.8.8"}},
        // A value of another type never counts as a public address, a count
        // or a port.
        Case{"ValuesOfOtherTypesCountAsAbsent",
             Record{{"ruzu.src.ip.addr", Text("8.8.8.8")},
                    {"ruzu.dst.ip.addr", Raw("080808080808")},
                    {"ruzu.dst.nat.ip.addr", V4(1, 0, 0, 1)},
                    {"ruzu.in.bytes", Text("1500")},
                    {"ruzu.out.bytes", uint64_t{5}},
                    {"ruzu.src.l4.port.id", int64_t{80}},
                    {"l4.proto.id", Text("6")},
                    {"l4.proto.name", uint64_t{6}},
                    {"ruzu.community.id", uint64_t{1}}},
             Want{.bytes = 5, .dst = "1.0.0.1", .protocol = 256}},
        Case{"UnknownPrecisionLeavesTimesAsTheyAre",
             Record{{"ruzu.dst.ip.addr", V4(8, 8, 8, 8)}, {"ruzu.start.timestamp", uint64_t{1234}}},
             Want{.start = 1234, .dst = "8.8.8.8"}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Encoding adds to the caller's string and must keep the bytes already in it, so that something
// can be written ahead of the message in the same buffer.
TEST(EncodeTest, AppendsBehindWhatIsThere) {
  RuzuRecord message;
  message.set_dstip("8.8.8.8");
  message.set_protocol(256);
  std::string out = "head";
  ASSERT_TRUE(AppendEncoded(message, out).has_value());
  // In the protobuf wire format a tag is the field number times 8 plus the wire type. 0x3a is
  // field 7 with a length, here the 7 characters of the address; 0x50 is field 10 as a varint. 256
  // takes two bytes, low seven bits first: 0x80 for zero bits with more to follow, then 0x02.
  // Unset fields add no bytes.
  EXPECT_EQ(out, std::string("head") +
                     "\x3a\x07"
                     "8.8.8.8"
                     "\x50\x80\x02");
}

// 0xC3 opens a two-byte UTF-8 sequence, but the parenthesis after it is no continuation byte. The
// encoder must report this as an error that names the field.
TEST(EncodeTest, RefusesACommunityIdThatIsNotUTF8) {
  RuzuRecord message;
  message.set_dstip("8.8.8.8");
  message.set_communityid("1:\xc3(");
  std::string out = "head";
  auto encoded = AppendEncoded(message, out);
  ASSERT_FALSE(encoded.has_value());
  EXPECT_EQ(encoded.error(), "string field communityId contains invalid UTF-8");
  // A failed encoding leaves the buffer as it was, without half a message behind the earlier
  // bytes, although the address set above is valid.
  EXPECT_EQ(out, "head");
}

}  // namespace
}  // namespace ostrel::outputs::riskiq
