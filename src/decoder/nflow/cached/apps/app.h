#pragma once

// Application identifiers and the cache of what exporters announce about
// their applications.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <shared_mutex>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "decoder/nflow/appid.h"
#include "decoder/nflow/cached/eviction/agepurge.h"
#include "decoder/nflow/cached/eviction/attrscache.h"
#include "decoder/nflow/cached/eviction/evicting.h"
#include "decoder/nflow/cached/optiondata/optiondata.h"
#include "decoder/nflow/types.h"
#include "utils/clock/clock.h"

namespace ostrel::decoder::nflow::cached::apps {

// The key of the application cache.
struct AppIndex {
  std::string ExportIP;
  nflow::AppID AppID;

  bool operator==(const AppIndex&) const = default;
};

// Seconds an application entry stays fresh after its last Store.
inline constexpr int64_t kAppTTL = 14400;

// Per exporter and application identifier, the attributes of the options
// record that announced the application. Kept near `size` entries through
// Purge, and within kAppBounds whatever `size` is.
class App {
 public:
  explicit App(int64_t size, const utils::clock::Clock& clock = utils::clock::System(),
               eviction::Bounds bounds = eviction::kAppBounds)
      : clock_(&clock), cache_(size, clock, bounds, "application") {}

  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // The attributes of `key`; on a miss, or when they carry no "app.name",
  // the default name is added and remembered. Never empty.
  optiondata::Attrs Fetch(const AppIndex& key);

  // Merges `attrs` over the entry of `key` into a new map, stamps it with the
  // current time and, when the cache is then above its bound, purges a few
  // old entries (see eviction/agepurge.h). `attrs` is only read.
  void Store(const AppIndex& key, const Record& attrs);

  void Remove(const AppIndex& key) { cache_.Remove(key); }

  // Drops old entries until the cache is within its bound, all at once.
  void Purge() { cache_.Purge(); }

  // The name of an application that no exporter named: built from the
  // engine's name and the selector.
  std::string defaultAppName(const nflow::AppID& id) const;

  size_t size() const { return cache_.size(); }
  size_t weight() const { return cache_.weight(); }
  uint64_t evictions() const { return cache_.evictions(); }
  // Entries the purge has looked at so far.
  uint64_t purgeWork() const { return cache_.purgeWork(); }

 private:
  struct Hash {
    size_t operator()(const AppIndex& key) const noexcept;
  };

  const utils::clock::Clock* clock_;
  eviction::AttrsCache<AppIndex, Hash> cache_;
};

std::shared_ptr<App> NewApp(int64_t size,
                            const utils::clock::Clock& clock = utils::clock::System());

}  // namespace ostrel::decoder::nflow::cached::apps
