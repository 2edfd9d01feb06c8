#pragma once

// The transport headers found in sampled packets: their fields as raw
// fields for translation and enrichment.

#include <expected>
#include <string>

#include "decoder/nflow/wire/cursor.h"
#include "decoder/nflow/wire/fields.h"

namespace ostrel::decoder::nflow::sflow5 {

// Reads a TCP header from the cursor: the ports, the header size, the
// flags, the window, the checksum and the urgent pointer, with the options
// passed over. A header shorter than 20 bytes, or one whose data offset says
// so, is an error.
std::expected<RawFields, std::string> decodeRawTCP(wire::Cursor& buffer);

// Reads a UDP header from the cursor: the ports, the length and the
// checksum; towards the VXLAN ports (4789, 4790) also the VXLAN or
// VXLAN-GPE header behind it. A header shorter than 8 bytes is an error.
std::expected<RawFields, std::string> decodeRawUDP(wire::Cursor& buffer);

}  // namespace ostrel::decoder::nflow::sflow5
