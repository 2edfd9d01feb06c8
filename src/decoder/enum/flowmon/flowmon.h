#pragma once

// Tables of the "flowmon" source that field translation reads. They are declared here and hold no
// rows yet: flowmon.cpp is to be generated with their rows.

#include "decoder/enum/enum.h"

namespace ostrel::decoder::enums::flowmon {

// Read by the translation kind "flowmon_fw_event_ext".
extern const CodeTable FwExtEvent;

}  // namespace ostrel::decoder::enums::flowmon
