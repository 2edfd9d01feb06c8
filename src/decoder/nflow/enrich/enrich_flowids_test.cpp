// The flow identifiers and the session state, through whole enrichment
// passes over records as translation leaves them.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "decoder/nflow/enrich/communityid.h"
#include "decoder/nflow/enrich/enrich.h"
#include "decoder/nflow/enrich/enrich_steps.h"

namespace ostrel::decoder::nflow::enrich {
namespace {

// Gives a missing value the marker "<absent>", so a test can expect an identifier or its absence
// through the same string comparison.
std::string S(const Record& record, Key key) {
  const Text* text = record.GetAs<Text>(key);
  return text != nullptr ? text->str() : "<absent>";
}

// The option is set before Resolve() runs. Tests change seeds and switches on the returned Conf
// afterwards, and the pass still follows those.
Conf KeepAll() {
  Conf conf;
  conf.TranslateKeepIDs = "all";
  conf.Resolve();
  return conf;
}

// Filled by position, so the order of the members matters: {kA, kB, 1, {}, {}, 8, 0} has no ports,
// ICMP type 8 and code 0.
struct Flow {
  IPAddr src, dst;
  uint64_t proto;
  // An empty optional means that the record lacks the key, which differs from 0: an ICMP code of 0
  // is a value and is written.
  std::optional<uint64_t> sport{}, dport{}, icmp_type{}, icmp_code{};
};

// Numbers go in as uint64_t and the endpoints as IPAddr, the types the identifier steps read; only
// the exporter's address is a text.
Record Of(const Flow& f) {
  Record record{{"ruzu.export.ip.addr", "192.0.2.7"}};
  record.Set("ruzu.src.ip.addr", f.src);
  record.Set("ruzu.dst.ip.addr", f.dst);
  record.Set("l4.proto.id", f.proto);
  if (f.sport) record.Set("ruzu.src.l4.port.id", *f.sport);
  if (f.dport) record.Set("ruzu.dst.l4.port.id", *f.dport);
  if (f.icmp_type) record.Set("icmp.type.id", *f.icmp_type);
  if (f.icmp_code) record.Set("icmp.code.id", *f.icmp_code);
  return record;
}

// kA is the lower address by its first byte, 1 against 5. The direction tests swap the two to put
// the higher address at the source.
const IPAddr kA = IPAddr::V4(1, 2, 3, 4);
const IPAddr kB = IPAddr::V4(5, 6, 7, 8);

std::string CommunityOf(const Flow& flow, uint16_t seed = 0) {
  Conf conf = KeepAll();
  conf.EnrichCommunityIDSeed = seed;
  // The community ID needs no client and server, so it must appear with their expansion switched
  // off.
  conf.EnrichExpandClisrv = false;
  Record record = Of(flow);
  Enrich(record, {}, conf, cached::Components{});
  return S(record, "ruzu.community.id");
}

// The two addresses differ only in their last byte, 1 against 2, so kV6A is the lower.
const IPAddr kV6A(std::span<const uint8_t>(
    std::array<uint8_t, 16>{0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
const IPAddr kV6B(std::span<const uint8_t>(
    std::array<uint8_t, 16>{0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}));

TEST(CommunityID, PublishedVectorsAndBothDirections) {
  struct Case {
    std::string_view name;
    Flow flow;
    uint16_t seed;
    std::string_view want;
  };
  // An echo and its reply meet because each type stands with its answer's type as the second port:
  // A to B gives 8 and 0, B to A gives 0 and 8, and putting A first turns the latter into 8 and 0
  // too. A single port already rules out the ICMP keys, and an incomplete pair of either kind
  // yields nothing.
  const Case cases[] = {
      {"tcp", {kA, kB, 6, 1122, 3344}, 0, "1:wCb3OG7yAFWelaUydu0D+125CLM="},
      {"tcp reversed", {kB, kA, 6, 3344, 1122}, 0, "1:wCb3OG7yAFWelaUydu0D+125CLM="},
      {"tcp seed 1", {kA, kB, 6, 1122, 3344}, 1, "1:HhA1B+6CoLbiKPEs5nhNYN4XWfk="},
      {"icmp echo", {kA, kB, 1, {}, {}, 8, 0}, 0, "1:crodRHL2FEsHjbv3UkRrfbs4bZ0="},
      {"icmp echo reply", {kB, kA, 1, {}, {}, 0, 0}, 0, "1:crodRHL2FEsHjbv3UkRrfbs4bZ0="},
      {"source port without destination port, ICMP keys not tried",
       {kA, kB, 1, 1122, {}, 8, 0}, 0, "<absent>"},
      {"no ports and no ICMP keys", {kA, kB, 6}, 0, "<absent>"},
      {"only the ICMP type", {kA, kB, 1, {}, {}, 8, {}}, 0, "<absent>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CommunityOf(c.flow, c.seed), c.want);
  }
}

// The cut at the end, in numbers: protocol 262 keeps its low 8 bits, 6, and port 66658 its low 16
// bits, 1122, which gives the identifier of the plain TCP flow.
TEST(CommunityID, IPv6AndEqualAddressesOrderByPort) {
  const std::string forward = CommunityOf({kV6A, kV6B, 17, 5353, 53});
  // The size is "1:" and 28 base64 characters for a 20-byte digest. Checking it also rules out
  // "<absent>", with which the comparison of both directions would pass without any identifier.
  EXPECT_EQ(forward.size(), kCommunityIDSize);
  EXPECT_EQ(forward, CommunityOf({kV6B, kV6A, 17, 53, 5353}));
  // Equal addresses cannot settle the order, so the ports do: 80 comes before 51000 from either
  // side.
  EXPECT_EQ(CommunityOf({kA, kA, 6, 80, 51000}), CommunityOf({kA, kA, 6, 51000, 80}));
  // Ports and protocols are cut to their wire widths, not refused.
  EXPECT_EQ(CommunityOf({kA, kB, 6 + 256, 1122 + 65536, 3344}), "1:wCb3OG7yAFWelaUydu0D+125CLM=");
}

// A message type without an answer (ICMP destination unreachable, ICMPv6
// packet too big) makes a one-way flow: its endpoints keep their order,
// whichever address is the lower, while a request and its answer meet.
TEST(CommunityID, OneWayMessagesKeepTheirDirection) {
  EXPECT_NE(CommunityOf({kA, kB, 1, {}, {}, 3, 1}), CommunityOf({kB, kA, 1, {}, {}, 3, 1}));
  EXPECT_NE(CommunityOf({kV6A, kV6B, 58, {}, {}, 2, 0}),
            CommunityOf({kV6B, kV6A, 58, {}, {}, 2, 0}));
  // Types 128 and 129 answer each other, so both directions come down to kV6A with 128, then kV6B
  // with 129.
  EXPECT_EQ(CommunityOf({kV6A, kV6B, 58, {}, {}, 128, 0}),
            CommunityOf({kV6B, kV6A, 58, {}, {}, 129, 0}));
  // The source stays first, its address the higher, and so do its type and
  // code.
  const std::array<uint8_t, 4> low = {1, 2, 3, 4};
  const std::array<uint8_t, 4> high = {5, 6, 7, 8};
  // The input is built directly because the digest would hide the order of its fields. Its 16
  // bytes are the seed (2), two addresses (4 each), the protocol, a zero byte, and the type and
  // code as two big-endian ports.
  const CommunityIDInput input = CommunityIDInputOf(0, high, low, 3, 1, 1);
  ASSERT_EQ(input.size, 16);
  EXPECT_TRUE(std::equal(high.begin(), high.end(), input.bytes + 2));
  EXPECT_EQ(input.bytes[12] << 8 | input.bytes[13], 3);
  EXPECT_EQ(input.bytes[14] << 8 | input.bytes[15], 1);
}

// The input starts from the endpoint whose address bytes come first,
// wherever the two addresses differ: in the first byte, the last, or only
// in a byte with its high bit set.
TEST(CommunityID, InputStartsFromTheLowerAddressBytes) {
  const std::vector<std::pair<std::vector<uint8_t>, std::vector<uint8_t>>> lower_higher = {
      {{1, 0, 0, 9}, {2, 0, 0, 0}},
      {{10, 0, 0, 1}, {10, 0, 0, 2}},
      {{10, 0x7F, 0, 0}, {10, 0x80, 0, 0}},
      {{0x7F, 0xFF, 0xFF, 0xFF}, {0x80, 0, 0, 0}},
      {{0x20, 1, 0, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0},
       {0x20, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {{0x20, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x7F},
       {0x20, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80}},
      {{0x20, 1, 0, 0, 0, 0, 0, 0, 0x7F, 0xFF, 0, 0, 0, 0, 0, 0},
       {0x20, 1, 0, 0, 0, 0, 0, 0, 0x80, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& [lower, higher] : lower_higher) {
    // Ports are swapped along with the addresses, so 1234 belongs to the lower address in both
    // rounds and the expected bytes stay the same.
    for (const bool swapped : {false, true}) {
      const auto& src = swapped ? higher : lower;
      const auto& dst = swapped ? lower : higher;
      const CommunityIDInput input = CommunityIDInputOf(7, src, dst, swapped ? 80 : 1234,
                                                        swapped ? 1234 : 80, 6);
      const size_t n = lower.size();
      // 16 bytes for IPv4 and 40 for IPv6. The assertion stops the test before the offsets below
      // are read from an input of another layout.
      ASSERT_EQ(input.size, 2 + 2 * n + 6);
      EXPECT_TRUE(std::equal(lower.begin(), lower.end(), input.bytes + 2)) << n << swapped;
      EXPECT_TRUE(std::equal(higher.begin(), higher.end(), input.bytes + 2 + n)) << n << swapped;
      // The ports go with their addresses.
      EXPECT_EQ(input.bytes[2 + 2 * n + 2] << 8 | input.bytes[2 + 2 * n + 3], 1234) << n;
      EXPECT_EQ(input.bytes[2 + 2 * n + 4] << 8 | input.bytes[2 + 2 * n + 5], 80) << n;
    }
  }
}

// The input comes padded into the block its digest reads: the message, the
// 0x80 byte, zeros and the length in bits, big-endian, at the end.
TEST(CommunityID, InputIsPaddedForItsDigest) {
  // The source is the higher address in both pairs (192 over 10, 0xfe over 0x20), so the endpoints
  // have to change places.
  const std::vector<std::pair<std::vector<uint8_t>, std::vector<uint8_t>>> endpoints = {
      {{192, 168, 1, 2}, {10, 0, 0, 255}},
      {{0xfe, 0x80, 0, 0, 0, 0, 0, 0, 0x12, 0x34, 0x56, 0x78, 0x9a, 0xbc, 0xde, 0xf0},
       {0x20, 1, 0xd, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff}},
  };
  for (const auto& [src, dst] : endpoints) {
    const CommunityIDInput input = CommunityIDInputOf(0xBEEF, src, dst, 0xA1B2, 0xC3D4, 17);
    const size_t n = 2 + 2 * src.size() + 6;
    ASSERT_EQ(input.size, n);
    std::vector<uint8_t> want(input.bytes, input.bytes + n);
    want.push_back(0x80);
    // The length takes the last 8 of the 64 bytes. The longest message, 40 bytes and its 0x80,
    // ends well before byte 56, so one block is enough.
    want.resize(56, 0);
    // For IPv4, 16 bytes are 128 bits and the last byte is 0x80; for IPv6, 40 bytes are 320 bits
    // and the last two are 0x01 and 0x40.
    for (int i = 0; i < 8; ++i) want.push_back(static_cast<uint8_t>((n * 8) >> (56 - 8 * i)));
    EXPECT_EQ(std::vector<uint8_t>(input.bytes, input.bytes + 64), want) << src.size();
    // The message itself: the seed, the lower endpoint (the destination)
    // first, the protocol and its zero byte, the ports.
    EXPECT_EQ(input.bytes[0] << 8 | input.bytes[1], 0xBEEF);
    EXPECT_TRUE(std::equal(dst.begin(), dst.end(), input.bytes + 2)) << src.size();
    EXPECT_TRUE(std::equal(src.begin(), src.end(), input.bytes + 2 + src.size())) << src.size();
    EXPECT_EQ(input.bytes[n - 6], 17);
    EXPECT_EQ(input.bytes[n - 5], 0);
    EXPECT_EQ(input.bytes[n - 2] << 8 | input.bytes[n - 1], 0xA1B2) << src.size();
  }
}

TEST(CommunityID, ValuesOfOtherTypesLeaveNoIdentifier) {
  Record record = Of({kA, kB, 6, 1122, 3344});
  record.Set("ruzu.src.ip.addr", "1.2.3.4");  // a text, not an address
  Enrich(record, {}, KeepAll(), cached::Components{});
  EXPECT_FALSE(record.Contains("ruzu.community.id"));
  Record signed_port = Of({kA, kB, 6, {}, 3344});
  // The port has the right number but is signed, and so counts as missing: values are matched by
  // type, not converted.
  signed_port.Set("ruzu.src.l4.port.id", int64_t{1122});
  Enrich(signed_port, {}, KeepAll(), cached::Components{});
  EXPECT_FALSE(signed_port.Contains("ruzu.community.id"));
}

TEST(ConversationID, SharedByClientPortsAndSeededApart) {
  Conf conf = KeepAll();
  // The configuration is captured by reference, so a seed changed between calls applies to the
  // next run.
  auto run = [&](uint64_t client_port) {
    Record record = Of({kA, kB, 6, client_port, 443});
    Enrich(record, {}, conf, cached::Components{});
    return std::pair(S(record, "ruzu.conversation.id"), S(record, "ruzu.community.id"));
  };
  const auto [conv1, comm1] = run(50000);
  const auto [conv2, comm2] = run(50001);
  // Without this check, two absent identifiers would pass as equal below.
  EXPECT_NE(conv1, "<absent>");
  EXPECT_EQ(conv1, conv2);
  EXPECT_NE(comm1, comm2);
  // Client port 0 and the same seed: both identifiers agree.
  char buffer[kCommunityIDSize];
  EXPECT_EQ(conv1, CommunityID(0, kA.Span(), kB.Span(), 0, 443, 6, buffer));
  conf.EnrichConversationIDSeed = 1;
  const auto [seeded, comm3] = run(50000);
  EXPECT_NE(seeded, conv1);
  EXPECT_EQ(comm3, comm1);  // the community ID keeps its own seed
}

TEST(ConversationID, NeedsClientAndServer) {
  Conf conf = KeepAll();
  conf.EnrichExpandClisrv = false;
  Record record = Of({kA, kB, 6, 50000, 443});
  Enrich(record, {}, conf, cached::Components{});
  EXPECT_FALSE(record.Contains("ruzu.conversation.id"));
  conf.EnrichConversationIDEnable = false;
  conf.EnrichCommunityIDEnable = false;
  // Expansion is back on, so that the conversation ID is missing because of its own switch and not
  // for want of a client and server.
  conf.EnrichExpandClisrv = true;
  Record off = Of({kA, kB, 6, 50000, 443});
  Enrich(off, {}, conf, cached::Components{});
  EXPECT_FALSE(off.Contains("ruzu.conversation.id"));
  EXPECT_FALSE(off.Contains("ruzu.community.id"));
}

TEST(SessionState, FlagsAndSamplingRate) {
  struct Case {
    uint64_t flags, rate;
    std::string_view want;
  };
  // An ACK (0x12, 0x18) or FIN (0x01) shows an established session even when sampled. A lone SYN
  // (2) means "false" only at rate 1; at 100 the other packets may simply not have been sampled.
  // 194 and 198 are SYN and SYN with RST, each with both ECN bits, while 0x82 has just one of
  // those and stays undetermined. Rate 0 decides nothing.
  const Case cases[] = {
      {0x12, 1, "true"},          {2, 1, "false"},          {4, 1, "false"},
      {6, 1, "false"},            {194, 1, "false"},        {198, 1, "false"},
      {0x40, 1, "undetermined"},  {0, 1, "undetermined"},   {2, 100, "undetermined"},
      {0x18, 100, "true"},        {0x100, 1, "true"},       {0x01, 1, "true"},
      {0x12, 0, "undetermined"},  {2, 0, "undetermined"},   {0x82, 1, "undetermined"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "flags " << c.flags << " rate " << c.rate);
    EXPECT_EQ(inferSessionEstablishmentFromTCPFlags(c.flags, c.rate), c.want);
  }
}

TEST(SessionState, WrittenThroughThePassWithItsRate) {
  Record sampled{{"ruzu.export.ip.addr", "192.0.2.7"}};
  sampled.Set("tcp.flags.bits", uint64_t{2});
  sampled.Set("ruzu.meter.packet_select.interval.packets", uint64_t{100});
  Enrich(sampled, {}, Conf{}, cached::Components{});
  EXPECT_EQ(S(sampled, "l4.session.established"), "undetermined");

  // Without a sampling interval in the record, the flags are judged as at rate 1.
  Record unsampled{{"ruzu.export.ip.addr", "192.0.2.7"}};
  unsampled.Set("tcp.flags.bits", uint64_t{2});
  Enrich(unsampled, {}, Conf{}, cached::Components{});
  EXPECT_EQ(S(unsampled, "l4.session.established"), "false");

  // Without TCP flags no state is written at all, not even "undetermined".
  Record none{{"ruzu.export.ip.addr", "192.0.2.7"}};
  Enrich(none, {}, Conf{}, cached::Components{});
  EXPECT_FALSE(none.Contains("l4.session.established"));
}

}  // namespace
}  // namespace ostrel::decoder::nflow::enrich
