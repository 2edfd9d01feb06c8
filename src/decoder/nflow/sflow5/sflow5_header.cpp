// The packet header that a sampled_header flow record carries: parsed in
// place, front to back, one layer after the other. Each layer checks that
// its header fits in what remains and otherwise ends the parse quietly.

#include <string>
#include <utility>

#include "decoder/nflow/sflow5/names.h"
#include "decoder/nflow/sflow5/rawheaders.h"
#include "decoder/nflow/sflow5/sflow5_hand_fields.h"
#include "decoder/nflow/template/protocol/protocol.h"
#include "decoder/nflow/template/sflow5_flow_layouts.h"

namespace ostrel::decoder::nflow::sflow5 {

namespace {

constexpr size_t kRecordFixedBytes = 16;  // header protocol and three lengths
constexpr uint64_t kEthernetIso88023 = 1;
constexpr size_t kEthernetHeader = 14;
constexpr size_t kVlanTag = 4;
constexpr size_t kIPv4Header = 20;
constexpr size_t kIPv6Header = 40;
constexpr size_t kPppoeDiscovery = 6;
constexpr size_t kPppoeSession = 8;

constexpr uint16_t kEtherIPv4 = 0x0800;
constexpr uint16_t kEtherIPv6 = 0x86DD;
constexpr uint16_t kEtherVlan = 0x8100;
constexpr uint16_t kEtherQinQ = 0x88A8;
constexpr uint16_t kEtherPppoeDiscovery = 0x8863;
constexpr uint16_t kEtherPppoeSession = 0x8864;
constexpr uint16_t kPppIPv4 = 0x0021;
constexpr uint16_t kPppIPv6 = 0x0057;
constexpr uint8_t kTcp = 6;
constexpr uint8_t kUdp = 17;

struct HeaderLayouts {
  BoundLayout payload_size{templates::SRuzu5SampledHeaderPayloadSize};
  BoundLayout macs{templates::protocol::EthernetIso88023Mac};
};

const HeaderLayouts& Layouts() {
  return wire::BoundOnce<HeaderLayouts>();
}

const PacketHeaderFields& Fields() {
  return wire::BoundOnce<PacketHeaderFields>();
}

// The three fields of one VLAN tag, the outer (S) or the inner (C) one.
struct TagFields {
  const HandField& pcp;
  const HandField& dei;
  const HandField& id;
};

IPAddr Address(Cursor& h, size_t width) {
  return IPAddr(h.TakeUpTo(width));
}
// The source address, then the destination, `width` bytes each.
void Addresses(Cursor& h, size_t width, RawFields& out) {
  const PacketHeaderFields& f = Fields();
  out.push_back(f.src.With(Address(h, width)));
  out.push_back(f.dst.With(Address(h, width)));
}

Text HexText(std::span<const uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  return Text::Build(bytes.size() * 2, [bytes](char* out) {
    for (uint8_t b : bytes) {
      *out++ = kDigits[b >> 4];
      *out++ = kDigits[b & 0xF];
    }
  });
}

void Tag(const TagFields& names, uint16_t tci, RawFields& out) {
  const VlanTag tag = decodeVlanTag(tci);
  out.push_back(names.pcp.With(tag.pcp));
  out.push_back(names.dei.With(tag.dei));
  out.push_back(names.id.With(tag.id));
}

// TCP or UDP behind the IP header; a transport header that does not parse
// adds nothing.
void Transport(Cursor& h, uint64_t protocol, RawFields& out) {
  std::expected<RawFields, std::string> fields;
  if (protocol == kTcp) {
    fields = decodeRawTCP(h);
  } else if (protocol == kUdp) {
    fields = decodeRawUDP(h);
  } else {
    return;
  }
  if (!fields) return;
  for (RawField& f : *fields) out.push_back(std::move(f));
}

// The sizes of an IP packet: the whole, its header (as the version's layer
// gives it) and what follows the header.
void Sizes(uint64_t packet, Value header, uint64_t payload, RawFields& out) {
  const PacketHeaderFields& f = Fields();
  out.push_back(f.packet_size.With(packet));
  out.push_back(f.header_size.With(std::move(header)));
  out.push_back(f.payload.With(payload));
}

// The IPv4 fields from the type-of-service byte on; the first word `w` has
// been read. Returns the protocol.
uint8_t IPv4Body(Cursor& h, uint32_t w, RawFields& out) {
  const PacketHeaderFields& f = Fields();
  out.push_back(f.tos.With(uint64_t{w >> 16 & 0xFF}));
  out.push_back(f.frag_id.With(uint64_t{h.U16()}));
  const uint16_t frag = h.U16();
  out.push_back(f.frag_flags.With(uint64_t{static_cast<uint64_t>(frag >> 13)}));
  out.push_back(f.frag_offset.With(uint64_t{frag & 0x1FFFu}));
  out.push_back(f.ttl.With(uint64_t{h.U8()}));
  const uint8_t protocol = h.U8();
  out.push_back(f.proto.With(uint64_t{protocol}));
  out.push_back(f.checksum.With(uint64_t{h.U16()}));
  Addresses(h, 4, out);
  return protocol;
}

void IPv4(Cursor& h, RawFields& out) {
  const PacketHeaderFields& f = Fields();
  if (h.Remaining() < kIPv4Header) return;
  const uint32_t w = h.U32();
  out.push_back(f.ip_version.With(uint64_t{w >> 28}));
  const uint64_t header = (w >> 24 & 0xF) * 4;
  const uint64_t total = w & 0xFFFF;
  if (header < kIPv4Header || total < header) return;
  Sizes(total, header, total - header, out);
  const uint8_t protocol = IPv4Body(h, w, out);
  h.Skip(header - kIPv4Header);  // options
  Transport(h, protocol, out);
}

// The IPv6 fields of the first word.
void IPv6Word(uint32_t w, RawFields& out) {
  const PacketHeaderFields& f = Fields();
  out.push_back(f.ip_version.With(uint64_t{w >> 28}));
  out.push_back(f.tos.With(uint64_t{w >> 20 & 0xFF}));
  out.push_back(f.flow_label.With(uint64_t{w & 0xFFFFF}));
}

// Next header, hop limit and the addresses; returns the next header.
uint8_t IPv6Rest(Cursor& h, RawFields& out) {
  const PacketHeaderFields& f = Fields();
  const uint8_t next = h.U8();
  out.push_back(f.proto.With(uint64_t{next}));
  out.push_back(f.ttl.With(uint64_t{h.U8()}));
  Addresses(h, 16, out);
  return next;
}

// Extension headers are not followed: one ends the parse with its number
// as the protocol.
void IPv6(Cursor& h, RawFields& out) {
  if (h.Remaining() < kIPv6Header) return;
  IPv6Word(h.U32(), out);
  const uint16_t payload = h.U16();
  // The fixed header's size stands in the records as a signed number.
  Sizes(uint64_t{payload} + kIPv6Header, int64_t{kIPv6Header}, payload, out);
  Transport(h, IPv6Rest(h, out), out);
}

void PppoeFields(Cursor& h, RawFields& out) {
  const PacketHeaderFields& f = Fields();
  h.Skip(1);  // version and type
  out.push_back(f.pppoe_code.With(uint64_t{h.U8()}));
  out.push_back(f.pppoe_session.With(uint64_t{h.U16()}));
  out.push_back(f.pppoe_size.With(uint64_t{h.U16()}));
}

// A PPPoE session carries IP without its length fields. An IPv4 header whose
// length field is below 5 ends the parse behind its fields, as on Ethernet.
void PppoeSession(Cursor& h, RawFields& out) {
  const PacketHeaderFields& f = Fields();
  if (h.Remaining() < kPppoeSession) return;
  PppoeFields(h, out);
  const uint16_t ppp = h.U16();
  if (ppp == kPppIPv4) {
    if (h.Remaining() < kIPv4Header) return;
    const uint32_t w = h.U32();
    out.push_back(f.ip_version.With(uint64_t{w >> 28}));
    const uint8_t protocol = IPv4Body(h, w, out);
    const uint64_t header = (w >> 24 & 0xF) * 4;
    if (header < kIPv4Header) return;
    h.Skip(header - kIPv4Header);
    Transport(h, protocol, out);
  } else if (ppp == kPppIPv6) {
    if (h.Remaining() < kIPv6Header) return;
    IPv6Word(h.U32(), out);
    out.push_back(f.payload.With(uint64_t{h.U16()}));
    Transport(h, IPv6Rest(h, out), out);
  }
}

// Ethernet, VLAN tags, then the network layer. Every tag takes 4 bytes, so
// the tag loop ends with the header's bytes.
void Ethernet(Cursor& h, RawFields& out) {
  const PacketHeaderFields& f = Fields();
  const TagFields s_tag{f.s_tag_pcp, f.s_tag_dei, f.s_tag_id};
  const TagFields c_tag{f.c_tag_pcp, f.c_tag_dei, f.c_tag_id};
  appendLayout(h, Layouts().macs, out);
  uint16_t ether_type = h.U16();
  while (true) {
    switch (ether_type) {
      case kEtherVlan:
      case kEtherQinQ: {
        if (h.Remaining() < kVlanTag) return;
        const uint16_t tci = h.U16();
        ether_type = h.U16();
        if (ether_type == kEtherVlan || ether_type == kEtherQinQ) {
          Tag(s_tag, tci, out);
          if (h.Remaining() < kVlanTag) return;
          const uint16_t inner = h.U16();
          ether_type = h.U16();
          Tag(c_tag, inner, out);
        } else {
          Tag(c_tag, tci, out);
        }
        continue;
      }
      case kEtherIPv4:
        return IPv4(h, out);
      case kEtherIPv6:
        return IPv6(h, out);
      case kEtherPppoeDiscovery:
        if (h.Remaining() >= kPppoeDiscovery) PppoeFields(h, out);
        return;
      case kEtherPppoeSession:
        return PppoeSession(h, out);
      default:  // 0, an 802.3 length, or a type not parsed
        return;
    }
  }
}

}  // namespace

// A record shorter than its fixed 16 bytes yields nothing; the record loop
// has framed it, so the next record is still read from its own place.
void appendSampledHeader(Cursor& record, const Conf& conf, RawFields& out) {
  if (record.Remaining() < kRecordFixedBytes) return;
  const PacketHeaderFields& f = Fields();
  const uint64_t protocol = readWord(record);
  out.push_back(f.header_proto.With(protocol));
  appendLayout(record, Layouts().payload_size, out);
  // The header bytes are the rest of the record, its padding included.
  Cursor header(record.Rest());
  record.SkipToEnd();
  if (conf.SflowFlowsKeepSamples) out.push_back(f.section.With(HexText(header.Rest())));
  if (protocol != kEthernetIso88023 || header.Remaining() < kEthernetHeader) return;
  Ethernet(header, out);
}

}  // namespace ostrel::decoder::nflow::sflow5
