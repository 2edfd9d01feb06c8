/*
 * Answers which attributes are known for an IP address and caches the answers. A Batch looks in
 * slots private to its thread, then in the shared memory store, and only then asks the sources;
 * its misses are queued to the store together when it is destroyed. Begin can start lookups early
 * so that a later fetch only collects them. Asking runs in order: AS sources, then those that
 * receive the AS number, then metadata, which may overwrite earlier keys. With no source to ask,
 * lookups return shared fallback maps instead.
 */
#include "ipaddr/enrichipaddr/enrichipaddr.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <span>
#include <thread>
#include <utility>
#include <vector>

#include "net/addr.h"
#include "utils/iptext/iptext.h"
#include "utils/iputils/iputils.h"
#include "utils/tasks/waiting.h"

namespace ostrel::ipaddr::enrichipaddr {
namespace {

using record::Key;
using record::Text;

// Ids start at 1 because an unused FrontSlot has owner 0 and must not pass for a filled one.
std::atomic<uint64_t> next_id{1};

// A decoder task's private copy of the maps it has looked up: a fixed
// array of slots, each address in the slot its hash picks, a newer address
// taking over the slot. A slot is valid while it belongs to this service
// and the memory store's generation is the one it was filled at, so a
// removal or a change anywhere makes every copy look again. Its size is
// fixed, whatever the traffic.
constexpr size_t kFrontSlots = 4096;
struct FrontSlot {
  uint64_t owner = 0;
  uint64_t generation = 0;
  size_t hash = 0;
  std::string address;
  std::shared_ptr<const AttrMap> attrs;
};
// Allocated at the first fetch on a thread and shared by all services used there, which is why
// each slot records its owner.
thread_local std::unique_ptr<FrontSlot[]> front;

// The same for addresses held as bytes, which is how records carry them:
// more slots, since every flow brings two or more addresses, each slot one
// cache line (the address's text inline up to 15 bytes), and no text to
// hash. 1 MiB a task.
constexpr size_t kByteSlots = 16384;
struct alignas(64) ByteSlot {
  uint64_t tag = 0;  // the owner in the top 16 bits, the generation below
  net::IPAddr address;
  std::shared_ptr<const AttrMap> attrs;
  Text text;
};
// A new or larger field would push the slot over one cache line; this stops the build instead.
static_assert(sizeof(ByteSlot) == 64);
thread_local std::unique_ptr<ByteSlot[]> byte_front;

// Packs both checks into one comparison: owner 2 at generation 5 gives 0x0002000000000005.
uint64_t SlotTag(uint64_t owner, uint64_t generation) {
  return owner << 48 | (generation & ((uint64_t{1} << 48) - 1));
}

// Reads all 16 bytes whatever the length, so equal short addresses must also agree in their unused
// bytes. The length is mixed in to tell apart a short and a long address with the same bytes. The
// final shift folds high bits into the low ones, the only ones the slot mask keeps.
size_t BytesHash(const net::IPAddr& address) {
  uint64_t a = 0;
  uint64_t b = 0;
  std::memcpy(&a, address.bytes.data(), 8);
  std::memcpy(&b, address.bytes.data() + 8, 8);
  uint64_t h = (a * 0x9E3779B97F4A7C15ULL) ^ (b + address.len) * 0xFF51AFD7ED558CCDULL;
  return static_cast<size_t>(h ^ (h >> 31));
}

enum class Word { kPrivate, kPublic, kUndetermined };

// The word for an address that no AS source knows.
Word FallbackWord(std::string_view address) {
  const std::optional<net::IPAddr> parsed = net::IPAddr::Parse(address);
  if (!parsed) return Word::kUndetermined;
  return utils::iputils::IsPrivate(parsed->Span()) ? Word::kPrivate : Word::kPublic;
}

std::string_view WordText(Word word) {
  switch (word) {
    case Word::kPrivate:
      return "PRIVATE";
    case Word::kPublic:
      return "PUBLIC";
    case Word::kUndetermined:
      break;
  }
  return "UNDETERMINED";
}

// Must hold the same three keys and values that Start writes into its result, since Finish may
// return this map in place of that one.
std::shared_ptr<const AttrMap> FallbackMap(Word word) {
  auto attrs = std::make_shared<AttrMap>();
  attrs->reserve(3);
  attrs->Set(kAsAsn, uint64_t{0});
  attrs->Set(kAsOrg, Text::Static(WordText(word)));
  attrs->Set(kAsLabel, Text::Static(WordText(word)));
  return attrs;
}

// Writes every key of `from` into `into`; false when `from` held none.
bool Merge(AttrMap& into, const AttrMap& from) {
  for (const auto& [key, value] : from) into.Set(key, value);
  return !from.empty();
}

// Asks every source of one phase; with more than one, in parallel, and
// merges their answers in the order they arrive. Returns whether any
// answer held a key.
bool RunPhase(std::span<Source* const> sources, std::string_view address, uint64_t asn,
              AttrMap& result) {
  if (sources.empty()) return false;
  if (sources.size() == 1) {
    if (auto got = sources[0]->Fetch(address, asn)) return Merge(result, *got);
    return false;
  }
  struct Answer {
    std::optional<AttrMap> attrs;
    uint64_t arrival = 0;
  };
  // Sized before any task starts, so each task writes to its own element and the vector never
  // moves under them.
  std::vector<Answer> answers(sources.size());
  std::atomic<uint64_t> arrivals{0};
  {
    // A jthread joins when destroyed, so leaving this block waits for every answer before the sort
    // reads them.
    std::vector<std::jthread> tasks;
    tasks.reserve(sources.size());
    for (size_t i = 0; i < sources.size(); ++i) {
      // The index is captured by value because the loop variable changes while earlier tasks still
      // run.
      auto ask = [&, i] {
        answers[i].attrs = sources[i]->Fetch(address, asn);
        answers[i].arrival = arrivals.fetch_add(1);
      };
      try {
        tasks.emplace_back(ask);
      } catch (const std::system_error&) {
        ask();  // no thread to spare: ask it here
      }
    }
  }
  // The later arrival wins a key that two sources share. If the first source arrives as 1 and the
  // second as 0, the second is merged first and the first overwrites it.
  std::sort(answers.begin(), answers.end(),
            [](const Answer& a, const Answer& b) { return a.arrival < b.arrival; });
  bool any = false;
  for (const Answer& answer : answers) {
    // Merge stands left of the ||, so it runs even when `any` is already true; swapped, later
    // answers would be lost.
    if (answer.attrs) any = Merge(result, *answer.attrs) || any;
  }
  return any;
}

void DebugAbout(const logger::Logger& log, std::string_view what, std::string_view address,
                std::string_view after = {}) {
  if (!log.Enabled(logger::Level::kDebug)) return;
  std::string line("IP Enricher: ");
  line.append(what).append(address).append(after);
  log.Debug(line);
}

}  // namespace

std::expected<std::shared_ptr<EnrichIPaddr>, std::string> EnrichIPaddr::New(Options options,
                                                                         Enrichers enrichers) {
  return std::shared_ptr<EnrichIPaddr>(new EnrichIPaddr(std::move(options), std::move(enrichers)));
}

// Later initialisers read options_ and enrichers_, so the class must declare those two ahead of
// the members that use them: members are initialised in declaration order, not in the order listed
// here.
EnrichIPaddr::EnrichIPaddr(Options options, Enrichers enrichers)
    : options_(std::move(options)),
      toDeleteMem_(std::make_shared<DeleteQueue>(options_.ChanSize)),
      toStoreMem_(std::make_shared<EntryQueue>(options_.ChanSize)),
      toDeleteCustodian_(std::make_shared<DeleteQueue>(options_.ChanSize)),
      toStoreCustodian_(std::make_shared<EntryQueue>(options_.ChanSize)),
      enrichers_(std::move(enrichers)),
      private_(FallbackMap(Word::kPrivate)),
      public_(FallbackMap(Word::kPublic)),
      undetermined_(FallbackMap(Word::kUndetermined)),
      sourceless_(!enrichers_.metadata.asked() && !enrichers_.hostname.asked() &&
                  !enrichers_.maxmindAsn.asked() && !enrichers_.maxmindGeoip.asked() &&
                  !enrichers_.riskiqAsn.asked() && !enrichers_.riskiqIPRep.asked()),
      waits_((enrichers_.hostname.asked() && enrichers_.hostname.source->Waits()) ||
             (enrichers_.maxmindGeoip.asked() && enrichers_.maxmindGeoip.source->Waits()) ||
             (enrichers_.riskiqIPRep.asked() && enrichers_.riskiqIPRep.source->Waits())),
      id_(next_id.fetch_add(1)) {
  memStore_ = std::make_unique<memStore>(log(), options_.Custodian.TTL, *options_.clock,
                                         toDeleteMem_, toStoreMem_, toStoreCustodian_);
  memStore_->Start();
  // A MaxAddresses of 0 selects the default kMaxAddresses.
  custodian_ = std::make_unique<custodian>(
      log(), options_.Custodian.TTL, options_.Custodian.PassDelay, *options_.clock, toDeleteMem_,
      toDeleteCustodian_, toStoreCustodian_,
      options_.MaxAddresses != 0 ? options_.MaxAddresses : kMaxAddresses);
  custodian_->Start();
}

EnrichIPaddr::~EnrichIPaddr() {
  // Every queue first, so that no task stays blocked on another's queue.
  toDeleteMem_->Close();
  toStoreMem_->Close();
  toDeleteCustodian_->Close();
  toStoreCustodian_->Close();
  custodian_->Stop();
  memStore_->Stop();
}

const logger::Logger& EnrichIPaddr::log() const {
  return options_.Logger != nullptr ? *options_.Logger : logger::L();
}

const std::shared_ptr<const AttrMap>& EnrichIPaddr::FallbackOf(std::string_view address) const {
  switch (FallbackWord(address)) {
    case Word::kPrivate:
      return private_;
    case Word::kPublic:
      return public_;
    case Word::kUndetermined:
      break;
  }
  return undetermined_;
}

// Uses the memory store but not the thread's slots. A computed answer reaches the store through a
// queue, so the caller is given the map itself and not one read back.
AttrMap EnrichIPaddr::Fetch(std::string_view address) {
  if (sourceless_) return *FallbackOf(address);
  if (std::shared_ptr<const AttrMap> attrs = memStore_->fetch(address)) {
    DebugAbout(log(), "CACHE HIT for ", address);
    return *attrs;
  }
  DebugAbout(log(), "CACHE MISS for ", address);
  std::shared_ptr<const AttrMap> attrs = Compute(address);
  Store(address, attrs);
  return *attrs;
}

// The generation is read once, so every slot check in this batch uses the same number; a change
// made meanwhile affects slot checks only from the next batch on.
EnrichIPaddr::Batch::Batch(EnrichIPaddr& service)
    : service_(service),
      generation_(service.memStore_->generation()),
      debug_(service.log().Enabled(logger::Level::kDebug)) {}

EnrichIPaddr::Batch::~Batch() {
  if (misses_.empty()) return;
  if (debug_) {
    for (const entry& miss : misses_) DebugAbout(service_.log(), "", miss.ip, " added to cache queue");
  }
  // Taken before the move, because the order in which arguments are evaluated is not fixed and a
  // moved-from vector no longer gives a reliable size.
  const size_t n = misses_.size();
  service_.toStoreMem_->Put(std::move(misses_), n);
}

// The reference points at a map held by the slot, so it is good only until another address takes
// that slot on this thread.
const AttrMap& EnrichIPaddr::Batch::Fetch(std::string_view address) {
  if (service_.sourceless_) return *service_.FallbackOf(address);
  if (!front) front = std::make_unique<FrontSlot[]>(kFrontSlots);
  const size_t hash = detail::TextHash{}(address);
  // Different addresses can share a slot: hashes 4 and 4100 both pick slot 4. The full hash is
  // compared before the text to reject most of these cheaply.
  FrontSlot& slot = front[hash % kFrontSlots];
  if (slot.owner == service_.id_ && slot.generation == generation_ && slot.hash == hash &&
      slot.address == address) {
    if (debug_) DebugAbout(service_.log(), "CACHE HIT for ", address);
    return *slot.attrs;
  }
  std::shared_ptr<const AttrMap> attrs = service_.memStore_->fetch(address);
  if (attrs) {
    if (debug_) DebugAbout(service_.log(), "CACHE HIT for ", address);
  } else {
    if (debug_) DebugAbout(service_.log(), "CACHE MISS for ", address);
    attrs = Missed(address);
  }
  // The slot keeps the map alive for the caller.
  slot.owner = service_.id_;
  slot.generation = generation_;
  slot.hash = hash;
  slot.address.assign(address);
  slot.attrs = std::move(attrs);
  return *slot.attrs;
}

// Only a hint to the processor. It does nothing until a fetch has allocated the slots.
void EnrichIPaddr::Batch::Prefetch(const net::IPAddr& address) const {
  if (service_.sourceless_ || !byte_front) return;
  // The mask equals a modulo only because kByteSlots is a power of two.
  __builtin_prefetch(&byte_front[BytesHash(address) & (kByteSlots - 1)]);
}

const AttrMap& EnrichIPaddr::Batch::Fetch(const net::IPAddr& address, std::string_view& text) {
  // Both paths of FetchShared set this pointer, so it is not null when read below.
  const Text* name = nullptr;
  const AttrMap& attrs =
      *FetchShared(address, utils::iputils::IsPrivate(address.Span()), name);
  text = name->view();
  return attrs;
}

// `is_private` matters only when there are no sources. The text then lives in name_, which the
// next such call overwrites; otherwise it lives in a slot that another address may take. Copy the
// text or the pointer to keep it longer.
const std::shared_ptr<const AttrMap>& EnrichIPaddr::Batch::FetchShared(const net::IPAddr& address,
                                                                        bool is_private,
                                                                        const Text*& text) {
  if (service_.sourceless_) {
    // Formatted on the stack: most address texts are inline, and need no
    // string in between.
    char room[utils::iptext::kWriteRoom];
    name_ = Text(std::string_view(room, utils::iptext::WriteIP(room, address.Span())));
    text = &name_;
    return service_.FallbackOf(is_private);
  }
  return FetchStored(address, text);
}

const std::shared_ptr<const AttrMap>& EnrichIPaddr::Batch::FetchStored(const net::IPAddr& address,
                                                                        const Text*& text) {
  if (!byte_front) byte_front = std::make_unique<ByteSlot[]>(kByteSlots);
  ByteSlot& slot = byte_front[BytesHash(address) & (kByteSlots - 1)];
  const uint64_t tag = SlotTag(service_.id_, generation_);
  if (slot.tag == tag && slot.address == address) {
    text = &slot.text;
    if (debug_) DebugAbout(service_.log(), "CACHE HIT for ", slot.text.view());
    return slot.attrs;
  }
  // The store is keyed by text, so the address is formatted only after its slot has failed to
  // match.
  std::string address_text;
  utils::iptext::AppendIP(address_text, address.Span());
  std::shared_ptr<const AttrMap> attrs = service_.memStore_->fetch(address_text);
  if (attrs) {
    if (debug_) DebugAbout(service_.log(), "CACHE HIT for ", address_text);
  } else {
    if (debug_) DebugAbout(service_.log(), "CACHE MISS for ", address_text);
    attrs = Missed(address_text);
  }
  // Written only once the answer is in hand, so an exception while asking leaves the former entry
  // whole.
  slot.tag = tag;
  slot.address = address;
  slot.attrs = std::move(attrs);
  slot.text = Text(address_text);
  text = &slot.text;
  return slot.attrs;
}

// Starts the lookup ahead of the fetch, unless the slot already answers. It neither fills a slot
// nor allocates the array.
void EnrichIPaddr::Batch::Begin(std::string_view address) {
  if (service_.sourceless_) return;
  if (front) {
    const size_t hash = detail::TextHash{}(address);
    const FrontSlot& slot = front[hash % kFrontSlots];
    if (slot.owner == service_.id_ && slot.generation == generation_ && slot.hash == hash &&
        slot.address == address) {
      return;
    }
  }
  BeginMiss(address);
}

void EnrichIPaddr::Batch::Begin(const net::IPAddr& address) {
  if (service_.sourceless_) return;
  if (byte_front) {
    const ByteSlot& slot = byte_front[BytesHash(address) & (kByteSlots - 1)];
    if (slot.tag == SlotTag(service_.id_, generation_) && slot.address == address) return;
  }
  text_.clear();
  utils::iptext::AppendIP(text_, address.Span());
  BeginMiss(text_);
}

// An address that comes up twice in a batch is started once, and one the store already holds is
// not started at all.
void EnrichIPaddr::Batch::BeginMiss(std::string_view address) {
  if (started_.find(address) != started_.end()) return;
  if (service_.memStore_->fetch(address) != nullptr) return;
  // The key is a copy, because `address` may view text_, which the next Begin overwrites.
  started_.emplace(std::string(address), Started{service_.Start(address), nullptr});
}

std::shared_ptr<const AttrMap> EnrichIPaddr::Batch::Missed(std::string_view address) {
  if (!started_.empty()) {
    auto it = started_.find(address);
    if (it != started_.end()) {
      Started& started = it->second;
      // Taken already, for a record whose slot another address took since.
      if (started.attrs) return started.attrs;
      // The wait is announced at most once per batch, and here only if some started answer is
      // still outstanding.
      if (!waited_ && !Ready(*started.pending)) {
        waited_ = true;
        utils::tasks::AboutToWait();
      }
      started.attrs = service_.Finish(address, std::move(*started.pending));
      started.pending.reset();
      // Reached once for each started address, as later calls return the kept map above, so the
      // store is not sent duplicates of it.
      misses_.push_back(entry{std::string(address), started.attrs, 0});
      return started.attrs;
    }
  }
  // Not started: it may wait all the same.
  if (!waited_ && service_.waits_) {
    waited_ = true;
    utils::tasks::AboutToWait();
  }
  std::shared_ptr<const AttrMap> attrs = service_.Compute(address);
  misses_.push_back(entry{std::string(address), attrs, 0});
  return attrs;
}

std::shared_ptr<const AttrMap> EnrichIPaddr::Compute(std::string_view address) {
  return Finish(address, Start(address));
}

// Runs the first phase to its end and only begins the second. Whatever is still outstanding
// travels in the returned Pending, to be passed to Finish.
EnrichIPaddr::Pending EnrichIPaddr::Start(std::string_view address) {
  Source* phase[3];
  size_t n = 0;
  if (Source* source = enrichers_.maxmindAsn.asked()) phase[n++] = source;
  if (Source* source = enrichers_.riskiqAsn.asked()) phase[n++] = source;
  Source* second[3];
  size_t m = 0;
  if (Source* source = enrichers_.hostname.asked()) second[m++] = source;
  if (Source* source = enrichers_.maxmindGeoip.asked()) second[m++] = source;
  if (Source* source = enrichers_.riskiqIPRep.asked()) second[m++] = source;

  Pending pending;
  pending.result = std::make_shared<AttrMap>();
  AttrMap& result = *pending.result;
  // No AS number is known yet, so the first phase is asked with 0.
  pending.any = RunPhase({phase, n}, address, 0, result);
  if (!result.Contains(kAsAsn)) {
    const Word word = FallbackWord(address);
    pending.fallback = word == Word::kPrivate  ? &private_
                       : word == Word::kPublic ? &public_
                                               : &undetermined_;
    // Written into the result as well as noted in `fallback`, since a later source may add keys
    // and the result must then carry the AS keys itself. `any` stays as it was, because the
    // fallback is no source's answer.
    result.Set(kAsAsn, uint64_t{0});
    result.Set(kAsOrg, Text::Static(WordText(word)));
    result.Set(kAsLabel, Text::Static(WordText(word)));
  } else {
    // Keeps the rule Finish depends on: whenever `any` is false, `fallback` has been set and can
    // be dereferenced.
    pending.any = true;
  }
  // Null when the value is not held as a uint64_t; later sources are then asked with 0.
  const uint64_t* found = result.GetAs<uint64_t>(kAsAsn);
  pending.asn = found != nullptr ? *found : 0;

  // The second phase's sources write keys of their own, so the order their
  // answers are merged in does not matter: those from memory answer now,
  // while the one that asks a peer is only started.
  for (size_t i = 0; i < m; ++i) {
    // A source either hands back something to collect later, answers now, or has neither and adds
    // nothing.
    Begun begun = second[i]->Begin(address, pending.asn);
    if (begun.later) {
      pending.later.push_back(std::move(begun.later));
    } else if (begun.now) {
      pending.any = Merge(result, *begun.now) || pending.any;
    }
  }
  return pending;
}

// True when nothing is outstanding, since all_of holds for an empty list, so no wait is announced
// in that case.
bool EnrichIPaddr::Ready(const Pending& pending) {
  return std::all_of(pending.later.begin(), pending.later.end(),
                     [](const std::unique_ptr<Later>& later) { return later->Ready(); });
}

// Uses up `pending`: its outstanding answers are taken and its map is handed on, so one Pending
// serves a single call.
std::shared_ptr<const AttrMap> EnrichIPaddr::Finish(std::string_view address, Pending pending) {
  AttrMap& result = *pending.result;
  bool any = pending.any;
  for (const std::unique_ptr<Later>& later : pending.later) {
    if (auto attrs = later->Take()) any = Merge(result, *attrs) || any;
  }
  Source* metadata = enrichers_.metadata.asked();
  const uint64_t asn = pending.asn;
  // Asked last, so its values replace those of the other sources under the same key.
  if (metadata != nullptr) {
    if (auto attrs = metadata->Fetch(address, asn)) {
      for (const auto& [key, value] : *attrs) {
        Key target = key;
        // A leading dot is removed only if the rest is a known key. If kKnownKeys holds "x", the
        // key ".x" overwrites "x"; any other dotted key keeps its dot, and a lone "." is left
        // alone.
        if (key.size() > 1 && key.front() == '.') {
          const Key plain = key.substr(1);
          if (std::find(std::begin(kKnownKeys), std::end(kKnownKeys), plain) !=
              std::end(kKnownKeys)) {
            target = plain;
          }
        }
        result.Set(target, value);
        any = true;
      }
    }
  }
  // Nothing but the fallback: one map serves every such address.
  if (!any) return *pending.fallback;
  // `result` is a member and not a local variable, so it would be copied without the explicit
  // move.
  return std::move(pending.result);
}

void EnrichIPaddr::Store(std::string_view address, std::shared_ptr<const AttrMap> attrs) {
  std::vector<entry> batch;
  batch.push_back(entry{std::string(address), std::move(attrs), 0});
  toStoreMem_->Put(std::move(batch), 1);
  DebugAbout(log(), "", address, " added to cache queue");
}

// Only queues the removal, so the address may still be answered from the cache just after this
// returns.
void EnrichIPaddr::Purge(std::string_view address) {
  // The custodian's delete task hands it on to the memory store.
  std::vector<deletion> batch;
  batch.push_back(deletion{std::string(address), kAnyStamp});
  toDeleteCustodian_->Put(std::move(batch), 1);
  DebugAbout(log(), "", address, " added to purge queue");
}

}  // namespace ostrel::ipaddr::enrichipaddr
