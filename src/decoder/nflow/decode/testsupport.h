#pragma once

// Test support: datagrams written in hex, and a capture of what the
// process-wide logger writes, so tests can check the lines a datagram logs
// and the fields beside their messages.

#include <cctype>
#include <cstdint>
#include <initializer_list>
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

// The bytes of hex parts one after another: a datagram written piece by
// piece.
inline std::vector<uint8_t> Bytes(std::initializer_list<std::string_view> parts) {
  std::vector<uint8_t> out;
  for (std::string_view part : parts) {
    const std::vector<uint8_t> bytes = Hex(part);
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  return out;
}

// One log line: its level, message and every other key but the time and
// the caller.
struct Line {
  std::string level;
  std::string msg;
  nlohmann::json fields = nlohmann::json::object();

  bool operator==(const Line& other) const {
    return level == other.level && msg == other.msg && fields == other.fields;
  }
};

inline void PrintTo(const Line& line, std::ostream* os) {
  *os << line.level << " \"" << line.msg << "\" " << line.fields.dump();
}

class LogCapture {
 public:
  // The capture, installed as the process-wide logger (level debug, no
  // sampling) on first use.
  static LogCapture& Get() {
    static LogCapture* capture = [] {
      auto* c = new LogCapture;
      logger::Install(std::make_shared<logger::Logger>(
          std::vector<logger::Logger::Output>{
              logger::Logger::Output{.console = false,
                                     .keys = &logger::ProductionKeys(),
                                     .level = logger::Level::kDebug,
                                     .sink = std::make_shared<Sink>(c),
                                     .sampler = nullptr}},
          logger::Options{}));
      return c;
    }();
    return *capture;
  }

  void Clear() {
    std::lock_guard lock(mutex_);
    raw_.clear();
  }

  // The lines written since the last Clear or Take, which are then dropped.
  std::vector<Line> Take() {
    std::lock_guard lock(mutex_);
    std::vector<Line> out;
    for (const std::string& raw : raw_) {
      auto json = nlohmann::json::parse(raw, nullptr, false);
      if (json.is_discarded() || !json.is_object()) continue;
      Line line{json.value("level", ""), json.value("msg", "")};
      for (const auto& [key, value] : json.items()) {
        if (key != "level" && key != "ts" && key != "caller" && key != "msg")
          line.fields[key] = value;
      }
      out.push_back(std::move(line));
    }
    raw_.clear();
    return out;
  }

 private:
  class Sink : public logger::Sink {
   public:
    explicit Sink(LogCapture* capture) : capture_(capture) {}
    void Write(const logger::Logger&, std::string_view line, logger::TimePoint) override {
      std::lock_guard lock(capture_->mutex_);
      capture_->raw_.emplace_back(line);
    }

   private:
    LogCapture* capture_;
  };

  std::mutex mutex_;
  std::vector<std::string> raw_;
};

inline Line L(std::string level, std::string msg,
              nlohmann::json fields = nlohmann::json::object()) {
  return Line{std::move(level), std::move(msg), std::move(fields)};
}

// A warning with no fields beside its message.
inline Line Warn(std::string msg) {
  return L("warn", std::move(msg));
}

}  // namespace ostrel::decoder::nflow::decode::testing
