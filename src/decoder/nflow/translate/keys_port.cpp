#include "decoder/nflow/translate/handlers.h"

namespace ostrel::decoder::nflow::translate {

// The port's name is left to enrichment, which reads the field's enrich tag.
void L4Port(Record& record, const RawField& field, const Binding& bound, const TranslateSettings&) {
  const uint64_t* port = AsUint(field);
  if (port == nullptr || *port == 0) return;
  record.Set(bound.keys[0], *port);
}

// The ".name" placeholder is what enrichment replaces with the interface's
// name; only fields that enrichment will look at get it.
void IfIndex(Record& record, const RawField& field, const Binding& bound,
             const TranslateSettings& settings) {
  const uint64_t* index = AsUint(field);
  if (index == nullptr) return;
  if (settings.keep_not_none) record.Set(bound.keys[0], *index);
  if (field.enrich == "if_index") record.Set(bound.keys[1], "index: " + Decimal(*index));
}

}  // namespace ostrel::decoder::nflow::translate
