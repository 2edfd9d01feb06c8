#include "decoder/nflow/enrich/plan.h"

#include <atomic>
#include <string>
#include <string_view>
#include <vector>

#include "decoder/nflow/enrich/enrich.h"
#include "decoder/nflow/enrich/enrich_steps.h"
#include "decoder/nflow/enrich/scratch.h"
#include "decoder/nflow/enrich/side_keys.h"

namespace ostrel::decoder::nflow::enrich {
namespace {

CopySide SideOfKey(Key key) {
  const Side side = KeySide(key);
  if (side == Side::kSrc) return CopySide::kSrc;
  if (side == Side::kDst) return CopySide::kDst;
  return CopySide::kNone;
}

// Where the client and server step copies `key`, a key under "ruzu.src."
// or "ruzu.dst." (prefixes of one length): the same rest under
// "ruzu.server." or "ruzu.client.", interned as the step interns it.
Key CopyTarget(Key key, bool to_server) {
  return CopiedKey(key, std::string_view("ruzu.src.").size(),
                   to_server ? "ruzu.server." : "ruzu.client.");
}

// What the planned pass does with a field of this block: the blocks whose
// keys a plan can name before their records come.
bool Planned(bound::Block block) {
  switch (block) {
    case bound::Block::kNone:
    case bound::Block::kIPAddr:
    case bound::Block::kPort:
    case bound::Block::kIfIndex:
    case bound::Block::kSflowNetif:
    case bound::Block::kSflowNetifExpand:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Gives each key the pass names a slot, once per text, with where the
// record at the point holds it. Its index of texts is a table of the
// task's, reused from plan to plan: binding allocates only the plan.
class PlanBuilder {
 public:
  PlanBuilder(const Record& record, EnrichPlan& plan, std::vector<Slot>& table)
      : record_(record), plan_(plan), table_(table) {
    table_.assign(kFirstTable, kEmpty);
  }

  // The slot of `key`. `writes`: the key is the view its step writes,
  // which a record then holds, so the slot writes that view too. A key
  // under "ruzu.src." or "ruzu.dst." copies to `to_server` and
  // `to_client`, or, when they are not given, where the client and server
  // step would put it.
  Slot Of(Key key, bool writes, Key to_server = {}, Key to_client = {}) {
    const Record::HashedKey hashed(key);
    const size_t mask = table_.size() - 1;
    size_t at = hashed.hash & mask;
    for (; table_[at] != kEmpty; at = (at + 1) & mask) {
      EnrichPlan::KeyInfo& info = plan_.keys_[table_[at]];
      if (info.key.key.view() == key) {
        if (writes) info.key.key = record::EntryKey(key);
        return table_[at];
      }
    }
    if (plan_.keys_.size() >= EnrichPlan::kMaxSlots) {
      full_ = true;
      return 0;
    }
    const auto slot = static_cast<Slot>(plan_.keys_.size());
    plan_.keys_.push_back({hashed, SideOfKey(key), 0, 0});
    plan_.start_.push_back(record_.Locate(key));
    table_[at] = slot;
    if (2 * plan_.keys_.size() > table_.size()) Grow();
    if (plan_.keys_[slot].side != CopySide::kNone) {
      const Slot server = Of(to_server.empty() ? CopyTarget(key, true) : to_server, true);
      const Slot client = Of(to_client.empty() ? CopyTarget(key, false) : to_client, true);
      plan_.keys_[slot].to_server = server;
      plan_.keys_[slot].to_client = client;
    }
    return slot;
  }

  bool full() const { return full_; }

 private:
  // At least twice the slots, so that a probe stays short.
  static constexpr size_t kFirstTable = 512;
  static constexpr Slot kEmpty = UINT16_MAX;

  void Grow() {
    table_.assign(2 * table_.size(), kEmpty);
    const size_t mask = table_.size() - 1;
    for (size_t slot = 0; slot < plan_.keys_.size(); ++slot) {
      size_t at = plan_.keys_[slot].key.hash & mask;
      while (table_[at] != kEmpty) at = (at + 1) & mask;
      table_[at] = static_cast<Slot>(slot);
    }
  }

  const Record& record_;
  EnrichPlan& plan_;
  std::vector<Slot>& table_;
  bool full_ = false;
};

std::shared_ptr<const EnrichPlan> EnrichPlan::Bind(const Record& record,
                                                   std::span<const RawField> fields,
                                                   bool looks_up, bool point_is_shape,
                                                   Scratch& scratch, std::vector<Slot>& table) {
  // The exporter's named client: the copies go the other way, which the
  // planned pass does not take.
  if (record.Contains(KeyOf(Name::kClientIPAddr))) return nullptr;
  if (fields.size() > UINT16_MAX) return nullptr;
  for (const RawField& field : fields) {
    if (field.name.size() > UINT32_MAX || field.enrich.size() > UINT32_MAX) return nullptr;
  }
  auto plan = std::make_shared<EnrichPlan>();
  // Room for what a layout mostly binds: the names, two addresses with
  // their client and server rows, the ports and the record's own keys.
  plan->keys_.reserve(kNames + (looks_up ? 4 * kKnownAttrs : 0) + 8 + 3 * record.OwnSize());
  plan->start_.reserve(plan->keys_.capacity());
  plan->signature_.reserve(fields.size());
  PlanBuilder keys(record, *plan, table);
  // Steps that write a fixed key write the view of its name.
  for (size_t n = 0; n < kNames; ++n) plan->names_[n] = keys.Of(kNameKeys[n], true);

  for (size_t i = 0; i < fields.size(); ++i) {
    const RawField& field = fields[i];
    plan->signature_.push_back({field.name.data(), field.enrich.data(),
                                static_cast<uint32_t>(field.name.size()),
                                static_cast<uint32_t>(field.enrich.size())});
    if (field.enrich.empty()) continue;
    const Binding bound = BindingOf(field);
    if (!Planned(bound.block)) return nullptr;
    Field planned{static_cast<uint16_t>(i), bound};
    switch (bound.block) {
      case bound::Block::kIPAddr: {
        if (bound.role() == bound::Role::kNone) continue;
        // Without the IP-address service no attribute is written.
        if (!looks_up) break;
        const AttrKeys& attrs = AttrKeysOf(field.name, scratch);
        // The rows the client and server step copies the attributes to.
        const AttrKeys& servers = AttrKeysOf(KeyOf(Name::kServerIPAddr).substr(0, 11), scratch);
        const AttrKeys& clients = AttrKeysOf(KeyOf(Name::kClientIPAddr).substr(0, 11), scratch);
        for (size_t k = 0; k < kKnownAttrs; ++k) {
          planned.attrs[k] = keys.Of(attrs[k], true, servers[k], clients[k]);
        }
        break;
      }
      case bound::Block::kPort:
      {
        const PortKeys port = PortKeysOf(field.name, scratch);
        planned.port = {keys.Of(port.name, true), keys.Of(port.id, false)};
      }
        break;
      case bound::Block::kNone:
        continue;
      default: {  // an interface
        const std::array<Key, kNetifAttrs> netif = NetifKeysOf(field.name, bound.block, scratch);
        for (size_t k = 0; k < kNetifAttrs; ++k) planned.netif[k] = keys.Of(netif[k], true);
        break;
      }
    }
    plan->fields_.push_back(planned);
  }

  // What the client and server step copies, in the record's order. The
  // base's entries come first, then the record's own.
  struct Source {
    Slot slot;
    bool in_base;
  };
  std::array<std::vector<Source>, 2> sources;  // by side
  const std::span<const Record::Entry> base = record.BaseEntries();
  for (const Record::Entry& entry : record) {
    if (SideOfKey(entry.first.view()) == CopySide::kNone) continue;
    const Slot slot = keys.Of(entry.first.view(), false);
    const bool in_base =
        !base.empty() && &entry >= base.data() && &entry < base.data() + base.size();
    sources[SideIndex(SideOfKey(entry.first.view()))].push_back({slot, in_base});
  }
  if (keys.full()) return nullptr;
  for (size_t server = 0; server < 2; ++server) {
    SideCopies& copies = plan->side_copies_[server];
    for (const size_t side : {server, 1 - server}) {
      for (const Source& source : sources[side]) {
        const Slot target =
            side == server ? plan->ToServer(source.slot) : plan->ToClient(source.slot);
        const Record::HashedKey& key = plan->KeyAt(target);
        copies.rows.push_back({source.slot, target, source.in_base, key.key});
        copies.marks[0] |= key.marks[0];
        copies.marks[1] |= key.marks[1];
      }
      if (side == server) copies.server_rows = copies.rows.size();
    }
  }
  plan->fresh_copies_ = FreshCopies(*plan);
  // Taking the protocol's own entry out moves the own entries after it
  // up one.
  if (const Position proto = plan->start_[plan->SlotOf(Name::kProtoID)]; proto >= 0) {
    plan->proto_at_ = proto;
    plan->start_without_proto_ = plan->start_;
    for (Position& at : plan->start_without_proto_) {
      if (at == proto) {
        at = Record::kNowhere;
      } else if (at > proto) {
        --at;
      }
    }
  }
  record.ShapeWords(plan->shape_);
  plan->of_shape_ = point_is_shape;
  return plan;
}

bool EnrichPlan::FreshCopies(const EnrichPlan& plan) {
  std::vector<bool> target(plan.Slots(), false);
  for (const KeyInfo& info : plan.keys_) {
    if (info.side == CopySide::kNone) continue;
    target[info.to_server] = true;
    target[info.to_client] = true;
  }
  for (size_t slot = 0; slot < plan.Slots(); ++slot) {
    if (target[slot] && plan.start_[slot] != Record::kNowhere) return false;
  }
  // The per-field steps write these keys; the steps after them up to the
  // copies write none under "ruzu.server." or "ruzu.client.".
  for (const Field& field : plan.fields_) {
    std::vector<Slot> writes;
    switch (field.binding.block) {
      case bound::Block::kIPAddr:
        writes.assign(field.attrs.begin(), field.attrs.end());
        break;
      case bound::Block::kPort:
        writes = {field.port.name, field.port.id};
        break;
      default:
        writes.assign(field.netif.begin(), field.netif.end());
        break;
    }
    for (const Slot slot : writes) {
      if (target[slot]) return false;
    }
  }
  return true;
}

EnrichPlans& Scratch::MakePlans() { return Made(plans_); }

uint64_t EnrichPlan::NextSerial() {
  static std::atomic<uint64_t> serials{0};
  return serials.fetch_add(1, std::memory_order_relaxed) + 1;
}

EnrichPlans::EnrichPlans() : entries_(kSets * kWays), hot_(entries_.data()) {}
EnrichPlans::~EnrichPlans() = default;

size_t EnrichPlans::Held() const {
  size_t held = 0;
  for (const Entry& entry : entries_) held += entry.point ? 1 : 0;
  return held;
}

EnrichPlans::Entry& EnrichPlans::EntryOf(Record::PathPoint point, bool& met_anew) {
  Entry* const set = &entries_[SetOf(point) * kWays];
  Entry* oldest = set;
  for (Entry* entry = set; entry != set + kWays; ++entry) {
    if (entry->point == point) {
      entry->used = ++clock_;
      hot_ = entry;
      return *entry;
    }
    if (entry->used < oldest->used) oldest = entry;
  }
  *oldest = Entry{point, ++clock_};
  met_anew = true;
  hot_ = oldest;
  return *oldest;
}

bool EnrichPlans::WasDropped(Record::PathPoint point) const {
  for (const Record::PathPoint dropped : dropped_points_) {
    if (dropped == point) return true;
  }
  return false;
}

const EnrichPlan* EnrichPlans::For(Record::PathPoint point, const Record& record,
                                   std::span<const RawField> fields, bool looks_up,
                                   Scratch& scratch, uint64_t names) {
  if (!enabled || !point) return nullptr;
  bool met_anew = false;
  // Records of a point mostly come one after another.
  Entry& entry = hot_->point == point ? *hot_ : EntryOf(point, met_anew);
  const bool point_is_shape = point.step == Record::kShapeStep;
  if (met_anew) {
    // A point whose plan was dropped before it left the table: its records
    // take the full pass, as they did.
    if (WasDropped(point)) {
      entry.bound = true;
      entry.dropped = true;
      return nullptr;
    }
    // A point met anew whose records hold the keys of a plan bound lately
    // (the same template learnt again) takes it now.
    entry.plan = Kept(record, fields, point_is_shape);
    if (entry.plan == nullptr) return nullptr;
    entry.bound = true;
  }
  if (!entry.bound) {
    // Bound once a point has shown that its records come often: a flood of
    // points that each come a few times costs no binding.
    if (++entry.seen < bind_after) return nullptr;
    entry.bound = true;
    entry.plan = EnrichPlan::Bind(record, fields, looks_up, point_is_shape, scratch, table_);
    if (entry.plan != nullptr) {
      ++bound_;
      Keep(entry.plan);
    }
  }
  if (entry.dropped && entry.plan != nullptr) {
    Forget(entry.plan.get());
    entry.plan.reset();
  }
  if (entry.plan == nullptr) return nullptr;
  if (names == 0 || names != fitted_names_ || entry.plan->Serial() != fitted_plan_) {
    if (!entry.plan->Fits(fields)) return nullptr;
    fitted_plan_ = entry.plan->Serial();
    fitted_names_ = names;
  }
  if (entry.given < UINT32_MAX) ++entry.given;
  last_ = &entry;
  return entry.plan.get();
}

std::shared_ptr<const EnrichPlan> EnrichPlans::Kept(const Record& record,
                                                    std::span<const RawField> fields,
                                                    bool point_is_shape) const {
  for (const std::shared_ptr<const EnrichPlan>& plan : kept_) {
    if (plan != nullptr && plan->Serves(record, fields, point_is_shape)) return plan;
  }
  return nullptr;
}

void EnrichPlans::Keep(const std::shared_ptr<const EnrichPlan>& plan) {
  kept_[next_kept_] = plan;
  next_kept_ = (next_kept_ + 1) % kKept;
}

void EnrichPlans::Forget(const EnrichPlan* plan) {
  for (std::shared_ptr<const EnrichPlan>& kept : kept_) {
    if (kept.get() == plan) kept.reset();
  }
}

void EnrichPlans::HandedOver() {
  if (last_ == nullptr) return;
  Entry& entry = *last_;
  ++entry.handed;
  // One in eight is a price the planned records pay for; more is not. The
  // plan goes with the next record: this one's pass still reads it.
  if (entry.dropped || entry.given < 16 || entry.handed <= entry.given / 8) return;
  entry.dropped = true;
  ++dropped_;
  dropped_points_[next_dropped_] = entry.point;
  next_dropped_ = (next_dropped_ + 1) % kDropped;
}

}  // namespace ostrel::decoder::nflow::enrich
