/*
 * Exercises the code, detail, text and nested lookup tables against small hand-laid data, and
 * feeds the row checker both good and faulty rows. A table is built over one run of characters
 * plus rows that give offsets and lengths into it, so each expected label depends on those numbers
 * matching the text. Lookups answer with an optional, empty when the key is absent. The replaced
 * global allocation functions feed one counter, which the allocation test reads before and after a
 * batch of lookups.
 */
#include "decoder/enum/enum.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "decoder/enum/table_check.h"

// Counts every allocation of this test program, so that a test can show that
// lookups allocate nothing.
namespace {
std::atomic<size_t> g_allocations{0};
}  // namespace

// The default array form of new forwards here, so arrays are counted as well as single objects.
void* operator new(size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like exhausted memory here, so a request for zero
  // bytes asks for one.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
// The memory comes from malloc, so this sized form must also end in free, just like the unsized
// one.
void operator delete(void* p, size_t) noexcept {
  std::free(p);
}

namespace ostrel::decoder::enums {
namespace {

using std::string_view_literals::operator""sv;
constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();

// A run of codes from 3 to 6 without a gap, then scattered codes up to the
// largest one, so that lookups take both the index and the search path.
constexpr char kMixedText[] =
    "three"
    "four"
    "five"
    "six"
    "nine"
    "two hundred"
    "Reserved"
    "max";
// Each row is code, offset, length. The offset is the sum of the text lengths before it: "two
// hundred" starts at 5 + 4 + 4 + 3 + 4 = 20 and has 11 characters. Changing a text shifts the
// offsets of all later rows.
constexpr CodeLabel kMixedRows[] = {
    {3, 0, 5},  {4, 5, 4},     {5, 9, 4},      {6, 13, 3},
    {9, 16, 4}, {200, 20, 11}, {65535, 31, 8}, {kMax, 39, 3},
};
constexpr CodeTable kMixed{kMixedText, kMixedRows};

// Lookups work at compile time too: the table is constant data.
static_assert(kMixed.Lookup(5) == "five"sv);
static_assert(!kMixed.Lookup(7).has_value());

TEST(CodeTableTest, FindsExactlyItsOwnRows) {
  struct Case {
    uint64_t code;
    std::optional<std::string_view> want;
  };
  // The absent codes sit next to present ones: 2 and 7 border the run, 8 and 10 surround 9, 199
  // and 201 surround 200, and kMax - 1 lies just under the last row. An off-by-one in either path
  // shows up here.
  const Case cases[] = {
      {3, "three"},
      {6, "six"},
      {9, "nine"},
      {200, "two hundred"},
      {65535, "Reserved"},
      {kMax, "max"},
      {0, std::nullopt},
      {2, std::nullopt},
      {7, std::nullopt},
      {8, std::nullopt},
      {10, std::nullopt},
      {199, std::nullopt},
      {201, std::nullopt},
      {65536, std::nullopt},
      {kMax - 1, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kMixed.Lookup(c.code), c.want) << "code " << c.code;
    EXPECT_EQ(kMixed.Contains(c.code), c.want.has_value()) << "code " << c.code;
  }
  EXPECT_EQ(kMixed.size(), 8u);
  // An empty string from CheckRows means that it found no fault.
  EXPECT_EQ(tablecheck::CheckRows(&kMixed), "");
}

TEST(CodeTableTest, CodeBelowFirstRowFindsNothing) {
  // The index path subtracts the first code; codes below it must not wrap
  // into the run.
  static constexpr char text[] = "ab";
  static constexpr CodeLabel rows[] = {{100, 0, 1}, {101, 1, 1}};
  static constexpr CodeTable table{text, rows};
  // In unsigned arithmetic 99 - 100 gives kMax and 0 - 100 gives kMax - 99, both far beyond the
  // last index, 1.
  for (uint64_t code : {uint64_t{0}, uint64_t{99}, kMax, kMax - 98}) {
    EXPECT_FALSE(table.Contains(code)) << code;
  }
  EXPECT_EQ(table.Lookup(101), "b");
}

TEST(CodeTableTest, EmptyTableFindsNothing) {
  constexpr CodeTable empty;
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(empty.size(), 0u);
  EXPECT_EQ(empty.Lookup(0), std::nullopt);
  EXPECT_EQ(empty.Lookup(kMax), std::nullopt);
}

TEST(CodeTableTest, LabelsKeepTheirBlanks) {
  static constexpr char text[] =
      "See Other "
      " lead";
  // The lengths count the blanks: "See Other " takes 10 characters with its trailing one, so "
  // lead" starts at 10 and takes 5.
  static constexpr CodeLabel rows[] = {{303, 0, 10}, {304, 10, 5}};
  static constexpr CodeTable table{text, rows};
  EXPECT_EQ(table.Lookup(303), "See Other ");
  EXPECT_EQ(table.Lookup(304), " lead");
}

TEST(DetailTest, GivesBothColumns) {
  static constexpr char text[] =
      "TCP"
      "Transmission Control Protocol (TCP)"
      "CBT"
      "CBT";
  // Each row is code, offset, label length, detail length. The detail has no offset of its own
  // because it directly follows the label: for code 6 it starts at 0 + 3 and ends at 3 + 35 = 38,
  // where the next row begins. That is why "CBT" is stored twice.
  static constexpr DetailRow rows[] = {{6, 0, 3, 35}, {7, 38, 3, 3}};
  static constexpr Detail table{text, rows};
  std::optional<DetailEntry> tcp = table.Lookup(6);
  // ASSERT leaves the test on failure, so the optional is not dereferenced while empty.
  ASSERT_TRUE(tcp.has_value());
  EXPECT_EQ(tcp->Label, "TCP");
  EXPECT_EQ(tcp->Detail, "Transmission Control Protocol (TCP)");
  std::optional<DetailEntry> cbt = table.Lookup(7);
  ASSERT_TRUE(cbt.has_value());
  EXPECT_EQ(cbt->Label, "CBT");
  EXPECT_EQ(cbt->Detail, "CBT");
  EXPECT_FALSE(table.Lookup(8).has_value());
  EXPECT_EQ(tablecheck::CheckRows(&table), "");
}

constexpr char kText[] =
    "DCCP:9"
    "discard (DCCP/9)"
    "TCP:443"
    "https (TCP/443)"
    "TCP:80"
    "http (TCP/80)"
    "UDP:443"
    "https (UDP/443)";
// Each row is offset, key length, label length, with the label right after its key. The second row
// has its key at 22 and its label at 22 + 7 = 29, ending at 44. Keys ascend by bytes, not by port
// number: "TCP:443" precedes "TCP:80" because '4' is less than '8'.
constexpr TextLabel kTextRows[] = {{0, 6, 16}, {22, 7, 15}, {44, 6, 13}, {63, 7, 15}};
constexpr TextTable kTextTable{kText, kTextRows};

TEST(TextTableTest, MatchesKeysByteForByte) {
  struct Case {
    std::string_view key;
    std::optional<std::string_view> want;
  };
  // The last key is built with an explicit length of 8 to keep its NUL byte; built from the
  // literal alone, it would end at the NUL and match "TCP:443".
  const Case cases[] = {
      {"TCP:443", "https (TCP/443)"}, {"UDP:443", "https (UDP/443)"},
      {"DCCP:9", "discard (DCCP/9)"}, {"TCP:80", "http (TCP/80)"},
      {"tcp:443", std::nullopt},      {"TCP:0443", std::nullopt},
      {"TCP: 443", std::nullopt},     {"TCP/443", std::nullopt},
      {"TCP:443 ", std::nullopt},     {"TCP:44", std::nullopt},
      {"TCP:4430", std::nullopt},     {"", std::nullopt},
      {"ZZZ:1", std::nullopt},        {std::string_view("TCP:443\0", 8), std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kTextTable.Lookup(c.key), c.want) << "key '" << c.key << "'";
  }
  EXPECT_EQ(tablecheck::CheckRows(&kTextTable), "");
}

TEST(TextTableTest, EmptyTableFindsNothing) {
  constexpr TextTable empty;
  EXPECT_EQ(empty.Lookup("TCP:443"), std::nullopt);
  EXPECT_EQ(empty.size(), 0u);
}

constexpr char kNestedText[] =
    "Network Unreachable"
    "Don't Fragment Set"
    "Router Advertisement"
    "Does Not Route";
constexpr CodeLabel kNested3[] = {{0, 0, 19}, {4, 19, 18}};
// Both inner tables share one text, so these offsets continue after the 19 + 18 = 37 characters
// used by the rows above.
constexpr CodeLabel kNested9[] = {{0, 37, 20}, {16, 57, 14}};
constexpr NestedRow kNestedRows[] = {{3, CodeTable{kNestedText, kNested3}},
                                     {9, CodeTable{kNestedText, kNested9}}};
constexpr NestedTable kNested{kNestedRows};

TEST(NestedTableTest, LooksUpOuterThenInner) {
  struct Case {
    uint64_t outer;
    uint64_t inner;
    std::optional<std::string_view> want;
  };
  const Case cases[] = {
      {3, 4, "Don't Fragment Set"}, {3, 0, "Network Unreachable"},
      {9, 16, "Does Not Route"},    {9, 1, std::nullopt},  // outer present, inner absent
      {19, 0, std::nullopt},                               // outer absent
      {0, 0, std::nullopt},         {kMax, 4, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kNested.Lookup(c.outer, c.inner), c.want) << c.outer << "/" << c.inner;
  }
  EXPECT_EQ(tablecheck::CheckRows(&kNested), "");
}

// An absent outer code yields a table that finds nothing, so a caller can chain Inner and Lookup
// without testing the outer code first.
TEST(NestedTableTest, AbsentOuterGivesAnEmptyInnerTable) {
  EXPECT_FALSE(kNested.Contains(19));
  CodeTable inner = kNested.Inner(19);
  EXPECT_TRUE(inner.empty());
  EXPECT_EQ(inner.Lookup(0), std::nullopt);
  EXPECT_EQ(kNested.Inner(3).Lookup(4), "Don't Fragment Set");
}

TEST(NestedTableTest, CountsOuterAndInnerRows) {
  EXPECT_EQ(kNested.size(), 2u);
  EXPECT_EQ(kNested.inner_size(), 4u);
}

// The check that guards every generated table must catch the faults a
// generator can make.
TEST(TableCheckTest, ReportsFaultyRows) {
  static constexpr char text[] = "abc";
  static constexpr CodeLabel unsorted[] = {{5, 0, 1}, {4, 1, 1}};
  static constexpr CodeLabel duplicate[] = {{4, 0, 1}, {4, 1, 1}};
  // Offset 2 plus length 2 ends at 4, but the text has 3 characters; the literal's terminating NUL
  // must not count as text.
  static constexpr CodeLabel outside[] = {{4, 2, 2}};
  static constexpr CodeLabel empty_label[] = {{4, 1, 0}};
  static constexpr CodeTable unsorted_table{text, unsorted};
  static constexpr CodeTable duplicate_table{text, duplicate};
  static constexpr CodeTable outside_table{text, outside};
  static constexpr CodeTable empty_label_table{text, empty_label};
  EXPECT_NE(tablecheck::CheckRows(&unsorted_table), "");
  EXPECT_NE(tablecheck::CheckRows(&duplicate_table), "");
  EXPECT_NE(tablecheck::CheckRows(&outside_table), "");
  EXPECT_NE(tablecheck::CheckRows(&empty_label_table), "");

  static constexpr char keys[] =
      "b"
      "1"
      "a"
      "2";
  // The keys read "b" then "a", so they descend. In the next array the row ends at 2 + 1 + 5 = 8,
  // past the 4 characters.
  static constexpr TextLabel unsorted_keys[] = {{0, 1, 1}, {2, 1, 1}};
  static constexpr TextLabel keys_outside[] = {{2, 1, 5}};
  static constexpr TextTable unsorted_text{keys, unsorted_keys};
  static constexpr TextTable outside_text{keys, keys_outside};
  EXPECT_NE(tablecheck::CheckRows(&unsorted_text), "");
  EXPECT_NE(tablecheck::CheckRows(&outside_text), "");

  // The label alone fits, but label and detail together end at 0 + 2 + 2 = 4, past the 3
  // characters.
  static constexpr DetailRow detail_outside[] = {{1, 0, 2, 2}};
  static constexpr Detail detail_table{text, detail_outside};
  EXPECT_NE(tablecheck::CheckRows(&detail_table), "");
}

TEST(LookupTest, AllocatesNothing) {
  static constexpr char text[] = "ab";
  static constexpr DetailRow detail_rows[] = {{1, 0, 1, 1}};
  static constexpr Detail detail{text, detail_rows};
  const size_t before = g_allocations.load();
  // Summing the results uses every lookup's answer, and the final check on the sum shows that the
  // loop did not consist of misses alone.
  size_t hits = 0;
  for (uint64_t code = 0; code < 1000; ++code) {
    hits += kMixed.Lookup(code).has_value();
    hits += detail.Lookup(code).has_value();
    hits += kNested.Lookup(code % 10, code % 20).has_value();
  }
  hits += kTextTable.Lookup("TCP:443").has_value();
  hits += kTextTable.Lookup("UDP:1").has_value();
  // The counter covers the whole process, so an allocation by any other thread during the loop
  // would also fail this.
  EXPECT_EQ(g_allocations.load(), before);
  EXPECT_GT(hits, 0u);
}

TEST(LookupTest, ConcurrentReadersSeeTheSameRows) {
  constexpr int kThreads = 8;
  std::vector<std::thread> threads;
  std::atomic<int> mismatches{0};
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&mismatches] {
      for (int round = 0; round < 2000; ++round) {
        // An empty optional compares unequal to a string_view, so a lookup that wrongly finds
        // nothing counts as a mismatch too.
        if (kMixed.Lookup(9) != "nine"sv || kMixed.Lookup(7).has_value() ||
            kTextTable.Lookup("TCP:80") != "http (TCP/80)"sv ||
            kNested.Lookup(3, 4) != "Don't Fragment Set"sv) {
          mismatches.fetch_add(1);
        }
      }
    });
  }
  // The threads hold a reference to mismatches, so they must finish before it is read and goes out
  // of scope. Destroying a std::thread that is still joinable would end the program.
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(mismatches.load(), 0);
}

}  // namespace
}  // namespace ostrel::decoder::enums
