#pragma once

// The Splunk HTTP Event Collector output as the fan-out starts it.

#include <cstdint>
#include <memory>

#include "outputs/splunk/conf.h"
#include "outputs/utils/delivery/output.h"

namespace ostrel::outputs::splunk {

// `size` instances of `size` workers each; the writers make the envelopes.
std::unique_ptr<Output> NewOutput(std::shared_ptr<const Conf> conf, int64_t size);

}  // namespace ostrel::outputs::splunk
