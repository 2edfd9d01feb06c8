#include "decoder/nflow/decode/translate_numeric.h"

#include <cmath>

namespace ostrel::decoder::nflow::decode::keys {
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

// record[name] = the unsigned value / divisor as a double.
void UintRatio(Record& record, const RawField& field, const Binding& bound, double divisor) {
  if (const uint64_t* value = AsUint(field)) {
    record.Set(bound.name, static_cast<double>(*value) / divisor);
  }
}

// record[name] = the signed value / divisor as a double.
void IntRatio(Record& record, const RawField& field, const Binding& bound, double divisor) {
  if (const int64_t* value = AsInt(field)) {
    record.Set(bound.name, static_cast<double>(*value) / divisor);
  }
}

// Tenths, hundredths and thousandths of a degree arrive as unsigned counts
// or already as floats.
void ScaledTemperature(Record& record, const RawField& field, const Binding& bound,
                       double divisor) {
  if (const uint64_t* value = AsUint(field)) {
    record.Set(bound.name, static_cast<double>(*value) / divisor);
  } else if (const double* value = AsDouble(field)) {
    record.Set(bound.name, *value / divisor);
  }
}

// The marker is compared in the value's own type, so a signed -1 is a real
// reading (a cold sensor) rather than all bits set.
void SflowTemperature(Record& record, const RawField& field, const Binding& bound, double divisor) {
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

}  // namespace

void PercentU100(Record& record, const RawField& field, const Binding& bound,
                 const TranslateSettings&) {
  UintRatio(record, field, bound, 1);
}

void PercentS100(Record& record, const RawField& field, const Binding& bound,
                 const TranslateSettings&) {
  IntRatio(record, field, bound, 1);
}

void PercentCu100(Record& record, const RawField& field, const Binding& bound,
                  const TranslateSettings&) {
  UintRatio(record, field, bound, 100);
}

void PercentCs100(Record& record, const RawField& field, const Binding& bound,
                  const TranslateSettings&) {
  IntRatio(record, field, bound, 100);
}

void PercentDu100(Record& record, const RawField& field, const Binding& bound,
                  const TranslateSettings&) {
  UintRatio(record, field, bound, 10);
}

void PercentDs100(Record& record, const RawField& field, const Binding& bound,
                  const TranslateSettings&) {
  IntRatio(record, field, bound, 10);
}

void PercentF1(Record& record, const RawField& field, const Binding& bound,
               const TranslateSettings&) {
  if (const double* fraction = AsDouble(field)) record.Set(bound.name, *fraction * 100);
}

void PercentF100(Record& record, const RawField& field, const Binding& bound,
                 const TranslateSettings&) {
  record.Set(bound.name, field.value);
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

void TemperatureDC(Record& record, const RawField& field, const Binding& bound,
                   const TranslateSettings&) {
  ScaledTemperature(record, field, bound, 10);
}

void TemperatureCC(Record& record, const RawField& field, const Binding& bound,
                   const TranslateSettings&) {
  ScaledTemperature(record, field, bound, 100);
}

void TemperatureMC(Record& record, const RawField& field, const Binding& bound,
                   const TranslateSettings&) {
  ScaledTemperature(record, field, bound, 1000);
}

void SflowTemperatureC(Record& record, const RawField& field, const Binding& bound,
                       const TranslateSettings&) {
  SflowTemperature(record, field, bound, 1);
}

void SflowTemperatureDC(Record& record, const RawField& field, const Binding& bound,
                        const TranslateSettings&) {
  SflowTemperature(record, field, bound, 10);
}

void SflowTemperatureMC(Record& record, const RawField& field, const Binding& bound,
                        const TranslateSettings&) {
  SflowTemperature(record, field, bound, 1000);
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

}  // namespace ostrel::decoder::nflow::decode::keys
