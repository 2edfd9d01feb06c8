#include "decoder/nflow/sflow5/sflow5_counters.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "decoder/nflow/sflow5/names.h"
#include "decoder/nflow/sflow5/sflow5.h"
#include "logger/logger.h"

namespace ostrel::decoder::nflow::sflow5 {

namespace {

// A record's data format and length come before its data.
constexpr size_t kRecordHeader = 8;

// A format with its layouts made ready for reading: transforms resolved and
// translations bound once, not per record.
struct BoundFormat {
  const CounterFormat* format;
  BoundLayout layout;
  BoundLayout second;  // empty for kLayout
};

// Built on the first counter sample: binding reads the layouts, which are
// only complete once static initialisation is over.
const std::vector<BoundFormat>& BoundFormats() {
  static const std::vector<BoundFormat> bound = [] {
    std::vector<BoundFormat> out;
    const std::span<const CounterFormat> formats = Sflow5CounterFormats();
    out.reserve(formats.size());
    for (const CounterFormat& f : formats) {
      out.push_back(BoundFormat{&f, BoundLayout(*f.layout),
                                f.second != nullptr ? BoundLayout(*f.second) : BoundLayout()});
    }
    return out;
  }();
  return bound;
}

const BoundFormat* Find(uint32_t enterprise, uint32_t format) {
  const std::vector<BoundFormat>& all = BoundFormats();
  const uint64_t key = uint64_t{enterprise} << 32 | format;
  const auto key_of = [](const BoundFormat& b) {
    return uint64_t{b.format->enterprise} << 32 | b.format->format;
  };
  const auto it = std::lower_bound(all.begin(), all.end(), key,
                                   [&](const BoundFormat& b, uint64_t k) { return key_of(b) < k; });
  return it != all.end() && key_of(*it) == key ? &*it : nullptr;
}

// The parts of a message one after another, numbers in decimal.
template <typename... Parts>
std::string Message(const Parts&... parts) {
  std::string out;
  const auto append = [&out](const auto& part) {
    if constexpr (std::is_integral_v<std::decay_t<decltype(part)>>) {
      out += std::to_string(part);
    } else {
      out += part;
    }
  };
  (append(parts), ...);
  return out;
}

void WarnRecordTooLong(uint32_t enterprise, uint32_t format, uint64_t length, size_t remaining) {
  if (!logger::Enabled(logger::Level::kWarn)) return;
  logger::L().Warn(
      logger::Kind("sRuzu: counter data length longer than remaining unprocessed data!"),
      Message("sRuzu: counter data (enterprise: ", enterprise, ", format: ", format, ") length (",
              length, " bytes) longer than remaining unprocessed data (", remaining, " bytes)!"));
}

void WarnLayoutTooLong(std::string_view name, int64_t size, size_t remaining) {
  if (!logger::Enabled(logger::Level::kWarn)) return;
  logger::L().Warn(
      logger::Kind("sRuzu: counter record length longer than remaining unprocessed data!"),
      Message("sRuzu: ", name, " length (", size,
              " bytes) longer than remaining unprocessed data (", remaining, " bytes)!"));
}

void InfoNotRecognized(uint32_t enterprise, uint32_t format) {
  if (!logger::Enabled(logger::Level::kInfo)) return;
  logger::L().Info(logger::Kind("sRuzu: counter sample type not recognized!"),
                   Message("sRuzu: counter sample type, enterprise: ", enterprise,
                           ", format: ", format, ", not recognized!"));
}

// Reads `layout` from `bytes` and appends its fields; `scratch` is the
// reused list the reader fills. A record too short for its layout gives
// nothing (the reader has warned).
void ReadInto(std::span<const uint8_t> bytes, const BoundLayout& layout, RawFields& scratch,
              RawFields& out) {
  Cursor cursor(bytes);
  if (!decodeRawFields(cursor, layout, scratch)) return;
  out.insert(out.end(), std::make_move_iterator(scratch.begin()),
             std::make_move_iterator(scratch.end()));
}

// An optical module: the module part, a lane count, then lanes of a fixed
// size. The keys of a lane do not name the lane, so only the first is read.
void ReadSfp(std::span<const uint8_t> data, const BoundFormat& f, RawFields& scratch,
             RawFields& out) {
  const size_t module = static_cast<size_t>(f.layout.size());
  const size_t lane = static_cast<size_t>(f.second.size());
  if (data.size() < module) return;
  ReadInto(data.first(module), f.layout, scratch, out);
  const std::span<const uint8_t> lanes = data.subspan(module);
  if (lanes.size() < 4 + lane) return;
  ReadInto(lanes.subspan(4, lane), f.second, scratch, out);  // the lane count is not needed
}

// The host's adapters: a count, then per adapter an interface index, a count
// of MAC addresses and the addresses, each padded to 8 bytes. The first
// adapter's index and first address are read.
void ReadHostAdapters(std::span<const uint8_t> data, const BoundFormat& f, RawFields& scratch,
                      RawFields& out) {
  const size_t index = static_cast<size_t>(f.layout.size());
  const size_t mac = static_cast<size_t>(f.second.size());
  if (data.size() < 4 + index + 4 + mac) return;
  ReadInto(data.subspan(4, index), f.layout, scratch, out);
  // An adapter without an address is followed by the next adapter, whose
  // index and count are no MAC address: the index stands alone then.
  const uint64_t addresses = BigBytesToUint64(data.subspan(4 + index, 4));
  if (addresses == 0) return;
  ReadInto(data.subspan(4 + index + 4, mac), f.second, scratch, out);
}

}  // namespace

RawFields decodeSflow5Counters(Cursor& buffer, const Conf& /*conf*/) {
  RawFields out;
  RawFields scratch;
  const uint64_t count = BigBytesToUint64(buffer.TakeUpTo(4));
  // Every record takes at least its header, so the loop ends with the bytes
  // whatever the count says.
  for (uint64_t i = 0; i < count && buffer.Remaining() >= kRecordHeader; ++i) {
    uint32_t data_format = 0;
    uint32_t length = 0;
    buffer.ReadU32(data_format);
    buffer.ReadU32(length);
    const uint32_t enterprise = data_format >> 12;
    const uint32_t format = data_format & 0xFFF;
    // 64 bits: a length of 4,294,967,293 or more rounds to 2^32.
    const uint64_t rounded = (uint64_t{length} + 3) / 4 * 4;
    const size_t remaining = buffer.Remaining();
    if (rounded > remaining) {
      WarnRecordTooLong(enterprise, format, rounded, remaining);
      break;
    }
    const BoundFormat* f = Find(enterprise, format);
    if (f == nullptr) {
      buffer.Skip(static_cast<size_t>(rounded));
      InfoNotRecognized(enterprise, format);
      continue;
    }
    if (f->format->decoding == CounterDecoding::kLayout &&
        static_cast<uint64_t>(f->layout.size()) > remaining) {
      WarnLayoutTooLong(f->format->name, f->layout.size(), remaining);
      break;
    }
    std::span<const uint8_t> data;
    buffer.Take(static_cast<size_t>(rounded), data);
    switch (f->format->decoding) {
      case CounterDecoding::kLayout:
        ReadInto(data, f->layout, scratch, out);
        break;
      case CounterDecoding::kSfp:
        ReadSfp(data, *f, scratch, out);
        break;
      case CounterDecoding::kHostAdapters:
        ReadHostAdapters(data, *f, scratch, out);
        break;
    }
  }
  return out;
}

}  // namespace ostrel::decoder::nflow::sflow5
