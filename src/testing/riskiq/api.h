#pragma once

// For tests: the bodies the enrichment API answers with, a quoted Base64
// text of a gzip-compressed message, made the way the service makes them.

#include <zlib.h>

#include <string>

#include <google/protobuf/message_lite.h>

#include "utils/base64/base64.h"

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

inline std::string Body(const google::protobuf::MessageLite& message) {
  return "\"" + ::ostrel::utils::base64::EncodeBase64(Gzip(message.SerializeAsString())) + "\"";
}

}  // namespace ostrel::testing::riskiq
