#pragma once

// The Community ID flow hash, version 1: one text that both directions of a
// flow share, so that records of one connection from different tools or
// different exporters can be matched.

#include <cstdint>
#include <span>
#include <string_view>

#include "decoder/nflow/enrich/sha1_short.h"

namespace ostrel::decoder::nflow::enrich {

// "1:" and the Base64 form (with padding) of a 20-byte digest.
inline constexpr size_t kCommunityIDSize = 30;

// What the identifier of a flow hashes: the seed, the endpoints in their
// canonical order, the protocol and the ports; at most 40 bytes.
struct CommunityIDInput {
  uint8_t bytes[2 + 16 + 16 + 4 + 2];
  uint8_t size = 0;  // 0: the flow has no identifier
  std::span<const uint8_t> span() const { return {bytes, size}; }
};

// The input of the flow's identifier, as CommunityID below takes the flow;
// empty (size 0) where it gives an empty view.
CommunityIDInput CommunityIDInputOf(uint16_t seed, std::span<const uint8_t> src,
                                    std::span<const uint8_t> dst, uint16_t src_port,
                                    uint16_t dst_port, uint8_t proto);

// The identifier's text for the SHA-1 `digest` of its input, into `out`.
std::string_view FormatCommunityID(const uint8_t (&digest)[kSha1Size], char (&out)[kCommunityIDSize]);
// The same into the kCommunityIDSize bytes at `out`.
void FormatCommunityIDTo(const uint8_t (&digest)[kSha1Size], char* out);

// Writes the identifier of the flow into `out` and returns a view of it.
// The addresses are 4 or 16 bytes each (anything else, or two of different
// families, gives an empty view). For protocols 1 (ICMP) and 58 (ICMPv6)
// the ports are the message type and code.
std::string_view CommunityID(uint16_t seed, std::span<const uint8_t> src,
                             std::span<const uint8_t> dst, uint16_t src_port, uint16_t dst_port,
                             uint8_t proto, char (&out)[kCommunityIDSize]);

}  // namespace ostrel::decoder::nflow::enrich
