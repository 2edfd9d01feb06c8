#pragma once

// The outputs the fan-out knows, in the fixed order it starts them.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "outputs/outputs.h"
#include "outputs/utils/delivery/output.h"
#include "record/batch.h"

namespace ostrel::outputs {

// How many tasks an output's setting asks for: the setting when at least 1,
// else the fallback of the worker count.
struct PoolRule {
  int64_t (*setting)(const Conf&) = nullptr;  // null: the output runs one task
  int64_t (*fallback)(int64_t cores) = nullptr;
  std::string_view variable;  // the setting's variable, for the warning
};

struct OutputEntry {
  std::string_view name;
  Documents documents;  // what the output takes of a delivery
  bool (*enabled)(const Conf&);
  PoolRule pool;
  // The output, not started; `poolSize` is its pool's size from SizePools.
  // The Conf is writable: OpenSearch keeps its size in its settings.
  std::unique_ptr<Output> (*make)(Conf& conf, int64_t poolSize);
  // The encoding the decoders do when the output is the only one that takes
  // more than a count (see EncoderAtDecode); null, or an empty encoder:
  // none, the records travel as they are.
  record::BatchEncoder (*atDecode)(const Conf& conf) = nullptr;
};

// elasticsearch, kafka, logzio, monitor, riskiq, splunk, cribl, stdout, opensearch
std::span<const OutputEntry> Table();

}  // namespace ostrel::outputs
