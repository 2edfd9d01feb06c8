/*
 * Tests the record container, key interning and address values. Small records check replacement,
 * order, erasing and equality, while one large record crowds the filter so that lookups must also
 * be right when it cannot rule a key out. Interned views are checked after their source text has
 * changed.
 */
#include "decoder/nflow/record.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace ostrel::decoder::nflow {
namespace {

TEST(Record, SetReplacesAndKeepsInsertionOrder) {
  Record record;
  record.Set("b", uint64_t{1});
  record.Set("a", std::string("x"));
  record.Set("b", uint64_t{2});
  ASSERT_EQ(record.size(), 2u);
  // The second Set of "b" changes the value in place, so "b" still comes first.
  EXPECT_EQ(record.begin()->first, "b");
  EXPECT_EQ(*record.GetAs<uint64_t>("b"), 2u);
  // GetAs converts nothing: a stored uint64_t read as int64_t gives null.
  EXPECT_EQ(record.GetAs<int64_t>("b"), nullptr);
}

TEST(Record, SetIfAbsentKeepsTheFirstValue) {
  Record record;
  EXPECT_TRUE(record.SetIfAbsent("k", uint64_t{1}));
  EXPECT_FALSE(record.SetIfAbsent("k", uint64_t{2}));
  EXPECT_EQ(*record.GetAs<uint64_t>("k"), 1u);
}

TEST(Record, EraseAndEquality) {
  Record a{{"x", uint64_t{1}}, {"y", true}};
  Record b{{"y", true}, {"x", uint64_t{1}}};
  EXPECT_EQ(a, b);
  EXPECT_TRUE(a.Erase("x"));
  EXPECT_FALSE(a.Erase("x"));
  EXPECT_FALSE(a == b);
}

// Many keys, keys alike in length and in their first and last eight bytes,
// short and empty keys: each is found, replaced and never held twice,
// through copies, erasing and clearing.
TEST(Record, KeysStayDistinctHoweverAlike) {
  std::vector<std::string> texts = {"", "a", "ab", "abcdefg", "abcdefgh"};
  for (int i = 0; i < 300; ++i) {
    texts.push_back("ruzu.src." + std::to_string(i) + ".addr");
    // These ten keys are 24 bytes long, start with "ruzu.src" and end with ".v4.addr", so they
    // hash alike and only the full comparison separates them.
    texts.push_back("ruzu.src.ip.ad" + std::to_string(i % 10) + "x.v4.addr");  // same edges
  }
  std::vector<Key> keys;
  for (const std::string& t : texts) keys.push_back(InternKey(t));
  std::sort(keys.begin(), keys.end());
  // Each of those ten was pushed 30 times; without repeats 315 keys remain, and the index of each
  // serves as its value.
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());

  Record record;
  for (size_t i = 0; i < keys.size(); ++i) record.Set(keys[i], uint64_t{i});
  ASSERT_EQ(record.size(), keys.size());
  for (size_t i = 0; i < keys.size(); ++i) {
    // A key built anew, not the interned view, must find the same entry.
    const std::string copy(keys[i]);
    ASSERT_NE(record.GetAs<uint64_t>(copy), nullptr) << copy;
    EXPECT_EQ(*record.GetAs<uint64_t>(copy), i);
    record.Set(copy, uint64_t{i + 1});
    EXPECT_FALSE(record.SetIfAbsent(copy, uint64_t{0}));
  }
  EXPECT_EQ(record.size(), keys.size());
  EXPECT_EQ(record.Get("ruzu.src.999.addr"), nullptr);

  Record copy = record;
  copy.Set("only.in.the.copy", true);
  EXPECT_FALSE(record.Contains("only.in.the.copy"));
  EXPECT_TRUE(copy.Contains("only.in.the.copy"));

  EXPECT_TRUE(record.Erase(keys[7]));
  // The erased key's filter bits are still set, so the scan has to report it absent.
  EXPECT_FALSE(record.Contains(keys[7]));
  record.Set(keys[7], uint64_t{70});
  EXPECT_EQ(*record.GetAs<uint64_t>(keys[7]), 70u);
  EXPECT_EQ(record.size(), keys.size());

  // Clearing must reset entries and filter together; the same key then counts as new.
  record.clear();
  EXPECT_FALSE(record.Contains(keys[7]));
  EXPECT_TRUE(record.SetIfAbsent(keys[7], uint64_t{1}));
  EXPECT_EQ(record.size(), 1u);
}

TEST(InternKey, EqualTextsShareOneStableCopy) {
  std::string built = "ruzu.in.";
  built += "bytes";
  Key first = InternKey(built);
  // Overwriting the source shows that `first` views the stored copy, not `built`.
  built.assign("overwritten");
  Key second = InternKey("ruzu.in.bytes");
  EXPECT_EQ(first, "ruzu.in.bytes");
  EXPECT_EQ(first.data(), second.data());
}

TEST(IPAddr, KeepsOddLengthsForEncodersToRefuse) {
  const uint8_t five[5] = {1, 2, 3, 4, 5};
  IPAddr odd(five);
  EXPECT_EQ(odd.len, 5);
  EXPECT_EQ(odd.Span().size(), 5u);
  EXPECT_EQ(IPAddr(std::span<const uint8_t>(five, 4)), IPAddr::V4(1, 2, 3, 4));
  // The first four bytes agree, but lengths 4 and 5 make the addresses unequal.
  EXPECT_FALSE(IPAddr(std::span<const uint8_t>(five, 4)) == odd);
}

}  // namespace
}  // namespace ostrel::decoder::nflow
