#include <array>
#include <optional>

#include "decoder/nflow/enrich/access.h"
#include "decoder/nflow/enrich/enrich_steps.h"
#include "decoder/nflow/enrich/scratch.h"

namespace ostrel::decoder::nflow::enrich {

// The joins of two texts, by their order in ApplyJoins.
enum PairJoin : uint8_t { kDscpJoin, kSubnetNameJoin, kAsLabelJoin, kGeoCityJoin,
                          kGeoCountryJoin, kPairJoins };

// The list each join of two texts made last: a flow's pair mostly is the
// one before's (the same labels record after record), whose list is then
// shared rather than made again.
struct JoinsScratch {
  std::array<std::optional<record::SharedStrings>, kPairJoins> lists;
};

JoinsScratch& Scratch::MakeJoins() { return Made(joins_); }

namespace {

// Input then output VLAN when the flow has an input VLAN; otherwise the
// first VLAN found elsewhere.
template <typename A>
void JoinVlans(A& a) {
  if (const uint64_t* in = a.template As<uint64_t>(a.At(Name::kInVlanTagID))) {
    const uint64_t* out = a.template As<uint64_t>(a.At(Name::kOutVlanTagID));
    if (out != nullptr && *out != *in) {
      a.Set(a.At(Name::kVlanTagID), Uints{*in, *out});
    } else {
      a.Set(a.At(Name::kVlanTagID), Uints{*in});
    }
    return;
  }
  for (const Name name :
       {Name::kOutVlanTagID, Name::kVlanCTagID, Name::kSrcVlanTagID, Name::kDstVlanTagID}) {
    if (const uint64_t* id = a.template As<uint64_t>(a.At(name))) {
      a.Set(a.At(Name::kVlanTagID), Uints{*id});
      return;
    }
  }
}

// Whether `list` is the join of `x` and `y` (y null: of `x` alone).
bool IsJoinOf(const Strings& list, const Text& x, const Text* y) {
  if (list.size() != (y != nullptr ? 2 : 1) || list[0] != x) return false;
  return y == nullptr || list[1] == *y;
}

// The first text, then the second when it differs; the second alone when
// there is no first. With `made`, the list made last there is shared when
// it is the same.
template <typename A>
void JoinPair(A& a, Name target, Name first, Name second,
              std::optional<record::SharedStrings>* made) {
  const Text* x = a.template As<Text>(a.At(first));
  const Text* y = a.template As<Text>(a.At(second));
  if (x == nullptr) {
    if (y == nullptr) return;
    x = y;
    y = nullptr;
  } else if (y != nullptr && *y == *x) {
    y = nullptr;
  }
  // The list made at its size: one allocation, each text copied once.
  const auto join = [x, y] {
    Strings list;
    list.reserve(y != nullptr ? 2 : 1);
    list.push_back(*x);
    if (y != nullptr) list.push_back(*y);
    return list;
  };
  if (made == nullptr) {
    a.Set(a.At(target), join());
    return;
  }
  if (!*made || !IsJoinOf((*made)->list(), *x, y)) made->emplace(join());
  a.Set(a.At(target), (*made)->Take());
}

// Every member of both lists in order, duplicates kept. A new list: the
// sources may be shared with the address service's cache.
template <typename A>
void JoinLists(A& a, Name target, Name first, Name second) {
  const Strings* x = a.template As<Strings>(a.At(first));
  const Strings* y = a.template As<Strings>(a.At(second));
  Strings list;
  list.reserve((x != nullptr ? x->size() : 0) + (y != nullptr ? y->size() : 0));
  if (x != nullptr) list.insert(list.end(), x->begin(), x->end());
  if (y != nullptr) list.insert(list.end(), y->begin(), y->end());
  if (!list.empty()) a.Set(a.At(target), std::move(list));
}

// Most joins find neither source: by position that is two reads, told
// before the call that would make the list.
template <typename A>
[[gnu::always_inline]] inline bool EitherHeld(const A& a, Name first, Name second) {
  if constexpr (A::kPlanned) {
    return a.Contains(a.At(first)) || a.Contains(a.At(second));
  } else {
    return true;  // a search each: the join looks itself
  }
}

template <typename A>
[[gnu::always_inline]] inline void JoinPairIfHeld(A& a, Name target, Name first, Name second,
                                                  JoinsScratch* made, PairJoin join) {
  if (EitherHeld(a, first, second)) {
    JoinPair(a, target, first, second, made != nullptr ? &made->lists[join] : nullptr);
  }
}

template <typename A>
[[gnu::always_inline]] inline void JoinListsIfHeld(A& a, Name target, Name first, Name second) {
  if (EitherHeld(a, first, second)) JoinLists(a, target, first, second);
}

}  // namespace

template <typename A>
void ApplyJoins(A& a, const Conf& conf, Scratch* scratch) {
  JoinsScratch* made = scratch != nullptr ? &scratch->joins() : nullptr;
  if (conf.EnrichJoinNetAttr) {
    JoinVlans(a);
    JoinPairIfHeld(a, Name::kDscpName, Name::kInDscpName, Name::kOutDscpName, made, kDscpJoin);
  }
  if (conf.EnrichJoinSubnetAttr) {
    JoinPairIfHeld(a, Name::kSubnetName, Name::kSrcSubnetName, Name::kDstSubnetName, made,
                   kSubnetNameJoin);
    JoinListsIfHeld(a, Name::kSubnetTags, Name::kSrcSubnetTags, Name::kDstSubnetTags);
  }
  if (conf.EnrichJoinAsn) {
    JoinPairIfHeld(a, Name::kAsLabel, Name::kSrcAsLabel, Name::kDstAsLabel, made, kAsLabelJoin);
  }
  if (conf.EnrichJoinGeoIP) {
    JoinPairIfHeld(a, Name::kGeoCityName, Name::kSrcGeoCityName, Name::kDstGeoCityName, made,
                   kGeoCityJoin);
    JoinPairIfHeld(a, Name::kGeoCountryName, Name::kSrcGeoCountryName, Name::kDstGeoCountryName,
                   made, kGeoCountryJoin);
  }
  if (conf.EnrichJoinSec) {
    JoinListsIfHeld(a, Name::kThreatName, Name::kSrcThreatName, Name::kDstThreatName);
    JoinListsIfHeld(a, Name::kThreatFeedName, Name::kSrcThreatFeedName, Name::kDstThreatFeedName);
  }
}
template void ApplyJoins(SearchAccess&, const Conf&, Scratch*);
template void ApplyJoins(PlannedAccess&, const Conf&, Scratch*);

void ApplyJoins(Record& record, const Conf& conf, Scratch* scratch) {
  SearchAccess a(record);
  ApplyJoins(a, conf, scratch);
}

}  // namespace ostrel::decoder::nflow::enrich
