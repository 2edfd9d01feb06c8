#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "decoder/nflow/translate/handlers.h"
#include "decoder/nflow/translate/handlers.h"
#include "decoder/nflow/translate/rows_testsupport.h"

namespace ostrel::decoder::nflow::translate {
namespace {

// Every kind once: across the spans and beside the frame's own rows, since
// one lookup serves them all.
TEST(OwnRows, KindsAreUniqueAndNotTheFramesOwn) {
  std::set<std::string_view> frame;
  for (const Handling& row : Handlings()) frame.insert(row.kind);
  std::set<std::string_view> seen;
  for (std::span<const Handling> rows : testing::OwnSpans()) {
    for (const Handling& row : rows) {
      EXPECT_FALSE(row.kind.empty());
      EXPECT_TRUE(seen.insert(row.kind).second) << "twice: " << row.kind;
      EXPECT_FALSE(frame.contains(row.kind)) << "also a row of the frame: " << row.kind;
      EXPECT_NE(row.handle, nullptr) << row.kind;
    }
  }
}

// The kinds of each class, with the frame's "l4_proto" and "tcp_flags".
TEST(OwnRows, EveryKindOfEachClassHasARow) {
  struct Count {
    std::string_view what;
    std::span<const Handling> rows;
    size_t want;
  };
  const Count counts[] = {
      // 201 enumeration labels less "l4_proto", plus "vmware_sess_flags".
      {"labels", LabelRows(), 201},
      {"identifiers and dropped kinds", IdRows(), 55},
      // 12 flag words less "tcp_flags", and the nine of NetScaler.
      {"flag words", FlagRows(), 20},
      {"options and bit fields", OptionRows(), 5},
  };
  for (const Count& c : counts) EXPECT_EQ(c.rows.size(), c.want) << c.what;
}

// A label kind without its table would name every code unknown.
TEST(OwnRows, LabelKindsReadATable) {
  for (const Handling& row : LabelRows()) {
    EXPECT_TRUE(row.table.labels != nullptr || row.table.details != nullptr) << row.kind;
    EXPECT_FALSE(row.suffixes[0].empty()) << row.kind;
  }
  for (std::string_view kind : {"tcp_options", "anonym_flags", "multicast_bits"}) {
    const Handling& row = testing::Row(testing::OwnSpans(), kind);
    EXPECT_NE(row.table.labels, nullptr) << kind;
  }
}

}  // namespace
}  // namespace ostrel::decoder::nflow::translate
