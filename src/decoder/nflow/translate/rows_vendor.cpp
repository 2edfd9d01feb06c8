/*
 * Ties vendor-specific kinds to their handlers, key suffixes and label tables, in a constant table
 * that RowOf indexes through VendorRows.
 */
#include "decoder/enum/cognitix/cognitix.h"
#include "decoder/enum/riverbed/riverbed.h"
#include "decoder/enum/velocloud/velocloud.h"
#include "decoder/enum/vmware/vmware.h"
#include "decoder/enum/ziften/ziften.h"
#include "decoder/nflow/translate/handlers.h"
#include "decoder/nflow/translate/rows.h"

namespace ostrel::decoder::nflow::translate {
namespace {

namespace e = enums;

// The order of the suffixes matters: Bind fills keys[i] from suffix i and handlers write by
// position, so swapping .level and .code would put the label under the code's key.
constinit const Handling kRows[] = {
    Label("velocloud_policy_link_select_type", e::velocloud::LinkPolicy),
    {"netscaler_device_type", NetscalerDeviceType, {".os.name", ".app.name"}},
    Label("ziften_inbound", e::ziften::ZInbound),
    Named("ziften_platform", ZiftenPlatform),
    Label("vmware_vds_iface_attr", e::vmware::VdsIfAttr),
    Label("riverbed_fe_type", e::riverbed::FEType),
    {"cognitix_log_sev", CognitixLogSev, {".level", ".code"}, {&e::cognitix::LogSeverity}},
    {"cisco_c3pl_class_cce_id", Keep, {".cce_id"}},
    {"cisco_c3pl_policy_cce_id", Keep, {".cce_id"}},
    Named("cisco_sdwan_tloc_overlay_sess", HexText),
    {"cisco_trustsec_sgt", Keep, {".sgt"}},
};

}  // namespace

std::span<const Handling> VendorRows() {
  return kRows;
}

}  // namespace ostrel::decoder::nflow::translate
