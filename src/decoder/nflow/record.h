#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace ostrel::decoder::nflow {

// A record key. Keys are views of storage that lives as long as the process:
// string literals, or texts interned once with InternKey when a table, a
// template or a user file is read. A record therefore never allocates for a key.
using Key = std::string_view;

// Returns a view of a process-lifetime copy of `text`; equal texts share one
// copy. Thread-safe. Meant for keys built while learning tables and
// templates, not per record.
Key InternKey(std::string_view text);

// An IP address value: its 4 or 16 raw bytes, most significant first, or no
// bytes at all. A value read from a field of another length keeps that length
// (and its first 16 bytes) so that encoders can refuse it.
struct IPAddr {
  std::array<uint8_t, 16> bytes{};
  uint16_t len = 0;

  IPAddr() = default;
  explicit IPAddr(std::span<const uint8_t> raw);
  static IPAddr V4(uint8_t a, uint8_t b, uint8_t c, uint8_t d);

  // The stored bytes (at most 16).
  std::span<const uint8_t> Span() const { return {bytes.data(), len < 16 ? len : size_t{16}}; }
  bool operator==(const IPAddr& other) const;
};

using Bytes = std::vector<uint8_t>;
using Strings = std::vector<std::string>;
using Uints = std::vector<uint64_t>;

// The value types a record holds; the order of the alternatives is part of no
// contract.
using Value = std::variant<uint64_t, int64_t, double, float, bool, std::string, IPAddr, Strings,
                           Uints, Bytes>;

// One flow record: dotted lower-case keys to typed values. Kept as a flat
// vector in insertion order: records hold a few dozen keys, for which a
// linear search beats hashing, and copying one is a single allocation.
class Record {
 public:
  using Entry = std::pair<Key, Value>;
  using const_iterator = std::vector<Entry>::const_iterator;
  using iterator = std::vector<Entry>::iterator;

  Record() = default;
  Record(std::initializer_list<Entry> entries);

  // Sets `key` to `value`, replacing an earlier value of the same key.
  void Set(Key key, Value value);
  // Sets `key` only when it is absent; returns whether it was set.
  bool SetIfAbsent(Key key, Value value);
  const Value* Get(Key key) const;
  Value* Get(Key key);
  bool Contains(Key key) const { return Get(key) != nullptr; }
  // Removes `key`; returns whether it was there.
  bool Erase(Key key);

  template <typename T>
  const T* GetAs(Key key) const {
    const Value* value = Get(key);
    return value ? std::get_if<T>(value) : nullptr;
  }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void reserve(size_t n) { entries_.reserve(n); }
  void clear() {
    entries_.clear();
    filter_ = {};
  }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  // Values may be changed through these; keys must not be.
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }

  // Equal when both hold the same keys with equal values, in any order.
  bool operator==(const Record& other) const;

 private:
  // A filter of the keys held, two bits per key: a key with either bit clear
  // is certainly absent, so adding a new key, the common case while a flow is
  // translated, skips the search. Erase leaves the bits, which only costs a
  // search later.
  static constexpr size_t kFilterWords = 4;
  static uint64_t KeyHash(Key key);
  bool MayHold(uint64_t hash) const;
  void Mark(uint64_t hash);
  const Value* Find(Key key, uint64_t hash) const;

  std::vector<Entry> entries_;
  std::array<uint64_t, kFilterWords> filter_{};
};

// Records in order: those of one datagram as the decoder built them, or
// those a writer took. Records move through the pipeline's stages a batch at
// a time.
using RecordBatch = std::vector<Record>;

// A batch as the writers hand it to the outputs: every output that only
// reads records shares one.
using SharedBatch = std::shared_ptr<RecordBatch>;

}  // namespace ostrel::decoder::nflow
