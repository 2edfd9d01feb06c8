#pragma once

// The templates and options templates that NetRuzu v9 and IPFIX exporters
// announce, one cache per protocol, shared by every decoder task.
//
// A template is held per exporter address, exporter source port, observation
// domain (the source id for NetRuzu v9) and template id. It serves data for
// 14,400 seconds after its last Store; the first Fetch after that removes it.
// Nothing else bounds the caches.

#include <cstddef>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "decoder/nflow/cached/clock.h"
#include "decoder/nflow/template/template.h"

namespace ostrel::decoder::nflow::cached {

// Seconds a template stays usable after its last Store.
inline constexpr int64_t kTemplateTTL = 14400;

// The key of an IPFIX template. Two exporters are the same only when their
// address texts are equal.
struct IpfixTemplateKey {
  std::string ExportIP;      // the text of "ruzu.export.ip.addr"
  uint64_t ExportPort = 0;   // the exporter's UDP source port
  uint64_t ObservDomID = 0;  // the observation domain of the message header
  uint64_t TemplateID = 0;

  bool operator==(const IpfixTemplateKey&) const = default;
};

// The key of a NetRuzu v9 template; ObservDomID holds the header's source id.
struct Nf9TemplateKey {
  std::string ExportIP;
  uint64_t ExportPort = 0;
  uint64_t ObservDomID = 0;
  uint64_t TemplateID = 0;

  bool operator==(const Nf9TemplateKey&) const = default;
};

// What a decoder prepares from a template when it learns it (its fields
// resolved for reading), kept beside the template so that data records are
// read without preparing it again. Decoders derive their own kinds.
struct TemplatePlan {
  virtual ~TemplatePlan() = default;
};

// A template as the cache holds it. It is never changed once stored, so
// every task that fetched it reads it without a lock.
struct StoredTemplate {
  templates::Template Template;
  std::shared_ptr<const TemplatePlan> Plan;  // may be null
};

using TemplatePtr = std::shared_ptr<const StoredTemplate>;

namespace detail {

struct TemplateKeyHash {
  template <typename K>
  size_t operator()(const K& key) const noexcept {
    size_t h = std::hash<std::string_view>{}(key.ExportIP);
    for (uint64_t part : {key.ExportPort, key.ObservDomID, key.TemplateID}) {
      h ^= std::hash<uint64_t>{}(part) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    }
    return h;
  }
};

struct IpfixNames {
  static constexpr std::string_view kPrefix = "nflow: IPFIX template ID: ";
};
struct Nf9Names {
  static constexpr std::string_view kPrefix = "nflow: Netflow v9 template ID: ";
};

// One template cache, behind its own reader/writer lock. No other lock is
// taken while it is held.
template <typename KeyT, typename Names>
class TemplateCache {
 public:
  explicit TemplateCache(Clock clock = {}) : clock_(OrSystemClock(std::move(clock))) {}

  TemplateCache(const TemplateCache&) = delete;
  TemplateCache& operator=(const TemplateCache&) = delete;

  // Stores `tmpl` under `key` with the current time, replacing any entry.
  void Store(const KeyT& key, templates::Template tmpl,
             std::shared_ptr<const TemplatePlan> plan = nullptr);
  void Store(const KeyT& key, TemplatePtr tmpl);

  // The template under `key` while it is fresh. Otherwise the error
  // "<prefix><id> from <address> not found!" or, for an entry that has
  // expired (and is removed now), "... has expired!".
  std::expected<TemplatePtr, std::string> Fetch(const KeyT& key);

  // Deletes the entry under `key`, if any.
  void Remove(const KeyT& key);

  // The number of entries, expired ones included.
  size_t size() const;

 private:
  struct Entry {
    int64_t timestamp = 0;  // Unix seconds of the last Store
    TemplatePtr tmpl;
  };

  std::string Error(const KeyT& key, std::string_view what) const;

  mutable std::shared_mutex mu_;
  std::unordered_map<KeyT, Entry, TemplateKeyHash> cache_;
  Clock clock_;
};

extern template class TemplateCache<IpfixTemplateKey, IpfixNames>;
extern template class TemplateCache<Nf9TemplateKey, Nf9Names>;

}  // namespace detail

// The IPFIX template cache.
using IpfixTemplates = detail::TemplateCache<IpfixTemplateKey, detail::IpfixNames>;
// The NetRuzu v9 template cache.
using Nf9Templates = detail::TemplateCache<Nf9TemplateKey, detail::Nf9Names>;

}  // namespace ostrel::decoder::nflow::cached
