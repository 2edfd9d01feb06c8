#pragma once

// The Kafka output as the fan-out starts it.

#include <cstdint>
#include <memory>

#include "outputs/kafka/conf.h"
#include "outputs/utils/delivery/output.h"
#include "record/batch.h"

namespace ostrel::outputs::kafka {

// `size` instances, each with its own producer, built and started at once.
std::unique_ptr<Output> NewOutput(std::shared_ptr<const Conf> conf, int64_t size);
// The messages' entries made by the decoders instead, for the output alone.
record::BatchEncoder EncoderAtDecode(const Conf& conf);

}  // namespace ostrel::outputs::kafka
