#pragma once

// The record layouts of sRuzu v5 on the flow side: the datagram header's
// tail, the four sample headers, the flow records read through a layout and
// the fixed part of a sampled packet header record. Every field is a whole
// number of bytes at a fixed place (or, for the MPLS tunnel name, a 4-byte
// length followed by text padded to 4); names are the prefixes that
// translation completes.
//
// The layouts are built before main() runs and only read afterwards; code
// that runs during static initialisation must not read them.

#include "decoder/nflow/template/template.h"

namespace ostrel::decoder::nflow::templates {

// The sRuzu enterprise, carried by every field of these layouts.
inline constexpr uint32_t kSflowPen = 14706;

// Sub-agent id, sequence number and uptime behind the agent address; the
// sample count after them is read on its own.
extern const Template SRuzu5DatagramHeaderTail;  // Size 16

// Sample headers by sample format.
extern const Template SRuzu5RuzuSample;           // format 1, 28 bytes
extern const Template SRuzu5RuzuSampleExpand;     // format 3, 40 bytes
extern const Template SRuzu5CounterSample;        // format 2, 8 bytes
extern const Template SRuzu5CounterSampleExpand;  // format 4, 12 bytes

// Flow records of enterprise 0.
extern const Template SRuzu5SampledHeaderPayloadSize;  // format 1, behind the protocol
extern const Template SRuzu5SampledEthernet;           // format 2
extern const Template SRuzu5SampledIPv4;               // format 3
extern const Template SRuzu5SampledIPv6;               // format 4
extern const Template SRuzu5ExtendedSwitch;            // format 1001
extern const Template SRuzu5ExtendedRouterIPv4NextHop;   // format 1002, address type 1
extern const Template SRuzu5ExtendedRouterIPv6NextHop;   // format 1002, address type 2
extern const Template SRuzu5ExtendedRouterMaskLen;       // format 1002, behind the next hop
extern const Template SRuzu5ExtendedGatewayIPv4NextHop;  // format 1003, address type 1
extern const Template SRuzu5ExtendedGatewayIPv6NextHop;  // format 1003, address type 2
extern const Template SRuzu5ExtendedGatewayASNs;         // format 1003, behind the next hop
extern const Template SRuzu5ExtendedMplsTunnel;          // format 1008
extern const Template SRuzu5ExtendedNatPort;             // format 1020
extern const Template SRuzu5ExtendedL2TunnelEgress;      // format 1021
extern const Template SRuzu5ExtendedL2TunnelIngress;     // format 1022
extern const Template SRuzu5ExtendedIPv4TunnelEgress;    // format 1023
extern const Template SRuzu5ExtendedIPv4TunnelIngress;   // format 1024
extern const Template SRuzu5ExtendedIPv6TunnelEgress;    // format 1025
extern const Template SRuzu5ExtendedIPv6TunnelIngress;   // format 1026
extern const Template SRuzu5ExtendedDecapsulateEgress;   // format 1027
extern const Template SRuzu5ExtendedDecapsulateIngress;  // format 1028
extern const Template SRuzu5ExtendedVniEgress;           // format 1029
extern const Template SRuzu5ExtendedVniIngress;          // format 1030
extern const Template SRuzu5ExtendedTCPInfo;             // format 2209

}  // namespace ostrel::decoder::nflow::templates
