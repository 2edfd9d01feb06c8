#include "utils/gziputils/gziputils.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <cstddef>
#include <new>

namespace ostrel::utils::gziputils {
namespace {

// Deflate cannot expand data by more than about this factor, so a trailer
// length above it is a lie and is not trusted for the first allocation.
constexpr size_t kMaxRatio = 1032;
// The largest first allocation; beyond it the output grows as it fills.
constexpr size_t kMaxInitial = size_t{64} << 20;
constexpr size_t kMinInitial = 4096;

// A size to start the output with: the length in the last trailer (the
// content length modulo 2^32 of a one-member stream) when it is believable,
// else a few times the input.
size_t InitialSize(std::span<const uint8_t> data) {
  if (data.size() >= 18) {
    const uint8_t* p = data.data() + data.size() - 4;
    const size_t isize = size_t{p[0]} | size_t{p[1]} << 8 | size_t{p[2]} << 16 | size_t{p[3]} << 24;
    if (isize / kMaxRatio <= data.size() && isize < kMaxInitial) {
      // One spare byte lets inflate report the end without a second call
      // for more room.
      return std::max(isize + 1, kMinInitial);
    }
  }
  return std::clamp(data.size() * 4, kMinInitial, kMaxInitial);
}

class Inflater {
 public:
  Inflater() { ok_ = inflateInit2(&zs_, 16 + MAX_WBITS) == Z_OK; }
  ~Inflater() {
    if (ok_) inflateEnd(&zs_);
  }
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;

  bool ok() const { return ok_; }
  z_stream& zs() { return zs_; }

 private:
  z_stream zs_{};
  bool ok_ = false;
};

std::string ZlibError(const z_stream& zs, int rc) {
  if (rc == Z_MEM_ERROR) return "gzip: out of memory";
  std::string text = "gzip: ";
  text += zs.msg != nullptr ? zs.msg : "invalid stream";
  return text;
}

}  // namespace

std::expected<std::vector<uint8_t>, std::string> Gunzip(std::span<const uint8_t> data) {
  return Gunzip(data, SIZE_MAX - 1);
}

std::expected<std::vector<uint8_t>, std::string> Gunzip(std::span<const uint8_t> data,
                                                        size_t limit) {
  // One byte of room beyond the limit tells a stream of exactly `limit`
  // bytes from a longer one.
  const size_t room = limit + 1;
  if (data.empty()) return std::unexpected("gzip: empty input");

  Inflater inflater;
  if (!inflater.ok()) return std::unexpected("gzip: cannot initialise the decompressor");
  z_stream& zs = inflater.zs();

  std::vector<uint8_t> out;
  size_t produced = 0;
  const uint8_t* next = data.data();
  size_t remaining = data.size();  // input not yet handed to zlib
  try {
    out.resize(std::min(InitialSize(data), room));
    for (;;) {
      // zlib counts in 32 bits: hand over input and room in slices.
      if (zs.avail_in == 0 && remaining > 0) {
        const size_t slice = std::min<size_t>(remaining, UINT_MAX);
        zs.next_in = const_cast<Bytef*>(next);
        zs.avail_in = static_cast<uInt>(slice);
        next += slice;
        remaining -= slice;
      }
      if (produced == out.size()) out.resize(std::min(out.size() * 2, room));
      zs.next_out = out.data() + produced;
      zs.avail_out = static_cast<uInt>(std::min<size_t>(out.size() - produced, UINT_MAX));

      const int rc = inflate(&zs, Z_NO_FLUSH);
      produced = static_cast<size_t>(zs.next_out - out.data());
      if (produced > limit) {
        return std::unexpected("gzip: decompressed size above the limit of " +
                               std::to_string(limit) + " bytes");
      }

      if (rc == Z_STREAM_END) {
        // One member is complete, trailer checked. Whatever follows must be
        // another member: a bad header there is an error like any other.
        if (zs.avail_in == 0 && remaining == 0) break;
        if (inflateReset(&zs) != Z_OK) return std::unexpected(ZlibError(zs, Z_STREAM_ERROR));
        continue;
      }
      if (rc == Z_OK) continue;
      if (rc == Z_BUF_ERROR) {
        // No progress: either the output is full (grown above) or the input
        // ran out before the member ended.
        if (zs.avail_in == 0 && remaining == 0) {
          return std::unexpected("gzip: unexpected end of stream");
        }
        continue;
      }
      return std::unexpected(ZlibError(zs, rc));
    }
  } catch (const std::bad_alloc&) {
    return std::unexpected("gzip: out of memory");
  }
  out.resize(produced);
  return out;
}

}  // namespace ostrel::utils::gziputils
