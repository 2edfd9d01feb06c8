#pragma once

// A MaxMind DB file, read whole into memory of the collector's own and
// opened there: another program writing, truncating or half writing the
// file later changes nothing that a lookup reads (a mapping of the file
// itself would see every byte written in place, and fault past a
// truncation). Lookups on one open database are safe from many tasks at
// once: nothing in it changes after it is opened.

#include <maxminddb.h>
#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <ctime>
#include <expected>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "utils/clock/clock.h"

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
  // Which file this is, to tell when the path names another one or the
  // file was written since.
  struct Identity {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    timespec mtime{};
    // Which file was read is not known (it changed while it was read, or
    // could not be looked at): this identity matches none.
    bool unsure = false;
    bool operator==(const Identity& other) const;
  };
  // Why a file did not open, and which file it was.
  struct Refusal {
    std::string reason;
    // Sure when the file stayed as it was while it was read: the same file
    // will be refused again.
    Identity identity;
  };

  // Reads the file at `path` and opens the copy. Fails, with the reason,
  // when the file is missing or unreadable, is no MaxMind DB, declares a
  // type that KindOf does not know, or changed while it was read.
  static std::expected<std::shared_ptr<const Database>, Refusal> Open(const std::string& path);

  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  const DatabaseKind& kind() const { return kind_; }

  // The record of the address given as its 4 or 16 raw bytes: an entry to
  // read fields from, nothing when the address is in no network of the
  // database, or the reason the search failed (a damaged file).
  std::expected<std::optional<MMDB_entry_s>, std::string> Lookup(
      std::span<const uint8_t> address) const;

  const Identity& identity() const { return identity_; }

 private:
  Database() = default;

  // Filled once by Open; read-only afterwards.
  MMDB_s mmdb_{};
  DatabaseKind kind_;
  Identity identity_;
};

// The database at one path, kept open between lookups. At most once a
// second (of the steady time of `clock`) a lookup looks at the
// path again: once it names another file, or the file was written since
// it was read (a newer edition renamed or copied over it), that file is
// read and opened, and lookups use it from then on. A file that does not
// open cleanly (truncated, half written, no database) leaves the database
// read before in use, and is not read again until it changes; once the
// file is gone every lookup fails until one is back. Asking the file
// system at every lookup would cost more than the lookup itself. Safe from
// many tasks at once: a lookup takes no lock while the path is not due a
// look, and never waits for another task's reading when it has a database.
class DatabaseFile {
 public:
  // `clock` outlives the file.
  explicit DatabaseFile(std::string path,
                        const utils::clock::Clock& clock = utils::clock::System());

  struct Current {
    std::shared_ptr<const Database> db;
    // Why the file at the path did not open, told once for each such file
    // to the one lookup that met it while `db`, read before, stays in use.
    std::string refused;
  };

  // The open database, or why there is none.
  std::expected<Current, std::string> Get() const;

  const std::string& path() const { return path_; }

 private:
  // The slow path of Get: the path looked at again, and a changed file read.
  std::expected<Current, std::string> Check(int64_t now,
                                            std::shared_ptr<const Database> current) const;

  std::string path_;
  const utils::clock::Clock& clock_;
  mutable std::atomic<std::shared_ptr<const Database>> current_;
  // The second in which the path was last looked at.
  mutable std::atomic<int64_t> checked_;
  mutable std::mutex checking_;  // held by the task looking at the path; guards refused_
  mutable std::optional<Database::Refusal> refused_;  // the last file that did not open
};

}  // namespace ostrel::ipaddr::maxmind
