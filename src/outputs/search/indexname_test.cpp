/*
 * Pins down the exact names that BuildName and BuildIndexTemplateName return. A table of cases
 * runs through one parameterized test and covers units, rounding, periods, suffixes and the edges
 * of ISO weeks. Two plain tests add what the table cannot show: that the process's time zone has
 * no effect, and that template names end at the version.
 */
#include "outputs/search/indexname.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace ostrel::outputs::search {
namespace {

// 2021-03-04 13:05:00 UTC and its neighbours, in seconds.
constexpr uint64_t kMar4 = 1614863100;
// Friday of ISO week 9: its Thursday is day 18690, 62 days after 1 January, and 62 / 7 + 1 is 9.
constexpr uint64_t kMar5Ten = 1614938400;  // 2021-03-05 10:00:00

// One call of BuildName and the name it must give. The views point at string literals, so copies
// of a case stay valid for the whole run.
struct Case {
  std::string_view name;
  std::string_view unit;
  uint64_t timestamp;
  std::string_view version;
  bool ecs;
  std::string_view suffix;
  std::string_view period;
  std::string_view want;
};

class BuildNameTest : public ::testing::TestWithParam<Case> {};

TEST_P(BuildNameTest, Names) {
  const Case& c = GetParam();
  EXPECT_EQ(BuildName(c.unit, c.timestamp, c.version, c.ecs, c.suffix, c.period), c.want);
}

// The last argument names the tests after Case::name, so a failure shows which rule broke.
// GoogleTest wants these names unique and made of letters and digits, which a new case has to
// respect.
INSTANTIATE_TEST_SUITE_P(
    Periods, BuildNameTest,
    ::testing::Values(
        Case{"DailyMs", "ms", kMar4 * 1000, "1.3", false, "", "daily",
             "norvane-flow-tessel-1.3-2021.03.04"},
        Case{"DailyTenOClock", "sec", kMar5Ten, "1.3", false, "", "daily",
             "norvane-flow-tessel-1.3-2021.03.05"},
        // 23:59:59.500 rounds up to the next second, and so to the next day.
        Case{"HalfSecondRoundsUp", "ms", (1614902400ULL - 1) * 1000 + 500, "1.3", false, "", "daily",
             "norvane-flow-tessel-1.3-2021.03.05"},
        Case{"SixTenthsRoundUp", "ms", (1614988800ULL - 1) * 1000 + 600, "1.3", false, "", "daily",
             "norvane-flow-tessel-1.3-2021.03.06"},
        Case{"FourTenthsStay", "ms", (1614988800ULL - 1) * 1000 + 400, "1.3", false, "", "daily",
             "norvane-flow-tessel-1.3-2021.03.05"},
        Case{"Nanoseconds", "ns", kMar4 * 1000000000, "1.3", false, "", "daily",
             "norvane-flow-tessel-1.3-2021.03.04"},
        Case{"Deciseconds", "ds", kMar4 * 10, "1.3", false, "", "daily",
             "norvane-flow-tessel-1.3-2021.03.04"},
        Case{"UnknownUnitIsSeconds", "minutes", kMar4, "1.3", false, "", "daily",
             "norvane-flow-tessel-1.3-2021.03.04"},
        Case{"Epoch", "ms", 0, "1.3", false, "", "daily", "norvane-flow-tessel-1.3-1970.01.01"},
        Case{"LeapDay", "sec", 1709208000, "1.3", false, "", "daily",
             "norvane-flow-tessel-1.3-2024.02.29"},
        Case{"SundayBelongsToLastYearsWeek", "sec", 1609675200, "1.7-1.3", true, "", "weekly",
             "norvane-flow-ecs-1.7-1.3-2020.w53"},
        Case{"MondayStartsWeekOne", "sec", 1609718400, "1.7-1.3", true, "", "weekly",
             "norvane-flow-ecs-1.7-1.3-2021.w01"},
        // 2024-12-30 (a Monday) is in week 1 of 2025.
        Case{"DecemberInNextYearsWeek", "sec", 1735560000, "1.3", false, "", "weekly",
             "norvane-flow-tessel-1.3-2025.w01"},
        Case{"WeekNine", "sec", kMar5Ten, "1.3", false, "", "weekly",
             "norvane-flow-tessel-1.3-2021.w09"},
        Case{"MonthlyWithSuffix", "sec", kMar5Ten, "1.3", false, "lab", "monthly",
             "norvane-flow-tessel-1.3-lab-2021.03"},
        Case{"MonthlyEcsWithSuffix", "sec", kMar5Ten, "1.7-1.3", true, "lab", "monthly",
             "norvane-flow-ecs-1.7-1.3-lab-2021.03"},
        Case{"Ilm", "ms", kMar4, "1.3", false, "", "ilm", "norvane-flow-tessel-1.3-rollover"},
        Case{"RolloverWithSuffix", "ms", 12345, "1.3", false, "lab", "rollover",
             "norvane-flow-tessel-1.3-lab-rollover"},
        Case{"OtherPeriodIsTheBase", "ms", kMar4, "1.3", false, "lab", "Daily",
             "norvane-flow-tessel-1.3-lab"},
        // The largest count still gives a date, not a crash.
        Case{"LargestCount", "sec", UINT64_MAX, "1.3", false, "", "monthly",
             "norvane-flow-tessel-1.3-584554051223.11"}),
    [](const auto& info) { return std::string(info.param.name); });

// A conversion through local time would give 2021.03.05 here, since 23:30 UTC plus ten hours falls
// on the next day.
TEST(IndexName, TheHostsZoneNeverEnters) {
  setenv("TZ", "Australia/Brisbane", 1);  // UTC+10
  // Makes the C library read TZ again; changing the variable alone need not reach its zone data.
  tzset();
  // 2021-03-04 23:30 UTC, already 5 March in Brisbane.
  EXPECT_EQ(BuildName("sec", 1614900600, "1.3", false, "", "daily"),
            "norvane-flow-tessel-1.3-2021.03.04");
  // Keeps the Brisbane setting from reaching tests that run later in this process.
  unsetenv("TZ");
  tzset();
}

// The version is copied as it stands, so the ECS form with its own hyphen, "1.7-1.3", passes
// through unsplit.
TEST(IndexName, TemplateNamesHaveNoSuffixOrDate) {
  EXPECT_EQ(BuildIndexTemplateName(false, "1.3"), "norvane-flow-tessel-1.3");
  EXPECT_EQ(BuildIndexTemplateName(true, "1.7-1.3"), "norvane-flow-ecs-1.7-1.3");
}

}  // namespace
}  // namespace ostrel::outputs::search
