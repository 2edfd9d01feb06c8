#pragma once

// The standard-output output as the fan-out starts it.

#include <cstdint>
#include <memory>

#include "outputs/stdout/stdout.h"
#include "logger/logger.h"
#include "outputs/utils/delivery/output.h"

namespace ostrel::outputs::stdout {

// One task printing what the writers encoded, through `writer` (empty:
// standard output).
std::unique_ptr<Output> NewOutput(std::shared_ptr<const Conf> conf, DocumentsWriter writer = {});

}  // namespace ostrel::outputs::stdout
