#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "decoder/nflow/enrich/access.h"
#include "decoder/nflow/enrich/enrich_steps.h"
#include "decoder/nflow/enrich/scratch.h"
#include "decoder/nflow/enrich/service_ports.h"
#include "decoder/nflow/enrich/side_keys.h"
#include "decoder/nflow/enrich/text_memo.h"

namespace ostrel::decoder::nflow::enrich {
namespace {

constexpr Key kIsServer = "ruzu.isServer";

// servicePorts, one dense array of weights per protocol that has a table,
// so that a look-up is two array reads. Built once, on first use (before
// the first record at the latest: the decoder tasks start after static
// initialisation, and a function-local static is initialised exactly once).
// A bit per port tells the weighed ports apart first: a flow's source port
// is mostly ephemeral, and the bits of a protocol fit in the first-level
// cache where its weights do not.
struct Weights {
  std::array<int16_t, 256> table_of;  // protocol -> index in tables, or -1
  std::vector<std::array<uint8_t, 65536>> tables;
  std::vector<std::array<uint64_t, 65536 / 64>> weighed;  // of each table: weight > 0
};

// Out of line: the look-ups inline only the check that it was built.
[[gnu::noinline, gnu::cold]] std::unique_ptr<const Weights> BuildWeights() {
  auto w = std::make_unique<Weights>();
  w->table_of.fill(-1);
  for (const ServicePort& row : kServicePorts) {
    int16_t& at = w->table_of[row.proto];
    if (at < 0) {
      at = static_cast<int16_t>(w->tables.size());
      w->tables.emplace_back().fill(0);
      w->weighed.emplace_back().fill(0);
    }
    w->tables[static_cast<size_t>(at)][row.port] = row.weight;
  }
  for (size_t t = 0; t < w->tables.size(); ++t) {
    for (size_t port = 0; port < 65536; ++port) {
      if (w->tables[t][port] != 0) w->weighed[t][port / 64] |= uint64_t{1} << (port % 64);
    }
  }
  return std::unique_ptr<const Weights>(std::move(w));
}

const Weights& ServicePortWeights() {
  static const std::unique_ptr<const Weights> weights = BuildWeights();
  return *weights;
}

// The weight of `port` in `w`'s table of protocol `proto`.
[[gnu::always_inline]] inline uint32_t WeightOf(const Weights& w, uint64_t proto, uint64_t port) {
  if (proto > 255 || port > 65535) return 0;
  const int16_t at = w.table_of[proto];
  if (at < 0) return 0;
  const auto t = static_cast<size_t>(at);
  if ((w.weighed[t][port / 64] >> (port % 64) & 1) == 0) return 0;
  return w.tables[t][port];
}

// The side prefix `key` starts with. Keys repeat from record to record, so
// the answer is remembered (in `sides`) by the key's address: a walk over a
// record's keys then reads none of their texts.
Side SideOf(Key key, TextMemo<Side, 512>& sides) {
  return sides.Get(key, [](Key key) { return KeySide(key); });
}

// One copy of the family: every key under `from` to the same rest under
// `to`. Target keys are interned once per task and source key; the keys a
// record can hold come from the element tables and the attribute sources,
// so the memo stays small, and it is capped all the same.
struct Copy {
  Copy(std::string_view from_prefix, std::string_view to_prefix, TextMemo<Side, 512>& sides)
      : from(from_prefix), to(to_prefix), side(SideOf(from_prefix, sides)) {}
  std::string_view from;
  std::string_view to;
  Side side;  // of from
  Key Target(Key key) {
    // The keys under `from` repeat from record to record: their targets
    // are remembered by their address.
    return memo.Get(key, [this](Key key) -> Key {
      if (auto found = targets.find(key); found != targets.end()) return found->second;
      const Key target = CopiedKey(key, from.size(), to);
      if (targets.size() < 16384) targets.emplace(key, target);
      return target;
    });
  }
  std::unordered_map<std::string_view, Key> targets;
  TextMemo<Key, 256> memo;

  // A source the walk of a pair found: where its entry is (among the
  // base's or the record's own), whether it is of this copy or of the
  // other, and its target.
  struct Found {
    bool in_base;
    uint32_t index;
    bool of_first;
    Key target;
  };
  // What the last walk of a pair led by this copy found, and the keys it
  // walked. A record holds keys of its datagram's bytes and of the tables,
  // so this holds no more than the largest record seen.
  struct Plan {
    bool known = false;
    Record::PathPoint mark;  // the record's point on its paths when the keys were last seen
    std::vector<Key> keys;
    std::vector<Found> found;
    bool targets_held = false;
  };
  Plan plan;
};

// The eight copies.
enum CopyOp { kSrcToClient, kSrcToServer, kDstToClient, kDstToServer,
              kClientToSrc, kClientToDst, kServerToSrc, kServerToDst, kCopyOps };

}  // namespace

// One memo per copy, and the lists a walk and its copies reuse.
struct SidesScratch {
  TextMemo<Side, 512> sides;
  std::array<std::unique_ptr<Copy>, kCopyOps> copies;
  std::vector<const Record::Entry*> walk;
  std::vector<Value> pending;                    // of each source of a pair
  std::vector<std::pair<Key, Value>> moved;      // of one copy on its own
};

SidesScratch& Scratch::MakeSides() { return Made(sides_); }

namespace {

// Two copies of the family, made as the first and then the second would be
// made on its own: their sources and targets lie under four different
// prefixes, so the writes of the first never change what the second reads,
// and one walk over the record finds the keys of both. The walk also shows
// whether any key lies under a target prefix; when none does, every target
// is absent and is appended without a search.
//
// Records of one template mostly hold the same keys in the same order, so
// what the walk found is remembered with the keys it walked: a record whose
// keys are those same views, compared by address and length, reuses it
// without asking any key for its prefix.
void CopyPair(Record& record, Copy& first, Copy& second, SidesScratch& scratch) {
  using Entry = Record::Entry;
  Copy::Plan& plan = first.plan;
  // A record that followed the same paths as the one the plan was made
  // from holds the same keys: no walk is needed.
  const Record::PathPoint mark = record.PathMark();
  if (!plan.known || !mark || mark != plan.mark) {
    std::vector<const Entry*>& walk = scratch.walk;
    walk.clear();
    for (const Entry& entry : std::as_const(record)) walk.push_back(&entry);
    bool same = plan.known && plan.keys.size() == walk.size();
    for (size_t i = 0; same && i < walk.size(); ++i) {
      const Key key = walk[i]->first.view();
      same = key.data() == plan.keys[i].data() && key.size() == plan.keys[i].size();
    }
    if (!same) {
      plan.known = true;
      plan.keys.clear();
      plan.found.clear();
      plan.targets_held = false;
      const std::span<const Entry> base = record.BaseEntries();
      for (size_t i = 0; i < walk.size(); ++i) {
        const Key key = walk[i]->first.view();
        plan.keys.push_back(key);
        const Side side = SideOf(key, scratch.sides);
        if (side == Side::kNone) continue;
        const bool in_base = !base.empty() && walk[i] >= base.data() &&
                             walk[i] < base.data() + base.size();
        const auto index = static_cast<uint32_t>(
            in_base ? walk[i] - base.data() : walk[i] - record.OwnEntries().data());
        if (side == first.side) {
          plan.found.push_back({in_base, index, true, first.Target(key)});
        } else if (side == second.side) {
          plan.found.push_back({in_base, index, false, second.Target(key)});
        } else {
          plan.targets_held = true;  // the only other sides are the two targets
        }
      }
    }
    walk.clear();
    plan.mark = mark;
  }
  if (plan.found.empty()) return;
  const auto source = [&record](const Copy::Found& found) -> const Value& {
    return found.in_base ? record.BaseEntries()[found.index].second
                         : record.OwnEntries()[found.index].second;
  };
  // Entries are copied straight from where they are when the appends move
  // none of them; else their values are taken first.
  std::vector<Value>& pending = scratch.pending;
  pending.clear();
  const bool in_place = record.OwnCapacity() >= record.OwnSize() + plan.found.size();
  if (!in_place) {
    for (const Copy::Found& found : plan.found) pending.push_back(source(found));
  }
  for (const bool pass_first : {true, false}) {
    for (size_t i = 0; i < plan.found.size(); ++i) {
      const Copy::Found& found = plan.found[i];
      if (found.of_first != pass_first) continue;
      if (in_place) {
        const Value& value = source(found);
        if (plan.targets_held) {
          record.Set(found.target, value);
        } else {
          record.AddAbsent(found.target, value);
        }
      } else if (plan.targets_held) {
        record.Set(found.target, std::move(pending[i]));
      } else {
        record.AddAbsent(found.target, std::move(pending[i]));
      }
    }
  }
  pending.clear();
}

Copy& CopyOf(CopyOp op, SidesScratch& scratch) {
  static constexpr std::string_view kSides[][2] = {
      {"ruzu.src.", "ruzu.client."},    {"ruzu.src.", "ruzu.server."},
      {"ruzu.dst.", "ruzu.client."},    {"ruzu.dst.", "ruzu.server."},
      {"ruzu.client.", "ruzu.src."},    {"ruzu.client.", "ruzu.dst."},
      {"ruzu.server.", "ruzu.src."},    {"ruzu.server.", "ruzu.dst."},
  };
  std::unique_ptr<Copy>& copy = scratch.copies[op];
  if (copy == nullptr) {
    copy = std::make_unique<Copy>(kSides[op][0], kSides[op][1], scratch.sides);
  }
  return *copy;
}

void CopyPrefix(Record& record, CopyOp op, SidesScratch& scratch) {
  Copy& copy = CopyOf(op, scratch);
  std::vector<std::pair<Key, Value>>& pending = scratch.moved;
  pending.clear();
  for (const auto& [key, value] : std::as_const(record)) {
    if (!HasPrefix(key.view(), copy.from)) continue;
    pending.emplace_back(copy.Target(key.view()), value);
  }
  for (auto& [key, value] : pending) record.Set(key, std::move(value));
  pending.clear();
}

// The text of "ruzu.isServer"; empty when the record holds none.
template <typename A>
std::string_view ServerSide(const A& a) {
  const Text* is_server = a.template As<Text>(a.At(Name::kIsServer));
  return is_server != nullptr ? is_server->view() : std::string_view();
}

// The side that serves, as "ruzu.isServer" names it.
enum class Server : uint8_t { kNeither, kSource, kDestination };
Server ServerNamed(std::string_view text) {
  if (text == "source") return Server::kSource;
  if (text == "destination") return Server::kDestination;
  return Server::kNeither;
}

// Case B, step 1: the side whose port weighs more serves; on a tie the side
// whose port has a service name, else the lower port. Returns the side
// written, or kNeither when nothing was.
template <typename A>
Server DecideServer(A& a, bool src_port_named, bool dst_port_named) {
  const uint64_t* proto = a.ProtoID();
  const uint64_t* sport = a.template As<uint64_t>(a.At(Name::kSrcPortID));
  const uint64_t* dport = a.template As<uint64_t>(a.At(Name::kDstPortID));
  if (proto == nullptr || sport == nullptr || dport == nullptr) return Server::kNeither;
  const Weights& w = ServicePortWeights();
  const uint32_t ws = WeightOf(w, *proto, *sport);
  const uint32_t wd = WeightOf(w, *proto, *dport);
  bool destination;
  if (wd != ws) {
    destination = wd > ws;
  } else if (dst_port_named) {
    destination = true;
  } else if (src_port_named) {
    destination = false;
  } else {
    destination = *dport <= *sport;
  }
  using namespace std::string_view_literals;
  a.Set(a.At(Name::kIsServer), Text::Static(destination ? "destination"sv : "source"sv));
  return destination ? Server::kDestination : Server::kSource;
}

}  // namespace

uint32_t ServicePortWeight(uint64_t proto, uint64_t port) {
  return WeightOf(ServicePortWeights(), proto, port);
}

void copySrcToClient(Record& r, Scratch& s) { CopyPrefix(r, kSrcToClient, s.sides()); }
void copySrcToServer(Record& r, Scratch& s) { CopyPrefix(r, kSrcToServer, s.sides()); }
void copyDstToClient(Record& r, Scratch& s) { CopyPrefix(r, kDstToClient, s.sides()); }
void copyDstToServer(Record& r, Scratch& s) { CopyPrefix(r, kDstToServer, s.sides()); }
void copyClientToSrc(Record& r, Scratch& s) { CopyPrefix(r, kClientToSrc, s.sides()); }
void copyClientToDst(Record& r, Scratch& s) { CopyPrefix(r, kClientToDst, s.sides()); }
void copyServerToSrc(Record& r, Scratch& s) { CopyPrefix(r, kServerToSrc, s.sides()); }
void copyServerToDst(Record& r, Scratch& s) { CopyPrefix(r, kServerToDst, s.sides()); }

template <typename A>
void ApplyClientServer(A& a, bool expand, bool src_port_named, bool dst_port_named,
                       Scratch& scratch) {
  if (a.Contains(a.At(Name::kClientIPAddr))) {
    // Case A: the exporter named the sides; source and destination follow.
    // (No plan binds records that name their client.)
    if constexpr (!A::kPlanned) {
      Record& record = a.record();
      SidesScratch& sides = scratch.sides();
      if (!record.Contains(KeyOf(Name::kServerIPAddr))) return;
      const std::string_view server = ServerSide(a);
      if (server == "source") {
        CopyPair(record, CopyOf(kServerToSrc, sides), CopyOf(kClientToDst, sides), sides);
      } else if (server == "destination") {
        CopyPair(record, CopyOf(kClientToSrc, sides), CopyOf(kServerToDst, sides), sides);
      }
    }
    return;
  }
  // Case B: decide the server among source and destination.
  if (!expand || !a.Contains(a.At(Name::kSrcIPAddr)) || !a.Contains(a.At(Name::kDstIPAddr))) {
    return;  // case C
  }
  // The side decided is the side written: it is not read back.
  const Server server = a.Contains(a.At(Name::kIsServer))
                            ? ServerNamed(ServerSide(a))
                            : DecideServer(a, src_port_named, dst_port_named);
  if (server == Server::kNeither) return;
  const bool source = server == Server::kSource;
  if constexpr (A::kPlanned) {
    a.CopySides(source ? CopySide::kSrc : CopySide::kDst);
  } else {
    SidesScratch& sides = scratch.sides();
    if (source) {
      CopyPair(a.record(), CopyOf(kSrcToServer, sides), CopyOf(kDstToClient, sides), sides);
    } else {
      CopyPair(a.record(), CopyOf(kDstToServer, sides), CopyOf(kSrcToClient, sides), sides);
    }
  }
}
template void ApplyClientServer(SearchAccess&, bool, bool, bool, Scratch&);
template void ApplyClientServer(PlannedAccess&, bool, bool, bool, Scratch&);

void ApplyClientServer(Record& record, bool expand, bool src_port_named, bool dst_port_named,
                       Scratch& scratch) {
  SearchAccess a(record);
  ApplyClientServer(a, expand, src_port_named, dst_port_named, scratch);
}

}  // namespace ostrel::decoder::nflow::enrich
