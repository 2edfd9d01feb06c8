#pragma once

// Building the bundle of caches from the decoder settings at start: the
// caches of the configured sizes, SNMP polling through net-snmp, the user
// files read, and the IP-address service with enrichment on.

#include <expected>
#include <string>

#include "decoder/nflow/cached/cached.h"
#include "decoder/nflow/conf.h"
#include "ipaddr/enrichipaddr/options.h"

namespace ostrel::decoder::nflow::cached {

// The settings of the IP-address service, from the decoder settings.
ipaddr::enrichipaddr::Options NewIPaddrOptions(const Conf& conf);

// Builds the bundle from the decoder settings. Fails with the text that
// start-up stops with when a part cannot be built (the IP-address service,
// a user file); the parts are built in a fixed order and the first failure
// ends the building.
std::expected<Components, std::string> NewCachedComponents(const Conf& conf);

}  // namespace ostrel::decoder::nflow::cached
