#pragma once

// The Cribl output as the fan-out starts it.

#include <cstdint>
#include <memory>

#include "outputs/cribl/conf.h"
#include "outputs/utils/delivery/output.h"
#include "record/batch.h"

namespace ostrel::outputs::cribl {

// `size` instances on one queue; the writers make the lines.
std::unique_ptr<Output> NewOutput(std::shared_ptr<const Conf> conf, int64_t size);
// The lines made by the decoders instead, for the output alone.
record::BatchEncoder EncoderAtDecode(const Conf& conf);

}  // namespace ostrel::outputs::cribl
