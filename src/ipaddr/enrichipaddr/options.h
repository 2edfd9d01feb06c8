#pragma once

// The settings of the IP-address service itself; each source has its own,
// in its own package.

#include <cstddef>
#include <cstdint>
#include <functional>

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

struct Options {
  // The logger of the service; the process logger when null.
  const logger::Logger* Logger = nullptr;
  // Capacity of each of the service's four queues; 0 hands every item over.
  uint64_t ChanSize = 65536;
  CustodianOptions Custodian;
  // The clock of the expiry stamps, the custodian's passes and the MaxMind
  // file checks; it outlives the service.
  const utils::clock::Clock* clock = &utils::clock::System();
  // The most addresses both tables hold; 0 is kMaxAddresses. No setting
  // changes it; tests make it small.
  size_t MaxAddresses = 0;
};

}  // namespace ostrel::ipaddr::enrichipaddr
