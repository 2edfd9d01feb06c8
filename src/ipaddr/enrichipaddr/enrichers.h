#pragma once

// Building the enrichers that the service consults, in the order of
// start-up: each is built whether or not it is enabled (its user files are
// read and refreshed either way), and the first that fails ends the
// building with the label of its step.

#include <expected>
#include <string>

#include "ipaddr/enrichipaddr/options.h"
#include "ipaddr/enrichipaddr/source.h"

namespace ostrel::ipaddr::enrichipaddr {

std::expected<Enrichers, std::string> NewEnrichers(const Options& options);

}  // namespace ostrel::ipaddr::enrichipaddr
