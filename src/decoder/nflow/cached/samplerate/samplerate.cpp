/*
 * Holds learnt rates in a bounded, ageing map and configured rates in a plain one, both under one
 * lock. Changes to either are made under the exclusive lock and raise a generation counter, which
 * the memo compares without locking to decide whether its remembered rate still stands.
 */
#include "decoder/nflow/cached/samplerate/samplerate.h"

#include <mutex>

namespace ostrel::decoder::nflow::cached::samplerate {

uint64_t SampleRate::Fetch(std::string_view exporter) {
  SampleRateEntry entry;
  const std::string key(exporter);
  {
    std::shared_lock lock(mu_);
    const auto* slot = cache_.Find(key);
    if (slot == nullptr) {
      const auto configured = configured_.find(key);
      return configured != configured_.end() ? configured->second : 1;
    }
    entry = SampleRateEntry{slot->timestamp, slot->value};
  }
  if (entry.timestamp >= clock_->UnixSeconds() - kSampleRateTTL) return entry.rate;
  // A shared lock cannot be upgraded, so the exclusive one is taken anew and the entry looked up
  // again.
  std::unique_lock lock(mu_);
  // Another task may have stored a fresh rate since the look-up.
  if (const auto* slot = cache_.Find(key); slot != nullptr) {
    if (slot->timestamp >= clock_->UnixSeconds() - kSampleRateTTL) return slot->value;
    cache_.Erase(key);
    // Expiry changes the answer too, from the learnt rate to the configured one or 1, so memos
    // have to fetch again.
    generation_.fetch_add(1, std::memory_order_acq_rel);
  }
  const auto configured = configured_.find(key);
  return configured != configured_.end() ? configured->second : 1;
}

void SampleRate::Store(std::string_view exporter, uint64_t rate) {
  Put(exporter, SampleRateEntry{clock_->UnixSeconds(), rate});
}

void SampleRate::StoreNoExpire(std::string_view exporter, uint64_t rate) {
  std::unique_lock lock(mu_);
  configured_.insert_or_assign(std::string(exporter), rate);
  // Needed even though learnt rates are untouched: a memo may be holding 1 or an earlier
  // configured rate.
  generation_.fetch_add(1, std::memory_order_acq_rel);
}

void SampleRate::Put(std::string_view exporter, SampleRateEntry entry) {
  size_t evicted = 0;
  {
    std::unique_lock lock(mu_);
    evicted = cache_.Put(std::string(exporter), {entry.timestamp, entry.rate,
                                                 eviction::kLookupEntryBytes + exporter.size()});
    // Limited to a small step, so that no single Store pays for a whole purge under the lock.
    purge_.Run(cache_, size_, *clock_, eviction::detail::kPurgeStep);
    generation_.fetch_add(1, std::memory_order_acq_rel);
  }
  // Reported after the lock is released, to keep the exclusive section short.
  evictions_.Report(evicted);
}

void SampleRate::Remove(std::string_view exporter) {
  std::unique_lock lock(mu_);
  cache_.Erase(std::string(exporter));
  generation_.fetch_add(1, std::memory_order_acq_rel);
}

void SampleRate::Purge() {
  std::unique_lock lock(mu_);
  purge_.Run(cache_, size_, *clock_, SIZE_MAX);
  generation_.fetch_add(1, std::memory_order_acq_rel);
}

uint64_t SampleRate::purgeWork() const {
  std::shared_lock lock(mu_);
  return purge_.looked();
}

size_t SampleRate::size() const {
  std::shared_lock lock(mu_);
  // An exporter with both a learnt and a configured rate counts twice.
  return cache_.size() + configured_.size();
}

size_t SampleRate::weight() const {
  std::shared_lock lock(mu_);
  return cache_.weight();
}

uint64_t SampleRateMemo::Fetch(SampleRate& rates, std::string_view exporter) {
  // Read before the rate. If a Store lands in between, the new rate is kept under the old
  // generation and merely fetched again next time; the reverse order could keep an old rate under
  // the new generation.
  const uint64_t generation = rates.Generation();
  if (valid_ && generation == generation_ && exporter == exporter_) return rate_;
  rate_ = rates.Fetch(exporter);
  exporter_.assign(exporter);
  generation_ = generation;
  valid_ = true;
  return rate_;
}

}  // namespace ostrel::decoder::nflow::cached::samplerate
