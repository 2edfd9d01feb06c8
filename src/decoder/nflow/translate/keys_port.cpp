#include "decoder/nflow/translate/direct.h"
#include "decoder/nflow/translate/handlers.h"

namespace ostrel::decoder::nflow::translate {

// The port's name is left to enrichment, which reads the field's enrich tag.
template <typename Out>
void L4Port(Out& record, const RawField& field, const Binding& bound, const TranslateSettings&) {
  const uint64_t* port = AsUint(field);
  if (port == nullptr || *port == 0) return;
  record.Set(bound.keys[0], *port);
}

OSTREL_TRANSLATE_BOTH_FORMS(L4Port);

// The ".name" placeholder is what enrichment replaces with the interface's
// name; only fields that enrichment will look at get it.
template <typename Out>
void IfIndex(Out& record, const RawField& field, const Binding& bound,
             const TranslateSettings& settings) {
  const uint64_t* index = AsUint(field);
  if (index == nullptr) return;
  if (settings.keep_not_none) record.Set(bound.keys[0], *index);
  if (field.enrich == "if_index") record.Set(bound.keys[1], "index: " + Decimal(*index));
}

OSTREL_TRANSLATE_BOTH_FORMS(IfIndex);

}  // namespace ostrel::decoder::nflow::translate
