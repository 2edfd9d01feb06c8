#pragma once

#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <vector>

namespace ostrel::utils::gziputils {

// Decompresses a gzip stream held in memory. Members that follow each other
// decompress to the concatenation of their contents. A bad header, damaged
// compressed data, a trailer whose checksum or length does not match, a
// stream cut short, bytes after the last member that do not start another
// valid member, and the empty input are errors, and then nothing of the
// output is returned. The output is not limited in size.
std::expected<std::vector<uint8_t>, std::string> Gunzip(std::span<const uint8_t> data);

// The same, refusing a stream that decompresses to more than `limit` bytes:
// decompression stops as soon as the output passes it, so a small input
// cannot claim more memory than the caller allows. The error then says
// "gzip: decompressed size above the limit of N bytes".
std::expected<std::vector<uint8_t>, std::string> Gunzip(std::span<const uint8_t> data,
                                                        size_t limit);

}  // namespace ostrel::utils::gziputils
