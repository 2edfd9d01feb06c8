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

#include "decoder/nflow/cached/eviction/agepurge.h"
#include "decoder/nflow/cached/eviction/attrscache.h"
#include "decoder/nflow/cached/eviction/evicting.h"
#include "decoder/nflow/cached/optiondata/optiondata.h"
#include "decoder/nflow/cached/snmppoll/agent.h"
#include "decoder/nflow/cached/snmppoll/poller.h"
#include "decoder/nflow/types.h"
#include "utils/clock/clock.h"

namespace ostrel::decoder::nflow::cached::netif {

struct IfIndex {
  std::string ExportIP;
  uint64_t Index = 0;

  bool operator==(const IfIndex&) const = default;
};

// Seconds an interface entry stays fresh after its last Store.
inline constexpr int64_t kNetifTTL = 7200;

// How the cache polls and how large it may grow.
struct NetifOptions {
  int64_t size = 524288;
  bool snmppoll = false;
  uint16_t port = 161;
  snmppoll::SnmpVersion version = snmppoll::SnmpVersion::kV2c;
  std::string community = "marsek";
  int64_t timeout = 2;  // seconds per attempt
  int64_t retries = 1;
};

class Netif {
 public:
  // With polling on, misses are asked of the exporters' agents through
  // `open` by threads of the cache's own; without `open` nothing is polled.
  explicit Netif(NetifOptions options, const utils::clock::Clock& clock = utils::clock::System(),
                 snmppoll::SnmpOpener open = {}, eviction::Bounds bounds = eviction::kNetifBounds);

  Netif(const Netif&) = delete;
  Netif& operator=(const Netif&) = delete;

  // The attributes of `key`: the stored ones while fresh, else the
  // placeholder name "index: <n>". Without polling the placeholder is
  // stored; with polling a poll is queued (one at a time for a key) and its
  // answer, failures included, is stored when it comes, while records meet
  // the placeholder meanwhile. Index 0 is answered with its placeholder and
  // neither stored nor polled.
  optiondata::Attrs Fetch(const IfIndex& key);

  // Merges `attrs` over the entry of `key` into a new map; a map without
  // "netif.name" takes "netif.descr", else "index: <n>", as its name. Stamps
  // the entry with the current time and, when above the bound, purges a few
  // old entries (see eviction/agepurge.h).
  void Store(const IfIndex& key, const Record& attrs);

  void Remove(const IfIndex& key) { cache_.Remove(key); }
  // Drops old entries until the cache is within its bound, all at once.
  void Purge() { cache_.Purge(); }

  const NetifOptions& options() const { return options_; }
  size_t size() const { return cache_.size(); }
  size_t weight() const { return cache_.weight(); }
  uint64_t evictions() const { return cache_.evictions(); }
  // Entries the purge has looked at so far.
  uint64_t purgeWork() const { return cache_.purgeWork(); }
  // SNMP polls started so far.
  uint64_t polls() const { return snmp_ ? snmp_->started() : 0; }

 private:
  struct Hash {
    size_t operator()(const IfIndex& key) const noexcept;
  };

  NetifOptions options_;
  const utils::clock::Clock* clock_;
  eviction::AttrsCache<IfIndex, Hash> cache_;
  std::unique_ptr<snmppoll::SnmpPoller> snmp_;  // last: its threads store into the rest
};

// {"netif.name": "index: <n>"}.
Record NetifPlaceholder(uint64_t index);

std::shared_ptr<Netif> NewNetif(NetifOptions options, snmppoll::SnmpOpener open = {},
                                const utils::clock::Clock& clock = utils::clock::System());

}  // namespace ostrel::decoder::nflow::cached::netif
