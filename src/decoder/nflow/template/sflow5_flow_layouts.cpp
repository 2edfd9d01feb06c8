/*
 * Builds the layouts for sFlow v5 flow and counter samples and for the records inside flow
 * samples. Every field is made through F(), which stamps it with kSflowPen, and Layout() joins the
 * fields with a size given by the caller. Shapes that occur more than once, such as compact and
 * expanded samples or sampled and tunnelled packets, come from one builder with different widths
 * or names. The constants are filled in during static initialisation, from top to bottom, and one
 * of them is copied from the constant above it.
 */
#include "decoder/nflow/template/sflow5_flow_layouts.h"

#include <utility>

namespace ostrel::decoder::nflow::templates {
namespace {

// The size is taken as given and not summed from the fields, because a text field holds the marker
// kPaddedLength where others hold a width. Whoever changes a field list has to change the number
// with it.
Template Layout(int64_t size, std::vector<Field> fields) {
  Template layout;
  layout.Size = size;
  layout.Fields = std::move(fields);
  return layout;
}

Field F(uint16_t length, std::string_view transform, std::string_view name,
        std::string_view translate = "", std::string_view enrich = "") {
  return Field{length, kSflowPen, false, transform, name, translate, enrich};
}

Field U(uint16_t length, std::string_view name, std::string_view translate = "",
        std::string_view enrich = "") {
  return F(length, "unsigned", name, translate, enrich);
}

// Goes through F() so that skipped bytes carry the same enterprise number as their neighbours.
Field Skip(uint16_t length) {
  return F(length, "skip", "", "skip");
}

// A flow sample's header; the expanded form widens the source fields and
// the interfaces.
Template RuzuSample(bool expanded) {
  // The interface kind depends on the form, as the value is 4 bytes wide in one and 8 in the
  // other. The same kind serves for translation and enrichment, so both must know how to read that
  // width.
  const std::string_view netif =
      expanded ? "sflow_netif_format_value_expand" : "sflow_netif_format_value";
  const uint16_t netif_width = expanded ? 8 : 4;
  // Compact: the type and id of the source share one word as 1 + 3 bytes, so the sum is 4 + 4 + 12
  // + 4 + 4 = 28. Expanded: they take a word each and the interfaces 8 bytes each, so it is 4 + 8
  // + 12 + 8 + 8 = 40.
  return Layout(expanded ? 40 : 28,
                {U(4, "sflow.sample.seq_num"),
                 U(expanded ? 4 : 1, "sflow.source_id_type", "sflow_ruzu_source_id_type"),
                 U(expanded ? 4 : 3, "sflow.source_id", "", "sflow_ruzu_source_id"),
                 U(4, "ruzu.meter.packet_select.interval.packets"),
                 U(4, "ruzu.meter.packets_total"), U(4, "ruzu.meter.packets_drop"),
                 U(netif_width, "in", netif, netif), U(netif_width, "out", netif, netif)});
}

// Takes the same compact and expanded split of the source as RuzuSample(), giving 4 + 1 + 3 = 8 or
// 4 + 4 + 4 = 12. The source type has a translation kind of its own here, and the id has no
// enrichment.
Template CounterSample(bool expanded) {
  return Layout(expanded ? 12 : 8,
                {U(4, "sflow.sample.seq_num"),
                 U(expanded ? 4 : 1, "sflow.source_id_type", "sflow_counter_source_id_type"),
                 U(expanded ? 4 : 3, "sflow.source_id")});
}

// A frame's length, its two addresses (each padded to 8 bytes) and its type.
Template Ethernet(std::string_view size, std::string_view src, std::string_view dst,
                  std::string_view ether_type) {
  // The sum is 4 + (6 + 2) + (6 + 2) + 4 = 24. The source address comes before the destination,
  // the reverse of the order in an Ethernet frame. All four parameters have the same type, so
  // swapped names would still compile.
  return Layout(24, {U(4, size, "bytes_B"), F(6, "macAddress", src, "mac_addr", "mac_addr"),
                     Skip(2), F(6, "macAddress", dst, "mac_addr", "mac_addr"), Skip(2),
                     U(4, ether_type, "ether_type")});
}

// The record names that Ip() fills in, so that one field list serves both the sampled packet and
// the tunnel. The instances are filled by position and all members are string views, so their
// order must match this declaration.
struct IpNames {
  std::string_view size, proto, src, dst, src_port, dst_port, flags, tos;
  std::string_view port_enrich;
};

constexpr IpNames kSampledIp{"ip.packet.size",   "l4.proto",         "ruzu.src",
                             "ruzu.dst",         "ruzu.src.l4.port", "ruzu.dst.l4.port",
                             "tcp.flags",        "ip",               "l4_port"};
constexpr IpNames kTunnelIp{"tunnel.ip.packet.size", "tunnel.l4.proto",    "tunnel.src",
                            "tunnel.dst",            "tunnel.src.l4.port", "tunnel.dst.l4.port",
                            "tunnel.tcp.flags",      "tunnel.ip",          "tunnel_l4_port"};

// An IP packet's length, protocol, addresses (4 or 16 bytes), ports, TCP
// flags and type of service.
Template Ip(const IpNames& n, uint16_t address_width) {
  // Six words make 24 bytes, and two addresses add 8 or 32, giving 32 or 56. Any width other than
  // 4 gets the size 56, so callers must pass 4 or 16.
  return Layout(address_width == 4 ? 32 : 56,
                {U(4, n.size, "bytes_B"), U(4, n.proto, "l4_proto"),
                 F(address_width, "ipAddress", n.src, "ip_addr", "ip_addr"),
                 F(address_width, "ipAddress", n.dst, "ip_addr", "ip_addr"),
                 U(4, n.src_port, "l4_port", n.port_enrich),
                 U(4, n.dst_port, "l4_port", n.port_enrich), U(4, n.flags, "tcp_flags"),
                 U(4, n.tos, "ip_tos")});
}

// The width serves as both the size and the field length, so the two cannot drift apart.
Template NextHop(uint16_t width, std::string_view name, std::string_view translate) {
  return Layout(width, {F(width, "ipAddress", name, translate, "ip_addr")});
}

Template OneWord(std::string_view name, std::string_view translate) {
  return Layout(4, {U(4, name, translate)});
}

}  // namespace

const Template SRuzu5DatagramHeaderTail = Layout(
    16, {U(4, "sflow.sub_agent_id"), U(4, "ruzu.seq_num"), U(4, "ruzu.export.sysuptime", "epoch_ms")});

const Template SRuzu5RuzuSample = RuzuSample(false);
const Template SRuzu5RuzuSampleExpand = RuzuSample(true);
const Template SRuzu5CounterSample = CounterSample(false);
const Template SRuzu5CounterSampleExpand = CounterSample(true);

const Template SRuzu5SampledHeaderPayloadSize =
    Layout(12, {U(4, "l2.frame.size", "bytes_B"), U(4, "sflow.sample.strip_size", "bytes_B"),
                U(4, "sflow.sample.size", "bytes_B")});

// Names are passed as source, then destination, in step with the parameters of Ethernet().
const Template SRuzu5SampledEthernet =
    Ethernet("l2.frame.size", "ruzu.src.mac", "ruzu.dst.mac", "ethernet.ether_type");
const Template SRuzu5SampledIPv4 = Ip(kSampledIp, 4);
const Template SRuzu5SampledIPv6 = Ip(kSampledIp, 16);

const Template SRuzu5ExtendedSwitch =
    Layout(16, {U(4, "ruzu.in.vlan.tag.id", "sflow_vlan_id"),
                U(4, "ruzu.in.vlan.tag.pcp", "sflow_vlan_pcp"),
                U(4, "ruzu.out.vlan.tag.id", "sflow_vlan_id"),
                U(4, "ruzu.out.vlan.tag.pcp", "sflow_vlan_pcp")});

// Both address families write to the same name, so a reader of the record need not know which one
// was sent. The gateway pair below does likewise, but with the plain "ip_addr" translation.
const Template SRuzu5ExtendedRouterIPv4NextHop = NextHop(4, "ruzu.next_hop", "ip_addr_nonzero");
const Template SRuzu5ExtendedRouterIPv6NextHop = NextHop(16, "ruzu.next_hop", "ip_addr_nonzero");
// Reuses the names of the source and destination addresses; the mask kinds are what set these
// fields apart from the addresses in SRuzu5SampledIPv4.
const Template SRuzu5ExtendedRouterMaskLen =
    Layout(8, {U(4, "ruzu.src", "ip_subnet_mask_size", "ip_subnet_mask_size"),
               U(4, "ruzu.dst", "ip_subnet_mask_size", "ip_subnet_mask_size")});

const Template SRuzu5ExtendedGatewayIPv4NextHop = NextHop(4, "bgp.next_hop", "ip_addr");
const Template SRuzu5ExtendedGatewayIPv6NextHop = NextHop(16, "bgp.next_hop", "ip_addr");
const Template SRuzu5ExtendedGatewayASNs =
    Layout(12, {U(4, "bgp.router.as", "sflow_asn"), U(4, "bgp.src.as", "sflow_asn"),
                U(4, "bgp.src.peer.as", "sflow_asn")});

// Size 8 covers just the two words. The name in front has a length known only on the wire, so the
// words have no fixed offset and the fields must be read in order.
const Template SRuzu5ExtendedMplsTunnel =
    Layout(8, {F(kPaddedLength, "string", "mpls.tunnel.lsp.name", "string_nonempty"),
               U(4, "mpls.tunnel.id"), U(4, "mpls.tunnel.cos.bits")});

const Template SRuzu5ExtendedNatPort =
    Layout(8, {U(4, "ruzu.src.nat.l4.port", "l4_port", "l4_port"),
               U(4, "ruzu.dst.nat.l4.port", "l4_port", "l4_port")});

const Template SRuzu5ExtendedL2TunnelEgress =
    Ethernet("tunnel.l2.frame.size", "tunnel.src.mac", "tunnel.dst.mac",
             "tunnel.ethernet.ether_type");
// A copy, so it has to stay below the egress layout: constants in one source file are initialised
// in order of definition, and placed above it this would copy a still empty Template.
const Template SRuzu5ExtendedL2TunnelIngress = SRuzu5ExtendedL2TunnelEgress;
// Egress and ingress use the same names, so the fields alone do not tell which direction a record
// describes.
const Template SRuzu5ExtendedIPv4TunnelEgress = Ip(kTunnelIp, 4);
const Template SRuzu5ExtendedIPv4TunnelIngress = Ip(kTunnelIp, 4);
const Template SRuzu5ExtendedIPv6TunnelEgress = Ip(kTunnelIp, 16);
const Template SRuzu5ExtendedIPv6TunnelIngress = Ip(kTunnelIp, 16);

const Template SRuzu5ExtendedDecapsulateEgress =
    OneWord("sflow.tunnel.inner_header_offset", "uint_nonzero");
const Template SRuzu5ExtendedDecapsulateIngress =
    OneWord("sflow.tunnel.inner_header_offset", "uint_nonzero");
const Template SRuzu5ExtendedVniEgress = OneWord("vxlan.vni", "uint_nonzero");
const Template SRuzu5ExtendedVniIngress = OneWord("vxlan.vni", "uint_nonzero");

// Twelve words, 48 bytes. Fields are found by adding up the widths before them, so a word inserted
// in the middle shifts all that follow.
const Template SRuzu5ExtendedTCPInfo =
    Layout(48, {U(4, "tcp.packet.direction", "sflow_tcp_packet_direction"),
                U(4, "tcp.mss.out", "sflow_bytes_B_32"),
                U(4, "tcp.mss.in", "sflow_bytes_B_32"),
                U(4, "tcp.packets_unack", "sflow_uint32"),
                U(4, "tcp.packets_lost", "sflow_uint32"),
                U(4, "tcp.packets_retrans", "sflow_uint32"),
                U(4, "tcp.path_mtu", "sflow_uint32"),
                U(4, "tcp.rndtrip.latency", "sflow_ticks_us"),
                U(4, "tcp.rndtrip.jitter", "sflow_ticks_us"),
                U(4, "tcp.cwnd", "sflow_uint32"),
                U(4, "tcp.packets_ooo", "sflow_uint32"),
                U(4, "tcp.rndtrip.latency_min", "sflow_ticks_us")});

}  // namespace ostrel::decoder::nflow::templates
