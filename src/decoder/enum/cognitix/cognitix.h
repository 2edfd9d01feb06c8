#pragma once

// Tables of the "cognitix" source that field translation reads. They are declared here and hold no
// rows yet: cognitix.cpp is to be generated with their rows.

#include "decoder/enum/enum.h"

namespace ostrel::decoder::enums::cognitix {

// Read by the translation kind "cognitix_ioc_value_type".
extern const CodeTable IocValueType;
// Read by the translation kind "cognitix_location".
extern const CodeTable Location;
// Read by the translation kind "cognitix_policy_rule_action".
extern const CodeTable PolicyRuleAction;
// Read by the translation kind "cognitix_url_rep".
extern const CodeTable URLReputation;
// Read by the translation kind "cognitix_log_sev".
extern const CodeTable LogSeverity;

}  // namespace ostrel::decoder::enums::cognitix
