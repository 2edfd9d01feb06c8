#pragma once

// A MaxMind DB file, opened read-only and memory-mapped. Lookups on one
// open database are safe from many tasks at once: nothing in it changes
// after it is opened.

#include <maxminddb.h>
#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <ctime>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ostrel::ipaddr::maxmind {

// What a database of a given declared type holds.
struct DatabaseKind {
  std::string_view type;
  bool asn = false;   // "autonomous_system_number" / "_organization"
  bool city = false;  // "city", "country", "continent", "location" (some only the country parts)
};

// The kind of the declared type `type`, or nothing when the type is not one
// that the collector knows.
std::optional<DatabaseKind> KindOf(std::string_view type);

class Database {
 public:
  // Opens the file at `path`. Fails, with the reason, when the file is
  // missing or unreadable, is no MaxMind DB, or declares a type that
  // KindOf does not know.
  static std::expected<std::shared_ptr<const Database>, std::string> Open(const std::string& path);

  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  const DatabaseKind& kind() const { return kind_; }

  // The record of the address given as its 4 or 16 raw bytes: an entry to
  // read fields from, nothing when the address is in no network of the
  // database, or the reason the search failed (a damaged file).
  std::expected<std::optional<MMDB_entry_s>, std::string> Lookup(
      std::span<const uint8_t> address) const;

  // Which file this is, to tell when the path names another one.
  struct Identity {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    timespec mtime{};
    // The file changed while it was being opened: which one was read is not
    // known, so this identity matches none.
    bool unsure = false;
    bool operator==(const Identity& other) const;
  };
  const Identity& identity() const { return identity_; }

 private:
  Database() = default;

  // Filled once by Open; read-only afterwards.
  MMDB_s mmdb_{};
  DatabaseKind kind_;
  Identity identity_;
};

// The time source of the file checks: whole seconds, of any epoch.
using Clock = std::function<int64_t()>;

// The database at one path, kept open between lookups. At most once a
// second (of `clock`; a monotonic clock when empty) a lookup looks at the
// path again: once another file has taken it (a newer edition renamed over
// it) that file is opened and read from then on, and once the file is gone
// every lookup fails until one is back. Asking the file system at every
// lookup would cost more than the lookup itself. Safe from many tasks at
// once; no mutex is taken.
class DatabaseFile {
 public:
  explicit DatabaseFile(std::string path, Clock clock = {});

  // The open database, or why it cannot be opened.
  std::expected<std::shared_ptr<const Database>, std::string> Get() const;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
  Clock clock_;
  mutable std::atomic<std::shared_ptr<const Database>> current_;
  // The second in which current_ was last found to be the file at the path.
  mutable std::atomic<int64_t> checked_;
};

}  // namespace ostrel::ipaddr::maxmind
