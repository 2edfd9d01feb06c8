/*
 * Names integer codes through the label table of the field's row. The handlers differ mainly in
 * what a table miss leaves behind: the digits as text, the code alone, nothing, or an unknown
 * label. A value that AsUint cannot give as an integer writes nothing.
 */
#include <optional>
#include <string>

#include "decoder/nflow/translate/handlers.h"

namespace ostrel::decoder::nflow::translate {

// A code 7 without a label puts the text "7" in keys[0]; the number itself reaches keys[1] only if
// the row's gate allows it.
void LabelOrDigits(Record& record, const RawField& field, const Binding& bound,
                   const TranslateSettings& settings) {
  const uint64_t* code = AsUint(field);
  if (code == nullptr) return;
  const Handling& row = *bound.handling;
  if (const std::optional<std::string_view> label = row.table.Lookup(*code)) {
    record.Set(bound.keys[0], Text::Static(*label));
  } else {
    record.Set(bound.keys[0], Decimal(*code));
  }
  if (KeepId(row.gate, settings)) record.Set(bound.keys[1], *code);
}

// The code is written before the lookup, whatever the settings say, so a miss still leaves the
// number.
void CodeAndLabelOnHit(Record& record, const RawField& field, const Binding& bound,
                       const TranslateSettings&) {
  const uint64_t* code = AsUint(field);
  if (code == nullptr) return;
  record.Set(bound.keys[0], *code);
  if (const std::optional<std::string_view> label = bound.handling->table.Lookup(*code)) {
    record.Set(bound.keys[1], Text::Static(*label));
  }
}

void LabelOnHit(Record& record, const RawField& field, const Binding& bound,
                const TranslateSettings&) {
  const uint64_t* code = AsUint(field);
  if (code == nullptr) return;
  if (const std::optional<std::string_view> label = bound.handling->table.Lookup(*code)) {
    record.Set(bound.keys[0], Text::Static(*label));
  }
}

void CodeAndDetail(Record& record, const RawField& field, const Binding& bound,
                   const TranslateSettings&) {
  const uint64_t* code = AsUint(field);
  const enums::Detail* table = bound.handling->table.details;
  // Without a detail table even the code is left out, while a miss in the table keeps it.
  if (code == nullptr || table == nullptr) return;
  record.Set(bound.keys[0], *code);
  if (const std::optional<enums::DetailEntry> entry = table->Lookup(*code)) {
    record.Set(bound.keys[1], Text::Static(entry->Detail));
  } else {
    record.Set(bound.keys[1], UnknownLabel(*code));
  }
}

}  // namespace ostrel::decoder::nflow::translate
