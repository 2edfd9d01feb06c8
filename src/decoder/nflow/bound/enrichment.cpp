/*
 * Holds the fixed list of port tags and hands it out whole or one entry at a time by index.
 */
#include "decoder/nflow/bound/enrichment.h"

namespace ostrel::decoder::nflow::bound {
namespace {

// Bindings store a position in this array, so order matters.
constexpr PortTag kPortTags[] = {
    {"l4_port", "l4.proto.name", true},
    {"tunnel_l4_port", "tunnel.l4.proto.name", true},
    {"ntop_untunnel_l4_port", "ntop.untunnel.l4.proto.name", true},
    {"f5_nat_l4_port", "ruzu.nat.l4.proto.name", false},
    {"vmware_tenant_l4_port", "vmware.tenant.l4.proto.name", false},
    {"vmware_tunnel_l4_port", "vmware.tunnel.l4.proto.name", false},
    {"masaryk_tunnel_l4_port", "masaryk.tunnel.l4.proto.name", false},
    {"cisco_sc_attack_l4_port", "cisco.sc.attack.l4.proto.name", false},
};

}  // namespace

// The index is not checked: it must be below 8, the number of entries.
const PortTag& PortTagAt(uint8_t port) { return kPortTags[port]; }

std::span<const PortTag> PortTags() { return kPortTags; }

}  // namespace ostrel::decoder::nflow::bound
