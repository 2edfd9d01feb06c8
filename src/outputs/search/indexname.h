#pragma once

// The names of the search outputs' indices and index templates: the prefix,
// the schema word, the schema version, then for an index an optional suffix
// and the record's date cut to the period, in UTC.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "utils/timeutils/timeutils.h"

namespace ostrel::outputs::search {

inline constexpr std::string_view kPrefix = "norvane-flow";

// "norvane-flow-ecs-<version>" or "norvane-flow-tessel-<version>".
std::string BuildIndexTemplateName(bool ecs, std::string_view version);

// The index of a record dated `timestamp` in `unit` ("sec" ... "ns"; another
// word takes the count as seconds): the template name, "-<suffix>" when the
// suffix is not empty, then "-YYYY.MM.DD" (period "daily"), "-YYYY.wWW"
// (ISO 8601 week-numbering year and week, "weekly"), "-YYYY.MM" ("monthly"),
// "-rollover" ("ilm", "rollover"), or nothing (any other period).
std::string BuildName(std::string_view unit, uint64_t timestamp, std::string_view version,
                      bool ecs, std::string_view suffix, std::string_view period);

// The same appended to `out`, with the unit parsed once by the caller (none:
// the count is taken as seconds).
void AppendName(std::string& out, std::optional<::ostrel::utils::timeutils::Unit> unit,
                uint64_t timestamp, std::string_view version, bool ecs, std::string_view suffix,
                std::string_view period);

}  // namespace ostrel::outputs::search
