/*
 * Checks that renaming rules turn an input record into the expected one, both through the plain
 * rule list and through the prepared index. Both tests share one parameterized fixture, so the
 * cases of both suites run through each of them. The first suite covers single moves and
 * conversions, the second rules that feed or undo one another, where the index could most easily
 * stray from the list. A new case in either suite is thereby checked both ways.
 */
#include "outputs/schemamap/schemamap.h"

#include <gtest/gtest.h>

namespace ostrel::outputs::schemamap {
namespace {

using record::Text;
using record::Value;

struct Case {
  std::string_view name;
  std::vector<SchemaMap> rules;
  Record in;
  Record want;
};

class ApplyTest : public ::testing::TestWithParam<Case> {};

TEST_P(ApplyTest, MovesAndConverts) {
  // A copy, because the rules change the record in place and the parameter is const.
  Record record = GetParam().in;
  EXPECT_EQ(ApplySchemaMaps(GetParam().rules, record), GetParam().want);
}

const std::map<std::string, std::string> kMsToNs = {{"precision.source", "ms"},
                                                    {"precision.target", "ns"}};

// Lower-casing maps each code point by itself: the last sigma of a word becomes σ, not the final
// form ς. The literals with \xff are split because a hex escape would otherwise take the B after
// it as another digit. Converting 1500 ms gives 1500000000 ns.
INSTANTIATE_TEST_SUITE_P(
    SchemaMap, ApplyTest,
    ::testing::Values(
        Case{"RenameRemovesTheSource", {{"a.b", "x.y", {}, {}}},
             {{"a.b", uint64_t{7}}, {"c", uint64_t{1}}},
             {{"x.y", uint64_t{7}}, {"c", uint64_t{1}}}},
        Case{"MissingSourceIsPassedOver", {{"a.b", "x.y", {"lowercase"}, {}}},
             {{"c", uint64_t{1}}}, {{"c", uint64_t{1}}}},
        Case{"TargetIsOverwritten", {{"a", "t", {}, {}}},
             {{"a", uint64_t{1}}, {"t", uint64_t{9}}}, {{"t", uint64_t{1}}}},
        Case{"LaterRuleWithTheSameTargetWins", {{"a", "t", {}, {}}, {"b", "t", {}, {}}},
             {{"a", uint64_t{1}}, {"b", uint64_t{2}}}, {{"t", uint64_t{2}}}},
        Case{"LowercaseAscii", {{"p", "q", {"lowercase"}, {}}},
             {{"p", Text("TCP")}}, {{"q", Text("tcp")}}},
        Case{"LowercaseUnicode", {{"p", "q", {"lowercase"}, {}}},
             {{"p", Text("ÄÖÜ ΣΑΣ Straße")}}, {{"q", Text("äöü σασ straße")}}},
        Case{"LowercaseKeepsInvalidBytes", {{"p", "q", {"lowercase"}, {}}},
             {{"p", Text("A\xff" "B")}}, {{"q", Text("a\xff" "b")}}},
        Case{"TimeTicksMsToNs", {{"d", "e", {"timetickconv"}, kMsToNs}},
             {{"d", uint64_t{1500}}}, {{"e", uint64_t{1500000000}}}},
        Case{"TimeTicksWithoutOptionsLeavesTheCount", {{"d", "e", {"timetickconv"}, {}}},
             {{"d", uint64_t{1500}}}, {{"e", uint64_t{1500}}}},
        Case{"UnknownTransformationIsPassedOver", {{"p", "q", {"uppercase"}, {}}},
             {{"p", Text("Ab")}}, {{"q", Text("Ab")}}},
        Case{"WrongTypeIsMovedUnchanged",
             {{"p", "q", {"lowercase"}, {}}, {"d", "e", {"timetickconv"}, kMsToNs}},
             {{"p", uint64_t{5}}, {"d", Text("X")}}, {{"q", uint64_t{5}}, {"e", Text("X")}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The indexed rules give the very record of the plain list, keys in the
// same order.
std::vector<std::pair<std::string, Value>> Entries(const Record& record) {
  // A vector compares element by element, so two records with the same entries in another order
  // come out different.
  std::vector<std::pair<std::string, Value>> out;
  for (const auto& entry : record) out.emplace_back(std::string(entry.first.view()), entry.second);
  return out;
}

// Each form works on its own copy of the input. The indexed result is compared with the expected
// record and then, entry by entry, with the plain one.
TEST_P(ApplyTest, TheIndexGivesTheSameRecord) {
  const SchemaMaps maps(GetParam().rules);
  Record plain = GetParam().in;
  Record indexed = GetParam().in;
  ApplySchemaMaps(GetParam().rules, plain);
  EXPECT_EQ(ApplySchemaMaps(maps, indexed), GetParam().want);
  EXPECT_EQ(Entries(indexed), Entries(plain));
}

// In the first case the record comes without b, so the index must try the second rule because an
// earlier one writes b. With the rules swapped, b is looked for before it exists and the value
// stays there. When a key is overwritten and then moved, the new value counts: 2 ms replaces 5 and
// becomes 2000000 ns.
INSTANTIATE_TEST_SUITE_P(
    Chains, ApplyTest,
    ::testing::Values(
        Case{"AnEarlierTargetIsALaterSource", {{"a", "b", {}, {}}, {"b", "c", {}, {}}},
             {{"a", uint64_t{1}}, {"z", uint64_t{0}}}, {{"c", uint64_t{1}}, {"z", uint64_t{0}}}},
        Case{"ALaterTargetIsNoEarlierSource", {{"b", "c", {}, {}}, {"a", "b", {}, {}}},
             {{"a", uint64_t{1}}}, {{"b", uint64_t{1}}}},
        Case{"TheSameSourceTwiceMovesOnce", {{"a", "x", {}, {}}, {"a", "y", {}, {}}},
             {{"a", uint64_t{1}}}, {{"x", uint64_t{1}}}},
        Case{"BackToTheSource", {{"a", "b", {"lowercase"}, {}}, {"b", "a", {}, {}}},
             {{"a", Text("AB")}, {"b", uint64_t{2}}}, {{"a", Text("ab")}}},
        Case{"AKeyTheRecordHadIsReplacedThenMoved",
             {{"a", "t", {}, {}}, {"t", "u", {"timetickconv"}, kMsToNs}},
             {{"t", uint64_t{5}}, {"a", uint64_t{2}}}, {{"u", uint64_t{2000000}}}},
        Case{"NoRuleMatches", {{"a", "b", {}, {}}, {"b", "c", {}, {}}},
             {{"x", uint64_t{1}}}, {{"x", uint64_t{1}}}},
        Case{"NoRules", {}, {{"x", uint64_t{1}}}, {{"x", uint64_t{1}}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrel::outputs::schemamap
