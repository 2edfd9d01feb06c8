// The joins of per-direction and per-endpoint attributes into lists.

#include <gtest/gtest.h>

#include "decoder/nflow/enrich/enrich.h"
#include "decoder/nflow/enrich/enrich_steps.h"
#include "decoder/nflow/enrich/scratch.h"

namespace ostrel::decoder::nflow::enrich {
namespace {

// Each case runs the join step alone on a copy of its record and compares the outcome as a whole
// Value, so the type is checked along with the number. Input and output ids are joined first. The
// source's, the customer tag's and the destination's serve only as fallbacks: an output of 20
// beside a source of 5 gives {20}, not both.
TEST(Joins, VlanIds) {
  struct Case {
    std::string_view name;
    Record in;
    // Holds a Value rather than a list because a vendor's own number has to come through as a
    // plain uint64_t when there is nothing to join; nullopt means the key must be absent.
    std::optional<Value> want;  // "vlan.tag.id"
  };
  // Equal ids collapse into one entry, 10 and 10 giving {10}, while differing ids keep input
  // before output, 10 and 20 giving {10, 20}.
  const Case cases[] = {
      {"input and equal output",
       {{"ruzu.in.vlan.tag.id", uint64_t{10}}, {"ruzu.out.vlan.tag.id", uint64_t{10}}},
       Uints{10}},
      {"input and output",
       {{"ruzu.in.vlan.tag.id", uint64_t{10}}, {"ruzu.out.vlan.tag.id", uint64_t{20}}},
       Uints{10, 20}},
      {"output before the source's",
       {{"ruzu.out.vlan.tag.id", uint64_t{20}}, {"ruzu.src.vlan.tag.id", uint64_t{5}}}, Uints{20}},
      {"input alone: the source's is not read",
       {{"ruzu.in.vlan.tag.id", uint64_t{10}}, {"ruzu.src.vlan.tag.id", uint64_t{5}}}, Uints{10}},
      {"destination's only", {{"ruzu.dst.vlan.tag.id", uint64_t{7}}}, Uints{7}},
      {"customer tag", {{"vlan.c_tag.id", uint64_t{3}}, {"ruzu.dst.vlan.tag.id", uint64_t{7}}},
       Uints{3}},
      {"id 0 counts", {{"ruzu.in.vlan.tag.id", uint64_t{0}}}, Uints{0}},
      {"an input of another type is absent",
       {{"ruzu.in.vlan.tag.id", "10"}, {"ruzu.dst.vlan.tag.id", uint64_t{7}}}, Uints{7}},
      {"a vendor's single number stays without any VLAN key", {{"vlan.tag.id", uint64_t{99}}},
       Value(uint64_t{99})},
      {"a vendor's single number gives way", {{"vlan.tag.id", uint64_t{99}},
                                             {"ruzu.in.vlan.tag.id", uint64_t{1}}},
       Uints{1}},
      {"nothing", {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Record record = c.in;
    ApplyJoins(record, Conf{});
    const Value* got = std::as_const(record).Get("vlan.tag.id");
    if (c.want) {
      // ASSERT rather than EXPECT, because the next line dereferences the pointer. A failure here
      // leaves the whole test, so the cases after it do not run.
      ASSERT_NE(got, nullptr);
      EXPECT_EQ(*got, *c.want);
    } else {
      EXPECT_EQ(got, nullptr);
    }
  }
}

// Two kinds of join are covered. Single texts form a pair in which equal values collapse, so
// PRIVATE twice gives one entry; lists are concatenated as they are, so {a, b} and {b, c} give {a,
// b, b, c}.
TEST(Joins, PairsAndConcatenations) {
  struct Case {
    std::string_view name;
    Record in;
    Key target;
    // nullopt means that no list of texts may be found under the target.
    std::optional<Strings> want;
  };
  // Emptiness differs between the two kinds: an empty text is a value and yields a list holding
  // "", whereas two empty lists leave the target unset.
  const Case cases[] = {
      {"equal AS labels", {{"ruzu.src.as.label", "PRIVATE"}, {"ruzu.dst.as.label", "PRIVATE"}},
       "as.label", Strings{"PRIVATE"}},
      {"destination label only", {{"ruzu.dst.as.label", "Example (64500)"}}, "as.label",
       Strings{"Example (64500)"}},
      {"two cities", {{"ruzu.src.geo.city.name", "Paris"}, {"ruzu.dst.geo.city.name", "Lyon"}},
       "geo.city.name", Strings{"Paris", "Lyon"}},
      {"an empty text counts", {{"ruzu.src.geo.country.name", ""}}, "geo.country.name",
       Strings{""}},
      {"a first of another type is absent",
       {{"ruzu.in.ip.dscp.name", uint64_t{46}}, {"ruzu.out.ip.dscp.name", "EF"}}, "ip.dscp.name",
       Strings{"EF"}},
      {"subnet names", {{"ruzu.src.ip.subnet.name", "lan"}}, "ip.subnet.name", Strings{"lan"}},
      {"tags keep duplicates and order",
       {{"ruzu.src.ip.subnet.tags", Strings{"a", "b"}},
        {"ruzu.dst.ip.subnet.tags", Strings{"b", "c"}}},
       "ip.subnet.tags", Strings{"a", "b", "b", "c"}},
      {"empty lists write nothing",
       {{"ruzu.src.ip.subnet.tags", Strings{}}, {"ruzu.dst.ip.subnet.tags", Strings{}}},
       "ip.subnet.tags", std::nullopt},
      {"threats of the destination", {{"ruzu.dst.sec.threat.name", Strings{"botnet"}}},
       "sec.threat.name", Strings{"botnet"}},
      {"feeds", {{"ruzu.src.sec.threat.feed.name", Strings{"f1"}},
                 {"ruzu.dst.sec.threat.feed.name", Strings{"f2"}}},
       "sec.threat.feed.name", Strings{"f1", "f2"}},
      {"a text where a list belongs", {{"ruzu.src.sec.threat.name", "botnet"}}, "sec.threat.name",
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Record record = c.in;
    ApplyJoins(record, Conf{});
    const Strings* got = record.GetAs<Strings>(c.target);
    if (c.want) {
      ASSERT_NE(got, nullptr);
      EXPECT_EQ(*got, *c.want);
    } else {
      EXPECT_EQ(got, nullptr);
    }
  }
}

// With room to keep them, a join's list is shared by the records after it
// that join the same texts; any other pair gets a list of its own, and
// the records before keep theirs.
TEST(Joins, RecordsOfTheSamePairShareTheirList) {
  struct Case {
    std::string_view name;
    Record in;
    Strings want;  // "as.label"
    bool shares;   // the list of the record before
  };
  // The order of the cases matters, since each is compared with the one before it. The
  // destination's label alone shares the list of the equal pair because both join to {PRIVATE};
  // swapping two labels changes the list, so it must not be shared.
  const Case cases[] = {
      {"first", {{"ruzu.src.as.label", "PRIVATE"}, {"ruzu.dst.as.label", "PRIVATE"}},
       Strings{"PRIVATE"}, false},
      {"the same label", {{"ruzu.src.as.label", "PRIVATE"}, {"ruzu.dst.as.label", "PRIVATE"}},
       Strings{"PRIVATE"}, true},
      {"the destination's alone", {{"ruzu.dst.as.label", "PRIVATE"}}, Strings{"PRIVATE"}, true},
      {"a second label", {{"ruzu.src.as.label", "PRIVATE"}, {"ruzu.dst.as.label", "Example"}},
       Strings{"PRIVATE", "Example"}, false},
      {"the same two", {{"ruzu.src.as.label", "PRIVATE"}, {"ruzu.dst.as.label", "Example"}},
       Strings{"PRIVATE", "Example"}, true},
      {"in the other order", {{"ruzu.src.as.label", "Example"}, {"ruzu.dst.as.label", "PRIVATE"}},
       Strings{"Example", "PRIVATE"}, false},
      {"the first alone", {{"ruzu.src.as.label", "Example"}}, Strings{"Example"}, false},
      {"a longer text", {{"ruzu.src.as.label", std::string(40, 'x')}},
       Strings{Text(std::string(40, 'x'))}, false},
  };
  // Lives outside the loop because a list can be shared only through something that outlasts a
  // single record.
  Scratch scratch;
  // Keeps every record alive. The address comparison then concerns two lists that exist at the
  // same time, and the last loop can look at all of them again.
  std::vector<Record> done;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Record record = c.in;
    ApplyJoins(record, Conf{}, &scratch);
    const Strings* got = record.GetAs<Strings>("as.label");
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(*got, c.want);
    if (!done.empty()) {
      // Compares addresses, not contents: two equal lists stored apart count as not shared. The
      // first case has no predecessor, so its flag is not checked.
      EXPECT_EQ(got == done.back().GetAs<Strings>("as.label"), c.shares);
    }
    done.push_back(std::move(record));
  }
  // Looks at the early records once more after all the joins, to show that building {PRIVATE,
  // Example} did not alter the {PRIVATE} list that three records hold.
  for (size_t i = 0; i < done.size(); ++i) {
    EXPECT_EQ(*done[i].GetAs<Strings>("as.label"), cases[i].want) << cases[i].name;
  }
}

TEST(Joins, EachGroupHasItsSwitch) {
  // Carries one source key for each target listed below. One side is enough for a join to write
  // its target, so every target appears unless its switch is off.
  const Record in{{"ruzu.in.vlan.tag.id", uint64_t{1}},      {"ruzu.in.ip.dscp.name", "EF"},
                  {"ruzu.src.ip.subnet.name", "lan"},        {"ruzu.src.as.label", "PRIVATE"},
                  {"ruzu.src.geo.city.name", "Paris"},       {"ruzu.src.geo.country.name", "France"},
                  {"ruzu.src.sec.threat.name", Strings{"x"}}};
  struct Case {
    bool Conf::*setting;
    std::vector<Key> gone;
  };
  const Case cases[] = {
      {&Conf::EnrichJoinNetAttr, {"vlan.tag.id", "ip.dscp.name"}},
      {&Conf::EnrichJoinSubnetAttr, {"ip.subnet.name"}},
      {&Conf::EnrichJoinAsn, {"as.label"}},
      {&Conf::EnrichJoinGeoIP, {"geo.city.name", "geo.country.name"}},
      {&Conf::EnrichJoinSec, {"sec.threat.name"}},
  };
  // Every target has to be listed here, since only these keys are checked, both for vanishing and
  // for staying.
  const Key all[] = {"vlan.tag.id",   "ip.dscp.name",     "ip.subnet.name", "as.label",
                     "geo.city.name", "geo.country.name", "sec.threat.name"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gone.front());
    // Made anew for each case so that a single switch is off at a time; the others keep their
    // defaults, which leave the joins on.
    Conf conf;
    conf.*c.setting = false;
    Record record = in;
    ApplyJoins(record, conf);
    for (const Key key : all) {
      const bool off = std::find(c.gone.begin(), c.gone.end(), key) != c.gone.end();
      EXPECT_EQ(record.Contains(key), !off) << key;
    }
  }
}

// Dropping as.label shows the order of the steps: had the drop run before the join, the
// destination's label B would still have been there to write it again.
TEST(Joins, TheDropListRemovesJoinedAndSourceKeysAfterTheJoin) {
  Conf conf;
  // The blanks around the names are deliberate: both keys must be dropped although neither stands
  // directly against its comma or the end of the text.
  conf.DropFields = makeDropFields(" ruzu.src.as.label , as.label ");
  Record record{{"ruzu.src.as.label", "A"}, {"ruzu.dst.as.label", "B"},
                {"ruzu.src.geo.city.name", "Paris"}};
  Enrich(record, {}, conf, cached::Components{});
  EXPECT_FALSE(record.Contains("as.label"));
  EXPECT_FALSE(record.Contains("ruzu.src.as.label"));
  EXPECT_TRUE(record.Contains("ruzu.dst.as.label"));
  EXPECT_EQ(*record.GetAs<Strings>("geo.city.name"), Strings{"Paris"});
}

}  // namespace
}  // namespace ostrel::decoder::nflow::enrich
