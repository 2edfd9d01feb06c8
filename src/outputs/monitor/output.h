#pragma once

// The monitor output as the fan-out starts it.

#include <cstdint>
#include <memory>

#include "outputs/monitor/monitor.h"
#include "outputs/utils/delivery/output.h"

namespace ostrel::outputs::monitor {

// One task counting the records and logging the rate.
std::unique_ptr<Output> NewOutput(std::shared_ptr<const Conf> conf);

}  // namespace ostrel::outputs::monitor
