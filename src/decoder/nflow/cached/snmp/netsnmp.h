#pragma once

// The SNMP client that the interface polls use in the collector: net-snmp's
// library over UDP.

#include "decoder/nflow/cached/snmppoll/agent.h"

namespace ostrel::decoder::nflow::cached::snmp {

// Opens net-snmp clients. A reply counts only when it comes from the
// agent's address and port and answers the request sent.
snmppoll::SnmpOpener NetSnmpOpener();

}  // namespace ostrel::decoder::nflow::cached::snmp
