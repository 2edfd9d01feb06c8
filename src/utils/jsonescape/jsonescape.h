#pragma once

// JSON strings: the one escaper of the log lines and of the records.

#include <string>
#include <string_view>

namespace ostrel::utils::jsonescape {

// The two forms the collector writes. Both replace every byte that is not
// part of valid UTF-8 by \ufffd and write '"', '\\', \n, \r and \t as short
// escapes.
enum class Style {
  // Log lines: other control characters as \u00XX; everything else as it is.
  kLog,
  // Records: also "<", ">" and "&" as \u003c, \u003e and \u0026, U+2028 and
  // U+2029 (line ends to JavaScript) as \u2028 and \u2029, and \b and \f as
  // short escapes.
  kRecord,
};

// Appends `text` to `out` as a quoted JSON string.
void AppendQuoted(std::string& out, std::string_view text, Style style);

// The length of the valid UTF-8 sequence at the start of `text` (1 for an
// ASCII byte), or 0 when it starts no valid sequence: overlong forms,
// surrogates, code points above U+10FFFF and cut sequences are invalid.
size_t Utf8SequenceLength(std::string_view text);

}  // namespace ostrel::utils::jsonescape
