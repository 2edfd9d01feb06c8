/*
 * Checks copying, merging and unfolding with Record as the flat map. Merging and unfolding are
 * mostly driven by tables, whose case name is printed with a failure. Expected nested maps are
 * built by hand from two small helpers and compared as whole trees, so a missing, extra or
 * misplaced name fails. Inputs that must stay as they were are copied first and compared
 * afterwards.
 */
#include "utils/maputils/maputils.h"

#include "record/record.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace ostrel::utils::maputils {
namespace {

using record::IPAddr;
using record::Record;
using record::Strings;
using record::Value;
using NestedMap = BasicNestedMap<Value>;
using NestedValue = BasicNestedValue<Value>;

NestedValue Leaf(Value v) {
  return NestedValue{std::move(v)};
}
// Wraps a map as an entry, so that calls nest as the key does: one call for each dot on the path
// to a value.
NestedValue Map(NestedMap m) {
  return NestedValue{std::move(m)};
}

TEST(Copy, SharesNothingWithTheSource) {
  const Record src{{"a", uint64_t{1}}, {"l", Strings{"x", "y"}}};
  Record copy = Copy(src);
  EXPECT_EQ(copy, src);

  copy.Set("a", uint64_t{2});
  copy.Set("new", true);
  // Changes the list in place. Set only replaces a value, so it would not reveal a copy that
  // shares the list's storage with its source.
  get_if<Strings>(copy.Get("l"))->push_back("z");
  EXPECT_EQ(*src.GetAs<uint64_t>("a"), 1u);
  EXPECT_FALSE(src.Contains("new"));
  EXPECT_EQ(src.GetAs<Strings>("l")->size(), 2u);
}

TEST(Copy, AbsentRecordGivesEmptyRecord) {
  // The cast selects the pointer overload; from a bare nullptr its Map could not be deduced.
  EXPECT_TRUE(Copy(static_cast<const Record*>(nullptr)).empty());
  const Record src{{"a", uint64_t{1}}};
  EXPECT_EQ(Copy(&src), src);
}

TEST(UpdateStr, OverwritesAndKeeps) {
  struct Case {
    std::string_view name;
    Record dst, src, want;
  };
  const std::vector<Case> cases = {
      {"overlap",
       {{"a", uint64_t{1}}, {"b", uint64_t{2}}},
       {{"b", uint64_t{3}}, {"c", uint64_t{4}}},
       {{"a", uint64_t{1}}, {"b", uint64_t{3}}, {"c", uint64_t{4}}}},
      {"empty source", {{"a", uint64_t{1}}}, {}, {{"a", uint64_t{1}}}},
      {"empty destination", {}, {{"a", std::string("x")}}, {{"a", std::string("x")}}},
      // The replacing value may be of another type.
      {"type change", {{"a", uint64_t{1}}}, {{"a", std::string("x")}}, {{"a", std::string("x")}}},
  };
  // Each case is taken by value because UpdateStr writes to its dst and the table is const.
  for (auto c : cases) {
    const Record src_before = c.src;
    UpdateStr(c.dst, c.src);
    EXPECT_EQ(c.dst, c.want) << c.name;
    EXPECT_EQ(c.src, src_before) << c.name;
  }
}

TEST(UpdateStr, IntoItself) {
  Record r{{"a", uint64_t{1}}, {"b", std::string("x")}};
  // Relies on the address check in UpdateStr; without it, Set would be called on the map being
  // iterated.
  UpdateStr(r, r);
  EXPECT_EQ(r, (Record{{"a", uint64_t{1}}, {"b", std::string("x")}}));
}

TEST(DotMapToNest, Unfolds) {
  struct Case {
    std::string_view name;
    Record in;
    NestedMap want;
  };
  // A key with n dots passes through n maps, empty parts included. For "." the dot at 0 makes a
  // map named "", the search from 1 finds no further dot, and the empty rest names the value
  // inside that map.
  const std::vector<Case> cases = {
      {"empty", {}, {}},
      {"two levels",
       {{"ruzu.in.bytes", uint64_t{1}},
        {"ruzu.in.packets", uint64_t{2}},
        {"l4.proto.name", std::string("TCP")}},
       {{"ruzu",
         Map({{"in", Map({{"bytes", Leaf(uint64_t{1})}, {"packets", Leaf(uint64_t{2})}})}})},
        {"l4", Map({{"proto", Map({{"name", Leaf(std::string("TCP"))}})}})}}},
      {"no dot", {{"a", true}}, {{"a", Leaf(true)}}},
      {"trailing dot", {{"a.", uint64_t{5}}}, {{"a", Map({{"", Leaf(uint64_t{5})}})}}},
      {"leading dot", {{".a", uint64_t{5}}}, {{"", Map({{"a", Leaf(uint64_t{5})}})}}},
      {"empty middle part",
       {{"a..b", uint64_t{5}}},
       {{"a", Map({{"", Map({{"b", Leaf(uint64_t{5})}})}})}}},
      {"empty key", {{"", uint64_t{5}}}, {{"", Leaf(uint64_t{5})}}},
      {"dot only", {{".", uint64_t{5}}}, {{"", Map({{"", Leaf(uint64_t{5})}})}}},
      // "a-b" and "a.b" share no map: "a-b" is a name of its own.
      {"similar names",
       {{"a-b", uint64_t{1}}, {"a.b", uint64_t{2}}, {"a.c", uint64_t{3}}},
       {{"a-b", Leaf(uint64_t{1})},
        {"a", Map({{"b", Leaf(uint64_t{2})}, {"c", Leaf(uint64_t{3})}})}}},
      {"values kept",
       {{"x.ip", IPAddr::V4(10, 0, 0, 1)}, {"x.tags", Strings{"a", "b"}}},
       {{"x", Map({{"ip", Leaf(IPAddr::V4(10, 0, 0, 1))}, {"tags", Leaf(Strings{"a", "b"})}})}}},
  };
  for (const auto& c : cases) {
    const Record before = c.in;
    auto got = DotMapToNest(c.in);
    // Ends the test on a failure, since the next check dereferences the result; the error is read
    // only when there is one.
    ASSERT_TRUE(got.has_value()) << c.name << ": " << got.error();
    EXPECT_TRUE(*got == c.want) << c.name;
    EXPECT_EQ(c.in, before) << c.name;
  }
}

TEST(DotMapToNest, Conflicts) {
  struct Case {
    std::string_view name;
    Record in;
    std::string_view want;
  };
  // The first two cases hold the same keys in opposite order and expect different messages, so
  // they rely on Record iterating in the order written. In the "empty part" case, "a..b" enters
  // the map "a", then finds a value under ""; the message quotes the key up to its second dot,
  // "a.".
  const std::vector<Case> cases = {
      // The value comes first: the longer key finds it in its way.
      {"value then deeper key",
       {{"ruzu.in", uint64_t{1}}, {"ruzu.in.bytes", uint64_t{2}}},
       "key=ruzu.in is not an object"},
      // The map comes first: the shorter key finds its place taken.
      {"deeper key then value",
       {{"ruzu.in.bytes", uint64_t{2}}, {"ruzu.in", uint64_t{1}}},
       "key=ruzu.in already exists"},
      {"top-level value", {{"a", uint64_t{1}}, {"a.b.c", uint64_t{2}}}, "key=a is not an object"},
      {"value two levels up",
       {{"a.b", uint64_t{1}}, {"a.b.c.d", uint64_t{2}}},
       "key=a.b is not an object"},
      {"empty part", {{"a.", uint64_t{1}}, {"a..b", uint64_t{2}}}, "key=a. is not an object"},
      {"empty part taken", {{"a..b", uint64_t{1}}, {"a.", uint64_t{2}}}, "key=a. already exists"},
  };
  for (const auto& c : cases) {
    auto got = DotMapToNest(c.in);
    // Must end the test when it fails: error() may be read only if the result holds no value.
    ASSERT_FALSE(got.has_value()) << c.name;
    EXPECT_EQ(got.error(), c.want) << c.name;
  }
}

}  // namespace
}  // namespace ostrel::utils::maputils
