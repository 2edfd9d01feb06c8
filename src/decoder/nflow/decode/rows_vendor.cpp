/*
 * Ties vendor-specific kinds to handlers, key suffixes and label tables; VendorRows lends the
 * constant rows out as a span.
 */
#include "decoder/enum/cognitix/cognitix.h"
#include "decoder/enum/riverbed/riverbed.h"
#include "decoder/enum/velocloud/velocloud.h"
#include "decoder/enum/vmware/vmware.h"
#include "decoder/enum/ziften/ziften.h"
#include "decoder/nflow/decode/keys_more.h"
#include "decoder/nflow/decode/rows_more.h"

namespace ostrel::decoder::nflow::decode {
namespace {

namespace e = enums;
namespace h = handlers;

// The two cce_id rows share a suffix, so only the field names keep their keys apart: fields a and
// b give a.cce_id and b.cce_id, while two fields of one name would share a key. The KeepAsIs rows
// differ in kind and suffix alone.
constinit const Handling kRows[] = {
    Label("velocloud_policy_link_select_type", e::velocloud::LinkPolicy),
    {"netscaler_device_type", h::NetscalerDeviceType, {".os.name", ".app.name"}},
    Label("ziften_inbound", e::ziften::ZInbound),
    {"ziften_platform", h::ZiftenPlatform, {}},
    Label("vmware_vds_iface_attr", e::vmware::VdsIfAttr),
    Label("riverbed_fe_type", e::riverbed::FEType),
    {"cognitix_log_sev", h::CognitixLogSev, {".level", ".code"}, {&e::cognitix::LogSeverity}},
    {"cisco_c3pl_class_cce_id", h::KeepAsIs, {".cce_id"}},
    {"cisco_c3pl_policy_cce_id", h::KeepAsIs, {".cce_id"}},
    {"cisco_sdwan_tloc_overlay_sess", h::HexText, {}},
    {"cisco_trustsec_sgt", h::KeepAsIs, {".sgt"}},
};

}  // namespace

std::span<const Handling> VendorRows() {
  return kRows;
}

}  // namespace ostrel::decoder::nflow::decode
