#pragma once

// Conversion of setting texts to typed values. The accepted syntax is that of
// the literals operators write in shell files: integers with an optional
// sign, a base prefix (0x, 0o or a bare leading 0, 0b) and underscores between
// digits; the six spellings of each boolean; decimal or hexadecimal floats.

#include <cstdint>
#include <optional>
#include <string_view>

#include "envconf/envconf.h"

namespace ostrel::envconf {

// "1", "t", "T", "TRUE", "true", "True" and their false counterparts.
std::optional<bool> ParseBool(std::string_view text);
// A signed integer that fits in `bits` bits (8, 16, 32 or 64).
std::optional<int64_t> ParseInt(std::string_view text, int bits);
// An unsigned integer that fits in `bits` bits; a plus sign is allowed, a minus
// is not.
std::optional<uint64_t> ParseUint(std::string_view text, int bits);
// A float of 32 or 64 bits; a value beyond the type's range fails.
std::optional<double> ParseFloat(std::string_view text, int bits);

// Converts `text` for a field of `kind`; texts stay views of `text`. Lists
// cannot be converted.
std::optional<Value> Convert(Kind kind, std::string_view text);

}  // namespace ostrel::envconf
