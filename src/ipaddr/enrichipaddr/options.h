#pragma once

// The settings of the IP-address service itself; each source has its own,
// in its own package.

#include <cstddef>
#include <cstdint>
#include <functional>

namespace ostrel::logger {
class Logger;
}

namespace ostrel::ipaddr::enrichipaddr {

// The time source of the service: whole seconds since the Unix epoch. The
// same shape as the decoder caches' clock, so one test clock drives both.
using Clock = std::function<int64_t()>;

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
  // The wall clock when empty.
  Clock clock;
  // The most addresses both tables hold; 0 is kMaxAddresses. No setting
  // changes it; tests make it small.
  size_t MaxAddresses = 0;
};

}  // namespace ostrel::ipaddr::enrichipaddr
