#pragma once

// The OpenSearch output as the fan-out starts it.

#include <cstdint>
#include <memory>

#include "decoder/nflow/conf.h"
#include "outputs/opensearch/conf.h"
#include "outputs/utils/delivery/output.h"
#include "record/batch.h"

namespace ostrel::outputs::opensearch {

// Built (template and all) within Start, with conf->PoolSize sending workers.
std::unique_ptr<Output> NewOutput(std::shared_ptr<const Conf> conf);
// The entries made by the decoders instead, for the output alone.
record::BatchEncoder EncoderAtDecode(const Conf& conf, const decoder::nflow::Conf& decoderConf);

}  // namespace ostrel::outputs::opensearch
