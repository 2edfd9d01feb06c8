#pragma once

// The OpenSearch output as the fan-out starts it.

#include <cstdint>
#include <memory>

#include "outputs/opensearch/conf.h"
#include "outputs/utils/delivery/output.h"

namespace ostrel::outputs::opensearch {

// Built (template and all) within Start, with conf->PoolSize sending workers.
std::unique_ptr<Output> NewOutput(std::shared_ptr<const Conf> conf);

}  // namespace ostrel::outputs::opensearch
