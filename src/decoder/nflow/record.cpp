/*
 * Implements interned keys, raw address values and the insertion-ordered record that maps keys to
 * values. A record lookup hashes the key, tests two bits of a small filter and scans the entries
 * only when both are set. The setters reuse that hash to mark the filter before they append, so an
 * added key can be found again. Interning takes a lock around its shared tables; records have
 * none.
 */
#include "decoder/nflow/record.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <mutex>
#include <unordered_set>

namespace ostrel::decoder::nflow {

Key InternKey(std::string_view text) {
  // A deque never moves its elements, so the views handed out stay valid.
  static std::mutex mutex;  // guards storage and index
  // `storage` owns the texts and `index` holds views into them, so a text is stored first and the
  // view of the stored copy is indexed. Indexing the caller's `text` would leave a dangling view
  // once its buffer goes.
  static std::deque<std::string> storage;
  static std::unordered_set<std::string_view> index;
  std::lock_guard lock(mutex);
  if (auto found = index.find(text); found != index.end()) return *found;
  Key key = storage.emplace_back(text);
  index.insert(key);
  return key;
}

IPAddr::IPAddr(std::span<const uint8_t> raw) {
  // The length is recorded before the copy is cut to 16 bytes: 20 input bytes give len 20 and the
  // first 16 bytes.
  len = static_cast<uint16_t>(std::min<size_t>(raw.size(), UINT16_MAX));
  // copy_n rather than memcpy: an empty span may carry a null pointer, which
  // memcpy must never be given, whatever the length.
  std::copy_n(raw.begin(), std::min<size_t>(raw.size(), bytes.size()), bytes.begin());
}

IPAddr IPAddr::V4(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
  const uint8_t raw[4] = {a, b, c, d};
  return IPAddr(raw);
}

bool IPAddr::operator==(const IPAddr& other) const {
  // Equal lengths also make both spans equally long, which the three-iterator std::equal relies
  // on.
  if (len != other.len) return false;
  auto mine = Span();
  auto theirs = other.Span();
  return std::equal(mine.begin(), mine.end(), theirs.begin());
}

Record::Record(std::initializer_list<Entry> entries) {
  entries_.reserve(entries.size());
  for (const auto& entry : entries) Set(entry.first, entry.second);
}

uint64_t Record::KeyHash(Key key) {
  // The length and the first and last eight bytes tell most keys of a record
  // apart; keys that share them only cost a search.
  uint64_t head = 0;
  uint64_t tail = 0;
  const size_t n = key.size();
  // From 8 to 15 bytes the two windows overlap: a 10-byte key gives bytes 0-7 and 2-9. Shorter
  // keys fill part of `head` and leave `tail` zero.
  if (n >= 8) {
    std::memcpy(&head, key.data(), 8);
    std::memcpy(&tail, key.data() + n - 8, 8);
  } else if (n > 0) {
    std::memcpy(&head, key.data(), n);
  }
  uint64_t h = (head ^ (tail * 0x9E3779B97F4A7C15ULL) ^ n) * 0xFF51AFD7ED558CCDULL;
  return h ^ (h >> 29);
}

bool Record::MayHold(uint64_t hash) const {
  // 4 words make 256 positions, taken from hash bits 0-7 and 16-23; position 130 is bit 2 of word
  // 2. Mark must derive the same positions, or a held key would look absent and be added twice.
  constexpr uint64_t kBits = kFilterWords * 64;
  const uint64_t a = hash % kBits;
  const uint64_t b = (hash >> 16) % kBits;
  return (filter_[a / 64] >> (a % 64) & 1) != 0 && (filter_[b / 64] >> (b % 64) & 1) != 0;
}

void Record::Mark(uint64_t hash) {
  constexpr uint64_t kBits = kFilterWords * 64;
  const uint64_t a = hash % kBits;
  const uint64_t b = (hash >> 16) % kBits;
  filter_[a / 64] |= uint64_t{1} << (a % 64);
  filter_[b / 64] |= uint64_t{1} << (b % 64);
}

const Value* Record::Find(Key key, uint64_t hash) const {
  if (!MayHold(hash)) return nullptr;
  for (const auto& entry : entries_) {
    if (entry.first == key) return &entry.second;
  }
  return nullptr;
}

void Record::Set(Key key, Value value) {
  const uint64_t hash = KeyHash(key);
  // A replaced value keeps its place in the order, and the filter already covers its key.
  if (const Value* existing = Find(key, hash)) {
    *const_cast<Value*>(existing) = std::move(value);
    return;
  }
  Mark(hash);
  // Appending may reallocate the entries, which invalidates pointers that Get returned earlier.
  entries_.emplace_back(key, std::move(value));
}

bool Record::SetIfAbsent(Key key, Value value) {
  const uint64_t hash = KeyHash(key);
  if (Find(key, hash) != nullptr) return false;
  Mark(hash);
  entries_.emplace_back(key, std::move(value));
  return true;
}

const Value* Record::Get(Key key) const {
  return Find(key, KeyHash(key));
}

Value* Record::Get(Key key) {
  return const_cast<Value*>(Find(key, KeyHash(key)));
}

bool Record::Erase(Key key) {
  auto found = std::find_if(entries_.begin(), entries_.end(),
                            [key](const Entry& entry) { return entry.first == key; });
  if (found == entries_.end()) return false;
  // The filter stays untouched because other keys may share these bits; clearing them would hide
  // those keys.
  entries_.erase(found);
  return true;
}

bool Record::operator==(const Record& other) const {
  // With equal sizes and no key held twice, finding each of this record's keys in the other is
  // enough. Values must also share a type: uint64_t 1 differs from int64_t 1.
  if (size() != other.size()) return false;
  for (const auto& [key, value] : entries_) {
    const Value* theirs = other.Get(key);
    if (theirs == nullptr || !(*theirs == value)) return false;
  }
  return true;
}

}  // namespace ostrel::decoder::nflow
