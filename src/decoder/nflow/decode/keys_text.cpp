#include "decoder/nflow/decode/keys.h"

namespace ostrel::decoder::nflow::decode::keys {

// A prefix length of 0 says nothing and is left out.
void IpSubnetMaskSize(Record& record, const RawField& field, const Binding& bound,
                      const TranslateSettings&) {
  const uint64_t* size = AsUint(field);
  if (size == nullptr || *size == 0) return;
  record.Set(bound.keys[0], *size);
}

}  // namespace ostrel::decoder::nflow::decode::keys
