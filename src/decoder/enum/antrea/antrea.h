#pragma once

// Tables of the "antrea" source that field translation reads. They are declared here and hold no
// rows yet: antrea.cpp is to be generated with their rows.

#include "decoder/enum/enum.h"

namespace ostrel::decoder::enums::antrea {

// Read by the translation kind "antrea_ruzu_type".
extern const CodeTable RuzuType;
// Read by the translation kind "antrea_policy_rule_action".
extern const CodeTable NetworkPolicyRuleAction;
// Read by the translation kind "antrea_policy_type".
extern const CodeTable NetworkPolicyType;

}  // namespace ostrel::decoder::enums::antrea
