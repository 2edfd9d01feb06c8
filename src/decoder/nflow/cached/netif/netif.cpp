#include "decoder/nflow/cached/netif/netif.h"

#include <mutex>
#include <string_view>

#include "decoder/nflow/cached/eviction/agepurge.h"

namespace ostrel::decoder::nflow::cached::netif {

Record NetifPlaceholder(uint64_t index) {
  Record placeholder;
  placeholder.Set("netif.name", "index: " + std::to_string(index));
  return placeholder;
}

Netif::Netif(NetifOptions options, const utils::clock::Clock& clock, snmppoll::SnmpOpener open,
             eviction::Bounds bounds)
    : options_(std::move(options)),
      clock_(&clock),
      cache_(bounds),
      evictions_(eviction::EvictionLog::Message("interface"), *clock_) {
  if (!options_.snmppoll || !open) return;
  snmp_ = std::make_unique<snmppoll::SnmpPoller>(
      snmppoll::SnmpPollSettings{.port = options_.port,
                                 .version = options_.version,
                                 .community = options_.community,
                                 .timeout = options_.timeout,
                                 .retries = options_.retries},
      std::move(open), [this](const std::string& exporter, uint64_t index, const Record& attrs) {
        Store({exporter, index}, attrs);
      });
}

size_t Netif::Hash::operator()(const IfIndex& key) const noexcept {
  return std::hash<std::string_view>{}(key.ExportIP) ^
         (std::hash<uint64_t>{}(key.Index) * 0x9e3779b97f4a7c15ULL);
}

optiondata::Attrs Netif::Fetch(const IfIndex& key) {
  if (key.Index == 0) return std::make_shared<const Record>(NetifPlaceholder(0));
  IfEntry entry;
  bool found = false;
  {
    std::shared_lock lock(mu_);
    if (const auto* slot = cache_.Find(key)) {
      entry = IfEntry{slot->timestamp, slot->value};
      found = true;
    }
  }
  if (found) {
    if (entry.timestamp >= clock_->UnixSeconds() - kNetifTTL && entry.attrs) return entry.attrs;
    Remove(key);
  }
  auto placeholder = std::make_shared<const Record>(NetifPlaceholder(key.Index));
  if (snmp_) {
    snmp_->Request(key.ExportIP, key.Index);
  } else {
    Store(key, *placeholder);
  }
  return placeholder;
}

void Netif::Store(const IfIndex& key, const Record& attrs) {
  const int64_t now = clock_->UnixSeconds();
  size_t evicted = 0;
  {
    std::unique_lock lock(mu_);
    auto merged = std::make_shared<Record>();
    if (const auto* slot = cache_.Find(key); slot != nullptr && slot->value) *merged = *slot->value;
    for (const auto& [name, value] : attrs) merged->Set(name, value);
    // Merging never grows one interface past its exporter's share.
    const size_t key_bytes = eviction::kLookupEntryBytes + key.ExportIP.size();
    if (key_bytes + eviction::RecordWeight(*merged) > cache_.bounds().exporterWeight)
      *merged = attrs;
    if (!merged->Contains("netif.name")) {
      if (const Value* descr = merged->Get("netif.descr")) {
        Value name = *descr;
        merged->Set("netif.name", std::move(name));
      } else {
        merged->Set("netif.name", "index: " + std::to_string(key.Index));
      }
    }
    const size_t weight = key_bytes + eviction::RecordWeight(*merged);
    evicted = cache_.Put(key, {now, std::move(merged), weight});
    purge_.Run(cache_, options_.size, *clock_, eviction::detail::kPurgeStep);
  }
  evictions_.Report(evicted);
}

void Netif::Remove(const IfIndex& key) {
  std::unique_lock lock(mu_);
  cache_.Erase(key);
}

void Netif::Purge() {
  std::unique_lock lock(mu_);
  purge_.Run(cache_, options_.size, *clock_, SIZE_MAX);
}

uint64_t Netif::purgeWork() const {
  std::shared_lock lock(mu_);
  return purge_.looked();
}

size_t Netif::size() const {
  std::shared_lock lock(mu_);
  return cache_.size();
}

size_t Netif::weight() const {
  std::shared_lock lock(mu_);
  return cache_.weight();
}

std::shared_ptr<Netif> NewNetif(NetifOptions options, snmppoll::SnmpOpener open,
                                const utils::clock::Clock& clock) {
  return std::make_shared<Netif>(std::move(options), clock, std::move(open));
}

}  // namespace ostrel::decoder::nflow::cached::netif
