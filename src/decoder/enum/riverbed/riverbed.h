#pragma once

// Tables of the "riverbed" source that field translation reads. They are declared here and hold no
// rows yet: riverbed.cpp is to be generated with their rows.

#include "decoder/enum/enum.h"

namespace ostrel::decoder::enums::riverbed {

// Read by the translation kind "riverbed_pt_reason".
extern const CodeTable PtReason;
// Read by the translation kind "riverbed_wan_visi".
extern const CodeTable WanVisibility;
// Read by the translation kind "riverbed_fe_type". The reader takes `Label`.
extern const Detail FEType;

}  // namespace ostrel::decoder::enums::riverbed
