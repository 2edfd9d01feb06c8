#include "decoder/nflow/enrich/access.h"
#include "decoder/nflow/enrich/enrich_steps.h"

namespace ostrel::decoder::nflow::enrich {
namespace {

// Input then output VLAN when the flow has an input VLAN; otherwise the
// first VLAN found elsewhere.
template <typename A>
void JoinVlans(A& a) {
  Uints ids;
  if (const uint64_t* in = a.template As<uint64_t>(a.At(Name::kInVlanTagID))) {
    ids.push_back(*in);
    const uint64_t* out = a.template As<uint64_t>(a.At(Name::kOutVlanTagID));
    if (out != nullptr && *out != *in) ids.push_back(*out);
  } else {
    for (const Name name :
         {Name::kOutVlanTagID, Name::kVlanCTagID, Name::kSrcVlanTagID, Name::kDstVlanTagID}) {
      if (const uint64_t* id = a.template As<uint64_t>(a.At(name))) {
        ids.push_back(*id);
        break;
      }
    }
  }
  if (!ids.empty()) a.Set(a.At(Name::kVlanTagID), std::move(ids));
}

// The first text, then the second when it differs; the second alone when
// there is no first.
template <typename A>
void JoinPair(A& a, Name target, Name first, Name second) {
  const Text* x = a.template As<Text>(a.At(first));
  const Text* y = a.template As<Text>(a.At(second));
  Strings list;
  if (x != nullptr) {
    list.push_back(*x);
    if (y != nullptr && *y != *x) list.push_back(*y);
  } else if (y != nullptr) {
    list.push_back(*y);
  }
  if (!list.empty()) a.Set(a.At(target), std::move(list));
}

// Every member of both lists in order, duplicates kept. A new list: the
// sources may be shared with the address service's cache.
template <typename A>
void JoinLists(A& a, Name target, Name first, Name second) {
  const Strings* x = a.template As<Strings>(a.At(first));
  const Strings* y = a.template As<Strings>(a.At(second));
  Strings list;
  if (x != nullptr) list.insert(list.end(), x->begin(), x->end());
  if (y != nullptr) list.insert(list.end(), y->begin(), y->end());
  if (!list.empty()) a.Set(a.At(target), std::move(list));
}

}  // namespace

template <typename A>
void ApplyJoins(A& a, const Conf& conf) {
  if (conf.EnrichJoinNetAttr) {
    JoinVlans(a);
    JoinPair(a, Name::kDscpName, Name::kInDscpName, Name::kOutDscpName);
  }
  if (conf.EnrichJoinSubnetAttr) {
    JoinPair(a, Name::kSubnetName, Name::kSrcSubnetName, Name::kDstSubnetName);
    JoinLists(a, Name::kSubnetTags, Name::kSrcSubnetTags, Name::kDstSubnetTags);
  }
  if (conf.EnrichJoinAsn) JoinPair(a, Name::kAsLabel, Name::kSrcAsLabel, Name::kDstAsLabel);
  if (conf.EnrichJoinGeoIP) {
    JoinPair(a, Name::kGeoCityName, Name::kSrcGeoCityName, Name::kDstGeoCityName);
    JoinPair(a, Name::kGeoCountryName, Name::kSrcGeoCountryName, Name::kDstGeoCountryName);
  }
  if (conf.EnrichJoinSec) {
    JoinLists(a, Name::kThreatName, Name::kSrcThreatName, Name::kDstThreatName);
    JoinLists(a, Name::kThreatFeedName, Name::kSrcThreatFeedName, Name::kDstThreatFeedName);
  }
}
template void ApplyJoins(SearchAccess&, const Conf&);
template void ApplyJoins(PlannedAccess&, const Conf&);

void ApplyJoins(Record& record, const Conf& conf) {
  SearchAccess a(record);
  ApplyJoins(a, conf);
}

}  // namespace ostrel::decoder::nflow::enrich
