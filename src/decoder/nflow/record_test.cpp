#include "decoder/nflow/record.h"

#include <string>

#include <gtest/gtest.h>

namespace ostrel::decoder::nflow {
namespace {

TEST(Record, SetReplacesAndKeepsInsertionOrder) {
  Record record;
  record.Set("b", uint64_t{1});
  record.Set("a", std::string("x"));
  record.Set("b", uint64_t{2});
  ASSERT_EQ(record.size(), 2u);
  EXPECT_EQ(record.begin()->first, "b");
  EXPECT_EQ(*record.GetAs<uint64_t>("b"), 2u);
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

TEST(InternKey, EqualTextsShareOneStableCopy) {
  std::string built = "ruzu.in.";
  built += "bytes";
  Key first = InternKey(built);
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
  EXPECT_FALSE(IPAddr(std::span<const uint8_t>(five, 4)) == odd);
}

}  // namespace
}  // namespace ostrel::decoder::nflow
