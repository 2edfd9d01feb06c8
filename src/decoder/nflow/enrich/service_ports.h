#pragma once

// The service-port weights: how strongly a port marks the server side of a
// flow, per IP protocol. The rows are generated from the IANA service-name
// table by scripts/gen_service_ports.py (data/serviceports/).

#include <cstdint>
#include <span>

namespace ostrel::decoder::nflow::enrich {

struct ServicePort {
  uint8_t proto;
  uint16_t port;
  uint8_t weight;
};

// Every listed port, sorted by protocol and port.
extern const std::span<const ServicePort> kServicePorts;

}  // namespace ostrel::decoder::nflow::enrich
