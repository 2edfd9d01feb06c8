#pragma once

// Line encoders: JSON objects and tab-separated console lines.

#include <source_location>
#include <span>
#include <string>
#include <string_view>

#include "logger/logger.h"

namespace ostrel::logger {

// Appends `text` as a JSON string: quotes, backslashes and control characters
// escaped, bytes that are not valid UTF-8 replaced by U+FFFD.
void AppendJsonString(std::string& out, std::string_view text);

// Appends the local time as 2006-01-02T15:04:05.000-0700 (Z for UTC).
void AppendIsoTime(std::string& out, TimePoint tp);

// Appends the UTC time as 2006-01-02T15-04-05.000 (the backup-file form).
void AppendBackupTime(std::string& out, TimePoint tp);

// Appends "dir/file.cpp:42" for the source position.
void AppendShortCaller(std::string& out, const std::source_location& loc);

// Appends a duration the way a human writes it: "1.5s", "2m3s", "150ms".
void AppendDurationText(std::string& out, int64_t nanos);

// Appends a JSON number (NaN and the infinities as the strings "NaN", "+Inf",
// "-Inf").
void AppendJsonFloat(std::string& out, double value);

struct LineParts {
  Level level;
  TimePoint time;
  const std::source_location* caller;
  std::string_view message;
  std::span<const Field> fields;
  std::string_view stack;  // empty: none
};

// Appends one whole line, line feed included.
void EncodeJson(std::string& out, const KeySet& keys, const LineParts& line);
void EncodeConsole(std::string& out, const KeySet& keys, const LineParts& line);

}  // namespace ostrel::logger
