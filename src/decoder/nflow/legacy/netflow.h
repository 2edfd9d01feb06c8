#pragma once

// The version decoders the decoding entry dispatches to. Each takes the
// datagram with the cursor just behind the version word and the datagram's
// context, whose base record it extends with the header's keys and copies
// into every record, and returns the records in datagram order.
// Problems are logged where they are found; the records finished until then
// are returned.

#include <vector>

#include "decoder/nflow/flow/datagram.h"
#include "decoder/nflow/wire/cursor.h"
#include "decoder/nflow/types.h"

namespace ostrel::decoder::nflow::legacy {

// Fixed-layout NetRuzu: one header, then "netflow.flows" records of one
// size.
RecordBatch netflow1(wire::Cursor& buffer, flow::Datagram& datagram);
RecordBatch netflow5(wire::Cursor& buffer, flow::Datagram& datagram);
RecordBatch netflow6(wire::Cursor& buffer, flow::Datagram& datagram);
RecordBatch netflow7(wire::Cursor& buffer, flow::Datagram& datagram);

}  // namespace ostrel::decoder::nflow::legacy
