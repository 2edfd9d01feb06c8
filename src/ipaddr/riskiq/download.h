#pragma once

// One download from the enrichment API: an authenticated GET whose body is
// a quoted Base64 text of a gzip-compressed protobuf message. Both
// enrichers share it; each brings its label and decodes its own message.

#include <cstddef>
#include <cstdint>
#include <expected>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "logger/logger.h"

namespace ostrel::ipaddr::riskiq {

// The most bytes a download may decompress to. Real tables decompress to
// a few megabytes; past this the download is refused and the tables stay.
inline constexpr size_t kMaxDecompressed = size_t{64} << 20;  // 64 MiB

// The longest body that can hold kMaxDecompressed bytes or fewer: their
// Base64 with gzip's overhead for incompressible data and the two quotes.
// A longer body is refused while it is read.
constexpr size_t MaxBodyFor(size_t decompressed) {
  const size_t gzipped = decompressed + decompressed / 1000 + 1024;
  return (gzipped + 2) / 3 * 4 + 2;
}

struct Endpoint {
  std::string url;
  std::string user;
  std::string key;  // a secret: sent, never logged
  int64_t timeoutSeconds = 180;  // the whole exchange; 0 or less: no limit
  // Without that limit, a server that sends nothing for this long ends the
  // exchange: a slow download goes on as long as it takes, one that hangs
  // does not hold the refresh, or the start that waits for it, for good.
  int64_t stallSeconds = 30;
};

// What a download writes in its log lines.
struct Labels {
  std::string_view label;  // "RiskIQ ASNs"
  std::string_view db;     // "ASN": "Fetching ASN DB from ..."
};

// Runs the download and answers the decompressed message, or the error text
// of the step that failed, beginning with the label. Logs the start, the
// size received and (at debug) the size decompressed. A stop request aborts
// the exchange.
std::expected<std::vector<uint8_t>, std::string> Download(const logger::Logger& log,
                                                          const Labels& labels,
                                                          const Endpoint& endpoint,
                                                          size_t maxDecompressed,
                                                          std::stop_token stop = {});

}  // namespace ostrel::ipaddr::riskiq
