#include "record/spare_entries.h"

#include <memory>
#include <new>
#include <utility>

namespace ostrel::record {
namespace {

using Entries = std::vector<Record::Entry>;

// Enough for the records of a datagram or two; a room larger than
// kMostKeptEntries is an odd record's and is freed as ever.
constexpr size_t kSpareRooms = 64;
constexpr size_t kMostKeptEntries = 128;

// Trivially destructible, as the spare indexes and boxes of records are, so
// that records let go of while the thread's objects are destroyed still
// find it; SpareRooms frees the rooms at thread exit, after which rooms go
// straight to the heap.
struct alignas(Entries) Room {
  unsigned char bytes[sizeof(Entries)];
  Entries* get() noexcept { return std::launder(reinterpret_cast<Entries*>(bytes)); }
};
thread_local Room spare_rooms[kSpareRooms];
thread_local size_t spare_room_count = 0;
thread_local bool spare_rooms_gone = false;

struct SpareRooms {
  ~SpareRooms() {
    spare_rooms_gone = true;
    while (spare_room_count > 0) std::destroy_at(spare_rooms[--spare_room_count].get());
  }
};

// The last room kept, moved out.
Entries TakeLast() noexcept {
  Entries* room = spare_rooms[--spare_room_count].get();
  Entries entries(std::move(*room));
  std::destroy_at(room);
  return entries;
}

// TakeEntries when the last room kept, if any, is too small: apart, so
// that taking one large enough saves the registers of nothing.
[[gnu::noinline]] Entries TakeAndGrow(size_t capacity) {
  Entries entries = spare_room_count > 0 ? TakeLast() : Entries();
  entries.reserve(capacity);
  return entries;
}

}  // namespace

Entries TakeEntries(size_t capacity) {
  if (spare_room_count > 0 && spare_rooms[spare_room_count - 1].get()->capacity() >= capacity)
      [[likely]] {
    return TakeLast();
  }
  return TakeAndGrow(capacity);
}

void GiveEntries(Entries& entries) noexcept {
  const size_t capacity = entries.capacity();
  if (capacity == 0 || capacity > kMostKeptEntries || spare_rooms_gone ||
      spare_room_count >= kSpareRooms) {
    Entries().swap(entries);
    return;
  }
  thread_local SpareRooms spares;  // frees what is left at thread exit
  (void)spares;
  entries.clear();
  ::new (static_cast<void*>(spare_rooms[spare_room_count++].bytes)) Entries(std::move(entries));
}

size_t SpareEntriesKept() noexcept { return spare_room_count; }

}  // namespace ostrel::record
