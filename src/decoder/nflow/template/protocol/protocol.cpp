/*
 * Describes two adjacent 6-byte MAC addresses as one layout, whose hand-written 12 must equal
 * their sum.
 */
#include "decoder/nflow/template/protocol/protocol.h"

namespace ostrel::decoder::nflow::templates::protocol {

const Template EthernetIso88023Mac{
    0,
    12,
    {Field{6, 0, false, "macAddress", "ruzu.dst.mac", "mac_addr", "mac_addr"},
     Field{6, 0, false, "macAddress", "ruzu.src.mac", "mac_addr", "mac_addr"}}};

}  // namespace ostrel::decoder::nflow::templates::protocol
