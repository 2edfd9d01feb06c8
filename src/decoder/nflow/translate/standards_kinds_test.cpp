// The translation kinds that read the standards tables, through the real
// tables: each kind reads the table it is meant to, with the part of the
// value it is meant to take, and writes under its own keys.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "decoder/nflow/translate/rows_testsupport.h"

namespace ostrel::decoder::nflow::translate {
namespace {

using testing::ExpectTableKinds;
using testing::Raw;
using testing::TableKindCase;

// The expected texts come from the built-in tables, so a change to one of those labels has to be
// repeated here. Where a code has no entry the kinds differ: ntp_stratum 17 gives the fallback
// text with its number, while sflow_host_machine_type 13 must write nothing. A label may itself
// read unknown, as for truthvalue 0 and smb_resource_type 65535; it then lacks the number in
// parentheses that marks the fallback.
TEST(StandardsKinds, ReadTheirBuiltInTables) {
  // An ip_tos value is split into its upper six and lower two bits: 184 is 46 * 4 + 0, hence EF
  // and Non-ECT, and 3 is 0 * 4 + 3, hence DF and CE. Of 441 just the low byte counts, 185 = 46 *
  // 4 + 1, hence EF and ECT1. ip_dscp takes its value unshifted, so 46 is EF there and 184 is not.
  // The iec104 value 67 is 64 + 3 and is looked up whole, with the test bit left in, so it finds
  // no label.
  const TableKindCase cases[] = {
      {"tos_184",
       Raw("t", uint64_t{184}, "ip_tos"),
       {{"t.dscp.name", Text("EF")}, {"t.ecn.name", Text("Non-ECT")}}},
      {"tos_3",
       Raw("t", uint64_t{3}, "ip_tos"),
       {{"t.dscp.name", Text("DF")}, {"t.ecn.name", Text("CE")}}},
      {"tos_above_a_byte",
       Raw("t", uint64_t{441}, "ip_tos"),
       {{"t.dscp.name", Text("EF")}, {"t.ecn.name", Text("ECT1")}}},
      {"dscp_unshifted", Raw("t", uint64_t{184}, "ip_dscp"), {{"t.name", Text("184")}}},
      {"dscp_46", Raw("t", uint64_t{46}, "ip_dscp"), {{"t.name", Text("EF")}}},
      {"prec_0", Raw("t", uint64_t{0}, "ip_prec"), {{"t.name", Text("Best Effort")}}},
      {"forwarding", Raw("t", uint64_t{1}, "ip_forwarding"), {{"t.state", Text("Forwarding")}}},
      {"bgp_valid", Raw("t", uint64_t{0}, "bgp_route_valid"), {{"t.name", Text("Valid")}}},
      {"stratum_17", Raw("t", uint64_t{17}, "ntp_stratum"), {{"t.name", Text("unknown (17)")}}},
      {"slp_8", Raw("t", uint64_t{8}, "slp_function"), {{"t.name", Text("DA Advertisement")}}},
      {"truth_0", Raw("t", uint64_t{0}, "truthvalue"), {{"t.state", Text("unknown")}}},
      {"domain_running",
       Raw("virt.guest.state", uint64_t{1}, "libvirt_domain_state"),
       {{"virt.guest.state.state", Text("Running")}}},
      {"evc",
       Raw("mef.evc.type", uint64_t{2}, "mef_evc_type"),
       {{"mef.evc.type.name", Text("Multipoint-to-Multipoint")}}},
      {"crs_label_not_name", Raw("t", uint64_t{4326}, "crs_code"), {{"t.name", Text("EPSG:4326")}}},
      {"crs_3857_absent",
       Raw("t", uint64_t{3857}, "crs_code"),
       {{"t.name", Text("unknown (3857)")}}},
      {"gtp2_cause_64",
       Raw("t", uint64_t{64}, "3gpp_gtpv2_resp_cause"),
       {{"t.name", Text("Non-Existent")}}},
      {"gtp1_msg_254",
       Raw("t", uint64_t{254}, "3gpp_gtp1_msg_type"),
       {{"t.name", Text("End Marker")}}},
      {"rat_1004", Raw("t", uint64_t{1004}, "3gpp_rat_type"), {{"t.name", Text("EUTRAN")}}},
      {"smb_resource_65535",
       Raw("t", uint64_t{65535}, "smb_resource_type"),
       {{"t.name", Text("Unknown")}}},
      {"tds_23", Raw("t", uint64_t{23}, "tds_packet_type"), {{"t.name", Text("TLS")}}},
      {"cot_with_test_bit",
       Raw("t", uint64_t{67}, "iec104_asdu_cot"),
       {{"t.name", Text("unknown (67)")}}},
      {"dlms_80",
       Raw("t", uint64_t{80}, "dlms_class"),
       {{"t.name", Text("61334-4-32 LLC SSCS setup")}}},
      {"machine_13_writes_nothing", Raw("t", uint64_t{13}, "sflow_host_machine_type"), {}},
      {"machine_3", Raw("t", uint64_t{3}, "sflow_host_machine_type"), {{"t.arch", Text("x86_64")}}},
      {"os_darwin",
       Raw("t", uint64_t{4}, "sflow_host_os_name"),
       {{"t.family", Text("Darwin")}, {"t.distro", Text("macOS")}}},
      {"header_proto_11",
       Raw("t", uint64_t{11}, "sflow_header_protocol"),
       {{"t.name", Text("IPv4")}}},
      {"pgsql_42P01",
       Raw("t", Text("42P01"), "pgsql_error_code"),
       {{"t.name", Text("undefined_table")}}},
      {"pgsql_lower_case",
       Raw("t", Text("42p01"), "pgsql_error_code"),
       {{"t.name", Text("unknown (42p01)")}}},
      {"pgsql_empty", Raw("t", Text(""), "pgsql_error_code"), {{"t.name", Text("unknown ()")}}},
      {"mcc_901",
       Raw("mobile.country", uint64_t{901}, "3gpp_mcc"),
       {{"mobile.country.code", uint64_t{901}},
        {"mobile.country.name", Text("International Networks")}}},
      {"mcc_999",
       Raw("mobile.country", uint64_t{999}, "3gpp_mcc"),
       {{"mobile.country.code", uint64_t{999}}, {"mobile.country.name", Text("unknown (999)")}}},
  };
  // Each case gives its name, the raw field and the full set of expected keys; for 3gpp_mcc the
  // code is expected even when the name is unknown.
  ExpectTableKinds(cases);
}

}  // namespace
}  // namespace ostrel::decoder::nflow::translate
