#pragma once

// Reading the sample-rate file at start: configured rates per exporter.

#include <cstdint>
#include <expected>
#include <memory>
#include <string>

#include "decoder/nflow/cached/samplerate/samplerate.h"

namespace ostrel::decoder::nflow::cached::samplerate {

// Builds the cache with the bound `size` and, when `enabled`, reads the
// sample-rate file at `path`: a YAML mapping from exporter address text to
// an integer rate of 0 to 2^64 - 1. The error is the text to stop start-up
// with.
std::expected<std::shared_ptr<SampleRate>, std::string> NewSampleRate(
    int64_t size, bool enabled, const std::string& path,
    const utils::clock::Clock& clock = utils::clock::System());

}  // namespace ostrel::decoder::nflow::cached::samplerate
