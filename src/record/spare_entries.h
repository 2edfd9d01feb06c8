#pragma once

// Records of one layout hold about as many entries one after another, and
// a decoder lets go of a datagram's records on the thread that built them:
// the room of the entries of records let go of is kept, a few dozen per
// thread, for the next records that thread builds, in place of an
// allocation and a free for every record.

#include <cstddef>
#include <vector>

#include "record/record.h"

namespace ostrel::record {

// Empty entries with room for at least `capacity`: the room of a record the
// thread let go of, or a new one.
std::vector<Record::Entry> TakeEntries(size_t capacity);

// Destroys what `entries` holds and keeps its room for TakeEntries, unless
// the thread keeps enough already or the room is too large to keep; leaves
// `entries` empty.
void GiveEntries(std::vector<Record::Entry>& entries) noexcept;

// How many rooms the thread keeps; for tests.
size_t SpareEntriesKept() noexcept;

}  // namespace ostrel::record
