#include "decoder/enum/ietf/ietf.h"
#include "decoder/nflow/translate/direct.h"
#include "decoder/nflow/translate/handlers.h"

namespace ostrel::decoder::nflow::translate {
namespace {

// The label of `code`, or its bare digits when the table lacks it.
Text LabelOrDigits(const enums::Detail& table, uint64_t code) {
  const std::optional<enums::DetailEntry> entry = table.Lookup(code);
  return entry ? Text::Static(entry->Label) : Text(Decimal(code));
}

}  // namespace

// The type-of-service byte: ECN in the low 2 bits, DSCP in the 6 above.
// Keys: 0 ".ecn.id", 1 ".ecn.name", 2 ".dscp.id", 3 ".dscp.name"; the two
// codes stay only under "all".
template <typename Out>
void IpTos(Out& record, const RawField& field, const Binding& bound,
           const TranslateSettings& settings) {
  const uint64_t* tos = AsUint(field);
  if (tos == nullptr) return;
  const uint64_t ecn = *tos & 0x3;
  const uint64_t dscp = (*tos >> 2) & 0x3F;
  if (settings.keep_all) {
    record.Set(bound.keys[0], ecn);
  } else {
    record.Erase(bound.keys[0]);
  }
  record.Set(bound.keys[1], LabelOrDigits(enums::ietf::Ecn, ecn));
  if (settings.keep_all) {
    record.Set(bound.keys[2], dscp);
  } else {
    record.Erase(bound.keys[2]);
  }
  record.Set(bound.keys[3], LabelOrDigits(enums::ietf::Dscp, dscp));
}

OSTREL_TRANSLATE_BOTH_FORMS(IpTos);

}  // namespace ostrel::decoder::nflow::translate
