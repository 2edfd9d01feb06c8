#pragma once

// Test support for packed records: whether an unpacked record is the one
// that was packed, entry by entry and in how its texts are held.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record/record.h"

namespace ostrel::record::testing {

// The storage of a value's texts, in order; empty for other kinds.
inline std::vector<Text::Storage> Holdings(const Value& value) {
  std::vector<Text::Storage> held;
  if (const Text* text = get_if<Text>(&value)) held.push_back(text->storage());
  if (const Strings* items = get_if<Strings>(&value)) {
    for (const Text& item : *items) held.push_back(item.storage());
  }
  return held;
}

// Equal entries in the same iteration order, with the same parts, and
// every text held the same way.
inline void ExpectSame(const Record& got, const Record& want, const std::string& where) {
  EXPECT_EQ(got.SharedBaseOf(), want.SharedBaseOf()) << where;
  EXPECT_EQ(got.HiddenBaseMask(), want.HiddenBaseMask()) << where;
  ASSERT_EQ(got.OwnSize(), want.OwnSize()) << where;
  ASSERT_EQ(got.size(), want.size()) << where;
  auto g = got.begin();
  for (auto w = want.begin(); w != want.end(); ++w, ++g) {
    EXPECT_EQ(g->first.view(), w->first.view()) << where;
    EXPECT_EQ(g->first.data(), w->first.data()) << where << ": keys stay the process's own";
    EXPECT_TRUE(g->second == w->second) << where << " key " << w->first;
    EXPECT_EQ(Holdings(g->second), Holdings(w->second)) << where << " key " << w->first;
  }
  EXPECT_EQ(got, want) << where;
  // The record is whole again: its keys are found.
  for (const auto& [key, value] : want) {
    const Value* found = got.Get(key);
    ASSERT_NE(found, nullptr) << where << " key " << key;
    EXPECT_TRUE(*found == value) << where << " key " << key;
  }
}

}  // namespace ostrel::record::testing
