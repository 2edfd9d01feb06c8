#include "ipaddr/maxmind/database.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <chrono>
#include <ctime>
#include <limits>
#include <utility>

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

// The reason for a failed system call on the file at `path`.
std::string SystemReason(const std::string& path, int error) {
  return path + ": " + MMDB_strerror(MMDB_FILE_OPEN_ERROR) + ": " + std::strerror(error);
}

Database::Identity IdentityOf(const struct stat& st) {
  return Database::Identity{st.st_dev, st.st_ino, st.st_size, st.st_mtim};
}

std::expected<Database::Identity, std::string> IdentityOf(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return std::unexpected(SystemReason(path, errno));
  return IdentityOf(st);
}

// A file descriptor, closed with its owner.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Fd& operator=(Fd&&) = delete;
  ~Fd() {
    if (fd_ >= 0) close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

// A copy of a file in memory of this process, sealed so that nothing can
// write, grow or shrink it, and the identity of the file it copies.
struct Copy {
  Fd fd;
  Database::Identity identity;
};

std::expected<Copy, Database::Refusal> ReadCopy(const std::string& path) {
  const Database::Identity unsure{.unsure = true};
  auto refuse = [&](std::string reason, const Database::Identity& identity) {
    return std::unexpected(Database::Refusal{path + ": " + std::move(reason), identity});
  };
  auto no_copy = [&] {
    return refuse(std::string("cannot copy it into memory: ") + std::strerror(errno), unsure);
  };
  const std::string kOpen = std::string(MMDB_strerror(MMDB_FILE_OPEN_ERROR)) + ": ";
  const std::string kRead = std::string(MMDB_strerror(MMDB_IO_ERROR)) + ": ";

  // Not blocking: a FIFO at the path must not hold the lookup.
  Fd in(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  struct stat before;
  if (in.get() < 0 || fstat(in.get(), &before) != 0) return refuse(kOpen + std::strerror(errno), unsure);
  const Database::Identity identity = IdentityOf(before);
  if (S_ISDIR(before.st_mode)) return refuse(kOpen + std::strerror(EISDIR), identity);
  if (!S_ISREG(before.st_mode)) return refuse(kRead + "not a regular file", identity);
  // Truncated, or not yet written: nothing the reader could map.
  if (before.st_size == 0) return refuse("the file is empty", identity);

  Fd copy(memfd_create("ostrel-mmdb", MFD_CLOEXEC | MFD_ALLOW_SEALING));
  if (copy.get() < 0) return no_copy();
  const size_t size = static_cast<size_t>(before.st_size);
  if (ftruncate(copy.get(), before.st_size) != 0) return no_copy();
  void* at = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, copy.get(), 0);
  if (at == MAP_FAILED) return no_copy();
  size_t done = 0;
  int error = 0;
  while (done < size) {
    const ssize_t n = read(in.get(), static_cast<char*>(at) + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = errno;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  munmap(at, size);
  if (error != 0) return refuse(kRead + std::strerror(error), unsure);
  // A file that shrank, grew or was written while it was read is read
  // again at a later look.
  char more;
  struct stat after;
  if (done < size || read(in.get(), &more, 1) != 0 || fstat(in.get(), &after) != 0 ||
      !(IdentityOf(after) == identity)) {
    return refuse("the file changed while it was read", unsure);
  }
  if (fcntl(copy.get(), F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) !=
      0) {
    return no_copy();
  }
  return Copy{std::move(copy), identity};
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

std::expected<std::shared_ptr<const Database>, Database::Refusal> Database::Open(
    const std::string& path) {
  auto copy = ReadCopy(path);
  if (!copy) return std::unexpected(std::move(copy.error()));
  const Identity identity = copy->identity;
  std::shared_ptr<Database> db(new Database());
  // The reader maps the copy through its own name; the mapping keeps the
  // copy once the descriptor is closed.
  const std::string name = "/proc/self/fd/" + std::to_string(copy->fd.get());
  errno = 0;
  const int status = MMDB_open(name.c_str(), MMDB_MODE_MMAP, &db->mmdb_);
  if (status != MMDB_SUCCESS) {
    // MMDB_open releases what it took on failure; nothing is left to close.
    auto reason = Reason(path, status);
    db->mmdb_ = MMDB_s{};
    return std::unexpected(Refusal{std::move(reason), identity});
  }
  const char* declared = db->mmdb_.metadata.database_type;
  const std::string_view type = declared != nullptr ? declared : "";
  auto kind = KindOf(type);
  if (!kind) {
    return std::unexpected(
        Refusal{path + ": unknown database type \"" + std::string(type) + "\"", identity});
  }
  db->kind_ = *kind;
  db->identity_ = identity;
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

DatabaseFile::DatabaseFile(std::string path, const utils::clock::Clock& clock)
    : path_(std::move(path)), clock_(clock), checked_(std::numeric_limits<int64_t>::min()) {}

std::expected<DatabaseFile::Current, std::string> DatabaseFile::Get() const {
  const int64_t now =
      std::chrono::duration_cast<std::chrono::seconds>(clock_.Steady().time_since_epoch()).count();
  std::shared_ptr<const Database> current = current_.load(std::memory_order_acquire);
  if (current && checked_.load(std::memory_order_relaxed) == now) return Current{current, {}};
  return Check(now, std::move(current));
}

std::expected<DatabaseFile::Current, std::string> DatabaseFile::Check(
    int64_t now, std::shared_ptr<const Database> current) const {
  std::unique_lock lock(checking_, std::try_to_lock);
  if (!lock.owns_lock()) {
    // Another task is looking, maybe reading a large file: the database
    // there is serves meanwhile.
    if (current) return Current{std::move(current), {}};
    lock.lock();
    current = current_.load(std::memory_order_acquire);
    if (current && checked_.load(std::memory_order_relaxed) == now) return Current{current, {}};
  }
  auto identity = IdentityOf(path_);
  if (!identity) return std::unexpected(std::move(identity.error()));
  if (current && current->identity() == *identity) {
    checked_.store(now, std::memory_order_relaxed);
    return Current{std::move(current), {}};
  }
  if (refused_ && refused_->identity == *identity) {
    checked_.store(now, std::memory_order_relaxed);
    if (current) return Current{std::move(current), {}};
    return std::unexpected(refused_->reason);
  }
  auto fresh = Database::Open(path_);
  if (!fresh) {
    checked_.store(now, std::memory_order_relaxed);
    // A file that changed while it was read is read again at the next look
    // and told of only if it is still bad then.
    const bool told = !fresh.error().identity.unsure;
    if (told) refused_ = fresh.error();
    if (!current) return std::unexpected(std::move(fresh.error().reason));
    return Current{std::move(current), told ? refused_->reason : std::string()};
  }
  refused_.reset();
  current_.store(*fresh, std::memory_order_release);
  checked_.store(now, std::memory_order_relaxed);
  return Current{std::move(*fresh), {}};
}

}  // namespace ostrel::ipaddr::maxmind
