/*
 * Takes a log line from the level test to the file descriptor. Log stamps the line once, then
 * offers it to each output in turn: level, sampler, encoding, and last the output's sink.
 * NewLogger builds the standard-output logger, AddFileLog derives a second one with a file beside
 * it, and Install publishes one for L(), which falls back on Bootstrap until then. A logger's
 * outputs are fixed once it is built, so threads share it without a lock; standard output is
 * guarded by one process-wide mutex.
 */
#include "logger/logger.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <sys/uio.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "logger/encoder.h"
#include "logger/sampler.h"
#include "logger/sink.h"

namespace ostrel::logger {
namespace {

// Indexed by the numeric value of Level, as is the table below, so both must keep the order of the
// enum.
constexpr std::string_view kLowerWords[] = {"debug", "info", "warn", "error", "panic", "fatal"};
constexpr std::string_view kUpperWords[] = {"DEBUG", "INFO", "WARN", "ERROR", "PANIC", "FATAL"};

constexpr KeySet kProduction{
    .message = "msg",
    .level = "level",
    .time = "ts",
    .name = "logger",
    .caller = "caller",
    .stacktrace = "stacktrace",
    .upper_levels = false,
    .duration_text = false,
    .stack_from = Level::kError,
};

constexpr KeySet kDevelopment{
    .message = "M",
    .level = "L",
    .time = "T",
    .name = "N",
    .caller = "C",
    .stacktrace = "S",
    .upper_levels = true,
    .duration_text = true,
    .stack_from = Level::kWarn,
};

// Starts from kFatal, so a logger without outputs still reports fatal as enabled. Outputs at info
// and warn give info.
Level LowestLevel(const std::vector<Logger::Output>& outputs) {
  Level lowest = Level::kFatal;
  for (const auto& out : outputs) lowest = std::min(lowest, out.level);
  return lowest;
}

// Digits come out lowest first and are then popped in reverse: 0x1af fills buf with f, a, 1. The
// do-while gives zero its one digit, "0x0".
void AppendHex(std::string& out, uintptr_t v) {
  char buf[2 * sizeof v];
  int n = 0;
  do {
    buf[n++] = "0123456789abcdef"[v & 0xF];
    v >>= 4;
  } while (v != 0);
  out.append("0x");
  while (n > 0) out.push_back(buf[--n]);
}

}  // namespace

// The stack of the calling thread below the logger, one frame per two lines:
// the function, then a tab and the module with the offset of the return
// address in it. Function names need the executable's symbols exported
// (-rdynamic, which linking this library adds).
[[gnu::noinline]] void CaptureStack(std::string& out) {
  // Frames beyond the innermost 64 are left out.
  void* frames[64];
  int n = backtrace(frames, 64);
  bool below_logger = false;
  for (int i = 0; i < n; ++i) {
    Dl_info info{};
    const bool found = dladdr(frames[i], &info) != 0;
    std::string_view function = "unknown";
    char* demangled = nullptr;
    if (found && info.dli_sname != nullptr) {
      // Demangling fails for plain C names such as main, which are then written as they stand. The
      // result is malloc'ed and `function` views it, so it is freed only after the append.
      int status = 0;
      demangled = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
      function = status == 0 && demangled ? demangled : info.dli_sname;
    }
    if (!below_logger) {
      // Frame 0 is this function and is skipped even when its name can't be resolved. Skipping
      // ends at the first frame outside the namespace; logger frames further out are kept.
      if (function.starts_with("ostrel::logger::") || i == 0) {
        std::free(demangled);
        continue;
      }
      below_logger = true;
    }
    if (!out.empty()) out.push_back('\n');
    out.append(function);
    out.append("\n\t");
    out.append(found && info.dli_fname ? info.dli_fname : "unknown");
    out.push_back('+');
    // The offset in the module stays the same wherever the module is loaded. Without a module the
    // base is 0 and the absolute address is written.
    uintptr_t base = found ? reinterpret_cast<uintptr_t>(info.dli_fbase) : 0;
    AppendHex(out, reinterpret_cast<uintptr_t>(frames[i]) - base);
    std::free(demangled);
  }
}

// The match is exact and case-sensitive: "INFO" gives nullopt.
std::optional<Level> ParseLevel(std::string_view word) {
  for (int i = 0; i <= static_cast<int>(Level::kFatal); ++i) {
    if (kLowerWords[i] == word) return static_cast<Level>(i);
  }
  return std::nullopt;
}

std::string_view LevelWord(Level level, bool upper) {
  auto i = static_cast<size_t>(level);
  // A negative level becomes a huge size_t, so this one test catches values beyond either end of
  // the tables.
  if (i > static_cast<size_t>(Level::kFatal)) return upper ? "UNKNOWN" : "unknown";
  return upper ? kUpperWords[i] : kLowerWords[i];
}

// Log compares key sets by address, so callers must share this one object and not copy it.
const KeySet& ProductionKeys() {
  return kProduction;
}
const KeySet& DevelopmentKeys() {
  return kDevelopment;
}

// The last two members read outputs_ and options_, not the moved-from parameters, and so rely on
// the declaration order in the class.
Logger::Logger(std::vector<Output> outputs, Options options)
    : outputs_(std::move(outputs)),
      options_(std::move(options)),
      level_(LowestLevel(outputs_)),
      clock_(options_.clock != nullptr ? options_.clock : &utils::clock::System()) {}

TimePoint Logger::Now() const { return clock_->Wall(); }

void Logger::Log(Level level, Kind kind, std::string_view msg, std::span<const Field> fields,
                 std::source_location loc) const {
  if (level >= level_) {
    // One instant serves the samplers, the encoders and the sinks, so the outputs agree on the
    // time of a line.
    const TimePoint now = Now();
    // The plain forms pass their message as its own kind.
    const bool with_kind = kind.text.data() != msg.data();
    // Lines are built in per-thread buffers that keep their capacity.
    thread_local std::string line;
    thread_local std::string stack;
    bool have_stack = false;
    // The output whose encoding `line` now holds. A following output with the same form and keys
    // reuses the text; a different one encodes again.
    const Output* encoded_for = nullptr;
    for (const Output& out : outputs_) {
      if (level < out.level) continue;
      // Asked only after the level test, so lines that this output filters out don't use up its
      // sample counts.
      if (out.sampler && !out.sampler->Admit(level, kind.text, now, with_kind)) continue;
      if (encoded_for == nullptr || encoded_for->console != out.console ||
          encoded_for->keys != out.keys) {
        LineParts parts{level, now, &loc, msg, fields, {}};
        if (level >= out.keys->stack_from) {
          if (!have_stack) {
            // CaptureStack appends, and the buffer still holds the thread's previous stack.
            stack.clear();
            CaptureStack(stack);
            have_stack = true;
          }
          parts.stack = stack;
        }
        line.clear();
        if (out.console) {
          EncodeConsole(line, *out.keys, parts);
        } else {
          EncodeJson(line, *out.keys, parts);
        }
        encoded_for = &out;
      }
      out.sink->Write(*this, line, now);
    }
  }
  // Stands outside the level test, so a panic or fatal line that is switched off still ends the
  // process.
  if (level >= Level::kPanic) Terminate(level);
}

void Logger::Terminate(Level level) {
  // Lines go out with write(2), so nothing is buffered; _Exit because other
  // threads are still running and must not see destructors run under them.
  std::_Exit(level == Level::kPanic ? 2 : 1);
}

// Bypasses Log and the outputs, so reporting a failed write can't set off another write to the
// failing output.
void Logger::ReportWriteError(TimePoint ts, std::string_view error) const {
  std::string text;
  AppendIsoTime(text, ts);
  text.append(" write error: ");
  text.append(error);
  text.push_back('\n');
  if (options_.stdout_writer) {
    options_.stdout_writer(text);
  } else {
    WriteStdout(text);
  }
}

std::expected<NewLoggerResult, std::string> NewLogger(const Conf& conf, Options options) {
  auto level = ParseLevel(conf.Level);
  if (!level) return std::unexpected("unrecognized level: \"" + conf.Level + "\"");
  if (conf.Encoding != "json" && conf.Encoding != "console") {
    return std::unexpected("no encoder registered for name \"" + conf.Encoding + "\"");
  }
  Build build{*level, conf.DevelopmentEnable, conf.Encoding,
              conf.DevelopmentEnable ? &DevelopmentKeys() : &ProductionKeys()};
  Logger::Output out{
      .console = conf.Encoding == "console",
      .keys = build.keys,
      .level = build.level,
      .sink = std::make_shared<StdoutSink>(),
      .sampler = std::make_shared<Sampler>(),
  };
  auto logger =
      std::make_shared<Logger>(std::vector<Logger::Output>{std::move(out)}, std::move(options));
  return NewLoggerResult{std::move(logger), std::move(build)};
}

std::shared_ptr<Logger> AddFileLog(const std::shared_ptr<Logger>& logger, const Conf& conf,
                                   const Build& build) {
  constexpr int64_t kMegabyte = 1 << 20;
  // Keeps the product below within int64_t: the largest factor is 8796093022207, and sizes below 1
  // count as 1.
  int64_t max_mb = std::clamp<int64_t>(conf.FileLogMaxSize, 1, INT64_MAX / kMegabyte);
  RotateOptions rotate{
      .filename = conf.FileLogFilename,
      .max_bytes = max_mb * kMegabyte,
      .max_age_days = conf.FileLogMaxAge,
      .max_backups = conf.FileLogMaxBackups,
      .compress = conf.FileLogCompress,
      .clock = logger->options().clock,
  };
  // The copy shares sinks and samplers with the old logger, which itself stays unchanged.
  std::vector<Logger::Output> outputs = logger->outputs();
  outputs.push_back(Logger::Output{
      .console = conf.Encoding == "console",
      .keys = build.keys,
      .level = build.level,
      .sink = std::make_shared<FileSink>(std::move(rotate)),
      .sampler = nullptr,
  });
  return std::make_shared<Logger>(std::move(outputs), logger->options());
}

void Install(std::shared_ptr<Logger> logger) {
  static std::mutex mu;
  std::lock_guard lock(mu);
  // Every installed logger is kept for the life of the process, reachable
  // from here: other threads may still hold L()'s reference to an older one.
  static auto* kept = new std::vector<std::shared_ptr<Logger>>;
  const Logger* installed = kept->emplace_back(std::move(logger)).get();
  // Stored before the pointer, whose release store makes it visible to a thread that loads the new
  // logger in L().
  detail::installed_level.store(static_cast<int8_t>(installed->level()), std::memory_order_relaxed);
  detail::installed.store(installed, std::memory_order_release);
}

namespace detail {
const Logger& Bootstrap() {
  // Never destroyed, like an installed logger.
  static const Logger* bootstrap =
      new Logger({Logger::Output{.console = false,
                                 .keys = &ProductionKeys(),
                                 .level = Level::kInfo,
                                 .sink = std::make_shared<StdoutSink>(),
                                 .sampler = nullptr}},
                 Options{});
  return *bootstrap;
}
}  // namespace detail

// Never destroyed, so it can still be locked while static objects are torn down at exit.
std::mutex& StdoutMutex() {
  static auto* mu = new std::mutex;
  return *mu;
}

void WriteStdout(std::string_view bytes) { WriteStdout(std::span<const std::string_view>(&bytes, 1)); }

void WriteStdout(std::span<const std::string_view> pieces) {
  std::lock_guard lock(StdoutMutex());
  WriteAll(STDOUT_FILENO, pieces);
}

void WriteAll(int fd, std::span<const std::string_view> pieces) {
  // The most pieces one writev(2) takes.
  constexpr size_t kMostPieces = IOV_MAX;
  size_t next = 0;  // the first piece not yet wholly written
  size_t done = 0;  // the bytes of pieces[next] already written
  while (next < pieces.size()) {
    std::array<iovec, kMostPieces> iov;
    int n = 0;
    for (size_t i = next; i < pieces.size() && static_cast<size_t>(n) < kMostPieces; ++i) {
      const std::string_view piece = pieces[i].substr(i == next ? done : 0);
      if (piece.empty()) continue;
      iov[static_cast<size_t>(n++)] = {const_cast<char*>(piece.data()), piece.size()};
    }
    // The loop above passes over empty pieces without counting them, so zero here means that
    // nothing but empty pieces was left.
    if (n == 0) return;
    const ssize_t written = ::writev(fd, iov.data(), n);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;  // nowhere left to report it
    // The kernel may take less than all: go on after what it took.
    for (size_t left = static_cast<size_t>(written); next < pieces.size();) {
      const size_t rest = pieces[next].size() - done;
      // With pieces of 5, 0 and 4 bytes and 7 written, the first two are passed and `done` becomes
      // 2 in the third.
      if (left < rest) {
        done += left;
        break;
      }
      left -= rest;
      ++next;
      done = 0;
    }
  }
}

}  // namespace ostrel::logger
