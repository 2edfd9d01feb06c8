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
  static std::deque<std::string> storage;
  static std::unordered_set<std::string_view> index;
  std::lock_guard lock(mutex);
  if (auto found = index.find(text); found != index.end()) return *found;
  Key key = storage.emplace_back(text);
  index.insert(key);
  return key;
}

IPAddr::IPAddr(std::span<const uint8_t> raw) {
  len = static_cast<uint16_t>(std::min<size_t>(raw.size(), UINT16_MAX));
  std::memcpy(bytes.data(), raw.data(), std::min<size_t>(raw.size(), bytes.size()));
}

IPAddr IPAddr::V4(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
  const uint8_t raw[4] = {a, b, c, d};
  return IPAddr(raw);
}

bool IPAddr::operator==(const IPAddr& other) const {
  if (len != other.len) return false;
  auto mine = Span();
  auto theirs = other.Span();
  return std::equal(mine.begin(), mine.end(), theirs.begin());
}

Record::Record(std::initializer_list<Entry> entries) {
  entries_.reserve(entries.size());
  for (const auto& entry : entries) Set(entry.first, entry.second);
}

void Record::Set(Key key, Value value) {
  if (Value* existing = Get(key)) {
    *existing = std::move(value);
    return;
  }
  entries_.emplace_back(key, std::move(value));
}

bool Record::SetIfAbsent(Key key, Value value) {
  if (Contains(key)) return false;
  entries_.emplace_back(key, std::move(value));
  return true;
}

const Value* Record::Get(Key key) const {
  for (const auto& entry : entries_) {
    if (entry.first == key) return &entry.second;
  }
  return nullptr;
}

Value* Record::Get(Key key) {
  for (auto& entry : entries_) {
    if (entry.first == key) return &entry.second;
  }
  return nullptr;
}

bool Record::Erase(Key key) {
  auto found = std::find_if(entries_.begin(), entries_.end(),
                            [key](const Entry& entry) { return entry.first == key; });
  if (found == entries_.end()) return false;
  entries_.erase(found);
  return true;
}

bool Record::operator==(const Record& other) const {
  if (size() != other.size()) return false;
  for (const auto& [key, value] : entries_) {
    const Value* theirs = other.Get(key);
    if (theirs == nullptr || !(*theirs == value)) return false;
  }
  return true;
}

}  // namespace ostrel::decoder::nflow
