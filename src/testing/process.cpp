/*
 * Runs a program as a child process for tests and reads its output line by line. Start prepares
 * descriptors, masks and limits, forks and returns a ChildProcess that owns the pid and the read
 * end of any stdout pipe. The other methods share one piece of state: status_ stays negative until
 * Reap collects the wait status, and signals are sent only before that. Destroying or overwriting
 * the object kills a child still running. LineReader works separately, on any descriptor.
 */
#include "testing/process.h"

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>

namespace ostrel::testing {

using namespace std::chrono_literals;

UniqueFd::UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
  if (this != &other) {
    Reset();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

void UniqueFd::Reset() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

namespace {

std::string Failed(const char* call) {
  return std::string(call) + ": " + std::strerror(errno);
}

// The pointers aim into texts, which must outlive them unchanged; the null entry ends the list, as
// execve requires.
std::vector<char*> Pointers(const std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

std::expected<ChildProcess, std::string> ChildProcess::Start(const Options& options) {
  if (options.argv.empty()) return std::unexpected("no program to run");
  // Everything the child needs is made before fork: from there to execve
  // it makes async-signal-safe calls only.
  const std::vector<char*> argv = Pointers(options.argv);
  // This is the child's whole environment; nothing is added from the parent's.
  const std::vector<char*> envp = Pointers(options.env);
  sigset_t mask;
  sigemptyset(&mask);
  for (int signal : options.blocked_signals) sigaddset(&mask, signal);
  cpu_set_t cpus;
  CPU_ZERO(&cpus);
  for (int cpu : options.cpus) CPU_SET(cpu, &cpus);
  const rlimit limit{options.address_space, options.address_space};

  // Close-on-exec, so that no other child holds them open.
  const bool pipe_out = options.out == Stdout::kPipe;
  int fds[2] = {-1, -1};
  if (pipe_out && ::pipe2(fds, O_CLOEXEC) != 0) return std::unexpected(Failed("pipe"));
  UniqueFd read_end(fds[0]);
  UniqueFd write_end(fds[1]);
  // The result is ignored: when the system refuses the size, the pipe keeps the one it has.
  if (pipe_out && options.pipe_size > 0) ::fcntl(write_end.get(), F_SETPIPE_SZ, options.pipe_size);
  UniqueFd null(::open("/dev/null", O_RDWR | O_CLOEXEC));
  if (null.get() < 0) return std::unexpected(Failed("open /dev/null"));
  UniqueFd log;
  if (!options.stderr_path.empty()) {
    log = UniqueFd(
        ::open(options.stderr_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (log.get() < 0) return std::unexpected(Failed(("open " + options.stderr_path).c_str()));
  }
  const int out = pipe_out                              ? write_end.get()
                  : options.out == Stdout::kNull        ? null.get()
                  : log.get() >= 0                      ? log.get()
                                                        : STDERR_FILENO;
  // Without a log file stderr follows stdout, so with kPipe both arrive mixed in the pipe.
  const int err = log.get() >= 0 ? log.get() : out;

  // Blocked here already, so that the child holds them blocked from its
  // first instruction on.
  sigset_t saved;
  pthread_sigmask(SIG_BLOCK, &mask, &saved);
  const pid_t pid = ::fork();
  // execve returns only on failure, and the child then exits with 127. Start has no view of that,
  // so a program that cannot be run shows up as 127 from WaitExit.
  if (pid == 0) {
    // The kernel sends this signal when the thread that forked ends, so the thread calling Start
    // has to outlive the child.
    if (options.end_with_parent) ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (options.stdin_null) ::dup2(null.get(), STDIN_FILENO);
    ::dup2(out, STDOUT_FILENO);
    ::dup2(err, STDERR_FILENO);
    ::sigprocmask(SIG_SETMASK, &mask, nullptr);
    if (!options.cpus.empty()) ::sched_setaffinity(0, sizeof cpus, &cpus);
    if (options.address_space != 0) ::setrlimit(RLIMIT_AS, &limit);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  pthread_sigmask(SIG_SETMASK, &saved, nullptr);
  if (pid < 0) return std::unexpected(Failed("fork"));
  ChildProcess child;
  child.pid_ = pid;
  // The parent's write end closes as Start returns; otherwise a reader of stdout_ would never see
  // end of file.
  child.stdout_ = std::move(read_end);
  return child;
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)),
      status_(std::exchange(other.status_, -1)),
      stdout_(std::move(other.stdout_)) {}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
  if (this != &other) {
    if (Alive()) {
      ::kill(pid_, SIGKILL);
      Reap(true);
    }
    pid_ = std::exchange(other.pid_, -1);
    status_ = std::exchange(other.status_, -1);
    stdout_ = std::move(other.stdout_);
  }
  return *this;
}

ChildProcess::~ChildProcess() {
  if (Alive()) {
    ::kill(pid_, SIGKILL);
    Reap(true);
  }
}

// Without block, waitpid returns 0 for a running child and status_ stays as it was. An interrupted
// wait is retried.
void ChildProcess::Reap(bool block) {
  int status = 0;
  pid_t done;
  do {
    done = ::waitpid(pid_, &status, block ? 0 : WNOHANG);
  } while (done < 0 && errno == EINTR);
  if (done == pid_) status_ = status;
}

// More than a query: it collects the status of a child that has ended, after which the pid is no
// longer used.
bool ChildProcess::Alive() {
  if (pid_ > 0 && status_ < 0) Reap(false);
  return pid_ > 0 && status_ < 0;
}

void ChildProcess::Signal(int signal) {
  // An ended child keeps its pid until it is reaped, so the signal cannot reach another process
  // given the same number.
  if (pid_ > 0 && status_ < 0) ::kill(pid_, signal);
}

std::optional<int> ChildProcess::WaitExit(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (Alive()) {
    if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
    std::this_thread::sleep_for(5ms);
  }
  if (pid_ <= 0) return std::nullopt;
  // Exit status 3 gives 3; death by SIGKILL gives 128 + 9 = 137.
  return WIFEXITED(status_)     ? WEXITSTATUS(status_)
         : WIFSIGNALED(status_) ? 128 + WTERMSIG(status_)
                                : -1;
}

bool ChildProcess::Stop(std::chrono::milliseconds grace, const std::function<void()>& after_term) {
  if (!Alive()) return true;
  ::kill(pid_, SIGTERM);
  if (after_term) after_term();
  // Tests that a result exists, not its value, so exit status 0 counts as stopped. The grace
  // period starts only after after_term has returned.
  if (WaitExit(grace)) return true;
  ::kill(pid_, SIGKILL);
  Reap(true);
  return false;
}

std::string ChildProcess::Ending() const {
  // Nothing is reaped here, so a child that has ended still reads as running until a call such as
  // Alive collects it.
  if (status_ < 0) return "running";
  if (WIFEXITED(status_)) return "exit " + std::to_string(WEXITSTATUS(status_));
  if (WIFSIGNALED(status_)) return "signal " + std::to_string(WTERMSIG(status_));
  return "status " + std::to_string(status_);
}

LineReader::Kind LineReader::KindOf(std::string_view line) {
  // Has to come first, since a log line also starts with the brace that marks a record.
  if (line.starts_with("{\"level\"")) return Kind::kLog;
  return line.starts_with('{') ? Kind::kRecord : Kind::kOther;
}

// Passes the complete lines of each read to the callback in one batch and returns the unfinished
// text left at the end. The views point into buffer_ or pending, so they hold only during the
// callback. A read error ends the loop just as end of file does.
std::string LineReader::ReadAll(int fd,
                                const std::function<void(std::span<const Line>)>& lines) {
  // The start of a line that the previous read did not end.
  std::string pending;
  std::vector<Line> found;
  while (true) {
    const ssize_t n = ::read(fd, buffer_.data(), buffer_.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    const char* at = buffer_.data();
    const char* const end = at + n;
    found.clear();
    const bool continued = !pending.empty();
    // With "ab" pending, a read of "c\nde\nf" yields "abc" and "de" and leaves "f" pending.
    bool joined = !continued;
    while (const char* newline = static_cast<const char*>(std::memchr(at, '\n', end - at))) {
      std::string_view text(at, static_cast<size_t>(newline - at));
      if (!joined) {
        // Only the first line of a read can have begun in an earlier one.
        pending.append(text);
        text = pending;
        joined = true;
      }
      found.push_back({text, KindOf(text)});
      at = newline + 1;
    }
    if (!found.empty()) {
      lines(found);
      // Cleared only after the callback, because the first line may be a view of pending. A read
      // without a newline skips this, and pending keeps growing.
      if (continued) pending.clear();
    }
    pending.append(at, static_cast<size_t>(end - at));
  }
  return pending;
}

}  // namespace ostrel::testing
