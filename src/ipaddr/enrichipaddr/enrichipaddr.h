#pragma once

// The IP-address attribute service: what is known of an address, as an
// attribute map, from a cache that expires. A miss asks the enabled
// enrichers in two phases (the AS sources, then host names, geography and
// threats with the AS number found) and applies the user metadata last;
// with none enabled every address gets the fallback AS attributes alone.
//
// Record enrichment looks addresses up a datagram at a time, through a
// Batch: each decoder task keeps a small private copy of the maps it has
// seen, checked against one counter of the memory store that the batch reads
// once, so a hit takes no lock; the maps a batch missed go to the service's
// tasks together when it ends.

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ipaddr/enrichipaddr/options.h"
#include "ipaddr/enrichipaddr/source.h"
#include "ipaddr/enrichipaddr/tables.h"

namespace ostrel::ipaddr::enrichipaddr {

class EnrichIPaddr {
 public:
  // Builds the enrichers that `options` names (none exist yet), the two
  // tables, the four queues and the five tasks of the service.
  static std::expected<std::shared_ptr<EnrichIPaddr>, std::string> New(Options options);
  // The same with enrichers built by the caller.
  static std::expected<std::shared_ptr<EnrichIPaddr>, std::string> New(Options options,
                                                                       Enrichers enrichers);

  EnrichIPaddr(const EnrichIPaddr&) = delete;
  EnrichIPaddr& operator=(const EnrichIPaddr&) = delete;
  // Stops and joins the service's tasks.
  ~EnrichIPaddr();

  // The attributes of `address` (its text), at least "as.asn", "as.org" and
  // "as.label". The map is the caller's; list values stay shared and are
  // only read.
  AttrMap Fetch(std::string_view address);

  // The lookups of one datagram. A map it hands out is shared and read-only,
  // and stays valid until the batch's next Fetch; the maps it computed are
  // queued for both tables, in one put, when it ends. A task uses one batch
  // at a time.
  class Batch {
   public:
    explicit Batch(EnrichIPaddr& service);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    const AttrMap& Fetch(std::string_view address);

   private:
    EnrichIPaddr& service_;
    uint64_t generation_;
    bool debug_;
    std::vector<entry> misses_;
  };

  // Queues `attrs` for both tables.
  void Store(std::string_view address, std::shared_ptr<const AttrMap> attrs);
  // Queues `address` for deletion from both tables.
  void Purge(std::string_view address);

  // What the tables hold now; for tests and measurements.
  size_t MemSize() const { return memStore_->size(); }
  size_t CustodianSize() const { return custodian_->size(); }
  bool Cached(std::string_view address) const { return memStore_->fetch(address) != nullptr; }
  std::optional<int64_t> MemStamp(std::string_view address) const {
    return memStore_->stamp(address);
  }
  std::optional<int64_t> CustodianStamp(std::string_view address) const {
    return custodian_->stamp(address);
  }
  uint64_t Passes() const { return custodian_->passes(); }
  uint64_t Evictions() const { return custodian_->evictions(); }

 private:
  EnrichIPaddr(Options options, Enrichers enrichers);
  // Asks the enabled sources for `address`; nothing is stored.
  std::shared_ptr<const AttrMap> Compute(std::string_view address);
  const logger::Logger& log() const;

  Options options_;
  std::shared_ptr<DeleteQueue> toDeleteMem_;
  std::shared_ptr<EntryQueue> toStoreMem_;
  std::shared_ptr<DeleteQueue> toDeleteCustodian_;
  std::shared_ptr<EntryQueue> toStoreCustodian_;
  Enrichers enrichers_;
  std::unique_ptr<memStore> memStore_;
  std::unique_ptr<custodian> custodian_;
  // The answers of the three fallback words, shared by every address that
  // no source knows anything of.
  std::shared_ptr<const AttrMap> private_;
  std::shared_ptr<const AttrMap> public_;
  std::shared_ptr<const AttrMap> undetermined_;
  // Tells this service's entries in the decoder tasks' private copies from
  // those of another service (tests build many).
  const uint64_t id_;
};

}  // namespace ostrel::ipaddr::enrichipaddr
