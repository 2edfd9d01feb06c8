#include "decoder/nflow/decode/keys.h"

namespace ostrel::decoder::nflow::decode::keys {

// Bytes are already bytes: any value passes unchanged.
void BytesB(Record& record, const RawField& field, const Binding& bound, const TranslateSettings&) {
  record.Set(bound.name, field.value);
}

}  // namespace ostrel::decoder::nflow::decode::keys
