/*
 * Runs the collector binary as a child process and turns its output into state that tests can
 * query and wait on. The constructor starts the child, then a thread in Read that stores the lines
 * under mutex_, sorts the JSON objects among them into logs_ and records_, and notifies changed_.
 * Queries return copies made under that mutex, and the waits sleep on changed_ until their
 * condition holds. The child has to end before the reader is joined, because Read returns only
 * when the output does.
 */
#include "testing/collector.h"

#include <sched.h>
#include <signal.h>

#include <cstdlib>
#include <fstream>
#include <span>
#include <stdexcept>

#include "testing/log_capture.h"
#include "testing/loopback.h"

namespace ostrel::testing {

using json = nlohmann::json;
using namespace std::chrono_literals;

// "ruzu.export.ip.addr" descends through four nested keys. The result points into `record`, so it
// is valid only while that document lives unchanged.
const json* At(const json& record, std::string_view dotted) {
  const json* node = &record;
  size_t start = 0;
  while (true) {
    const size_t dot = dotted.find('.', start);
    const std::string part(
        dotted.substr(start, dot == std::string_view::npos ? dotted.npos : dot - start));
    // Checked before the lookup below, because operator[] on a const object must not be given a
    // missing key.
    if (!node->is_object() || !node->contains(part)) return nullptr;
    node = &(*node)[part];
    if (dot == std::string_view::npos) return node;
    start = dot + 1;
  }
}

std::string Text(const json& record, std::string_view dotted) {
  const json* value = At(record, dotted);
  if (value == nullptr) return "<absent>";
  return value->is_string() ? value->get<std::string>() : value->dump();
}

uint64_t Number(const json& record, std::string_view dotted) {
  const json* value = At(record, dotted);
  // A negative number or a number printed as a string also gives all ones.
  return value != nullptr && value->is_number_unsigned() ? value->get<uint64_t>() : ~uint64_t{0};
}

namespace {

uint16_t FirstPort(const Env& env) {
  const auto found = env.find("NV_RUZU_SERVER_UDP_PORT");
  if (found == env.end()) return 9995;
  try {
    // std::stoul stops at the first character that is no digit, so "9995,9996" gives 9995.
    return static_cast<uint16_t>(std::stoul(found->second));
  } catch (const std::exception&) {
    return 0;  // not a port: the collector will say so
  }
}

}  // namespace

Env StdoutEnv(const Env& more) {
  Env env{{"PATH", "/usr/bin:/bin"},
          {"NV_RUZU_SERVER_UDP_IP", "127.0.0.1"},
          {"NV_RUZU_SERVER_UDP_PORT", std::to_string(FreePort())},
          {"NV_RUZU_OUTPUT_STDOUT_ENABLE", "true"},
          {"NV_RUZU_OUTPUT_STDOUT_FORMAT", "json"},
          {"NV_RUZU_OUTPUT_WRITER_POOL_SIZE", "1"}};
  for (const auto& [key, value] : more) env[key] = value;
  return env;
}

bool WaitUntilRunning(Collector& collector) {
  // The parts are matched against the raw line, so they depend on the log's JSON having no space
  // after the colon. The two waits run one after the other, each with its own ten seconds.
  return collector.WaitFor({"\"msg\":\"Writer running\""}) &&
         collector.WaitFor({"\"msg\":\"UDP Server: running\""});
}

Collector::Collector(const Env& env, Options options) : keep_(options.keep), port_(FirstPort(env)) {
  ChildProcess::Options child;
  child.argv = {OSTREL_BINARY};
  child.address_space = options.address_space;
  child.end_with_parent = true;
  for (const auto& [name, value] : env) child.env.push_back(name + "=" + value);
  if (options.block_signals) child.blocked_signals = {SIGINT, SIGTERM};
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  sched_getaffinity(0, sizeof allowed, &allowed);
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    // With processors 2, 3, 6 and 7 allowed and a limit of three, the child gets 2, 3 and 6 and
    // workers_ is 3. If fewer are allowed than asked for, workers_ is that smaller number.
    if (options.processors > 0 && workers_ >= options.processors) break;
    if (CPU_ISSET(cpu, &allowed)) {
      child.cpus.push_back(cpu);
      ++workers_;
    }
  }
  auto started = ChildProcess::Start(child);
  if (!started) throw std::runtime_error(started.error());
  child_ = std::move(*started);
  // The thread's callable owns the descriptor, which therefore stays open for as long as Read uses
  // it.
  reader_ = std::jthread([this, fd = child_.TakeStdout()] { Read(fd.get()); });
}

Collector::~Collector() {
  // Stopping comes first: joining while the child still runs would wait for an end of output that
  // may not come.
  child_.Stop(10s);
  if (reader_.joinable()) reader_.join();
}

void Collector::Read(int fd) {
  std::string rest = LineReader().ReadAll(fd, [this](std::span<const LineReader::Line> lines) {
    // The collector writes many lines at once: take every whole line of a
    // read under one lock.
    std::lock_guard lock(mutex_);
    for (const auto& [line, kind] : lines) {
      const bool log = kind == LineReader::Kind::kLog;
      if (kind == LineReader::Kind::kRecord) ++printed_;
      // Dropped lines are counted in printed_ above but are neither stored nor parsed.
      if (!keep_.empty() && line.find(keep_) == line.npos && !log) continue;
      lines_.emplace_back(line);
      // With exceptions off, a line that is not JSON comes back as discarded; a throw here would
      // leave the thread and terminate the test program.
      auto parsed = json::parse(line, nullptr, false);
      if (parsed.is_discarded() || !parsed.is_object()) continue;
      if (parsed.contains("level")) {
        logs_.push_back(std::move(parsed));
      } else {
        // Counted before the move below empties `parsed`. A record without the address is counted
        // under "<absent>".
        ++records_from_[Text(parsed, "ruzu.export.ip.addr")];
        records_.push_back(std::move(parsed));
      }
    }
    // Once per read: the waiters look at everything printed so far.
    changed_.notify_all();
  });
  std::lock_guard lock(mutex_);
  // The unfinished last line is kept as text but not parsed.
  if (!rest.empty()) lines_.push_back(std::move(rest));
  eof_ = true;
  changed_.notify_all();
}

std::vector<std::string> Collector::Lines() {
  std::lock_guard lock(mutex_);
  return lines_;
}

std::vector<json> Collector::Logs() {
  std::lock_guard lock(mutex_);
  return logs_;
}

std::vector<json> Collector::Select(const std::vector<json>& from,
                                    const std::function<bool(const json&)>& keep) {
  // The callers pass logs_ or records_ by reference without reading them, so the lock taken here
  // covers the whole scan. `keep` runs under it and must not call a method that locks mutex_
  // again.
  std::lock_guard lock(mutex_);
  std::vector<json> found;
  for (const json& document : from) {
    if (keep(document)) found.push_back(document);
  }
  return found;
}

std::vector<json> Collector::Logged(std::string_view msg) {
  return Select(logs_, [msg](const json& line) {
    const auto at = line.find("msg");
    return at != line.end() && at->is_string() && at->get_ref<const std::string&>() == msg;
  });
}

std::vector<json> Collector::LogsAbout(std::string_view text) {
  // Searches the document written out again, compact and with sorted keys, not the line as it was
  // printed.
  return Select(logs_,
                [text](const json& line) { return line.dump().find(text) != std::string::npos; });
}

std::vector<json> Collector::Records() {
  std::lock_guard lock(mutex_);
  return records_;
}

std::vector<json> Collector::RecordsFrom(std::string_view ip) {
  return Select(records_,
                [ip](const json& record) { return Text(record, "ruzu.export.ip.addr") == ip; });
}

// The caller holds mutex_. Records dropped for lacking keep_ are not in lines_, so they do not
// count.
size_t Collector::CountLocked(std::initializer_list<std::string_view> parts) {
  size_t n = 0;
  for (const std::string& line : lines_) n += ContainsAll(line, parts);
  return n;
}

bool Collector::WaitFor(std::initializer_list<std::string_view> parts, size_t count,
                        std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  // The end of the output also ends the wait, since no more lines can come; hence the second count
  // below.
  changed_.wait_for(lock, timeout, [&] { return eof_ || CountLocked(parts) >= count; });
  return CountLocked(parts) >= count;
}

bool Collector::WaitForRecords(size_t count, std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [&] { return records_.size() >= count; });
}

bool Collector::WaitForPrinted(size_t count, std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [&] { return printed_ >= count; });
}

size_t Collector::Printed() {
  std::lock_guard lock(mutex_);
  return printed_;
}

bool Collector::WaitForRecordsFrom(std::string_view ip, size_t count,
                                   std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [&] {
    const auto found = records_from_.find(ip);
    return found != records_from_.end() && found->second >= count;
  });
}

bool Collector::WaitUntil(
    const std::function<bool(const std::vector<json>&, const std::vector<json>&)>& done,
    std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  // `done` runs with mutex_ held, so calling Records() or Logs() from it would deadlock; it should
  // use its arguments.
  return changed_.wait_for(lock, timeout, [&] { return done(records_, logs_); });
}

namespace {

// The number after `field` (e.g. "Threads:") in /proc/<pid>/status; 0
// when there is none.
size_t StatusField(pid_t pid, std::string_view field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    // strtoull skips the blanks after the field and stops at the unit, so "VmHWM:  2048 kB" gives
    // 2048, which PeakRss turns into 2097152 bytes.
    if (line.starts_with(field)) return std::strtoull(line.c_str() + field.size(), nullptr, 10);
  }
  return 0;
}

}  // namespace

size_t Collector::PeakRss() const {
  return StatusField(child_.pid(), "VmHWM:") * 1024;
}

size_t Collector::Threads() const {
  return StatusField(child_.pid(), "Threads:");
}

void Collector::Signal(int signal) {
  child_.Signal(signal);
}

std::optional<int> Collector::WaitExit(std::chrono::milliseconds timeout) {
  // Without a status the reader is left running, as the child may still print. A later call finds
  // it no longer joinable once it has been joined.
  const std::optional<int> status = child_.WaitExit(timeout);
  // Everything it printed is read once it has gone.
  if (status && reader_.joinable()) reader_.join();
  return status;
}

std::string Collector::Output() {
  std::string out;
  // Lines() returns a copy, so the text is put together without holding the lock.
  for (const std::string& line : Lines()) out += line + "\n";
  return out;
}

}  // namespace ostrel::testing
