#include "utils/decimal/decimal.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

namespace ostrel::utils::decimal {
namespace {

std::string Put(uint64_t v) {
  char buffer[kMostDigits];
  return std::string(buffer, PutUint(buffer, v));
}

std::string Reference(uint64_t v) {
  char buffer[kMostDigits];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
}

// Every number of digits, on both sides of each power of ten, where the
// groups of four and eight digits split.
TEST(Decimal, WritesEveryLengthAsTheLibraryDoes) {
  std::vector<uint64_t> values = {0, UINT64_MAX, UINT64_MAX - 1, 1844674407370955161ULL};
  for (uint64_t power = 1; power <= 10'000'000'000'000'000'000ULL; power *= 10) {
    values.push_back(power - 1);
    values.push_back(power);
    values.push_back(power + 1);
    values.push_back(power / 10 * 9 + power / 100 * 7);  // inner digits differ
    if (power > UINT64_MAX / 10) break;
  }
  for (const uint64_t v : values) EXPECT_EQ(Put(v), Reference(v)) << v;
}

}  // namespace
}  // namespace ostrel::utils::decimal
