#pragma once

// The hosted log service output's settings.

#include <cstdint>
#include <expected>
#include <memory>
#include <string>

#include "decoder/nflow/conf.h"
#include "envconf/envconf.h"

namespace ostrel::outputs::logzio {

struct Conf {
  bool Enable = false;
  std::string Addresses = "listener.logz.io:8070";  // host:port, separated by ","
  std::string Token;  // the account's credential: in the query string only, never logged
  std::string TimestampSource = "end";  // start, end, export or collect
  int64_t BatchDeadline = 2000;         // milliseconds
  int64_t BatchMaxBytes = 8388608;
  bool ECSEnabled = false;
  int64_t Timeout = 30000;  // milliseconds for a whole request
  bool TLSEnable = false;
  int64_t PoolSize = 1;  // instances (below 1: one) and workers each (0 counting as 1)
  int64_t BatchPoolSize = 1;
  std::string TimestampPrecision;  // the decoder's, not a variable of its own
};

// The rows NewConf loads, in the order it reports their errors; written
// from data/settings/outputs/logzio.tsv by scripts/gen_settings.py.
const envconf::Table<Conf>& SettingsTable();

// Loads Conf from the NV_RUZU_OUTPUT_LOGZIO_* variables (or `lookup`) and
// takes TimestampPrecision from the decoder settings.
std::expected<std::shared_ptr<Conf>, std::string> NewConf(
    const decoder::nflow::Conf& decoderConf,
    const envconf::LookupFn& lookup = envconf::LookupProcessEnv);

}  // namespace ostrel::outputs::logzio
