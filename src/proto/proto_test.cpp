// The wire contract of the RiskIQ messages: what a flow record encodes to,
// and what the downloads' bytes decode into.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "proto/enrichment.pb.h"
#include "proto/flowrecord.pb.h"
#include "testing/hex.h"

namespace riskiq_protobuf {
namespace {

using ostrel::testing::Hex;

// Gives the bytes as the std::string that ParseFromString takes. The constants below contain
// spaces to set their parts apart, so Hex has to pass over them.
std::string Wire(std::string_view hex) {
  const std::vector<uint8_t> bytes = Hex(hex);
  return std::string(bytes.begin(), bytes.end());
}

std::string HexOf(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  // The unsigned type keeps c >> 4 within 0 to 15; a negative char would index outside kDigits.
  // The high half goes first, so byte 0x2e becomes "2e".
  for (unsigned char c : bytes) {
    out.push_back(kDigits[c >> 4]);
    out.push_back(kDigits[c & 15]);
  }
  return out;
}

TEST(RuzuRecordTest, EncodesEveryFieldUnderItsNumberInOrder) {
  RuzuRecord record;
  record.set_starttimestamp(1600000000000);
  record.set_endtimestamp(1600000001000);
  record.set_bytes(1500);
  record.set_packets(10);
  record.set_srcip("1.1.1.1");
  record.set_srcport(443);
  record.set_dstip("8.8.8.8");
  record.set_dstport(50000);
  record.set_tcpflags(18);
  // A value above 255 shows that the field is not cut to one byte: 256 is 2 * 128 + 0, written low
  // group first as 80 02.
  record.set_protocol(256);
  record.set_communityid("1:ab");
  std::string encoded;
  ASSERT_TRUE(record.SerializeToString(&encoded));
  // Each field starts with a tag of number * 8 + wire type: 08 is field 1 as a varint, 2a (42) is
  // field 5 with a length, here 07, before its text. Varints carry seven bits per byte, lowest
  // first, with the top bit set on all but the last: 443 is 3 * 128 + 59, hence bb 03. Renumbering
  // a field or changing its type breaks this comparison.
  EXPECT_EQ(HexOf(encoded),
            "08"
            "8080babbc82e"  // 1 startTimestamp
            "10"
            "e887babbc82e"  // 2 endTimestamp
            "18"
            "dc0b"  // 3 bytes
            "20"
            "0a"  // 4 packets
            "2a"
            "07"
            "312e312e312e31"  // 5 srcIp
            "30"
            "bb03"  // 6 srcPort
            "3a"
            "07"
            "382e382e382e38"  // 7 dstIp
            "40"
            "d08603"  // 8 dstPort
            "48"
            "12"  // 9 tcpFlags
            "50"
            "8002"  // 10 protocol
            "5a"
            "04"
            "313a6162");  // 11 communityId
}

TEST(RuzuRecordTest, ZeroAndEmptyFieldsAreNotWritten) {
  RuzuRecord record;
  std::string encoded;
  ASSERT_TRUE(record.SerializeToString(&encoded));
  EXPECT_EQ(encoded.size(), 0u);

  record.set_dstip("8.8.8.8");
  // Setting a field to its default leaves no trace, so a reader of the message cannot tell port 0
  // from a port never set.
  record.set_srcport(0);
  record.set_communityid("");
  ASSERT_TRUE(record.SerializeToString(&encoded));
  // Only field 7 is left: tag 3a, length 07 and the text.
  EXPECT_EQ(HexOf(encoded), "3a07382e382e382e38");
}

TEST(RuzuRecordTest, CarriesItsSnakeCaseJsonNames) {
  const auto* descriptor = RuzuRecord::descriptor();
  const std::vector<std::string_view> want = {
      "start_timestamp", "end_timestamp", "bytes",     "packets",  "src_addr",    "src_port",
      "dst_addr",        "dst_port",      "tcp_flags", "protocol", "community_id"};
  // The count catches a field added to the schema without a name here; the loop then relies on the
  // numbers running from 1 without a gap.
  ASSERT_EQ(descriptor->field_count(), static_cast<int>(want.size()));
  for (size_t i = 0; i < want.size(); ++i) {
    const auto* field = descriptor->FindFieldByNumber(static_cast<int>(i + 1));
    ASSERT_NE(field, nullptr) << i + 1;
    // The JSON name is not always the field's own name in snake case: number 5 is set through
    // set_srcip but is called "src_addr" in JSON.
    EXPECT_EQ(field->json_name(), want[i]) << field->name();
  }
}

// Two autonomous systems: the first with its organisation set to the empty
// text, the second without one and with a field number (15) the schema
// does not know.
constexpr std::string_view kAutonomousSystems =
    "0a30 08f4f703 120b4578616d706c65204e6574 1a00"
    "     3a0c3139322e302e322e302f3234 3a0d323030313a6462383a3a2f3332"
    "0a1c 089768 7801 3a0a312e312e312e302f3234 1a09436c6f7564204f7267";

TEST(AutonomousSystemsTest, DecodesTheDownload) {
  AutonomousSystems systems;
  ASSERT_TRUE(systems.ParseFromString(Wire(kAutonomousSystems)));
  ASSERT_EQ(systems.autonomous_systems_size(), 2);

  const AutonomousSystem& first = systems.autonomous_systems(0);
  EXPECT_EQ(first.asn(), 64500u);
  EXPECT_EQ(first.name(), "Example Net");
  // The bytes 1a 00 are field 3 with length 0, which counts as set although the text is empty.
  EXPECT_TRUE(first.has_organization());
  EXPECT_EQ(first.organization(), "");
  ASSERT_EQ(first.cidrs_size(), 2);
  EXPECT_EQ(first.cidrs(0), "192.0.2.0/24");
  EXPECT_EQ(first.cidrs(1), "2001:db8::/32");

  // The field the organisation comes after, and the unknown one, change
  // nothing of what is read.
  const AutonomousSystem& second = systems.autonomous_systems(1);
  EXPECT_EQ(second.asn(), 13335u);
  // In this entry the fields arrive in the order 1, 15, 7, 3; the parser goes by the tags, not by
  // their order.
  EXPECT_EQ(second.organization(), "Cloud Org");
  ASSERT_EQ(second.cidrs_size(), 1);
  EXPECT_EQ(second.cidrs(0), "1.1.1.0/24");
  EXPECT_FALSE(second.has_registry());
  // Reading an unset field gives the default, so only has_registry tells that it is missing.
  EXPECT_EQ(second.registry(), "");
}

TEST(AutonomousSystemsTest, AnOrganisationSetEmptyDiffersOnTheWireFromNone) {
  AutonomousSystem set;
  set.set_asn(1);
  set.set_organization("");
  AutonomousSystem unset;
  unset.set_asn(1);
  std::string a;
  std::string b;
  ASSERT_TRUE(set.SerializeToString(&a));
  ASSERT_TRUE(unset.SerializeToString(&b));
  // 08 01 is the number and 1a 00 the empty organisation, which is written because the field
  // tracks whether it was set.
  EXPECT_EQ(HexOf(a), "08011a00");
  EXPECT_EQ(HexOf(b), "0801");
  // The getters agree, so code that cares about the difference has to ask has_organization.
  EXPECT_EQ(set.organization(), unset.organization());
}

// Two threat lists: the first with a threat type and two entries (one with
// first_seen set to 0), the second without a threat type.
constexpr std::string_view kBlocklists =
    "0a38 0a06666565642d61 1206626f746e6574"
    "     1a13 0a093139322e302e322e31 1800 2080e2cfaa06"
    "     1a11 0a0d323030313a6462383a3a2f3332 1200"
    "0a1b 0a06666565642d62 1a11 0a0f3139382e35312e3130302e302f3234";

TEST(BlocklistsTest, DecodesTheDownload) {
  Blocklists lists;
  ASSERT_TRUE(lists.ParseFromString(Wire(kBlocklists)));
  ASSERT_EQ(lists.blocklists_size(), 2);

  const Blocklist& first = lists.blocklists(0);
  EXPECT_EQ(first.name(), "feed-a");
  EXPECT_EQ(first.threat_type(), "botnet");
  ASSERT_EQ(first.entries_size(), 2);
  EXPECT_EQ(first.entries(0).cidr(), "192.0.2.1");
  EXPECT_TRUE(first.entries(0).has_first_seen());
  // 18 00 on the wire is an explicit zero, so has_first_seen is true while the value equals the
  // default.
  EXPECT_EQ(first.entries(0).first_seen(), 0u);
  EXPECT_EQ(first.entries(0).last_seen(), 1700000000u);
  EXPECT_EQ(first.entries(1).cidr(), "2001:db8::/32");
  // Set to the empty text by 12 00, unlike last_seen, which this entry leaves out.
  EXPECT_TRUE(first.entries(1).has_description());
  EXPECT_FALSE(first.entries(1).has_last_seen());

  const Blocklist& second = lists.blocklists(1);
  EXPECT_EQ(second.name(), "feed-b");
  EXPECT_FALSE(second.has_threat_type());
  EXPECT_EQ(second.threat_type(), "");
  ASSERT_EQ(second.entries_size(), 1);
  EXPECT_EQ(second.entries(0).cidr(), "198.51.100.0/24");
}

TEST(DownloadsTest, ZeroBytesAreEmptyLists) {
  AutonomousSystems systems;
  // Zero bytes are a valid message with no field set, so a true result does not prove that the
  // download held any list.
  ASSERT_TRUE(systems.ParseFromString(""));
  EXPECT_EQ(systems.autonomous_systems_size(), 0);
  Blocklists lists;
  ASSERT_TRUE(lists.ParseFromString(""));
  EXPECT_EQ(lists.blocklists_size(), 0);
}

TEST(DownloadsTest, RefusesBytesThatAreNoEncoding) {
  struct Case {
    std::string_view name;
    std::string_view hex;
  };
  // In order: a record announcing 56 bytes with 8 present; a varint whose last byte still asks for
  // another; an inner text of 9 bytes with 2 left, inside an outer length that does fit; a tag
  // with field number 0, which is not allowed; and c3, which opens a two-byte UTF-8 character,
  // followed by 28, which cannot continue it.
  const Case cases[] = {
      {"TruncatedRecord", "0a38 0a06666565642d61"}, {"TruncatedVarint", "08ff"},
      {"LengthPastTheEnd", "0a04 0a09 6162"},       {"FieldNumberZero", "0000"},
      {"InvalidUtf8InName", "0a04 0a02 c328"},
  };
  for (const Case& c : cases) {
    Blocklists lists;
    EXPECT_FALSE(lists.ParseFromString(Wire(c.hex))) << c.name;
  }
}

}  // namespace
}  // namespace riskiq_protobuf
