#pragma once

// The process's one structured, levelled logger.
//
// Every component logs through the process-wide logger L(). A line that is
// below the configured level must cost next to nothing, so lines that build
// fields (hex dumps, address texts) are guarded by Enabled(), which is one
// relaxed atomic load and a compare:
//
//   namespace logger = ostrel::logger;
//   if (logger::Enabled(logger::Level::kDebug)) {
//     logger::L().Debug("decoder: datagram received",
//                       {logger::Field::Str("exporter", address),
//                        logger::Field::Int("n_bytes", n_bytes)});
//   }
//
// Lines without costly fields may skip the guard: each method tests the level
// first and returns at once.
//
// A message built from values of a datagram passes its fixed text as a Kind
// first, so that sampling groups the flood of it (see Kind):
//
//   logger::L().Warn(logger::Kind("nflow: Ruzu type/version not recognized!"),
//                    msg);
// Fields hold views; the texts they name must live
// until the call returns (temporaries of the same statement do). Fields are
// written in the order given.
//
// A line at level panic ends the process with status 2 and one at level fatal
// with status 1, after the line is written, even when the level is off. The
// exit is _Exit: other threads keep running until then and no destructor runs.
//
// Start-up builds the logger with NewLogger (and AddFileLog when the log file
// is on) and calls Install once. Before that, L() is a fixed logger writing
// JSON lines at level info and above to standard output.
//
// Standard output is shared with the record output: both write whole lines
// with WriteStdout, one write(2) or writev(2) each under one process-wide lock, so a log
// line and a record never interleave.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <expected>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <source_location>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "envconf/envconf.h"
#include "utils/clock/clock.h"

namespace ostrel::logger {

enum class Level : int8_t { kDebug = 0, kInfo, kWarn, kError, kPanic, kFatal };

// "debug", "info", "warn", "error", "panic", "fatal".
std::optional<Level> ParseLevel(std::string_view word);
// The level's word, lower or upper case.
std::string_view LevelWord(Level level, bool upper = false);

// One typed field of a line.
struct Field {
  enum class Type : uint8_t { kStr, kInt, kUint, kBool, kFloat, kDuration };

  union Number {
    int64_t i;
    uint64_t u;
    double d;
    bool b;
  };

  std::string_view key;
  Type type = Type::kStr;
  std::string_view text;  // kStr
  Number num{.i = 0};     // the other types

  static constexpr Field Str(std::string_view key, std::string_view value) {
    return Field{key, Type::kStr, value, {.i = 0}};
  }
  static constexpr Field Int(std::string_view key, int64_t value) {
    return Field{key, Type::kInt, {}, {.i = value}};
  }
  static constexpr Field Uint(std::string_view key, uint64_t value) {
    return Field{key, Type::kUint, {}, {.u = value}};
  }
  static constexpr Field Bool(std::string_view key, bool value) {
    return Field{key, Type::kBool, {}, {.b = value}};
  }
  static constexpr Field Float(std::string_view key, double value) {
    return Field{key, Type::kFloat, {}, {.d = value}};
  }
  // Written as seconds (a number) in production, as a text such as "1.5s" in
  // development.
  static constexpr Field Duration(std::string_view key, std::chrono::nanoseconds value) {
    return Field{key, Type::kDuration, {}, {.i = value.count()}};
  }
};

// What sampling counts a line under, when that is not its message text.
// A message that embeds values taken from a datagram (a version word, a
// length, an exporter address) is a new text for nearly every datagram, so
// counting by text would never group a flood of it. Such a line is logged
// with a kind, its fixed text without the values, and is sampled as if all
// lines of that kind were equal; the line itself is written unchanged. The
// text must live until the call returns.
struct Kind {
  constexpr explicit Kind(std::string_view text) : text(text) {}
  std::string_view text;
};

// The logger's settings record.
struct Conf {
  std::string Level = "info";
  bool DevelopmentEnable = false;
  std::string Encoding = "json";
  bool FileLogEnable = false;
  std::string FileLogFilename = "/var/log/norvane/ostrel/ostrel.log";
  int64_t FileLogMaxSize = 100;   // megabytes
  int64_t FileLogMaxAge = 0;      // days; 0 keeps backups of any age
  int64_t FileLogMaxBackups = 4;  // 0 keeps all backups
  bool FileLogCompress = false;
};

// The rows NewConf loads, in the order it reports their errors; written
// from data/settings/logger.tsv by scripts/gen_settings.py.
const envconf::Table<Conf>& SettingsTable();

// Loads Conf from the NV_RUZU_LOGGER_* variables (or `lookup`, for tests).
std::expected<Conf, std::string> NewConf(
    const envconf::LookupFn& lookup = envconf::LookupProcessEnv);

// The line keys and value forms of one mode.
struct KeySet {
  std::string_view message;
  std::string_view level;
  std::string_view time;
  std::string_view name;  // never written: the logger has no name
  std::string_view caller;
  std::string_view stacktrace;
  bool upper_levels;
  bool duration_text;
  Level stack_from;  // lines at or above this level carry a stack trace
};
const KeySet& ProductionKeys();
const KeySet& DevelopmentKeys();

// How a logger was built, so that the file output can be built alike.
struct Build {
  Level level = Level::kInfo;
  bool development = false;
  std::string encoding = "json";
  const KeySet* keys = &ProductionKeys();
};

using TimePoint = utils::clock::WallTime;
using Writer = std::function<void(std::string_view)>;

// What the process gives a logger; tests replace them.
struct Options {
  const utils::clock::Clock* clock = nullptr;  // null: the system's; outlives the logger
  Writer stdout_writer = {};  // empty: WriteStdout
};

class Sampler;
class Sink;

class Logger {
 public:
  // One output: an encoder, a destination, an optional sampler.
  struct Output {
    bool console = false;
    const KeySet* keys = &ProductionKeys();
    Level level = Level::kInfo;
    std::shared_ptr<Sink> sink{};
    std::shared_ptr<Sampler> sampler{};  // null: every line is written
  };

  Logger(std::vector<Output> outputs, Options options);

  // True when a line of `level` would be written by some output.
  bool Enabled(Level level) const { return level >= level_; }
  // The lowest level that some output writes.
  Level level() const { return level_; }

  void Debug(std::string_view msg, std::initializer_list<Field> fields = {},
             std::source_location loc = std::source_location::current()) const {
    if (Enabled(Level::kDebug)) Log(Level::kDebug, msg, fields, loc);
  }
  void Debug(Kind kind, std::string_view msg, std::initializer_list<Field> fields = {},
             std::source_location loc = std::source_location::current()) const {
    if (Enabled(Level::kDebug)) Log(Level::kDebug, kind, msg, fields, loc);
  }
  void Info(std::string_view msg, std::initializer_list<Field> fields = {},
            std::source_location loc = std::source_location::current()) const {
    if (Enabled(Level::kInfo)) Log(Level::kInfo, msg, fields, loc);
  }
  void Info(Kind kind, std::string_view msg, std::initializer_list<Field> fields = {},
            std::source_location loc = std::source_location::current()) const {
    if (Enabled(Level::kInfo)) Log(Level::kInfo, kind, msg, fields, loc);
  }
  void Warn(std::string_view msg, std::initializer_list<Field> fields = {},
            std::source_location loc = std::source_location::current()) const {
    if (Enabled(Level::kWarn)) Log(Level::kWarn, msg, fields, loc);
  }
  void Warn(Kind kind, std::string_view msg, std::initializer_list<Field> fields = {},
            std::source_location loc = std::source_location::current()) const {
    if (Enabled(Level::kWarn)) Log(Level::kWarn, kind, msg, fields, loc);
  }
  void Error(std::string_view msg, std::initializer_list<Field> fields = {},
             std::source_location loc = std::source_location::current()) const {
    if (Enabled(Level::kError)) Log(Level::kError, msg, fields, loc);
  }
  void Error(Kind kind, std::string_view msg, std::initializer_list<Field> fields = {},
             std::source_location loc = std::source_location::current()) const {
    if (Enabled(Level::kError)) Log(Level::kError, kind, msg, fields, loc);
  }
  // Write the line (when the level is on) and end the process: status 2 after
  // panic, 1 after fatal.
  [[noreturn]] void Panic(std::string_view msg, std::initializer_list<Field> fields = {},
                          std::source_location loc = std::source_location::current()) const {
    Log(Level::kPanic, msg, fields, loc);
    Terminate(Level::kPanic);
  }
  [[noreturn]] void Fatal(std::string_view msg, std::initializer_list<Field> fields = {},
                          std::source_location loc = std::source_location::current()) const {
    Log(Level::kFatal, msg, fields, loc);
    Terminate(Level::kFatal);
  }

  // Writes one line (when its level is on) and, for panic and fatal, ends the
  // process.
  void Log(Level level, std::string_view msg, std::span<const Field> fields,
           std::source_location loc = std::source_location::current()) const {
    Log(level, Kind(msg), msg, fields, loc);
  }
  // The same, the line sampled by `kind` instead of its message text.
  void Log(Level level, Kind kind, std::string_view msg, std::span<const Field> fields,
           std::source_location loc = std::source_location::current()) const;

  const std::vector<Output>& outputs() const { return outputs_; }
  const Options& options() const { return options_; }
  TimePoint Now() const;
  // Reports a failed write of a line stamped `ts` on standard output.
  void ReportWriteError(TimePoint ts, std::string_view error) const;

 private:
  [[noreturn]] static void Terminate(Level level);

  std::vector<Output> outputs_;
  Options options_;
  Level level_;
  const utils::clock::Clock* clock_;  // options_.clock, or the system's
};

struct NewLoggerResult {
  std::shared_ptr<Logger> logger;
  Build build;
};

// Builds the logger of `conf`: standard output, sampled, with the key set of
// the mode. Errors name a level or encoding that doesn't exist.
std::expected<NewLoggerResult, std::string> NewLogger(const Conf& conf, Options options = {});

// The logger with the rotating log file of `conf` teed in beside its outputs.
std::shared_ptr<Logger> AddFileLog(const std::shared_ptr<Logger>& logger, const Conf& conf,
                                   const Build& build);

// Makes `logger` the process-wide logger. Meant to be called once at start;
// a logger once installed is never destroyed, so references from L() stay valid.
void Install(std::shared_ptr<Logger> logger);

namespace detail {
inline std::atomic<int8_t> installed_level{static_cast<int8_t>(Level::kInfo)};
inline std::atomic<const Logger*> installed{nullptr};
const Logger& Bootstrap();
}  // namespace detail

// The process-wide logger.
inline const Logger& L() {
  const Logger* logger = detail::installed.load(std::memory_order_acquire);
  return logger ? *logger : detail::Bootstrap();
}

// True when the process-wide logger writes lines of `level`.
inline bool Enabled(Level level) {
  return static_cast<int8_t>(level) >= detail::installed_level.load(std::memory_order_relaxed);
}

// The lock of standard output, for writers that can't use WriteStdout.
std::mutex& StdoutMutex();
// Writes `bytes` to standard output with one write(2) (more only when the
// kernel takes part of it) under StdoutMutex.
void WriteStdout(std::string_view bytes);
// Writes `pieces` one after another as one text, under StdoutMutex, with
// WriteAll.
void WriteStdout(std::span<const std::string_view> pieces);
// Writes `pieces` one after another as one text to `fd`, with as few
// writev(2) calls as the kernel's limit on pieces per call allows: texts
// kept apart are written without being joined first. It takes no lock; it
// stops at the first error other than an interruption.
void WriteAll(int fd, std::span<const std::string_view> pieces);

}  // namespace ostrel::logger
