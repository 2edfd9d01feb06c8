#pragma once

// Exporter addresses for the caches' tests, written as text.

#include <string>
#include <string_view>

#include "net/addr.h"

namespace ostrel::decoder::nflow::cached::eviction::testing {

// The address of a numeric text ("192.0.2.1", "2001:db8::1"); none on a typo.
inline net::IPAddr IP(std::string_view text) {
  const std::string endpoint =
      text.find(':') != std::string_view::npos ? "[" + std::string(text) + "]:0"
                                               : std::string(text) + ":0";
  auto parsed = net::UDPAddr::Parse(endpoint);
  return parsed ? parsed->IP : net::IPAddr();
}

inline net::Exporter Exporter(std::string_view text, uint16_t port) {
  return net::Exporter(IP(text), port);
}

}  // namespace ostrel::decoder::nflow::cached::eviction::testing
