/*
 * Moves the cursor to its end and yields no raw fields.
 */
#include "decoder/nflow/decode/sflow5.h"

namespace ostrel::decoder::nflow::decode {

RawFields decodeSflow5Counters(Cursor& buffer, const Conf&) {
  buffer.SkipToEnd();
  return {};
}

}  // namespace ostrel::decoder::nflow::decode
