/*
 * Runs the address rows on single fields or short flows and compares the complete record with the
 * expected one, so a surplus key fails a case just as a missing one does. Parameterised cases pick
 * a row by kind and pass it to RunField or RunFields, some with a seeded record or a keep-ids
 * setting. AS-number and route-distinguisher cases swap the row's table for a small fixture;
 * community cases swap the handler instead, because their rows carry no table. Two further tests
 * keep the built-in tables and rely on a private AS number missing there.
 */
#include <gtest/gtest.h>

#include "decoder/enum/fixture_table.h"
#include "decoder/nflow/translate/handlers.h"
#include "decoder/nflow/translate/rows_testsupport.h"

namespace ostrel::decoder::nflow::translate {
namespace {

using testing::Field;
using testing::Mapped;
using testing::Row;
using testing::RunField;
using testing::RunFields;
using testing::V6;
using testing::WithTable;

// AS numbers of the private range stay out of the registry, so they miss
// however full the table becomes.
constexpr uint64_t kPrivateAs = 64512;

// Each entry holds the number, a short handle and the organisation. Community names use the
// handle, while .org and .label use the organisation; the two texts differ, so a case fails if the
// wrong one is taken.
constinit const enums::fixture::Details kAsn{{
    {65000, "EXAMPLE-AS", "Example Org"},
    {65001, "OTHER", "Other Networks"},
}};

// Keyed by the community's text form, not by the packed number. With this single entry, 65000:7
// has a known AS but an unknown community, and 65001:100 is known on both sides.
constinit const enums::fixture::Texts kCommunities{{{"65001:100", "Customer routes"}}};

const IPAddr kV4 = IPAddr::V4(10, 0, 0, 1);
const IPAddr kV6 = V6({0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});

// The fields are handled in the order given, on a record that starts out as `seed`. The order
// matters, because an address key or version that is already present is kept.
struct FlowCase {
  std::string name;
  std::vector<Field> fields;
  Record seed;
  Record want;
};

class IpAddrFlows : public ::testing::TestWithParam<FlowCase> {};

// The address key and the version pair are both written once. When "ruzu.src.ip.addr" is seeded,
// the later field changes nothing at all: it does not replace the address, and it adds no
// ip.version keys either.
TEST_P(IpAddrFlows, FirstAddressWinsAndSetsTheVersion) {
  const FlowCase& c = GetParam();
  EXPECT_EQ(RunFields(Row(AddressRows(), "ip_addr"), c.fields, "default", c.seed), c.want);
}

// The version follows the stored form of the address, so an IPv4-mapped address counts as 6. Five
// bytes are no address: they become the hex text "0102030405" and leave the version open, which
// the next field, ruzu.dst, then sets to 4. An all-zero address is still an address, whereas a
// string writes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, IpAddrFlows,
    ::testing::Values(
        FlowCase{"ipv4",
                 {{"ruzu.src", kV4}},
                 {},
                 {{"ruzu.src.ip.addr", kV4},
                  {"ip.version.ver", int64_t{4}},
                  {"ip.version.name", std::string("IPv4")}}},
        FlowCase{"same_name_twice_keeps_the_first",
                 {{"ruzu.src", kV4}, {"ruzu.src", IPAddr::V4(10, 0, 0, 2)}},
                 {},
                 {{"ruzu.src.ip.addr", kV4},
                  {"ip.version.ver", int64_t{4}},
                  {"ip.version.name", std::string("IPv4")}}},
        FlowCase{"first_address_of_the_flow_names_the_version",
                 {{"ruzu.src", kV6}, {"ruzu.dst", kV4}},
                 {},
                 {{"ruzu.src.ip.addr", kV6},
                  {"ruzu.dst.ip.addr", kV4},
                  {"ip.version.ver", int64_t{6}},
                  {"ip.version.name", std::string("IPv6")}}},
        FlowCase{"zero_address_is_recorded",
                 {{"ruzu.src", IPAddr::V4(0, 0, 0, 0)}},
                 {},
                 {{"ruzu.src.ip.addr", IPAddr::V4(0, 0, 0, 0)},
                  {"ip.version.ver", int64_t{4}},
                  {"ip.version.name", std::string("IPv4")}}},
        FlowCase{"mapped_ipv4_counts_as_ipv6",
                 {{"ruzu.src", Mapped(192, 0, 2, 1)}},
                 {},
                 {{"ruzu.src.ip.addr", Mapped(192, 0, 2, 1)},
                  {"ip.version.ver", int64_t{6}},
                  {"ip.version.name", std::string("IPv6")}}},
        FlowCase{"odd_length_is_hex_text_and_sets_no_version",
                 {{"ruzu.src", V6({1, 2, 3, 4, 5})}, {"ruzu.dst", kV4}},
                 {},
                 {{"ruzu.src.ip.addr", std::string("0102030405")},
                  {"ruzu.dst.ip.addr", kV4},
                  {"ip.version.ver", int64_t{4}},
                  {"ip.version.name", std::string("IPv4")}}},
        FlowCase{"version_already_named_stays",
                 {{"ruzu.src", kV4}},
                 {{"ip.version.ver", int64_t{6}}, {"ip.version.name", std::string("IPv6")}},
                 {{"ruzu.src.ip.addr", kV4},
                  {"ip.version.ver", int64_t{6}},
                  {"ip.version.name", std::string("IPv6")}}},
        FlowCase{"address_seeded_under_the_name_wins",
                 {{"ruzu.src", kV4}},
                 {{"ruzu.src.ip.addr", kV6}},
                 {{"ruzu.src.ip.addr", kV6}}},
        FlowCase{"a_text_is_no_address", {{"ruzu.src", std::string("10.0.0.1")}}, {}, {}}),
    [](const auto& info) { return info.param.name; });

// The type held by `value` is part of the case: sflow_asn reads a single number and asn_hops a
// list, and a value of the other shape leaves the record empty.
struct AsCase {
  std::string name;
  std::string_view kind;
  Value value;
  Record want;
};

class AsNumbers : public ::testing::TestWithParam<AsCase> {};

TEST_P(AsNumbers, NameTheOrganisation) {
  const AsCase& c = GetParam();
  // This copy of the row reads the fixture instead of the IANA table, so the expected names do not
  // depend on the registry's contents.
  const Handling row = WithTable(Row(AddressRows(), c.kind), kAsn);
  EXPECT_EQ(RunField(row, "ruzu.src", c.value), c.want);
}

// For sflow_asn, 0 and 4294967295 (all 32 bits set) write no keys. 4294967296 is one above that
// and is kept whole; cut to 32 bits it would be 0 and vanish. asn_hops does not skip zero, which
// keeps its three lists parallel: position 0 reads 0, "unknown" and "unknown (0)".
INSTANTIATE_TEST_SUITE_P(
    Cases, AsNumbers,
    ::testing::Values(AsCase{"sflow_zero", "sflow_asn", uint64_t{0}, {}},
                      AsCase{"sflow_all_ones", "sflow_asn", uint64_t{4294967295}, {}},
                      AsCase{"sflow_known",
                             "sflow_asn",
                             uint64_t{65000},
                             {{"ruzu.src.asn", uint64_t{65000}},
                              {"ruzu.src.org", std::string("Example Org")},
                              {"ruzu.src.label", std::string("Example Org (65000)")}}},
                      AsCase{"sflow_above_32_bits_is_named",
                             "sflow_asn",
                             uint64_t{4294967296},
                             {{"ruzu.src.asn", uint64_t{4294967296}},
                              {"ruzu.src.org", std::string("unknown")},
                              {"ruzu.src.label", std::string("unknown (4294967296)")}}},
                      AsCase{"sflow_text", "sflow_asn", std::string("65000"), {}},
                      AsCase{"hops_empty", "asn_hops", Uints{}, {}},
                      AsCase{
                          "hops_zero_is_not_skipped",
                          "asn_hops",
                          Uints{0, 65001},
                          {{"ruzu.src.asn", Uints{0, 65001}},
                           {"ruzu.src.org", Strings{"unknown", "Other Networks"}},
                           {"ruzu.src.label", Strings{"unknown (0)", "Other Networks (65001)"}}}},
                      AsCase{"hops_single_number_is_no_list", "asn_hops", uint64_t{65001}, {}}),
    [](const auto& info) { return info.param.name; });

// A miss still writes all three keys, with "unknown" as the organisation. Route distinguishers
// differ here: they leave .as.org out on a miss.
TEST(AsNumbers, MissOfTheBuiltInTableReadsUnknown) {
  EXPECT_EQ(RunField(Row(AddressRows(), "sflow_asn"), "bgp.peer", kPrivateAs),
            (Record{{"bgp.peer.asn", kPrivateAs},
                    {"bgp.peer.org", std::string("unknown")},
                    {"bgp.peer.label", std::string("unknown (64512)")}}));
}

// Communities read two tables; these run the handlings over the fixtures.
void CommunityWithFixtures(Record& record, const RawField& field, const Binding& bound,
                           const TranslateSettings&) {
  // The settings parameter is there only to match HandleFn. Nothing is passed on from it, so .id
  // is written whatever the keep-ids setting says.
  BgpCommunityWith(record, field, bound, kAsn, kCommunities);
}
void CommunitiesWithFixtures(Record& record, const RawField& field, const Binding& bound,
                             const TranslateSettings&) {
  BgpCommunitiesWith(record, field, bound, kAsn, kCommunities);
}

struct CommunityCase {
  std::string name;
  Value value;
  std::string_view keep_ids;
  Record want;
};

class Communities : public ::testing::TestWithParam<CommunityCase> {};

TEST_P(Communities, TextAndLabel) {
  const CommunityCase& c = GetParam();
  // The value's type picks the row here and the matching handler below; the two choices have to
  // agree. A list of one is still Uints, so it takes the list row and yields Strings of one
  // element.
  Handling row =
      Row(AddressRows(), holds_alternative<Uints>(c.value) ? "bgp_communities" : "bgp_community");
  // Only the handler is replaced. The row's own suffixes still name the keys, so the cases cover
  // those too.
  row.handle = holds_alternative<Uints>(c.value) ? CommunitiesWithFixtures : CommunityWithFixtures;
  EXPECT_EQ(RunField(row, "bgp.community", c.value, c.keep_ids), c.want);
}

// Packs a community as the AS in the upper 16 bits and the local part in the lower 16. `low` must
// stay below 65536, or it would run into the AS bits. Community(65001, 100) is 0xFDE90064, which
// reads back as "65001:100".
constexpr uint64_t Community(uint64_t as, uint64_t low) {
  return as << 16 | low;
}

// The AS and the community are looked up separately, and each has its own fallback: the plain
// number for the AS, "unknown (as:low)" for the community. So 65000:7 gives "EXAMPLE-AS: unknown
// (65000:7)". Zero is a normal value here, while an empty list writes no keys at all, not even
// empty lists.
INSTANTIATE_TEST_SUITE_P(
    Cases, Communities,
    ::testing::Values(
        CommunityCase{"zero",
                      uint64_t{0},
                      "default",
                      {{"bgp.community.id", std::string("0:0")},
                       {"bgp.community.name", std::string("0: unknown (0:0)")}}},
        CommunityCase{"unknown_as_and_community",
                      Community(kPrivateAs, 7),
                      "default",
                      {{"bgp.community.id", std::string("64512:7")},
                       {"bgp.community.name", std::string("64512: unknown (64512:7)")}}},
        CommunityCase{"known_as_names_its_handle",
                      Community(65000, 7),
                      "default",
                      {{"bgp.community.id", std::string("65000:7")},
                       {"bgp.community.name", std::string("EXAMPLE-AS: unknown (65000:7)")}}},
        CommunityCase{"known_community",
                      Community(65001, 100),
                      "default",
                      {{"bgp.community.id", std::string("65001:100")},
                       {"bgp.community.name", std::string("OTHER: Customer routes")}}},
        CommunityCase{"id_is_kept_under_none",
                      Community(65001, 100),
                      "none",
                      {{"bgp.community.id", std::string("65001:100")},
                       {"bgp.community.name", std::string("OTHER: Customer routes")}}},
        CommunityCase{"list_empty", Uints{}, "default", {}},
        CommunityCase{"list_of_one_is_a_list",
                      Uints{Community(65001, 100)},
                      "default",
                      {{"bgp.community.id", Strings{"65001:100"}},
                       {"bgp.community.name", Strings{"OTHER: Customer routes"}}}},
        CommunityCase{
            "list_in_input_order",
            Uints{Community(kPrivateAs, 1), 0},
            "default",
            {{"bgp.community.id", Strings{"64512:1", "0:0"}},
             {"bgp.community.name", Strings{"64512: unknown (64512:1)", "0: unknown (0:0)"}}}}),
    [](const auto& info) { return info.param.name; });

// Uses the row's own handler, which the fixture cases above replace, and so covers its lookup in
// the built-in tables.
TEST(Communities, BuiltInTablesGiveTheFallbackForPrivateNumbers) {
  EXPECT_EQ(
      RunField(Row(AddressRows(), "bgp_community"), "bgp.community", Community(kPrivateAs, 7)),
      (Record{{"bgp.community.id", std::string("64512:7")},
              {"bgp.community.name", std::string("64512: unknown (64512:7)")}}));
}

// `value` is the whole eight-byte distinguisher as one number, with the type in its top 16 bits.
// `seed` allows a case to start with a type key that an earlier field left behind.
struct RouteDistCase {
  std::string name;
  uint64_t value;
  std::string_view keep_ids;
  Record seed;
  Record want;
};

class RouteDistinguishers : public ::testing::TestWithParam<RouteDistCase> {};

TEST_P(RouteDistinguishers, SplitByType) {
  const RouteDistCase& c = GetParam();
  const Handling row = WithTable(Row(AddressRows(), "mpls_ip_vpn_route_dist"), kAsn);
  EXPECT_EQ(RunField(row, "mpls.rd", c.value, c.keep_ids, c.seed), c.want);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RouteDistinguishers,
    ::testing::Values(
        RouteDistCase{
            "type1_ipv4",
            0x0001C0A801020007,
            "default",
            {},
            {{"mpls.rd.subfield", uint64_t{7}}, {"mpls.rd.ip.addr", IPAddr::V4(192, 168, 1, 2)}}},
        RouteDistCase{"type0_known_as",
                      0x0000FDE800000064,
                      "default",
                      {},
                      {{"mpls.rd.subfield", uint64_t{100}},
                       {"mpls.rd.as.asn", uint64_t{65000}},
                       {"mpls.rd.as.org", std::string("Example Org")}}},
        RouteDistCase{"type0_unknown_as_has_no_org",
                      0x0000FC0000000001,
                      "default",
                      {},
                      {{"mpls.rd.subfield", uint64_t{1}}, {"mpls.rd.as.asn", kPrivateAs}}},
        RouteDistCase{"type0_as_zero_has_no_org",
                      0x0000000000000005,
                      "all",
                      {},
                      {{"mpls.rd.type.id", uint64_t{0}},
                       {"mpls.rd.subfield", uint64_t{5}},
                       {"mpls.rd.as.asn", uint64_t{0}}}},
        RouteDistCase{"type2_four_byte_as",
                      0x00020000FDE9002A,
                      "all",
                      {},
                      {{"mpls.rd.type.id", uint64_t{2}},
                       {"mpls.rd.subfield", uint64_t{42}},
                       {"mpls.rd.as.asn", uint64_t{65001}},
                       {"mpls.rd.as.org", std::string("Other Networks")}}},
        RouteDistCase{
            "type5_under_all", 0x0005000000000000, "all", {}, {{"mpls.rd.type.id", uint64_t{5}}}},
        RouteDistCase{"type5_under_default", 0x0005000000000000, "default", {}, {}},
        RouteDistCase{"earlier_type_removed_under_none",
                      0x0005000000000000,
                      "none",
                      {{"mpls.rd.type.id", uint64_t{1}}},
                      {}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ostrel::decoder::nflow::translate
