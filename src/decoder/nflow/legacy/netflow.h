#pragma once

// The version decoders the decoding entry dispatches to. Each takes the
// datagram with the cursor just behind the version word, the base record
// (which it extends with the header's keys and copies into every record),
// the settings and the caches, and returns the records in datagram order.
// Problems are logged where they are found; the records finished until then
// are returned.

#include <vector>

#include "decoder/nflow/cached/cached.h"
#include "decoder/nflow/conf.h"
#include "decoder/nflow/wire/cursor.h"
#include "decoder/nflow/types.h"

namespace ostrel::decoder::nflow::legacy {

// Fixed-layout NetRuzu: one header, then "netflow.flows" records of one
// size.
RecordBatch netflow1(wire::Cursor& buffer, Record base, const Conf& conf,
                                const cached::Components& components);
RecordBatch netflow5(wire::Cursor& buffer, Record base, const Conf& conf,
                                const cached::Components& components);
RecordBatch netflow6(wire::Cursor& buffer, Record base, const Conf& conf,
                                const cached::Components& components);
RecordBatch netflow7(wire::Cursor& buffer, Record base, const Conf& conf,
                                const cached::Components& components);

}  // namespace ostrel::decoder::nflow::legacy
