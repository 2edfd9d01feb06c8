#pragma once

// The handlings of the numeric kinds: counts scaled into bytes, readings
// dropped when they carry an exporter's "unknown" marker, percentages,
// temperatures and fixed-point fractions. Every one writes at most the
// field's own name; a value of a type a kind does not take writes nothing,
// unless the kind says otherwise, since an unscaled number under a scaled
// key would be a wrong reading.

#include <cstdint>

#include "decoder/nflow/decode/handling.h"

namespace ostrel::decoder::nflow::decode::keys {

// record[name] = value × factor, for an unsigned value; the product wraps at
// 2^64 like every unsigned product.
template <uint64_t factor>
void Scaled(Record& record, const RawField& field, const Binding& bound, const TranslateSettings&) {
  if (const uint64_t* count = AsUint(field)) record.Set(bound.name, *count * factor);
}

// record[name] = the unsigned value unchanged, unless it is `marker`, by
// which the exporter says it has no reading.
template <uint64_t marker>
void UintUnless(Record& record, const RawField& field, const Binding& bound,
                const TranslateSettings&) {
  if (const uint64_t* value = AsUint(field); value != nullptr && *value != marker) {
    record.Set(bound.name, *value);
  }
}

// Percentages, as 64-bit floats on the scale 0 to 100.
void PercentU100(Record&, const RawField&, const Binding&, const TranslateSettings&);
void PercentS100(Record&, const RawField&, const Binding&, const TranslateSettings&);
void PercentCu100(Record&, const RawField&, const Binding&, const TranslateSettings&);
void PercentCs100(Record&, const RawField&, const Binding&, const TranslateSettings&);
void PercentDu100(Record&, const RawField&, const Binding&, const TranslateSettings&);
void PercentDs100(Record&, const RawField&, const Binding&, const TranslateSettings&);
void PercentF1(Record&, const RawField&, const Binding&, const TranslateSettings&);
void PercentF100(Record&, const RawField&, const Binding&, const TranslateSettings&);
void PercentU100No255(Record&, const RawField&, const Binding&, const TranslateSettings&);
void SflowPercentCs100(Record&, const RawField&, const Binding&, const TranslateSettings&);
void SflowPowerFactor(Record&, const RawField&, const Binding&, const TranslateSettings&);

// Temperatures, as 64-bit floats in degrees Celsius.
void TemperatureC(Record&, const RawField&, const Binding&, const TranslateSettings&);
void TemperatureDC(Record&, const RawField&, const Binding&, const TranslateSettings&);
void TemperatureCC(Record&, const RawField&, const Binding&, const TranslateSettings&);
void TemperatureMC(Record&, const RawField&, const Binding&, const TranslateSettings&);
void SflowTemperatureC(Record&, const RawField&, const Binding&, const TranslateSettings&);
void SflowTemperatureDC(Record&, const RawField&, const Binding&, const TranslateSettings&);
void SflowTemperatureMC(Record&, const RawField&, const Binding&, const TranslateSettings&);

// Fixed-point forms: the 8-bit RTCP fraction as a percentage and the NTP
// short format as seconds, both 32-bit floats; the sRuzu load average.
void RtcpFraction(Record&, const RawField&, const Binding&, const TranslateSettings&);
void NtpShortFormat(Record&, const RawField&, const Binding&, const TranslateSettings&);
void SflowCpuLoad(Record&, const RawField&, const Binding&, const TranslateSettings&);

}  // namespace ostrel::decoder::nflow::decode::keys
