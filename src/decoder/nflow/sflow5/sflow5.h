#pragma once

// The sRuzu v5 decoders: the datagram and its samples, the flow records of a
// flow sample and the counter records of a counter sample.

#include "decoder/nflow/cached/cached.h"
#include "decoder/nflow/conf.h"
#include "decoder/nflow/flow/datagram.h"
#include "decoder/nflow/wire/cursor.h"
#include "decoder/nflow/wire/fields.h"
#include "decoder/nflow/types.h"

namespace ostrel::decoder::nflow::sflow5 {

// The datagram behind its version word: one record per flow or counter
// sample, in sample order.
RecordBatch sflow5(wire::Cursor& buffer, flow::Datagram& datagram);

// The counter records of one counter sample, the cursor at its record count
// and limited to the sample's bytes; every value leaves as a raw field for
// translation. Never fails: malformed input is logged and skipped or ends
// the loop.
RawFields decodeSflow5Counters(wire::Cursor& buffer, const Conf& conf);

}  // namespace ostrel::decoder::nflow::sflow5
