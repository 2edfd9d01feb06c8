/*
 * Builds the identifier in three stages: the endpoints are ordered and packed into a padded block,
 * the block is hashed, and the digest becomes text. CommunityID runs all three, while the other
 * functions expose single stages for callers that hash on their own.
 */
#include "decoder/nflow/enrich/communityid.h"

#include <cstdint>

#include "decoder/nflow/enrich/sha1_short.h"
#include "utils/base64/base64.h"

namespace ostrel::decoder::nflow::enrich {

// The pairs are symmetric, so both directions hash alike: an echo request gives ports 8 and 0, its
// reply 0 and 8, and ordering the endpoints makes them equal. Any protocol other than 1 is read as
// ICMPv6, so callers check it first.
int CommunityIDCounterpart(uint8_t proto, uint16_t type) {
  if (proto == kCommunityIDICMP) {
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

CommunityIDInput CommunityIDInputOf(uint16_t seed, std::span<const uint8_t> src,
                                    std::span<const uint8_t> dst, uint16_t src_port,
                                    uint16_t dst_port, uint8_t proto) {
  CommunityIDInput input;
  FillCommunityIDInput(input, seed, src, dst, src_port, dst_port, proto);
  return input;
}

// The view points into `out`, has no terminating zero and lasts only as long as that buffer.
std::string_view FormatCommunityID(const uint8_t (&digest)[kSha1Size],
                                   char (&out)[kCommunityIDSize]) {
  FormatCommunityIDTo(digest, out);
  return {out, kCommunityIDSize};
}

std::string_view CommunityID(uint16_t seed, std::span<const uint8_t> src,
                             std::span<const uint8_t> dst, uint16_t src_port, uint16_t dst_port,
                             uint8_t proto, char (&out)[kCommunityIDSize]) {
  const CommunityIDInput input = CommunityIDInputOf(seed, src, dst, src_port, dst_port, proto);
  // Unsupported addresses leave the block unfilled, so it must not be hashed; `out` stays
  // untouched.
  if (input.size == 0) return {};
  // At most 40 bytes: always one block.
  uint8_t digest[kSha1Size];
  // The padding is already in place: IPv6 input is 2 + 32 + 6 = 40 bytes, then 0x80, with the bit
  // length 320 closing the 64-byte block.
  Sha1Padded(input.bytes, input.size, digest);
  return FormatCommunityID(digest, out);
}

}  // namespace ostrel::decoder::nflow::enrich
