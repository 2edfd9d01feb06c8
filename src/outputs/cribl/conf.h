#pragma once

// The Cribl output's settings.

#include <cstdint>
#include <expected>
#include <memory>
#include <string>

#include "envconf/envconf.h"

namespace ostrel::outputs::cribl {

struct Conf {
  bool Enable = false;
  std::string Addresses = "127.0.0.1:10080";  // host:port, separated by ","
  std::string Token;                          // a credential: sent, never logged
  int64_t BatchMaxBytes = 8388608;
  int64_t BatchDeadline = 2000;  // milliseconds
  bool TLSEnable = true;
  bool TLSSkipVerification = false;
  std::string TLSCACertFilepath;
  int64_t PoolSize = 1;  // instances (below 1 the fan-out picks its default) and workers each
  int64_t BatchPoolSize = 1;
};

// The rows NewConf loads, in the order it reports their errors; written
// from data/settings/outputs/cribl.tsv by scripts/gen_settings.py.
const envconf::Table<Conf>& SettingsTable();

// Loads Conf from the NV_RUZU_OUTPUT_CRIBL_* variables (or `lookup`).
std::expected<std::shared_ptr<Conf>, std::string> NewConf(
    const envconf::LookupFn& lookup = envconf::LookupProcessEnv);

}  // namespace ostrel::outputs::cribl
