#include "decoder/nflow/translate/handlers.h"

#include <cmath>

namespace ostrel::decoder::nflow::translate {
namespace {

const int64_t* AsInt(const RawField& field) {
  return get_if<int64_t>(&field.value);
}
const double* AsDouble(const RawField& field) {
  return get_if<double>(&field.value);
}

// The sRuzu counters say "no reading" with all 32 bits set, whatever type
// the layout reads them as.
constexpr uint64_t kSflowUnknown = 4294967295;


}  // namespace

void Scaled(Record& record, const RawField& field, const Binding& bound, const TranslateSettings&) {
  if (const uint64_t* count = AsUint(field)) record.Set(bound.name, *count * bound.handling->convert.number);
}

void UintUnless(Record& record, const RawField& field, const Binding& bound,
                const TranslateSettings&) {
  if (const uint64_t* value = AsUint(field);
      value != nullptr && *value != bound.handling->convert.number) {
    record.Set(bound.name, *value);
  }
}

void UintRatio(Record& record, const RawField& field, const Binding& bound,
               const TranslateSettings&) {
  if (const uint64_t* value = AsUint(field)) {
    record.Set(bound.name, static_cast<double>(*value) / bound.handling->convert.divisor);
  }
}

void IntRatio(Record& record, const RawField& field, const Binding& bound,
              const TranslateSettings&) {
  if (const int64_t* value = AsInt(field)) {
    record.Set(bound.name, static_cast<double>(*value) / bound.handling->convert.divisor);
  }
}

// Tenths, hundredths and thousandths of a degree arrive as unsigned counts
// or already as floats.
void ScaledTemperature(Record& record, const RawField& field, const Binding& bound,
                       const TranslateSettings&) {
  const double divisor = bound.handling->convert.divisor;
  if (const uint64_t* value = AsUint(field)) {
    record.Set(bound.name, static_cast<double>(*value) / divisor);
  } else if (const double* value = AsDouble(field)) {
    record.Set(bound.name, *value / divisor);
  }
}

// The marker is compared in the value's own type, so a signed -1 is a real
// reading (a cold sensor) rather than all bits set.
void SflowTemperature(Record& record, const RawField& field, const Binding& bound,
                      const TranslateSettings&) {
  const double divisor = bound.handling->convert.divisor;
  double degrees;
  if (const double* value = AsDouble(field)) {
    if (*value == static_cast<double>(kSflowUnknown)) return;
    degrees = *value;
  } else if (const uint64_t* value = AsUint(field)) {
    if (*value == kSflowUnknown) return;
    degrees = static_cast<double>(*value);
  } else if (const int64_t* value = AsInt(field)) {
    if (*value == static_cast<int64_t>(kSflowUnknown)) return;
    degrees = static_cast<double>(*value);
  } else {
    return;
  }
  record.Set(bound.name, degrees / divisor);
}








void PercentF1(Record& record, const RawField& field, const Binding& bound,
               const TranslateSettings&) {
  const double* fraction = AsDouble(field);
  if (fraction == nullptr) return;
  // A fraction near the largest double overflows to infinity, which no
  // document can carry: the field is left out, not the whole record.
  const double percent = *fraction * 100;
  if (std::isfinite(percent)) record.Set(bound.name, percent);
}


void PercentU100No255(Record& record, const RawField& field, const Binding& bound,
                      const TranslateSettings&) {
  if (const uint64_t* value = AsUint(field); value != nullptr && *value != 255) {
    record.Set(bound.name, static_cast<double>(*value));
  }
}

void SflowPercentCs100(Record& record, const RawField& field, const Binding& bound,
                       const TranslateSettings&) {
  if (const int64_t* value = AsInt(field); value != nullptr && *value != -1) {
    record.Set(bound.name, static_cast<double>(*value) / 100);
  }
}

// Both signed extremes but the lowest mark an unknown power factor.
void SflowPowerFactor(Record& record, const RawField& field, const Binding& bound,
                      const TranslateSettings&) {
  if (const int64_t* value = AsInt(field);
      value != nullptr && *value != 2147483647 && *value != -2147483647) {
    record.Set(bound.name, static_cast<double>(*value) / 100);
  }
}

// Whole degrees become a float like the scaled temperatures; anything else
// (a float reading, say) is already in degrees and passes as it is.
void TemperatureC(Record& record, const RawField& field, const Binding& bound,
                  const TranslateSettings&) {
  if (const uint64_t* value = AsUint(field)) {
    record.Set(bound.name, static_cast<double>(*value));
  } else {
    record.Set(bound.name, field.value);
  }
}







// The binary point sits left of the 8 bits; the steps stay in 32-bit floats
// so the percentage is exactly the one a 32-bit reader gets.
void RtcpFraction(Record& record, const RawField& field, const Binding& bound,
                  const TranslateSettings&) {
  const uint64_t* value = AsUint(field);
  if (value == nullptr) return;
  float percent = static_cast<float>(*value);
  percent *= 1.0f / 256.0f;
  percent *= 100.0f;
  record.Set(bound.name, percent);
}

// 16 bits of seconds, then 16 bits of fraction.
void NtpShortFormat(Record& record, const RawField& field, const Binding& bound,
                    const TranslateSettings&) {
  const uint64_t* value = AsUint(field);
  if (value == nullptr) return;
  const float seconds = static_cast<float>(*value >> 16);
  const float fraction = static_cast<float>(*value & 0xFFFF);
  record.Set(bound.name, seconds + fraction / 65536.0f);
}

// -1 says "unknown"; the test is made on the value rounded to tenths, as the
// exporter's own figure may carry float noise, but the value kept is the
// one received.
void SflowCpuLoad(Record& record, const RawField& field, const Binding& bound,
                  const TranslateSettings&) {
  const double* load = AsDouble(field);
  if (load == nullptr || std::round(*load * 10) / 10 == -1) return;
  record.Set(bound.name, *load);
}

}  // namespace ostrel::decoder::nflow::translate
