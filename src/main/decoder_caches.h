#pragma once

// The bundle of caches that the decoder tasks share, as start-up builds it
// from the decoder settings: with enrichment on, the IP-address service and
// its sources first (it waits for the first downloads of the enabled
// sources), then the caches.

#include <expected>
#include <string>

#include "decoder/nflow/cached/cached.h"
#include "decoder/nflow/conf.h"

namespace ostrel::main {

// Fails with the text that start-up stops with: that of the IP-address
// service, or of the first cache that cannot be built.
std::expected<decoder::nflow::cached::Components, std::string> NewDecoderCaches(
    const decoder::nflow::Conf& conf);

}  // namespace ostrel::main
