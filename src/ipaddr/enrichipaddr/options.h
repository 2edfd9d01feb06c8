#pragma once

// The settings of the IP-address service and of the enrichers it consults,
// as the cache bundle fills them from the decoder settings.

#include <cstddef>
#include <cstdint>
#include <string>

#include "utils/clock/clock.h"

namespace ostrel::logger {
class Logger;
}

namespace ostrel::ipaddr::enrichipaddr {

struct CustodianOptions {
  int64_t TTL = 7200;        // seconds an address stays cached after its last store
  int64_t PassDelay = 60000;  // milliseconds between expiry passes
  int64_t InterationDelay = 0;  // read by nothing
};

struct MetadataOptions {
  bool Enabled = false;
  std::string Path;
  int64_t RefreshRate = 15;  // minutes
};

struct HostnameOptions {
  bool Enabled = false;
  std::string Nameserver;
  int64_t Timeout = 3000;  // milliseconds
  bool ResolvePrivate = true;
  bool ResolvePublic = true;
  std::string UserDefPath;
  int64_t UserDefRefreshRate = 15;
  std::string InclExclPath;
  int64_t InclExclRefreshRate = 15;
};

struct MaxmindAsnOptions {
  bool Enabled = false;
  std::string DbPath;
};

struct MaxmindGeoipOptions {
  bool Enabled = false;
  std::string DbPath;
  std::string Attrs;
  std::string Lang;
  std::string InclExclPath;
  int64_t InclExclRefreshRate = 15;
};

struct RiskiqAsnOptions {
  bool Enabled = false;
  std::string URL;
  std::string User;
  std::string Key;
  int64_t Timeout = 180;       // seconds
  int64_t RefreshRate = 1440;  // minutes
};

struct RiskiqIPRepOptions {
  bool Enabled = false;
  std::string URL;
  std::string User;
  std::string Key;
  int64_t Timeout = 180;
  int64_t RefreshRate = 1440;
  std::string InclExclPath;
  int64_t InclExclRefreshRate = 15;
};

struct Options {
  // The logger of the service and its enrichers; the process logger when null.
  const logger::Logger* Logger = nullptr;
  // Capacity of each of the service's four queues; 0 hands every item over.
  uint64_t ChanSize = 65536;
  CustodianOptions Custodian;
  MetadataOptions Metadata;
  HostnameOptions Hostname;
  MaxmindAsnOptions MaxmindAsn;
  MaxmindGeoipOptions MaxmindGeoip;
  RiskiqAsnOptions RiskiqAsn;
  RiskiqIPRepOptions RiskiqIPRep;
  // The clock of the expiry stamps, the custodian's passes and the MaxMind
  // file checks; it outlives the service.
  const utils::clock::Clock* clock = &utils::clock::System();
  // The most addresses both tables hold; 0 is kMaxAddresses. No setting
  // changes it; tests make it small.
  size_t MaxAddresses = 0;
};

}  // namespace ostrel::ipaddr::enrichipaddr
