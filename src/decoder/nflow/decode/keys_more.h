#pragma once

// The handlings of the kinds that shape a flow's identity (addresses, AS
// numbers and communities, ports, applications, interfaces, ICMP and tunnel
// headers) and of the protocol-, mobile- and vendor-specific decodings.
//
// Each handling reads the keys its row binds (bound.keys[i] = the field's
// name + the row's i-th suffix, listed beside each declaration) and, where a
// line says so, the row's table. Handlings that read more than one table, or
// a table of another shape than the row can carry, have a twin taking the
// tables as arguments; the row's handling passes the built-in ones.
//
// A value of another type than a handling expects writes nothing, unless a
// line says otherwise.

#include <cstdint>
#include <string>
#include <string_view>

#include "decoder/enum/enum.h"
#include "decoder/nflow/decode/handling.h"

namespace ostrel::decoder::nflow::decode::handlers {

// The label of `code`, or UnknownLabel(code) on a miss.
inline Text LabelOrUnknown(const LabelSource& table, uint64_t code) {
  if (const std::optional<std::string_view> label = table.Lookup(code)) return Text::Static(*label);
  return UnknownLabel(code);
}
inline Text LabelOrUnknown(const enums::CodeTable& table, uint64_t code) {
  return LabelOrUnknown(LabelSource{&table, nullptr}, code);
}

// keys[0] = the value unchanged, of any type, whatever the settings.
void KeepAsIs(Record&, const RawField&, const Binding&, const TranslateSettings&);

// --- Addresses, AS numbers and BGP (keys_ipaddr.cpp, keys_bgp.cpp) --------

// keys[0] ".ip.addr". The first field of a name wins; the first address of
// the flow sets "ip.version.ver" and "ip.version.name".
void IpAddr(Record&, const RawField&, const Binding&, const TranslateSettings&);
// Keys: 0 ".asn", 1 ".org", 2 ".label"; the row's `Detail` table names the
// organisation. Skips AS 0 and 4294967295.
void SflowAsn(Record&, const RawField&, const Binding&, const TranslateSettings&);
// Keys as SflowAsn, as three lists in input order.
void AsnHops(Record&, const RawField&, const Binding&, const TranslateSettings&);
// Keys: 0 ".id", 1 ".name".
void BgpCommunity(Record&, const RawField&, const Binding&, const TranslateSettings&);
void BgpCommunities(Record&, const RawField&, const Binding&, const TranslateSettings&);
void BgpCommunityWith(Record&, const RawField&, const Binding&, const enums::Detail& asn,
                      const enums::TextTable& communities);
void BgpCommunitiesWith(Record&, const RawField&, const Binding&, const enums::Detail& asn,
                        const enums::TextTable& communities);
// Keys: 0 ".type.id", 1 ".subfield", 2 ".as.asn", 3 ".as.org", 4 ".ip.addr";
// the row's `Detail` table names the organisation.
void MplsIpVpnRouteDist(Record&, const RawField&, const Binding&, const TranslateSettings&);

// --- Ports, applications and interfaces (keys_apps.cpp) ------------------

// Keys: 0 ".id", 1 ".name".
void TcpL4Port(Record&, const RawField&, const Binding&, const TranslateSettings&);
void UdpL4Port(Record&, const RawField&, const Binding&, const TranslateSettings&);
// `proto` is "TCP" or "UDP": the table's key prefix and the fallback's.
void ServicePortWith(Record&, const RawField&, const Binding&, const TranslateSettings&,
                     std::string_view proto, const enums::TextTable& services);
// Keys: 0 ".class.id", 1 ".class.name", 2 ".id"; the row's table names the
// classification engine.
void AppId(Record&, const RawField&, const Binding&, const TranslateSettings&);
// Keys: 0 ".id", 1 ".name".
void CubroAppId(Record&, const RawField&, const Binding&, const TranslateSettings&);
void ViptelaAppId(Record&, const RawField&, const Binding&, const TranslateSettings&);
// Absolute keys "app.id" and "app.proto.id".
void CognitixDpiClass(Record&, const RawField&, const Binding&, const TranslateSettings&);
// Absolute keys "ruzu." + name + ".netif.index", ".vlan.tag.id" or
// ".device.entity.index".
void SflowNetifFormatValue(Record&, const RawField&, const Binding&, const TranslateSettings&);
void SflowNetifFormatValueExpand(Record&, const RawField&, const Binding&,
                                 const TranslateSettings&);
// Keys: 0 ".name", 1 ".id", with the row's table; may set "ruzu.isServer".
void BiflowDirection(Record&, const RawField&, const Binding&, const TranslateSettings&);

// --- ICMP, forwarding, MPLS and tunnels (keys_icmp.cpp) ------------------

// Keys: 0 ".code.name", 1 ".type.name", 2 ".code.id", 3 ".type.id".
void Icmp4TypeCode(Record&, const RawField&, const Binding&, const TranslateSettings&);
void Icmp6TypeCode(Record&, const RawField&, const Binding&, const TranslateSettings&);
void IcmpTypeCodeWith(Record&, const RawField&, const Binding&, const TranslateSettings&,
                      const enums::CodeTable& types, const enums::NestedTable& codes);
// Keys: 0 ".reason.name", 1 ".status.name", 2 ".reason.id", 3 ".status.id".
void ForwardingStatus(Record&, const RawField&, const Binding&, const TranslateSettings&);
void ForwardingStatusWith(Record&, const RawField&, const Binding&, const TranslateSettings&,
                          const enums::CodeTable& statuses, const enums::NestedTable& reasons);
// Keys: 0 ".s.id", 1 ".exp", 2 ".label.value".
void MplsLabelStack(Record&, const RawField&, const Binding&, const TranslateSettings&);
// Keys: 0 ".encap.type.name", 1 ".encap.type.id", with the row's table;
// absolute "vxlan.vni" or "gre.vsid".
void Layer2SegmentId(Record&, const RawField&, const Binding&, const TranslateSettings&);
// Keys: 0 ".seq_num", 1 ".size", 2 ".frag_flags.bits", 3 ".flags.bits".
void PwireCntrlWord(Record&, const RawField&, const Binding&, const TranslateSettings&);

// --- Mobile networks (keys_mobile.cpp) -----------------------------------

// Keys: 0 ".type.name", 1 ".type.id", 2 ".loc.info", with the row's table.
void GppUli(Record&, const RawField&, const Binding&, const TranslateSettings&);
// Keys: 0 ".offset", 1 ".dst", with the row's table.
void NokiaTimezone(Record&, const RawField&, const Binding&, const TranslateSettings&);
// Keys: 0 ".name", 1 ".id", with the row's table; may set "ruzu.isServer".
void NokiaAaSessDir(Record&, const RawField&, const Binding&, const TranslateSettings&);
// Writes record[name] = the value; absolute "nat.type.name" and
// "ruzu.src.ip.addr".
void NokiaNatSubString(Record&, const RawField&, const Binding&, const TranslateSettings&);
// The offset text of a time-zone value: "+2", "+5:30", "+1e+06".
std::string TimezoneOffset(uint64_t value);

// --- Application protocols (keys_protocol.cpp) ---------------------------

// Keys: 0 ".class.name", 1 ".class.id", 2 ".req.method.name",
// 3 ".req.method.id", 4 ".resp.code.name", 5 ".resp.code.id".
void CoapCode(Record&, const RawField&, const Binding&, const TranslateSettings&);
void CoapCodeWith(Record&, const RawField&, const Binding&, const TranslateSettings&,
                  const enums::CodeTable& classes, const enums::CodeTable& methods,
                  const enums::CodeTable& responses);
// Keys: 0 ".name".
void DnsTxt(Record&, const RawField&, const Binding&, const TranslateSettings&);
// The label pattern with the row's table and gate over 0 ".name" and
// 1 ".id"; a value that is not an unsigned integer (some exporters send the
// algorithm as text or bytes) is stored unchanged under the field's name, as
// the default handling would.
void LabelOrUnchanged(Record&, const RawField&, const Binding&, const TranslateSettings&);
// Keys: 0 ".ver".
void TlsVersion(Record&, const RawField&, const Binding&, const TranslateSettings&);
// Keys: 0 ".name", 1 ".code".
void MysqlErrorCode(Record&, const RawField&, const Binding&, const TranslateSettings&);
void PgsqlErrorCode(Record&, const RawField&, const Binding&, const TranslateSettings&);
// `number_key` writes a code sent as an integer in the table's key form.
void ErrorCodeWith(Record&, const RawField&, const Binding&, const TranslateSettings&,
                   const enums::TextTable& codes, std::string (*number_key)(uint64_t) = Decimal);
// Keys: 0 ".family", 1 ".distro", from the row's `Detail` table.
void SflowHostOsName(Record&, const RawField&, const Binding&, const TranslateSettings&);
// Absolute "netif.state.admin.*" and "netif.state.oper.*", with the row's
// table.
void SflowIfStatus(Record&, const RawField&, const Binding&, const TranslateSettings&);
// Upper case by Unicode simple case mapping; bytes that are not UTF-8 stay.
std::string UpperCase(std::string_view text);

// --- Vendors (keys_vendor.cpp) -------------------------------------------

// Keys: 0 ".os.name", 1 ".app.name".
void NetscalerDeviceType(Record&, const RawField&, const Binding&, const TranslateSettings&);
void NetscalerDeviceTypeWith(Record&, const RawField&, const Binding&,
                             const enums::CodeTable& systems, const enums::CodeTable& apps);
// Writes record[name] = the label.
void ZiftenPlatform(Record&, const RawField&, const Binding&, const TranslateSettings&);
void ZiftenPlatformWith(Record&, const RawField&, const Binding&,
                        const enums::TextTable& platforms);
// Keys: 0 ".level", 1 ".code", with the row's table; absolute
// "event.severity.code" and "event.severity.level".
void CognitixLogSev(Record&, const RawField&, const Binding&, const TranslateSettings&);
// Writes record[name] = the bytes in lower-case hex.
void HexText(Record&, const RawField&, const Binding&, const TranslateSettings&);

}  // namespace ostrel::decoder::nflow::decode::handlers
