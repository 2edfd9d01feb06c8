#pragma once

// Tables of the "juniper" source that field translation reads. They are declared here and hold no
// rows yet: juniper.cpp is to be generated with their rows.

#include "decoder/enum/enum.h"

namespace ostrel::decoder::enums::juniper {

// Read by the translation kind "juniper_packet_loss_prio".
extern const CodeTable PacketLossPrio;

}  // namespace ostrel::decoder::enums::juniper
