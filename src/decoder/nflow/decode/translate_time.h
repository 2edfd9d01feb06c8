#pragma once

// The handlings of the time kinds: durations written in the duration
// precision, points in time written in the timestamp precision, the sRuzu
// and vendor duration counters, and the 8-byte NTP-format timestamps. Every
// one writes at most the field's own name.

#include "decoder/nflow/decode/handling.h"

namespace ostrel::decoder::nflow::decode::keys {

// Durations sent in seconds, tenths, hundredths, microseconds and
// nanoseconds ("ticks_ms" is TicksMs of keys.h). A non-negative signed count
// is taken as the same count; a negative one, or another type, writes
// nothing.
void TicksSec(Record&, const RawField&, const Binding&, const TranslateSettings&);
void TicksDs(Record&, const RawField&, const Binding&, const TranslateSettings&);
void TicksCs(Record&, const RawField&, const Binding&, const TranslateSettings&);
void TicksUs(Record&, const RawField&, const Binding&, const TranslateSettings&);
void TicksNs(Record&, const RawField&, const Binding&, const TranslateSettings&);

// Points in time since 1970 sent in seconds, tenths, hundredths and
// milliseconds, with the same rule for signed counts.
void EpochSec(Record&, const RawField&, const Binding&, const TranslateSettings&);
void EpochDs(Record&, const RawField&, const Binding&, const TranslateSettings&);
void EpochCs(Record&, const RawField&, const Binding&, const TranslateSettings&);
void EpochMs(Record&, const RawField&, const Binding&, const TranslateSettings&);

// Duration counters that say "unknown" with all 32 bits set. The first two
// are converted to the duration precision; the last two are written as
// received (milliseconds and microseconds), whatever the precision.
void SflowTicksSec(Record&, const RawField&, const Binding&, const TranslateSettings&);
void SflowTicksUs(Record&, const RawField&, const Binding&, const TranslateSettings&);
void SflowTicksMs(Record&, const RawField&, const Binding&, const TranslateSettings&);
void FlowmonTcpTicksUs(Record&, const RawField&, const Binding&, const TranslateSettings&);

// The 8 raw bytes of an NTP-format timestamp (microsecond and nanosecond
// elements alike) as a point in time since 1970 in the timestamp precision.
// Any other value writes nothing.
void EpochNtp(Record&, const RawField&, const Binding&, const TranslateSettings&);

}  // namespace ostrel::decoder::nflow::decode::keys
