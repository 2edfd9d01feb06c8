#pragma once

// What the decoders hand to the writers for one datagram.

#include <cstddef>
#include <functional>
#include <iterator>
#include <string>

#include "record/packed.h"
#include "record/record.h"

namespace ostrel::record {

// One datagram's records, in order, in one of three forms:
//   - the records as decoded, in `records`;
//   - when one enabled output alone takes more than the records' count,
//     what it makes of them (printed documents, its entries), made on the
//     decoder's thread while the records are fresh, in `documents` (and
//     `encoded` set);
//   - while the record queue backs up, the records packed into one buffer,
//     in `packed`, which the writers unpack before they hand them on.
// Only one form holds anything. `count` is the number of records in any
// form: the record queue weighs a batch by it.
struct DecodedBatch {
  DecodedBatch() = default;
  DecodedBatch(RecordBatch decoded)  // NOLINT: records as they are
      : records(std::move(decoded)), count(records.size()) {}

  RecordBatch records;
  std::string documents;
  PackedRecords packed;
  size_t count = 0;
  // Whether the records were turned into `documents` (and let go).
  bool encoded = false;

  bool IsPacked() const { return !packed.empty(); }
  // The records the batch holds as records or packed.
  size_t RecordCount() const { return IsPacked() ? packed.size() : records.size(); }

  // Packs `records` into `packed` and lets them go.
  void Pack(RecordPacker& packer) {
    packed = packer.Pack(records);
    records = {};
  }
  // Appends the batch's records to `out`, in order, unpacking them when
  // packed; the batch keeps none.
  void MoveRecordsTo(RecordBatch& out) {
    if (IsPacked()) {
      packed.UnpackInto(out);
      packed = {};
      return;
    }
    if (out.capacity() == 0) {
      out = std::move(records);
    } else {
      std::move(records.begin(), records.end(), std::back_inserter(out));
    }
    records = {};
  }
};

// Turns a batch's records into its documents: fills `documents`, sets
// `encoded` and lets the records go. Called by several decoders at once.
using BatchEncoder = std::function<void(DecodedBatch&)>;

}  // namespace ostrel::record
