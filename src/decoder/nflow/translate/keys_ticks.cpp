#include "decoder/nflow/translate/direct.h"
#include "decoder/nflow/translate/handlers.h"

#include <optional>
#include <span>

namespace ostrel::decoder::nflow::translate {
namespace {

using utils::timeutils::TimeTicksConv;
using utils::timeutils::Unit;

// The counters of the integer time kinds. Some vendors send durations
// signed; a non-negative one is the same count, a negative one no count at
// all.
std::optional<uint64_t> Count(const RawField& field) {
  if (const uint64_t* u = AsUint(field)) return *u;
  if (const int64_t* s = get_if<int64_t>(&field.value); s != nullptr && *s >= 0) {
    return static_cast<uint64_t>(*s);
  }
  return std::nullopt;
}

constexpr uint64_t kUnknownCounter = 4294967295;

uint32_t Big32(std::span<const uint8_t, 4> b) {
  return uint32_t{b[0]} << 24 | uint32_t{b[1]} << 16 | uint32_t{b[2]} << 8 | uint32_t{b[3]};
}

// Seconds from 1900, where NTP time starts, to 1970, in nanoseconds.
constexpr uint64_t kNtpToUnixNanos = 2208988800ULL * 1000000000ULL;

// Nanoseconds since 1970 of an NTP-format timestamp: 4 bytes of seconds since
// 1900, then 4 bytes of binary fraction, both big-endian. The fraction is
// converted exactly and truncated to whole nanoseconds, so a time just below
// a whole second never reads as the next second; the product of the fraction
// and 10^9 stays below 2^62. A time before 1970 wraps around modulo 2^64.
std::optional<uint64_t> NtpNanos(std::span<const uint8_t> bytes) {
  if (bytes.size() != 8) return std::nullopt;
  const uint64_t seconds = Big32(bytes.subspan<0, 4>());
  const uint64_t fraction = Big32(bytes.subspan<4, 4>());
  return seconds * 1000000000ULL + ((fraction * 1000000000ULL) >> 32) - kNtpToUnixNanos;
}

}  // namespace

template <typename Out>
void Duration(Out& record, const RawField& field, const Binding& bound,
              const TranslateSettings& settings) {
  const Unit from = bound.handling->convert.unit;
  if (const auto count = Count(field)) {
    record.Set(bound.name, TimeTicksConv(*count, std::optional<Unit>(from), settings.duration));
  }
}
OSTREL_TRANSLATE_BOTH_FORMS(Duration);

void PointInTime(Record& record, const RawField& field, const Binding& bound,
              const TranslateSettings& settings) {
  const Unit from = bound.handling->convert.unit;
  if (const auto count = Count(field)) {
    record.Set(bound.name, TimeTicksConv(*count, std::optional<Unit>(from), settings.timestamp));
  }
}

// A counter that is converted to the duration precision unless it is
// unknown.
void CounterDuration(Record& record, const RawField& field, const Binding& bound,
              const TranslateSettings& settings) {
  const Unit from = bound.handling->convert.unit;
  if (const auto count = Count(field); count && *count != kUnknownCounter) {
    record.Set(bound.name, TimeTicksConv(*count, std::optional<Unit>(from), settings.duration));
  }
}

// A counter that keeps the unit it was sent in unless it is unknown.
void CounterAsSent(Record& record, const RawField& field, const Binding& bound,
                   const TranslateSettings&) {
  if (const auto count = Count(field); count && *count != kUnknownCounter) {
    record.Set(bound.name, *count);
  }
}















void EpochNtp(Record& record, const RawField& field, const Binding& bound,
              const TranslateSettings& settings) {
  const Bytes* bytes = get_if<Bytes>(&field.value);
  if (bytes == nullptr) return;
  if (const auto nanos = NtpNanos(*bytes)) {
    record.Set(bound.name,
               TimeTicksConv(*nanos, std::optional<Unit>(Unit::kNs), settings.timestamp));
  }
}

}  // namespace ostrel::decoder::nflow::translate
