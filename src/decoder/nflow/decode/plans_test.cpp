// From the second record at a point of its layout's paths on, a decoder
// task enriches records by the plan of that point. A record must come out
// as the full pass makes it, whatever the settings and whatever its
// values: every capture, and a datagram whose flows take every way of the
// pass (multicast and broadcast servers, public addresses, the TCP SYN
// rule, a sampling interval, ICMP with a port of 0, another exporter, an
// egress flow, a server port the exporter names), decode to the same
// keys, values and order with plans as without.

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "decoder/nflow/decode/templated_testsupport.h"
#include "decoder/nflow/enrich/enrich.h"
#include "decoder/nflow/enrich/enrich_testsupport.h"
#include "decoder/nflow/enrich/plan.h"
#include "decoder/nflow/enrich/scratch.h"
#include "testing/address_rules.h"
#include "testing/hex.h"

namespace ostrel::decoder::nflow::decode {
namespace {

using ostrel::testing::Bytes;
using ostrel::testing::Set;
using testing::Captures;
using testing::Fixture;
using testing::InOrder;
using testing::Sender;

// Template 260: exporter, source and destination addresses and ports,
// protocol, TCP flags, bytes, packets, sampling interval, direction, input
// interface (33 bytes a flow).
constexpr std::string_view kTemplate =
    "0104 000C 0082 0004 0008 0004 000C 0004 0007 0002 000B 0002 0004 0001 0006 0001"
    " 0001 0004 0002 0004 0022 0004 003D 0001 000A 0002";
constexpr std::string_view kFlows[] = {
    // Private TCP, ACK.
    "7F000001 0A000001 0A000002 04D2 0050 06 10 00000100 00000002 00000001 00 0001",
    // ICMP with ports of 0: the source port's id is erased.
    "7F000001 0A000001 0A000003 0000 0000 01 00 00000040 00000001 00000001 00 0001",
    // UDP to a multicast group: the destination serves.
    "7F000001 0A000004 E0000005 1F90 1F90 11 00 00000200 00000004 00000001 00 0002",
    // Public addresses, DNS.
    "7F000001 08080808 01010101 C350 0035 11 00 00000050 00000001 00000001 00 0002",
    // A lone SYN: the TCP SYN rule names the destination.
    "7F000001 0A000005 0A000006 D431 01BB 06 02 00000040 00000001 00000001 00 0001",
    // Sampled 1 in 100: the counters are scaled.
    "7F000001 0A000007 0A000008 D432 0016 06 18 00001000 00000010 00000064 00 0001",
    // Another exporter than the datagram's sender.
    "C0000209 0A000009 0A00000A D433 0050 06 10 00000100 00000002 00000001 00 0001",
    // UDP to the broadcast address.
    "7F000001 0A00000B FFFFFFFF 0044 0043 11 00 00000150 00000001 00000001 00 0003",
    // SCTP, egress.
    "7F000001 0A00000C 0A00000D 0B59 0B59 84 00 00000150 00000001 00000001 01 0003",
    // TCP, egress.
    "7F000001 0A00000E 0A00000F D434 0050 06 10 00000100 00000002 00000001 01 0001",
};

// Template 261: the fields of template 260, then the server's port, which
// the exporter names: the copy of the serving side's port replaces it.
std::string ServerPortTemplate() {
  return "0105 000D" + std::string(kTemplate.substr(std::string_view("0104 000C").size())) +
         " 8018 0002";
}
constexpr std::string_view kServerPortFlows[] = {
    "7F000001 0A000010 0A000011 D435 0050 06 10 00000100 00000002 00000001 00 0001 0050",
    "7F000001 0A000012 0A000013 0050 D436 06 10 00000100 00000002 00000001 00 0001 1F90",
};

std::string FlowsOf(std::span<const std::string_view> flows) {
  std::string data;
  for (const std::string_view flow : flows) data += flow;
  return data;
}

// Every flow of both templates; `templates`: the datagram holds the
// templates too.
std::vector<uint8_t> EveryWay(bool templates = true) {
  const std::string flows = FlowsOf(kFlows) + "0000";  // padding
  const std::string server_port_flows = FlowsOf(kServerPortFlows) + "0000";
  if (!templates) {
    return Bytes({"0009 000C 00002710 5F5E1000 00000064 00000001", Set(260, flows),
                  Set(261, server_port_flows)});
  }
  return Bytes({"0009 000E 00002710 5F5E1000 00000064 00000001", Set(0, kTemplate),
                Set(0, ServerPortTemplate()), Set(260, flows), Set(261, server_port_flows)});
}

// kFallback: a service with no source on, whose answers name no host: the
// address's text names it.
enum class Addresses { kNone, kFallback, kKnownKeys, kUserKeys };

struct Way {
  std::string_view name;
  void (*settings)(Conf&);
  Addresses addresses;  // the IP-address service, if any, and what it answers
};

const Way kWays[] = {
    {"Defaults", [](Conf&) {}, Addresses::kNone},
    {"AddressService", [](Conf&) {}, Addresses::kKnownKeys},
    {"AddressServiceWithoutSources", [](Conf&) {}, Addresses::kFallback},
    // Every address of every record has a user metadata key.
    {"UserMetadata", [](Conf&) {}, Addresses::kUserKeys},
    {"AsNumbersOfTheFlow",
     [](Conf& conf) {
       conf.EnrichAsnPref = "flow";
       conf.EnrichTotalsIfNoDeltas = true;
     },
     Addresses::kKnownKeys},
    {"NoClientServerEveryIdentifierKept",
     [](Conf& conf) {
       conf.EnrichExpandClisrv = false;
       conf.resolved.keep_all = true;
     },
     Addresses::kNone},
    {"NoIdentifiersNoJoins",
     [](Conf& conf) {
       conf.EnrichCommunityIDEnable = false;
       conf.EnrichConversationIDEnable = false;
       conf.EnrichJoinAsn = false;
       conf.EnrichJoinGeoIP = false;
       conf.EnrichJoinNetAttr = false;
       conf.EnrichJoinSubnetAttr = false;
       conf.EnrichJoinSec = false;
     },
     Addresses::kKnownKeys},
};

// A record as lines of its entries, in order, readable where two differ.
std::string Lines(const Record& record) {
  std::string lines;
  for (const auto& [key, value] : record) {
    std::string line(key);
    line += " = ";
    visit(
        [&line](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, Text>) {
            line += '"' + std::string(v.view()) + '"';
          } else if constexpr (std::is_same_v<T, IPAddr>) {
            line += "ip of " + std::to_string(v.len) + " bytes " + std::to_string(v.bytes[0]) +
                    "." + std::to_string(v.bytes[v.len - 1]);
          } else if constexpr (std::is_same_v<T, Strings>) {
            for (const Text& t : v) line += '[' + std::string(t.view()) + ']';
          } else if constexpr (std::is_same_v<T, Uints> || std::is_same_v<T, record::Bytes>) {
            for (const auto n : v) line += '[' + std::to_string(n) + ']';
          } else {
            line += std::to_string(v);
          }
        },
        value);
    lines += line + '\n';
  }
  return lines;
}

std::shared_ptr<ipaddr::enrichipaddr::EnrichIPaddr> Sourceless() {
  auto service = ipaddr::enrichipaddr::EnrichIPaddr::New({}, {});
  if (!service) ADD_FAILURE() << service.error();
  return service.value_or(nullptr);
}

// Decodes datagrams with plans and without, in two tasks of the same
// settings, and compares every record.
class PlansTest : public ::testing::TestWithParam<Way> {
 protected:
  void SetUp() override {
    GetParam().settings(conf_);
    if (GetParam().addresses == Addresses::kFallback) {
      planned_components_.EnrichIPaddr = Sourceless();
      full_components_.EnrichIPaddr = Sourceless();
    } else if (GetParam().addresses != Addresses::kNone) {
      const bool user_keys = GetParam().addresses == Addresses::kUserKeys;
      planned_components_.EnrichIPaddr = ostrel::testing::RuleAddressService(user_keys);
      full_components_.EnrichIPaddr = ostrel::testing::RuleAddressService(user_keys);
    }
    full_.plans().enabled = false;
  }

  // The records of `datagram`, which must be the same both ways.
  size_t DecodeBothWays(std::string_view name, const std::vector<uint8_t>& datagram,
                        const net::UDPAddr& sender = Sender()) {
    RecordBatch with = Decode(datagram, sender, conf_, planned_components_, planned_);
    RecordBatch without = Decode(datagram, sender, conf_, full_components_, full_);
    // The two decodings may fall in two seconds.
    for (Record& r : with) r.Erase("ruzu.collect.timestamp");
    for (Record& r : without) r.Erase("ruzu.collect.timestamp");
    EXPECT_EQ(with.size(), without.size()) << name;
    for (size_t i = 0; i < with.size() && i < without.size(); ++i) {
      EXPECT_EQ(InOrder(with[i]), InOrder(without[i]))
          << name << " record " << i << "\nplanned:\n"
          << Lines(with[i]) << "full:\n"
          << Lines(without[i]);
    }
    return with.size();
  }

  Conf conf_;
  cached::Components planned_components_;
  cached::Components full_components_;
  enrich::Scratch planned_;
  enrich::Scratch full_;
};

TEST_P(PlansTest, ARecordIsEnrichedAsByTheFullPass) {
  const Way& way = GetParam();
  enrich::Scratch& planned = planned_;
  // Points are bound from their second record on: most captures hold a
  // few records of a point.
  planned.plans().bind_after = 1;
  std::vector<std::pair<std::string, std::vector<uint8_t>>> datagrams;
  for (const std::string& name : Captures()) datagrams.emplace_back(name, Fixture(name));
  datagrams.emplace_back("every way", EveryWay());
  size_t records = 0;
  // Twice round: the second time every template is known and every point
  // has its plan.
  for (int round = 0; round < 2; ++round) {
    for (const auto& [name, datagram] : datagrams) {
      records += DecodeBothWays(name, datagram);
      if (HasFailure()) return;
    }
  }
  EXPECT_EQ(full_.plans().Planned(), 0u);
  // The captures' records, and all but the first of each point of the
  // datagram of every way, take the planned pass; records whose
  // addresses have user keys are handed to the full pass.
  if (way.addresses != Addresses::kUserKeys) {
    EXPECT_GT(planned.plans().Planned(), records / 4) << records << " records";
  }
}

// The same template learnt from another exporter makes its records a point
// anew. Such a point takes at once the plan bound lately for the same keys
// from the same fields, which its records keep to as those of the first
// point did; the first exporter's template announced again as it was keeps
// its points, and so its plans.
TEST_P(PlansTest, APointMetAnewTakesThePlanBoundForItsKeys) {
  const auto decode = [this](bool templates, int times, const net::UDPAddr& sender) {
    for (int i = 0; i < times && !HasFailure(); ++i) {
      DecodeBothWays(templates ? "with templates" : "flows", EveryWay(templates), sender);
    }
  };
  const net::UDPAddr first = Sender();
  const net::UDPAddr second = Sender("127.0.0.1", 2056);
  // The points are bound once they have shown 16 records each; some points
  // come in every datagram but the first.
  decode(true, 1, first);
  decode(false, 32, first);
  const uint64_t bound = planned_.plans().Bound();
  const uint64_t planned = planned_.plans().Planned();
  if (GetParam().addresses != Addresses::kUserKeys) {
    EXPECT_GT(bound, 0u);
    EXPECT_GT(planned, 0u);
  }
  // Announced again, the templates keep what they were learnt with.
  decode(true, 1, first);
  EXPECT_EQ(planned_.plans().Bound(), bound);
  // Learnt from another exporter, their records take the plans of the
  // first exporter's.
  const uint64_t planned_first = planned_.plans().Planned();
  decode(true, 1, second);
  EXPECT_EQ(planned_.plans().Bound(), bound);
  if (GetParam().addresses != Addresses::kUserKeys) {
    EXPECT_GT(planned_.plans().Planned(), planned_first);
  }
  decode(false, 2, second);
  EXPECT_EQ(planned_.plans().Bound(), bound);
}

INSTANTIATE_TEST_SUITE_P(Decode, PlansTest, ::testing::ValuesIn(kWays),
                         [](const auto& info) { return std::string(info.param.name); });

// The plans' table of points, fed records of points chosen to fall in one
// set. Each point's records come from fields of their own, so that no plan
// bound for one serves another.
class PlanPointsTest : public ::testing::Test {
 protected:
  using Point = Record::PathPoint;
  static constexpr size_t kWays = enrich::EnrichPlans::kWays;
  static constexpr std::string_view kFieldNames[] = {
      "test.f0", "test.f1", "test.f2",  "test.f3",  "test.f4",  "test.f5",  "test.f6",  "test.f7",
      "test.f8", "test.f9", "test.f10", "test.f11", "test.f12", "test.f13", "test.f14", "test.f15"};

  void SetUp() override { handing_.EnrichIPaddr = ostrel::testing::RuleAddressService(false); }

  enrich::EnrichPlans& plans() { return scratch_.plans(); }

  // `count` points of the set of layout 1, from layout `from` on.
  static std::vector<Point> OneSet(size_t count, uint64_t from = 1) {
    const size_t set = enrich::EnrichPlans::SetOf(Point{1, 0});
    std::vector<Point> points;
    for (uint64_t layout = from; points.size() < count; ++layout) {
      if (enrich::EnrichPlans::SetOf(Point{layout, 0}) == set) points.push_back(Point{layout, 0});
    }
    return points;
  }

  // `count` points each of a set of its own, none of the set of layout 1.
  static std::vector<Point> OtherSets(size_t count) {
    std::vector<bool> taken(enrich::EnrichPlans::kSets, false);
    taken[enrich::EnrichPlans::SetOf(Point{1, 0})] = true;
    std::vector<Point> points;
    for (uint64_t layout = 2; points.size() < count; ++layout) {
      const size_t set = enrich::EnrichPlans::SetOf(Point{layout, 0});
      if (taken[set]) continue;
      taken[set] = true;
      points.push_back(Point{layout, 0});
    }
    return points;
  }

  // `count` records of `point` from the field named `field`. `handed`: an
  // address service answers and the datagram's exporter is not known, so
  // every record given a plan is handed to the full pass.
  void Records(Point point, size_t field, int count, bool handed = false) {
    const cached::Components& components = handed ? handing_ : plain_;
    for (int i = 0; i < count; ++i) {
      Record record{{"ruzu.export.ip.addr", "192.0.2.7"}};
      const RawField fields[] = {enrich::testing::Raw(kFieldNames[field], uint64_t{1}, "")};
      enrich::DatagramEnrichment datagram(conf_, components, scratch_);
      enrich::Enrich(record, fields, conf_, components, datagram, point);
    }
  }

  Conf conf_;
  cached::Components plain_;
  cached::Components handing_;
  enrich::Scratch scratch_;
};

// Points of one set whose records come in turn, a datagram's worth each,
// keep their entries: each is bound once, and all its records after the
// first bind_after are planned. Points of other sets are bound after them,
// more than the plans kept, so that a point that lost its entry would find
// no kept plan either.
TEST_F(PlanPointsTest, PointsOfOneSetComingInTurnAreBoundOnce) {
  std::vector<Point> points = OneSet(kWays);
  for (const Point other : OtherSets(8)) points.push_back(other);
  constexpr int kRounds = 30;
  constexpr int kPerDatagram = 20;
  for (int round = 0; round < kRounds; ++round) {
    for (size_t p = 0; p < points.size(); ++p) Records(points[p], p, kPerDatagram);
  }
  EXPECT_EQ(plans().Bound(), points.size());
  EXPECT_EQ(plans().Planned(), points.size() * (kRounds * kPerDatagram - plans().bind_after));
}

// A point whose records are handed to the full pass loses its plan once,
// and keeps without one while it comes in turn with others of its set and
// after others have taken its place.
TEST_F(PlanPointsTest, ADroppedPointStaysDropped) {
  const std::vector<Point> points = OneSet(kWays);
  const Point handed = points[0];
  constexpr int kPerDatagram = 20;
  const auto round = [&] {
    Records(handed, 0, kPerDatagram, true);
    for (size_t p = 1; p < points.size(); ++p) Records(points[p], p, kPerDatagram);
  };
  for (int i = 0; i < 30; ++i) round();
  EXPECT_EQ(plans().Bound(), kWays);
  EXPECT_EQ(plans().Dropped(), 1u);
  const uint64_t planned = plans().Planned();
  // Points of the set never seen before push them all out, a record each.
  // Back, the dropped point is not bound again; the others take their
  // kept plans from their first record on.
  for (const Point other : OneSet(kWays, points.back().layout + 1)) Records(other, kWays, 1);
  for (int i = 0; i < 30; ++i) round();
  EXPECT_EQ(plans().Bound(), kWays);
  EXPECT_EQ(plans().Dropped(), 1u);
  EXPECT_EQ(plans().Planned() - planned, (kWays - 1) * 30 * kPerDatagram);
}

// A flood of points that each come once costs no binding and leaves the
// table no larger than its sets; a point whose records come in between
// keeps its plan throughout.
TEST_F(PlanPointsTest, AFloodOfPointsLeavesAHotPointPlanned) {
  const Point hot{1, 0};
  constexpr int kFlood = 10000;
  for (int i = 0; i < kFlood; ++i) {
    Records(hot, 0, 1);
    Records(Point{uint64_t(i) + 2, 0}, 1, 1);
  }
  EXPECT_LE(plans().Held(), enrich::EnrichPlans::kSets * kWays);
  EXPECT_EQ(plans().Bound(), 1u);
  EXPECT_EQ(plans().Planned(), kFlood - plans().bind_after);
}

// Records at a shape point are checked for the keys its plan was bound to,
// since points of other keys may share it; the check is skipped only for a
// record whose maker knows it holds the keys of the record enriched just
// before it, which held them. One datagram's records of one shape point,
// then one more of the same or of other keys.
TEST_F(PlanPointsTest, AShapePointsRecordIsCheckedUnlessItsKeysAreKnown) {
  const Point shape{1, Record::kShapeStep};
  const Record same{{"ruzu.export.ip.addr", "192.0.2.7"}};
  const Record other{{"test.other", "x"}, {"ruzu.export.ip.addr", "192.0.2.7"}};
  struct Case {
    const char* name;
    const Record& last;
    bool same_keys;  // what its maker says of it
    bool planned;
  };
  const Case cases[] = {
      {"the same keys, known", same, true, true},
      {"the same keys, unknown", same, false, true},
      {"other keys", other, false, false},
  };
  const RawField fields[] = {enrich::testing::Raw(kFieldNames[0], uint64_t{1}, "")};
  for (const Case& c : cases) {
    enrich::Scratch scratch;
    enrich::DatagramEnrichment datagram(conf_, plain_, scratch);
    const uint32_t records = scratch.plans().bind_after + 4;
    for (uint32_t i = 0; i < records; ++i) {
      Record record = same;
      enrich::Enrich(record, fields, conf_, plain_, datagram, shape, 0, i > 0);
    }
    const uint64_t planned = scratch.plans().Planned();
    ASSERT_GT(planned, 0u) << c.name;
    Record record = c.last;
    enrich::Enrich(record, fields, conf_, plain_, datagram, shape, 0, c.same_keys);
    EXPECT_EQ(scratch.plans().Planned() - planned, c.planned ? 1u : 0u) << c.name;
    Record full = c.last;
    enrich::Enrich(full, fields, conf_, plain_);
    EXPECT_EQ(testing::InOrder(record), testing::InOrder(full)) << c.name;
  }
}

}  // namespace
}  // namespace ostrel::decoder::nflow::decode
