#include <utility>

#include "decoder/nflow/enrich/access.h"
#include "decoder/nflow/enrich/enrich_steps.h"

namespace ostrel::decoder::nflow::enrich {
namespace {

// The counters of one family ("bytes" or "packets"), in the order the
// preference chain reads them.
struct Family {
  Name total;
  Name in, out, in_total, out_total;
  Name client_l4, server_l4;
  Name client, server, client_total, server_total;
  Name in_l2, out_l2, in_l2_total, out_l2_total;
};

// The names of each family follow one another from its total on.
constexpr Family FamilyFrom(Name total) {
  return {total,      total + 1,  total + 2,  total + 3,  total + 4,
          total + 5,  total + 6,  total + 7,  total + 8,  total + 9,
          total + 10, total + 11, total + 12, total + 13, total + 14};
}
constexpr Family kBytes = FamilyFrom(Name::kBytes);
constexpr Family kPackets = FamilyFrom(Name::kPackets);
static_assert(kBytes.out_l2_total == Name::kOutL2BytesTotal);
static_assert(kPackets.out_l2_total == Name::kOutL2PacketsTotal);

// A direction's counter, copied whatever its type: the egress side first
// for an egress flow, then the ingress side, then the egress side.
template <typename A>
bool Directional(A& a, Name total, Name in, Name out, bool egress) {
  for (const Name name : {egress ? out : in, in, out}) {
    if (const Value* value = a.Get(a.At(name))) {
      // Copied first: the write may move the record's entries.
      Value copy = *value;
      a.Set(a.At(total), std::move(copy));
      return true;
    }
  }
  return false;
}

// Client plus server (wrapping), or whichever of the two is a number.
template <typename A>
bool Summed(A& a, Name total, Name client, Name server) {
  const uint64_t* c = a.template As<uint64_t>(a.At(client));
  const uint64_t* s = a.template As<uint64_t>(a.At(server));
  if (c == nullptr && s == nullptr) return false;
  const uint64_t sum = (c != nullptr ? *c : 0) + (s != nullptr ? *s : 0);
  a.Set(a.At(total), sum);
  return true;
}

template <typename A>
void Normalize(A& a, const Family& f, bool totals) {
  const Text* direction = a.template As<Text>(a.At(Name::kDirection));
  const bool egress = direction != nullptr && *direction == "Egress";
  if (Directional(a, f.total, f.in, f.out, egress)) return;
  if (totals && Directional(a, f.total, f.in_total, f.out_total, egress)) return;
  if (Summed(a, f.total, f.client_l4, f.server_l4)) return;
  if (Summed(a, f.total, f.client, f.server)) return;
  if (totals && Summed(a, f.total, f.client_total, f.server_total)) return;
  if (Directional(a, f.total, f.in_l2, f.out_l2, egress)) return;
  if (totals) Directional(a, f.total, f.in_l2_total, f.out_l2_total, egress);
}

}  // namespace

template <typename A>
void normalizeRuzuBytes(A& a, bool totals_if_no_deltas) {
  Normalize(a, kBytes, totals_if_no_deltas);
}
template <typename A>
void normalizeRuzuPackets(A& a, bool totals_if_no_deltas) {
  Normalize(a, kPackets, totals_if_no_deltas);
}
template void normalizeRuzuBytes(SearchAccess&, bool);
template void normalizeRuzuBytes(PlannedAccess&, bool);
template void normalizeRuzuPackets(SearchAccess&, bool);
template void normalizeRuzuPackets(PlannedAccess&, bool);

void normalizeRuzuBytes(Record& record, bool totals_if_no_deltas) {
  SearchAccess a(record);
  normalizeRuzuBytes(a, totals_if_no_deltas);
}

void normalizeRuzuPackets(Record& record, bool totals_if_no_deltas) {
  SearchAccess a(record);
  normalizeRuzuPackets(a, totals_if_no_deltas);
}

}  // namespace ostrel::decoder::nflow::enrich
