#pragma once

// The template-based decoders: NetRuzu v9 and IPFIX. Both learn templates
// and options templates into the caches of the bundle, cut data into records
// by them, hand options data to the option-data caches, and return the
// records in datagram order. Templates and option data are keyed by the
// datagram's sender. Same contract as the fixed-layout decoders
// (legacy/netflow.h): the cursor stands just behind the version word,
// problems are logged where they are found, and the records finished until
// then are returned.

#include "decoder/nflow/flow/datagram.h"
#include "decoder/nflow/types.h"
#include "decoder/nflow/wire/cursor.h"

namespace ostrel::decoder::nflow::templated {

RecordBatch netflow9(wire::Cursor& buffer, flow::Datagram& datagram);

RecordBatch ipfix(wire::Cursor& buffer, flow::Datagram& datagram);

}  // namespace ostrel::decoder::nflow::templated
