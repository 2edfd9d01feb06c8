/*
 * Runs single handlings from the ICMP rows on one value each and compares the record they write. A
 * case holds a name, a kind, a value, a keep setting and the wanted record; the kind picks the
 * row, and the row's handler writes under the field name given in the test. The first suite uses
 * the rows as they are, with their built-in tables. The second swaps in small fixture tables
 * first, so that its labels depend only on entries defined here.
 */
#include <gtest/gtest.h>

#include "decoder/enum/fixture_table.h"
#include "decoder/nflow/translate/handlers.h"
#include "decoder/nflow/translate/rows_testsupport.h"

namespace ostrel::decoder::nflow::translate {
namespace {

using testing::Row;
using testing::RunField;
using testing::WithTable;

// Packs the pair as the type and code kinds read it: the type above, the code in the low 8 bits.
// TypeCode(3, 99) is 3 * 256 + 99 = 867. The code must stay below 256, or its upper bits would run
// into the type.
constexpr uint64_t TypeCode(uint64_t type, uint64_t code) {
  return type << 8 | code;
}

using Case = testing::KindCase;

// Supplies the last part of each test's name. GoogleTest needs these to be unique within a suite
// and free of spaces and punctuation, hence the underscores in the case names. The leading ::
// reaches GoogleTest's namespace, since a plain testing:: here finds the project's own helpers.
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

// Kinds whose tables are filled: run over the built-in rows.
class IcmpKinds : public ::testing::TestWithParam<Case> {};

TEST_P(IcmpKinds, Write) {
  const Case& c = GetParam();
  // "icmp" is the field name for every kind in this suite, so a suffix such as ".seq_num" shows up
  // as icmp.seq_num. Keys without that prefix, such as vxlan.vni, are absolute.
  EXPECT_EQ(RunField(Row(IcmpRows(), c.kind), "icmp", c.value, c.keep_ids), c.want);
}

// Forwarding status 0x42 is 01 000010 in binary: status 1, reason 2. 5 << 6 | 3 needs more than 8
// bits and still reads as status 5. MPLS 0x003E81 splits into label 0x003E8 (1000), three bits of
// exp (0) and the lowest bit, s (1). A segment's top byte is the encapsulation and picks the key
// of the low 24 bits: 1 gives vxlan.vni, 2 gives gre.vsid, while 0 and 255 write no segment.
// Control word 0x0A5B1234 gives flags 0xA, then 0x5B as fragment bits 01 and size 0x1B, then
// sequence 0x1234.
INSTANTIATE_TEST_SUITE_P(
    Cases, IcmpKinds,
    ::testing::Values(
        Case{"code_kept_under_none", "icmp4_code", uint64_t{3}, "none", {{"icmp.id", uint64_t{3}}}},
        Case{"code_of_any_type", "icmp6_code", Bytes{1, 2}, "default", {{"icmp.id", Bytes{1, 2}}}},
        Case{"echo",
             "icmp4_type_code",
             TypeCode(8, 0),
             "default",
             {{"icmp.code.name", std::string("No Code")},
              {"icmp.type.name", std::string("Echo")},
              {"icmp.code.id", uint64_t{0}},
              {"icmp.type.id", uint64_t{8}}}},
        Case{"code_missing_under_a_known_type",
             "icmp4_type_code",
             TypeCode(3, 99),
             "none",
             {{"icmp.code.name", std::string("unknown (type: 3, code: 99)")},
              {"icmp.type.name", std::string("Destination Unreachable")}}},
        Case{"unknown_type",
             "icmp4_type_code",
             TypeCode(200, 5),
             "all",
             {{"icmp.code.name", std::string("unknown (type: 200, code: 5)")},
              {"icmp.type.name", std::string("unknown (200)")},
              {"icmp.code.id", uint64_t{5}},
              {"icmp.type.id", uint64_t{200}}}},
        Case{"v6_echo_request",
             "icmp6_type_code",
             TypeCode(128, 0),
             "none",
             {{"icmp.code.name", std::string("No Code")},
              {"icmp.type.name", std::string("Echo Request")}}},
        Case{"v6_reads_its_own_tables",
             "icmp6_type_code",
             TypeCode(3, 0),
             "none",
             {{"icmp.code.name", std::string("Hop Limit Exceeded in Transit")},
              {"icmp.type.name", std::string("Time Exceeded")}}},
        Case{"forwarded_not_fragmented",
             "forwarding_status",
             uint64_t{0x42},
             "default",
             {{"icmp.reason.name", std::string("Not Fragmented")},
              {"icmp.status.name", std::string("Forwarded")}}},
        Case{"forwarding_ids_under_all",
             "forwarding_status",
             uint64_t{0x42},
             "all",
             {{"icmp.reason.name", std::string("Not Fragmented")},
              {"icmp.status.name", std::string("Forwarded")},
              {"icmp.reason.id", uint64_t{2}},
              {"icmp.status.id", uint64_t{1}}}},
        Case{"forwarding_status_without_reasons",
             "forwarding_status",
             uint64_t{0x01},
             "none",
             {{"icmp.reason.name", std::string("unknown (status: 0, reason: 1)")},
              {"icmp.status.name", std::string("Unknown")}}},
        Case{"forwarding_unknown_status",
             "forwarding_status",
             uint64_t{5 << 6 | 3},
             "none",
             {{"icmp.reason.name", std::string("unknown (status: 5, reason: 3)")},
              {"icmp.status.name", std::string("unknown (5)")}}},
        Case{"label_stack_entry",
             "mpls_label_stack",
             uint64_t{0x003E81},
             "none",
             {{"icmp.s.id", uint64_t{1}},
              {"icmp.exp", uint64_t{0}},
              {"icmp.label.value", uint64_t{1000}}}},
        Case{"label_stack_traffic_class",
             "mpls_label_stack",
             uint64_t{0xFFFFFE},
             "default",
             {{"icmp.s.id", uint64_t{0}},
              {"icmp.exp", uint64_t{7}},
              {"icmp.label.value", uint64_t{0xFFFFF}}}},
        Case{"vxlan_segment",
             "layer2_segment_id",
             uint64_t{0x0100000000001388},
             "default",
             {{"icmp.encap.type.name", std::string("VxLAN")}, {"vxlan.vni", uint64_t{5000}}}},
        Case{"segment_keeps_the_low_24_bits",
             "layer2_segment_id",
             uint64_t{0x01000000FF001388},
             "all",
             {{"icmp.encap.type.name", std::string("VxLAN")},
              {"icmp.encap.type.id", uint64_t{1}},
              {"vxlan.vni", uint64_t{5000}}}},
        Case{"nvgre_segment",
             "layer2_segment_id",
             uint64_t{0x0200000000ABCDEF},
             "default",
             {{"icmp.encap.type.name", std::string("NVGRE")}, {"gre.vsid", uint64_t{0xABCDEF}}}},
        Case{"reserved_encapsulation",
             "layer2_segment_id",
             uint64_t{0x0000000000001388},
             "default",
             {{"icmp.encap.type.name", std::string("Reserved")}}},
        Case{"unknown_encapsulation",
             "layer2_segment_id",
             uint64_t{0xFF00000000000001},
             "default",
             {{"icmp.encap.type.name", std::string("unknown (255)")}}},
        Case{"control_word_zero",
             "pwire_cntrl_word",
             uint64_t{0},
             "none",
             {{"icmp.seq_num", uint64_t{0}},
              {"icmp.size", uint64_t{0}},
              {"icmp.frag_flags.bits", uint64_t{0}},
              {"icmp.flags.bits", uint64_t{0}}}},
        Case{"control_word_fields",
             "pwire_cntrl_word",
             uint64_t{0x0A5B1234},
             "default",
             {{"icmp.seq_num", uint64_t{0x1234}},
              {"icmp.size", uint64_t{0x1B}},
              {"icmp.frag_flags.bits", uint64_t{1}},
              {"icmp.flags.bits", uint64_t{0xA}}}},
        Case{"text_writes_nothing", "icmp4_type_code", std::string("8"), "all", {}}),
    CaseName);

// Code 6 must stay out of this table, because a case below expects "unknown (6)". The label is the
// second column: code 5 gives "CRITIC/ECP", not "critical".
constinit const enums::fixture::Details kPrec{{
    {0, "Routine", "routine"},
    {5, "CRITIC/ECP", "critical"},
}};

// Code 9 is left out for the same reason: it must come back as "unknown (9)".
constinit const enums::fixture::Codes kNextProto{{{1, "IPv4"}, {2, "IPv6"}}};

// Label kinds over tables that are not filled yet: fixtures stand in.
class LabelKinds : public ::testing::TestWithParam<Case> {};

TEST_P(LabelKinds, Write) {
  const Case& c = GetParam();
  const Handling& row = Row(IcmpRows(), c.kind);
  // The built-in row is constant, so the test runs a separate handling that carries the fixture. A
  // kind other than ip_prec gets kNextProto, so a case for a third kind needs its own choice here.
  // The choice is between two calls because the fixtures have different types.
  const Handling fixed = c.kind == "ip_prec" ? WithTable(row, kPrec) : WithTable(row, kNextProto);
  // Both kinds run under this one field name, which is why the next protocol cases also expect
  // keys under ruzu.in.ip.prec.
  EXPECT_EQ(RunField(fixed, "ruzu.in.ip.prec", c.value, c.keep_ids), c.want);
}

// The name is written under each setting, the identifier only under "all". Code 0 is an ordinary
// value here: it gets its label and, under "all", its identifier.
INSTANTIATE_TEST_SUITE_P(
    Cases, LabelKinds,
    ::testing::Values(Case{"precedence_label",
                           "ip_prec",
                           uint64_t{5},
                           "default",
                           {{"ruzu.in.ip.prec.name", std::string("CRITIC/ECP")}}},
                      Case{"precedence_id_under_all",
                           "ip_prec",
                           uint64_t{0},
                           "all",
                           {{"ruzu.in.ip.prec.name", std::string("Routine")},
                            {"ruzu.in.ip.prec.id", uint64_t{0}}}},
                      Case{"precedence_unknown",
                           "ip_prec",
                           uint64_t{6},
                           "default",
                           {{"ruzu.in.ip.prec.name", std::string("unknown (6)")}}},
                      Case{"next_protocol",
                           "vxlan_gpe_next_proto",
                           uint64_t{2},
                           "all",
                           {{"ruzu.in.ip.prec.name", std::string("IPv6")},
                            {"ruzu.in.ip.prec.id", uint64_t{2}}}},
                      Case{"next_protocol_unknown",
                           "vxlan_gpe_next_proto",
                           uint64_t{9},
                           "none",
                           {{"ruzu.in.ip.prec.name", std::string("unknown (9)")}}}),
    CaseName);

}  // namespace
}  // namespace ostrel::decoder::nflow::translate
