// The vendor code tables of Cisco and the sixteen other device vendors: every
// table holds its row count, and the codes at the edges of each find their
// own rows only.

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "decoder/enum/a10/a10.h"
#include "decoder/enum/antrea/antrea.h"
#include "decoder/enum/barracuda/barracuda.h"
#include "decoder/enum/cert/cert.h"
#include "decoder/enum/cisco/cisco.h"
#include "decoder/enum/cognitix/cognitix.h"
#include "decoder/enum/f5/f5.h"
#include "decoder/enum/flowmon/flowmon.h"
#include "decoder/enum/juniper/juniper.h"
#include "decoder/enum/lancope/lancope.h"
#include "decoder/enum/netscaler/netscaler.h"
#include "decoder/enum/nokia/nokia.h"
#include "decoder/enum/riverbed/riverbed.h"
#include "decoder/enum/table_check.h"
#include "decoder/enum/uninett/uninett.h"
#include "decoder/enum/velocloud/velocloud.h"
#include "decoder/enum/vmware/vmware.h"
#include "decoder/enum/ziften/ziften.h"

namespace ostrel::decoder::enums {
namespace {

using namespace tablecheck;

// The highest 64-bit code, 18446744073709551615. One case uses it, on uninett::Service, which has
// a row for 0: a lookup that added one to the code would wrap round to 0 and answer "Unknown".
constexpr uint64_t kMax = ~uint64_t{0};

// Each entry pairs a table with its printed name and the row count it must have. The name is more
// than a label: the row totals below sort entries into Cisco and the rest by its "cisco::" prefix,
// so write it as the table is qualified. Tables of codes, of codes with two texts
// (lancope::Initiator, riverbed::FEType) and of text keys (ziften::ZPlatform) stand side by side,
// so code that reads an entry must cope with the three kinds.
const IndexEntry kIndex[] = {
    Full("cisco::AsaFwExtEvent", cisco::AsaFwExtEvent, 5),
    Full("cisco::FwEventLevel", cisco::FwEventLevel, 4),
    Full("cisco::NvzRuzuInterfaceType", cisco::NvzRuzuInterfaceType, 12),
    Full("cisco::ScAttackSide", cisco::ScAttackSide, 2),
    Full("cisco::ScAttackType", cisco::ScAttackType, 2),
    Full("cisco::ScInitiatingSide", cisco::ScInitiatingSide, 2),
    Full("cisco::ScQuotaBreachState", cisco::ScQuotaBreachState, 2),
    Full("cisco::ScReason", cisco::ScReason, 5),
    Full("cisco::WaasPassThruReason", cisco::WaasPassThruReason, 33),
    Full("cisco::WaasSegment", cisco::WaasSegment, 6),
    Full("cisco::WaasConnMode", cisco::WaasConnMode, 4),
    Full("lancope::App", lancope::App, 650),
    Full("lancope::Initiator", lancope::Initiator, 3),
    Full("barracuda::LogOp", barracuda::LogOp, 29),
    Full("barracuda::TrafficType", barracuda::TrafficType, 4),
    Full("barracuda::EventID", barracuda::EventID, 237),
    Full("netscaler::AppfwProfileSigAutoUpdate", netscaler::AppfwProfileSigAutoUpdate, 2),
    Full("netscaler::AuthType", netscaler::AuthType, 13),
    Full("netscaler::CoEmbedObjType", netscaler::CoEmbedObjType, 3),
    Full("netscaler::DbProto", netscaler::DbProto, 3),
    Full("netscaler::DbReqType", netscaler::DbReqType, 3),
    Full("netscaler::DeviceTypeOS", netscaler::DeviceTypeOS, 7),
    Full("netscaler::DeviceTypeBrowser", netscaler::DeviceTypeBrowser, 5),
    Full("netscaler::IcaAccessType", netscaler::IcaAccessType, 3),
    Full("netscaler::IcaChannelID", netscaler::IcaChannelID, 22),
    Full("netscaler::IcaClientLauncher", netscaler::IcaClientLauncher, 4),
    Full("netscaler::IcaClientType", netscaler::IcaClientType, 23),
    Full("netscaler::IcaLaunchMechanism", netscaler::IcaLaunchMechanism, 5),
    Full("netscaler::IcaSessionStatus", netscaler::IcaSessionStatus, 5),
    Full("netscaler::NgsAppType", netscaler::NgsAppType, 2),
    Full("netscaler::SsoAuthMethod", netscaler::SsoAuthMethod, 7),
    Full("netscaler::VPNSessionLogoutMode", netscaler::VPNSessionLogoutMode, 14),
    Full("netscaler::VPNSessionMode", netscaler::VPNSessionMode, 3),
    Full("nokia::AaRecordType", nokia::AaRecordType, 14),
    Full("nokia::AaSessionDirection", nokia::AaSessionDirection, 2),
    Full("nokia::AaSubscriberTetherState", nokia::AaSubscriberTetherState, 2),
    Full("nokia::AaSubscriberType", nokia::AaSubscriberType, 7),
    Full("nokia::AnlCongestionState", nokia::AnlCongestionState, 7),
    Full("nokia::AnlType", nokia::AnlType, 7),
    Full("nokia::DeviceType", nokia::DeviceType, 8),
    Full("nokia::DeviceMfg", nokia::DeviceMfg, 11),
    Full("nokia::DeviceOS", nokia::DeviceOS, 8),
    Full("nokia::DeviceOSVersion", nokia::DeviceOSVersion, 3),
    Full("nokia::IPFamily", nokia::IPFamily, 10),
    Full("nokia::MOSRef", nokia::MOSRef, 2),
    Full("nokia::RatType", nokia::RatType, 12),
    Full("nokia::RoamState", nokia::RoamState, 4),
    Full("nokia::RTDelaySrc", nokia::RTDelaySrc, 7),
    Full("nokia::TimezoneDST", nokia::TimezoneDST, 4),
    Full("nokia::VideoScanMode", nokia::VideoScanMode, 2),
    Full("riverbed::FEType", riverbed::FEType, 3),
    Full("riverbed::PtReason", riverbed::PtReason, 55),
    Full("riverbed::WanVisibility", riverbed::WanVisibility, 3),
    Full("juniper::PacketLossPrio", juniper::PacketLossPrio, 5),
    Full("velocloud::InterfaceType", velocloud::InterfaceType, 5),
    Full("velocloud::Priority", velocloud::Priority, 5),
    Full("velocloud::RouteType", velocloud::RouteType, 4),
    Full("velocloud::LinkPolicy", velocloud::LinkPolicy, 4),
    Full("velocloud::TrafficType", velocloud::TrafficType, 3),
    Full("velocloud::RuzuPath", velocloud::RuzuPath, 12),
    Full("vmware::AlgRuzuType", vmware::AlgRuzuType, 3),
    Full("vmware::AlgType", vmware::AlgType, 6),
    Full("vmware::RuzuDirection", vmware::RuzuDirection, 3),
    Full("vmware::SessFlags", vmware::SessFlags, 2),
    Full("vmware::TunnelType", vmware::TunnelType, 6),
    Full("vmware::VdsIfAttr", vmware::VdsIfAttr, 3),
    Full("a10::CgnRuzuDirection", a10::CgnRuzuDirection, 3),
    Full("a10::FwDenyReset", a10::FwDenyReset, 2),
    Full("a10::TupleType", a10::TupleType, 4),
    Full("antrea::RuzuType", antrea::RuzuType, 4),
    Full("antrea::NetworkPolicyRuleAction", antrea::NetworkPolicyRuleAction, 4),
    Full("antrea::NetworkPolicyType", antrea::NetworkPolicyType, 3),
    Full("f5::RecordType", f5::RecordType, 6),
    Full("ziften::ZInbound", ziften::ZInbound, 2),
    Full("ziften::ZPlatform", ziften::ZPlatform, 3),
    Full("cert::ToolID", cert::ToolID, 6),
    Full("cert::DNSRespSection", cert::DNSRespSection, 4),
    Full("cognitix::PolicyRuleAction", cognitix::PolicyRuleAction, 5),
    Full("cognitix::LogSeverity", cognitix::LogSeverity, 4),
    Full("cognitix::URLReputation", cognitix::URLReputation, 5),
    Full("cognitix::IocValueType", cognitix::IocValueType, 5),
    Full("cognitix::Location", cognitix::Location, 2),
    Full("flowmon::FwExtEvent", flowmon::FwExtEvent, 5),
    Full("uninett::ConnDirection", uninett::ConnDirection, 3),
    Full("uninett::Service", uninett::Service, 3),
};

// Counts are checked at three levels: the number of tables, the rows of each table, and the rows
// summed per group. A new row therefore needs two edits: one more in lancope::App turns its 650
// into 651 and the total of the other vendors from 1352 into 1353.
TEST(VendorIndexTest, EveryTableHoldsItsRowCount) {
  // 85 is 11 Cisco tables plus 74 of the other vendors. The list is kept by hand, so a new table
  // needs its entry there and a higher number here.
  EXPECT_EQ(std::size(kIndex), 85u);
  // The helper answers with text rather than a bool, so a mismatch prints what it returned.
  // EXPECT_EQ, unlike ASSERT_EQ, lets the test go on, and the sums below are still compared after
  // a fault here.
  EXPECT_EQ(tablecheck::IndexFaults(kIndex), "");
  // The sixteen vendors besides Cisco hold 1,352 rows together, Cisco 77.
  size_t cisco = 0, others = 0;
  // Both arms of the conditional are size_t variables, so it yields the variable itself and +=
  // adds to the chosen one. An entry of a new vendor falls into others without a change to the
  // loop. The rows are asked of the table here, not taken from the numbers written in kIndex.
  for (const IndexEntry& e : kIndex) {
    (e.name.starts_with("cisco::") ? cisco : others) += tablecheck::Rows(e.table);
  }
  // 5 + 4 + 12 + 2 + 2 + 2 + 2 + 5 + 33 + 6 + 4, in the order of the Cisco entries.
  EXPECT_EQ(cisco, 77u);
  // The lancope tables give 653, barracuda 270, netscaler 124 and nokia 110, together 1157; the
  // remaining twelve namespaces add 195.
  EXPECT_EQ(others, 1352u);
}

// A hit must give the exact label and a miss must give nullopt, not a neighbour's label or a
// default text. The difference matters because several tables have a genuine row labelled
// "Unknown": code 15 of cisco::NvzRuzuInterfaceType is one, while its code 14 has no row.
TEST(VendorTablesTest, CodesFindTheirOwnRowsOnly) {
  // Some cases try a code whose low bits match a real row. (1 << 16) + 36 is 65572; cut to 16 bits
  // it would find 36, "SMTP", in lancope::App. Likewise 511 cut to 8 bits would find 255,
  // "Unknown", in uninett::ConnDirection. Codes must thus be compared at full width. Values that
  // look like bit sets are whole codes too: cisco::WaasSegment has a row for 16 but none for 24
  // (16 + 8), whereas 7 in cisco::WaasConnMode has a row of its own, "TFO+DRE+LZ".
  const CodeCase cases[] = {
      // Cisco
      {"nvz_15", cisco::NvzRuzuInterfaceType, 15, "Unknown"},
      {"nvz_0_absent", cisco::NvzRuzuInterfaceType, 0, std::nullopt},
      {"nvz_12_absent", cisco::NvzRuzuInterfaceType, 12, std::nullopt},
      {"nvz_14_absent", cisco::NvzRuzuInterfaceType, 14, std::nullopt},
      {"segment_0", cisco::WaasSegment, 0, "Unknown"},
      {"segment_16", cisco::WaasSegment, 16, "Pass-Through"},
      {"segment_3_not_split", cisco::WaasSegment, 3, std::nullopt},
      {"segment_24_not_split", cisco::WaasSegment, 24, std::nullopt},
      {"conn_mode_7", cisco::WaasConnMode, 7, "TFO+DRE+LZ"},
      {"conn_mode_6_absent", cisco::WaasConnMode, 6, std::nullopt},
      {"conn_mode_0_absent", cisco::WaasConnMode, 0, std::nullopt},
      {"conn_mode_8_absent", cisco::WaasConnMode, 8, std::nullopt},
      {"asa_0", cisco::AsaFwExtEvent, 0, "Ignore"},
      {"asa_1004", cisco::AsaFwExtEvent, 1004, "Denied First Packet Not SYN"},
      {"asa_1000_absent", cisco::AsaFwExtEvent, 1000, std::nullopt},
      {"asa_1005_absent", cisco::AsaFwExtEvent, 1005, std::nullopt},
      {"level_0_absent", cisco::FwEventLevel, 0, std::nullopt},
      {"level_4", cisco::FwEventLevel, 4, "Class Map"},
      {"pt_0_absent", cisco::WaasPassThruReason, 0, std::nullopt},
      {"pt_25", cisco::WaasPassThruReason, 25, "FLOWSW_INT_ACL_DENY_INX"},
      {"pt_33", cisco::WaasPassThruReason, 33, "RTSP_ALG"},
      {"pt_34_absent", cisco::WaasPassThruReason, 34, std::nullopt},
      {"attack_side_1", cisco::ScAttackSide, 1, "Network"},
      {"init_side_1", cisco::ScInitiatingSide, 1, "Network"},
      {"attack_type_0", cisco::ScAttackType, 0, "Attacked"},
      {"quota_0", cisco::ScQuotaBreachState, 0, "Quota Not Breached"},
      {"reason_4", cisco::ScReason, 4, "Aggregation Period Ended"},
      // Lancope
      {"lancope_71", lancope::App, 71, "Unknown"},
      {"lancope_45_absent", lancope::App, 45, std::nullopt},
      {"lancope_0_absent", lancope::App, 0, std::nullopt},
      {"lancope_24_absent", lancope::App, 24, std::nullopt},
      {"lancope_25", lancope::App, 25, "DHCP"},
      {"lancope_898", lancope::App, 898, "ZeroMQ"},
      {"lancope_899_absent", lancope::App, 899, std::nullopt},
      {"lancope_36", lancope::App, 36, "SMTP"},
      {"lancope_172", lancope::App, 172, "SMTP"},
      {"lancope_623", lancope::App, 623, "Imgur"},
      {"lancope_815", lancope::App, 815, "Imgur"},
      {"lancope_157", lancope::App, 157, "SQL Server"},
      {"lancope_181", lancope::App, 181, "SQL-server"},
      {"lancope_high_bits_absent", lancope::App, (uint64_t{1} << 16) + 36, std::nullopt},
      {"lancope_267_absent", lancope::App, 267, std::nullopt},
      {"lancope_399_absent", lancope::App, 399, std::nullopt},
      {"lancope_300", lancope::App, 300, "LDP"},
      // Barracuda
      {"log_op_0", barracuda::LogOp, 0, "Unknown"},
      {"log_op_7", barracuda::LogOp, 7, "Drop"},
      {"log_op_28", barracuda::LogOp, 28, "Intermediate Report"},
      {"log_op_29_absent", barracuda::LogOp, 29, std::nullopt},
      {"log_op_2p32_plus_1_absent", barracuda::LogOp, (uint64_t{1} << 32) + 1, std::nullopt},
      {"traffic_3", barracuda::TrafficType, 3, "Loopback"},
      {"traffic_4_absent", barracuda::TrafficType, 4, std::nullopt},
      {"event_10", barracuda::EventID, 10, "Disk Space Low"},
      {"event_5005", barracuda::EventID, 5005, "Virus Scan file blocked"},
      {"event_2099", barracuda::EventID, 2099, "CTRL-ALT-DEL"},
      {"event_4200", barracuda::EventID, 4200, "CTRL-ALT-DEL"},
      {"event_1000_absent", barracuda::EventID, 1000, std::nullopt},
      // NetScaler
      {"appfw_0", netscaler::AppfwProfileSigAutoUpdate, 0, "Off"},
      {"auth_0_absent", netscaler::AuthType, 0, std::nullopt},
      {"auth_13", netscaler::AuthType, 13, "SFAUTH"},
      {"access_1_absent", netscaler::IcaAccessType, 1, std::nullopt},
      {"access_2002", netscaler::IcaAccessType, 2002, "LAN User"},
      {"status_1_absent", netscaler::IcaSessionStatus, 1, std::nullopt},
      {"status_1004", netscaler::IcaSessionStatus, 1004, "SmartControl"},
      {"client_7945", netscaler::IcaClientType, 7945, "WinCE"},
      {"client_16384", netscaler::IcaClientType, 16384, "Client Requires License"},
      {"client_8", netscaler::IcaClientType, 8, "JAVA"},
      {"client_261", netscaler::IcaClientType, 261, "JAVA"},
      {"client_2_absent", netscaler::IcaClientType, 2, std::nullopt},
      {"client_15_absent", netscaler::IcaClientType, 15, std::nullopt},
      {"client_80_absent", netscaler::IcaClientType, 80, std::nullopt},
      {"client_32993", netscaler::IcaClientType, 32993, "ThisOS WYSE"},
      {"channel_4", netscaler::IcaChannelID, 4, "End User Experience Montitoring"},
      {"channel_19", netscaler::IcaChannelID, 19, "Printer Mapping Non-Spooling Client"},
      {"channel_20", netscaler::IcaChannelID, 20, "Printer Mapping Spooling Client"},
      {"embed_5_absent", netscaler::CoEmbedObjType, 5, std::nullopt},
      {"embed_7", netscaler::CoEmbedObjType, 7, "Image"},
      {"logout_213", netscaler::VPNSessionLogoutMode, 213, "SAMLSP IDP INIT"},
      {"os_7", netscaler::DeviceTypeOS, 7, "WTOS"},
      {"browser_6_absent", netscaler::DeviceTypeBrowser, 6, std::nullopt},
      // Nokia
      {"aa_record_0_absent", nokia::AaRecordType, 0, std::nullopt},
      {"aa_record_14", nokia::AaRecordType, 14, "Mobile EDR IPv6"},
      {"rat_7_absent", nokia::RatType, 7, std::nullopt},
      {"rat_101", nokia::RatType, 101, "WiMAX"},
      {"rat_105", nokia::RatType, 105, "EPS"},
      {"rat_106_absent", nokia::RatType, 106, std::nullopt},
      {"os_version_251", nokia::DeviceOSVersion, 251, "RFU"},
      {"os_version_252_absent", nokia::DeviceOSVersion, 252, std::nullopt},
      {"os_version_255", nokia::DeviceOSVersion, 255, "Not Present"},
      {"tz_0", nokia::TimezoneDST, 0, "Null"},
      {"tz_1", nokia::TimezoneDST, 1, "0"},
      {"tz_3", nokia::TimezoneDST, 3, "+2"},
      {"anl_4", nokia::AnlType, 4, "AP-MAC+VLAN"},
      {"anl_7_absent", nokia::AnlType, 7, std::nullopt},
      {"scan_0_absent", nokia::VideoScanMode, 0, std::nullopt},
      {"mfg_3", nokia::DeviceMfg, 3, "BlackBerry"},
      {"mfg_12_absent", nokia::DeviceMfg, 12, std::nullopt},
      {"dev_os_8", nokia::DeviceOS, 8, "BlackBerry"},
      {"congest_6", nokia::AnlCongestionState, 6, "Sub congestion (no ANL)"},
      // Riverbed and Juniper
      {"pt_reason_0", riverbed::PtReason, 0, "None"},
      {"pt_reason_24", riverbed::PtReason, 24, "Unknown Reason"},
      {"pt_reason_30", riverbed::PtReason, 30, "SYN/ACK, but No SYN"},
      {"pt_reason_54", riverbed::PtReason, 54, "Connection or Ruzu from GRE IPv4 Tunnel"},
      {"pt_reason_55_absent", riverbed::PtReason, 55, std::nullopt},
      {"wan_3_absent", riverbed::WanVisibility, 3, std::nullopt},
      {"plp_255", juniper::PacketLossPrio, 255, "Unknown"},
      {"plp_3", juniper::PacketLossPrio, 3, "High"},
      {"plp_4_absent", juniper::PacketLossPrio, 4, std::nullopt},
      {"plp_254_absent", juniper::PacketLossPrio, 254, std::nullopt},
      {"plp_256_absent", juniper::PacketLossPrio, 256, std::nullopt},
      // VeloCloud and VMware
      {"velo_iface_0_absent", velocloud::InterfaceType, 0, std::nullopt},
      {"velo_iface_5", velocloud::InterfaceType, 5, "SD-WAN Physical Sub-Interface"},
      {"velo_iface_6_absent", velocloud::InterfaceType, 6, std::nullopt},
      {"velo_priority_0", velocloud::Priority, 0, "Unset"},
      {"velo_route_0", velocloud::RouteType, 0, "Unset"},
      {"velo_link_0", velocloud::LinkPolicy, 0, "N/A"},
      {"velo_path_11", velocloud::RuzuPath, 11, "Edge to Cloud via Security Service"},
      {"velo_path_12_absent", velocloud::RuzuPath, 12, std::nullopt},
      {"vds_0_absent", vmware::VdsIfAttr, 0, std::nullopt},
      {"vds_3", vmware::VdsIfAttr, 3, "VXLAN Port"},
      {"sess_2_absent", vmware::SessFlags, 2, std::nullopt},
      {"sess_3_absent", vmware::SessFlags, 3, std::nullopt},
      {"tunnel_5", vmware::TunnelType, 5, "GENEVE"},
      {"vmware_dir_2", vmware::RuzuDirection, 2, "Reverse"},
      // A10, Antrea, F5, Ziften
      {"tuple_0_absent", a10::TupleType, 0, std::nullopt},
      {"tuple_4", a10::TupleType, 4, "IPv4 in IPv6"},
      {"cgn_3_absent", a10::CgnRuzuDirection, 3, std::nullopt},
      {"deny_2_absent", a10::FwDenyReset, 2, std::nullopt},
      {"antrea_type_0_absent", antrea::RuzuType, 0, std::nullopt},
      {"antrea_policy_type_0_absent", antrea::NetworkPolicyType, 0, std::nullopt},
      {"antrea_action_2", antrea::NetworkPolicyRuleAction, 2, "Drop"},
      {"f5_4_absent", f5::RecordType, 4, std::nullopt},
      {"f5_9_absent", f5::RecordType, 9, std::nullopt},
      {"f5_10", f5::RecordType, 10, "Transactional"},
      {"f5_11_absent", f5::RecordType, 11, std::nullopt},
      {"inbound_0", ziften::ZInbound, 0, "Egress"},
      {"inbound_2_absent", ziften::ZInbound, 2, std::nullopt},
      // CERT, Cognitix, Flowmon, UNINETT
      {"tool_0_absent", cert::ToolID, 0, std::nullopt},
      {"tool_1", cert::ToolID, 1, "YAF"},
      {"dns_section_3", cert::DNSRespSection, 3, "Additional"},
      {"policy_3", cognitix::PolicyRuleAction, 3, "Reject"},
      {"severity_3", cognitix::LogSeverity, 3, "High"},
      {"reputation_3", cognitix::URLReputation, 3, "Medium Risk"},
      {"ioc_3", cognitix::IocValueType, 3, "Domain Name"},
      {"location_3_absent", cognitix::Location, 3, std::nullopt},
      {"flowmon_0", flowmon::FwExtEvent, 0, "Ignore"},
      {"flowmon_1001", flowmon::FwExtEvent, 1001, "Denied Ingress ACL"},
      {"flowmon_1_absent", flowmon::FwExtEvent, 1, std::nullopt},
      {"flowmon_1005_absent", flowmon::FwExtEvent, 1005, std::nullopt},
      {"conn_dir_255", uninett::ConnDirection, 255, "Unknown"},
      {"conn_dir_2_absent", uninett::ConnDirection, 2, std::nullopt},
      {"conn_dir_511_absent", uninett::ConnDirection, 511, std::nullopt},
      {"service_0", uninett::Service, 0, "Unknown"},
      {"service_3_absent", uninett::Service, 3, std::nullopt},
      {"max_absent", uninett::Service, kMax, std::nullopt},
  };
  // One call covers the whole list, so keep the case names distinct to tell rows apart. By
  // convention a name ends in _absent or _not_split where nullopt is expected.
  EXPECT_EQ(tablecheck::FailedCases(cases), "");
}

// The two Detail tables: the reader takes `Label`; `Detail` is a second text.
TEST(VendorTablesTest, DetailTablesHoldBothTexts) {
  // Each hit names both texts, so swapped columns would fail: code 1 of riverbed::FEType must give
  // "CFE" first and "client-side SteelHead" second. Absent codes leave the second text out. Zero
  // differs between the two tables: it is a row in lancope::Initiator and has none in
  // riverbed::FEType.
  const DetailCase cases[] = {
      {"initiator_0", lancope::Initiator, 0, "Unknown", "Initiator Unknown"},
      {"initiator_1", lancope::Initiator, 1, "IP0", "Initiator is IP0"},
      {"initiator_3_absent", lancope::Initiator, 3, std::nullopt},
      {"fe_0_absent", riverbed::FEType, 0, std::nullopt},
      {"fe_1", riverbed::FEType, 1, "CFE", "client-side SteelHead"},
      {"fe_3", riverbed::FEType, 3, "SFE", "server-side SteelHead"},
      {"fe_4_absent", riverbed::FEType, 4, std::nullopt},
  };
  EXPECT_EQ(tablecheck::FailedCases(cases), "");
}

// ZPlatform is keyed by text, so it cannot join the list of numeric cases and gets its own loop.
// kIndex gives it three rows, and the three hits below cover them.
TEST(VendorTablesTest, ZiftenPlatformsMatchExactly) {
  // Three of the misses each rule out a looser match: "WIN" would be found if case were ignored,
  // "linux" if a key could match as a prefix, and "win " if blanks were trimmed. Text must
  // therefore reach Lookup in lower case and without padding.
  const std::pair<std::string_view, std::optional<std::string_view>> cases[] = {
      {"win", "Windows"},      {"osx", "Darwin"},      {"lin", "Linux"},   {"WIN", std::nullopt},
      {"linux", std::nullopt}, {"win ", std::nullopt}, {"", std::nullopt},
  };
  // Streaming the key names the failing pair. A failure does not end the loop, so one run reports
  // each wrong key.
  for (const auto& [key, want] : cases) EXPECT_EQ(ziften::ZPlatform.Lookup(key), want) << key;
}

// Labels that stand under more than one code of a table, and the website
// rows whose domain names are not known here, which stand in one form.
TEST(VendorTablesTest, LancopeLabelsAreDistinctButForTheNamedRepeats) {
  // The reverse of the table: each label with the codes that carry it. The keys are views that own
  // no text, so the label storage must outlive the maps; do not build them from temporary strings.
  // Keys compare byte for byte, so "SQL Server" (157) and "SQL-server" (181) stay two labels.
  std::map<std::string_view, std::vector<uint64_t>> codes;
  // Walking the rows avoids trying codes that have none. Codes 25 and 898 both have rows, a span
  // of 874 codes, yet the table holds 650 rows, so at least 224 codes in that span are empty.
  // Codes are appended in row order.
  for (const CodeLabel& row : lancope::App.rows())
    codes[lancope::App.Label(row)].push_back(row.code);
  std::map<std::string_view, std::vector<uint64_t>> repeated;
  // Labels with a single code are dropped. A code standing in two rows would show up as well,
  // since its label collects the number twice: a second row for 25 would give "DHCP" the list {25,
  // 25}.
  for (const auto& [label, list] : codes)
    if (list.size() > 1) repeated[label] = list;
  // These four labels cover nine rows, so the 650 rows carry 645 different labels. Vectors compare
  // element by element, so the numbers in a list must follow the order of the table's rows: {172,
  // 36} would not equal {36, 172}.
  const std::map<std::string_view, std::vector<uint64_t>> want = {
      {"SMTP", {36, 172}}, {"Telnet", {37, 173}}, {"SMB", {116, 184}}, {"Imgur", {623, 624, 815}}};
  // Equality works both ways: a label newly given to a second code fails, and so does a listed
  // repeat that loses one of its codes. An intended repeat has to be added to want with its codes.
  EXPECT_EQ(repeated, want);
  // The label holds the row's own code, 222, so rows written this way cannot share a label and
  // stay out of repeated. The match is exact, down to the dot here and the hyphen in the label for
  // 767.
  EXPECT_EQ(lancope::App.Lookup(222), "app222.invalid");
  EXPECT_EQ(lancope::App.Lookup(767), "app767-invalid");
}

}  // namespace
}  // namespace ostrel::decoder::enums
