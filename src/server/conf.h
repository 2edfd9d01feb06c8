#pragma once

// The listener settings: where the UDP listeners bind and how they size
// their buffers.

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "envconf/envconf.h"

namespace ostrel::server {

struct Conf {
  std::string UDPIp = "0.0.0.0";
  std::string UDPPort = "9995";             // comma-separated ports
  int64_t UDPPacketStreamMaxSize = 0;       // packet queue capacity; 0 sizes it from W
  int64_t UDPReadBufferMaxSize = 33554432;  // socket receive buffer, bytes
  std::vector<int64_t> UDPPortPool;         // UDPPort parsed, in order, duplicates kept
};

// The rows NewConf loads, in the order it reports their errors; written
// from data/settings/server.tsv by scripts/gen_settings.py.
const envconf::Table<Conf>& SettingsTable();

// Loads Conf from the NV_RUZU_SERVER_* variables (or `lookup`, for tests)
// and fills UDPPortPool.
std::expected<Conf, std::string> NewConf(
    const envconf::LookupFn& lookup = envconf::LookupProcessEnv);

// Splits `text` at every comma and parses each piece as a base-10 signed
// integer (optional sign, no blanks); the first piece that doesn't parse is
// the error.
std::expected<std::vector<int64_t>, std::string> toUDPPortPool(std::string_view text);

}  // namespace ostrel::server
