/*
 * Answers interface lookups without waiting for a poll: a miss returns the placeholder name at
 * once. With a poller present the key is handed to it, and its callback feeds the answer into
 * Store, where a later Fetch finds it; without one the placeholder itself is stored.
 */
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
      cache_(options_.size, clock, bounds, "interface") {
  // snmp_ stays null unless polling is on and an opener was given; Fetch picks its branch by that.
  if (!options_.snmppoll || !open) return;
  // The callback keeps a raw this, which holds because Netif cannot be copied or moved and snmp_,
  // declared last, is destroyed first.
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
  // The multiplier is odd, so distinct index hashes stay distinct in 64 bits before the address
  // hash is mixed in.
  return std::hash<std::string_view>{}(key.ExportIP) ^
         (std::hash<uint64_t>{}(key.Index) * 0x9e3779b97f4a7c15ULL);
}

optiondata::Attrs Netif::Fetch(const IfIndex& key) {
  if (key.Index == 0) return std::make_shared<const Record>(NetifPlaceholder(0));
  if (const auto entry = cache_.Find(key)) {
    if (entry->timestamp >= clock_->UnixSeconds() - kNetifTTL && entry->attrs) return entry->attrs;
    Remove(key);
  }
  auto placeholder = std::make_shared<const Record>(NetifPlaceholder(key.Index));
  if (snmp_) {
    // The placeholder is not stored here: it would count as fresh for 7200 seconds and keep later
    // calls from requesting a poll.
    snmp_->Request(key.ExportIP, key.Index);
  } else {
    Store(key, *placeholder);
  }
  return placeholder;
}

void Netif::Store(const IfIndex& key, const Record& attrs) {
  cache_.Merge(key, attrs, eviction::kLookupEntryBytes + key.ExportIP.size(),
               [&key](Record& merged) {
                 if (merged.Contains("netif.name")) return;
                 if (const Value* descr = merged.Get("netif.descr")) {
                   // Copied first, since descr points into the record that Set is about to change.
                   Value name = *descr;
                   merged.Set("netif.name", std::move(name));
                 } else {
                   merged.Set("netif.name", "index: " + std::to_string(key.Index));
                 }
               });
}

std::shared_ptr<Netif> NewNetif(NetifOptions options, snmppoll::SnmpOpener open,
                                const utils::clock::Clock& clock) {
  return std::make_shared<Netif>(std::move(options), clock, std::move(open));
}

}  // namespace ostrel::decoder::nflow::cached::netif
