#pragma once

// The Elasticsearch output's settings: so far whether it is on and how many
// tasks it runs.

#include <cstdint>
#include <expected>
#include <memory>
#include <string>

#include "envconf/envconf.h"

namespace ostrel::outputs::elasticsearch {

struct Conf {
  bool Enable = false;
  int64_t PoolSize = 0;  // tasks; below 1 the fan-out picks its default
};

// Loads Conf from the NV_RUZU_OUTPUT_ELASTICSEARCH_* variables (or `lookup`).
std::expected<std::shared_ptr<Conf>, std::string> NewConf(
    const envconf::LookupFn& lookup = envconf::LookupProcessEnv);

}  // namespace ostrel::outputs::elasticsearch
