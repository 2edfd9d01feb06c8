// The translation kinds that read the vendor tables, through the real
// tables: each kind reads the table it is meant to, with the part of the
// value it is meant to take, and writes under its own keys.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "decoder/nflow/translate/rows_testsupport.h"

namespace ostrel::decoder::nflow::translate {
namespace {

using testing::ExpectTableKinds;
using testing::KeepIds;
using testing::Raw;
using testing::TableKindCase;

// Feeds single raw field values through the translation kinds and compares the keys and values
// that come out. Most cases are rows of one table, each pairing a raw field with its expected
// output, and one helper call takes them all. The time-zone kind has its own loop, which runs the
// translation directly and looks at a single key of the resulting record. No state passes between
// the two tests. The constant is the largest 64-bit value, 18446744073709551615, for the row that
// expects it printed in full as unknown.
constexpr uint64_t kMax = ~uint64_t{0};

// Many inputs are chosen so that a wrong width or split would show. Barracuda's 2^32 + 1 must come
// out as unknown (4294967297), since cutting it to 32 bits would leave 1. The NetScaler device
// type is split at bit 24: (7 << 24) | 6 gives 7 for the system, WTOS, and 6 for the application,
// which is unknown. The upper part is not cut to eight bits either, so (1 << 32) | 1 gives system
// 256 and application 1. The value 24 for the WAAS segment is looked up whole, not as 16 and 8.
TEST(VendorKinds, ReadTheirBuiltInTables) {
  // A row holds a case name, the raw field with its key, value and kind, the expected pairs and,
  // in some rows, an id setting. With "all", several rows expect the number beside the name, even
  // for an unknown one, as in app.id 899. An empty list means that nothing is written: Nokia
  // manufacturers 0 and 65535 expect this, while 12 gives unknown (12). The integer type of an
  // expected value matters when adding rows: ids are unsigned, but event.severity.code is signed.
  // Integer 11974 is padded to six digits as MY-011974, while 1002 stays plain.
  const TableKindCase cases[] = {
      {"waas_segment_16",
       Raw("s", uint64_t{16}, "cisco_waas_segment"),
       {{"s.name", Text("Pass-Through")}}},
      {"waas_segment_24_not_split",
       Raw("s", uint64_t{24}, "cisco_waas_segment"),
       {{"s.name", Text("unknown (24)")}}},
      {"nvz_15_row_unknown",
       Raw("n", uint64_t{15}, "cisco_nvzflow_iface_type"),
       {{"n.name", Text("Unknown")}}},
      {"lancope_172", Raw("app", uint64_t{172}, "lancope_app_id"), {{"app.name", Text("SMTP")}}},
      {"lancope_app_all",
       Raw("app", uint64_t{899}, "lancope_app_id"),
       {{"app.name", Text("unknown (899)")}, {"app.id", uint64_t{899}}},
       "all"},
      {"lancope_initiator_label_not_detail",
       Raw("lancope.ruzu_initiator", uint64_t{1}, "lancope_initiator"),
       {{"lancope.ruzu_initiator.name", Text("IP0")}},
       "default"},
      {"barracuda_log_op_0",
       Raw("barracuda.log_op", uint64_t{0}, "barracuda_log_op"),
       {{"barracuda.log_op.name", Text("Unknown")}}},
      {"barracuda_log_op_whole_value",
       Raw("barracuda.log_op", (uint64_t{1} << 32) + 1, "barracuda_log_op"),
       {{"barracuda.log_op.name", Text("unknown (4294967297)")}}},
      {"barracuda_traffic_3",
       Raw("t", uint64_t{3}, "barracuda_traffic_type"),
       {{"t.name", Text("Loopback")}, {"t.id", uint64_t{3}}},
       "all"},
      {"netscaler_windows_ie",
       Raw("d", (uint64_t{1} << 24) | 2, "netscaler_device_type"),
       {{"d.os.name", Text("Windows")}, {"d.app.name", Text("Internet Explorer")}},
       "all"},
      {"netscaler_wtos_browser_6",
       Raw("d", (uint64_t{7} << 24) | 6, "netscaler_device_type"),
       {{"d.os.name", Text("WTOS")}, {"d.app.name", Text("unknown (6)")}}},
      {"netscaler_bit_32",
       Raw("d", (uint64_t{1} << 32) | 1, "netscaler_device_type"),
       {{"d.os.name", Text("unknown (256)")}, {"d.app.name", Text("PNAgent")}}},
      {"netscaler_channel_18",
       Raw("c", uint64_t{18}, "netscaler_ica_channel_id"),
       {{"c.name", Text("Printer Mapping Non-Spooling Client")}}},
      {"nokia_mfg_0_writes_nothing", Raw("m", uint64_t{0}, "nokia_device_mfg"), {}, "all"},
      {"nokia_mfg_65535_writes_nothing", Raw("m", uint64_t{65535}, "nokia_device_mfg"), {}, "all"},
      {"nokia_mfg_12",
       Raw("m", uint64_t{12}, "nokia_device_mfg"),
       {{"m.name", Text("unknown (12)")}}},
      {"nokia_os_8", Raw("m", uint64_t{8}, "nokia_device_os"), {{"m.name", Text("BlackBerry")}}},
      {"nokia_rat_101", Raw("r", uint64_t{101}, "nokia_rat_type"), {{"r.name", Text("WiMAX")}}},
      {"nokia_record_0",
       Raw("r", uint64_t{0}, "nokia_aa_record_type"),
       {{"r.name", Text("unknown (0)")}}},
      {"riverbed_fe_1",
       Raw("riverbed.fe_type", uint64_t{1}, "riverbed_fe_type"),
       {{"riverbed.fe_type.name", Text("CFE")}}},
      {"riverbed_pt_3",
       Raw("p", uint64_t{3}, "riverbed_pt_reason"),
       {{"p.name", Text("SYN on WAN Side")}}},
      {"riverbed_wan_3",
       Raw("p", uint64_t{3}, "riverbed_wan_visi"),
       {{"p.name", Text("unknown (3)")}}},
      {"juniper_3", Raw("p", uint64_t{3}, "juniper_packet_loss_prio"), {{"p.name", Text("High")}}},
      {"juniper_256",
       Raw("p", uint64_t{256}, "juniper_packet_loss_prio"),
       {{"p.name", Text("unknown (256)")}}},
      {"velocloud_priority_0",
       Raw("v", uint64_t{0}, "velocloud_vc_priority"),
       {{"v.name", Text("Unset")}}},
      {"vmware_direction_2",
       Raw("ruzu.direction", uint64_t{2}, "vmware_ruzu_dir"),
       {{"ruzu.direction.name", Text("Reverse")}}},
      {"vmware_sess_3",
       Raw("v", uint64_t{3}, "vmware_sess_flags"),
       {{"v.name", Text("unknown (3)")}}},
      {"a10_rev_tuple",
       Raw("a10.rev.tuple_type", uint64_t{3}, "a10_tuple_type"),
       {{"a10.rev.tuple_type.name", Text("IPv6 in IPv4")}}},
      {"a10_max",
       Raw("a", kMax, "a10_cgn_ruzu_direction"),
       {{"a.name", Text("unknown (18446744073709551615)")}}},
      {"antrea_drop_all",
       Raw("ruzu.in.k8s.policy.rule.action", uint64_t{2}, "antrea_policy_rule_action"),
       {{"ruzu.in.k8s.policy.rule.action.name", Text("Drop")},
        {"ruzu.in.k8s.policy.rule.action.id", uint64_t{2}}},
       "all"},
      {"f5_10",
       Raw("f5.record.type", uint64_t{10}, "f5_record_type"),
       {{"f5.record.type.name", Text("Transactional")}}},
      {"f5_4",
       Raw("f5.record.type", uint64_t{4}, "f5_record_type"),
       {{"f5.record.type.name", Text("unknown (4)")}}},
      // The reader has trimmed the text already; the key matches exactly.
      {"ziften_win",
       Raw("os.family", Text("win"), "ziften_platform"),
       {{"os.family", Text("Windows")}},
       "all"},
      {"ziften_upper_case",
       Raw("os.family", Text("WIN"), "ziften_platform"),
       {{"os.family", Text("unknown (WIN)")}}},
      {"ziften_empty",
       Raw("os.family", Text(""), "ziften_platform"),
       {{"os.family", Text("unknown ()")}}},
      {"ziften_inbound_1",
       Raw("ruzu.direction", uint64_t{1}, "ziften_inbound"),
       {{"ruzu.direction.name", Text("Ingress")}}},
      {"cognitix_location_dst",
       Raw("cognitix.dst.location", uint64_t{1}, "cognitix_location"),
       {{"cognitix.dst.location.name", Text("External")}}},
      {"cognitix_severity_2",
       Raw("cognitix.severity", uint64_t{2}, "cognitix_log_sev"),
       {{"cognitix.severity.level", Text("Medium")},
        {"event.severity.code", int64_t{2}},
        {"event.severity.level", Text("critical")}}},
      {"cert_dns_section",
       Raw("cert.dns.resp_section", uint64_t{1}, "cert_dns_resp_sect"),
       {{"cert.dns.resp_section.name", Text("Answer")}}},
      {"flowmon_1000",
       Raw("sec.action", uint64_t{1000}, "flowmon_fw_event_ext"),
       {{"sec.action.name", Text("unknown (1000)")}}},
      {"uninett_direction_255",
       Raw("uninett.ruzu.biflow.direction", uint64_t{255}, "uninett_conn_direction"),
       {{"uninett.ruzu.biflow.direction.name", Text("Unknown")}}},
      {"uninett_service_2_all",
       Raw("app", uint64_t{2}, "uninett_service"),
       {{"app.name", Text("BitTorrent")}, {"app.id", uint64_t{2}}},
       "all"},
      {"sophos_0", Raw("app", uint64_t{0}, "sophos_app_id"), {{"app.name", Text("Unknown")}}},
      {"sophos_3", Raw("app", uint64_t{3}, "sophos_app_id"), {{"app.name", Text("unknown (3)")}}},
      {"sophos_direction_2",
       Raw("ruzu.direction", uint64_t{2}, "sophos_ruzu_direction"),
       {{"ruzu.direction.name", Text("Egress")}}},
      {"sonicwall_1", Raw("app", uint64_t{1}, "sonic_app_id"), {{"app.name", Text("Skype")}}},
      {"sonicwall_49445",
       Raw("app", uint64_t{49445}, "sonic_app_id"),
       {{"app.name", Text("unknown (49445)")}}},
      // MySQL numbers sent as integers are keyed in the form of their range.
      {"mysql_number_11974",
       Raw("mysql.error", uint64_t{11974}, "mysql_error_code"),
       {{"mysql.error.name", Text("ER_IB_CLONE_INTERNAL")},
        {"mysql.error.code", Text("MY-011974")}},
       "default"},
      {"mysql_number_10000",
       Raw("mysql.error", uint64_t{10000}, "mysql_error_code"),
       {{"mysql.error.name", Text("ER_PARSER_TRACE")}}},
      {"mysql_number_1002",
       Raw("mysql.error", uint64_t{1002}, "mysql_error_code"),
       {{"mysql.error.name", Text("ER_NO")}, {"mysql.error.code", Text("1002")}},
       "default"},
      {"mysql_number_above_six_digits",
       Raw("mysql.error", uint64_t{1000000}, "mysql_error_code"),
       {{"mysql.error.name", Text("unknown (1000000)")}}},
      {"mysql_text_10000_absent",
       Raw("mysql.error", Text("10000"), "mysql_error_code"),
       {{"mysql.error.name", Text("unknown (10000)")}}},
      {"mysql_text_my_form",
       Raw("mysql.error", Text("MY-011974"), "mysql_error_code"),
       {{"mysql.error.name", Text("ER_IB_CLONE_INTERNAL")}}},
  };
  // The whole array goes to the helper in one call, so a new case needs only a new row above.
  ExpectTableKinds(cases);
}

// The time-zone element takes its two lowest bits for the daylight-saving
// adjustment, whatever the offset above them.
TEST(VendorKinds, TimezoneReadsTheTwoLowestBits) {
  // The four pairs cover every value that two bits can hold. 258 is 256 + 2, so its low bits are 2
  // and give +1; 0x0803 ends in binary 11, so it gives +2. Both also have higher bits set, which
  // must not change the result. The values 1 and 0 show that an adjustment of zero and a missing
  // one have different texts.
  const std::pair<uint64_t, std::string_view> cases[] = {
      {258, "+1"}, {1, "0"}, {0, "Null"}, {0x0803, "+2"}};
  for (const auto& [code, want] : cases) {
    // Each value is translated alone, in a list of one field, so no result can come from an
    // earlier pair. The record stays in a local variable because the pointer taken from it is used
    // until the end of the loop body.
    const Record r = testing::Run(
        std::vector<RawField>{Raw("nokia.timezone", code, "nokia_3gpp_timezone")}, KeepIds("none"));
    // Only the daylight-saving key is looked up here; what the kind writes for the offset is not
    // checked.
    const Text* dst = r.GetAs<Text>("nokia.timezone.dst");
    // A missing key ends the test at once, before the pointer is dereferenced below, and the
    // remaining pairs are not run. The message carries the input value.
    ASSERT_NE(dst, nullptr) << code;
    // A wrong text is reported without stopping the loop, so one run can show several failing
    // values. The code is printed in decimal, so 0x0803 appears as 2051.
    EXPECT_EQ(dst->str(), want) << code;
  }
}

}  // namespace
}  // namespace ostrel::decoder::nflow::translate
