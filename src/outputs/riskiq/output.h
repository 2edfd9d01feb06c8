#pragma once

// The RiskIQ export as the fan-out starts it.

#include <cstdint>
#include <memory>

#include "outputs/riskiq/conf.h"
#include "outputs/utils/delivery/output.h"

namespace ostrel::outputs::riskiq {

// `size` instances, each with its own task, built at once.
std::unique_ptr<Output> NewOutput(std::shared_ptr<const Conf> conf, int64_t size);

}  // namespace ostrel::outputs::riskiq
