#pragma once

// The settings of the pipeline's record queue.

#include <cstdint>
#include <expected>
#include <string>

#include "envconf/envconf.h"

namespace ostrel::conf {

struct Conf {
  // Capacity of the record queue; 0 lets start-up size it from the packet queue.
  int64_t RecordStreamMaxSize = 0;
};

// The rows NewConf loads, in the order it reports their errors; written
// from data/settings/conf.tsv by scripts/gen_settings.py.
const envconf::Table<Conf>& SettingsTable();

// Loads Conf from NV_RUZU_RECORD_STREAM_MAX_SIZE (no default, at least 0).
std::expected<Conf, std::string> NewConf(
    const envconf::LookupFn& lookup = envconf::LookupProcessEnv);

}  // namespace ostrel::conf
