#pragma once

// Interface attributes asked of an exporter's SNMP agent: one GET of six
// IF-MIB objects, SNMPv1 or SNMPv2c, attempted again after a timeout with
// twice the wait. The agent's client is given as an opener, so the polls
// do not depend on the SNMP library (snmp/netsnmp.h is its client).

#include <chrono>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "decoder/nflow/types.h"

namespace ostrel::decoder::nflow::cached::snmppoll {

enum class SnmpVersion : uint8_t { kV1, kV2c };

// Where and how to ask.
struct SnmpTarget {
  std::string address;  // the exporter's address text
  uint16_t port = 161;
  SnmpVersion version = SnmpVersion::kV2c;
  std::string community;
};

// One variable binding of a reply, by its ASN.1 type.
struct SnmpBinding {
  enum class Type : uint8_t { kOctetString, kInteger, kGauge32, kOther };
  Type type = Type::kOther;
  std::string bytes;  // an OCTET STRING
  int64_t integer = 0;  // an INTEGER
  uint64_t gauge = 0;   // a Gauge32
};

struct SnmpFailure {
  bool timeout = false;  // nothing came back within the wait: worth another attempt
  std::string text;
};

// An open client of one agent.
class SnmpAgent {
 public:
  virtual ~SnmpAgent() = default;
  // Sends one GET of `oids` (dotted numeric text) and waits up to `wait` for
  // the reply of that request from the agent's own address; the bindings
  // come in request order.
  virtual std::expected<std::vector<SnmpBinding>, SnmpFailure> Get(
      std::span<const std::string> oids, std::chrono::milliseconds wait) = 0;
};

// Opens a client; fails with the library's error text.
using SnmpOpener =
    std::function<std::expected<std::unique_ptr<SnmpAgent>, std::string>(const SnmpTarget&)>;

// The six objects asked for an interface: ifName, ifAlias, ifDescr, ifType,
// ifHighSpeed, ifSpeed, each followed by "." and the index.
std::vector<std::string> InterfaceOIDs(uint64_t index);

// The attributes that a reply of those six objects gives ("netif.name",
// ".alias", ".descr", ".type.id", ".type.name", ".bandwidth.bw"); missing
// bindings and those of another type are absent.
Record InterfaceAttrs(uint64_t index, std::span<const SnmpBinding> bindings);

// Asks for the attributes of interface `index`: one GET with 1 + `retries`
// attempts, the first waiting `timeout`, each further one twice as long as
// the one before. A failure is logged at warn and answered with the
// placeholder name "index: <n>" alone.
Record PollInterface(const SnmpOpener& open, const SnmpTarget& target, uint64_t index,
                     std::chrono::seconds timeout, int64_t retries);

}  // namespace ostrel::decoder::nflow::cached::snmppoll
