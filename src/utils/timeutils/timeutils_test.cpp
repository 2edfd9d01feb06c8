#include "utils/timeutils/timeutils.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include <gtest/gtest.h>

namespace ostrel::utils::timeutils {
namespace {

constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();

TEST(ParseUnit, ExactWordsOnly) {
  const struct {
    std::string_view word;
    std::optional<Unit> want;
  } cases[] = {
      {"sec", Unit::kSec},
      {"ds", Unit::kDs},
      {"cs", Unit::kCs},
      {"ms", Unit::kMs},
      {"us", Unit::kUs},
      {"ns", Unit::kNs},
      {"", std::nullopt},
      {"s", std::nullopt},
      {"se", std::nullopt},
      {"secs", std::nullopt},
      {"Sec", std::nullopt},
      {"SEC", std::nullopt},
      {"MS", std::nullopt},
      {"Ms", std::nullopt},
      {"mS", std::nullopt},
      {" ms", std::nullopt},
      {"ms ", std::nullopt},
      {"mss", std::nullopt},
      {"ps", std::nullopt},
      {"xs", std::nullopt},
      {"mn", std::nullopt},
      {"min", std::nullopt},
      {"µs", std::nullopt},
      {std::string_view("ms\0", 3), std::nullopt},
      {std::string_view("sec\0", 4), std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseUnit(c.word), c.want) << '"' << c.word << '"';
  }
}

struct ConvCase {
  uint64_t value;
  std::string_view from;
  std::string_view to;
  uint64_t want;
};

// Every result is checked through the text form and through the parsed-unit
// form, so the two cannot drift apart.
void CheckBothForms(const ConvCase& c) {
  EXPECT_EQ(TimeTicksConv(c.value, c.from, c.to), c.want)
      << c.value << " " << c.from << " -> " << c.to;
  const std::optional<Unit> from = ParseUnit(c.from);
  const std::optional<Unit> to = ParseUnit(c.to);
  EXPECT_EQ(TimeTicksConv(c.value, from, to), c.want)
      << "parsed: " << c.value << " " << c.from << " -> " << c.to;
  if (from && to) {
    EXPECT_EQ(TimeTicksConv(c.value, *from, *to), c.want)
        << "units: " << c.value << " " << c.from << " -> " << c.to;
  }
}

// The ratio between every pair of units.
TEST(TimeTicksConv, EveryPairOfUnits) {
  const struct {
    std::string_view from;
    std::string_view to;
    uint64_t ratio;  // how many `to` units make one `from` unit, or the reverse
    bool finer;      // whether `to` is the finer unit
  } pairs[] = {
      {"sec", "ds", 10, true},         {"sec", "cs", 100, true},
      {"sec", "ms", 1000, true},       {"sec", "us", 1000000, true},
      {"sec", "ns", 1000000000, true}, {"ds", "cs", 10, true},
      {"ds", "ms", 100, true},         {"ds", "us", 100000, true},
      {"ds", "ns", 100000000, true},   {"cs", "ms", 10, true},
      {"cs", "us", 10000, true},       {"cs", "ns", 10000000, true},
      {"ms", "us", 1000, true},        {"ms", "ns", 1000000, true},
      {"us", "ns", 1000, true},        {"ds", "sec", 10, false},
      {"cs", "sec", 100, false},       {"ms", "sec", 1000, false},
      {"us", "sec", 1000000, false},   {"ns", "sec", 1000000000, false},
      {"cs", "ds", 10, false},         {"ms", "ds", 100, false},
      {"us", "ds", 100000, false},     {"ns", "ds", 100000000, false},
      {"ms", "cs", 10, false},         {"us", "cs", 10000, false},
      {"ns", "cs", 10000000, false},   {"us", "ms", 1000, false},
      {"ns", "ms", 1000000, false},    {"ns", "us", 1000, false},
  };
  for (const auto& p : pairs) {
    if (p.finer) {
      CheckBothForms({0, p.from, p.to, 0});
      CheckBothForms({1, p.from, p.to, p.ratio});
      CheckBothForms({7, p.from, p.to, 7 * p.ratio});
    } else {
      CheckBothForms({0, p.from, p.to, 0});
      CheckBothForms({p.ratio, p.from, p.to, 1});
      CheckBothForms({p.ratio / 2 - 1, p.from, p.to, 0});
      CheckBothForms({p.ratio / 2, p.from, p.to, 1});      // exactly a half
      CheckBothForms({p.ratio * 5 / 2, p.from, p.to, 3});  // 2.5 rounds up
      CheckBothForms({p.ratio * 5 / 2 - 1, p.from, p.to, 2});
      CheckBothForms({p.ratio * 7, p.from, p.to, 7});
    }
  }
}

TEST(TimeTicksConv, Rounding) {
  const ConvCase cases[] = {
      {1500, "ms", "sec", 2},
      {1499, "ms", "sec", 1},
      {499, "ms", "sec", 0},
      {500, "ms", "sec", 1},
      {2500, "ms", "sec", 3},  // halves go away from zero, not to even
      {15, "cs", "ds", 2},
      {14, "cs", "ds", 1},
      {25, "cs", "ds", 3},
      {1234567891, "ns", "us", 1234568},
      {1234567499, "ns", "us", 1234567},
      {1700000000123, "ms", "sec", 1700000000},
      {1700000000500, "ms", "sec", 1700000001},
  };
  for (const ConvCase& c : cases) CheckBothForms(c);
}

TEST(TimeTicksConv, LargeValues) {
  const ConvCase cases[] = {
      {3, "sec", "ns", 3000000000},
      // Towards a finer unit the product wraps around at 2^64.
      {kMax, "sec", "ms", 18446744073709550616u},
      {kMax, "sec", "ns", 18446744072709551616u},
      {uint64_t{1} << 63, "ms", "us", 0},
      {18446744073709551, "ms", "us", 18446744073709551000u},
      // The same unit keeps every value, even those a double cannot hold.
      {kMax, "ns", "ns", kMax},
      {kMax - 1, "sec", "sec", kMax - 1},
      {9007199254740993, "ms", "ms", 9007199254740993},
      // Towards a coarser unit the value goes through a double first.
      {kMax, "ns", "sec", 18446744074},
      {kMax, "ms", "ds", 184467440737095520},
      // 9007199254741005 becomes 9007199254741004 as a double, so the half is lost.
      {9007199254741005, "cs", "ds", 900719925474100},
  };
  for (const ConvCase& c : cases) CheckBothForms(c);
}

TEST(TimeTicksConv, UnknownUnits) {
  const ConvCase cases[] = {
      // An unknown `from` returns the value whatever `to` is.
      {0, "min", "ms", 0},
      {42, "min", "ms", 42},
      {kMax, "min", "sec", kMax},
      {5, "MS", "sec", 5},
      {5, "", "ns", 5},
      {5, "min", "hour", 5},
      {5, "min", "", 5},
      // A known `from` with an unknown `to` gives 0.
      {5, "ms", "min", 0},
      {5, "ms", "MS", 0},
      {5, "sec", "", 0},
      {kMax, "ns", "sec ", 0},
  };
  for (const ConvCase& c : cases) CheckBothForms(c);
}

}  // namespace
}  // namespace ostrel::utils::timeutils
