#pragma once

// The template-based decoders: NetRuzu v9 and IPFIX. Both learn templates
// and options templates into the caches of the bundle, cut data into records
// by them, hand options data to the option-data caches, and return the
// records in datagram order. Templates and option data are keyed by
// `exporter`, the key of the datagram's sender. Same contract as the fixed-layout decoders
// (netflow.h): the cursor stands just behind the version word, problems are
// logged where they are found, and the records finished until then are
// returned.

#include <vector>

#include "decoder/nflow/cached/cached.h"
#include "decoder/nflow/conf.h"
#include "decoder/nflow/wire/cursor.h"
#include "decoder/nflow/types.h"
#include "net/addr.h"

namespace ostrel::decoder::nflow::templated {

RecordBatch netflow9(wire::Cursor& buffer, Record base, const net::Exporter& exporter,
                     const Conf& conf, const cached::Components& components);

RecordBatch ipfix(wire::Cursor& buffer, Record base, const net::Exporter& exporter, const Conf& conf,
                  const cached::Components& components);

}  // namespace ostrel::decoder::nflow::templated
