#pragma once

// What the search outputs' benchmarks share: the action line of a bulk
// entry, as the outputs write it.

#include <cstdint>
#include <string>

#include "outputs/search/indexname.h"
#include "outputs/utils/preprocess.h"
#include "record/record.h"

namespace ostrel::bench {

// Appends the index action of `record` (its daily index, schema version
// 1.3) and returns the record's end time in milliseconds.
inline uint64_t AppendIndexAction(std::string& out, const record::Record& record, bool ecs) {
  const uint64_t t = outputs::utils::ExtractTimestampFromRecord(record, "end");
  out.append("{\"index\":{\"_index\":\"");
  outputs::search::AppendName(out, utils::timeutils::Unit::kMs, t, "1.3", ecs, "", "daily");
  out.append("\"}}\n");
  return t;
}

}  // namespace ostrel::bench
