#pragma once

// The record keys that the steps of the pass read and write, by name. A
// pass binds every name to where a record holds its key (access.h): the
// full pass asks the record for the key, the planned pass knows where it is.

#include <array>
#include <cstddef>
#include <cstdint>

#include "decoder/nflow/types.h"
#include "ipaddr/enrichipaddr/source.h"

namespace ostrel::decoder::nflow::enrich {

// The fixed keys of the steps, in the order of kNameKeys below.
enum class Name : uint8_t {
  // The exporter, the roles, locality and sampling.
  kExportIPAddr, kIsServer, kLocality, kInterval, kTcpFlags, kProtoID, kDirection,
  // The eight port tags' protocol names (PortTagAt), in their order.
  kPortProtocol, kPortProtocolLast = kPortProtocol + 7,
  // The endpoints.
  kSrcIPAddr, kDstIPAddr, kClientIPAddr, kServerIPAddr, kSrcPortID, kDstPortID, kServerPortID,
  kIcmpTypeID, kIcmpCodeID,
  // The identifiers.
  kCommunityID, kConversationID, kSessionEstablished,
  // Byte counters: the total, then the preference chain (Family order).
  kBytes, kInBytes, kOutBytes, kInBytesTotal, kOutBytesTotal, kClientL4Bytes, kServerL4Bytes,
  kClientBytes, kServerBytes, kClientBytesTotal, kServerBytesTotal, kInL2Bytes, kOutL2Bytes,
  kInL2BytesTotal, kOutL2BytesTotal,
  // Packet counters, likewise.
  kPackets, kInPackets, kOutPackets, kInPacketsTotal, kOutPacketsTotal, kClientL4Packets,
  kServerL4Packets, kClientPackets, kServerPackets, kClientPacketsTotal, kServerPacketsTotal,
  kInL2Packets, kOutL2Packets, kInL2PacketsTotal, kOutL2PacketsTotal,
  // The joins: their sources, then what they write.
  kInVlanTagID, kOutVlanTagID, kVlanCTagID, kSrcVlanTagID, kDstVlanTagID, kInDscpName,
  kOutDscpName, kSrcSubnetName, kDstSubnetName, kSrcSubnetTags, kDstSubnetTags, kSrcAsLabel,
  kDstAsLabel, kSrcGeoCityName, kDstGeoCityName, kSrcGeoCountryName, kDstGeoCountryName,
  kSrcThreatName, kDstThreatName, kSrcThreatFeedName, kDstThreatFeedName,
  kVlanTagID, kDscpName, kSubnetName, kSubnetTags, kAsLabel, kGeoCityName, kGeoCountryName,
  kThreatName, kThreatFeedName,
  kCount,
};
inline constexpr size_t kNames = static_cast<size_t>(Name::kCount);

inline constexpr Name operator+(Name name, size_t n) {
  return static_cast<Name>(static_cast<size_t>(name) + n);
}

// The record key of each name.
inline constexpr std::array<Key, kNames> kNameKeys = {
    "ruzu.export.ip.addr", "ruzu.isServer", "ruzu.locality",
    "ruzu.meter.packet_select.interval.packets", "tcp.flags.bits", "l4.proto.id",
    "ruzu.direction.name",
    "l4.proto.name", "tunnel.l4.proto.name", "ntop.untunnel.l4.proto.name",
    "ruzu.nat.l4.proto.name", "vmware.tenant.l4.proto.name", "vmware.tunnel.l4.proto.name",
    "masaryk.tunnel.l4.proto.name", "cisco.sc.attack.l4.proto.name",
    "ruzu.src.ip.addr", "ruzu.dst.ip.addr", "ruzu.client.ip.addr", "ruzu.server.ip.addr",
    "ruzu.src.l4.port.id", "ruzu.dst.l4.port.id", "ruzu.server.l4.port.id", "icmp.type.id",
    "icmp.code.id",
    "ruzu.community.id", "ruzu.conversation.id", "l4.session.established",
    "ruzu.bytes", "ruzu.in.bytes", "ruzu.out.bytes", "ruzu.in.bytes_total",
    "ruzu.out.bytes_total", "ruzu.client.l4.bytes", "ruzu.server.l4.bytes", "ruzu.client.bytes",
    "ruzu.server.bytes", "ruzu.client.bytes_total", "ruzu.server.bytes_total",
    "ruzu.in.l2.bytes", "ruzu.out.l2.bytes", "ruzu.in.l2.bytes_total", "ruzu.out.l2.bytes_total",
    "ruzu.packets", "ruzu.in.packets", "ruzu.out.packets", "ruzu.in.packets_total",
    "ruzu.out.packets_total", "ruzu.client.l4.packets", "ruzu.server.l4.packets",
    "ruzu.client.packets", "ruzu.server.packets", "ruzu.client.packets_total",
    "ruzu.server.packets_total", "ruzu.in.l2.packets", "ruzu.out.l2.packets",
    "ruzu.in.l2.packets_total", "ruzu.out.l2.packets_total",
    "ruzu.in.vlan.tag.id", "ruzu.out.vlan.tag.id", "vlan.c_tag.id", "ruzu.src.vlan.tag.id",
    "ruzu.dst.vlan.tag.id", "ruzu.in.ip.dscp.name", "ruzu.out.ip.dscp.name",
    "ruzu.src.ip.subnet.name", "ruzu.dst.ip.subnet.name", "ruzu.src.ip.subnet.tags",
    "ruzu.dst.ip.subnet.tags", "ruzu.src.as.label", "ruzu.dst.as.label",
    "ruzu.src.geo.city.name", "ruzu.dst.geo.city.name", "ruzu.src.geo.country.name",
    "ruzu.dst.geo.country.name", "ruzu.src.sec.threat.name", "ruzu.dst.sec.threat.name",
    "ruzu.src.sec.threat.feed.name", "ruzu.dst.sec.threat.feed.name",
    "vlan.tag.id", "ip.dscp.name", "ip.subnet.name", "ip.subnet.tags", "as.label",
    "geo.city.name", "geo.country.name", "sec.threat.name", "sec.threat.feed.name",
};

static_assert(!kNameKeys.back().empty(), "a key for every name");

inline constexpr Key KeyOf(Name name) { return kNameKeys[static_cast<size_t>(name)]; }

// The attributes the IP-address service knows, in the order of its known
// keys; kUserAttr is any other (a user metadata key).
enum Attr : uint8_t {
  kAsAsn, kAsOrg, kAsLabel, kHostName, kIsInternal, kVlanTagIDAttr, kSubnetNameAttr,
  kSubnetTagsAttr, kRoutedBlock, kThreatNameAttr, kThreatFeedNameAttr, kGeoCityNameAttr,
  kGeoCountryNameAttr, kGeoCountryCode, kGeoContinentName, kGeoContinentCode, kGeoTzName,
  kGeoLocCoord,
  kUserAttr,
};
inline constexpr size_t kKnownAttrs = std::size(ipaddr::enrichipaddr::kKnownKeys);
static_assert(kGeoLocCoord + 1 == kKnownAttrs);

// The record keys of the known attributes under one prefix ("ruzu.src").
using AttrKeys = std::array<Key, kKnownAttrs>;

// The attributes of an interface: name, alias, descr, type.name,
// bandwidth.bw and type.id.
inline constexpr size_t kNetifAttrs = 6;

}  // namespace ostrel::decoder::nflow::enrich
