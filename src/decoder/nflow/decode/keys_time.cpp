#include "decoder/nflow/decode/keys.h"

namespace ostrel::decoder::nflow::decode::keys {
namespace {

using utils::timeutils::Unit;

// A duration sent in `from` units, written in the duration precision. A
// non-negative signed count (some vendors send durations signed) is taken
// as the same count; a negative one writes nothing.
template <Unit from>
void Ticks(Record& record, const RawField& field, const Binding& bound,
           const TranslateSettings& settings) {
  uint64_t count = 0;
  if (const uint64_t* u = AsUint(field)) {
    count = *u;
  } else if (const int64_t* s = get_if<int64_t>(&field.value); s != nullptr && *s >= 0) {
    count = static_cast<uint64_t>(*s);
  } else {
    return;
  }
  record.Set(bound.name,
             utils::timeutils::TimeTicksConv(count, std::optional<Unit>(from), settings.duration));
}

}  // namespace

void TicksMs(Record& record, const RawField& field, const Binding& bound,
             const TranslateSettings& settings) {
  Ticks<Unit::kMs>(record, field, bound, settings);
}

}  // namespace ostrel::decoder::nflow::decode::keys
