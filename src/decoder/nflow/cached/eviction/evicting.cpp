/*
 * Estimates what a record costs in memory, and reports evictions as a warning at most once a
 * minute, with those in between summed into the next one.
 */
#include "decoder/nflow/cached/eviction/evicting.h"

#include <variant>

#include "logger/logger.h"

namespace ostrel::decoder::nflow::cached::eviction {

size_t RecordWeight(const Record& record) {
  size_t weight = sizeof(Record);
  for (const auto& [key, value] : record) {
    weight += sizeof(Record::Entry);
    // Only owned text adds its length; text in other storage counts as its entry alone.
    if (const Text* text = get_if<Text>(&value); text && text->storage() == Text::Storage::kOwned) {
      weight += text->size();
    } else if (const Bytes* bytes = get_if<Bytes>(&value)) {
      weight += sizeof(Bytes) + bytes->size();
    } else if (const Uints* uints = get_if<Uints>(&value)) {
      weight += sizeof(Uints) + uints->size() * sizeof(uint64_t);
    } else if (const Strings* strings = get_if<Strings>(&value)) {
      weight += sizeof(Strings);
      for (const Text& item : *strings) weight += sizeof(Text) + item.size();
    }
  }
  return weight;
}

// After a warning at second 100, 3 evictions at 130 stay waiting; the first call from 160 on
// reports them, even one with `evicted` 0.
void EvictionLog::Report(size_t evicted) {
  if (evicted > 0) {
    total_.fetch_add(evicted, std::memory_order_relaxed);
    waiting_.fetch_add(evicted, std::memory_order_relaxed);
  }
  if (waiting_.load(std::memory_order_relaxed) == 0) return;
  const int64_t now = clock_->UnixSeconds();
  uint64_t count = 0;
  {
    std::lock_guard lock(mu_);
    if (last_ != INT64_MIN && now - last_ < 60) return;
    count = waiting_.exchange(0, std::memory_order_relaxed);
    if (count == 0) return;
    last_ = now;
  }
  // Logged after the lock is released, so a slow log write does not hold up other callers at mu_.
  logger::L().Warn(message_, {logger::Field::Uint("count", count)});
}

}  // namespace ostrel::decoder::nflow::cached::eviction
