#pragma once

// The pass bound to the records at one point of a layout's translation
// paths. Such records hold the same keys in the same order, so where every
// key the pass reads or writes is found once, in the first of them, as are
// the steps its fields take and what the client and server copies copy;
// the records after it are enriched by position (PlannedAccess), with the
// same steps in the same order as the full pass, and so into the same
// entries. A point whose records take a step the plan does not bind (an
// options name, an application, a mobile network...) or whose keys the
// plan does not follow gets no plan: its records take the full pass.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "decoder/nflow/bound/enrichment.h"
#include "decoder/nflow/enrich/names.h"
#include "decoder/nflow/raw_field.h"
#include "decoder/nflow/types.h"

namespace ostrel::decoder::nflow::enrich {

class Scratch;

using Position = Record::Position;
// A key the plan follows: its index among the plan's keys.
using Slot = uint16_t;

// The keys of an address field's attributes, and of an interface's.
using AttrSlots = std::array<Slot, kKnownAttrs>;
using NetifSlots = std::array<Slot, kNetifAttrs>;
// A port field's name and id keys.
struct PlannedPortKeys {
  Slot name;
  Slot id;
};
// A field's keys as the per-field steps ask for them (a call), which the
// full pass finds on first use.
template <typename Keys>
struct PlannedKeys {
  const Keys& keys;
  const Keys& operator()() const { return keys; }
};

// Which side a key copies from in the client and server step.
enum class CopySide : uint8_t { kNone, kSrc, kDst };

class EnrichPlan {
 public:
  // The most keys a plan follows; a point that needs more gets none.
  static constexpr size_t kMaxSlots = 1024;

  // A plan for the records at the point of `record` (translated, not yet
  // enriched) built from `fields`, or null when its records take the full
  // pass; `looks_up`: an IP-address service answers for addresses;
  // `point_is_shape`: the record's point is its shape (Record::ShapePoint),
  // whose records the plan checks. `table` is room of the task's for
  // binding.
  static std::shared_ptr<const EnrichPlan> Bind(const Record& record,
                                                std::span<const RawField> fields, bool looks_up,
                                                bool point_is_shape, Scratch& scratch,
                                                std::vector<Slot>& table);

  // For a record of no paths (Record::ShapePoint): whether it holds the
  // keys the plan was bound to, in their order (`base_known`: its base's
  // were found the same before).
  bool OfShape() const { return of_shape_; }
  bool Holds(const Record& record, bool base_known) const {
    return !of_shape_ || record.SameShape(shape_, base_known);
  }
  // Whether the records of another point may take this plan: `record`,
  // the first of them, holds the keys the plan was bound to and comes
  // from fields it fits. (Records at a path point hold the keys of the
  // first; those at a shape point are checked one by one.)
  bool Serves(const Record& record, std::span<const RawField> fields, bool point_is_shape) const {
    return point_is_shape == of_shape_ && record.SameShape(shape_) && Fits(fields);
  }

  // Whether `fields` are those the plan was bound to: records at one point
  // mostly come from one layout's fields, but a decoder may add fields of
  // its own that write no key.
  bool Fits(std::span<const RawField> fields) const {
    if (fields.size() != signature_.size()) return false;
    for (size_t i = 0; i < fields.size(); ++i) {
      const FieldSignature& want = signature_[i];
      if (fields[i].name.data() != want.name || fields[i].enrich.data() != want.enrich ||
          fields[i].name.size() != want.name_size || fields[i].enrich.size() != want.enrich_size) {
        return false;
      }
    }
    return true;
  }

  // A field whose enrichment tag the pass acts on, in the fields' order.
  struct Field {
    uint16_t index;  // in the fields
    bound::Enrichment binding;
    // kIPAddr: the keys of the attributes under the field's prefix.
    AttrSlots attrs{};
    // kPort: the port's name key.
    PlannedPortKeys port{};
    // An interface: the keys of its attributes.
    NetifSlots netif{};
  };
  std::span<const Field> Fields() const { return fields_; }

  Slot SlotOf(Name name) const { return names_[static_cast<size_t>(name)]; }
  const Record::HashedKey& KeyAt(Slot slot) const { return keys_[slot].key; }
  CopySide SideAt(Slot slot) const { return keys_[slot].side; }
  // Where the copy of a source key goes: under "ruzu.server." or
  // "ruzu.client.".
  Slot ToServer(Slot slot) const { return keys_[slot].to_server; }
  Slot ToClient(Slot slot) const { return keys_[slot].to_client; }
  size_t Slots() const { return keys_.size(); }
  // Where each key is in a record at the point, before the pass.
  std::span<const Position> Start() const { return start_; }
  // The own entry of the protocol's number in a record at the point, or
  // kNowhere when the record's own entries do not hold it. A pass that
  // ends by erasing it may take it out first: where each key is then is
  // StartWithoutProto(), the protocol's number nowhere.
  Position ProtoAt() const { return proto_at_; }
  std::span<const Position> StartWithoutProto() const { return start_without_proto_; }
  // What the client and server step copies when the side `server` (kSrc
  // or kDst) serves, chosen once for every record at the point: the keys
  // under that side before the pass, each to its key under "ruzu.server.",
  // then those under the other side to "ruzu.client.", each side's in the
  // record's order (those of the base, then the record's own).
  struct CopyRow {
    Slot source;
    Slot target;
    bool in_base;
    EntryKey key;  // of target
  };
  struct SideCopies {
    std::vector<CopyRow> rows;
    size_t server_rows = 0;           // the first rows, those of the serving side
    std::array<uint64_t, 2> marks{};  // the filter bits of the rows' targets, joined
  };
  const SideCopies& CopiesFor(CopySide server) const { return side_copies_[SideIndex(server)]; }
  static size_t SideIndex(CopySide side) { return side == CopySide::kDst ? 1 : 0; }
  // Whether the records at the point hold no key the client and server
  // copies go to, and no step before them writes one: every copy is
  // appended.
  bool FreshCopies() const { return fresh_copies_; }

  // Tells this plan from every other of the process, gone ones too: a
  // plan made where a dropped one lay may have its address.
  uint64_t Serial() const { return serial_; }

 private:
  static uint64_t NextSerial();
  static bool FreshCopies(const EnrichPlan& plan);
  struct KeyInfo {
    Record::HashedKey key;
    CopySide side = CopySide::kNone;
    Slot to_server = 0;
    Slot to_client = 0;
  };
  friend class PlanBuilder;
  // What tells a field's enrichment apart: its name and tag.
  struct FieldSignature {
    const char* name;
    const char* enrich;
    uint32_t name_size;
    uint32_t enrich_size;
  };

  std::vector<FieldSignature> signature_;
  std::vector<uint64_t> shape_;  // of the record bound (Record::ShapeWords)
  bool of_shape_ = false;        // bound at a shape point: its records are checked
  std::vector<Field> fields_;
  std::array<Slot, kNames> names_{};
  std::vector<KeyInfo> keys_;
  std::vector<Position> start_;
  Position proto_at_ = Record::kNowhere;
  std::vector<Position> start_without_proto_;  // empty when proto_at_ is kNowhere
  std::array<SideCopies, 2> side_copies_;  // by the serving side
  bool fresh_copies_ = false;
  uint64_t serial_ = NextSerial();
};

// What the planned pass of a record keeps while it runs (PlannedAccess),
// room of the task's reused record after record: where each of the plan's
// keys is, and the keys under "ruzu.src." and "ruzu.dst." the pass added,
// in the order it added them (room for every slot: a key is added once
// unless erased first, and noting one checks no bound).
struct PlanFrame {
  std::vector<Position> at;
  std::array<std::vector<Slot>, 2> added;
  // The client and server copies, gathered before they are appended
  // together (PlannedAccess::CopySides).
  std::vector<Record::Entry::CopyOf> copies;

  // Made ready for a record at the point of `plan`, its protocol's number
  // taken out first when `without_proto` (the plan's ProtoAt() is an own
  // entry).
  void Start(const EnrichPlan& plan, bool without_proto = false) {
    const std::span<const Position> start =
        without_proto ? plan.StartWithoutProto() : plan.Start();
    at.assign(start.begin(), start.end());
    if (added[0].size() < plan.Slots()) {
      added[0].resize(plan.Slots());
      added[1].resize(plan.Slots());
    }
  }
};

// The plans of one decoder task, by translation point. A point gets its
// plan after a few records of it came (bind_after), so that a flood of
// points that each come a few times costs no binding; a point whose first
// record holds the keys of a plan bound lately, from the same fields, takes
// that plan at once (a template learnt again makes its records a point
// anew). Bounded: a few dozen points in sets of a few, where a point met
// anew takes the place of its set's least lately used one, so that points
// whose records come in turn keep their counts and plans; a few plans kept;
// and the last few points whose plans were dropped, which they are not
// bound again for when they come back.
class EnrichPlans {
 public:
  EnrichPlans();
  ~EnrichPlans();
  EnrichPlans(const EnrichPlans&) = delete;
  EnrichPlans& operator=(const EnrichPlans&) = delete;

  // The plan of `point` for `record` (at that point), or null when the
  // record takes the full pass. `names`, when not 0, tells the names and
  // kinds of `fields` apart (Enrich): a plan found to fit them fits them
  // again.
  const EnrichPlan* For(Record::PathPoint point, const Record& record,
                        std::span<const RawField> fields, bool looks_up, Scratch& scratch,
                        uint64_t names = 0);

  // What the planned pass of a record keeps while it runs (access.h).
  PlanFrame frame;

  // The record For last gave a plan to was handed to the full pass: a
  // point whose records keep being handed over loses its plan, so that
  // they follow their paths through the full pass from the start.
  void HandedOver();

  // Records that took the planned pass to its end, plans bound, and plans
  // dropped; for tests and measurements.
  uint64_t Planned() const { return planned_; }
  uint64_t Bound() const { return bound_; }
  uint64_t Dropped() const { return dropped_; }
  void NotePlanned() { ++planned_; }

  // Off: every record takes the full pass (for tests that compare both).
  bool enabled = true;
  // The records of a point that take the full pass before it is bound.
  uint32_t bind_after = 16;

  // The points held at once: kSets sets of kWays.
  static constexpr size_t kSets = 16;
  static constexpr size_t kWays = 4;
  // The set `point` falls in (tests pick points of one set by it).
  static size_t SetOf(Record::PathPoint point) {
    const uint64_t mixed = (point.layout * 0x9E3779B97F4A7C15ULL) ^ point.step;
    return (mixed * 0xFF51AFD7ED558CCDULL >> 40) % kSets;
  }
  // The points the table holds now.
  size_t Held() const;

 private:
  static constexpr size_t kKept = 8;
  static constexpr size_t kDropped = 16;
  struct Entry {
    Record::PathPoint point;
    uint64_t used = 0;   // when its records came last after another's (0: never)
    uint32_t seen = 0;   // records that came before the plan was bound
    bool bound = false;  // a second record came: `plan` is what binding gave
    std::shared_ptr<const EnrichPlan> plan{};
    uint32_t given = 0;   // records the plan was given to
    uint32_t handed = 0;  // of them, handed to the full pass
    bool dropped = false;  // too many were: no plan from the next record on
  };
  // The entry of `point`, made anew in its set's least lately used place
  // (`met_anew`) when the set does not hold it; it becomes `hot_`.
  Entry& EntryOf(Record::PathPoint point, bool& met_anew);
  // A kept plan that serves `record`, or null.
  std::shared_ptr<const EnrichPlan> Kept(const Record& record, std::span<const RawField> fields,
                                         bool point_is_shape) const;
  void Keep(const std::shared_ptr<const EnrichPlan>& plan);
  void Forget(const EnrichPlan* plan);
  bool WasDropped(Record::PathPoint point) const;

  std::vector<Entry> entries_;  // set by set
  uint64_t clock_ = 0;          // for `used`
  // The entry EntryOf found last: its point's records need not search the
  // set nor mark their use while they come one after another, as that
  // leaves the order of use of the set's points as it is.
  Entry* hot_;
  Entry* last_ = nullptr;
  // The points whose plans were dropped lately, the oldest replaced first.
  std::array<Record::PathPoint, kDropped> dropped_points_{};
  size_t next_dropped_ = 0;
  // The plans bound lately, the oldest replaced first.
  std::array<std::shared_ptr<const EnrichPlan>, kKept> kept_;
  size_t next_kept_ = 0;
  uint64_t planned_ = 0;
  uint64_t bound_ = 0;
  uint64_t dropped_ = 0;
  std::vector<Slot> table_;  // binding's index of key texts
  // The plan (its Serial) found last to fit the fields of `fitted_names_`.
  uint64_t fitted_plan_ = 0;
  uint64_t fitted_names_ = 0;
};

}  // namespace ostrel::decoder::nflow::enrich
