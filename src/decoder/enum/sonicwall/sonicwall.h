#pragma once

// Tables of the "sonicwall" source that field translation reads. They are declared here and hold
// no rows yet: sonicwall.cpp is to be generated with their rows.

#include "decoder/enum/enum.h"

namespace ostrel::decoder::enums::sonicwall {

// Read by the translation kind "sonic_app_id".
extern const CodeTable App;

}  // namespace ostrel::decoder::enums::sonicwall
