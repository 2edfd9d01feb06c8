#pragma once

// What the decoders hand to the writers for one datagram.

#include <cstddef>
#include <functional>
#include <string>

#include "decoder/nflow/record.h"

namespace ostrel::decoder {

// One datagram's records, in order; or, when every enabled output works from
// the records' printed documents (or their count) alone, those documents,
// made on the decoder's thread while the records are fresh, and no records.
// `count` is the number of records either way: the record queue weighs a
// batch by it.
struct DecodedBatch {
  DecodedBatch() = default;
  DecodedBatch(nflow::RecordBatch decoded)  // NOLINT: records as they are
      : records(std::move(decoded)), count(records.size()) {}

  nflow::RecordBatch records;
  std::string documents;
  size_t count = 0;
  // Whether the records were turned into `documents` (and let go).
  bool encoded = false;
};

// Turns a batch's records into its documents: fills `documents`, sets
// `encoded` and lets the records go. Called by several decoders at once.
using BatchEncoder = std::function<void(DecodedBatch&)>;

}  // namespace ostrel::decoder
