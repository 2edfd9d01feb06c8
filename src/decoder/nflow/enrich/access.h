#pragma once

// The two ways the steps of the pass reach a record's keys. The steps are
// written once, over an access A: A::Handle names a key, A::At(Name) gives
// the handle of a fixed key, and Get, As, Contains, Set, SetIfAbsent,
// Mutable and Erase read and write it as the record's operations of the
// same names do.
//   - SearchAccess, the full pass: a handle is the key, asked of the
//     record (which follows its paths while the pass runs).
//   - PlannedAccess, the planned pass: a handle is a slot of the plan of
//     the record's point, and the access knows where its key is now.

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

 private:
  Record& record_;
};

class PlannedAccess {
 public:
  using Handle = Slot;
  static constexpr bool kPlanned = true;

  // For `record`, at the point of `plan`; `at` holds a position for each of
  // the plan's keys, `added` room for a slot each.
  PlannedAccess(Record& record, const EnrichPlan& plan, std::vector<Position>& at,
                std::array<std::vector<Slot>, 2>& added)
      : record_(record), plan_(plan), at_(at), added_(added) {
    at_.assign(plan.Start().begin(), plan.Start().end());
    added_[0].clear();
    added_[1].clear();
  }

  Record& record() { return record_; }
  const EnrichPlan& plan() const { return plan_; }
  Slot At(Name name) const { return plan_.SlotOf(name); }
  Position PositionOf(Slot slot) const { return at_[slot]; }

  const Value* Get(Slot slot) const { return record_.ValueAt(at_[slot]); }
  template <typename T>
  const T* As(Slot slot) const {
    return record_.ValueAs<T>(at_[slot]);
  }
  bool Contains(Slot slot) const { return at_[slot] != Record::kNowhere; }
  template <typename V>
  void Set(Slot slot, V&& value) {
    Moved(slot, record_.SetAt(at_[slot], plan_.KeyAt(slot), std::forward<V>(value)));
  }
  template <typename V>
  bool SetIfAbsent(Slot slot, V&& value) {
    if (at_[slot] != Record::kNowhere) return false;
    Set(slot, std::forward<V>(value));
    return true;
  }
  Value* Mutable(Slot slot) {
    Position at = at_[slot];
    Value* value = record_.MutableAt(at);
    Moved(slot, at);
    return value;
  }
  // Sets the key of `to`, a key of no side, to a copy of the value at
  // `from`: the client and server copies.
  void Copy(Position from, Slot to) {
    const Position at = at_[to];
    if (at == Record::kNowhere) [[likely]] {
      at_[to] = record_.AppendCopy(from, plan_.KeyAt(to));
    } else {
      at_[to] = record_.SetAt(at, plan_.KeyAt(to), *record_.ValueAt(from));
    }
  }
  // The own entries after an erased one move up one, and so do the
  // positions of their keys.
  bool Erase(Slot slot) {
    const Position at = at_[slot];
    if (at == Record::kNowhere) return false;
    record_.EraseAt(at);
    at_[slot] = Record::kNowhere;
    if (at >= 0) {
      for (Position& other : at_) other -= static_cast<Position>(other > at);
    }
    return true;
  }

  // The keys under "ruzu.src." (kSrc) or "ruzu.dst." (kDst) that this pass
  // added, in the order it added them.
  std::span<const Slot> Added(CopySide side) const {
    return added_[EnrichPlan::SideIndex(side)];
  }

 private:
  // `slot`'s key is now at `now`: one that became the record's own just now
  // was appended.
  void Moved(Slot slot, Position now) {
    if (at_[slot] < 0 && now >= 0) {
      const CopySide side = plan_.SideAt(slot);
      if (side != CopySide::kNone) added_[EnrichPlan::SideIndex(side)].push_back(slot);
    }
    at_[slot] = now;
  }

  Record& record_;
  const EnrichPlan& plan_;
  std::vector<Position>& at_;
  std::array<std::vector<Slot>, 2>& added_;
};

}  // namespace ostrel::decoder::nflow::enrich
