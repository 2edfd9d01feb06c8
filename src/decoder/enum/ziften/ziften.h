#pragma once

// Tables of the "ziften" source that field translation reads. They are declared here and hold no
// rows yet: ziften.cpp is to be generated with their rows.

#include "decoder/enum/enum.h"

namespace ostrel::decoder::enums::ziften {

// Read by the translation kind "ziften_inbound".
extern const CodeTable ZInbound;
// Key: the platform text ("lin", "osx", "win"). Read by the translation kind "ziften_platform".
extern const TextTable ZPlatform;

}  // namespace ostrel::decoder::enums::ziften
