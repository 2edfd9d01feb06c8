#pragma once

// The Splunk HTTP Event Collector output's settings.

#include <cstdint>
#include <expected>
#include <memory>
#include <string>

#include "envconf/envconf.h"

namespace ostrel::outputs::splunk {

struct Conf {
  bool Enable = false;
  bool CIMEnable = false;                    // records rewritten to CIM field names first
  std::string Addresses = "127.0.0.1:8088";  // host:port, separated by ","
  std::string HECToken;                      // a credential: sent, never logged
  int64_t BatchMaxBytes = 10000;
  int64_t BatchDeadline = 2000;  // milliseconds
  bool TLSEnable = true;
  int64_t PoolSize = 1;  // instances and workers each; 0: the worker count W
  int64_t BatchPoolSize = 1;
  bool TLSSkipVerification = false;
  std::string TLSCACertFilepath;
};

// The rows NewConf loads, in the order it reports their errors; written
// from data/settings/outputs/splunk.tsv by scripts/gen_settings.py.
const envconf::Table<Conf>& SettingsTable();

// Loads Conf from the NV_RUZU_OUTPUT_SPLUNK_HEC_* variables (or `lookup`).
std::expected<std::shared_ptr<Conf>, std::string> NewConf(
    const envconf::LookupFn& lookup = envconf::LookupProcessEnv);

}  // namespace ostrel::outputs::splunk
