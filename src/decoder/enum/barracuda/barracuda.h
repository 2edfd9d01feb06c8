#pragma once

// Tables of the "barracuda" source that field translation reads. They are declared here and hold
// no rows yet: barracuda.cpp is to be generated with their rows.

#include "decoder/enum/enum.h"

namespace ostrel::decoder::enums::barracuda {

// Read by the translation kind "barracuda_log_op".
extern const CodeTable LogOp;
// Read by the translation kind "barracuda_traffic_type".
extern const CodeTable TrafficType;

}  // namespace ostrel::decoder::enums::barracuda
