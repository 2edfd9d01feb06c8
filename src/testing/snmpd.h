#pragma once

// An SNMP agent for tests: the system's snmpd, started on 127.0.0.1 at a
// free port with a configuration written by the test, answering one
// community with the values the test overrides and nothing else.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ostrel::testing {

class Snmpd {
 public:
  // One object the agent answers: its dotted identifier, its type as
  // snmpd's override directive spells it ("octet_str", "integer",
  // "unsigned" for a Gauge32) and its value.
  struct Object {
    std::string oid;
    std::string type;
    std::string value;
  };

  // Starts the agent and waits until it answers; throws when it cannot.
  Snmpd(std::string community, const std::vector<Object>& objects);
  ~Snmpd();
  Snmpd(const Snmpd&) = delete;
  Snmpd& operator=(const Snmpd&) = delete;

  uint16_t port() const { return port_; }

 private:
  std::filesystem::path dir_;
  uint16_t port_ = 0;
  pid_t pid_ = -1;
};

}  // namespace ostrel::testing
