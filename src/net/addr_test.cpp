/*
 * Checks that endpoints print and read back, that the parsers refuse malformed texts, and that
 * exporters compare as intended. Addr() builds endpoints straight from bytes, so the expected side
 * of the round trip and the exporter keys do not depend on the parsers. The exporter test goes
 * through Exporter::Of, then through a hash set that needs equality and hash to agree.
 */
#include "net/addr.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace ostrel::net {
namespace {

// The name becomes part of the generated test's name, so it must be unique and hold no spaces or
// punctuation.
struct AddrCase {
  std::string name;
  UDPAddr addr;
  std::string text;
};

// IPAddr copies the bytes, so the vector may end with this call.
UDPAddr Addr(std::vector<uint8_t> ip, uint16_t port, std::string zone = "") {
  return UDPAddr{IPAddr(ip), port, std::move(zone)};
}

class AddrTest : public ::testing::TestWithParam<AddrCase> {};

TEST_P(AddrTest, TextFormReadsBack) {
  const AddrCase& c = GetParam();
  EXPECT_EQ(c.addr.String(), c.text);
  auto parsed = UDPAddr::Parse(c.text);
  ASSERT_TRUE(parsed.has_value()) << parsed.error();
  EXPECT_EQ(parsed->String(), c.text);
  EXPECT_EQ(parsed->Port, c.addr.Port);
}

INSTANTIATE_TEST_SUITE_P(
    Net, AddrTest,
    ::testing::Values(
        AddrCase{"IPv4", Addr({192, 0, 2, 1}, 2055), "192.0.2.1:2055"},
        AddrCase{"IPv6", Addr({0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 9995),
                 "[2001:db8::1]:9995"},
        AddrCase{"Mapped", Addr({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 10, 1, 2, 3}, 7),
                 "10.1.2.3:7"},
        AddrCase{"Zone", Addr({0xfe, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 1, "lo"),
                 "[fe80::1%lo]:1"}),
    [](const auto& info) { return info.param.name; });

TEST(UDPAddr, ParseRefusesWhatIsNoEndpoint) {
  for (const char* text :
       {"", "1.2.3.4", "1.2.3.4:", "1.2.3.4:65536", "::1:5", "[::1]5", "host:53", "1.2.3.4:x"}) {
    EXPECT_FALSE(UDPAddr::Parse(text).has_value()) << text;
  }
}

// Every component that reads an address text reads it here: what a setting,
// a user file, a threat list or a database names must read the same way.
TEST(IPAddr, ParseReadsNumericTextsOnly) {
  struct Case {
    std::string_view text;
    std::vector<uint8_t> want;  // empty: refused
  };
  const std::vector<uint8_t> mapped = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 192, 0, 2, 1};
  const Case cases[] = {
      {"192.0.2.1", {192, 0, 2, 1}},
      {"0.0.0.0", {0, 0, 0, 0}},
      {"255.255.255.255", {255, 255, 255, 255}},
      {"::ffff:192.0.2.1", mapped},
      {"2001:db8::1", {0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
      {"::", std::vector<uint8_t>(16, 0)},
      {"", {}},
      {"256.0.0.1", {}},
      {"1.2.3", {}},
      {"192.0.2.1 ", {}},
      {" 192.0.2.1", {}},
      {"[::1]", {}},
      {"fe80::1%lo", {}},
      {"192.0.2.1:53", {}},
      {"host", {}},
      {"1:2:3:4:5:6:7:8:9", {}},
      {std::string_view("192.0.2.1\0junk", 14), {}},
      {"0000:0000:0000:0000:0000:ffff:192.000.002.001-and-a-very-long-tail", {}},
  };
  for (const Case& c : cases) {
    const std::optional<IPAddr> parsed = IPAddr::Parse(c.text);
    if (c.want.empty()) {
      EXPECT_FALSE(parsed.has_value()) << c.text;
      continue;
    }
    // An ASSERT, because the next line reads through parsed.
    ASSERT_TRUE(parsed.has_value()) << c.text;
    EXPECT_EQ(std::vector<uint8_t>(parsed->Span().begin(), parsed->Span().end()), c.want) << c.text;
  }
}

// The caches tell exporters apart as the texts of their addresses did: a
// mapped IPv4 address is the IPv4 address, the zone is no part of it, the
// port is.
TEST(Exporter, SameExactlyWhenAddressTextAndPortAre) {
  const UDPAddr v4 = Addr({10, 1, 2, 3}, 2055);
  const UDPAddr mapped = Addr({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 10, 1, 2, 3}, 2055);
  // The same last four bytes as the mapped address, but zeros before them in place of 0xff 0xff,
  // so Unmapped() leaves it at 16 bytes.
  const UDPAddr compatible = Addr({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 1, 2, 3}, 2055);
  const std::vector<uint8_t> link = {0xfe, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};

  EXPECT_EQ(Exporter::Of(v4), Exporter::Of(mapped));
  // Equal keys must hash alike, or a hash table could hold one exporter twice.
  EXPECT_EQ(ExporterHash{}(Exporter::Of(v4)), ExporterHash{}(Exporter::Of(mapped)));
  EXPECT_EQ(Exporter::Of(mapped).IP.String(), "10.1.2.3");
  EXPECT_NE(Exporter::Of(v4), Exporter::Of(compatible));
  EXPECT_EQ(Exporter::Of(Addr(link, 9, "eth0")), Exporter::Of(Addr(link, 9, "eth1")));
  EXPECT_NE(Exporter::Of(v4), Exporter::Of(Addr({10, 1, 2, 3}, 2056)));

  std::unordered_set<Exporter, ExporterHash> seen{Exporter::Of(v4), Exporter::Of(mapped),
                                                   Exporter::Of(compatible)};
  // Three inserts leave two entries: the IPv4 and mapped senders fall together, the compatible one
  // stands alone.
  EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
}  // namespace ostrel::net
