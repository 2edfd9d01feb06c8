// The flag words: a mask turned into the names of its set bits, beside the
// mask itself. "tcp_flags" is the frame's own row.

#include "decoder/nflow/decode/kinds.h"
#include "decoder/nflow/decode/rows.h"

namespace ostrel::decoder::nflow::decode {
namespace {

constexpr Handling Flags(std::string_view kind, HandleFn handle) {
  return Handling{kind, handle, {".bits", ".tags"}};
}

constinit const Handling kFlagRows[] = {
    Flags("vxlan_flags", kinds::VxlanFlags),
    Flags("frag_flags", kinds::FragFlags),
    Flags("ip_frag_flags", kinds::IpFragFlags),
    Flags("lacp_state", kinds::LacpState),
    Flags("dns_flags", kinds::DnsFlags),
    Flags("dns_flags_aa", kinds::DnsFlagsAa),
    Flags("dns_ext_flags", kinds::DnsExtFlags),
    Flags("dns_ext_flag_do", kinds::DnsExtFlagDo),
    Flags("iec104_apci_cntrl_format", kinds::Iec104ApciCntrlFormat),
    Flags("mysql_capability_flags", kinds::MysqlCapabilityFlags),
    // The method names go under the field's own name, the mask beside it.
    {"flowmon_http_method_mask", kinds::FlowmonHttpMethodMask, {"_mask"}},

    // NetScaler.
    Flags("netscaler_ruzu_flags", kinds::NetscalerRuzuFlags),
    Flags("netscaler_ic_flags", kinds::NetscalerIcFlags),
    Flags("netscaler_ic_nostore_flags", kinds::NetscalerIcNostoreFlags),
    Flags("netscaler_embed_obj_feo_flags", kinds::NetscalerEmbedObjFeoFlags),
    Flags("netscaler_ica_flags", kinds::NetscalerIcaFlags),
    Flags("netscaler_access_insight_flags", kinds::NetscalerAccessInsightFlags),
    Flags("netscaler_appflow_features", kinds::NetscalerAppflowFeatures),
    Flags("netscaler_video_optimize_app_flags", kinds::NetscalerVideoOptimizeAppFlags),
    Flags("netscaler_appfw_profile_flags", kinds::NetscalerAppfwProfileFlags),
};

}  // namespace

std::span<const Handling> FlagRows() {
  return kFlagRows;
}

}  // namespace ostrel::decoder::nflow::decode
