#pragma once

// The Elasticsearch output as the fan-out starts it.

#include <cstdint>
#include <memory>

#include "decoder/nflow/conf.h"
#include "outputs/elasticsearch/conf.h"
#include "outputs/utils/delivery/output.h"
#include "record/batch.h"

namespace ostrel::outputs::elasticsearch {

// `size` instances (or framework workers) on one queue; its start goes on as a task of its own, the template first.
std::unique_ptr<Output> NewOutput(std::shared_ptr<const Conf> conf, int64_t size);
// The entries made by the decoders instead, for the output alone.
record::BatchEncoder EncoderAtDecode(const Conf& conf, const decoder::nflow::Conf& decoderConf);

}  // namespace ostrel::outputs::elasticsearch
