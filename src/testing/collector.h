#pragma once

// The built collector as a child process: started with an environment of
// its own, its standard output and error read line by line (log lines and
// records both), signalled and reaped. What a user sees of the collector is
// what these tests see.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "testing/process.h"

namespace ostrel::testing {

using Env = std::map<std::string, std::string>;

// The value under a dotted key of a record printed with its keys unfolded;
// null when it is absent.
const nlohmann::json* At(const nlohmann::json& record, std::string_view dotted);
// That value as text (a string as it is, anything else as JSON); "<absent>"
// when there is none.
std::string Text(const nlohmann::json& record, std::string_view dotted);
// That value as an unsigned number; all ones when there is none or it is
// no unsigned number.
uint64_t Number(const nlohmann::json& record, std::string_view dotted);

class Collector;

// The environment of a collector on a free loopback port that prints its
// records as JSON on standard output through one writer, so that the
// records of a datagram come out in the order they were decoded; `more`
// adds settings or replaces these.
Env StdoutEnv(const Env& more = {});

// Waits until the collector's writer and its UDP server run.
bool WaitUntilRunning(Collector& collector);

class Collector {
 public:
  struct Options {
    // SIGINT and SIGTERM blocked from the child's first instruction on.
    bool block_signals = false;
    // The child's address space, bytes; 0: no limit.
    uint64_t address_space = 0;
    // The processors the child may run on, the first ones the test may run
    // on; 0: all of those. Three by default, so that 2 × W and ⌈W / 2⌉
    // differ from each other and from the machine's own counts.
    int processors = 3;
    // Only lines holding this text are kept as records (log lines always
    // are); empty keeps every record. A flood's records cost the test
    // nothing this way.
    std::string keep;
  };

  // `env` is the whole environment of the child: nothing of the test's own
  // is passed on.
  explicit Collector(const Env& env, Options options);
  explicit Collector(const Env& env) : Collector(env, Options{}) {}
  // Stops the child (SIGTERM, then SIGKILL after ten seconds) unless it
  // has exited, and reaps it.
  ~Collector();
  Collector(const Collector&) = delete;
  Collector& operator=(const Collector&) = delete;

  // The processors the child runs on: W of its queue and pool sizes.
  int workers() const { return workers_; }
  // The first port of NV_RUZU_SERVER_UDP_PORT, or the default 9995.
  uint16_t port() const { return port_; }

  // Every line printed so far.
  std::vector<std::string> Lines();
  // The log lines (JSON objects with a level), parsed.
  std::vector<nlohmann::json> Logs();
  // The log lines whose message is `msg`.
  std::vector<nlohmann::json> Logged(std::string_view msg);
  // The log lines whose JSON text contains `text`.
  std::vector<nlohmann::json> LogsAbout(std::string_view text);
  // The one-line JSON objects that are not log lines: records printed in
  // the compact format.
  std::vector<nlohmann::json> Records();
  // The records of the exporter address `ip` (ruzu.export.ip.addr).
  std::vector<nlohmann::json> RecordsFrom(std::string_view ip);

  // Waits until `count` lines hold every part; false at the timeout or once
  // the output ended short of them.
  bool WaitFor(std::initializer_list<std::string_view> parts, size_t count = 1,
               std::chrono::milliseconds timeout = std::chrono::seconds(10));
  bool WaitForRecords(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(10));
  // Waits until `count` records were printed, kept (Options::keep) or not.
  bool WaitForPrinted(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(10));
  // The records printed so far, kept or not.
  size_t Printed();
  bool WaitForRecordsFrom(std::string_view ip, size_t count,
                          std::chrono::milliseconds timeout = std::chrono::seconds(10));
  // Waits until `done` holds over the records and log lines printed so far;
  // it is called with the lines held, once per read of the output.
  bool WaitUntil(const std::function<bool(const std::vector<nlohmann::json>& records,
                                          const std::vector<nlohmann::json>& logs)>& done,
                 std::chrono::milliseconds timeout = std::chrono::seconds(10));

  void Signal(int signal);

  // The most memory the child has held so far (its peak resident set), in
  // bytes; 0 when it cannot be read.
  size_t PeakRss() const;
  // The threads the child runs now; 0 when they cannot be read.
  size_t Threads() const;

  // The exit status; nothing when the process still runs after `timeout`;
  // 128 + the signal when a signal ended it. Everything it printed has been
  // read once this returns a status.
  std::optional<int> WaitExit(std::chrono::milliseconds timeout = std::chrono::seconds(10));

  // A dump of everything printed, for failure messages.
  std::string Output();

 private:
  void Read(int fd);
  size_t CountLocked(std::initializer_list<std::string_view> parts);
  // The documents of `from` (logs_ or records_) that `keep` holds for.
  std::vector<nlohmann::json> Select(const std::vector<nlohmann::json>& from,
                                     const std::function<bool(const nlohmann::json&)>& keep);

  std::string keep_;
  int workers_ = 0;
  uint16_t port_ = 9995;
  ChildProcess child_;
  std::mutex mutex_;
  std::condition_variable changed_;
  // Guarded by mutex_: what was printed, and the JSON objects among it.
  std::vector<std::string> lines_;
  std::vector<nlohmann::json> logs_;
  std::vector<nlohmann::json> records_;
  std::map<std::string, size_t, std::less<>> records_from_;  // per exporter address
  size_t printed_ = 0;  // record lines, kept or not
  bool eof_ = false;
  std::jthread reader_;  // last: it ends before the members it fills
};

}  // namespace ostrel::testing
