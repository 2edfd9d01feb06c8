#pragma once

// Reading the user applications file at start.

#include <expected>
#include <memory>
#include <string>

#include "decoder/nflow/cached/apps/appuserdef.h"

namespace ostrel::decoder::nflow::cached::apps {

// The table of the user applications file (YAML: address -> port -> name)
// when `enabled`, else an empty one. Fails with the text that start-up
// prints before it stops: "Could not read user defined apps: <reason>" for
// a file that cannot be read or is not that shape, "Provided user defined
// app key (<key>) is not an IP address!" for a key that is no address.
std::expected<std::shared_ptr<const AppUserDef>, std::string> NewAppUserDef(
    bool enabled, const std::string& path);

}  // namespace ostrel::decoder::nflow::cached::apps
