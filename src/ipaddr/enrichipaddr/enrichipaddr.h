#pragma once

// The IP-address attribute service: what is known of an address, as an
// attribute map, from a cache that expires. A miss asks the enabled
// enrichers in two phases (the AS sources, then host names, geography and
// threats with the AS number found) and applies the user metadata last;
// with none enabled every address gets the fallback AS attributes alone.
//
// With no source enabled nothing is cached: the fallback is the whole
// answer and takes less to find than a cached copy.
//
// Record enrichment looks addresses up a datagram at a time, through a
// Batch: each decoder task keeps a small private copy of the maps it has
// seen, checked against one counter of the memory store that the batch reads
// once, so a hit takes no lock; the maps a batch missed go to the service's
// tasks together when it ends.
//
// A source that asks a peer (reverse DNS) may keep a miss waiting up to its
// time limit. A batch that is told a datagram's addresses first (Begin)
// starts all their misses at once, so the datagram waits for the slowest
// of them rather than for each in turn; before it first waits, it says so
// to its task's owner (utils::tasks::AboutToWait).

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ipaddr/enrichipaddr/options.h"
#include "net/addr.h"
#include "ipaddr/enrichipaddr/source.h"
#include "ipaddr/enrichipaddr/tables.h"

namespace ostrel::ipaddr::enrichipaddr {

class EnrichIPaddr {
  // A miss under way: phase 1, the fallback and the phase-2 answers already
  // in are in `result`; `later` holds the answers still on their way.
  struct Pending {
    std::shared_ptr<AttrMap> result;
    std::vector<std::unique_ptr<Later>> later;
    uint64_t asn = 0;
    bool any = false;  // a source gave a key: the result is more than the fallback
    // The shared map of the fallback attributes the result holds, if any.
    const std::shared_ptr<const AttrMap>* fallback = nullptr;
  };

 public:
  // Builds the two tables, the four queues and the five tasks of the
  // service, which asks `enrichers` (built by the caller: start-up builds
  // them from the settings).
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

  // Whether a miss may wait on a peer: an enabled source asks one.
  bool Waits() const { return waits_; }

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

    // The same for an address held as its bytes (4 or 16): what record
    // enrichment has in hand. `text` is set to the address's text, which
    // stays valid as the map does. A hit neither formats nor hashes text.
    const AttrMap& Fetch(const net::IPAddr& address, std::string_view& text);
    // The same, the map shared: it stays good as long as it is held (a
    // memo of what the maps met lately make of records holds them). The
    // caller, which has read whether the address is private (iputils), says
    // so: the fallback answer follows it. The text is given as a record's
    // text, to be copied into records as it is.
    const std::shared_ptr<const AttrMap>& FetchShared(const net::IPAddr& address, bool is_private,
                                                      const record::Text*& text);
    // Starts loading what Fetch of `address` reads, so that the work done
    // before that Fetch hides the wait for memory.
    void Prefetch(const net::IPAddr& address) const;

    // Starts computing `address` when it misses, so that its sources answer
    // while the batch starts the others; its Fetch takes the answer. An
    // address that the batch or the memory store holds costs no more.
    void Begin(std::string_view address);
    void Begin(const net::IPAddr& address);

   private:
    // A miss that Begin started: under way, then its answer.
    struct Started {
      std::optional<Pending> pending;
      std::shared_ptr<const AttrMap> attrs;
    };
    void BeginMiss(std::string_view address);
    // FetchShared when there are sources: apart, so that the fallback
    // answer sets up none of what a lookup needs.
    const std::shared_ptr<const AttrMap>& FetchStored(const net::IPAddr& address,
                                                      const record::Text*& text);
    // The answer to a miss of `address`, computed now or taken from Begin's
    // start, and queued for the tables when the batch ends.
    std::shared_ptr<const AttrMap> Missed(std::string_view address);

    EnrichIPaddr& service_;
    uint64_t generation_;
    bool debug_;
    bool waited_ = false;  // AboutToWait was called
    std::vector<entry> misses_;
    std::unordered_map<std::string, Started, detail::TextHash, std::equal_to<>> started_;
    std::string text_;  // the text of an address given as bytes, when nothing is cached
    record::Text name_;  // the same for FetchShared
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
  // The fallback map of `address` (its text), or of `bytes`.
  const std::shared_ptr<const AttrMap>& FallbackOf(std::string_view address) const;
  const std::shared_ptr<const AttrMap>& FallbackOf(bool is_private) const {
    return is_private ? private_ : public_;
  }
  // Asks the enabled sources for `address`; nothing is stored.
  std::shared_ptr<const AttrMap> Compute(std::string_view address);
  // Compute in two steps: Start asks every source, Finish waits for the
  // answers still on their way and applies the user metadata.
  Pending Start(std::string_view address);
  static bool Ready(const Pending& pending);
  std::shared_ptr<const AttrMap> Finish(std::string_view address, Pending pending);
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
  // No source is enabled: an address's answer is its fallback alone, found
  // from the address faster than any cache could give it back, so nothing
  // is cached.
  bool sourceless_;
  bool waits_;
  // Tells this service's entries in the decoder tasks' private copies from
  // those of another service (tests build many).
  const uint64_t id_;
};

}  // namespace ostrel::ipaddr::enrichipaddr
