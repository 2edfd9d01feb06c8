/*
 * Lets encoded lines go to standard output or a rotating file through one interface, with a time
 * passed along for error reports.
 */
#pragma once

// Destinations of encoded lines.

#include <memory>
#include <string_view>

#include "logger/logger.h"
#include "logger/rotate.h"

namespace ostrel::logger {

class Sink {
 public:
  virtual ~Sink() = default;
  // Writes one encoded line; `logger` reports failures.
  virtual void Write(const Logger& logger, std::string_view line, TimePoint ts) = 0;
};

class StdoutSink : public Sink {
 public:
  void Write(const Logger& logger, std::string_view line, TimePoint ts) override;
};

class FileSink : public Sink {
 public:
  explicit FileSink(RotateOptions options) : file_(std::move(options)) {}
  void Write(const Logger& logger, std::string_view line, TimePoint ts) override;
  // The sink owns this file, so the reference must not outlive the sink.
  RotatingFile& file() { return file_; }

 private:
  RotatingFile file_;
};

}  // namespace ostrel::logger
