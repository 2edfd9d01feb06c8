#pragma once

// Layouts of packet headers found inside exported samples. Built before
// main() runs and only read afterwards.

#include "decoder/nflow/template/template.h"

namespace ostrel::decoder::nflow::templates::protocol {

// The two addresses that open an Ethernet (ISO 802.3) frame: destination,
// then source.
extern const Template EthernetIso88023Mac;  // 12 bytes

}  // namespace ostrel::decoder::nflow::templates::protocol
