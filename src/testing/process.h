#pragma once

// A program run as a child process with an environment of its own, and the
// reading of what it prints line by line. Needs nothing of the collector,
// so that the end-to-end benchmark runs the collector with it too.

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel::testing {

// A file descriptor, closed when it goes.
class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : fd_(fd) {}
  UniqueFd(UniqueFd&& other) noexcept;
  UniqueFd& operator=(UniqueFd&& other) noexcept;
  ~UniqueFd() { Reset(); }

  int get() const { return fd_; }
  void Reset();

 private:
  int fd_ = -1;
};

class ChildProcess {
 public:
  enum class Stdout {
    kPipe,        // a pipe, read through TakeStdout
    kWithStderr,  // into the file of standard error
    kNull,        // /dev/null
  };

  struct Options {
    // argv[0] is the program's path.
    std::vector<std::string> argv;
    // "NAME=value" each: the child's whole environment, nothing of this
    // process's own.
    std::vector<std::string> env;
    Stdout out = Stdout::kPipe;
    // The file standard error goes to (created or emptied); empty: where
    // standard output goes.
    std::string stderr_path;
    // Standard input from /dev/null rather than this process's own.
    bool stdin_null = false;
    // The size asked for the pipe of standard output (F_SETPIPE_SZ); a
    // refusal leaves the system's default, as does 0.
    int pipe_size = 0;
    // Held blocked from the child's first instruction on; no other signal
    // is blocked in it.
    std::vector<int> blocked_signals;
    // The processors it may run on; empty: those this process may.
    std::vector<int> cpus;
    // Its address space, bytes; 0: no limit.
    uint64_t address_space = 0;
    // Killed when the thread that started it ends, however this program ends.
    bool end_with_parent = false;
  };

  // The error names the call that failed.
  static std::expected<ChildProcess, std::string> Start(const Options& options);

  ChildProcess() = default;
  ChildProcess(ChildProcess&& other) noexcept;
  ChildProcess& operator=(ChildProcess&& other) noexcept;
  // Killed and reaped when still running.
  ~ChildProcess();

  pid_t pid() const { return pid_; }
  // The reading end of the standard output pipe (Stdout::kPipe); once.
  UniqueFd TakeStdout() { return std::move(stdout_); }

  // Until it has been reaped.
  bool Alive();
  // Nothing once it has been reaped.
  void Signal(int signal);
  // The exit status; nothing when it still runs after `timeout`; 128 + the
  // signal when a signal ended it.
  std::optional<int> WaitExit(std::chrono::milliseconds timeout);
  // SIGTERM, then SIGKILL when it is still there after `grace`; true when
  // SIGTERM alone ended it. `after_term` runs once SIGTERM is sent (e.g. to
  // close a pipe nobody reads, so that a child blocked writing to it gets
  // EPIPE).
  bool Stop(std::chrono::milliseconds grace, const std::function<void()>& after_term = {});
  // How it ended: "exit 0", "signal 9", or "running".
  std::string Ending() const;

 private:
  void Reap(bool block);

  pid_t pid_ = -1;
  int status_ = -1;  // waitpid's status once reaped
  UniqueFd stdout_;
};

// Splits what a child prints into lines and tells the collector's log lines
// (JSON objects whose first key is "level") from its records (any other
// line that starts with '{').
class LineReader {
 public:
  enum class Kind { kLog, kRecord, kOther };
  struct Line {
    std::string_view text;  // without its newline
    Kind kind;
  };

  static Kind KindOf(std::string_view line);

  // Reads `bytes` at a time.
  explicit LineReader(size_t bytes = 65536) : buffer_(bytes) {}

  // Reads `fd` to its end, calling `lines` once per read with the lines it
  // completed, in order; their text lasts until `lines` returns. Returns
  // what followed the last newline.
  std::string ReadAll(int fd, const std::function<void(std::span<const Line>)>& lines);

 private:
  std::vector<char> buffer_;
};

}  // namespace ostrel::testing
