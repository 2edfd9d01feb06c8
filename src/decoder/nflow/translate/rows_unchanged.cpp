// The kinds that the element tables carry for which no record keys are
// defined: units and vendor codes that are kept as the exporter sent them,
// under the field's own name.

#include "decoder/nflow/translate/rows.h"

namespace ostrel::decoder::nflow::translate {
namespace {

// Having a row here lets RowOf find the kind, so CheckTables does not report it and Bind does not
// fall back to the default row. StoreUnchanged uses no label table, suffix or id setting: it
// writes the value under the bound name alone, so a voltage_mV field named a.volt with the value
// 12000 becomes a.volt = 12000, unscaled. The exception is an address that OddAddress picks out,
// which is stored as hex text or, if its length exceeds its byte array, left out. Lookups go
// through a hash index, so the order of the rows does not matter.
constinit const Handling kUnchangedRows[] = {
    Named("barracuda_reason", StoreUnchanged),
    Named("bitrate_sec", StoreUnchanged),
    Named("byterate_cs", StoreUnchanged),
    Named("byterate_ds", StoreUnchanged),
    Named("byterate_ms", StoreUnchanged),
    Named("byterate_sec", StoreUnchanged),
    Named("bytes_B_f", StoreUnchanged),
    Named("calix_bng_arp_counters_aid", StoreUnchanged),
    Named("calix_bng_dhcp_pool_aid", StoreUnchanged),
    Named("calix_bng_dhcp_subscriber_aid", StoreUnchanged),
    Named("calix_bng_diameter_client_aid", StoreUnchanged),
    Named("calix_bng_gx_counter_aid", StoreUnchanged),
    Named("calix_bng_policy_mgmt_aid", StoreUnchanged),
    Named("calix_bng_radius_client_aid", StoreUnchanged),
    Named("calix_bng_static_subscriber_aid", StoreUnchanged),
    Named("calix_bng_url_redirect_aid", StoreUnchanged),
    Named("calix_delay_measurement_aid", StoreUnchanged),
    Named("calix_interface_ethernet_aid", StoreUnchanged),
    Named("calix_interface_lag_aid", StoreUnchanged),
    Named("calix_loss_measurement_aid", StoreUnchanged),
    Named("calix_mep_stats_aid", StoreUnchanged),
    Named("calix_mip_stats_aid", StoreUnchanged),
    Named("calix_olt_ont_bin_aid", StoreUnchanged),
    Named("calix_olt_pon_optical_aid", StoreUnchanged),
    Named("calix_olt_pon_util_aid", StoreUnchanged),
    Named("calix_ont_eth_total_aid", StoreUnchanged),
    Named("calix_ont_eth_util_aid", StoreUnchanged),
    Named("calix_ont_evcstats_aid", StoreUnchanged),
    Named("calix_ont_ifstats_aid", StoreUnchanged),
    Named("calix_pon_ont_type_util_aid", StoreUnchanged),
    Named("calix_pon_ont_util_aid", StoreUnchanged),
    Named("calix_ruzu_dir", StoreUnchanged),
    Named("calix_subscriber_flows_aid", StoreUnchanged),
    Named("cert_rtsp_method_request_uri", StoreUnchanged),
    Named("cert_rtsp_status_code_reason", StoreUnchanged),
    Named("cert_ruzu_direction", StoreUnchanged),
    Named("cisco_pfr_reason", StoreUnchanged),
    Named("cisco_sc_link_id", StoreUnchanged),
    Named("current_uA", StoreUnchanged),
    Named("dB", StoreUnchanged),
    Named("dB_s", StoreUnchanged),
    Named("dhcp_msg_type", StoreUnchanged),
    Named("dnp3_app_func_code", StoreUnchanged),
    Named("f5_app_category", StoreUnchanged),
    Named("freq_Hz", StoreUnchanged),
    Named("ftp_reply", StoreUnchanged),
    Named("if_name", StoreUnchanged),
    Named("ipv6_ruzu_label", StoreUnchanged),
    Named("length_m", StoreUnchanged),
    Named("millipercent", StoreUnchanged),
    Named("mpls_label_exp", StoreUnchanged),
    Named("netif_oper_status", StoreUnchanged),
    Named("ntop_cipher_safety", StoreUnchanged),
    Named("ntop_rtp_interval", StoreUnchanged),
    Named("ntop_rtp_latency", StoreUnchanged),
    Named("ntop_rtp_mos", StoreUnchanged),
    Named("packetrate_sec", StoreUnchanged),
    Named("pbb_i_tag", StoreUnchanged),
    Named("pgsql_sqlstate", StoreUnchanged),
    Named("ruzu_export_proc_pid", StoreUnchanged),
    Named("ruzu_select_algorithm", StoreUnchanged),
    Named("samp_id", StoreUnchanged),
    Named("sessrate_min", StoreUnchanged),
    Named("snmp_ipaddress", StoreUnchanged),
    Named("sonicwall_reason", StoreUnchanged),
    Named("ticks_ms_f", StoreUnchanged),
    Named("ticks_ms_s", StoreUnchanged),
    Named("voltage_mV", StoreUnchanged),
    Named("vpn_id", StoreUnchanged),
    Named("x509_version", StoreUnchanged),
};

}  // namespace

// HandlingFamilies lists this group last and RowOf keeps the first row it meets for a kind, so a
// row of the same kind in another group wins over the one here. RowOf also holds pointers to these
// rows and views of their kind texts for the life of the process, so the array must keep static
// storage and must not be rebuilt at run time.
std::span<const Handling> UnchangedRows() {
  // The span takes its length from the array, so adding a row needs no count to be changed here.
  return kUnchangedRows;
}

}  // namespace ostrel::decoder::nflow::translate
