#pragma once

// The translation rows of the kinds that shape a flow's identity (addresses,
// AS numbers and communities, ports, applications, interfaces, ICMP and
// tunnel headers) and of the mobile-, protocol- and vendor-specific
// decodings, one span per group, for the frame's lookup to take in.

#include <span>

#include "decoder/nflow/decode/handling.h"

namespace ostrel::decoder::nflow::decode {

// Addresses, AS numbers, BGP communities, route distinguishers.
std::span<const Handling> AddressRows();
// Service ports, application identifiers, sRuzu interfaces, biflow direction.
std::span<const Handling> PortRows();
// ICMP, precedence, forwarding status, MPLS, layer-2 segments, pseudowires.
std::span<const Handling> IcmpRows();
// Mobile-network keys.
std::span<const Handling> MobileRows();
// CoAP, DNS, DNSSEC, TLS, database errors, sRuzu host and interface status.
std::span<const Handling> ProtocolRows();
// Vendor-specific codes.
std::span<const Handling> VendorRows();

}  // namespace ostrel::decoder::nflow::decode
