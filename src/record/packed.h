#pragma once

// A compact form of a datagram's records, for records that wait in a
// backed-up record queue: an enriched record holds some fifty entries of 32
// bytes each, most of them small numbers, short texts and labels borrowed
// from the tables, which a byte stream holds in a few bytes apiece.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "record/record.h"

namespace ostrel::record {

// Records packed into one buffer, in order. The shared bases stay shared:
// the packed form holds one reference per distinct base. Unpacking gives
// records equal to the packed ones, their entries in the same order and
// their texts held as they were (a borrowed text is borrowed again, an owned
// one is copied once more), with room for exactly their own entries.
class PackedRecords {
 public:
  PackedRecords() = default;
  PackedRecords(PackedRecords&&) noexcept = default;
  PackedRecords& operator=(PackedRecords&&) noexcept = default;

  // The number of records packed; 0 for an empty form.
  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  // The bytes of the buffer.
  size_t bytes() const { return size_; }

  // Appends the records to `out`, in order.
  void UnpackInto(RecordBatch& out) const;

 private:
  friend class RecordPacker;

  // The base of reference `ref` (0: none).
  const Record::SharedBase* BaseOf(uint64_t ref) const;

  std::unique_ptr<uint8_t[]> bytes_;
  size_t size_ = 0;
  size_t count_ = 0;
  // The first distinct base, then the others; most datagrams have one.
  Record::SharedBase base_;
  std::vector<Record::SharedBase> more_bases_;
};

// Packs records. One packer per thread: it keeps a buffer that it packs
// into, and each PackedRecords gets a copy of exactly its bytes, one
// allocation per batch.
class RecordPacker {
 public:
  PackedRecords Pack(std::span<const Record> records);

 private:
  // A buffer grown past this for a large batch is let go after it.
  static constexpr size_t kKeptScratch = size_t{1} << 18;

  std::vector<uint8_t> scratch_;
};

}  // namespace ostrel::record
