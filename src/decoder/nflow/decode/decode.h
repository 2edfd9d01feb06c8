#pragma once

// The one entry through which every received datagram is decoded.

#include <cstdint>
#include <span>
#include <vector>

#include "decoder/nflow/cached/cached.h"
#include "decoder/nflow/conf.h"
#include "decoder/nflow/enrich/scratch.h"
#include "decoder/nflow/types.h"
#include "net/addr.h"

namespace ostrel::decoder::nflow::decode {

// Decodes one datagram sent by `sender` into its records, in the order the
// version decoder built them. Every record starts as a copy of the base
// record: the exporter's address and port, the collection time in the unit
// of TimestampPrecision, and the export type and version. A datagram of a
// disabled version gives no record and no log line; one of a version that
// is not decoded gives no record and a warning. Problems further in the
// datagram are logged by the version decoder, which returns the records it
// finished.
RecordBatch Decode(std::span<const uint8_t> buffer, const net::UDPAddr& sender,
                   const Conf& conf, const cached::Components& components);

// The same for a decoder task, which keeps `scratch` from one datagram to
// the next: what enrichment reuses from record to record.
RecordBatch Decode(std::span<const uint8_t> buffer, const net::UDPAddr& sender,
                   const Conf& conf, const cached::Components& components,
                   enrich::Scratch& scratch);

}  // namespace ostrel::decoder::nflow::decode
