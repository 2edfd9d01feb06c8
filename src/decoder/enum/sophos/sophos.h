#pragma once

// Tables of the "sophos" source that field translation reads. They are declared here and hold no
// rows yet: sophos.cpp is to be generated with their rows.

#include "decoder/enum/enum.h"

namespace ostrel::decoder::enums::sophos {

// Read by the translation kind "sophos_app_id".
extern const CodeTable App;
// Read by the translation kind "sophos_ruzu_direction".
extern const CodeTable RuzuDirection;

}  // namespace ostrel::decoder::enums::sophos
