#pragma once

// A log file that moves itself aside as a dated backup when it would grow past
// its size limit, and prunes (and optionally gzips) old backups in a
// background thread.
//
// Backups of "dir/ostrel.log" are named "dir/ostrel-2024-03-05T10-20-30.123.log"
// after the UTC time of rotation, "...log.gz" once compressed.

#include <condition_variable>
#include <cstdint>
#include <expected>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "logger/logger.h"

namespace ostrel::logger {

struct RotateOptions {
  std::string filename;
  int64_t max_bytes = 100LL << 20;
  int64_t max_age_days = 0;  // > 0: backups older than this are deleted
  int64_t max_backups = 0;   // > 0: only the newest this many backups stay
  bool compress = false;
  const utils::clock::Clock* clock = nullptr;  // null: the system's; outlives the file
};

class RotatingFile {
 public:
  explicit RotatingFile(RotateOptions options);
  ~RotatingFile();
  RotatingFile(const RotatingFile&) = delete;
  RotatingFile& operator=(const RotatingFile&) = delete;

  // Appends one line, rotating first when the line would not fit. The file
  // (and its directory) is created at the first line. On error nothing of the
  // line is promised to be on disk; a later call tries again.
  std::expected<void, std::string> Write(std::string_view line);

  // Blocks until the background pruning and compression requested so far is
  // done.
  void WaitIdle();

  // The backup path for a rotation at `tp`.
  std::string BackupName(TimePoint tp) const;

 private:
  TimePoint Now() const;
  std::expected<void, std::string> Open(size_t first_write);
  std::expected<void, std::string> Rotate();
  void RequestMill();
  void MillLoop();
  void Mill();

  RotateOptions options_;
  std::string dir_;
  std::string stem_;  // the base name without its extension
  std::string ext_;   // ".log", or empty

  std::mutex mu_;
  int fd_ = -1;
  int64_t size_ = 0;

  std::mutex mill_mu_;
  std::condition_variable mill_cv_;
  bool mill_requested_ = false;
  bool mill_running_ = false;
  bool stop_ = false;
  std::thread mill_thread_;
};

// The instant of a date and time of day in UTC, as backup names write it.
TimePoint UtcInstant(int year, int month, int day, int hour, int minute, int second,
                     int millis = 0);

}  // namespace ostrel::logger
