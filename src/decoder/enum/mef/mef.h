#pragma once

// Tables of the "mef" source that field translation reads. They are declared here and hold no rows
// yet: mef.cpp is to be generated with their rows.

#include "decoder/enum/enum.h"

namespace ostrel::decoder::enums::mef {

// Read by the translation kind "mef_evc_type".
extern const CodeTable EvcServiceType;

}  // namespace ostrel::decoder::enums::mef
