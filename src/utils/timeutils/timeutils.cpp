#include "utils/timeutils/timeutils.h"

namespace ostrel::utils::timeutils {

std::optional<Unit> ParseUnit(std::string_view word) {
  // All words are two letters but "sec"; telling them apart by their letters
  // keeps this to a couple of compares.
  if (word.size() == 2 && word[1] == 's') {
    switch (word[0]) {
      case 'd':
        return Unit::kDs;
      case 'c':
        return Unit::kCs;
      case 'm':
        return Unit::kMs;
      case 'u':
        return Unit::kUs;
      case 'n':
        return Unit::kNs;
      default:
        return std::nullopt;
    }
  }
  if (word == "sec") return Unit::kSec;
  return std::nullopt;
}

uint64_t TimeTicksConv(uint64_t value, std::string_view from, std::string_view to) {
  return TimeTicksConv(value, ParseUnit(from), ParseUnit(to));
}

}  // namespace ostrel::utils::timeutils
