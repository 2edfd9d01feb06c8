#pragma once

// The hosted log service output's settings: so far whether it is on and how many
// tasks it runs.

#include <cstdint>
#include <expected>
#include <memory>
#include <string>

#include "decoder/nflow/conf.h"
#include "envconf/envconf.h"

namespace ostrel::outputs::logzio {

struct Conf {
  bool Enable = false;
  int64_t PoolSize = 1;  // tasks; below 1 the fan-out picks its default
};

// Loads Conf from the NV_RUZU_OUTPUT_LOGZIO_* variables (or `lookup`).
std::expected<std::shared_ptr<Conf>, std::string> NewConf(
    const decoder::nflow::Conf& decoderConf,
    const envconf::LookupFn& lookup = envconf::LookupProcessEnv);

}  // namespace ostrel::outputs::logzio
