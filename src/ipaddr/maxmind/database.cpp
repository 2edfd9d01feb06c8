#include "ipaddr/maxmind/database.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <limits>

namespace ostrel::ipaddr::maxmind {
namespace {

// The declared types of the MaxMind databases the collector knows, and
// which of them hold what its two lookups read. The country databases hold
// only the country and continent parts of a City record.
constexpr DatabaseKind kKinds[] = {
    {"GeoLite2-ASN", true, false},
    {"GeoIP2-ISP", true, false},
    {"GeoIP2-Precision-ISP", true, false},
    {"GeoLite2-City", false, true},
    {"GeoIP2-City", false, true},
    {"GeoIP2-City-Africa", false, true},
    {"GeoIP2-City-Asia-Pacific", false, true},
    {"GeoIP2-City-Europe", false, true},
    {"GeoIP2-City-North-America", false, true},
    {"GeoIP2-City-South-America", false, true},
    {"GeoIP2-Precision-City", false, true},
    {"GeoIP2-Enterprise", false, true},
    {"GeoLite2-Country", false, true},
    {"GeoIP2-Country", false, true},
    {"GeoIP2-Anonymous-IP", false, false},
    {"GeoIP2-Connection-Type", false, false},
    {"GeoIP2-Domain", false, false},
};

std::string Reason(const std::string& path, int status) {
  std::string reason = path + ": " + MMDB_strerror(status);
  if ((status == MMDB_FILE_OPEN_ERROR || status == MMDB_IO_ERROR) && errno != 0) {
    reason.append(": ").append(std::strerror(errno));
  }
  return reason;
}

std::expected<Database::Identity, std::string> IdentityOf(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) {
    return std::unexpected(path + ": " + MMDB_strerror(MMDB_FILE_OPEN_ERROR) + ": " +
                           std::strerror(errno));
  }
  return Database::Identity{st.st_dev, st.st_ino, st.st_size, st.st_mtim};
}

// Whole seconds of the monotonic clock, read without a system call.
int64_t CoarseSeconds() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return now.tv_sec;
}

}  // namespace

std::optional<DatabaseKind> KindOf(std::string_view type) {
  for (const DatabaseKind& kind : kKinds) {
    if (kind.type == type) return kind;
  }
  return std::nullopt;
}

bool Database::Identity::operator==(const Identity& other) const {
  return !unsure && !other.unsure && dev == other.dev && ino == other.ino && size == other.size &&
         mtime.tv_sec == other.mtime.tv_sec && mtime.tv_nsec == other.mtime.tv_nsec;
}

std::expected<std::shared_ptr<const Database>, std::string> Database::Open(
    const std::string& path) {
  auto identity = IdentityOf(path);
  if (!identity) return std::unexpected(std::move(identity.error()));
  std::shared_ptr<Database> db(new Database());
  errno = 0;
  const int status = MMDB_open(path.c_str(), MMDB_MODE_MMAP, &db->mmdb_);
  if (status != MMDB_SUCCESS) {
    // MMDB_open releases what it took on failure; nothing is left to close.
    auto reason = Reason(path, status);
    db->mmdb_ = MMDB_s{};
    return std::unexpected(std::move(reason));
  }
  const char* declared = db->mmdb_.metadata.database_type;
  const std::string_view type = declared != nullptr ? declared : "";
  auto kind = KindOf(type);
  if (!kind) {
    return std::unexpected(path + ": unknown database type \"" + std::string(type) + "\"");
  }
  db->kind_ = *kind;
  db->identity_ = *identity;
  if (auto after = IdentityOf(path); !after || !(*after == *identity)) db->identity_.unsure = true;
  return std::shared_ptr<const Database>(std::move(db));
}

Database::~Database() {
  if (mmdb_.file_content != nullptr) MMDB_close(&mmdb_);
}

std::expected<std::optional<MMDB_entry_s>, std::string> Database::Lookup(
    std::span<const uint8_t> address) const {
  sockaddr_storage storage{};
  if (address.size() == 4) {
    auto* in = reinterpret_cast<sockaddr_in*>(&storage);
    in->sin_family = AF_INET;
    std::memcpy(&in->sin_addr, address.data(), 4);
  } else if (address.size() == 16) {
    auto* in6 = reinterpret_cast<sockaddr_in6*>(&storage);
    in6->sin6_family = AF_INET6;
    std::memcpy(&in6->sin6_addr, address.data(), 16);
  } else {
    return std::unexpected(std::string("not an IP address"));
  }
  int error = MMDB_SUCCESS;
  MMDB_lookup_result_s result =
      MMDB_lookup_sockaddr(&mmdb_, reinterpret_cast<const sockaddr*>(&storage), &error);
  if (error != MMDB_SUCCESS) return std::unexpected(std::string(MMDB_strerror(error)));
  if (!result.found_entry) return std::optional<MMDB_entry_s>{};
  return std::optional<MMDB_entry_s>{result.entry};
}

DatabaseFile::DatabaseFile(std::string path, Clock clock)
    : path_(std::move(path)),
      clock_(std::move(clock)),
      checked_(std::numeric_limits<int64_t>::min()) {}

std::expected<std::shared_ptr<const Database>, std::string> DatabaseFile::Get() const {
  const int64_t now = clock_ ? clock_() : CoarseSeconds();
  std::shared_ptr<const Database> current = current_.load(std::memory_order_acquire);
  if (current && checked_.load(std::memory_order_relaxed) == now) return current;
  auto identity = IdentityOf(path_);
  if (!identity) return std::unexpected(std::move(identity.error()));
  if (current && current->identity() == *identity) {
    checked_.store(now, std::memory_order_relaxed);
    return current;
  }
  auto fresh = Database::Open(path_);
  if (!fresh) return std::unexpected(std::move(fresh.error()));
  // Two tasks that both saw the change both open it; either copy serves.
  current_.store(*fresh, std::memory_order_release);
  checked_.store(now, std::memory_order_relaxed);
  return fresh;
}

}  // namespace ostrel::ipaddr::maxmind
