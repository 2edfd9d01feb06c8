// Every translation kind that an element table or a fixed layout names must
// reach its own row; only the kinds that no handling is written for have a
// row of the default handling, which stores the value unchanged. A kind
// added to a table without its row, or a row registered under a misspelt
// kind, shows up here.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "decoder/nflow/translate/handlers.h"
#include "decoder/nflow/translate/translate.h"
#include "decoder/nflow/ie/ie.h"
#include "decoder/nflow/template/layouts.h"

namespace ostrel::decoder::nflow::translate {
namespace {

// The kinds the tables carry for which no record keys are defined: units and
// vendor codes that are kept as the exporter sent them.
const std::set<std::string_view> kStoredUnchanged = {
    "barracuda_reason",
    "bitrate_sec",
    "byterate_cs",
    "byterate_ds",
    "byterate_ms",
    "byterate_sec",
    "bytes_B_f",
    "calix_bng_arp_counters_aid",
    "calix_bng_dhcp_pool_aid",
    "calix_bng_dhcp_subscriber_aid",
    "calix_bng_diameter_client_aid",
    "calix_bng_gx_counter_aid",
    "calix_bng_policy_mgmt_aid",
    "calix_bng_radius_client_aid",
    "calix_bng_static_subscriber_aid",
    "calix_bng_url_redirect_aid",
    "calix_delay_measurement_aid",
    "calix_interface_ethernet_aid",
    "calix_interface_lag_aid",
    "calix_loss_measurement_aid",
    "calix_mep_stats_aid",
    "calix_mip_stats_aid",
    "calix_olt_ont_bin_aid",
    "calix_olt_pon_optical_aid",
    "calix_olt_pon_util_aid",
    "calix_ont_eth_total_aid",
    "calix_ont_eth_util_aid",
    "calix_ont_evcstats_aid",
    "calix_ont_ifstats_aid",
    "calix_pon_ont_type_util_aid",
    "calix_pon_ont_util_aid",
    "calix_ruzu_dir",
    "calix_subscriber_flows_aid",
    "cert_rtsp_method_request_uri",
    "cert_rtsp_status_code_reason",
    "cert_ruzu_direction",
    "cisco_pfr_reason",
    "cisco_sc_link_id",
    "current_uA",
    "dB",
    "dB_s",
    "dhcp_msg_type",
    "dnp3_app_func_code",
    "f5_app_category",
    "freq_Hz",
    "ftp_reply",
    "if_name",
    "ipv6_ruzu_label",
    "length_m",
    "millipercent",
    "mpls_label_exp",
    "netif_oper_status",
    "ntop_cipher_safety",
    "ntop_rtp_interval",
    "ntop_rtp_latency",
    "ntop_rtp_mos",
    "packetrate_sec",
    "pbb_i_tag",
    "pgsql_sqlstate",
    "ruzu_export_proc_pid",
    "ruzu_select_algorithm",
    "samp_id",
    "sessrate_min",
    "snmp_ipaddress",
    "sonicwall_reason",
    "ticks_ms_f",
    "ticks_ms_s",
    "voltage_mV",
    "vpn_id",
    "x509_version",
};

// Every non-empty kind of the element tables (reverse elements aside, as
// they are never decoded) and of the fixed layouts.
std::set<std::string_view> KindsInUse() {
  std::set<std::string_view> kinds;
  for (const ie::IETable* table : {&ie::IpfixIEs, &ie::NetflowIEs}) {
    for (std::span<const ie::ieRow> part : {table->First(), table->Second()}) {
      for (const ie::ieRow& row : part) {
        if (!row.entry.Rev && !row.entry.Translate.empty()) kinds.insert(row.entry.Translate);
      }
    }
  }
  for (const templates::Template* layout :
       {&templates::Nf1Header, &templates::Nf5Header, &templates::Nf6Header, &templates::Nf7Header,
        &templates::Nf9Header, &templates::IpfixHeader, &templates::Nf1RuzuRecord,
        &templates::Nf5RuzuRecord, &templates::Nf6RuzuRecord, &templates::Nf7RuzuRecord}) {
    for (const templates::Field& field : layout->Fields) {
      if (!field.Translate.empty()) kinds.insert(field.Translate);
    }
  }
  return kinds;
}

TEST(KindCoverage, EveryKindInUseHasItsHandlingUnlessNoneIsDefined) {
  const std::set<std::string_view> kinds = KindsInUse();
  ASSERT_GT(kinds.size(), 300u);
  std::vector<std::string_view> unhandled;
  for (std::string_view kind : kinds) {
    if (RowOf(kind) == nullptr) unhandled.push_back(kind);
  }
  EXPECT_TRUE(unhandled.empty()) << "first of " << unhandled.size()
                                 << " kinds without a handling: " << unhandled.front();
}

// The collector checks the same at start and does not start without it.
TEST(KindCoverage, TheStartUpCheckPasses) {
  const auto checked = CheckTables();
  EXPECT_TRUE(checked.has_value()) << checked.error();
}

TEST(KindCoverage, KindsWithoutKeysAreStoredUnderTheirNameUnchanged) {
  const std::set<std::string_view> kinds = KindsInUse();
  const Conf conf;
  for (std::string_view kind : kStoredUnchanged) {
    // The list names only kinds the tables really use, and none of them may
    // have picked up a handling meanwhile (it would then belong above).
    EXPECT_TRUE(kinds.contains(kind)) << kind;
    const Handling* row = RowOf(kind);
    ASSERT_NE(row, nullptr) << kind;
    EXPECT_EQ(row->handle, &StoreUnchanged<Record>) << kind;
    for (const Value& value : {Value{uint64_t{1234}}, Value{std::string("text")}, Value{Bytes{1, 2}}}) {
      const RawField field{"vendor.field", value, false, {}, kind, "", nullptr};
      Record record;
      Translate(record, std::span(&field, 1), conf);
      EXPECT_EQ(record, (Record{{"vendor.field", value}})) << kind;
    }
  }
}

// The lookup keeps the first row of a kind, so a kind written twice would
// silently lose one of its handlings.
TEST(KindCoverage, NoKindHasTwoRowsAcrossTheFamilies) {
  std::set<std::string_view> seen;
  for (std::span<const Handling> rows : HandlingFamilies()) {
    for (const Handling& row : rows) {
      EXPECT_TRUE(seen.insert(row.kind).second) << "twice: " << row.kind;
      EXPECT_NE(row.handle, nullptr) << row.kind;
    }
  }
  EXPECT_TRUE(seen.contains(""));  // the default handling
}

}  // namespace
}  // namespace ostrel::decoder::nflow::translate
