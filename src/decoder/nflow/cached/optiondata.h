#pragma once

// The caches that exporters fill through options data with names of their
// own codes: VRFs, flow-meter classes, firewall extended events and zone
// pairs, SD-WAN drop causes, TrustSec security group tags, and the attributes
// of SD-WAN TLOC overlay sessions.
//
// Every entry is keyed by the exporter's address text and the exporter's
// identifier, so the same identifier from two exporters names two entries.
// An entry is fresh for 14,400 seconds after its last Store; the first Fetch
// that finds it older removes it and answers as for a miss. Nothing else
// bounds these caches.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "decoder/nflow/cached/clock.h"
#include "decoder/nflow/record.h"

namespace ostrel::decoder::nflow::cached {

// Seconds an option-data entry stays fresh after its last Store.
inline constexpr int64_t kOptionDataTTL = 14400;

// An attribute map: record keys and values to copy into records. A stored
// map is never changed; readers share it without a lock.
using Attrs = std::shared_ptr<const Record>;

// {exporter address text, numeric identifier}. `Tag` only keeps the index
// types of the caches apart.
template <typename Tag>
struct IdIndex {
  std::string ExportIP;
  uint64_t ID = 0;

  bool operator==(const IdIndex&) const = default;
};

struct VrfTag {};
struct RuzuMeterClassTag {};
struct CiscoFwEventExtTag {};
struct CiscoFwZonePairTag {};
struct CiscoSdwanDropCauseTag {};
struct CiscoTrustSecSgtTag {};

using VrfIndex = IdIndex<VrfTag>;
using RuzuMeterClassIndex = IdIndex<RuzuMeterClassTag>;
using CiscoFwEventExtIndex = IdIndex<CiscoFwEventExtTag>;
using CiscoFwZonePairIndex = IdIndex<CiscoFwZonePairTag>;
using CiscoSdwanDropCauseIndex = IdIndex<CiscoSdwanDropCauseTag>;
using CiscoTrustSecSgtIndex = IdIndex<CiscoTrustSecSgtTag>;

// {exporter address text, session identifier as lower-case hexadecimal}.
struct CiscoSdwanTlocOverlaySessIndex {
  std::string ExportIP;
  std::string ID;

  bool operator==(const CiscoSdwanTlocOverlaySessIndex&) const = default;
};

// A stored name and when it was stored.
struct TextEntry {
  int64_t timestamp = 0;  // Unix seconds of the last Store
  std::string name;
};

using VrfEntry = TextEntry;
using RuzuMeterClassEntry = TextEntry;
using CiscoFwEventExtEntry = TextEntry;
using CiscoFwZonePairEntry = TextEntry;
using CiscoSdwanDropCauseEntry = TextEntry;
using CiscoTrustSecSgtEntry = TextEntry;

// Stored session attributes and when they were last stored.
struct CiscoSdwanTlocOverlaySessEntry {
  int64_t timestamp = 0;
  Attrs attrs;
};

namespace detail {

struct IndexHash {
  template <typename Tag>
  size_t operator()(const IdIndex<Tag>& index) const noexcept {
    return std::hash<std::string_view>{}(index.ExportIP) ^
           (std::hash<uint64_t>{}(index.ID) * 0x9e3779b97f4a7c15ULL);
  }
  size_t operator()(const CiscoSdwanTlocOverlaySessIndex& index) const noexcept {
    return std::hash<std::string_view>{}(index.ExportIP) ^
           (std::hash<std::string_view>{}(index.ID) * 0x9e3779b97f4a7c15ULL);
  }
};

}  // namespace detail

// A cache of names announced by exporters, behind its own reader/writer lock.
template <typename Index>
class TextCache {
 public:
  // A static table consulted on a miss before the "unlearned (<id>)" text.
  using Fallback = std::optional<std::string_view> (*)(uint64_t id);

  explicit TextCache(Clock clock = {}, Fallback fallback = nullptr)
      : clock_(OrSystemClock(std::move(clock))), fallback_(fallback) {}

  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // Stores `name` (an empty one too) with the current time, replacing any
  // entry of `index` whatever its age.
  void Store(const Index& index, std::string name);

  // The stored name while it is fresh; otherwise the fallback table's text
  // for the identifier, else "unlearned (<id>)".
  std::string Fetch(const Index& index);

  // Deletes the entry of `index`, if any.
  void Remove(const Index& index);

  // The number of entries, expired ones included.
  size_t size() const;

 private:
  mutable std::shared_mutex mu_;
  std::unordered_map<Index, TextEntry, detail::IndexHash> cache_;
  Clock clock_;
  Fallback fallback_;
};

extern template class TextCache<VrfIndex>;
extern template class TextCache<RuzuMeterClassIndex>;
extern template class TextCache<CiscoFwEventExtIndex>;
extern template class TextCache<CiscoFwZonePairIndex>;
extern template class TextCache<CiscoSdwanDropCauseIndex>;
extern template class TextCache<CiscoTrustSecSgtIndex>;

using Vrf = TextCache<VrfIndex>;
using RuzuMeterClass = TextCache<RuzuMeterClassIndex>;
// Built with the static table of extended firewall events as its fallback.
using CiscoFwEventExt = TextCache<CiscoFwEventExtIndex>;
using CiscoFwZonePair = TextCache<CiscoFwZonePairIndex>;
using CiscoSdwanDropCause = TextCache<CiscoSdwanDropCauseIndex>;
using CiscoTrustSecSgt = TextCache<CiscoTrustSecSgtIndex>;

// The attributes of SD-WAN TLOC overlay sessions. A Store merges into what
// the session already holds, so two tasks storing one session at once lose
// neither's attributes.
class CiscoSdwanTlocOverlaySess {
 public:
  explicit CiscoSdwanTlocOverlaySess(Clock clock = {}) : clock_(OrSystemClock(std::move(clock))) {}

  CiscoSdwanTlocOverlaySess(const CiscoSdwanTlocOverlaySess&) = delete;
  CiscoSdwanTlocOverlaySess& operator=(const CiscoSdwanTlocOverlaySess&) = delete;

  // Merges `attrs` over the attributes stored for `index` (those of an
  // expired entry too) into a new map and stores it with the current time.
  // `attrs` is only read.
  void Store(const CiscoSdwanTlocOverlaySessIndex& index, const Record& attrs);

  // The stored attributes while they are fresh, else an empty map. The map
  // is shared: callers only read it.
  Attrs Fetch(const CiscoSdwanTlocOverlaySessIndex& index);

  void Remove(const CiscoSdwanTlocOverlaySessIndex& index);

  size_t size() const;

 private:
  mutable std::shared_mutex mu_;
  std::unordered_map<CiscoSdwanTlocOverlaySessIndex, CiscoSdwanTlocOverlaySessEntry,
                     detail::IndexHash>
      cache_;
  Clock clock_;
};

// The lower-case hexadecimal text of `bytes`, two digits a byte: the session
// identifier under which overlay sessions are stored and looked up.
std::string HexText(std::span<const uint8_t> bytes);

}  // namespace ostrel::decoder::nflow::cached
