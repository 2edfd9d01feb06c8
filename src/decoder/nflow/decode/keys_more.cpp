#include "decoder/nflow/decode/keys_more.h"

namespace ostrel::decoder::nflow::decode::handlers {

// Codes that carry their meaning only together with other data (an exporter's
// options, a peer's tables) are kept as they came.
void KeepAsIs(Record& record, const RawField& field, const Binding& bound,
              const TranslateSettings&) {
  record.Set(bound.keys[0], field.value);
}

}  // namespace ostrel::decoder::nflow::decode::handlers
