#include "decoder/nflow/enrich/enrich_steps.h"

namespace ostrel::decoder::nflow::enrich {
namespace {

// Input then output VLAN when the flow has an input VLAN; otherwise the
// first VLAN found elsewhere.
void JoinVlans(Record& record) {
  Uints ids;
  if (const uint64_t* in = record.GetAs<uint64_t>("ruzu.in.vlan.tag.id")) {
    ids.push_back(*in);
    const uint64_t* out = record.GetAs<uint64_t>("ruzu.out.vlan.tag.id");
    if (out != nullptr && *out != *in) ids.push_back(*out);
  } else {
    for (const Key key : {Key("ruzu.out.vlan.tag.id"), Key("vlan.c_tag.id"),
                          Key("ruzu.src.vlan.tag.id"), Key("ruzu.dst.vlan.tag.id")}) {
      if (const uint64_t* id = record.GetAs<uint64_t>(key)) {
        ids.push_back(*id);
        break;
      }
    }
  }
  if (!ids.empty()) record.Set("vlan.tag.id", std::move(ids));
}

// The first text, then the second when it differs; the second alone when
// there is no first.
void JoinPair(Record& record, Key target, Key first, Key second) {
  const Text* a = record.GetAs<Text>(first);
  const Text* b = record.GetAs<Text>(second);
  Strings list;
  if (a != nullptr) {
    list.push_back(*a);
    if (b != nullptr && *b != *a) list.push_back(*b);
  } else if (b != nullptr) {
    list.push_back(*b);
  }
  if (!list.empty()) record.Set(target, std::move(list));
}

// Every member of both lists in order, duplicates kept. A new list: the
// sources may be shared with the address service's cache.
void JoinLists(Record& record, Key target, Key first, Key second) {
  const Strings* a = record.GetAs<Strings>(first);
  const Strings* b = record.GetAs<Strings>(second);
  Strings list;
  if (a != nullptr) list.insert(list.end(), a->begin(), a->end());
  if (b != nullptr) list.insert(list.end(), b->begin(), b->end());
  if (!list.empty()) record.Set(target, std::move(list));
}

}  // namespace

void ApplyJoins(Record& record, const Conf& conf) {
  if (conf.EnrichJoinNetAttr) {
    JoinVlans(record);
    JoinPair(record, "ip.dscp.name", "ruzu.in.ip.dscp.name", "ruzu.out.ip.dscp.name");
  }
  if (conf.EnrichJoinSubnetAttr) {
    JoinPair(record, "ip.subnet.name", "ruzu.src.ip.subnet.name", "ruzu.dst.ip.subnet.name");
    JoinLists(record, "ip.subnet.tags", "ruzu.src.ip.subnet.tags", "ruzu.dst.ip.subnet.tags");
  }
  if (conf.EnrichJoinAsn) JoinPair(record, "as.label", "ruzu.src.as.label", "ruzu.dst.as.label");
  if (conf.EnrichJoinGeoIP) {
    JoinPair(record, "geo.city.name", "ruzu.src.geo.city.name", "ruzu.dst.geo.city.name");
    JoinPair(record, "geo.country.name", "ruzu.src.geo.country.name",
             "ruzu.dst.geo.country.name");
  }
  if (conf.EnrichJoinSec) {
    JoinLists(record, "sec.threat.name", "ruzu.src.sec.threat.name", "ruzu.dst.sec.threat.name");
    JoinLists(record, "sec.threat.feed.name", "ruzu.src.sec.threat.feed.name",
              "ruzu.dst.sec.threat.feed.name");
  }
}

}  // namespace ostrel::decoder::nflow::enrich
