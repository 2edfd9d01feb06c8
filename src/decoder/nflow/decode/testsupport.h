#pragma once

// Test support: datagrams written in hex, and a capture of what the
// process-wide logger writes, so tests can check the lines a datagram logs.

#include <cctype>
#include <cstdint>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "logger/logger.h"
#include "logger/sink.h"

namespace ostrel::decoder::nflow::decode::testing {

// The bytes of a hex text; blanks and line breaks between digits are
// ignored ("00 05 0a" gives three bytes).
inline std::vector<uint8_t> Hex(std::string_view text) {
  std::vector<uint8_t> out;
  int high = -1;
  for (char c : text) {
    if (std::isspace(static_cast<unsigned char>(c))) continue;
    const int digit = std::isdigit(static_cast<unsigned char>(c))
                          ? c - '0'
                          : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
    if (high < 0) {
      high = digit;
    } else {
      out.push_back(static_cast<uint8_t>(high << 4 | digit));
      high = -1;
    }
  }
  return out;
}

struct LogLine {
  std::string level;
  std::string msg;
  bool has_fields = false;  // any key beyond level, time, caller and message

  bool operator==(const LogLine&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const LogLine& line) {
    return out << line.level << ": " << line.msg << (line.has_fields ? " (with fields)" : "");
  }
};

class LogCapture {
 public:
  // The capture, installed as the process-wide logger (level debug, no
  // sampling) on first use.
  static LogCapture& Get() {
    static LogCapture* capture = [] {
      auto* c = new LogCapture;
      auto sink = std::make_shared<Sink>(c);
      logger::Install(std::make_shared<logger::Logger>(
          std::vector<logger::Logger::Output>{
              logger::Logger::Output{.console = false,
                                     .keys = &logger::ProductionKeys(),
                                     .level = logger::Level::kDebug,
                                     .sink = sink,
                                     .sampler = nullptr}},
          logger::Options{}));
      return c;
    }();
    return *capture;
  }

  void Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
  }

  std::vector<LogLine> Lines() {
    std::lock_guard lock(mutex_);
    std::vector<LogLine> out;
    for (const std::string& raw : lines_) {
      auto json = nlohmann::json::parse(raw, nullptr, false);
      if (json.is_discarded() || !json.is_object()) continue;
      LogLine line{json.value("level", ""), json.value("msg", ""), false};
      for (const auto& [key, value] : json.items()) {
        if (key != "level" && key != "ts" && key != "caller" && key != "msg")
          line.has_fields = true;
      }
      out.push_back(std::move(line));
    }
    return out;
  }

 private:
  class Sink : public logger::Sink {
   public:
    explicit Sink(LogCapture* capture) : capture_(capture) {}
    void Write(const logger::Logger&, std::string_view line, logger::TimePoint) override {
      std::lock_guard lock(capture_->mutex_);
      capture_->lines_.emplace_back(line);
    }

   private:
    LogCapture* capture_;
  };

  std::mutex mutex_;
  std::vector<std::string> lines_;
};

inline LogLine Warn(std::string msg) {
  return LogLine{"warn", std::move(msg), false};
}

}  // namespace ostrel::decoder::nflow::decode::testing
