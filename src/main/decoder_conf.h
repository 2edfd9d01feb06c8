#pragma once

// The decoder settings as start-up takes them: the settings record, then
// each enabled MaxMind database opened once and closed again, so that one
// which does not open stops start-up as an invalid setting does, before the
// later settings records are read and long before the enrichers that read
// it are built.

#include <expected>
#include <string>

#include "decoder/nflow/conf.h"
#include "envconf/envconf.h"

namespace ostrel::main {

// decoder::nflow::NewConf, then validateMaxmindGeoIP for the City and the
// ASN database in that order; the first error is returned.
std::expected<decoder::nflow::Conf, std::string> LoadDecoderConf(
    const envconf::LookupFn& lookup = envconf::LookupProcessEnv);

// When enabled and `path` is not empty, opens `path` as a MaxMind database
// and closes it again; the opening's error is returned.
std::expected<void, std::string> validateMaxmindGeoIP(bool enabled, const std::string& path);

}  // namespace ostrel::main
