#pragma once

// For tests: the bodies the enrichment API answers with, a quoted Base64
// text of a gzip-compressed message, made the way the service makes them.

#include <zlib.h>

#include <cstdint>
#include <string>

#include <google/protobuf/message_lite.h>

namespace ostrel::testing::riskiq {

inline std::string Gzip(const std::string& data) {
  z_stream zs{};
  deflateInit2(&zs, 1, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&zs, data.size()), '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  zs.avail_in = static_cast<uInt>(data.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  deflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

inline std::string Base64(const std::string& in) {
  static constexpr char d[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  size_t i = 0;
  for (; i + 3 <= in.size(); i += 3) {
    const uint32_t v = uint32_t{uint8_t(in[i])} << 16 | uint32_t{uint8_t(in[i + 1])} << 8 |
                       uint8_t(in[i + 2]);
    for (int s = 18; s >= 0; s -= 6) out += d[(v >> s) & 63];
  }
  if (in.size() - i == 1) {
    const uint32_t v = uint32_t{uint8_t(in[i])} << 16;
    out += {d[v >> 18], d[(v >> 12) & 63], '=', '='};
  } else if (in.size() - i == 2) {
    const uint32_t v = uint32_t{uint8_t(in[i])} << 16 | uint32_t{uint8_t(in[i + 1])} << 8;
    out += {d[v >> 18], d[(v >> 12) & 63], d[(v >> 6) & 63], '='};
  }
  return out;
}

inline std::string Body(const google::protobuf::MessageLite& message) {
  return "\"" + Base64(Gzip(message.SerializeAsString())) + "\"";
}

}  // namespace ostrel::testing::riskiq
