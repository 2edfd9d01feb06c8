/*
 * Runs the decode entry on datagrams written as hex text and checks what holds before any
 * version's own fields matter: the exporter's address and port, the export type and version, the
 * collection time, and the choice between decoding, warning and silence. Inputs go through one
 * helper that supplies an empty component bundle and, unless told otherwise, default settings and
 * an IPv4 sender. The log is shared state, so a test that judges it clears the capture before
 * decoding and takes the lines afterwards.
 */
#include "decoder/nflow/decode/decode.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "decoder/nflow/decode/testsupport.h"

namespace ostrel::decoder::nflow::decode {
namespace {

using testing::Hex;
using testing::Line;
using testing::LogCapture;
using testing::Warn;

// A v5 datagram with one flow: 10.0.0.1:443 -> 10.0.0.2:50000, TCP.
constexpr std::string_view kV5 =
    "0005 0001 00002710 5F5E1000 00000000 00000064 01 02 4064"
    "0A000001 0A000002 00000000 0003 0004 0000000A 000005DC 00000FA0 00002328 01BB C350"
    "00 12 06 B8 3B41 0000 18 00 0000";

// The length of `ip` picks the address family: the tests pass 4 bytes for IPv4 and 16 for IPv6, in
// network order.
net::UDPAddr Sender(std::vector<uint8_t> ip, uint16_t port) {
  return net::UDPAddr{IPAddr(ip), port, ""};
}

const net::UDPAddr kV4Sender = Sender({192, 0, 2, 7}, 2055);

RecordBatch DecodeOne(std::vector<uint8_t> datagram, const Conf& conf = Conf{},
                      const net::UDPAddr& sender = kV4Sender) {
  return Decode(datagram, sender, conf, cached::Components{});
}

std::vector<uint8_t> Padded(std::string_view head) {
  std::vector<uint8_t> bytes = Hex(head);
  // 24 bytes is the length of the v5 header in kV5, so "0000 0004" becomes those four bytes and
  // twenty zeros, and the version word is the first thing a decoder can object to.
  bytes.resize(24, 0);
  return bytes;
}

std::string Text(const Record& record, Key key) {
  const auto* text = record.GetAs<nflow::Text>(key);
  // A missing text gives a marker instead of a null dereference, so the failed comparison prints
  // which value was absent.
  return text ? text->str() : "<absent>";
}

TEST(Decode, BaseRecordNamesTheExporter) {
  struct Case {
    std::vector<uint8_t> ip;
    std::string text;
  };
  // The second address has its run of zero groups shortened to "::" and leading zeros dropped. The
  // third is an IPv4-mapped IPv6 address, which must come out as plain IPv4.
  for (const Case& c : std::vector<Case>{
           {{192, 0, 2, 7}, "192.0.2.7"},
           {{0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xab, 0, 1}, "2001:db8::ab:1"},
           {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 10, 0, 0, 1}, "10.0.0.1"},
       }) {
    auto records = DecodeOne(Hex(kV5), Conf{}, Sender(c.ip, 9996));
    ASSERT_EQ(records.size(), 1u) << c.text;
    EXPECT_EQ(Text(records[0], "ruzu.export.ip.addr"), c.text);
    // ASSERT leaves the test here, so the next line never dereferences null.
    ASSERT_NE(records[0].GetAs<uint64_t>("ruzu.export.l4.port.id"), nullptr);
    EXPECT_EQ(*records[0].GetAs<uint64_t>("ruzu.export.l4.port.id"), 9996u);
    EXPECT_EQ(Text(records[0], "ruzu.export.type"), "netflow");
    EXPECT_EQ(Text(records[0], "ruzu.export.version.ver"), "5");
    EXPECT_EQ(Text(records[0], "ruzu.export.version.name"), "Netflow v5");
  }
}

TEST(Decode, OnlyVersionFiveSetsTheIpVersion) {
  auto records = DecodeOne(Hex(kV5));
  ASSERT_EQ(records.size(), 1u);
  ASSERT_NE(records[0].GetAs<int64_t>("ip.version.ver"), nullptr);
  EXPECT_EQ(*records[0].GetAs<int64_t>("ip.version.ver"), 4);
  EXPECT_EQ(Text(records[0], "ip.version.name"), "IPv4");
}

TEST(Decode, CollectionTimeIsWholeSecondsInThePrecision) {
  struct Case {
    std::string precision;
    uint64_t per_second;
  };
  for (const Case& c : std::vector<Case>{{"sec", 1},
                                         {"ds", 10},
                                         {"cs", 100},
                                         {"ms", 1000},
                                         {"us", 1000000},
                                         {"ns", 1000000000}}) {
    Conf conf;
    conf.TimestampPrecision = c.precision;
    // Must follow the assignment above, as the parsed settings are derived from the text ones.
    conf.Resolve();
    const auto now = [] {
      return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::seconds>(
                                       std::chrono::system_clock::now().time_since_epoch())
                                       .count());
    };
    // The clock is read on both sides of the decode, so the check holds even when a second ticks
    // over in between.
    const uint64_t before = now();
    auto records = DecodeOne(Hex(kV5), conf);
    const uint64_t after = now();
    ASSERT_EQ(records.size(), 1u);
    const auto* stamp = records[0].GetAs<uint64_t>("ruzu.collect.timestamp");
    ASSERT_NE(stamp, nullptr) << c.precision;
    // For "ms", 1700000000000 % 1000 is 0 and the division gives back 1700000000 seconds; a stamp
    // with a fraction of a second would leave a remainder.
    EXPECT_EQ(*stamp % c.per_second, 0u) << c.precision;
    EXPECT_GE(*stamp / c.per_second, before) << c.precision;
    EXPECT_LE(*stamp / c.per_second, after) << c.precision;
  }
}

TEST(Decode, VersionsThatAreNotDecodedWarn) {
  struct Case {
    std::string head;
    std::string warning;
  };
  // A nonzero first 16-bit word is the version itself, read big-endian: 05 00 is 5 * 256 = 1280,
  // not 5. A zero word means the version is the 32-bit word, as in the last two rows.
  for (const Case& c : std::vector<Case>{
           {"0008", "nflow: Ruzu type/version 8 not recognized!"},
           {"0002", "nflow: Ruzu type/version 2 not recognized!"},
           {"0004", "nflow: Ruzu type/version 4 not recognized!"},
           {"000B", "nflow: Ruzu type/version 11 not recognized!"},
           {"0500", "nflow: Ruzu type/version 1280 not recognized!"},
           {"0000 0004", "nflow: sRuzu version 4 not recognized!"},
           {"0000 0002", "nflow: sRuzu version 2 not recognized!"},
       }) {
    LogCapture::Get().Clear();
    EXPECT_TRUE(DecodeOne(Padded(c.head)).empty()) << c.head;
    // Comparing the whole list also fails on a second line or another level.
    EXPECT_EQ(LogCapture::Get().Take(), std::vector<Line>{Warn(c.warning)}) << c.head;
  }
}

TEST(Decode, DisabledVersionsGiveNothingAndSayNothing) {
  Conf conf;
  conf.Netflow1Enable = conf.Netflow5Enable = conf.Netflow6Enable = conf.Netflow7Enable = false;
  conf.Netflow9Enable = conf.IpfixEnable = conf.Sflow5Enable = false;
  // One head for each switch turned off above; 000A is IPFIX, version 10.
  for (const char* head : {"0001", "0005", "0006", "0007", "0009", "000A", "0000 0005"}) {
    LogCapture::Get().Clear();
    EXPECT_TRUE(DecodeOne(Padded(head), conf).empty()) << head;
    EXPECT_TRUE(LogCapture::Get().Take().empty()) << head;
  }
  // The counter-check: with only this switch back on, the same settings let the one flow through.
  conf.Netflow5Enable = true;
  EXPECT_EQ(DecodeOne(Hex(kV5), conf).size(), 1u);
}

TEST(Decode, SflowVersionFiveIsRecognisedQuietly) {
  LogCapture::Get().Clear();
  (void)DecodeOne(Padded("0000 0005"));
  // Its decoder may say at debug what it made of the zeros; nothing warns.
  for (const Line& line : LogCapture::Get().Take()) EXPECT_EQ(line.level, "debug") << line.msg;
}

TEST(Decode, TooShortForTheVersionWordGivesNothing) {
  // Empty and one-byte inputs cannot hold the 16-bit word; two and three bytes start with a zero
  // word but end before the 32-bit one is complete.
  for (const std::vector<uint8_t>& datagram :
       std::vector<std::vector<uint8_t>>{{}, {0x00}, {0x00, 0x00}, {0x00, 0x00, 0x00}}) {
    EXPECT_TRUE(DecodeOne(datagram).empty()) << datagram.size();
  }
}

}  // namespace
}  // namespace ostrel::decoder::nflow::decode
