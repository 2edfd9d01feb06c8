#pragma once

// A log capture: the lines a logger writes, kept for the test to read. It
// serves as the process-wide logger (Get), as the sink of a logger of a
// test's own (LoggerTo), or as a logger's standard output (Writer).

#include <chrono>
#include <condition_variable>
#include <cstddef>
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

namespace ostrel::testing {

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

inline Line L(std::string level, std::string msg,
              nlohmann::json fields = nlohmann::json::object()) {
  return Line{std::move(level), std::move(msg), std::move(fields)};
}

// A warning with no fields beside its message.
inline Line Warn(std::string msg) {
  return L("warn", std::move(msg));
}

class LogCapture : public logger::Sink {
 public:
  LogCapture() = default;
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // The capture installed as the process-wide logger on first use: every
  // line from debug up, unsampled, in the production keys. It stays for the
  // rest of the test program.
  static LogCapture& Get();

  // A logger whose one output, JSON lines from `level` up, is `capture`.
  static std::shared_ptr<logger::Logger> LoggerTo(std::shared_ptr<LogCapture> capture,
                                                  logger::Level level = logger::Level::kDebug);

  // A writer for a logger's standard output: every write is kept as it came.
  logger::Writer Writer();

  void Write(const logger::Logger&, std::string_view line, logger::TimePoint) override;

  // What was written since the last Clear or Take, one entry per write.
  std::vector<std::string> Lines();
  void Clear();
  // Lines that contain every one of `parts`.
  std::vector<std::string> Matching(std::initializer_list<std::string_view> parts);
  size_t Count(std::initializer_list<std::string_view> parts);
  // Waits until `count` lines contain every one of `parts`.
  bool WaitFor(std::initializer_list<std::string_view> parts, size_t count = 1,
               std::chrono::milliseconds timeout = std::chrono::seconds(10));
  // The JSON lines written since the last Clear or Take, parsed; they are
  // then dropped.
  std::vector<Line> Take();

 private:
  void Keep(std::string_view text);

  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> lines_;  // guarded by mutex_
};

// A logger of a test's own and the capture of every line it writes, from
// debug up.
struct CapturedLog {
  std::shared_ptr<LogCapture> capture = std::make_shared<LogCapture>();
  std::shared_ptr<logger::Logger> log = LogCapture::LoggerTo(capture);
};

inline void PrintTo(const Line& line, std::ostream* os) {
  *os << line.level << " \"" << line.msg << "\" " << line.fields.dump();
}

inline bool ContainsAll(std::string_view line, std::initializer_list<std::string_view> parts) {
  for (std::string_view part : parts) {
    if (line.find(part) == std::string_view::npos) return false;
  }
  return true;
}

inline LogCapture& LogCapture::Get() {
  // Never destroyed: tasks of a test may still log while the program ends.
  static LogCapture* capture = [] {
    auto* created = new LogCapture;
    logger::Install(LoggerTo(std::shared_ptr<LogCapture>(created, [](LogCapture*) {})));
    return created;
  }();
  return *capture;
}

inline std::shared_ptr<logger::Logger> LogCapture::LoggerTo(std::shared_ptr<LogCapture> capture,
                                                            logger::Level level) {
  return std::make_shared<logger::Logger>(
      std::vector<logger::Logger::Output>{{.console = false,
                                           .keys = &logger::ProductionKeys(),
                                           .level = level,
                                           .sink = std::move(capture),
                                           .sampler = nullptr}},
      logger::Options{});
}

inline logger::Writer LogCapture::Writer() {
  return [this](std::string_view text) { Keep(text); };
}

inline void LogCapture::Write(const logger::Logger&, std::string_view line, logger::TimePoint) {
  Keep(line);
}

inline void LogCapture::Keep(std::string_view text) {
  std::lock_guard lock(mutex_);
  lines_.emplace_back(text);
  changed_.notify_all();
}

inline std::vector<std::string> LogCapture::Lines() {
  std::lock_guard lock(mutex_);
  return lines_;
}

inline void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

inline std::vector<std::string> LogCapture::Matching(
    std::initializer_list<std::string_view> parts) {
  std::vector<std::string> found;
  for (std::string& line : Lines()) {
    if (ContainsAll(line, parts)) found.push_back(std::move(line));
  }
  return found;
}

inline size_t LogCapture::Count(std::initializer_list<std::string_view> parts) {
  return Matching(parts).size();
}

inline bool LogCapture::WaitFor(std::initializer_list<std::string_view> parts, size_t count,
                                std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [&] {
    size_t n = 0;
    for (const std::string& line : lines_) n += ContainsAll(line, parts);
    return n >= count;
  });
}

inline std::vector<Line> LogCapture::Take() {
  std::vector<std::string> raw;
  {
    std::lock_guard lock(mutex_);
    raw.swap(lines_);
  }
  std::vector<Line> out;
  for (const std::string& text : raw) {
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) continue;
    Line line{json.value("level", ""), json.value("msg", "")};
    for (const auto& [key, value] : json.items()) {
      if (key != "level" && key != "ts" && key != "caller" && key != "msg") {
        line.fields[key] = value;
      }
    }
    out.push_back(std::move(line));
  }
  return out;
}

}  // namespace ostrel::testing
