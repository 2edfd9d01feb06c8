/*
 * Holds names and session attributes under a time limit, with a reader/writer lock per cache. A
 * lookup copies the entry under the shared lock, judges its age after releasing it, and takes the
 * exclusive lock only to erase a stale one. Storing a name replaces the old one, while session
 * attributes are merged. No background sweep runs, so a stale entry stays until it is fetched,
 * stored again or removed.
 */
#include "decoder/nflow/cached/optiondata.h"

#include <mutex>

namespace ostrel::decoder::nflow::cached {
namespace {

// An entry stamped `timestamp` is fresh at `now` up to and including
// kOptionDataTTL seconds later.
bool Fresh(int64_t timestamp, int64_t now) {
  // With a limit of 14400, a stamp of 1000 is fresh at 15400 and stale at 15401; a stamp later
  // than now gives a negative age and counts as fresh.
  return now - timestamp <= kOptionDataTTL;
}

const Attrs& EmptyAttrs() {
  // One shared empty map serves all misses, so callers can dereference the result without a null
  // check.
  static const Attrs empty = std::make_shared<const Record>();
  return empty;
}

}  // namespace

template <typename Index>
void TextCache<Index>::Store(const Index& index, std::string name) {
  const int64_t now = clock_();
  std::unique_lock lock(mu_);
  cache_.insert_or_assign(index, TextEntry{now, std::move(name)});
}

template <typename Index>
std::string TextCache<Index>::Fetch(const Index& index) {
  TextEntry entry;
  bool found = false;
  {
    std::shared_lock lock(mu_);
    if (auto it = cache_.find(index); it != cache_.end()) {
      entry = it->second;
      found = true;
    }
  }
  if (found) {
    const int64_t now = clock_();
    if (Fresh(entry.timestamp, now)) return std::move(entry.name);
    // A Store that renewed the entry since the lookup wins over the removal.
    std::unique_lock lock(mu_);
    // The shared lock cannot be upgraded, so the entry may have changed or gone in between; it is
    // looked up and judged again under the exclusive lock.
    if (auto it = cache_.find(index); it != cache_.end() && !Fresh(it->second.timestamp, now)) {
      cache_.erase(it);
    }
  }
  if (fallback_ != nullptr) {
    // The table is asked by identifier alone, so its text is the same for every exporter.
    if (std::optional<std::string_view> text = fallback_(index.ID)) return std::string(*text);
  }
  return "unlearned (" + std::to_string(index.ID) + ")";
}

template <typename Index>
void TextCache<Index>::Remove(const Index& index) {
  std::unique_lock lock(mu_);
  cache_.erase(index);
}

template <typename Index>
size_t TextCache<Index>::size() const {
  std::shared_lock lock(mu_);
  return cache_.size();
}

// The member templates are defined only in this file, so a new index type needs its instantiation
// here as well as the extern declaration in the header.
template class TextCache<VrfIndex>;
template class TextCache<RuzuMeterClassIndex>;
template class TextCache<CiscoFwEventExtIndex>;
template class TextCache<CiscoFwZonePairIndex>;
template class TextCache<CiscoSdwanDropCauseIndex>;
template class TextCache<CiscoTrustSecSgtIndex>;

void CiscoSdwanTlocOverlaySess::Store(const CiscoSdwanTlocOverlaySessIndex& index,
                                      const Record& attrs) {
  const int64_t now = clock_();
  std::unique_lock lock(mu_);
  auto it = cache_.find(index);
  // A new map every time: readers may still hold the old one.
  auto merged = std::make_shared<Record>();
  // Reading the old map and replacing it happen under one exclusive lock, so concurrent stores for
  // a session build on each other.
  if (it != cache_.end() && it->second.attrs) *merged = *it->second.attrs;
  for (const auto& [key, value] : attrs) merged->Set(key, value);
  CiscoSdwanTlocOverlaySessEntry entry{now, std::move(merged)};
  if (it != cache_.end()) {
    it->second = std::move(entry);
  } else {
    cache_.emplace(index, std::move(entry));
  }
}

Attrs CiscoSdwanTlocOverlaySess::Fetch(const CiscoSdwanTlocOverlaySessIndex& index) {
  CiscoSdwanTlocOverlaySessEntry entry;
  {
    std::shared_lock lock(mu_);
    auto it = cache_.find(index);
    if (it == cache_.end()) return EmptyAttrs();
    entry = it->second;
  }
  const int64_t now = clock_();
  if (Fresh(entry.timestamp, now)) return entry.attrs ? entry.attrs : EmptyAttrs();
  std::unique_lock lock(mu_);
  if (auto it = cache_.find(index); it != cache_.end() && !Fresh(it->second.timestamp, now)) {
    cache_.erase(it);
  }
  return EmptyAttrs();
}

void CiscoSdwanTlocOverlaySess::Remove(const CiscoSdwanTlocOverlaySessIndex& index) {
  std::unique_lock lock(mu_);
  cache_.erase(index);
}

size_t CiscoSdwanTlocOverlaySess::size() const {
  std::shared_lock lock(mu_);
  return cache_.size();
}

std::string HexText(std::span<const uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(bytes.size() * 2, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) {
    // The high half of the byte comes first: bytes 0x0a, 0xf3 give "0af3". Empty input gives empty
    // text.
    text[2 * i] = kDigits[bytes[i] >> 4];
    text[2 * i + 1] = kDigits[bytes[i] & 0x0f];
  }
  return text;
}

}  // namespace ostrel::decoder::nflow::cached
