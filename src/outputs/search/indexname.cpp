/*
 * Builds index and template names by appending pieces to a string. AppendBase writes the part both
 * kinds share; BuildIndexTemplateName stops there, while AppendName goes on with the suffix and
 * the period part, and BuildName wraps it for callers that hold the unit as a word. Dates come
 * from integer arithmetic on whole days since 1970-01-01, not from the C library's time functions.
 */
#include "outputs/search/indexname.h"

#include <algorithm>
#include <charconv>

namespace ostrel::outputs::search {
namespace {

namespace timeutils = ::ostrel::utils::timeutils;

struct Civil {
  int64_t year;
  unsigned month;  // 1..12
  unsigned day;    // 1..31
};

// The proleptic Gregorian date of a day counted from 1970-01-01.
Civil CivilFromDays(int64_t z) {
  // Counts from 1 March of year 0, so that a leap day ends its year. Day 18690 becomes 738158: era
  // 5, day 7673 of it, year 21, day 3 of that year, hence 4 March 2021.
  z += 719468;
  // Rounds down for a negative z too, which keeps doe within 0..146096.
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned day = doy - (153 * mp + 2) / 5 + 1;
  const unsigned month = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int64_t>(yoe) + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// The day count of 1 January of `year`.
int64_t DaysFromNewYear(int64_t year) {
  const int64_t y = year - 1;  // March-based year of 1 January
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = 306;  // 1 January is day 306 of the March-based year
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// `n` in decimal, zeros in front up to `width` characters (the sign
// among them).
void AppendNumber(std::string& out, int64_t n, int width) {
  const bool negative = n < 0;
  // Negating in unsigned arithmetic also holds for the smallest int64_t, where -n would overflow.
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
  char digits[24];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, magnitude);
  const auto length = static_cast<size_t>(end - digits);
  if (negative) out.push_back('-');
  // The sign uses up one place: -5 at width 4 becomes "-005".
  const auto padded = static_cast<size_t>(std::max(width - (negative ? 1 : 0), 0));
  if (length < padded) out.append(padded - length, '0');
  out.append(digits, length);
}

void AppendBase(std::string& out, bool ecs, std::string_view version) {
  out.append(kPrefix);
  out.append(ecs ? "-ecs-" : "-tessel-");
  out.append(version);
}

}  // namespace

std::string BuildIndexTemplateName(bool ecs, std::string_view version) {
  std::string out;
  AppendBase(out, ecs, version);
  return out;
}

void AppendName(std::string& out, std::optional<timeutils::Unit> unit, uint64_t timestamp,
                std::string_view version, bool ecs, std::string_view suffix,
                std::string_view period) {
  AppendBase(out, ecs, version);
  if (!suffix.empty()) {
    out.push_back('-');
    out.append(suffix);
  }
  const bool daily = period == "daily";
  const bool weekly = period == "weekly";
  const bool monthly = period == "monthly";
  // Returns before the count is read, so neither unit nor timestamp matters here.
  if (period == "ilm" || period == "rollover") {
    out.append("-rollover");
    return;
  }
  if (!daily && !weekly && !monthly) return;
  const uint64_t seconds =
      unit ? timeutils::TimeTicksConv(timestamp, *unit, timeutils::Unit::kSec) : timestamp;
  // At most about 2.1e14 after the division, so the cast cannot turn negative and the % below has
  // no negative operand.
  const auto days = static_cast<int64_t>(seconds / 86400);
  out.push_back('-');
  if (weekly) {
    // The week's Thursday decides its year: weeks begin on Monday, and week 1
    // holds the year's first Thursday.
    const int64_t mondayBased = (days + 3) % 7;  // 1970-01-01 was a Thursday
    const int64_t thursday = days - mondayBased + 3;
    const int64_t year = CivilFromDays(thursday).year;
    // Sunday 2021-01-03 is day 18630; its Thursday, 18627, lies 365 days after 1 January 2020, and
    // 365 / 7 + 1 gives week 53.
    const int64_t week = (thursday - DaysFromNewYear(year)) / 7 + 1;
    AppendNumber(out, year, 1);
    out.append(".w");
    AppendNumber(out, week, 2);
    return;
  }
  const Civil date = CivilFromDays(days);
  AppendNumber(out, date.year, 4);
  out.push_back('.');
  AppendNumber(out, date.month, 2);
  if (daily) {
    out.push_back('.');
    AppendNumber(out, date.day, 2);
  }
}

std::string BuildName(std::string_view unit, uint64_t timestamp, std::string_view version,
                      bool ecs, std::string_view suffix, std::string_view period) {
  std::string out;
  AppendName(out, timeutils::ParseUnit(unit), timestamp, version, ecs, suffix, period);
  return out;
}

}  // namespace ostrel::outputs::search
