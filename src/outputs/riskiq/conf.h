#pragma once

// The RiskIQ flow export's settings.

#include <cstdint>
#include <expected>
#include <memory>
#include <string>

#include "envconf/envconf.h"

namespace ostrel::outputs::riskiq {

// The service's flow intake.
inline constexpr const char* kDefaultHost = "flow.riskiq.net";

struct Conf {
  bool Enable = false;
  std::string Host = kDefaultHost;  // host name or address of the intake
  int64_t Port = 20000;             // UDP
  // Sent byte for byte at the head of every datagram and sealed with it.
  std::string CustomerUUID;
  // Standard Base64 of a 16- or 32-byte AES key; a secret: never logged.
  std::string CustomerEncryptionKey;
  int64_t PoolSize = 0;  // instances; below 1 the fan-out picks its default
};

// The rows NewConf loads, in the order it reports their errors; written
// from data/settings/outputs/riskiq.tsv by scripts/gen_settings.py.
const envconf::Table<Conf>& SettingsTable();

// Loads Conf from the NV_RUZU_OUTPUT_RISKIQ_* variables (or `lookup`). The
// port's bounds hold whether or not the export is enabled; the key is first
// tried when an instance starts.
std::expected<std::shared_ptr<Conf>, std::string> NewConf(
    const envconf::LookupFn& lookup = envconf::LookupProcessEnv);

}  // namespace ostrel::outputs::riskiq
