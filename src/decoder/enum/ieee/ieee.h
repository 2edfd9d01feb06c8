#pragma once

// The IEEE link-layer registry tables and the DNP3 codes.

#include "decoder/enum/enum.h"

namespace ostrel::decoder::enums::ieee {

// EtherTypes (ethertype.cpp).

// EtherTypes (the 16-bit type field of Ethernet frames; also the ARP protocol type).
extern const CodeTable EtherType;

// LLC service access points (llc.cpp).

// IEEE 802.2 LSAP addresses (a whole DSAP or SSAP octet).
extern const CodeTable LlcLsap;

// Slow protocols (slow_protocol.cpp).

// Subtypes under the Slow Protocols EtherType 0x8809.
extern const Detail SlowProtocol;

// VLAN priorities (vlan.cpp).

// IEEE 802.1Q priority code points (3 bits). `Label` is the acronym of the traffic type, `Detail`
// its name.
extern const Detail VlanPcp;

// Organisationally unique identifiers (oui.cpp).

// Organisationally unique identifiers of the MA-L registry. Key: three octets as lower-case
// hexadecimal pairs joined by colons ("00:00:0c").
extern const TextTable Oui;

// DNP3 (dnp3.cpp).

// DNP3 link control DIR, bit 7 (the bit alone).
extern const CodeTable Dnp3LinkDir;
// DNP3 link control PRM, bit 6 (the bit alone).
extern const CodeTable Dnp3LinkPrm;
// DNP3 link control FCB, bit 5 of frames from a primary station (the bit alone).
extern const CodeTable Dnp3LinkFcb;
// DNP3 link control FCV, bit 4 of frames from a primary station (the bit alone).
extern const CodeTable Dnp3LinkFcv;
// DNP3 link control DFC, bit 4 of frames from a secondary station (the bit alone).
extern const CodeTable Dnp3LinkDfc;
// DNP3 application layer function codes.
extern const CodeTable Dnp3FuncCode;
// DNP3 object prefix codes (bits 6 to 4 of the qualifier octet, alone).
extern const CodeTable Dnp3AppObjPrefix;
// DNP3 range specifier codes (bits 3 to 0 of the qualifier octet).
extern const CodeTable Dnp3AppRangeSpec;

}  // namespace ostrel::decoder::enums::ieee
