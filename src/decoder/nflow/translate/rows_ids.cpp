// The kinds that write no label: fields dropped whole, codes kept as they
// are, and codes kept only as the identifier setting allows, whose names
// enrichment adds later from what exporters announce.

#include "decoder/nflow/translate/handlers.h"
#include "decoder/nflow/translate/rows.h"

namespace ostrel::decoder::nflow::translate {
namespace {

constexpr Handling Dropped(std::string_view kind) {
  return Handling{kind, Drop, {}};
}
constexpr Handling Id(std::string_view kind) {
  return Handling{kind, Keep, {".id"}};
}

constinit const Handling kIdRows[] = {
    // Padding, unsupported elements and codes with no use in a record.
    Dropped("skip"),
    Dropped("cisco_acl_id"),
    Dropped("flowmon_acl_id"),
    Dropped("obis_codes"),
    Dropped("cisco_app_id"),
    Dropped("bgp_community_ext"),
    Dropped("bgp_community_ext_list"),
    Dropped("bgp_community_large"),
    Dropped("bgp_community_large_list"),
    Dropped("bgp_community_list"),

    // Codes kept under ".id" whatever the setting: no table names them.
    Id("cisco_app_voice_codec"),
    Id("cisco_appqoe_tls_policy_action"),
    Id("cisco_appqoe_tls_service_type"),
    Id("cisco_appqoe_tls_traffic_type"),
    Id("cisco_datalink_event"),
    Id("cisco_datalink_event_ext"),
    Id("cisco_fw_erm_code"),
    Id("cisco_ipt_call_end_reason"),
    Id("cisco_l4r_event"),
    Id("cisco_nvzflow_user_acct_type"),
    Id("cisco_pbhk_event"),
    Id("cisco_pfr_priority"),
    Id("cisco_pfr_reason_id"),
    Id("cisco_pfr_state"),
    Id("cisco_sc_close_mode"),
    Id("cisco_sc_flavor"),
    Id("cisco_sc_proto_sig"),
    Id("cisco_waas_class"),
    Id("cognitix_url_cat"),
    Id("dlms_action_result"),
    Id("dlms_attr"),
    Id("dlms_data_access_result"),
    Id("dlms_data_type"),
    Id("dlms_subtype"),
    Id("dlms_type"),
    Id("dnskey_proto_type"),
    Id("epp_resp_result_code"),
    Id("f5_record_reason"),
    Id("f5_url_category"),
    Id("mptcp_opt"),
    Id("ndpi_app_proto"),
    Id("ndpi_app_subproto"),
    Id("netscaler_license_type"),
    Id("ntop_sip_reason_cause"),
    Id("pgsql_msg_type"),
    Id("sflow_host_container_type"),
    Id("sonicwall_netif_sec_type"),
    Id("tds_exch_type"),
    Id("vmware_vxlan_export_role"),

    // An index, kept under ".index".
    {"sflow_host_container_index", Keep, {".index"}},

    // Codes kept only as the identifier setting allows.
    {"cisco_fw_event_ext", KeepGated, {".id"}, {}, Gate::kAll},
    {"cisco_fw_zonepair", KeepNonzeroGated, {".id"}, {}, Gate::kAll},
    {"cisco_sdwan_drop_cause", KeepNonzeroGated, {".id"}, {}, Gate::kAll},
    {"ruzu_meter_class", KeepNonzeroGated, {".id"}, {}, Gate::kAll},
    {"vrf_id", KeepNonzeroGated, {".id"}, {}, Gate::kNotNone},
};

}  // namespace

std::span<const Handling> IdRows() {
  return kIdRows;
}

}  // namespace ostrel::decoder::nflow::translate
