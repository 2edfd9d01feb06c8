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

struct AppEntry {
  int64_t timestamp = 0;  // Unix seconds of the last Store
  optiondata::Attrs attrs;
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
      : size_(size),
        clock_(&clock),
        cache_(bounds),
        evictions_(eviction::EvictionLog::Message("application"), *clock_) {}

  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // The attributes of `key`; on a miss, or when they carry no "app.name",
  // the default name is added and remembered. Never empty.
  optiondata::Attrs Fetch(const AppIndex& key);

  // Merges `attrs` over the entry of `key` into a new map, stamps it with the
  // current time and, when the cache is then above its bound, purges a few
  // old entries (see eviction/agepurge.h). `attrs` is only read.
  void Store(const AppIndex& key, const Record& attrs);

  void Remove(const AppIndex& key);

  // Drops old entries until the cache is within its bound, all at once.
  void Purge();

  // The name of an application that no exporter named: built from the
  // engine's name and the selector.
  std::string defaultAppName(const nflow::AppID& id) const;

  size_t size() const;
  size_t weight() const;
  uint64_t evictions() const { return evictions_.total(); }
  // Entries the purge has looked at so far.
  uint64_t purgeWork() const;

 private:
  struct Hash {
    size_t operator()(const AppIndex& key) const noexcept;
  };

  mutable std::shared_mutex mu_;  // guards cache_ and purge_
  int64_t size_;
  const utils::clock::Clock* clock_;
  eviction::detail::AgePurge purge_;
  eviction::detail::EvictingMap<AppIndex, optiondata::Attrs, Hash, eviction::detail::TextOwner,
                                std::hash<std::string>>
      cache_;
  eviction::EvictionLog evictions_;
};

std::shared_ptr<App> NewApp(int64_t size,
                            const utils::clock::Clock& clock = utils::clock::System());

}  // namespace ostrel::decoder::nflow::cached::apps
