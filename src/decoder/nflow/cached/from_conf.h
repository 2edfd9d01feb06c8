#pragma once

// Building the bundle of caches from the decoder settings at start: the
// caches of the configured sizes, SNMP polling through net-snmp and the user
// files read. The IP-address service is not among them: start-up builds it
// with its sources and adds it to the bundle.

#include <expected>
#include <string>

#include "decoder/nflow/cached/cached.h"
#include "decoder/nflow/conf.h"

namespace ostrel::decoder::nflow::cached {

// Builds the bundle from the decoder settings, without the IP-address
// service. Fails with the text that start-up stops with when a user file
// cannot be read; the caches are built in a fixed order and the first
// failure ends the building.
std::expected<Components, std::string> NewCachedComponents(const Conf& conf);

}  // namespace ostrel::decoder::nflow::cached
