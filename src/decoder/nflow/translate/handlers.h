#pragma once

// The handlers behind the rows of the translation table (rows_table.cpp). Each
// reads the keys its row binds (bound.keys[i] = the field's name + the row's
// i-th suffix, listed beside each declaration) and, where a line says so,
// the row's label table, flag table or converter. Handlers that read more
// than one table, or a table of another shape than a row carries, have a
// twin taking the tables as arguments; the row's handler passes the
// built-in ones.
//
// A value of another type than a handler expects writes nothing, unless a
// line says otherwise.

#include <cstdint>
#include <string>
#include <string_view>

#include "decoder/enum/enum.h"
#include "decoder/nflow/translate/rows.h"

namespace ostrel::decoder::nflow::translate {

// --- Shared pieces ----------------------------------------------------------

// The field's value as an unsigned integer, or nullptr for another type.
inline const uint64_t* AsUint(const RawField& field) {
  return get_if<uint64_t>(&field.value);
}

// The decimal digits of `n`.
std::string Decimal(uint64_t n);
// "unknown (" + the decimal digits of `code` + ")".
std::string UnknownLabel(uint64_t code);
// `name` + " (" + the decimal digits of `code` + ")", built in the value.
Text NamedCode(std::string_view name, uint64_t code);
// The bytes in lower-case hexadecimal, two digits a byte.
Text HexOf(std::span<const uint8_t> bytes);

// True for an address value of a width the encoders refuse (neither 4 nor
// 16 bytes).
inline bool OddAddress(const Value& value) {
  const IPAddr* addr = get_if<IPAddr>(&value);
  return addr != nullptr && addr->len != 4 && addr->len != 16;
}
// record[key] = `value` unchanged; an address of a width the encoders refuse
// becomes the hexadecimal text of its bytes (one longer than 16 bytes, whose
// bytes were not all kept, is left out), so that one field never costs the
// record its encoding.
template <typename Out>
void SetUnchanged(Out& record, Key key, const Value& value);

// The label of `code` in `table`, or UnknownLabel(code) on a miss.
inline Text LabelOrUnknown(const LabelSource& table, uint64_t code) {
  if (const std::optional<std::string_view> label = table.Lookup(code)) return Text::Static(*label);
  return UnknownLabel(code);
}
inline Text LabelOrUnknown(const enums::CodeTable& table, uint64_t code) {
  return LabelOrUnknown(LabelSource{&table, nullptr}, code);
}

// The label pattern with identifier retention: keys[name_at] = the label of
// `code` in `table`, or UnknownLabel(code) on a miss; then keys[id_at] =
// `code` when `gate` keeps it.
template <typename Out>
void WriteLabel(Out& record, const Binding& bound, uint64_t code, const LabelSource& table,
                Gate gate, const TranslateSettings& settings, size_t name_at = 0, size_t id_at = 1);

// --- Kept, dropped and unchanged values (keys_ids.cpp) ---------------------

// Writes nothing: the field leaves no key.
void Drop(Record&, const RawField&, const Binding&, const TranslateSettings&);
// keys[0] = the value unchanged, of any type, whatever the settings.
void Keep(Record&, const RawField&, const Binding&, const TranslateSettings&);
// keys[0] = the value unchanged, of any type, when the row's gate keeps
// identifiers.
void KeepGated(Record&, const RawField&, const Binding&, const TranslateSettings&);
// keys[0] = the unsigned value when it is above 0 and the row's gate keeps
// identifiers; 0 means the exporter has no identifier to give.
void KeepNonzeroGated(Record&, const RawField&, const Binding&, const TranslateSettings&);

// --- Label kinds (keys_labels.cpp) -----------------------------------------

// The label pattern, except that the codes listed write nothing at all: an
// exporter sends them for "no value", so they leave no trace in the record.
template <uint64_t... excluded>
void LabelExcept(Record& record, const RawField& field, const Binding& bound,
                 const TranslateSettings& settings) {
  const uint64_t* code = AsUint(field);
  if (code == nullptr || ((*code == excluded) || ...)) return;
  WriteLabel(record, bound, *code, bound.handling->table, bound.handling->gate, settings);
}
// The label pattern, but a miss writes the bare decimal code as the label.
// Keys: 0 label, 1 code.
void LabelOrDigits(Record&, const RawField&, const Binding&, const TranslateSettings&);
// keys[0] = the code, always; keys[1] = the label on a hit, nothing on a
// miss.
void CodeAndLabelOnHit(Record&, const RawField&, const Binding&, const TranslateSettings&);
// keys[0] = the label on a hit; a miss writes nothing, and the code is never
// kept.
void LabelOnHit(Record&, const RawField&, const Binding&, const TranslateSettings&);
// For a `Detail` table whose long text is the name records carry: keys[0] =
// the code, always; keys[1] = the entry's `Detail`, or the unknown text.
void CodeAndDetail(Record&, const RawField&, const Binding&, const TranslateSettings&);
// The label pattern with the row's table and gate over 0 ".name" and
// 1 ".id"; a value that is not an unsigned integer (some exporters send the
// algorithm as text or bytes) is stored unchanged under the field's name, as
// the default handling would.
void LabelOrUnchanged(Record&, const RawField&, const Binding&, const TranslateSettings&);

// --- Flag words and bit fields (keys_flags.cpp, keys_options.cpp) ---------

// The flag-list procedure over the row's flag table: ".bits" by the table's
// timing, then, for a non-zero word, ".tags" = the names that apply, in
// table order (possibly none). Keys: 0 ".bits", 1 ".tags".
template <typename Out>
void FlagWord(Out&, const RawField&, const Binding&, const TranslateSettings&);
// FlagWord, then the absolute "vxlan.version.ver" of a non-zero word.
void VxlanFlags(Record&, const RawField&, const Binding&, const TranslateSettings&);
// Keys: 0 "_mask"; the names of the row's flag table go under the field's
// own name.
void FlowmonHttpMethodMask(Record&, const RawField&, const Binding&, const TranslateSettings&);
// The TCP option kinds of a byte array, named by the row's table. Keys:
// 0 ".bits", 1 ".tags".
void TcpOptions(Record&, const RawField&, const Binding&, const TranslateSettings&);
// The anonymisation flags; the row's table names the stability class.
// Keys: 0 ".bits", 1 ".lor", 2 ".pma", 3 ".sc.id", 4 ".sc.name".
void AnonymFlags(Record&, const RawField&, const Binding&, const TranslateSettings&);
// The multicast flags; the row's table names the IPv6 scope. Keys:
// 0 ".v4.rsvd", 1 ".v6.transient", 2 ".v6.scope.id", 3 ".v6.scope.name".
void MulticastBits(Record&, const RawField&, const Binding&, const TranslateSettings&);
// The type-of-service byte. Keys: 0 ".ecn.id", 1 ".ecn.name", 2 ".dscp.id",
// 3 ".dscp.name"; the two codes stay only under "all".
template <typename Out>
void IpTos(Out&, const RawField&, const Binding&, const TranslateSettings&);

// --- Numbers (keys_scaled.cpp) ---------------------------------------------
// Each writes at most the field's own name: an unscaled number under a
// scaled key would be a wrong reading.

// record[name] = value × the converter's number, for an unsigned value; the
// product wraps at 2^64 like every unsigned product.
void Scaled(Record&, const RawField&, const Binding&, const TranslateSettings&);
// record[name] = the unsigned value unchanged, unless it is the converter's
// number, by which the exporter says it has no reading.
void UintUnless(Record&, const RawField&, const Binding&, const TranslateSettings&);
// record[name] = the unsigned (or signed) value / the converter's divisor,
// as a 64-bit float.
void UintRatio(Record&, const RawField&, const Binding&, const TranslateSettings&);
void IntRatio(Record&, const RawField&, const Binding&, const TranslateSettings&);
// Percentages as 64-bit floats on the scale 0 to 100.
void PercentF1(Record&, const RawField&, const Binding&, const TranslateSettings&);
void PercentU100No255(Record&, const RawField&, const Binding&, const TranslateSettings&);
void SflowPercentCs100(Record&, const RawField&, const Binding&, const TranslateSettings&);
void SflowPowerFactor(Record&, const RawField&, const Binding&, const TranslateSettings&);
// Temperatures as 64-bit floats in degrees Celsius: whole degrees; a count
// of a fraction of a degree (the converter's divisor); the sRuzu readings,
// whose all-ones value is unknown (divided by the converter's divisor).
void TemperatureC(Record&, const RawField&, const Binding&, const TranslateSettings&);
void ScaledTemperature(Record&, const RawField&, const Binding&, const TranslateSettings&);
void SflowTemperature(Record&, const RawField&, const Binding&, const TranslateSettings&);
// Fixed-point forms: the 8-bit RTCP fraction as a percentage and the NTP
// short format as seconds, both 32-bit floats; the sRuzu load average.
void RtcpFraction(Record&, const RawField&, const Binding&, const TranslateSettings&);
void NtpShortFormat(Record&, const RawField&, const Binding&, const TranslateSettings&);
void SflowCpuLoad(Record&, const RawField&, const Binding&, const TranslateSettings&);

// --- Times (keys_ticks.cpp) ------------------------------------------------
// Each writes at most the field's own name. A non-negative signed count is
// taken as the same count; a negative one, or another type, writes nothing.

// A duration sent in the converter's unit, written in the duration
// precision.
template <typename Out>
void Duration(Out&, const RawField&, const Binding&, const TranslateSettings&);
// A point in time since 1970 sent in the converter's unit, written in the
// timestamp precision.
void PointInTime(Record&, const RawField&, const Binding&, const TranslateSettings&);
// Duration counters that say "unknown" with all 32 bits set: converted from
// the converter's unit to the duration precision, or written as received.
void CounterDuration(Record&, const RawField&, const Binding&, const TranslateSettings&);
void CounterAsSent(Record&, const RawField&, const Binding&, const TranslateSettings&);
// The 8 raw bytes of an NTP-format timestamp as a point in time since 1970
// in the timestamp precision. Any other value writes nothing.
void EpochNtp(Record&, const RawField&, const Binding&, const TranslateSettings&);

// --- Text and address formats (keys_format.cpp) ----------------------------
// A value of a type a kind does not format is written unchanged where the
// kind would have written its text.

// record[name] = the bytes as lower-case hexadecimal, two digits a byte.
void OctetsHex(Record&, const RawField&, const Binding&, const TranslateSettings&);
// As OctetsHex, but a value of at most 8 bytes that are all zero (or none at
// all) writes nothing.
void OctetsHexNonzero(Record&, const RawField&, const Binding&, const TranslateSettings&);
// record[name] = the canonical UUID text of 16 bytes; bytes of another
// length unchanged.
void Uuid(Record&, const RawField&, const Binding&, const TranslateSettings&);
// keys[0] = the address as text, replacing any text already there.
void IpAddrString(Record&, const RawField&, const Binding&, const TranslateSettings&);
// record[name] = the text, unless it is empty.
void StringNonempty(Record&, const RawField&, const Binding&, const TranslateSettings&);
// keys[0] ".ip.subnet.mask_size": a prefix length other than 0.
template <typename Out>
void IpSubnetMaskSize(Out&, const RawField&, const Binding&, const TranslateSettings&);

// --- Addresses, AS numbers and BGP (keys_address.cpp, keys_bgp.cpp) --------

// keys[0] ".ip.addr". The first field of a name wins; the first address of
// the flow sets "ip.version.ver" and "ip.version.name". An address of a
// width the encoders refuse is written as its hexadecimal text and sets no
// version.
template <typename Out>
void IpAddr(Out&, const RawField&, const Binding&, const TranslateSettings&);
// As IpAddr, but 0.0.0.0 and :: (also in the IPv4-mapped form) are skipped.
template <typename Out>
void IpAddrNonzero(Out&, const RawField&, const Binding&, const TranslateSettings&);
// Keys: 0 ".asn", 1 ".org", 2 ".label". Skips AS 0.
template <typename Out>
void Asn(Out&, const RawField&, const Binding&, const TranslateSettings&);
// Keys as Asn; the row's `Detail` table names the organisation. Skips AS 0
// and 4294967295.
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
// the row's `Detail` table names the organisation. The value is an unsigned
// integer, or the 8 bytes of the element read big-endian.
void MplsIpVpnRouteDist(Record&, const RawField&, const Binding&, const TranslateSettings&);

// --- Ports, applications and interfaces (keys_port.cpp, keys_apps.cpp) -----

// Keys: 0 ".id"; port 0 writes nothing.
template <typename Out>
void L4Port(Out&, const RawField&, const Binding&, const TranslateSettings&);
// Keys: 0 ".index", 1 ".name" (the placeholder enrichment replaces).
template <typename Out>
void IfIndex(Out&, const RawField&, const Binding&, const TranslateSettings&);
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

// --- ICMP, forwarding, MPLS and tunnels (keys_icmp.cpp) --------------------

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

// --- Mobile networks (keys_mobile.cpp) -------------------------------------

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

// --- Application protocols (keys_protocol.cpp) -----------------------------

// Keys: 0 ".class.name", 1 ".class.id", 2 ".req.method.name",
// 3 ".req.method.id", 4 ".resp.code.name", 5 ".resp.code.id".
void CoapCode(Record&, const RawField&, const Binding&, const TranslateSettings&);
void CoapCodeWith(Record&, const RawField&, const Binding&, const TranslateSettings&,
                  const enums::CodeTable& classes, const enums::CodeTable& methods,
                  const enums::CodeTable& responses);
// Keys: 0 ".name".
void DnsTxt(Record&, const RawField&, const Binding&, const TranslateSettings&);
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

// --- Vendors (keys_vendor.cpp) ---------------------------------------------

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

}  // namespace ostrel::decoder::nflow::translate
