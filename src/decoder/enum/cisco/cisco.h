#pragma once

// Tables of the "cisco" source that field translation reads. They are declared here and hold no
// rows yet: cisco.cpp is to be generated with their rows.

#include "decoder/enum/enum.h"

namespace ostrel::decoder::enums::cisco {

// Read by the translation kind "cisco_fw_event_level".
extern const CodeTable FwEventLevel;
// Read by the translation kind "cisco_nvzflow_iface_type".
extern const CodeTable NvzRuzuInterfaceType;
// Read by the translation kind "cisco_sc_attack_side".
extern const CodeTable ScAttackSide;
// Read by the translation kind "cisco_sc_attack_type".
extern const CodeTable ScAttackType;
// Read by the translation kind "cisco_sc_init_side".
extern const CodeTable ScInitiatingSide;
// Read by the translation kind "cisco_sc_quota_breach".
extern const CodeTable ScQuotaBreachState;
// Read by the translation kind "cisco_sc_reason".
extern const CodeTable ScReason;
// Read by the translation kind "cisco_waas_conn_mode".
extern const CodeTable WaasConnMode;
// Read by the translation kind "cisco_waas_pt_reason".
extern const CodeTable WaasPassThruReason;
// Read by the translation kind "cisco_waas_segment".
extern const CodeTable WaasSegment;

}  // namespace ostrel::decoder::enums::cisco
