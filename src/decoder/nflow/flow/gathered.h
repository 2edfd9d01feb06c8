#pragma once

// The raw fields of a datagram's flow records, read ahead of their
// enrichment when the address lookups of enrichment may wait on a name
// server (DatagramEnrichment::Gathers): the decoder reads every record's
// fields first, starting their lookups, and then builds the records in
// order. One list holds them all; a datagram's fields never outnumber its
// bytes.

#include <cstddef>
#include <iterator>
#include <vector>

#include "decoder/nflow/raw_field.h"

namespace ostrel::decoder::nflow::flow {

class GatheredFields {
 public:
  // Moves `fields` in as the next record's.
  void Add(RawFields& fields) {
    fields_.insert(fields_.end(), std::make_move_iterator(fields.begin()),
                   std::make_move_iterator(fields.end()));
    ends_.push_back(fields_.size());
  }
  size_t size() const { return ends_.size(); }
  bool empty() const { return ends_.empty(); }
  // Moves the fields of record `i` into `out`, replacing what it held.
  void Take(size_t i, RawFields& out) {
    const size_t begin = i == 0 ? 0 : ends_[i - 1];
    out.assign(std::make_move_iterator(fields_.begin() + static_cast<std::ptrdiff_t>(begin)),
               std::make_move_iterator(fields_.begin() + static_cast<std::ptrdiff_t>(ends_[i])));
  }
  void Clear() {
    fields_.clear();
    ends_.clear();
  }

 private:
  RawFields fields_;
  std::vector<size_t> ends_;  // where each record's fields end in fields_
};

}  // namespace ostrel::decoder::nflow::flow
