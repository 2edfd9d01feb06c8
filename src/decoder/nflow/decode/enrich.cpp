#include "decoder/nflow/decode/enrich.h"

namespace ostrel::decoder::nflow::decode {

void Enrich(Record& /*record*/, std::span<const RawField> /*fields*/, const Conf& /*conf*/,
            const cached::Components& /*components*/) {}

}  // namespace ostrel::decoder::nflow::decode
