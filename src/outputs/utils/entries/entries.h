#pragma once

// Entries: records encoded one by one into one text, each entry behind its
// length in four bytes, as the writers or the decoders hand them to an
// output that frames them itself (a batch of envelopes, a bulk body, one
// message each).

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "outputs/utils/buffers/buffers.h"
#include "outputs/utils/jsonenc/jsonenc.h"
#include "record/batch.h"
#include "record/record.h"

namespace ostrel::outputs::utils::entries {

// Writes the entry of `record` at the end of `out` with the calling task's
// `encoder`; false when the record has no entry, whatever it appended then
// is taken back. It logs its own failures. The record may be changed: it is
// the caller's alone.
using EncodeFn =
    std::function<bool(std::string& out, record::Record& record, jsonenc::RecordEncoder& encoder)>;

// Calls `f` with every entry of `entries`, in order, while it returns true;
// returns false when `f` did.
template <typename F>
bool ForEach(std::string_view entries, F&& f) {
  while (entries.size() >= 4) {
    uint32_t n;
    std::memcpy(&n, entries.data(), 4);
    if (!f(entries.substr(4, n))) return false;
    entries.remove_prefix(4 + std::min<size_t>(n, entries.size() - 4));
  }
  return true;
}

// The number of entries in `entries`.
size_t Count(std::string_view entries);

// Appends the entries of `records` to `out`, in order, in room made at
// once for as many bytes a record as the last run took (`perRecord`, 0
// before the first, which becomes what this one took).
void Append(std::string& out, record::RecordBatch& records, size_t& perRecord,
            jsonenc::RecordEncoder& encoder, const EncodeFn& encode);

// The texts the decoders write a datagram's entries into, which the output
// gives back here once it took the entries out: the decoders then write
// into memory already mapped, not into pages each touched for the first
// time.
buffers::BufferPool& Texts();

// The decoders' encoding for the one output that takes records: each
// datagram's records turned into that output's entries where they were
// decoded, into the batch's documents (a text of Texts()), and let go
// there. Each copy keeps an
// encoder of its own: one copy per decoder task.
record::BatchEncoder AtDecode(EncodeFn encode);

}  // namespace ostrel::outputs::utils::entries
