#pragma once

// The two ways the steps of the pass reach a record's keys. The steps are
// written once, over an access A: A::Handle names a key, A::At(Name) gives
// the handle of a fixed key, and Get, As, Contains, Set, SetIfAbsent,
// Mutable and Erase read and write it as the record's operations of the
// same names do.
//   - SearchAccess, the full pass: a handle is the key, asked of the
//     record (which follows its paths while the pass runs).
//   - PlannedAccess, the planned pass: a handle is a slot of the plan of
//     the record's point, and the access knows where its key is now (the
//     plan found where it was when the pass began).

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "decoder/nflow/enrich/names.h"
#include "decoder/nflow/enrich/plan.h"
#include "decoder/nflow/types.h"

namespace ostrel::decoder::nflow::enrich {

class SearchAccess {
 public:
  using Handle = Key;
  static constexpr bool kPlanned = false;

  explicit SearchAccess(Record& record) : record_(record) {}

  Record& record() { return record_; }
  Key At(Name name) const { return KeyOf(name); }

  const Value* Get(Key key) const { return std::as_const(record_).Get(key); }
  template <typename T>
  const T* As(Key key) const {
    return record_.GetAs<T>(key);
  }
  bool Contains(Key key) const { return record_.Contains(key); }
  template <typename V>
  void Set(Key key, V&& value) {
    record_.Set(key, std::forward<V>(value));
  }
  template <typename V>
  bool SetIfAbsent(Key key, V&& value) {
    return record_.SetIfAbsent(key, std::forward<V>(value));
  }
  Value* Mutable(Key key) { return record_.Get(key); }
  bool Erase(Key key) { return record_.Erase(key); }
  // The protocol's number, which the pass erases at its end.
  const uint64_t* ProtoID() const { return record_.GetAs<uint64_t>(KeyOf(Name::kProtoID)); }
  // The record's own entries now.
  size_t OwnSize() const { return record_.OwnSize(); }

 private:
  Record& record_;
};

class PlannedAccess {
 public:
  using Handle = Slot;
  static constexpr bool kPlanned = true;

  // For `record`, at the point of `plan`, in the room of `frame`. Writes by
  // position keep no key index: the record's goes now.
  //
  // `erases_proto`: the pass ends by erasing the protocol's number. When
  // the record's own entries hold it, it is taken out now and kept here,
  // while the entries after it are only the record's first ones: erased
  // last, it would move everything the pass appended. The record then
  // reads as if it had no such key, but for ProtoID(); PutBackProto()
  // makes it what it was for a pass that goes on by search.
  PlannedAccess(Record& record, const EnrichPlan& plan, PlanFrame& frame, bool erases_proto)
      : record_(record), plan_(plan), copies_(frame.copies) {
    const Position proto = plan.ProtoAt();
    const bool aside = erases_proto && proto >= 0;
    frame.Start(plan, aside);
    at_ = frame.at.data();
    added_[0] = frame.added[0].data();
    added_[1] = frame.added[1].data();
    record.ReleaseIndex();
    if (aside) {
      Position at = proto;
      proto_ = std::move(*record.MutableAt(at));
      record.EraseAt(proto);
      proto_home_ = proto;
    }
  }
  PlannedAccess(const PlannedAccess&) = delete;
  PlannedAccess& operator=(const PlannedAccess&) = delete;

  Record& record() { return record_; }
  const EnrichPlan& plan() const { return plan_; }
  Slot At(Name name) const { return plan_.SlotOf(name); }

  [[gnu::always_inline]] const Value* Get(Slot slot) const { return record_.ValueAt(at_[slot]); }
  template <typename T>
  [[gnu::always_inline]] const T* As(Slot slot) const {
    return record_.ValueAs<T>(at_[slot]);
  }
  bool Contains(Slot slot) const { return at_[slot] != Record::kNowhere; }
  const uint64_t* ProtoID() const {
    if (proto_home_ != Record::kNowhere) return proto_.If<uint64_t>();
    return As<uint64_t>(At(Name::kProtoID));
  }
  // The protocol's number taken out, put back where it would be now.
  void PutBackProto() {
    if (proto_home_ == Record::kNowhere) return;
    const Slot slot = At(Name::kProtoID);
    record_.InsertAt(static_cast<size_t>(proto_home_), plan_.KeyAt(slot), std::move(proto_));
    const size_t slots = plan_.Slots();
    for (size_t s = 0; s < slots; ++s) at_[s] += static_cast<Position>(at_[s] >= proto_home_);
    at_[slot] = proto_home_;
    proto_home_ = Record::kNowhere;
  }
  template <typename V>
  [[gnu::always_inline]] void Set(Slot slot, V&& value) {
    const Position at = at_[slot];
    if (at >= 0) {
      record_.ReplaceAt(at, std::forward<V>(value));
    } else {
      Added(slot, record_.SetAt(at, plan_.KeyAt(slot), std::forward<V>(value)));
    }
  }
  template <typename V>
  [[gnu::always_inline]] bool SetIfAbsent(Slot slot, V&& value) {
    if (at_[slot] != Record::kNowhere) return false;
    Added(slot, record_.AppendAt(plan_.KeyAt(slot), std::forward<V>(value)));
    return true;
  }
  Value* Mutable(Slot slot) {
    Position at = at_[slot];
    Value* value = record_.MutableAt(at);
    if (at != at_[slot]) Added(slot, at);
    return value;
  }
  // The client and server copies: every key under `server_side` to its
  // key under "ruzu.server.", then every key under the other side to
  // "ruzu.client.". Each side's copy rows come first, the keys the record
  // held before the pass, then the keys the pass added there (Added). A
  // key of the base is copied only while the base holds it: one the pass
  // set is among the added ones.
  void CopySides(CopySide server_side) {
    const CopySide client_side = server_side == CopySide::kSrc ? CopySide::kDst : CopySide::kSrc;
    const EnrichPlan& plan = plan_;
    const EnrichPlan::SideCopies& copies = plan.CopiesFor(server_side);
    const std::span<const Slot> server_added = Added(server_side);
    const std::span<const Slot> client_added = Added(client_side);
    const EnrichPlan::CopyRow* const rows = copies.rows.data();
    const EnrichPlan::CopyRow* const server_end = rows + copies.server_rows;
    const EnrichPlan::CopyRow* const rows_end = rows + copies.rows.size();
    const size_t most = copies.rows.size() + server_added.size() + client_added.size();
    Position* const at = at_;
    // A row is copied unless the pass erased its key, or set it (it is
    // then among the added ones).
    const auto copied = [at](const EnrichPlan::CopyRow& row) {
      const Position from = at[row.source];
      return from != Record::kNowhere && !(row.in_base && from >= 0);
    };
    if (!plan.FreshCopies()) [[unlikely]] {
      // No copy moves a value copied after it: the appends take room
      // made at once, as many as there may be.
      Record::CopyAppender out(record_, most);
      const auto copy_rows = [&](const EnrichPlan::CopyRow* row, const EnrichPlan::CopyRow* end) {
        for (; row != end; ++row) {
          if (copied(*row)) Copy(out, at[row->source], row->target);
        }
      };
      copy_rows(rows, server_end);
      for (const Slot source : server_added) Copy(out, at[source], plan.ToServer(source));
      copy_rows(server_end, rows_end);
      for (const Slot source : client_added) Copy(out, at[source], plan.ToClient(source));
      return;
    }
    // Every copy is appended: they are gathered, each a value and its key,
    // and appended as one range. The room is made first, as many as there
    // may be, so that the values pointed to stay where they are.
    record_.ReserveFor(most);
    if (copies_.size() < most) copies_.resize(most);
    Record::Entry::CopyOf* const list = copies_.data();
    Record::Entry::CopyOf* out = list;
    const Record::Entry* const own = record_.OwnEntries().data();
    auto next = static_cast<Position>(record_.OwnSize());
    // Mostly every row is copied, and the filter bits of their keys are
    // those the plan joined.
    bool every_row = true;
    uint64_t marks0 = copies.marks[0];
    uint64_t marks1 = copies.marks[1];
    const auto gather_rows = [&](const EnrichPlan::CopyRow* row, const EnrichPlan::CopyRow* end) {
      for (; row != end; ++row) {
        if (!copied(*row)) [[unlikely]] {
          every_row = false;
          continue;
        }
        *out++ = {row->key, record_.ValueAt(at[row->source])};
        at[row->target] = next++;
      }
    };
    // An added key is the record's own. Its filter bits are gathered in a
    // local of their own: left to the compiler, the two words may be
    // gathered through memory, every key waiting for the one before.
    const auto gather_added = [&](std::span<const Slot> added, bool to_server) {
      uint64_t added0 = 0;
      uint64_t added1 = 0;
      for (const Slot source : added) {
        const Slot target = to_server ? plan.ToServer(source) : plan.ToClient(source);
        const Record::HashedKey& key = plan.KeyAt(target);
        *out++ = {key.key, &own[at[source]].second};
        added0 |= key.marks[0];
        added1 |= key.marks[1];
        at[target] = next++;
      }
      marks0 |= added0;
      marks1 |= added1;
    };
    gather_rows(rows, server_end);
    gather_added(server_added, true);
    gather_rows(server_end, rows_end);
    gather_added(client_added, false);
    const std::span<const Record::Entry::CopyOf> gathered(list, out);
    if (!every_row) [[unlikely]] {
      // The joined bits would mark keys not appended: the filter is made
      // of the keys the record holds, erased ones aside.
      marks0 = marks1 = 0;
      for (const Record::Entry::CopyOf& copy : gathered) {
        const Record::HashedKey key(copy.key);
        marks0 |= key.marks[0];
        marks1 |= key.marks[1];
      }
    }
    record_.AppendCopies(gathered, {marks0, marks1});
  }
  // Whether the record holds none of the keys of `slots`.
  bool NoneHeld(std::span<const Slot> slots) const {
    for (const Slot slot : slots) {
      if (at_[slot] != Record::kNowhere) return false;
    }
    return true;
  }
  // Appends copies of `entries`, whose keys are those of `slots`, none of
  // which the record holds (NoneHeld); `marks` are their filter bits, and
  // every key is under `side` (as SideAt says).
  void AppendAll(std::span<const Record::Entry> entries, std::span<const Slot> slots,
                 const std::array<uint64_t, 2>& marks, CopySide side) {
    const Position first = record_.AppendAll(entries, marks);
    Position* const at = at_;
    if (side == CopySide::kNone) {
      for (size_t i = 0; i < slots.size(); ++i) at[slots[i]] = first + static_cast<Position>(i);
      return;
    }
    // One pass: a few slots, not worth a vector loop's set-up.
    const size_t s = EnrichPlan::SideIndex(side);
    Slot* const added = added_[s] + added_count_[s];
    for (size_t i = 0; i < slots.size(); ++i) {
      const Slot slot = slots[i];
      at[slot] = first + static_cast<Position>(i);
      added[i] = slot;
    }
    added_count_[s] += slots.size();
  }
  // The own entries after an erased one move up one, and so do the
  // positions of their keys.
  bool Erase(Slot slot) {
    const Position at = at_[slot];
    if (at == Record::kNowhere) return false;
    record_.EraseAt(at);
    at_[slot] = Record::kNowhere;
    if (at >= 0) {
      proto_home_ -= static_cast<Position>(proto_home_ > at);
      const size_t slots = plan_.Slots();
      for (size_t s = 0; s < slots; ++s) at_[s] -= static_cast<Position>(at_[s] > at);
      // An added key erased is no longer among the added ones.
      for (size_t side = 0; side < 2; ++side) {
        size_t kept = 0;
        for (size_t i = 0; i < added_count_[side]; ++i) {
          if (added_[side][i] != slot) added_[side][kept++] = added_[side][i];
        }
        added_count_[side] = kept;
      }
    }
    return true;
  }
  // Erases the entries of `slots` as the last step of the pass, which
  // reads no position after: from the last, each leaving the positions
  // before it true.
  template <size_t N>
  void EraseLast(const std::array<Slot, N>& slots) {
    std::array<Position, N> erased;
    for (size_t i = 0; i < N; ++i) erased[i] = at_[slots[i]];
    // A few positions, the greatest first: sorted in place, where
    // std::sort would call out for its general loop.
    for (size_t i = 1; i < N; ++i) {
      const Position at = erased[i];
      size_t j = i;
      for (; j > 0 && erased[j - 1] < at; --j) erased[j] = erased[j - 1];
      erased[j] = at;
    }
    for (const Position at : erased) record_.EraseAt(at);
  }

  // The keys under "ruzu.src." (kSrc) or "ruzu.dst." (kDst) that this pass
  // added, in the order it added them.
  std::span<const Slot> Added(CopySide side) const {
    const size_t i = EnrichPlan::SideIndex(side);
    return {added_[i], added_count_[i]};
  }
  // The protocol's number taken out counts.
  size_t OwnSize() const {
    return record_.OwnSize() + static_cast<size_t>(proto_home_ != Record::kNowhere);
  }

 private:
  // `to`'s key set to a copy of the value at `from`: mostly appended, as
  // no step before the copies writes their keys (EnrichPlan::FreshCopies).
  [[gnu::always_inline]] void Copy(Record::CopyAppender& out, Position from, Slot to) {
    const Position at = at_[to];
    if (at == Record::kNowhere) {
      at_[to] = out.Append(from, plan_.KeyAt(to));
    } else {
      at_[to] = record_.SetAt(at, plan_.KeyAt(to), *record_.ValueAt(from));
    }
  }
  // `slot`'s key, absent or in the base before, is now the own entry at
  // `now`.
  [[gnu::always_inline]] void Added(Slot slot, Position now) {
    at_[slot] = now;
    const CopySide side = plan_.SideAt(slot);
    if (side != CopySide::kNone) {
      const size_t i = EnrichPlan::SideIndex(side);
      added_[i][added_count_[i]++] = slot;
    }
  }

  Record& record_;
  const EnrichPlan& plan_;
  std::vector<Record::Entry::CopyOf>& copies_;
  Position* at_;
  std::array<Slot*, 2> added_;
  std::array<size_t, 2> added_count_{};
  // The protocol's number taken out, and the own entry it would be now;
  // kNowhere when it is in the record.
  Value proto_;
  Position proto_home_ = Record::kNowhere;
};

}  // namespace ostrel::decoder::nflow::enrich
