// The flow records of an sRuzu v5 flow sample. Every record is framed by its
// data format and padded length, and is read from a cursor over exactly
// those bytes: a record shorter or longer than its structure never shifts
// the reading of the records behind it, and a count inside a record can
// never reach past the record's end.

#include <string>

#include "decoder/nflow/sflow5/names.h"
#include "decoder/nflow/sflow5/sflow5_flows.h"
#include "decoder/nflow/sflow5/sflow5_hand_fields.h"
#include "decoder/nflow/template/sflow5_flow_layouts.h"
#include "logger/logger.h"

namespace ostrel::decoder::nflow::sflow5 {

namespace {

constexpr size_t kRecordHeaderBytes = 8;  // data format and length
constexpr uint64_t kIPv4 = 1;
constexpr uint64_t kIPv6 = 2;
constexpr uint64_t kAsSequence = 2;

enum class Reader : uint8_t { kLayout, kHeader, kRouter, kGateway, kNat, kVni };

struct Format {
  Reader reader;
  const BoundLayout* layout;  // kLayout and kVni
  std::string_view name;      // in the length warning of a layout record
};

struct FlowLayouts {
  BoundLayout ethernet{templates::SRuzu5SampledEthernet};
  BoundLayout ipv4{templates::SRuzu5SampledIPv4};
  BoundLayout ipv6{templates::SRuzu5SampledIPv6};
  BoundLayout switch_{templates::SRuzu5ExtendedSwitch};
  BoundLayout router_v4{templates::SRuzu5ExtendedRouterIPv4NextHop};
  BoundLayout router_v6{templates::SRuzu5ExtendedRouterIPv6NextHop};
  BoundLayout router_masks{templates::SRuzu5ExtendedRouterMaskLen};
  BoundLayout gateway_v4{templates::SRuzu5ExtendedGatewayIPv4NextHop};
  BoundLayout gateway_v6{templates::SRuzu5ExtendedGatewayIPv6NextHop};
  BoundLayout gateway_asns{templates::SRuzu5ExtendedGatewayASNs};
  BoundLayout mpls_tunnel{templates::SRuzu5ExtendedMplsTunnel};
  BoundLayout nat_port{templates::SRuzu5ExtendedNatPort};
  BoundLayout l2_egress{templates::SRuzu5ExtendedL2TunnelEgress};
  BoundLayout l2_ingress{templates::SRuzu5ExtendedL2TunnelIngress};
  BoundLayout ipv4_egress{templates::SRuzu5ExtendedIPv4TunnelEgress};
  BoundLayout ipv4_ingress{templates::SRuzu5ExtendedIPv4TunnelIngress};
  BoundLayout ipv6_egress{templates::SRuzu5ExtendedIPv6TunnelEgress};
  BoundLayout ipv6_ingress{templates::SRuzu5ExtendedIPv6TunnelIngress};
  BoundLayout decap_egress{templates::SRuzu5ExtendedDecapsulateEgress};
  BoundLayout decap_ingress{templates::SRuzu5ExtendedDecapsulateIngress};
  BoundLayout vni_egress{templates::SRuzu5ExtendedVniEgress};
  BoundLayout vni_ingress{templates::SRuzu5ExtendedVniIngress};
  BoundLayout tcp_info{templates::SRuzu5ExtendedTCPInfo};
};

const FlowLayouts& Layouts() {
  return wire::BoundOnce<FlowLayouts>();
}

const FlowRecordFields& Fields() {
  return wire::BoundOnce<FlowRecordFields>();
}

// The reader of an enterprise-0 format, or nothing for one not decoded.
std::optional<Format> FormatOf(uint64_t format) {
  const FlowLayouts& l = Layouts();
  const auto layout = [](const BoundLayout& b, std::string_view name) {
    return Format{Reader::kLayout, &b, name};
  };
  switch (format) {
    case 1:
      return Format{Reader::kHeader, nullptr, {}};
    case 2:
      return layout(l.ethernet, "sampled_ethernet");
    case 3:
      return layout(l.ipv4, "sampled_ipv4");
    case 4:
      return layout(l.ipv6, "sampled_ipv6");
    case 1001:
      return layout(l.switch_, "extended_switch");
    case 1002:
      return Format{Reader::kRouter, nullptr, {}};
    case 1003:
      return Format{Reader::kGateway, nullptr, {}};
    case 1007:
      return Format{Reader::kNat, nullptr, {}};
    case 1008:
      return layout(l.mpls_tunnel, "extended_mpls_tunnel");
    case 1020:
      return layout(l.nat_port, "extended_nat_port");
    case 1021:
      return layout(l.l2_egress, "extended_L2_tunnel_egress");
    case 1022:
      return layout(l.l2_ingress, "extended_L2_tunnel_ingress");
    case 1023:
      return layout(l.ipv4_egress, "extended_ipv4_tunnel_egress");
    case 1024:
      return layout(l.ipv4_ingress, "extended_ipv4_tunnel_ingress");
    case 1025:
      return layout(l.ipv6_egress, "extended_ipv6_tunnel_egress");
    case 1026:
      return layout(l.ipv6_ingress, "extended_ipv6_tunnel_ingress");
    case 1027:
      return layout(l.decap_egress, "extended_decapsulate_egress");
    case 1028:
      return layout(l.decap_ingress, "extended_decapsulate_ingress");
    case 1029:
      return Format{Reader::kVni, &l.vni_egress, "extended_vni_egress"};
    case 1030:
      return Format{Reader::kVni, &l.vni_ingress, "extended_vni_ingress"};
    case 2209:
      return layout(l.tcp_info, "extended_tcp_info");
    default:
      return std::nullopt;
  }
}

void WarnLonger(std::string msg, uint64_t length, size_t remaining) {
  msg += std::to_string(length);
  msg += " bytes) longer than remaining unprocessed data (";
  msg += std::to_string(remaining);
  msg += " bytes)!";
  logger::L().Warn(logger::Kind("sRuzu: flow record length longer than remaining unprocessed data!"),
                   msg);
}

void InfoNotRecognized(uint64_t enterprise, uint64_t format) {
  if (!logger::Enabled(logger::Level::kInfo)) return;
  std::string msg = "sRuzu: flow sample type, enterprise: ";
  msg += std::to_string(enterprise);
  msg += ", format: ";
  msg += std::to_string(format);
  msg += ", not recognized!";
  logger::L().Info(logger::Kind("sRuzu: flow sample type not recognized!"), msg);
}

// The 4-byte address type of a router, gateway or NAT record; nothing when
// fewer than 4 bytes are left for it.
std::optional<uint64_t> AddressType(Cursor& record) {
  uint32_t type = 0;
  if (!record.ReadU32(type)) return std::nullopt;
  return type;
}

// Next hop and mask lengths. Another address type yields nothing.
void Router(Cursor& record, RawFields& out) {
  const FlowLayouts& l = Layouts();
  const std::optional<uint64_t> type = AddressType(record);
  if (type != kIPv4 && type != kIPv6) return;
  appendLayout(record, *type == kIPv4 ? l.router_v4 : l.router_v6, out);
  appendLayout(record, l.router_masks, out);
}

// `count` 4-byte words, when the record still holds them all. Every count in
// a gateway record comes from the wire, so it is measured against the bytes
// before anything is read or reserved.
bool TakeWords(Cursor& record, uint64_t count, std::span<const uint8_t>& words) {
  if (count > record.Remaining() / 4) return false;
  return record.Take(count * 4, words);
}

Uints WordsOf(std::span<const uint8_t> words) {
  Uints out;
  out.reserve(words.size() / 4);
  for (size_t at = 0; at + 4 <= words.size(); at += 4) {
    out.push_back(BigBytesToUint64(words.subspan(at, 4)));
  }
  return out;
}

// The AS numbers of a sequence in decimal joined by "-".
Text PathText(std::span<const uint8_t> words) {
  std::string text;
  text.reserve(words.size() / 4 * 11);
  for (size_t at = 0; at + 4 <= words.size(); at += 4) {
    if (at > 0) text += '-';
    text += std::to_string(BigBytesToUint64(words.subspan(at, 4)));
  }
  return Text(text);
}

// The next hop, the three AS numbers, the destination AS path, the
// communities and the local preference. The hop fields describe one segment:
// the first sequence (the path the traffic takes), or the first segment
// when the path holds no sequence. A count that says more than the record
// holds ends the record there, with the fields read before it.
void Gateway(Cursor& record, RawFields& out) {
  const FlowLayouts& l = Layouts();
  const std::optional<uint64_t> type = AddressType(record);
  if (type != kIPv4 && type != kIPv6) return;
  appendLayout(record, *type == kIPv4 ? l.gateway_v4 : l.gateway_v6, out);
  appendLayout(record, l.gateway_asns, out);
  const FlowRecordFields& f = Fields();

  uint32_t segments = 0;
  if (!record.ReadU32(segments)) return;
  uint64_t first_type = 0;
  std::optional<std::span<const uint8_t>> hops;  // the chosen segment's words
  bool hops_sequence = false;
  bool whole = true;
  for (uint64_t s = 0; s < segments; ++s) {
    uint32_t segment_type = 0;
    uint32_t count = 0;
    std::span<const uint8_t> words;
    if (!record.ReadU32(segment_type) || !record.ReadU32(count) ||
        !TakeWords(record, count, words)) {
      whole = false;
      break;
    }
    if (s == 0) first_type = segment_type;
    if (!hops_sequence && (segment_type == kAsSequence || !hops)) {
      hops = words;
      hops_sequence = segment_type == kAsSequence;
    }
  }
  if (first_type != 0) out.push_back(f.as_path_type.With(first_type));
  if (hops) {
    out.push_back(f.as_path_hop_count.With(uint64_t{hops->size() / 4}));
    if (!hops->empty()) {
      if (hops_sequence) out.push_back(f.as_path_path.With(PathText(*hops)));
      out.push_back(f.as_path_hops.With(WordsOf(*hops)));
    }
  }
  if (!whole) return;

  uint32_t communities = 0;
  std::span<const uint8_t> words;
  if (!record.ReadU32(communities) || !TakeWords(record, communities, words)) return;
  if (communities > 0) out.push_back(f.community.With(WordsOf(words)));
  uint32_t local_pref = 0;
  if (!record.ReadU32(local_pref)) return;
  out.push_back(f.local_pref.With(uint64_t{local_pref}));
}

// One typed address of a NAT record; false when the type is neither IPv4
// nor IPv6 or the record ends inside the address, which is then dropped.
bool NatAddress(Cursor& record, const HandField& field, RawFields& out) {
  const std::optional<uint64_t> type = AddressType(record);
  if (type != kIPv4 && type != kIPv6) return false;
  std::span<const uint8_t> bytes;
  if (!record.Take(*type == kIPv4 ? 4 : 16, bytes)) return false;
  out.push_back(field.With(IPAddr(bytes)));
  return true;
}

void Nat(Cursor& record, RawFields& out) {
  const FlowRecordFields& f = Fields();
  if (NatAddress(record, f.src_nat, out)) NatAddress(record, f.dst_nat, out);
}

}  // namespace

uint64_t readWord(Cursor& buffer) {
  return BigBytesToUint64(buffer.TakeUpTo(4));
}

bool appendLayout(Cursor& buffer, const BoundLayout& layout, RawFields& out) {
  return wire::appendRawFields(buffer, layout, out);
}

void appendSflow5Flows(Cursor& buffer, const Conf& conf, RawFields& out) {
  const uint64_t count = readWord(buffer);
  // Every record takes at least its 8 header bytes, so the loop ends with
  // the sample's bytes whatever the count says.
  for (uint64_t taken = 0; taken < count && buffer.Remaining() > kRecordHeaderBytes; ++taken) {
    const uint64_t data_format = readWord(buffer);
    const uint64_t enterprise = data_format >> 12;
    const uint64_t format = data_format & 0xFFF;
    const uint64_t padded = (readWord(buffer) + 3) / 4 * 4;
    const size_t remaining = buffer.Remaining();
    if (padded > remaining) {
      if (logger::Enabled(logger::Level::kWarn)) {
        WarnLonger("sRuzu: flow data (enterprise: " + std::to_string(enterprise) +
                       ", format: " + std::to_string(format) + ") length (",
                   padded, remaining);
      }
      return;
    }
    const std::optional<Format> reader = enterprise == 0 ? FormatOf(format) : std::nullopt;
    if (!reader) {
      buffer.Skip(padded);
      InfoNotRecognized(enterprise, format);
      continue;
    }
    if (reader->layout != nullptr && static_cast<uint64_t>(reader->layout->size()) > remaining) {
      if (logger::Enabled(logger::Level::kWarn)) {
        WarnLonger("sRuzu: " + std::string(reader->name) + " length (",
                   static_cast<uint64_t>(reader->layout->size()), remaining);
      }
      return;
    }
    Cursor record(buffer.TakeUpTo(padded));
    switch (reader->reader) {
      case Reader::kLayout:
        appendLayout(record, *reader->layout, out);
        break;
      case Reader::kVni:
        if (appendLayout(record, *reader->layout, out)) {
          out.push_back(Fields().tunnel_type.With(Text::Static("VxLAN")));
        }
        break;
      case Reader::kHeader:
        appendSampledHeader(record, conf, out);
        break;
      case Reader::kRouter:
        Router(record, out);
        break;
      case Reader::kGateway:
        Gateway(record, out);
        break;
      case Reader::kNat:
        Nat(record, out);
        break;
    }
  }
}

RawFields decodeSflow5Flows(Cursor& buffer, const Conf& conf) {
  RawFields out;
  appendSflow5Flows(buffer, conf, out);
  return out;
}

}  // namespace ostrel::decoder::nflow::sflow5
