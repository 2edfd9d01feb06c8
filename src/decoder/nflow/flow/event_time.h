#pragma once

// The time of a flow event that an exporter reports as its own uptime, as
// NetRuzu v1 to v9 do for the start and end of a flow.

#include <cstdint>
#include <optional>

#include "utils/timeutils/timeutils.h"

namespace ostrel::decoder::nflow::flow {

// The time of the event at exporter uptime `event` (milliseconds), in
// `precision`, from the export time `exported` (already in that precision)
// taken at uptime `now`. An event reported after the export (which a
// well-behaved exporter never does) is placed after it rather than wrapping
// around. Made part of its callers, which call it record after record.
[[gnu::always_inline]] inline uint64_t EventTime(uint64_t exported, uint64_t now, uint64_t event,
                                                 std::optional<utils::timeutils::Unit> precision) {
  using utils::timeutils::TimeTicksConv;
  const std::optional<utils::timeutils::Unit> ms = utils::timeutils::Unit::kMs;
  if (event <= now) return exported - TimeTicksConv(now - event, ms, precision);
  return exported + TimeTicksConv(event - now, ms, precision);
}

}  // namespace ostrel::decoder::nflow::flow
