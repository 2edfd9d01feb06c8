/*
 * Decodes the TCP or UDP header at the cursor into raw fields, and for UDP towards a VXLAN port
 * the VXLAN header behind it. Each decoder checks the minimum size before its first read, so the
 * fixed-part reads that follow need no checks of their own. Values are paired with field
 * descriptions from one shared TransportFields, which gives both protocols the same port fields.
 * The cursor is left behind the last byte consumed, also when a bad TCP header size is refused
 * midway.
 */
#include "decoder/nflow/sflow5/rawheaders.h"

#include "decoder/nflow/sflow5/names.h"
#include "decoder/nflow/sflow5/sflow5_hand_fields.h"

namespace ostrel::decoder::nflow::sflow5 {

namespace {

constexpr size_t kMinTcpHeader = 20;
constexpr size_t kMinUdpHeader = 8;
constexpr size_t kVxlanHeader = 8;
constexpr uint16_t kVxlanPort = 4789;
constexpr uint16_t kVxlanGpePort = 4790;
constexpr uint8_t kVxlanNextProtocolBit = 0x04;

const TransportFields& Fields() {
  return wire::BoundOnce<TransportFields>();
}

}  // namespace

std::expected<RawFields, std::string> decodeRawTCP(Cursor& buffer) {
  if (buffer.Remaining() < kMinTcpHeader) {
    return std::unexpected("packet sample size (" + std::to_string(buffer.Remaining()) +
                           " bytes) shorter than minimum TCP header size (20 bytes)");
  }
  const TransportFields& f = Fields();
  // At least 20 bytes remain, so the fixed part reads in full.
  uint16_t src = 0, dst = 0, word = 0, window = 0, checksum = 0, urgent = 0;
  buffer.ReadU16(src);
  buffer.ReadU16(dst);
  buffer.Skip(8);  // sequence and acknowledgement numbers
  buffer.ReadU16(word);
  // The top four bits count 4-byte words: 0x8018 gives 8, so 32 bytes; the largest header is 60.
  const uint64_t header_size = static_cast<uint64_t>(word >> 12) * 4;
  // Sizes under 20 must be refused here, since the unsigned subtraction for the options would wrap
  // around. The cursor then stands 14 bytes in.
  if (header_size < kMinTcpHeader) {
    return std::unexpected("TCP header size (" + std::to_string(header_size) +
                           " bytes) shorter than minimum TCP header size (20 bytes)");
  }
  buffer.ReadU16(window);
  buffer.ReadU16(checksum);
  buffer.ReadU16(urgent);
  // Options cut off by the end of the sample are no error: the cursor stops at the end and the
  // fields are still returned.
  buffer.Skip(header_size - kMinTcpHeader);  // options, unchecked
  RawFields out;
  out.reserve(7);
  out.push_back(f.src_port.With(src));
  out.push_back(f.dst_port.With(dst));
  out.push_back(f.tcp_header_size.With(header_size));
  // Keeps the nine flag bits, so 0x51FF gives 0x1FF without the size bits.
  out.push_back(f.tcp_flags.With(uint64_t{word} & 0x1FF));
  out.push_back(f.tcp_window.With(window));
  out.push_back(f.tcp_checksum.With(checksum));
  out.push_back(f.tcp_urgent.With(urgent));
  return out;
}

std::expected<RawFields, std::string> decodeRawUDP(Cursor& buffer) {
  if (buffer.Remaining() < kMinUdpHeader) {
    return std::unexpected("packet sample size (" + std::to_string(buffer.Remaining()) +
                           " bytes) shorter than minimum UDP header size (8 bytes)");
  }
  const TransportFields& f = Fields();
  uint16_t src = 0, dst = 0, length = 0, checksum = 0;
  buffer.ReadU16(src);
  buffer.ReadU16(dst);
  buffer.ReadU16(length);
  buffer.ReadU16(checksum);
  RawFields out;
  // Four UDP fields and at most three VXLAN fields.
  out.reserve(7);
  out.push_back(f.src_port.With(src));
  out.push_back(f.dst_port.With(dst));
  out.push_back(f.udp_size.With(length));
  out.push_back(f.udp_checksum.With(checksum));
  // Only the destination port counts. With fewer than 8 bytes behind it, the UDP fields are
  // returned alone and the cursor stays after the UDP header.
  if ((dst == kVxlanPort || dst == kVxlanGpePort) && buffer.Remaining() >= kVxlanHeader) {
    // The flag decides between VXLAN and VXLAN-GPE on either port.
    uint8_t flags = 0;
    buffer.ReadU8(flags);
    out.push_back(f.vxlan_flags.With(flags));
    if ((flags & kVxlanNextProtocolBit) != 0) {
      uint8_t next = 0;
      buffer.Skip(2);
      buffer.ReadU8(next);
      out.push_back(f.vxlan_next_proto.With(next));
    } else {
      // Both branches consume three bytes, so the VNI starts at byte 4 of the VXLAN header either
      // way.
      buffer.Skip(3);
    }
    std::span<const uint8_t> vni;
    buffer.Take(3, vni);
    // Three big-endian bytes: 00 13 88 gives 5000.
    out.push_back(f.vxlan_vni.With(BigBytesToUint64(vni)));
    // The reserved last byte is left unread.
  }
  return out;
}

}  // namespace ostrel::decoder::nflow::sflow5
