#pragma once

// The templates and options templates that NetRuzu v9 and IPFIX exporters
// announce, one cache per protocol, shared by every decoder task.
//
// A template is held per exporter address, exporter source port, observation
// domain (the source id for NetRuzu v9) and template id. It serves data for
// 14,400 seconds after its last Store; the first Fetch after that removes it.
// Each cache is bounded too (kTemplateBounds).

#include <cstddef>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "decoder/nflow/cached/eviction/evicting.h"
#include "decoder/nflow/cached/eviction/stamped.h"
#include "decoder/nflow/template/template.h"
#include "net/addr.h"
#include "utils/clock/clock.h"

namespace ostrel::decoder::nflow::cached::templatecache {

// Seconds a template stays usable after its last Store.
inline constexpr int64_t kTemplateTTL = 14400;

// The key of a template, NetRuzu v9 and IPFIX alike: the exporter (its
// address bytes and UDP source port, built once per datagram from the
// sender), the observation domain (the source id for NetRuzu v9) and the
// template id.
struct TemplateKey {
  net::Exporter Exporter;
  uint64_t ObservDomID = 0;
  uint64_t TemplateID = 0;

  bool operator==(const TemplateKey&) const = default;
};

using IpfixTemplateKey = TemplateKey;
using Nf9TemplateKey = TemplateKey;

// What each template cache holds at most, weighed in fields: a real
// exporter announces tens of templates of tens of fields, while one
// datagram can carry a template of 16,383. Past a bound the oldest
// template (by its last Store) goes first: that of the same exporter
// address when the address is over its share, else the oldest of all.
inline constexpr eviction::Bounds kTemplateBounds{
    .exporterEntries = 512, .exporterWeight = 65536, .entries = 32768, .weight = 1048576};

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
  size_t operator()(const TemplateKey& key) const noexcept {
    size_t h = net::ExporterHash{}(key.Exporter);
    for (uint64_t part : {key.ObservDomID, key.TemplateID}) {
      h ^= std::hash<uint64_t>{}(part) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    }
    return h;
  }
};

struct TemplateOwner {
  const net::IPAddr& operator()(const TemplateKey& key) const { return key.Exporter.IP; }
};

struct IpfixNames {
  static constexpr std::string_view kPrefix = "nflow: IPFIX template ID: ";
  static constexpr std::string_view kEvicted =
      "nflow: IPFIX template cache full, oldest templates evicted";
};
struct Nf9Names {
  static constexpr std::string_view kPrefix = "nflow: Netflow v9 template ID: ";
  static constexpr std::string_view kEvicted =
      "nflow: Netflow v9 template cache full, oldest templates evicted";
};

// One template cache. No other lock is taken while its own is held.
template <typename KeyT, typename Names>
class TemplateCache : public eviction::StampedCache<KeyT, TemplatePtr, TemplateKeyHash,
                                                    TemplateOwner, net::IPAddrHash> {
 public:
  explicit TemplateCache(const utils::clock::Clock& clock = utils::clock::System(),
                         eviction::Bounds bounds = kTemplateBounds)
      : TemplateCache::StampedCache(clock, bounds, kTemplateTTL, std::string(Names::kEvicted)) {}

  // Stores `tmpl` under `key` with the current time, replacing any entry,
  // and evicts what the bounds then require. A template weighs its fields
  // (the cache's weight counts fields).
  void Store(const KeyT& key, templates::Template tmpl,
             std::shared_ptr<const TemplatePlan> plan = nullptr);
  void Store(const KeyT& key, TemplatePtr tmpl);

  // The template under `key` while it is fresh. Otherwise the error
  // "<prefix><id> from <address> not found!" or, for an entry that has
  // expired (and is removed now), "... has expired!".
  std::expected<TemplatePtr, std::string> Fetch(const KeyT& key);

 private:
  std::string Error(const KeyT& key, std::string_view what) const;
};

extern template class TemplateCache<TemplateKey, IpfixNames>;
extern template class TemplateCache<TemplateKey, Nf9Names>;

}  // namespace detail

// The IPFIX template cache.
using IpfixTemplates = detail::TemplateCache<TemplateKey, detail::IpfixNames>;
// The NetRuzu v9 template cache.
using Nf9Templates = detail::TemplateCache<TemplateKey, detail::Nf9Names>;

}  // namespace ostrel::decoder::nflow::cached::templatecache
