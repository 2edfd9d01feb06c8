#pragma once

// The Splunk HTTP Event Collector output as the fan-out starts it.

#include <cstdint>
#include <memory>

#include "decoder/nflow/conf.h"
#include "outputs/splunk/conf.h"
#include "outputs/utils/delivery/output.h"
#include "record/batch.h"

namespace ostrel::outputs::splunk {

// `size` instances of `size` workers each; the writers make the envelopes.
std::unique_ptr<Output> NewOutput(std::shared_ptr<const Conf> conf, int64_t size);
// The envelopes made by the decoders instead, for the output alone.
record::BatchEncoder EncoderAtDecode(const Conf& conf, const decoder::nflow::Conf& decoderConf);

}  // namespace ostrel::outputs::splunk
