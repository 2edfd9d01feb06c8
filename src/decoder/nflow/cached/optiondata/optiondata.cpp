#include "decoder/nflow/cached/optiondata/optiondata.h"

#include <mutex>

#include "decoder/enum/cisco/cisco.h"

namespace ostrel::decoder::nflow::cached::optiondata {
namespace {

// An entry stamped `timestamp` is fresh at `now` up to and including
// kOptionDataTTL seconds later.
bool Fresh(int64_t timestamp, int64_t now) {
  return now - timestamp <= kOptionDataTTL;
}

const Attrs& EmptyAttrs() {
  static const Attrs empty = std::make_shared<const Record>();
  return empty;
}

}  // namespace

template <typename Index>
void TextCache<Index>::Store(const Index& index, std::string name) {
  const int64_t now = clock_->UnixSeconds();
  const size_t weight = kOptionEntryBytes + name.size();
  size_t evicted = 0;
  {
    std::unique_lock lock(mu_);
    evicted = cache_.Put(index, {now, std::move(name), weight});
  }
  evictions_.Report(evicted);
}

template <typename Index>
std::string TextCache<Index>::Fetch(const Index& index) {
  std::string name;
  int64_t stamp = 0;
  bool found = false;
  {
    std::shared_lock lock(mu_);
    if (const auto* slot = cache_.Find(index)) {
      name = slot->value;
      stamp = slot->timestamp;
      found = true;
    }
  }
  if (found) {
    const int64_t now = clock_->UnixSeconds();
    if (Fresh(stamp, now)) return name;
    // A Store that renewed the entry since the lookup wins over the removal.
    std::unique_lock lock(mu_);
    if (const auto* slot = cache_.Find(index); slot != nullptr && !Fresh(slot->timestamp, now)) {
      cache_.Erase(index);
    }
  }
  if (fallback_ != nullptr) {
    if (std::optional<std::string_view> text = fallback_(index.ID)) return std::string(*text);
  }
  return "unlearned (" + std::to_string(index.ID) + ")";
}

template <typename Index>
void TextCache<Index>::Remove(const Index& index) {
  std::unique_lock lock(mu_);
  cache_.Erase(index);
}

template <typename Index>
size_t TextCache<Index>::size() const {
  std::shared_lock lock(mu_);
  return cache_.size();
}

template <typename Index>
size_t TextCache<Index>::weight() const {
  std::shared_lock lock(mu_);
  return cache_.weight();
}

template class TextCache<VrfIndex>;
template class TextCache<RuzuMeterClassIndex>;
template class TextCache<CiscoFwEventExtIndex>;
template class TextCache<CiscoFwZonePairIndex>;
template class TextCache<CiscoSdwanDropCauseIndex>;
template class TextCache<CiscoTrustSecSgtIndex>;

void CiscoSdwanTlocOverlaySess::Store(const CiscoSdwanTlocOverlaySessIndex& index,
                                      const Record& attrs) {
  const int64_t now = clock_->UnixSeconds();
  size_t evicted = 0;
  {
    std::unique_lock lock(mu_);
    evicted = eviction::detail::PutMerged(cache_, index, attrs, kOptionEntryBytes + index.ID.size(),
                                          now, [](Record&) {});
  }
  evictions_.Report(evicted);
}

Attrs CiscoSdwanTlocOverlaySess::Fetch(const CiscoSdwanTlocOverlaySessIndex& index) {
  Attrs attrs;
  int64_t stamp = 0;
  {
    std::shared_lock lock(mu_);
    const auto* slot = cache_.Find(index);
    if (slot == nullptr) return EmptyAttrs();
    attrs = slot->value;
    stamp = slot->timestamp;
  }
  const int64_t now = clock_->UnixSeconds();
  if (Fresh(stamp, now)) return attrs ? attrs : EmptyAttrs();
  std::unique_lock lock(mu_);
  if (const auto* slot = cache_.Find(index); slot != nullptr && !Fresh(slot->timestamp, now)) {
    cache_.Erase(index);
  }
  return EmptyAttrs();
}

void CiscoSdwanTlocOverlaySess::Remove(const CiscoSdwanTlocOverlaySessIndex& index) {
  std::unique_lock lock(mu_);
  cache_.Erase(index);
}

size_t CiscoSdwanTlocOverlaySess::size() const {
  std::shared_lock lock(mu_);
  return cache_.size();
}

size_t CiscoSdwanTlocOverlaySess::weight() const {
  std::shared_lock lock(mu_);
  return cache_.weight();
}

std::string HexText(std::span<const uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(bytes.size() * 2, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) {
    text[2 * i] = kDigits[bytes[i] >> 4];
    text[2 * i + 1] = kDigits[bytes[i] & 0x0f];
  }
  return text;
}

std::shared_ptr<CiscoFwEventExt> NewCiscoFwEventExt(const utils::clock::Clock& clock) {
  return std::make_shared<CiscoFwEventExt>(
      clock, [](uint64_t code) { return enums::cisco::AsaFwExtEvent.Lookup(code); });
}

}  // namespace ostrel::decoder::nflow::cached::optiondata
