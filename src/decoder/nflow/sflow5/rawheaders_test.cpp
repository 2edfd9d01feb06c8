/*
 * Table-driven tests of the TCP and UDP header decoders. Each case gives packet bytes as hex, the
 * expected fields or error text, and the cursor position afterwards; CheckCases decodes the bytes
 * and Check compares the outcome. Small helpers build the expected field lists, so a case spells
 * out only what sets it apart. Fields are compared by index, so their order is tested too.
 */
#include "decoder/nflow/sflow5/rawheaders.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "decoder/nflow/decode/testsupport.h"
#include "decoder/nflow/translate/rows.h"

namespace ostrel::decoder::nflow::sflow5 {
namespace {

// The decoders' test kit.
namespace testing = decode::testing;
using wire::Cursor;

using testing::Hex;

// One expected field. The value is compared as a uint64_t alternative of Value, so the same number
// held in another type fails.
struct Want {
  std::string name;
  uint64_t value;
  std::string translate;
  std::string enrich = "";
};

// One input with its outcome. An empty `error` means that decoding must succeed; `end` is checked
// in both outcomes.
struct HeaderCase {
  std::string name;
  std::string hex;
  std::vector<Want> fields;  // empty with an error
  std::string error;
  size_t end;  // cursor position afterwards
};

void Check(const HeaderCase& c, const std::expected<RawFields, std::string>& got,
           const Cursor& cursor) {
  // Names the case in each failure message, since the cases share the same assertion lines.
  SCOPED_TRACE(c.name);
  if (!c.error.empty()) {
    ASSERT_FALSE(got.has_value());
    EXPECT_EQ(got.error(), c.error);
  } else {
    ASSERT_TRUE(got.has_value()) << got.error();
    // Stops here on a size mismatch, because the loop indexes both lists with one counter.
    ASSERT_EQ(got->size(), c.fields.size());
    for (size_t i = 0; i < got->size(); ++i) {
      const RawField& f = (*got)[i];
      EXPECT_EQ(f.name, c.fields[i].name);
      EXPECT_EQ(f.value, Value(c.fields[i].value)) << f.name;
      EXPECT_EQ(f.translate, c.fields[i].translate) << f.name;
      EXPECT_EQ(f.enrich, c.fields[i].enrich) << f.name;
      EXPECT_FALSE(f.rev);
      // Fields must come with their translation handling already bound, and bound under their own
      // name.
      ASSERT_NE(f.binding, nullptr);
      EXPECT_EQ(f.binding->name, f.name);
    }
  }
  EXPECT_EQ(cursor.Position(), c.end);
}

// Decodes the bytes of each case with `decode` and checks the fields it
// gives, or its error, and where it leaves the cursor.
void CheckCases(std::span<const HeaderCase> cases,
                std::expected<RawFields, std::string> (*decode)(Cursor&)) {
  for (const HeaderCase& c : cases) {
    const std::vector<uint8_t> bytes = Hex(c.hex);
    Cursor cursor(bytes);
    // Check takes the cursor by reference and reads its position only after `decode` has run as an
    // argument, so it sees where decoding stopped.
    Check(c, decode(cursor), cursor);
  }
}

// The seven fields of the test header: ports 0x01BB (443) and 0xC350 (50000) stay fixed, while the
// header size and flags vary by case.
std::vector<Want> Tcp(uint64_t size, uint64_t flags) {
  return {{"ruzu.src.l4.port", 443, "l4_port", "l4_port"},
          {"ruzu.dst.l4.port", 50000, "l4_port", "l4_port"},
          {"tcp.header.size", size, ""},
          {"tcp.flags", flags, "tcp_flags"},
          {"tcp.window.size", 0xFFFF, "bytes_B"},
          {"tcp.checksum", 0xABCD, ""},
          {"tcp.urgent_pointer", 1, ""}};
}

TEST(DecodeRawTCP, ReadsTheHeaderAndPassesOverOptions) {
  // `fixed` holds the first 12 bytes and `rest` the last 6; each case puts the 2-byte size and
  // flags word between them, making 20.
  const std::string fixed = "01BB C350 00000001 00000002 ";
  const std::string rest = " FFFF ABCD 0001";
  // In that word 8018 means 32 bytes and flags 0x018. F010 claims 60 bytes where only 22 exist, so
  // the cursor ends at 22 while the reported size stays 60. 4002 claims 16 and is refused at
  // position 14; a 19-byte sample is refused before any read. The trailing EEEE must stay unread.
  const HeaderCase cases[] = {
      {"no options", fixed + "5012" + rest + " EEEE", Tcp(20, 0x012), "", 20},
      {"12 option bytes", fixed + "8018" + rest + " 000102030405060708090A0B EEEE", Tcp(32, 0x018),
       "", 32},
      {"the NS bit is the ninth flag", fixed + "51FF" + rest, Tcp(20, 0x1FF), "", 20},
      {"options beyond the sample end at its end", fixed + "F010" + rest + " 0102", Tcp(60, 0x010),
       "", 22},
      {"a data offset below 5 words",
       fixed + "4002" + rest,
       {},
       "TCP header size (16 bytes) shorter than minimum TCP header size (20 bytes)",
       14},
      {"19 bytes",
       "01BB C350 00000001 00000002 5012 FFFF ABCD 00",
       {},
       "packet sample size (19 bytes) shorter than minimum TCP header size (20 bytes)",
       0},
  };
  CheckCases(cases, decodeRawTCP);
}

// The four fields of a plain datagram from port 0x0035 (53) with length 0x0028 (40), which is
// reported as sent although the samples are shorter.
std::vector<Want> Udp(uint64_t dst) {
  return {{"ruzu.src.l4.port", 53, "l4_port", "l4_port"},
          {"ruzu.dst.l4.port", dst, "l4_port", "l4_port"},
          {"udp.size", 40, "bytes_B"},
          {"udp.checksum", 0x1234, ""}};
}

// Appends to its own copy of `fields`, giving the UDP fields followed by the VXLAN ones.
std::vector<Want> Plus(std::vector<Want> fields, std::vector<Want> more) {
  fields.insert(fields.end(), more.begin(), more.end());
  return fields;
}

TEST(DecodeRawUDP, ReadsTheHeaderAndVxlanBehindIt) {
  // Ports 12B5 and 12B6 are 4789 and 4790. A decoded VXLAN header ends at 15: 8 bytes of UDP and 7
  // of VXLAN, with the last byte unread. Flags 08 lack the 0x04 bit, so AABBCC must be skipped and
  // yield no field; 0C and 04 have it, so the byte after two skipped ones becomes the next
  // protocol.
  const HeaderCase cases[] = {
      {"a plain datagram", "0035 0035 0028 1234 0800000000138800", Udp(53), "", 8},
      {"VXLAN", "0035 12B5 0028 1234 08 AABBCC 001388 FF",
       Plus(Udp(4789), {{"vxlan.flags", 8, "vxlan_flags"}, {"vxlan.vni", 5000, ""}}), "", 15},
      {"VXLAN-GPE", "0035 12B6 0028 1234 0C 0000 03 001388 FF",
       Plus(Udp(4790), {{"vxlan.flags", 12, "vxlan_flags"},
                        {"vxlan.gpe.next_proto", 3, "vxlan_gpe_next_proto"},
                        {"vxlan.vni", 5000, ""}}),
       "", 15},
      {"the next-protocol bit on the VXLAN port reads GPE",
       "0035 12B5 0028 1234 04 0000 01 000001 00",
       Plus(Udp(4789), {{"vxlan.flags", 4, "vxlan_flags"},
                        {"vxlan.gpe.next_proto", 1, "vxlan_gpe_next_proto"},
                        {"vxlan.vni", 1, ""}}),
       "", 15},
      {"VXLAN with less than 8 bytes behind", "0035 12B5 0028 1234 08 AABBCC 0013", Udp(4789), "",
       8},
      {"from the VXLAN port is not VXLAN",
       "12B5 0035 0028 1234 08 AABBCC 001388 FF",
       {{"ruzu.src.l4.port", 4789, "l4_port", "l4_port"},
        {"ruzu.dst.l4.port", 53, "l4_port", "l4_port"},
        {"udp.size", 40, "bytes_B"},
        {"udp.checksum", 0x1234, ""}},
       "",
       8},
      {"7 bytes",
       "0035 0035 0028 12",
       {},
       "packet sample size (7 bytes) shorter than minimum UDP header size (8 bytes)",
       0},
  };
  CheckCases(cases, decodeRawUDP);
}

}  // namespace
}  // namespace ostrel::decoder::nflow::sflow5
