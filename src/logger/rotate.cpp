/*
 * Appends log lines to a size-limited file, renames a full file to a timestamped backup, and
 * prunes or gzips backups on a background thread. Write does the foreground work under mu_,
 * opening lazily through Open and calling Rotate when the next line would not fit. Open and Rotate
 * hand cleanup over through RequestMill, which sets a flag under mill_mu_ and starts the thread on
 * first use. MillLoop picks up the flag and runs Mill without that lock, so logging does not wait
 * for compression. The backup's file name carries its time, and Mill relies on that name alone for
 * ordering and age.
 */
#include "logger/rotate.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <ctime>
#include <set>
#include <vector>

#include "logger/encoder.h"

namespace ostrel::logger {
namespace {

constexpr mode_t kFileMode = 0640;
constexpr mode_t kDirMode = 0755;

std::string ErrnoText(int err) {
  char buf[256];
  // The GNU strerror_r returns the text, which may or may not be in `buf`.
  return strerror_r(err, buf, sizeof buf);
}

// The error code comes in as an argument because building the string could change errno. A result
// looks like "open /var/log/app.log: Permission denied".
std::string SysError(std::string_view op, std::string_view path, int err) {
  std::string text(op);
  text.push_back(' ');
  text.append(path);
  text.append(": ");
  text.append(ErrnoText(err));
  return text;
}

// mkdir -p.
std::expected<void, std::string> MakeDirs(const std::string& dir) {
  struct stat st;
  if (stat(dir.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return {};
    return std::unexpected(SysError("mkdir", dir, ENOTDIR));
  }
  // Starting at 1 skips a leading slash, and reaching dir.size() covers the last component. For
  // "/var/log" the calls are "/var" and then "/var/log"; EEXIST is accepted because upper levels
  // usually exist already.
  for (size_t pos = 1; pos <= dir.size(); ++pos) {
    if (pos != dir.size() && dir[pos] != '/') continue;
    std::string part = dir.substr(0, pos);
    if (mkdir(part.c_str(), kDirMode) != 0 && errno != EEXIST) {
      return std::unexpected(SysError("mkdir", part, errno));
    }
  }
  return {};
}

// lstat makes a dangling symlink count as existing, so its name is not reused for a backup.
bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

// The whole text must be consumed, so "12x" is rejected although from_chars would read 12 from it.
bool ParseNumber(std::string_view text, int& value) {
  auto res = std::from_chars(text.data(), text.data() + text.size(), value);
  return res.ec == std::errc() && res.ptr == text.data() + text.size();
}

// Reads 2006-01-02T15-04-05.000 (UTC).
std::optional<TimePoint> ParseBackupTime(std::string_view s) {
  // The layout is fixed: 23 characters with separators at known offsets, which the substr calls
  // below depend on. Must accept what AppendBackupTime writes, or Mill would skip the backups.
  if (s.size() != 23 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != '-' ||
      s[16] != '-' || s[19] != '.') {
    return std::nullopt;
  }
  int year, month, day, hour, minute, second, millis;
  if (!ParseNumber(s.substr(0, 4), year) || !ParseNumber(s.substr(5, 2), month) ||
      !ParseNumber(s.substr(8, 2), day) || !ParseNumber(s.substr(11, 2), hour) ||
      !ParseNumber(s.substr(14, 2), minute) || !ParseNumber(s.substr(17, 2), second) ||
      !ParseNumber(s.substr(20, 3), millis)) {
    return std::nullopt;
  }
  return UtcInstant(year, month, day, hour, minute, second, millis);
}

// Loops because write may accept only part of the data. On failure some bytes may already be in
// the file, which is why Write measures the size again.
std::expected<void, std::string> WriteAll(int fd, const char* data, size_t size,
                                          const std::string& path) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(SysError("write", path, errno));
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return {};
}

// Gzips `src` into `src`.gz and removes `src`; on failure `src` stays.
bool Compress(const std::string& src) {
  std::string dst = src + ".gz";
  int in = open(src.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  int out = open(dst.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
  if (out < 0) {
    close(in);
    return false;
  }
  z_stream z{};
  bool ok =
      deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) == Z_OK;
  std::vector<unsigned char> ibuf(1 << 16), obuf(1 << 16);
  bool done = !ok;
  while (!done) {
    ssize_t n = read(in, ibuf.data(), ibuf.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    // A read of zero bytes is end of file, and Z_FINISH then makes deflate flush what it holds and
    // write the trailer.
    int flush = n == 0 ? Z_FINISH : Z_NO_FLUSH;
    z.next_in = ibuf.data();
    z.avail_in = static_cast<uInt>(n);
    do {
      z.next_out = obuf.data();
      z.avail_out = static_cast<uInt>(obuf.size());
      int rc = deflate(&z, flush);
      // Only Z_STREAM_ERROR is fatal here. Z_BUF_ERROR merely means no progress was possible, as
      // when the previous call filled the buffer exactly and nothing was left.
      if (rc == Z_STREAM_ERROR) {
        ok = false;
        break;
      }
      size_t have = obuf.size() - z.avail_out;
      if (!WriteAll(out, reinterpret_cast<const char*>(obuf.data()), have, dst)) {
        ok = false;
        break;
      }
      // A full output buffer may mean more is pending, so the inner loop repeats until deflate
      // leaves room. The outer loop ends only at Z_STREAM_END.
      if (rc == Z_STREAM_END) done = true;
    } while (ok && z.avail_out == 0);
    if (!ok) break;
  }
  deflateEnd(&z);
  close(in);
  // close can report a delayed write error, so its result counts before the source is deleted.
  if (close(out) != 0) ok = false;
  if (!ok) {
    unlink(dst.c_str());
    return false;
  }
  unlink(src.c_str());
  return true;
}

}  // namespace

// Splits the file name into the parts backup names are built from: "/var/log/app.log" gives dir_
// "/var/log", stem_ "app" and ext_ ".log". A bare name uses "." as its directory, and a name
// without a dot leaves ext_ empty.
RotatingFile::RotatingFile(RotateOptions options) : options_(std::move(options)) {
  if (options_.max_bytes < 1) options_.max_bytes = 1;
  const std::string& name = options_.filename;
  size_t slash = name.rfind('/');
  if (slash == std::string::npos) {
    dir_.assign(1, '.');
    stem_ = name;
  } else {
    dir_ = slash == 0 ? "/" : name.substr(0, slash);
    stem_ = name.substr(slash + 1);
  }
  size_t dot = stem_.rfind('.');
  if (dot != std::string::npos) {
    ext_ = stem_.substr(dot);
    stem_.resize(dot);
  }
}

// MillLoop tests for a request before stop_, so a pending cleanup still runs and the join waits
// for it.
RotatingFile::~RotatingFile() {
  {
    std::lock_guard lock(mill_mu_);
    stop_ = true;
  }
  mill_cv_.notify_all();
  if (mill_thread_.joinable()) mill_thread_.join();
  if (fd_ >= 0) close(fd_);
}

TimePoint RotatingFile::Now() const {
  return (options_.clock != nullptr ? *options_.clock : utils::clock::System()).Wall();
}

// Puts the time between stem and extension, the same shape Mill takes apart. The root directory is
// special-cased to avoid a double slash.
std::string RotatingFile::BackupName(TimePoint tp) const {
  std::string name = dir_ == "/" ? "/" : dir_ + "/";
  name.append(stem_);
  name.push_back('-');
  AppendBackupTime(name, tp);
  name.append(ext_);
  return name;
}

std::expected<void, std::string> RotatingFile::Write(std::string_view line) {
  std::lock_guard lock(mu_);
  const auto size = static_cast<int64_t>(line.size());
  // A line longer than the limit is refused before any rotation, since even an empty file could
  // not hold it.
  if (size > options_.max_bytes) {
    return std::unexpected("write length " + std::to_string(size) + " exceeds maximum file size " +
                           std::to_string(options_.max_bytes));
  }
  if (fd_ < 0) {
    if (auto opened = Open(line.size()); !opened) return opened;
  } else if (size_ + size > options_.max_bytes) {
    if (auto rotated = Rotate(); !rotated) return rotated;
  }
  auto written = WriteAll(fd_, line.data(), line.size(), options_.filename);
  if (written) {
    size_ += size;
  } else {
    // What part of the line reached the file is unknown: measure again.
    struct stat st;
    if (fstat(fd_, &st) == 0) size_ = st.st_size;
  }
  return written;
}

// Continues an existing file if the first line still fits, otherwise rotates it at once. Needs mu_
// held, which Write does.
std::expected<void, std::string> RotatingFile::Open(size_t first_write) {
  if (auto made = MakeDirs(dir_); !made) {
    return std::unexpected("can't make directories for new logfile: " + made.error());
  }
  RequestMill();  // backups of earlier runs may be due for pruning
  struct stat st;
  if (stat(options_.filename.c_str(), &st) == 0) {
    if (st.st_size + static_cast<int64_t>(first_write) > options_.max_bytes) return Rotate();
    int fd = open(options_.filename.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return std::unexpected(SysError("open", options_.filename, errno));
    fd_ = fd;
    size_ = st.st_size;
    return {};
  }
  if (errno != ENOENT) return std::unexpected(SysError("stat", options_.filename, errno));
  int fd = open(options_.filename.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, kFileMode);
  if (fd < 0) return std::unexpected(SysError("open", options_.filename, errno));
  fd_ = fd;
  size_ = 0;
  return {};
}

std::expected<void, std::string> RotatingFile::Rotate() {
  // fd_ is reset before anything can fail, so after an error the next Write goes through Open
  // again instead of using a closed descriptor.
  if (fd_ >= 0) {
    close(fd_);
    fd_ = -1;
  }
  // Two rotations within one millisecond must not overwrite a backup.
  TimePoint when = Now();
  std::string backup = BackupName(when);
  // The ".gz" name is checked too, because the mill may already have compressed and removed the
  // plain backup. A taken time moves on by 1 ms, for instance from .000 to .001.
  while (Exists(backup) || Exists(backup + ".gz")) {
    when += std::chrono::milliseconds(1);
    backup = BackupName(when);
  }
  // ENOENT means there is no current file to keep, so a fresh one is simply created.
  if (rename(options_.filename.c_str(), backup.c_str()) != 0 && errno != ENOENT) {
    return std::unexpected("can't rename log file: " +
                           SysError("rename", options_.filename, errno));
  }
  int fd = open(options_.filename.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_TRUNC | O_CLOEXEC,
                kFileMode);
  if (fd < 0) return std::unexpected(SysError("open", options_.filename, errno));
  fd_ = fd;
  size_ = 0;
  RequestMill();
  return {};
}

// Requests made before the mill picks them up merge into one run. With no pruning or compression
// configured, no thread is started.
void RotatingFile::RequestMill() {
  if (options_.max_backups <= 0 && options_.max_age_days <= 0 && !options_.compress) return;
  std::lock_guard lock(mill_mu_);
  mill_requested_ = true;
  if (!mill_thread_.joinable()) mill_thread_ = std::thread([this] { MillLoop(); });
  mill_cv_.notify_all();
}

void RotatingFile::WaitIdle() {
  std::unique_lock lock(mill_mu_);
  // MillLoop swaps the two flags under one hold of the lock, so a waiter cannot see both false
  // between request and run.
  mill_cv_.wait(lock, [this] { return !mill_requested_ && !mill_running_; });
}

// The lock is released only around Mill, and the flag is cleared beforehand, so a request arriving
// during a run triggers another one. The wakeup afterwards is for WaitIdle, which shares the
// condition variable.
void RotatingFile::MillLoop() {
  std::unique_lock lock(mill_mu_);
  for (;;) {
    mill_cv_.wait(lock, [this] { return mill_requested_ || stop_; });
    if (mill_requested_) {
      mill_requested_ = false;
      mill_running_ = true;
      lock.unlock();
      Mill();
      lock.lock();
      mill_running_ = false;
      mill_cv_.notify_all();
      continue;
    }
    return;  // stop_ with nothing left to do
  }
}

void RotatingFile::Mill() {
  struct Backup {
    std::string path;
    std::string base;  // the path without ".gz"
    TimePoint time;
    bool compressed;
  };
  std::vector<Backup> backups;
  DIR* dir = opendir(dir_.c_str());
  if (dir == nullptr) return;
  const std::string prefix = stem_ + "-";
  const std::string gz_ext = ext_ + ".gz";
  while (dirent* entry = readdir(dir)) {
    std::string_view name = entry->d_name;
    if (!name.starts_with(prefix)) continue;
    std::string_view rest = name.substr(prefix.size());
    bool compressed = false;
    // The compressed suffix must be tested first: with an empty ext_ the plain test matches every
    // name and would leave ".gz" attached to the time.
    if (rest.ends_with(gz_ext)) {
      rest.remove_suffix(gz_ext.size());
      compressed = true;
    } else if (rest.ends_with(ext_)) {
      rest.remove_suffix(ext_.size());
    } else {
      continue;
    }
    auto time = ParseBackupTime(rest);
    if (!time) continue;
    std::string path = (dir_ == "/" ? "/" : dir_ + "/") + std::string(name);
    std::string base = compressed ? path.substr(0, path.size() - 3) : path;
    backups.push_back({std::move(path), std::move(base), *time, compressed});
  }
  closedir(dir);
  // Newest first, so the count limit below removes the oldest. Equal times fall back to the path,
  // which puts a plain backup before its ".gz" twin.
  std::sort(backups.begin(), backups.end(), [](const Backup& a, const Backup& b) {
    return a.time != b.time ? a.time > b.time : a.path < b.path;
  });

  std::vector<const Backup*> kept;
  std::set<std::string> kept_bases;
  // Ages beyond what the clock can count keep every backup.
  constexpr int64_t kMaxAgeDays = 100'000;
  const bool by_age = options_.max_age_days > 0 && options_.max_age_days <= kMaxAgeDays;
  const TimePoint cutoff =
      by_age ? Now() - std::chrono::hours(24) * options_.max_age_days : TimePoint::min();
  for (const Backup& b : backups) {
    bool remove = false;
    // With max_backups 2, the two newest bases are kept and a third is removed, while the twin of
    // a kept base passes without using up a slot.
    if (options_.max_backups > 0 && !kept_bases.contains(b.base)) {
      // A backup and its compressed twin count once.
      if (static_cast<int64_t>(kept_bases.size()) >= options_.max_backups) remove = true;
    }
    if (by_age && b.time < cutoff) remove = true;
    if (remove) {
      unlink(b.path.c_str());
    } else {
      kept_bases.insert(b.base);
      // The pointers stay valid because backups is not changed after sorting.
      kept.push_back(&b);
    }
  }
  if (!options_.compress) return;
  for (const Backup* b : kept) {
    // If a plain backup has a ".gz" twin, Compress truncates and rewrites the twin, so a
    // half-written one from an interrupted run is replaced.
    if (!b->compressed) Compress(b->path);
  }
}

// tm counts years from 1900 and months from 0. timegm reads the fields as UTC, so the local time
// zone has no effect on backup ages.
TimePoint UtcInstant(int year, int month, int day, int hour, int minute, int second,
                     int millis) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  return TimePoint(std::chrono::seconds(timegm(&tm))) + std::chrono::milliseconds(millis);
}

}  // namespace ostrel::logger
