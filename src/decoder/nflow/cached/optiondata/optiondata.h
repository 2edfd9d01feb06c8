#pragma once

// The caches that exporters fill through options data with names of their
// own codes: VRFs, flow-meter classes, firewall extended events and zone
// pairs, SD-WAN drop causes, TrustSec security group tags, and the attributes
// of SD-WAN TLOC overlay sessions.
//
// Every entry is keyed by the exporter's address (its bytes, as the key of
// the datagram's sender holds them) and the exporter's identifier, so the
// same identifier from two exporters names two entries. An entry is fresh
// for 14,400 seconds after its last Store; the first Fetch that finds it
// older removes it and answers as for a miss. Each cache is bounded too
// (kOptionDataBounds).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "decoder/nflow/cached/eviction/evicting.h"
#include "decoder/nflow/cached/eviction/stamped.h"
#include "decoder/nflow/types.h"
#include "net/addr.h"
#include "utils/clock/clock.h"

namespace ostrel::decoder::nflow::cached::optiondata {

// Seconds an option-data entry stays fresh after its last Store.
inline constexpr int64_t kOptionDataTTL = 14400;

// An attribute map: record keys and values to copy into records. A stored
// map is never changed; readers share it without a lock.
using Attrs = std::shared_ptr<const Record>;

// What each option-data cache holds at most, weighed in bytes (an entry
// costs kOptionEntryBytes beside its text): an exporter names hundreds of
// VRFs or tags, rarely thousands. Past a bound the oldest entry (by its last
// Store) goes first: that of the same exporter address when the address is
// over its share, else the oldest of all.
inline constexpr eviction::Bounds kOptionDataBounds{.exporterEntries = 16384,
                                                    .exporterWeight = size_t{4} << 20,
                                                    .entries = 131072,
                                                    .weight = size_t{16} << 20};
inline constexpr size_t kOptionEntryBytes = 128;

// {exporter address, numeric identifier}. `Tag` keeps the index types of
// the caches apart and names the cache in its eviction line.
// clang-format off
template <typename Tag>
struct IdIndex {
  using CacheTag = Tag;
  net::IPAddr ExportIP;
  uint64_t ID = 0;

  bool operator==(const IdIndex&) const = default;
};

struct VrfTag { static constexpr std::string_view kName = "VRF"; };
struct RuzuMeterClassTag { static constexpr std::string_view kName = "flow meter class"; };
struct CiscoFwEventExtTag { static constexpr std::string_view kName = "firewall extended event"; };
struct CiscoFwZonePairTag { static constexpr std::string_view kName = "firewall zone pair"; };
struct CiscoSdwanDropCauseTag { static constexpr std::string_view kName = "SD-WAN drop cause"; };
struct CiscoTrustSecSgtTag { static constexpr std::string_view kName = "TrustSec SGT"; };
// clang-format on

// {exporter address, session identifier as lower-case hexadecimal}.
struct CiscoSdwanTlocOverlaySessIndex {
  net::IPAddr ExportIP;
  std::string ID;

  bool operator==(const CiscoSdwanTlocOverlaySessIndex&) const = default;
};

namespace detail {

struct IndexHash {
  template <typename Tag>
  size_t operator()(const IdIndex<Tag>& index) const noexcept {
    return net::IPAddrHash{}(index.ExportIP) ^
           (std::hash<uint64_t>{}(index.ID) * 0x9e3779b97f4a7c15ULL);
  }
  size_t operator()(const CiscoSdwanTlocOverlaySessIndex& index) const noexcept {
    return net::IPAddrHash{}(index.ExportIP) ^
           (std::hash<std::string_view>{}(index.ID) * 0x9e3779b97f4a7c15ULL);
  }
};

struct IndexOwner {
  template <typename Index>
  const net::IPAddr& operator()(const Index& index) const {
    return index.ExportIP;
  }
};

// The store of every option-data cache.
template <typename Index, typename Value>
using Stamped = eviction::StampedCache<Index, Value, IndexHash, IndexOwner, net::IPAddrHash>;

}  // namespace detail

// A cache of names announced by exporters.
template <typename Index>
class TextCache : public detail::Stamped<Index, std::string> {
 public:
  // A static table consulted on a miss before the "unlearned (<id>)" text.
  using Fallback = std::optional<std::string_view> (*)(uint64_t id);

  explicit TextCache(const utils::clock::Clock& clock = utils::clock::System(),
                     Fallback fallback = nullptr, eviction::Bounds bounds = kOptionDataBounds)
      : detail::Stamped<Index, std::string>(clock, bounds, kOptionDataTTL,
                                          eviction::EvictionLog::Message(Index::CacheTag::kName)),
        fallback_(fallback) {}

  // Stores `name` (an empty one too) with the current time, replacing any
  // entry of `index` whatever its age, and evicts what the bounds then
  // require.
  void Store(const Index& index, std::string name);

  // The stored name while it is fresh; otherwise the fallback table's text
  // for the identifier, else "unlearned (<id>)".
  std::string Fetch(const Index& index);

 private:
  Fallback fallback_;
};

extern template class TextCache<IdIndex<VrfTag>>;
extern template class TextCache<IdIndex<RuzuMeterClassTag>>;
extern template class TextCache<IdIndex<CiscoFwEventExtTag>>;
extern template class TextCache<IdIndex<CiscoFwZonePairTag>>;
extern template class TextCache<IdIndex<CiscoSdwanDropCauseTag>>;
extern template class TextCache<IdIndex<CiscoTrustSecSgtTag>>;

using Vrf = TextCache<IdIndex<VrfTag>>;
using RuzuMeterClass = TextCache<IdIndex<RuzuMeterClassTag>>;
// Built with the static table of extended firewall events as its fallback.
using CiscoFwEventExt = TextCache<IdIndex<CiscoFwEventExtTag>>;
using CiscoFwZonePair = TextCache<IdIndex<CiscoFwZonePairTag>>;
using CiscoSdwanDropCause = TextCache<IdIndex<CiscoSdwanDropCauseTag>>;
using CiscoTrustSecSgt = TextCache<IdIndex<CiscoTrustSecSgtTag>>;

// The attributes of SD-WAN TLOC overlay sessions. A Store merges into what
// the session already holds, so two tasks storing one session at once lose
// neither's attributes.
class CiscoSdwanTlocOverlaySess : public detail::Stamped<CiscoSdwanTlocOverlaySessIndex, Attrs> {
 public:
  explicit CiscoSdwanTlocOverlaySess(const utils::clock::Clock& clock = utils::clock::System(),
                                     eviction::Bounds bounds = kOptionDataBounds)
      : StampedCache(clock, bounds, kOptionDataTTL,
                     eviction::EvictionLog::Message("SD-WAN TLOC overlay session")) {}

  // Merges `attrs` over the attributes stored for `index` (those of an
  // expired entry too) into a new map and stores it with the current time,
  // then evicts what the bounds require. `attrs` is only read.
  void Store(const CiscoSdwanTlocOverlaySessIndex& index, const Record& attrs);

  // The stored attributes while they are fresh, else an empty map. The map
  // is shared: callers only read it.
  Attrs Fetch(const CiscoSdwanTlocOverlaySessIndex& index);
};

// The lower-case hexadecimal text of `bytes`, two digits a byte: the session
// identifier under which overlay sessions are stored and looked up.
std::string HexText(std::span<const uint8_t> bytes);

// The firewall extended-event cache, falling back on the static table of
// event names for codes that no exporter has named.
std::shared_ptr<CiscoFwEventExt> NewCiscoFwEventExt(
    const utils::clock::Clock& clock = utils::clock::System());

}  // namespace ostrel::decoder::nflow::cached::optiondata
