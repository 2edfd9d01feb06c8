/*
 * Checks the kinds that turn bytes and addresses into text, those that store a value under a
 * longer key, and the one that drops empty text. A row carries its own field name and the whole
 * expected record, because the key often differs from the name, as when "ruzu.export" leads to
 * "ruzu.export.ip.addr". Inputs of an unfitting length or type stand beside the ordinary ones,
 * since the fallback differs by kind: hex text, the value unchanged, or no key.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "decoder/nflow/translate/translate.h"
#include "testing/hex.h"

namespace ostrel::decoder::nflow::translate {
namespace {

using ostrel::testing::Hex;

Record Translated(std::vector<RawField> fields, Record seed = {}) {
  Translate(seed, fields, Conf{});
  return seed;
}

// The number of digits decides the length of the address: 32 for IPv6, and ten for the five-byte
// address that one row needs.
IPAddr Addr(std::string_view hex) {
  return IPAddr(Hex(hex));
}

struct Case {
  std::string_view kind;
  Key name;
  Value in;
  Record want;
};

void ExpectCases(std::span<const Case> cases) {
  // By reference, as the failure text computes the row's index from its address.
  for (const Case& c : cases) {
    EXPECT_EQ(Translated({RawField{c.name, c.in, false, {}, c.kind, "", nullptr}}), c.want)
        << c.kind << " case " << (&c - cases.data());
  }
}

using S = std::string;

// octets_hex stores an empty text for no bytes, while octets_hex_nonzero then writes nothing. The
// latter drops zeros only up to 8 bytes; 9 zero bytes become 18 digits. S(18, '0') needs its
// parentheses, because braces would make a text of two characters.
TEST(TextKinds, BytesAsHexadecimal) {
  const Case cases[] = {
      {"octets_hex", "ip.header.sample", Hex("0a ff 00"), {{"ip.header.sample", S("0aff00")}}},
      {"octets_hex", "ip.header.sample", Bytes{}, {{"ip.header.sample", S("")}}},
      {"octets_hex_nonzero", "sdwan.session.id", Hex("00000000"), {}},
      {"octets_hex_nonzero",
       "sdwan.session.id",
       Hex("00000001"),
       {{"sdwan.session.id", S("00000001")}}},
      {"octets_hex_nonzero", "sdwan.session.id", Hex("0000000000000000"), {}},
      {"octets_hex_nonzero",
       "sdwan.session.id",
       Hex("000000000000000000"),
       {{"sdwan.session.id", S(18, '0')}}},  // 9 bytes: kept though zero
      {"octets_hex_nonzero", "sdwan.session.id", Bytes(10, 0), {{"sdwan.session.id", S(20, '0')}}},
      {"octets_hex_nonzero", "sdwan.session.id", Bytes{}, {}},
      {"octets_hex_nonzero",
       "sdwan.session.id",
       Hex("8000000000000000"),
       {{"sdwan.session.id", S("8000000000000000")}}},
  };
  ExpectCases(cases);
}

// The digits are lower case and grouped as 4, 2, 2, 2 and 6 bytes. Any length tried other than 16
// is stored as bytes, neither padded nor cut, and a UUID of zeros is kept.
TEST(TextKinds, UuidsOfSixteenBytes) {
  const Bytes fifteen = Hex("00112233445566778899aabbccddee");
  const Bytes seventeen = Hex("00112233445566778899aabbccddeeff00");
  const Case cases[] = {
      {"uuid",
       "host.uuid",
       Hex("00112233445566778899AABBCCDDEEFF"),
       {{"host.uuid", S("00112233-4455-6677-8899-aabbccddeeff")}}},
      {"uuid",
       "host.uuid",
       Bytes(16, 0),
       {{"host.uuid", S("00000000-0000-0000-0000-000000000000")}}},
      {"uuid", "host.uuid", fifteen, {{"host.uuid", fifteen}}},
      {"uuid", "host.uuid", seventeen, {{"host.uuid", seventeen}}},
      {"uuid", "host.uuid", Bytes{}, {{"host.uuid", Bytes{}}}},
  };
  ExpectCases(cases);
}

// A mapped address prints as plain IPv4. In 2001:db8:0:1::1 the run of three zero groups is
// shortened and the single one stays 0. An address without bytes prints "<nil>", one of five bytes
// "?" and its hex, and four raw bytes are read as IPv4. The prefix and untunnel kinds keep the
// address as an address instead of text.
TEST(TextKinds, AddressesAsText) {
  const Case cases[] = {
      {"ip_addr_string",
       "ruzu.export",
       IPAddr::V4(192, 0, 2, 1),
       {{"ruzu.export.ip.addr", S("192.0.2.1")}}},
      {"ip_addr_string",
       "ruzu.export.orig",
       Addr("20010db8000000000000000000000001"),
       {{"ruzu.export.orig.ip.addr", S("2001:db8::1")}}},
      {"ip_addr_string",
       "ruzu.export",
       Addr("00000000000000000000ffffc0000201"),
       {{"ruzu.export.ip.addr", S("192.0.2.1")}}},
      {"ip_addr_string",
       "ruzu.export",
       Addr("20010db8000000010000000000000001"),
       {{"ruzu.export.ip.addr", S("2001:db8:0:1::1")}}},
      {"ip_addr_string", "ruzu.export", IPAddr{}, {{"ruzu.export.ip.addr", S("<nil>")}}},
      {"ip_addr_string",
       "ruzu.export",
       Addr("c0000201ff"),
       {{"ruzu.export.ip.addr", S("?c0000201ff")}}},
      {"ip_addr_string", "ruzu.export", Hex("c0000201"), {{"ruzu.export.ip.addr", S("192.0.2.1")}}},
      {"mac_addr",
       "ruzu.in.src.mac",
       S("00:1b:21:3a:4f:5e"),
       {{"ruzu.in.src.mac.addr", S("00:1b:21:3a:4f:5e")}}},
      {"ip_subnet_mask_size",
       "ruzu.src",
       uint64_t{24},
       {{"ruzu.src.ip.subnet.mask_size", uint64_t{24}}}},
      {"ip_subnet_mask_size", "ruzu.src", uint64_t{0}, {}},
      {"ip_subnet_prefix",
       "ruzu.src",
       IPAddr::V4(10, 1, 0, 0),
       {{"ruzu.src.ip.subnet.prefix", IPAddr::V4(10, 1, 0, 0)}}},
      {"untunnel_ip_addr",
       "ruzu.dst",
       IPAddr::V4(10, 1, 2, 3),
       {{"ruzu.dst.untunnel_ip.addr", IPAddr::V4(10, 1, 2, 3)}}},
  };
  ExpectCases(cases);
}

// ip_addr_string overwrites a key that is already there, in contrast to ip_addr_nonzero, where the
// first address of a name stays.
TEST(TextKinds, ReportedExporterReplacesTheSender) {
  const Record seed{{"ruzu.export.ip.addr", S("198.51.100.7")}};
  const Record got = Translated(
      {RawField{"ruzu.export", IPAddr::V4(192, 0, 2, 1), false, {}, "ip_addr_string", "", nullptr}},
      seed);
  EXPECT_EQ(got, (Record{{"ruzu.export.ip.addr", S("192.0.2.1")}}));
}

// An empty text leaves no key at all, so a reader of the record never meets an empty name from
// this kind.
TEST(TextKinds, EmptyTextsAreDropped) {
  const Case cases[] = {
      {"string_nonempty", "ruzu.in.netif.name", S(""), {}},
      {"string_nonempty", "ruzu.in.netif.name", S("eth0"), {{"ruzu.in.netif.name", S("eth0")}}},
      // A number where a text was expected is kept as it came.
      {"string_nonempty",
       "lancope.trustsec.src.sgt",
       uint64_t{42},
       {{"lancope.trustsec.src.sgt", uint64_t{42}}}},
  };
  ExpectCases(cases);
}

}  // namespace
}  // namespace ostrel::decoder::nflow::translate
