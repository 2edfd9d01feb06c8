#pragma once

// Interface attributes per exporter and interface index, learnt from options
// data and, when polling is on, from the exporter's SNMP agent.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <shared_mutex>
#include <string>
#include <unordered_map>

#include "decoder/nflow/cached/bounded.h"
#include "decoder/nflow/cached/clock.h"
#include "decoder/nflow/cached/evicting.h"
#include "decoder/nflow/cached/optiondata.h"
#include "decoder/nflow/record.h"

namespace ostrel::decoder::nflow::cached {

struct IfIndex {
  std::string ExportIP;
  uint64_t Index = 0;

  bool operator==(const IfIndex&) const = default;
};

struct IfEntry {
  int64_t timestamp = 0;  // Unix seconds of the last Store
  Attrs attrs;
};

enum class SnmpVersion : uint8_t { kV1, kV2c };

// Seconds an interface entry stays fresh after its last Store.
inline constexpr int64_t kNetifTTL = 7200;

// How the cache polls and how large it may grow.
struct NetifOptions {
  int64_t size = 524288;
  bool snmppoll = false;
  uint16_t port = 161;
  SnmpVersion version = SnmpVersion::kV2c;
  std::string community = "marsek";
  int64_t timeout = 2;  // seconds per attempt
  int64_t retries = 1;
};

class Netif {
 public:
  // Asks the exporter's agent for the attributes of one interface; always
  // answers, with the placeholder name when the agent does not.
  using Poller = std::function<Attrs(const Netif&, const IfIndex&)>;

  explicit Netif(NetifOptions options, Clock clock = {}, Poller poller = {},
                 Bounds bounds = kNetifBounds)
      : options_(std::move(options)),
        clock_(OrSystemClock(std::move(clock))),
        poller_(std::move(poller)),
        cache_(bounds),
        evictions_(EvictionLog::Message("interface"), clock_) {}

  Netif(const Netif&) = delete;
  Netif& operator=(const Netif&) = delete;

  // The attributes of `key`: the stored ones while fresh, else a poll's
  // result or the placeholder name "index: <n>", which are stored. Index 0
  // is answered with its placeholder and neither stored nor polled.
  Attrs Fetch(const IfIndex& key);

  // Merges `attrs` over the entry of `key` into a new map; a map without
  // "netif.name" takes "netif.descr", else "index: <n>", as its name. Stamps
  // the entry with the current time and purges when above the bound.
  void Store(const IfIndex& key, const Record& attrs);

  void Remove(const IfIndex& key);
  void Purge();

  const NetifOptions& options() const { return options_; }
  size_t size() const;
  size_t weight() const;
  uint64_t evictions() const { return evictions_.total(); }

 private:
  struct Hash {
    size_t operator()(const IfIndex& key) const noexcept;
  };

  mutable std::shared_mutex mu_;  // guards cache_
  NetifOptions options_;
  int64_t last_purge_ = INT64_MIN;  // Unix seconds of the last purge; guarded by mu_
  Clock clock_;
  Poller poller_;
  detail::EvictingMap<IfIndex, Attrs, Hash, detail::TextOwner, std::hash<std::string>> cache_;
  EvictionLog evictions_;
};

// {"netif.name": "index: <n>"}.
Record NetifPlaceholder(uint64_t index);

std::shared_ptr<Netif> NewNetif(NetifOptions options, Clock clock = {});

}  // namespace ostrel::decoder::nflow::cached
