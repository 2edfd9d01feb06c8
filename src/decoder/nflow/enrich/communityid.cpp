#include "decoder/nflow/enrich/communityid.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#include "decoder/nflow/enrich/sha1_short.h"
#include "utils/base64/base64.h"

namespace ostrel::decoder::nflow::enrich {
namespace {

constexpr uint8_t kICMP = 1;
constexpr uint8_t kICMPv6 = 58;

// The message type that answers `type`, for the request/response pairs whose
// two directions belong to one flow; -1 for a type that has no counterpart
// (the flow is then one-way and its endpoints keep their order).
int Counterpart(uint8_t proto, uint16_t type) {
  if (proto == kICMP) {
    switch (type) {
      case 0: return 8;    // echo reply / request
      case 8: return 0;
      case 9: return 10;   // router advertisement / solicitation
      case 10: return 9;
      case 13: return 14;  // timestamp
      case 14: return 13;
      case 15: return 16;  // information
      case 16: return 15;
      case 17: return 18;  // address mask
      case 18: return 17;
      default: return -1;
    }
  }
  switch (type) {
    case 128: return 129;  // echo request / reply
    case 129: return 128;
    case 130: return 131;  // multicast listener query / report
    case 131: return 130;
    case 133: return 134;  // router solicitation / advertisement
    case 134: return 133;
    case 135: return 136;  // neighbour solicitation / advertisement
    case 136: return 135;
    case 139: return 140;  // node information query / response
    case 140: return 139;
    case 144: return 145;  // home agent address discovery
    case 145: return 144;
    default: return -1;
  }
}

// An address of `N` bytes as a number, its first byte the most
// significant: numbers compare as memcmp compares the bytes.
template <size_t N>
auto AddressNumber(const uint8_t* at) {
  if constexpr (N == 4) {
    uint32_t v;
    std::memcpy(&v, at, 4);
    return std::endian::native == std::endian::little ? __builtin_bswap32(v) : v;
  } else {
    uint64_t hi;
    uint64_t lo;
    std::memcpy(&hi, at, 8);
    std::memcpy(&lo, at + 8, 8);
    if constexpr (std::endian::native == std::endian::little) {
      hi = __builtin_bswap64(hi);
      lo = __builtin_bswap64(lo);
    }
    return std::pair{hi, lo};  // compared the high word first
  }
}

// The canonical order of the endpoints and the input's bytes, for
// addresses of `N` bytes: the sizes known, the compare and the copies
// take a few instructions each.
template <size_t N>
void Fill(CommunityIDInput& input, uint16_t seed, const uint8_t* src, const uint8_t* dst,
          uint16_t src_port, uint16_t dst_port, uint8_t proto, bool one_way) {
  // Canonical order: the lower address (then the lower port) first.
  const auto a = AddressNumber<N>(src);
  const auto b = AddressNumber<N>(dst);
  if (!(one_way || a < b || (a == b && src_port < dst_port))) {
    std::swap(src, dst);
    std::swap(src_port, dst_port);
  }
  uint8_t* const bytes = input.bytes;
  bytes[0] = static_cast<uint8_t>(seed >> 8);
  bytes[1] = static_cast<uint8_t>(seed);
  std::memcpy(bytes + 2, src, N);
  std::memcpy(bytes + 2 + N, dst, N);
  uint8_t* const tail = bytes + 2 + 2 * N;
  tail[0] = proto;
  tail[1] = 0;
  tail[2] = static_cast<uint8_t>(src_port >> 8);
  tail[3] = static_cast<uint8_t>(src_port);
  tail[4] = static_cast<uint8_t>(dst_port >> 8);
  tail[5] = static_cast<uint8_t>(dst_port);
  input.size = static_cast<uint8_t>(2 + 2 * N + 6);
}

}  // namespace

CommunityIDInput CommunityIDInputOf(uint16_t seed, std::span<const uint8_t> src,
                                    std::span<const uint8_t> dst, uint16_t src_port,
                                    uint16_t dst_port, uint8_t proto) {
  CommunityIDInput input;
  if ((src.size() != 4 && src.size() != 16) || src.size() != dst.size()) return input;
  bool one_way = false;
  if (proto == kICMP || proto == kICMPv6) {
    const int answer = Counterpart(proto, src_port);
    if (answer >= 0) {
      dst_port = static_cast<uint16_t>(answer);
    } else {
      one_way = true;
    }
  }
  if (src.size() == 4) {
    Fill<4>(input, seed, src.data(), dst.data(), src_port, dst_port, proto, one_way);
  } else {
    Fill<16>(input, seed, src.data(), dst.data(), src_port, dst_port, proto, one_way);
  }
  return input;
}

void FormatCommunityIDTo(const uint8_t (&digest)[kSha1Size], char* out) {
  out[0] = '1';
  out[1] = ':';
  static_assert(kCommunityIDSize == 2 + utils::base64::EncodedSize(kSha1Size));
  utils::base64::EncodeBase64To(out + 2, digest);
}

std::string_view FormatCommunityID(const uint8_t (&digest)[kSha1Size],
                                   char (&out)[kCommunityIDSize]) {
  FormatCommunityIDTo(digest, out);
  return {out, kCommunityIDSize};
}

std::string_view CommunityID(uint16_t seed, std::span<const uint8_t> src,
                             std::span<const uint8_t> dst, uint16_t src_port, uint16_t dst_port,
                             uint8_t proto, char (&out)[kCommunityIDSize]) {
  const CommunityIDInput input = CommunityIDInputOf(seed, src, dst, src_port, dst_port, proto);
  if (input.size == 0) return {};
  // At most 40 bytes: always one block.
  uint8_t digest[kSha1Size];
  Sha1Short(input.span(), digest);
  return FormatCommunityID(digest, out);
}

}  // namespace ostrel::decoder::nflow::enrich
