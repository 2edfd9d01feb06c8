/*
 * Keeps a record as a flat vector of its own entries laid over an optional frozen base shared with
 * other records, and a 64-bit mask marks the base entries it replaced or erased. A lookup hashes
 * the key, tries the own entries through a filter and then an index or a scan, and turns to the
 * base last. A record that follows KeyPaths asks a tree of earlier operations first, and searches
 * when no step there answers. Longer texts and lists sit behind owning pointers or atomic counts,
 * while list boxes and key indexes are recycled through spares kept per thread.
 */
#include "record/record.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <deque>
#include <limits>
#include <mutex>
#include <new>
#include <ostream>
#include <stdexcept>
#include <unordered_set>

#include "record/spare_entries.h"

namespace ostrel::record {

Key InternKey(std::string_view text) {
  // A deque never moves its elements, so the views handed out stay valid.
  static std::mutex mutex;  // guards storage and index
  static std::deque<std::string> storage;
  static std::unordered_set<std::string_view> index;
  std::lock_guard lock(mutex);
  if (auto found = index.find(text); found != index.end()) return *found;
  Key key = storage.emplace_back(text);
  // The index gets the stored copy's view, not `text`, so the caller's buffer may go after the
  // call. Search and insertion share one lock, so two threads bringing the same new text end up
  // with one copy.
  index.insert(key);
  return key;
}

// The word returned holds the address of a kept Key instead of the text's own, with kLong in the
// length bits telling view() to read that Key. A key of 70,000 bytes, whose length does not fit 16
// bits, takes this way.
uint64_t EntryKey::PackLong(Key key) {
  // Address and length identify a view here, not contents: equal long texts at two addresses get
  // two views. EntryKey's comparison still finds them equal, since it falls back to the texts when
  // the words differ.
  struct Hash {
    size_t operator()(const Key& key) const noexcept {
      return std::hash<const void*>{}(key.data()) ^ key.size();
    }
  };
  struct Same {
    bool operator()(const Key& a, const Key& b) const noexcept {
      return a.data() == b.data() && a.size() == b.size();
    }
  };
  // Views of process-lifetime keys, so themselves kept for the process; a
  // node-based set never moves them. One per distinct long key.
  static std::mutex mutex;  // guards views
  static std::unordered_set<Key, Hash, Same> views;
  std::lock_guard lock(mutex);
  const Key& kept = *views.insert(key).first;
  const auto address = reinterpret_cast<uint64_t>(&kept);
  // The view's own address has to fit the 48 address bits too, or it would run into the length
  // bits.
  if ((address & ~kAddressMask) != 0) throw std::length_error("record key out of reach");
  return address | kLong << kLengthShift;
}

std::ostream& operator<<(std::ostream& os, const EntryKey& key) {
  return os << key.view();
}

// --- Text ------------------------------------------------------------------

char* Text::Allocate(size_t n) {
  if (n <= kInlineMax) {
    SetInline(n);
    return bytes_;
  }
  // SetFar keeps the length in 32 bits, so a longer text would come back cut short. The check
  // stands before the allocation, so a refused text leaks nothing.
  if (n > std::numeric_limits<uint32_t>::max()) throw std::length_error("Text: too long");
  char* p = new char[n];
  SetFar(p, n, kOwned);
  return p;
}

// Leaves bytes_ as they were, so the caller must overwrite them or be ending the text. Release
// calls this when the kKeeps bit is set, which leaves kPooled as the other tag.
void Text::ReleaseOwned() noexcept {
  if (Tag() == kOwned) {
    delete[] FarData();
    return;
  }
  TextPool::Slab* slab = TextPool::SlabOf(FarData());
  // fetch_sub gives the count from before, so 1 means this was the last hold. The acquire and
  // release order makes other threads' use of the slab finish before it is freed.
  if (slab->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) TextPool::Free(slab);
}

void Text::Assign(std::string_view text) {
  char* at = Allocate(text.size());
  // An empty view may carry a null pointer, which memcpy must never be given.
  if (!text.empty()) std::memcpy(at, text.data(), text.size());
}

void Text::CopyKept(const Text& other) {
  if (other.Tag() == kOwned) {
    Assign(other.view());
    return;
  }
  // Relaxed order is enough to add a hold: `other` has one of its own, so the count cannot reach
  // zero meanwhile.
  TextPool::SlabOf(other.FarData())->refs.fetch_add(1, std::memory_order_relaxed);
  std::memcpy(bytes_, other.bytes_, sizeof bytes_);
}

// --- TextPool ----------------------------------------------------------------

void TextPool::Renew() {
  // Done before the allocation, so that slab_ is null, not a slab already given up, if the
  // allocation throws.
  Retire();
  // The alignment is what SlabOf relies on: clearing the low ten bits of a text's address must
  // give the slab's head, as for a text at offset 0x2C8.
  void* room = ::operator new(kSlabBytes, std::align_val_t{kSlabBytes});
  slab_ = ::new (room) Slab{kReserve};
  // Texts begin behind the head, or the first one would overwrite the count.
  used_ = kHead;
  given_ = 0;
}

void TextPool::Retire() noexcept {
  if (slab_ == nullptr) return;
  // What was not handed out goes back; the texts hold the rest.
  const uint32_t unused = kReserve - given_;
  // With 30 texts handed out, 2^30 - 30 holds go back. If 12 of those texts are gone by then, the
  // count drops from 2^30 - 12 to 18, and the last of the 18 frees the slab. If all 30 are gone,
  // the count equals `unused` and the slab is freed here.
  if (slab_->refs.fetch_sub(unused, std::memory_order_acq_rel) == unused) Free(slab_);
  slab_ = nullptr;
}

void TextPool::Free(Slab* slab) noexcept {
  std::destroy_at(slab);
  ::operator delete(slab, std::align_val_t{kSlabBytes});
}

void PrintTo(const Text& text, std::ostream* os) {
  *os << '"' << text.view() << '"';
}

// --- Value -----------------------------------------------------------------

void Value::CopyOwned(const Value& other) {
  switch (other.kind()) {
    case Kind::kText:
      // PutText works out afresh whether the copy keeps anything. The source's keep byte can be
      // set for an inline text, because the mutable If<Text> sets it whatever the text holds.
      PutText(Text(*other.Ptr<Text>()));
      return;
    case Kind::kStrings:
      if (SharedList* shared = other.SharedOf()) {
        shared->refs.fetch_add(1, std::memory_order_relaxed);
        CopyWords(other);
        return;
      }
      PutBoxed<Strings>(Strings(*other.Ptr<Strings>()));
      return;
    case Kind::kUints:
      PutBoxed<Uints>(Uints(*other.Ptr<Uints>()));
      return;
    case Kind::kBytes:
      PutBoxed<Bytes>(Bytes(*other.Ptr<Bytes>()));
      return;
    default:
      return;
  }
}

// Frees what the value holds but leaves its bytes and kind alone, so the caller must overwrite
// them or be ending the value.
void Value::DestroyOwned() noexcept {
  switch (kind()) {
    case Kind::kText:
      std::destroy_at(const_cast<Text*>(Ptr<Text>()));
      break;
    case Kind::kStrings:
      // Asked before the box is dropped: a shared list lies inside its SharedList and never was a
      // box, so it must not reach GiveBox.
      if (SharedList* shared = SharedOf()) {
        Release(shared, 1);
        break;
      }
      DropBox(const_cast<Strings*>(Ptr<Strings>()));
      break;
    case Kind::kUints:
      DropBox(const_cast<Uints*>(Ptr<Uints>()));
      break;
    case Kind::kBytes:
      DropBox(const_cast<Bytes*>(Ptr<Bytes>()));
      break;
    default:
      break;
  }
}

namespace {

// The spare list boxes of a thread, as the spare indexes below are kept:
// trivially destructible, and freed at thread exit by BoxSpares, after
// which boxes go straight to the heap.
constexpr size_t kSpareBoxes = 16;
// One size serves all three list types, as PutBoxed asserts, so a box given back by a Bytes can be
// taken for a Strings.
constexpr size_t kBoxBytes = sizeof(Strings);
thread_local void* spare_boxes[kSpareBoxes];
thread_local size_t spare_box_count = 0;
thread_local bool box_spares_gone = false;

struct BoxSpares {
  ~BoxSpares() {
    // Set before the spares are freed, so that a list ending later in the thread's exit sends its
    // box to the heap and not to an array that is no longer emptied.
    box_spares_gone = true;
    while (spare_box_count > 0) ::operator delete(spare_boxes[--spare_box_count], kBoxBytes);
  }
};

}  // namespace

void* Value::TakeBox() {
  if (spare_box_count > 0) return spare_boxes[--spare_box_count];
  return ::operator new(kBoxBytes);
}

void Value::GiveBox(void* box) noexcept {
  if (!box_spares_gone && spare_box_count < kSpareBoxes) {
    // Constructed when the thread first gives a box back, which is what registers the destructor
    // that runs at its exit.
    thread_local BoxSpares spares;  // frees what is left at thread exit
    (void)spares;
    spare_boxes[spare_box_count++] = box;
    return;
  }
  ::operator delete(box, kBoxBytes);
}

void Value::Release(SharedList* shared, uint32_t n) noexcept {
  // The count before the subtraction equals `n` just when these were the last holds.
  if (n != 0 && shared->refs.fetch_sub(n, std::memory_order_acq_rel) == n) delete shared;
}

// The copy is made first, while this value's hold keeps the list alive; letting go may free it.
// MoveFrom then overwrites the old words without destroying them, since their hold is already
// released.
void Value::Unshare() {
  SharedList* shared = SharedOf();
  Value own(Strings(shared->list));
  Release(shared, 1);
  MoveFrom(own);
}

// The count starts at the same reserve as left_, so the holds handed out and those left always add
// up to it.
SharedStrings::SharedStrings(Strings list)
    : shared_(new Value::SharedList{{kReserve}, std::move(list)}) {}

// The kinds must match before b's bytes are read as T. An unsigned 1 and a signed 1 therefore
// differ, and a double NaN does not equal itself.
bool operator==(const Value& a, const Value& b) {
  if (a.kind() != b.kind()) return false;
  return a.Visit([&b](const auto& mine) {
    using T = std::decay_t<decltype(mine)>;
    return mine == *b.Ptr<T>();
  });
}

// --- Record ----------------------------------------------------------------

Record::Record(std::initializer_list<Entry> entries) {
  own_.reserve(entries.size());
  // Going through Set means that a key listed twice keeps its first place and takes its last
  // value.
  for (const auto& entry : entries) Set(entry.first, entry.second);
}

Record::Record(SharedBase base) {
  if (base == nullptr) return;
  // The hidden mask has one bit per base entry, so entries past the 64th could not be hidden. Such
  // a base is copied into the record's own entries, where no mask is needed.
  if (base->entries_.size() > kMaxSharedBase) {
    own_ = base->entries_;
    for (const Entry& entry : own_) filter_.Mark(KeyHash(entry.first));
    index_ = KeyIndex::Of(own_);
    return;
  }
  base_ = std::move(base);
}

Record::SharedBase Record::Freeze(const Record& record) {
  auto base = std::make_shared<Base>();
  base->entries_.reserve(record.size());
  for (const Entry& entry : record) base->entries_.push_back(entry);
  base->Index();
  return base;
}

Record::SharedBase Record::Freeze(Record&& record) {
  // A base's entries belong to other records too and cannot be moved out, so this record is copied
  // from and left as it was.
  if (record.base_ != nullptr) return Freeze(std::as_const(record));
  auto base = std::make_shared<Base>();
  base->entries_ = std::move(record.own_);
  // Frozen for as long as the datagram's records wait: no spare room.
  base->entries_.shrink_to_fit();
  base->Index();
  record.clear();
  return base;
}

void Record::Base::Index() {
  hashes_.reserve(entries_.size());
  for (const Entry& entry : entries_) {
    const uint64_t hash = KeyHash(entry.first);
    uint8_t& slot = slots_[SlotOf(hash)];
    // The first entry to fall into a slot is noted as its index + 1, and a second turns the slot
    // into kSeveral for good. If entries 3 and 9 share a slot, it goes from 0 to 4 to 0xFF.
    slot = slot == kNoEntry && hashes_.size() < kMaxSharedBase
               ? static_cast<uint8_t>(hashes_.size() + 1)
               : kSeveral;
    hashes_.push_back(hash);
    filter_.Mark(hash);
  }
}

void Record::KeyIndex::Remove(size_t position, uint64_t hash) {
  const auto mine = static_cast<uint8_t>(position + 1);
  // The probe ends because at most 96 of the 128 slots are ever in use, erased ones included.
  for (size_t s = Home(hash); slots_[s] != kEmpty; s = (s + 1) % kSlots) {
    if (slots_[s] == mine) {
      // Marked erased rather than empty, since an empty slot would end the probe for keys that
      // were placed beyond it.
      slots_[s] = kErased;
      break;
    }
  }
  // Removing position 2 looks for the value 3; a slot holding 5 (position 4) then becomes 4, as
  // its entry moved up one. Empty slots are 0 and never greater than `mine`, while erased ones are
  // 0xFF and have to be left out by name.
  for (uint8_t& at : slots_) at -= static_cast<uint8_t>(at > mine && at != kErased);
}

namespace {

// The spare indexes of a thread. Trivially destructible, so that it can be
// read even while the thread's other objects are destroyed; the spares are
// freed by IndexSpares, after which frees go straight to the heap.
constexpr size_t kSpareIndexes = 8;
thread_local void* spare_indexes[kSpareIndexes];
thread_local size_t spare_count = 0;
thread_local bool spares_gone = false;

template <typename Index>
struct IndexSpares {
  ~IndexSpares() {
    spares_gone = true;
    while (spare_count > 0) delete static_cast<Index*>(spare_indexes[--spare_count]);
  }
};

}  // namespace

Record::IndexPtr Record::KeyIndex::New(const KeyIndex* other) {
  KeyIndex* index;
  if (spare_count > 0) {
    // A spare still holds the slots and filter of the record that gave it back, so it is
    // overwritten whole below.
    index = static_cast<KeyIndex*>(spare_indexes[--spare_count]);
    if (other != nullptr) {
      *index = *other;
    } else {
      *index = KeyIndex();
    }
  } else {
    index = other != nullptr ? new KeyIndex(*other) : new KeyIndex();
  }
  return IndexPtr(index);
}

void Record::IndexRelease::operator()(KeyIndex* index) const noexcept {
  if (!spares_gone && spare_count < kSpareIndexes) {
    thread_local IndexSpares<KeyIndex> spares;  // frees what is left at thread exit
    (void)spares;
    spare_indexes[spare_count++] = index;
    return;
  }
  delete index;
}

Record::IndexPtr Record::KeyIndex::Of(const std::vector<Entry>& own) {
  // Positions are stored as one byte + 1 and probes need empty slots to stop at, so a longer list
  // gets no index and FindOwn scans it.
  if (own.size() > kMaxIndexed) return nullptr;
  IndexPtr index = New();
  for (size_t i = 0; i < own.size(); ++i) {
    const uint64_t hash = KeyHash(own[i].first);
    size_t s = Home(hash);
    while (index->slots_[s] != kEmpty) s = (s + 1) % kSlots;
    index->slots_[s] = static_cast<uint8_t>(i + 1);
    index->tags_[s] = TagOf(hash);
    index->Mark(hash);
    ++index->used_;
  }
  return index;
}

// The copy follows no paths even when `other` does. A record on its paths has no index to copy, so
// such a copy finds its keys by filter and scan.
Record::Record(const Record& other)
    : own_(other.own_),
      base_(other.base_),
      hidden_(other.hidden_),
      filter_(other.filter_),
      index_(other.index_ != nullptr ? KeyIndex::New(other.index_.get()) : nullptr) {}

Record& Record::operator=(const Record& other) {
  // The copy is complete before anything here changes, so a failed allocation leaves this record
  // intact.
  if (this != &other) *this = Record(other);
  return *this;
}

Record::~Record() { GiveEntries(own_); }

void Record::KeysMemo::Learn(std::span<const Entry> own) {
  words_.clear();
  words_.reserve(own.size());  // in one allocation: a memo mostly learns once
  filter_ = {};
  ++changes_;
  for (const Entry& entry : own) {
    // FromParts compares a record's key words with these to see whether the filter below still
    // fits.
    words_.push_back(entry.first.word_);
    filter_.Mark(KeyHash(entry.first));
  }
}

size_t Record::BaseSize() const {
  return base_ != nullptr ? base_->entries_.size() : 0;
}

ptrdiff_t Record::FindOwn(Key key, uint64_t hash) const {
  if (!filter_.MayHold(hash)) return -1;
  if (index_ != nullptr) return index_->Find(own_, key, hash);
  for (size_t i = 0; i < own_.size(); ++i) {
    if (SameKey(own_[i].first, key)) return static_cast<ptrdiff_t>(i);
  }
  return -1;
}

ptrdiff_t Record::FindBase(Key key, uint64_t hash) const {
  if (base_ == nullptr || !base_->filter_.MayHold(hash)) return -1;
  const std::vector<uint64_t>& hashes = base_->hashes_;
  const uint8_t slot = base_->slots_[Base::SlotOf(hash)];
  if (slot == Base::kNoEntry) return -1;
  // The slot names a single candidate, but another key may fall into the same slot, so hash and
  // key are both checked. Slot value 4 means entry 3, which counts as absent when bit 3 of hidden_
  // is set.
  if (slot != Base::kSeveral) {
    const size_t i = slot - 1u;
    if (hashes[i] != hash || !SameKey(base_->entries_[i].first, key)) return -1;
    return (hidden_ >> i & 1) != 0 ? -1 : static_cast<ptrdiff_t>(i);
  }
  for (size_t i = 0; i < hashes.size(); ++i) {
    if (hashes[i] != hash || !SameKey(base_->entries_[i].first, key)) continue;
    return (hidden_ >> i & 1) != 0 ? -1 : static_cast<ptrdiff_t>(i);
  }
  return -1;
}

Value* Record::SlotFor(Key key, uint64_t hash) {
  if (const ptrdiff_t at = FindOwn(key, hash); at >= 0) return &own_[static_cast<size_t>(at)].second;
  if (const ptrdiff_t at = FindBase(key, hash); at >= 0) hidden_ |= uint64_t{1} << at;
  return nullptr;
}

const Value* Record::Get(Key key) const {
  if (paths_ != nullptr) [[unlikely]] {
    // A step tells where the key is without a search: 2 is own entry 2, -1 is absent, and -5 is
    // base entry 3, as -2 - (-5) = 3. A null step falls through to the ordinary search.
    if (const PathStep* step = Next(key, PathOp::kGet)) {
      if (step->at >= 0) return &own_[static_cast<size_t>(step->at)].second;
      if (step->at == kAbsent) return nullptr;
      return &base_->entries_[static_cast<size_t>(-2 - step->at)].second;
    }
  }
  const uint64_t hash = KeyHash(key);
  if (const ptrdiff_t at = FindOwn(key, hash); at >= 0) return &own_[static_cast<size_t>(at)].second;
  const ptrdiff_t at = FindBase(key, hash);
  return at >= 0 ? &base_->entries_[static_cast<size_t>(at)].second : nullptr;
}

uint64_t Record::BaseShape() const {
  uint64_t h = BaseSize() * 0x9E3779B97F4A7C15ULL;
  // Multiplying after each key makes the hash depend on the order of the keys as well as on which
  // they are.
  for (const Entry& entry : BaseEntries()) h = (h ^ entry.first.word_) * 0xFF51AFD7ED558CCDULL;
  return h;
}

Record::PathPoint Record::ShapePoint(const void* mark, uint64_t base_shape) const {
  uint64_t h = (reinterpret_cast<uintptr_t>(mark) * 0x9E3779B97F4A7C15ULL) ^ base_shape ^ hidden_;
  for (const Entry& entry : own_) h = (h ^ entry.first.word_) * 0xFF51AFD7ED558CCDULL;
  // Never 0, which is no point.
  return {h | 1, kShapeStep};
}

// A base of two keys and three own keys give seven words: mask, 2, two base words, three own
// words.
void Record::ShapeWords(std::vector<uint64_t>& out) const {
  out.clear();
  out.push_back(hidden_);
  out.push_back(BaseSize());
  for (const Entry& entry : BaseEntries()) out.push_back(entry.first.word_);
  for (const Entry& entry : own_) out.push_back(entry.first.word_);
}

bool Record::SameShape(std::span<const uint64_t> words, bool base_known) const {
  const size_t base = BaseSize();
  // The size is compared first, so that the first two words exist when they are read. The base
  // size tells apart shapes of equal length, such as 2 + 3 keys and 3 + 2.
  if (words.size() != 2 + base + own_.size() || words[0] != hidden_ || words[1] != base) {
    return false;
  }
  const std::span<const Entry> base_entries = BaseEntries();
  for (size_t i = 0; i < base && !base_known; ++i) {
    if (words[2 + i] != base_entries[i].first.word_) return false;
  }
  for (size_t i = 0; i < own_.size(); ++i) {
    if (words[2 + base + i] != own_[i].first.word_) return false;
  }
  return true;
}

Record::Position Record::Locate(Key key) const {
  const uint64_t hash = KeyHash(key);
  if (const ptrdiff_t own = FindOwn(key, hash); own >= 0) return static_cast<Position>(own);
  if (const ptrdiff_t base = FindBase(key, hash); base >= 0) return BaseAt(static_cast<size_t>(base));
  return kNowhere;
}

Value* Record::Get(Key key) {
  if (paths_ != nullptr) [[unlikely]] {
    if (const PathStep* step = Next(key, PathOp::kGetMut)) {
      if (step->at >= 0) return &own_[static_cast<size_t>(step->at)].second;
      if (step->at == kAbsent) return nullptr;
      const auto at = static_cast<size_t>(-2 - step->at);
      hidden_ |= uint64_t{1} << at;
      const Entry& base = base_->entries_[at];
      own_.emplace_back(base.first, base.second);
      // Only the filter is told: a record that is following its paths has no index to keep up.
      filter_.Mark(step->hash);
      return &own_.back().second;
    }
  }
  const uint64_t hash = KeyHash(key);
  if (const ptrdiff_t at = FindOwn(key, hash); at >= 0) return &own_[static_cast<size_t>(at)].second;
  const ptrdiff_t at = FindBase(key, hash);
  if (at < 0) return nullptr;
  // The base entry is hidden as its copy is appended, so the key shows once, now at the end of the
  // iteration order.
  hidden_ |= uint64_t{1} << at;
  const Entry& base = base_->entries_[static_cast<size_t>(at)];
  own_.emplace_back(base.first, base.second);
  Added(hash);
  return &own_.back().second;
}

bool Record::Erase(Key key) {
  if (paths_ != nullptr) [[unlikely]] {
    if (const PathStep* step = Next(key, PathOp::kErase)) {
      if (step->at == kAbsent) return false;
      if (step->at >= 0) {
        EraseOwnAt(static_cast<size_t>(step->at));
      } else {
        hidden_ |= uint64_t{1} << (-2 - step->at);
      }
      return true;
    }
  }
  const uint64_t hash = KeyHash(key);
  if (const ptrdiff_t own = FindOwn(key, hash); own >= 0) {
    EraseOwnAt(static_cast<size_t>(own));
    // Works from position and hash alone, without reading own_, where the entry is already gone.
    if (index_ != nullptr) index_->Remove(static_cast<size_t>(own), hash);
    return true;
  }
  const ptrdiff_t at = FindBase(key, hash);
  if (at < 0) return false;
  hidden_ |= uint64_t{1} << at;
  return true;
}

void Record::EraseOwnAt(size_t at) noexcept {
  // Entries relocate as their values do (a Value keeps no pointer into
  // itself): the ones behind move up as bytes, in one copy, rather than
  // each through a move.
  static_assert(std::is_nothrow_destructible_v<Entry>);
  Entry* entries = own_.data();
  const size_t n = own_.size();
  // With 5 entries and `at` 1, entry 1 is destroyed, the three behind it move to places 1 to 3,
  // and place 4 is made anew. For the last entry no bytes move.
  std::destroy_at(&entries[at]);
  std::memmove(static_cast<void*>(&entries[at]), static_cast<const void*>(&entries[at + 1]),
               (n - at - 1) * sizeof(Entry));
  // The last place holds the bytes of the entry now before it: it is made
  // an empty entry, which the pop destroys without freeing anything.
  ::new (static_cast<void*>(&entries[n - 1])) Entry();
  own_.pop_back();
}

void Record::TakeThenAppend(std::span<const Entry::CopyOf> copies) {
  // The values are copied before ReserveFor, which may reallocate own_ and leave the pointers in
  // `copies` dangling.
  std::vector<Entry> taken(copies.begin(), copies.end());
  ReserveFor(taken.size());
  own_.insert(own_.end(), std::make_move_iterator(taken.begin()),
              std::make_move_iterator(taken.end()));
}

void Record::Flatten() {
  if (base_ == nullptr) return;
  // Its keys move as no operation moves them: the paths no longer tell
  // where they are. The index is made afresh below.
  paths_ = nullptr;
  std::vector<Entry> flat;
  flat.reserve(size());
  const std::vector<Entry>& entries = base_->entries_;
  for (size_t i = 0; i < entries.size(); ++i) {
    if ((hidden_ >> i & 1) != 0) continue;
    flat.push_back(entries[i]);
    filter_.Mark(base_->hashes_[i]);
  }
  // Own entries follow the visible base ones, the order in which const iteration already gave
  // them. Their bits are in filter_ already, so only the base keys were marked above.
  for (Entry& entry : own_) flat.push_back(std::move(entry));
  own_ = std::move(flat);
  base_.reset();
  hidden_ = 0;
  index_ = own_.size() >= kIndexFrom ? KeyIndex::Of(own_) : nullptr;
}

// --- KeyPaths ----------------------------------------------------------------

size_t KeyPaths::Layouts() const {
  return used_;
}

size_t KeyPaths::Steps() const {
  size_t steps = 0;
  // The root answers no operation, so it is not counted.
  for (size_t i = 0; i < used_; ++i) steps += layouts_[i].steps.size() - 1;
  return steps;
}

// At least one layout is needed, as Follow takes a remainder by their number. layouts_ gets its
// full size here and never grows, so pointers to its elements stay good.
KeyPaths::KeyPaths(Limits limits)
    : limits_{std::max<size_t>(limits.layouts, 1), std::max<size_t>(limits.steps, 1),
              limits.first_steps},
      layouts_(limits_.layouts) {}

void Record::Follow(KeyPaths& paths, const void* layout_mark) {
  paths_ = nullptr;
  const size_t base_size = BaseSize();
  // The mark, the base keys, the hidden mask and the own keys, in the order `start` keeps them.
  // The limit of 192 therefore leaves room for 190 keys; a longer record keeps its index and goes
  // the ordinary way.
  const size_t words = 1 + base_size + 1 + own_.size();
  if (words > KeyPaths::kMaxStartKeys) return;
  const auto mark = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(layout_mark));
  const auto same = [&](const KeyPaths::Layout& layout) {
    const uint64_t* start = layout.start.data();
    if (layout.start.size() != words || start[0] != mark) return false;
    ++start;
    if (start[base_size] != hidden_) return false;
    for (size_t i = 0; i < base_size; ++i) {
      if (start[i] != base_->entries_[i].first.word_) return false;
    }
    start += base_size + 1;
    for (size_t i = 0; i < own_.size(); ++i) {
      if (start[i] != own_[i].first.word_) return false;
    }
    return true;
  };
  KeyPaths::Layout* layout = nullptr;
  // The layout matched last is tried first, since records of one layout tend to come in a row.
  if (paths.used_ > 0 && same(paths.layouts_[paths.last_])) {
    layout = &paths.layouts_[paths.last_];
  } else {
    for (size_t i = 0; i < paths.used_ && layout == nullptr; ++i) {
      if (same(paths.layouts_[i])) {
        layout = &paths.layouts_[i];
        paths.last_ = i;
      }
    }
  }
  if (layout == nullptr) {
    size_t i;
    if (paths.used_ < paths.layouts_.size()) {
      i = paths.used_++;
    } else {
      // With all layouts in use they are replaced in turn, whichever was matched recently.
      i = paths.next_;
      paths.next_ = (paths.next_ + 1) % paths.layouts_.size();
    }
    layout = &paths.layouts_[i];
    paths.last_ = i;
    layout->start.clear();
    layout->start.reserve(words);
    layout->start.push_back(mark);
    for (size_t k = 0; k < base_size; ++k) layout->start.push_back(base_->entries_[k].first.word_);
    layout->start.push_back(hidden_);
    for (const Entry& entry : own_) layout->start.push_back(entry.first.word_);
    layout->full = true;  // its steps are those of another layout
  }
  if (layout->full) {
    layout->steps.clear();
    // Room for the steps of a flow record's pass at once, rather than
    // doubling up to it.
    layout->steps.reserve(std::min(paths.limits_.first_steps, paths.limits_.steps + 1));
    // The root stands for the record before its first operation. It has no key, and at_ starts on
    // it.
    layout->steps.push_back({nullptr, 0, PathOp::kGet, kAbsent, 0, kNoStep, kNoStep, kNoStep});
    layout->full = false;
    // 64 bits never run out, so a point is never that of an earlier tree.
    static std::atomic<uint64_t> ids{0};
    layout->id = ids.fetch_add(1, std::memory_order_relaxed) + 1;
  }
  paths.layout_ = layout;
  paths.steps_ = layout->steps.data();
  paths.at_ = 0;
  paths.size_ = static_cast<uint32_t>(layout->steps.size());
  paths.following_ = true;
  paths_ = &paths;
  // Following keeps the filter but not the index: steps find the keys.
  index_.reset();
}

const Record::PathStep* Record::Step(Key key, PathOp op) const {
  KeyPaths& paths = *paths_;
  std::vector<PathStep>& steps = paths.layout_->steps;
  if (paths.following_) {
    // Tries every step that once came after this one. Keys are told apart by address and length,
    // so the same text at another address counts as another step.
    for (uint32_t s = steps[paths.at_].child; s != kNoStep; s = steps[s].sibling) {
      const PathStep& step = steps[s];
      if (step.key == key.data() && step.size == key.size() && step.op == op) {
        paths.at_ = s;
        return &step;
      }
    }
    // This record goes another way: from here on its keys are searched.
    paths.following_ = false;
    // Follow dropped the index, and the searches from here on need one again. It is made before
    // the operation runs, so the operation then keeps it up to date.
    if (own_.size() >= kIndexFrom) index_ = KeyIndex::Of(own_);
  }
  ++paths.searched_;
  if (key.size() >= std::numeric_limits<uint16_t>::max()) {
    paths_ = nullptr;  // the rest of this record goes the ordinary way
    return nullptr;
  }
  if (steps.size() >= paths.limits_.steps) {
    // The root counts toward the limit. The tree is cleared by the next Follow that matches this
    // layout, not here, and this record goes on without paths.
    paths.layout_->full = true;  // starts afresh with the next record
    paths_ = nullptr;
    return nullptr;
  }
  const uint64_t hash = KeyHash(key);
  int32_t at = kAbsent;
  // The caller vouches that an added key is absent, so it is noted as such without a search.
  if (op != PathOp::kAddAbsent) {
    if (const ptrdiff_t own = FindOwn(key, hash); own >= 0) {
      at = static_cast<int32_t>(own);
    } else if (const ptrdiff_t base = FindBase(key, hash); base >= 0) {
      at = static_cast<int32_t>(-2 - base);
    }
  }
  const auto added = static_cast<uint32_t>(steps.size());
  // The new step goes to the head of its parent's list of followers. If step 4 had child 5 and
  // this is step 9, then 9 gets sibling 5 and step 4 gets child 9.
  steps.push_back({key.data(), static_cast<uint16_t>(key.size()), op, at,
                   static_cast<uint32_t>(hash), paths.at_, kNoStep, steps[paths.at_].child});
  steps[paths.at_].child = added;
  paths.at_ = added;
  // push_back may have moved the steps, so the pointer and size that Next reads are taken again.
  paths.steps_ = steps.data();
  paths.size_ = static_cast<uint32_t>(steps.size());
  // Null although the step is now noted: the caller still has to do the operation by its own
  // search.
  return nullptr;
}

std::span<const Record::Entry> Record::BaseEntries() const {
  if (base_ == nullptr) return {};
  return base_->entries_;
}

Record::const_iterator Record::begin() const {
  // Without a base both pointers are null, and the iterator goes straight on to the own entries.
  const Entry* base = base_ != nullptr ? base_->entries_.data() : nullptr;
  const Entry* base_end = base_ != nullptr ? base + base_->entries_.size() : nullptr;
  return const_iterator(base, base_end, hidden_, own_.data());
}

Record::const_iterator Record::end() const {
  return const_iterator(own_.data() + own_.size());
}

Record::iterator Record::begin() {
  // Whichever of begin and end runs first does the flattening; the other then finds no base and
  // leaves the entries where they are.
  Flatten();
  return own_.begin();
}

Record::iterator Record::end() {
  Flatten();
  return own_.end();
}

bool Record::operator==(const Record& other) const {
  // Keys are distinct within a record, so equal sizes and each key found in `other` leave no room
  // for an extra key there.
  if (size() != other.size()) return false;
  for (const auto& [key, value] : *this) {
    const Value* theirs = other.Get(key);
    if (theirs == nullptr || !(*theirs == value)) return false;
  }
  return true;
}

}  // namespace ostrel::record
