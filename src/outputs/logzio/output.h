#pragma once

// The hosted log service output as the fan-out starts it.

#include <cstdint>
#include <memory>

#include "outputs/logzio/conf.h"
#include "outputs/utils/delivery/output.h"

namespace ostrel::outputs::logzio {

// `size` instances on one queue; the writers make the documents.
std::unique_ptr<Output> NewOutput(std::shared_ptr<const Conf> conf, int64_t size);

}  // namespace ostrel::outputs::logzio
