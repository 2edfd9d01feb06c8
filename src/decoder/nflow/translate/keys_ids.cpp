#include "decoder/nflow/translate/handlers.h"

namespace ostrel::decoder::nflow::translate {

void Drop(Record&, const RawField&, const Binding&, const TranslateSettings&) {}

// Codes that carry their meaning only together with other data (an exporter's
// options, a peer's tables) are kept as they came.
void Keep(Record& record, const RawField& field, const Binding& bound, const TranslateSettings&) {
  SetUnchanged(record, bound.keys[0], field.value);
}

void KeepGated(Record& record, const RawField& field, const Binding& bound,
               const TranslateSettings& settings) {
  if (KeepId(bound.handling->gate, settings)) SetUnchanged(record, bound.keys[0], field.value);
}

void KeepNonzeroGated(Record& record, const RawField& field, const Binding& bound,
                      const TranslateSettings& settings) {
  const uint64_t* code = AsUint(field);
  if (code == nullptr || *code == 0) return;
  if (KeepId(bound.handling->gate, settings)) record.Set(bound.keys[0], *code);
}

}  // namespace ostrel::decoder::nflow::translate
