/*
 * Copies a field's raw value into the record under the row's first key, or drops it, with no label
 * lookup and no state kept between calls.
 */
#include "decoder/nflow/decode/kinds.h"

namespace ostrel::decoder::nflow::decode::kinds {

void Drop(Record&, const RawField&, const Binding&, const TranslateSettings&) {}

void KeepValue(Record& record, const RawField& field, const Binding& bound,
               const TranslateSettings&) {
  record.Set(bound.keys[0], field.value);
}

void KeepValueGated(Record& record, const RawField& field, const Binding& bound,
                    const TranslateSettings& settings) {
  // Reads the row's handling unchecked, so the binding must carry one; KeepValue needs only the
  // key.
  if (KeepId(bound.handling->gate, settings)) record.Set(bound.keys[0], field.value);
}

void KeepNonzeroGated(Record& record, const RawField& field, const Binding& bound,
                      const TranslateSettings& settings) {
  const uint64_t* code = AsUint(field);
  // A value that is not unsigned stops here, though KeepValueGated would store it.
  if (code == nullptr || *code == 0) return;
  if (KeepId(bound.handling->gate, settings)) record.Set(bound.keys[0], *code);
}

}  // namespace ostrel::decoder::nflow::decode::kinds
