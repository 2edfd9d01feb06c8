// The enumeration label kinds: a code named through one table. Most follow
// the label pattern with the all gate; the rows after them keep the code by
// default, or write other keys.

#include "decoder/enum/3gpp/3gpp.h"
#include "decoder/enum/a10/a10.h"
#include "decoder/enum/antrea/antrea.h"
#include "decoder/enum/barracuda/barracuda.h"
#include "decoder/enum/cert/cert.h"
#include "decoder/enum/cisco/cisco.h"
#include "decoder/enum/cognitix/cognitix.h"
#include "decoder/enum/f5/f5.h"
#include "decoder/enum/flowmon/flowmon.h"
#include "decoder/enum/iana/iana.h"
#include "decoder/enum/iec/iec.h"
#include "decoder/enum/ieee/ieee.h"
#include "decoder/enum/ietf/ietf.h"
#include "decoder/enum/itu/itu.h"
#include "decoder/enum/juniper/juniper.h"
#include "decoder/enum/lancope/lancope.h"
#include "decoder/enum/libvirt/libvirt.h"
#include "decoder/enum/mef/mef.h"
#include "decoder/enum/microsoft/microsoft.h"
#include "decoder/enum/netscaler/netscaler.h"
#include "decoder/enum/nokia/nokia.h"
#include "decoder/enum/riverbed/riverbed.h"
#include "decoder/enum/sflow/sflow.h"
#include "decoder/enum/sonicwall/sonicwall.h"
#include "decoder/enum/sophos/sophos.h"
#include "decoder/enum/spatial/spatial.h"
#include "decoder/enum/uninett/uninett.h"
#include "decoder/enum/velocloud/velocloud.h"
#include "decoder/enum/vmware/vmware.h"
#include "decoder/nflow/translate/handlers.h"
#include "decoder/nflow/translate/rows.h"

namespace ostrel::decoder::nflow::translate {
namespace {

namespace gpp3 = enums::gpp3;
namespace a10 = enums::a10;
namespace antrea = enums::antrea;
namespace barracuda = enums::barracuda;
namespace cert = enums::cert;
namespace cisco = enums::cisco;
namespace cognitix = enums::cognitix;
namespace f5 = enums::f5;
namespace flowmon = enums::flowmon;
namespace iana = enums::iana;
namespace iec = enums::iec;
namespace ieee = enums::ieee;
namespace ietf = enums::ietf;
namespace itu = enums::itu;
namespace juniper = enums::juniper;
namespace lancope = enums::lancope;
namespace libvirt = enums::libvirt;
namespace mef = enums::mef;
namespace microsoft = enums::microsoft;
namespace netscaler = enums::netscaler;
namespace nokia = enums::nokia;
namespace riverbed = enums::riverbed;
namespace sflow = enums::sflow;
namespace sonicwall = enums::sonicwall;
namespace sophos = enums::sophos;
namespace spatial = enums::spatial;
namespace uninett = enums::uninett;
namespace velocloud = enums::velocloud;
namespace vmware = enums::vmware;

// Wraps a plain code table as the source a row looks its labels up in. LabelSource holds one
// pointer for each form of table, and the two From overloads each fill one and leave the other
// null, so a row made through them has exactly one table. The overload is chosen by the declared
// type of the argument, so a table that changes its form needs no edit in the rows that name it,
// as long as its new type still binds to one of the two.
constexpr LabelSource From(const enums::CodeTable& table) {
  // Only the address is kept, not the rows, so the table must outlive each Handling that points at
  // it. The tables named below are namespace-level objects, which meets this. A temporary would
  // not even compile in a constinit row, because the address of a dead temporary is no constant.
  return LabelSource{&table, nullptr};
}
// Takes the tables whose entries carry a long text beside the label. The test's fixtures show the
// form: 262 has the label "de" and the text "Germany". Which of the two reaches the record is
// decided by the handler and not here: "ip_dscp" writes the short "EF" for 46, while "3gpp_mcc"
// writes "Germany" for 262. Moving a row to another handler can therefore change its output even
// when the table stays the same.
constexpr LabelSource From(const enums::Detail& table) {
  // The pointers are positional, the code table first and the detail table second. Code that reads
  // a LabelSource has to expect null in either place, since the rows of this array mix both forms.
  return LabelSource{nullptr, &table};
}

// A label kind that writes its own keys: `suffixes` are what `handle` reads
// as bound.keys[0], bound.keys[1].
template <typename Table>
constexpr Handling Own(std::string_view kind, HandleFn handle, const Table& table,
                       std::array<std::string_view, kMaxKeys> suffixes, Gate gate = Gate::kAll) {
  // The order of the suffixes belongs to the handler, not to the row. LabelPattern, LabelExcept
  // and LabelOrDigits take the label's key first and the code's second, but CodeAndLabelOnHit and
  // CodeAndDetail take the code's first, so "http_status_code" lists ".status" before
  // ".reason_phrase". Swapping a pair compiles and puts each value under the wrong key. LabelOnHit
  // writes a label alone, so its row gives one suffix and the rest of the array stays empty. The
  // gate matters only to handlers that consult it: a 404 keeps its ".status" even under the
  // setting "none".
  return Handling{kind, handle, suffixes, From(table), gate};
}

// Label, code: the label pattern under other suffixes.
template <typename Table>
constexpr Handling Relabel(std::string_view kind, const Table& table, std::string_view label,
                           std::string_view code, Gate gate = Gate::kAll) {
  // Keeps the behaviour of LabelPattern, including the "unknown (7)" text for a code the table
  // lacks, and changes only the two keys. The label's suffix has to go in first because that
  // handler writes the label to the first key. With "sip_resp_code", a field "sip" holding 180
  // gives "sip.reason_phrase" as "Ringing" and "sip.status" as 180; the setting "none" drops the
  // status and keeps the phrase. Such rows share the handler of the plain labels, so the test of
  // the plain pattern picks them up too.
  return Own(kind, LabelPattern, table, {label, code}, gate);
}

// One row for each kind: its name, its handler, the suffixes put after the field's name, the table
// and the gate. A field "dns.rcode" of kind "dns_rcode" holding 300 becomes "dns.rcode.name" with
// "unknown (300)", and "dns.rcode.id" with 300 when the setting is "all". Kinds may share a table
// and still differ: "vlan_pcp" and "sflow_vlan_pcp" both read VlanPcp, but the second writes
// nothing for 4294967295. Being constinit, the array is ready before dynamic initialization runs,
// so its use does not depend on the order in which translation units start.
constinit const Handling kLabelRows[] = {
    // --- The label pattern with the all gate ---

    // IANA registries.
    Label("aaa_cmd_code", iana::AaaCmdCode),
    Label("anonym_tech", iana::IpfixAnonymTech),
    Label("arp_hw_type", iana::ArpHwType),
    Label("arp_op_code", iana::ArpOpCode),
    Label("civic_loc_method", iana::CivicLocMethod),
    Label("civic_loc_type", iana::CivicLocType),
    Label("class_engine_id", iana::IpfixClassEngineID),
    Label("datalink_frame_type", iana::IpfixDataLinkFrameType),
    Label("dns_class", iana::DNSClass),
    Label("dns_opcode", iana::DNSOpCode),
    Label("dns_qr", iana::DNSQR),
    Label("dns_rcode", iana::DNSRCode),
    Label("dns_type", iana::DNSType),
    Label("engine_type", iana::IpfixRuzuEngineType),
    Label("ruzu_direction", iana::IpfixRuzuDirection),
    Label("fw_event", iana::IpfixFirewallEvent),
    Label("ie_data_type", iana::IpfixIeDataType),
    Label("ie_semantic", iana::IpfixIeSemantic),
    Label("ie_unit", iana::IpfixIeUnit),
    Label("if_type", iana::IfType),
    Label("igmp_type", iana::IgmpType),
    Label("mib_cap_time_semantic", iana::IpfixMibCapTimeSemantic),
    Label("mobility_access_tech", iana::MobilityAccessTechType),
    Label("mpls_label_type", iana::IpfixMplsLabelType),
    Label("mptcp_opt_subtype", iana::MptcpOptSubType),
    Label("nat_addr_realm", iana::IpfixNatOrigAddrRealm),
    Label("nat_event", iana::IpfixNatEventType),
    Label("nat_quota_exceed_event", iana::IpfixNatQuotaExceedEvent),
    Label("nat_thresh_event", iana::IpfixNatThreshExceedEvent),
    Label("nat_type", iana::IpfixNatType),
    Label("ntp_ext_type", iana::NtpExtFieldType),
    Label("observ_point_type", iana::IpfixObservPointType),
    Label("pppoe_code", iana::PppoeCode),
    Label("psamp_algorithm", iana::SelectorAlgorithm),
    Label("pwire_type", iana::MplsPwireType),
    Label("radius_acct_authentic", iana::RadiusAcctAuthentic),
    Label("radius_acct_status", iana::RadiusAcctStatus),
    Label("radius_acct_term_cause", iana::RadiusAcctTermCause),
    Label("radius_arap_zone_access", iana::RadiusArapZoneAccess),
    Label("radius_framed_compress", iana::RadiusFramedCompress),
    Label("radius_framed_mgmt_proto", iana::RadiusFramedMgmtProto),
    Label("radius_framed_proto", iana::RadiusFramedProto),
    Label("radius_framed_routing", iana::RadiusFramedRouting),
    Label("radius_mgmt_trans_protect", iana::RadiusMgmtTransProtect),
    Label("radius_nas_port_type", iana::RadiusNasPortType),
    Label("radius_packet_type", iana::RadiusPacketType),
    Label("radius_prompt", iana::RadiusPrompt),
    Label("radius_req_loc_info", iana::RadiusReqLocInfo),
    Label("radius_svc_type", iana::RadiusSvcType),
    Label("radius_term_action", iana::RadiusTermAction),
    Label("radius_tunnel_medium", iana::RadiusTunnelMediumType),
    Label("radius_tunnel_type", iana::RadiusTunnelType),
    Label("rtcp_cntrl_packet_type", iana::RtcpCntrlPktType),
    Label("rtcp_xr_block_type", iana::RtcpXrBlockType),
    Label("rtp_payload_type", iana::RtpPayloadType),
    Label("samp_algorithm", iana::IpfixSamplingAlgorithm),
    Label("sip_method", iana::SipMethod),
    Label("sip_observ_type", iana::SipObservType),
    Label("tls_cipher_suites", iana::TLSCipherSuites),
    Label("tls_compress_method", iana::TLSCompressMethod),
    Label("tls_content_type", iana::TLSContentType),
    Label("tls_ec_curve_type", iana::TLSECCurveTypes),
    Label("tls_hash_algo", iana::TLSHashAlgo),
    Label("tls_hb_modes", iana::TLSHBModes),
    Label("tls_hb_msg_type", iana::TLSHBMsgType),
    Label("value_dist_method", iana::IpfixValueDistMethod),

    // IEEE registries.
    Label("dnp3_app_obj_prefix", ieee::Dnp3AppObjPrefix),
    Label("dnp3_app_range_spec", ieee::Dnp3AppRange),
    Label("dnp3_func_code", ieee::Dnp3FuncCode),
    Label("dnp3_link_dfc", ieee::Dnp3LinkDfc),
    Label("dnp3_link_dir", ieee::Dnp3LinkDir),
    Label("dnp3_link_fcb", ieee::Dnp3LinkFcb),
    Label("dnp3_link_fcv", ieee::Dnp3LinkFcv),
    Label("dnp3_link_prm", ieee::Dnp3LinkPrm),
    Label("ether_type", ieee::EtherType),
    Label("vlan_pcp", ieee::VlanPcp),

    // 3GPP.
    Label("3gpp_gtp0_msg_type", gpp3::GTP0MsgType),
    Label("3gpp_gtp1_msg_type", gpp3::GTP1MsgType),
    Label("3gpp_gtp2_msg_type", gpp3::GTP2MsgType),
    Label("3gpp_gtp_proto_type", gpp3::GTPProtoType),
    Label("3gpp_gtpv0_resp_cause", gpp3::GTP0Cause),
    Label("3gpp_gtpv1_resp_cause", gpp3::GTP1Cause),
    Label("3gpp_gtpv2_resp_cause", gpp3::GTP2Cause),
    Label("3gpp_rat_type", gpp3::RatType),

    // IEC.
    Label("dlms_class", iec::DlmsClass),
    Label("iec104_asdu_cot", iec::Iec104CotType),
    Label("iec104_asdu_type", iec::Iec104AsduType),

    // IETF.
    Label("bgp_route_valid", ietf::BgpRouteValidState),
    Label("coap_content_format", ietf::CoapContentFormat),
    Label("coap_type", ietf::CoapMsgType),
    Label("ntp_leap_indicator", ietf::NtpLeapInd),
    Label("ntp_mode", ietf::NtpProtoMode),
    Label("ntp_stratum", ietf::NtpStratum),
    Label("radius_ingress_filters", ietf::RadiusIngressFilters),
    Label("rtcp_xr_conceal_method", ietf::RtcpXrConcealMethod),
    Label("slp_function", ietf::SlpMsgType),
    Label("tcp_rto_algo", ietf::TCPRtoAlgo),

    // MEF.
    Label("mef_evc_type", mef::EvcServiceType),

    // Microsoft protocols.
    Label("smb2_cmd", microsoft::Smb2Cmd),
    Label("smb_cmd", microsoft::SmbCmd),
    Label("smb_resource_type", microsoft::SmbResourceType),
    Label("tds_packet_type", microsoft::TdsPacketType),
    Label("tds_resp_type", microsoft::TdsRespType),
    Label("tds_transact_req_type", microsoft::TdsTransactReqType),

    // sRuzu.
    Label("sflow_as_path_segment_type", sflow::AsPathSegmentType),
    Label("sflow_counter_source_id_type", sflow::SourceIDType),
    Label("sflow_ruzu_source_id_type", sflow::SourceIDType),
    Label("sflow_header_protocol", sflow::HeaderProto),
    Label("sflow_if_direction", sflow::IfDirection),
    Label("sflow_tcp_packet_direction", sflow::TCPPacketDir),

    // Coordinate reference systems.
    Label("crs_code", spatial::CrsCode),

    // A10.
    Label("a10_cgn_ruzu_direction", a10::CgnRuzuDirection),
    Label("a10_fw_deny_reset", a10::FwDenyReset),
    Label("a10_tuple_type", a10::TupleType),

    // Antrea.
    Label("antrea_ruzu_type", antrea::RuzuType),
    Label("antrea_policy_rule_action", antrea::NetworkPolicyRuleAction),
    Label("antrea_policy_type", antrea::NetworkPolicyType),

    // Barracuda.
    Label("barracuda_log_op", barracuda::LogOp),
    Label("barracuda_traffic_type", barracuda::TrafficType),

    // CERT.
    Label("cert_dns_resp_sect", cert::DNSRespSection),

    // Cisco.
    Label("cisco_fw_event_level", cisco::FwEventLevel),
    Label("cisco_nvzflow_iface_type", cisco::NvzRuzuInterfaceType),
    Label("cisco_sc_attack_side", cisco::ScAttackSide),
    Label("cisco_sc_attack_type", cisco::ScAttackType),
    Label("cisco_sc_init_side", cisco::ScInitiatingSide),
    Label("cisco_sc_quota_breach", cisco::ScQuotaBreachState),
    Label("cisco_sc_reason", cisco::ScReason),
    Label("cisco_waas_conn_mode", cisco::WaasConnMode),
    Label("cisco_waas_pt_reason", cisco::WaasPassThruReason),
    Label("cisco_waas_segment", cisco::WaasSegment),

    // Cognitix.
    Label("cognitix_ioc_value_type", cognitix::IocValueType),
    Label("cognitix_location", cognitix::Location),
    Label("cognitix_policy_rule_action", cognitix::PolicyRuleAction),
    Label("cognitix_url_rep", cognitix::URLReputation),

    // F5.
    Label("f5_record_type", f5::RecordType),

    // Flowmon.
    Label("flowmon_fw_event_ext", flowmon::FwExtEvent),

    // Juniper.
    Label("juniper_packet_loss_prio", juniper::PacketLossPrio),

    // Lancope.
    Label("lancope_app_id", lancope::App),
    Label("lancope_initiator", lancope::Initiator),

    // NetScaler.
    Label("netscaler_appfw_auto_update", netscaler::AppfwProfileSigAutoUpdate),
    Label("netscaler_auth_sso_method", netscaler::SsoAuthMethod),
    Label("netscaler_auth_type", netscaler::AuthType),
    Label("netscaler_db_proto", netscaler::DbProto),
    Label("netscaler_db_req_type", netscaler::DbReqType),
    Label("netscaler_embed_obj_type", netscaler::CoEmbedObjType),
    Label("netscaler_ica_access_type", netscaler::IcaAccessType),
    Label("netscaler_ica_channel_id", netscaler::IcaChannelID),
    Label("netscaler_ica_client_launcher", netscaler::IcaClientLauncher),
    Label("netscaler_ica_client_type", netscaler::IcaClientType),
    Label("netscaler_ica_launch_mechanism", netscaler::IcaLaunchMechanism),
    Label("netscaler_ica_sess_status", netscaler::IcaSessionStatus),
    Label("netscaler_ngs_app_type", netscaler::NgsAppType),
    Label("netscaler_vpn_sess_logout_mode", netscaler::VPNSessionLogoutMode),
    Label("netscaler_vpn_sess_mode", netscaler::VPNSessionMode),

    // Nokia.
    Label("nokia_aa_record_type", nokia::AaRecordType),
    Label("nokia_aa_subscriber_tether_state", nokia::AaSubscriberTetherState),
    Label("nokia_aa_subscriber_type", nokia::AaSubscriberType),
    Label("nokia_anl_congest_state", nokia::AnlCongestionState),
    Label("nokia_anl_type", nokia::AnlType),
    Label("nokia_ip_family", nokia::IPFamily),
    Label("nokia_mos_ref", nokia::MOSRef),
    Label("nokia_rat_type", nokia::RatType),
    Label("nokia_roam_state", nokia::RoamState),
    Label("nokia_rt_delay_src", nokia::RTDelaySrc),
    Label("nokia_video_scan_mode", nokia::VideoScanMode),

    // Riverbed.
    Label("riverbed_pt_reason", riverbed::PtReason),
    Label("riverbed_wan_visi", riverbed::WanVisibility),

    // UNINETT.
    Label("uninett_conn_direction", uninett::ConnDirection),
    Label("uninett_service", uninett::Service),

    // VeloCloud.
    Label("velocloud_ruzu_path_type", velocloud::RuzuPath),
    Label("velocloud_interface_type", velocloud::InterfaceType),
    Label("velocloud_policy_route_type", velocloud::RouteType),
    Label("velocloud_policy_traffic_type", velocloud::TrafficType),
    Label("velocloud_vc_priority", velocloud::Priority),

    // VMware.
    Label("vmware_alg_ruzu_type", vmware::AlgRuzuType),
    Label("vmware_alg_type", vmware::AlgType),
    Label("vmware_ruzu_dir", vmware::RuzuDirection),
    Label("vmware_tun_type", vmware::TunnelType),

    // Sophos.
    Label("sophos_app_id", sophos::App),
    Label("sophos_ruzu_direction", sophos::RuzuDirection),

    // SonicWall.
    Label("sonic_app_id", sonicwall::App),

    // --- The label pattern with the not-none gate ("l4_proto" is the frame's) ---
    Label("icmp4_type", iana::Icmp4Type, Gate::kNotNone),
    Label("icmp6_type", iana::Icmp6Type, Gate::kNotNone),
    Label("pen", iana::Pen, Gate::kNotNone),

    // --- Kinds that differ from the pattern ---
    // Codes that stand for "no value" write nothing.
    Own("ruzu_end_reason", LabelExcept<0>, iana::IpfixRuzuEndReason, {".name", ".id"}),
    Own("nokia_device_mfg", LabelExcept<0, 65535>, nokia::DeviceMfg, {".name", ".id"}),
    Own("nokia_device_os", LabelExcept<0, 65535>, nokia::DeviceOS, {".name", ".id"}),
    Own("nokia_device_type", LabelExcept<0, 65535>, nokia::DeviceType, {".name", ".id"}),
    Own("sflow_vlan_pcp", LabelExcept<4294967295>, ieee::VlanPcp, {".name", ".id"}),
    // A DSCP without a name is shown as its number.
    Own("ip_dscp", LabelOrDigits, ietf::Dscp, {".name", ".id"}),
    Relabel("msexch_encrypt", microsoft::ExchEncrypt, ".descr", ".id"),
    // States: the label under ".state", the code under ".value".
    Relabel("ip_forwarding", ietf::IPForwarding, ".state", ".value"),
    Relabel("libvirt_domain_state", libvirt::DomainState, ".state", ".value"),
    Relabel("truthvalue", ietf::SnmpV2TcTruthValue, ".state", ".value"),
    Relabel("truthvalue_unk_false", ietf::SnmpV2TcTruthValueUnkFalse, ".state", ".value"),
    // A SIP response keeps its status number by default, beside the reason.
    Relabel("sip_resp_code", iana::SipRespCode, ".reason_phrase", ".status", Gate::kNotNone),
    // The code always, the label only when the table knows it.
    Own("http_status_code", CodeAndLabelOnHit, iana::HTTPStatusCode,
        {".status", ".reason_phrase"}),
    Own("ip_version", CodeAndLabelOnHit, iana::IPVer, {".ver", ".name"}),
    Own("sflow_host_machine_type", LabelOnHit, sflow::HostMachineType, {".arch"}),
    // The country's name is the entry's long text; its label is the ISO code.
    Own("3gpp_mcc", CodeAndDetail, itu::Mcc, {".code", ".name"}),

    // A session-flags code is one value, not a set of bits.
    Label("vmware_sess_flags", vmware::SessFlags),
};

}  // namespace

// Gives access to the rows, which have internal linkage and cannot be named from another
// translation unit. The span owns nothing, but it views an array of static storage, so the span,
// and pointers or references to single rows, stay valid for the whole run. The rows are const and
// come in the order of the array. A new row that uses LabelPattern also raises the total of 191
// that the plain-pattern test expects, so that number has to change with it; a row with another
// handler leaves the total alone and needs cases of its own.
std::span<const Handling> LabelRows() {
  // The array converts to a span that takes its length from the array's type, so rows added or
  // removed above are counted without a separate size to maintain. Nothing is copied or allocated,
  // which makes repeated calls cheap.
  return kLabelRows;
}

}  // namespace ostrel::decoder::nflow::translate
