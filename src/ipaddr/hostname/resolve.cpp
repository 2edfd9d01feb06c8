/*
 * Makes reverse DNS lookups with c-ares, whose channel is driven by a single task. Begin claims a
 * place under the bound, queues a Lookup in `pending_` and writes to a pipe to wake the task. Run
 * then sends the queued queries and polls their sockets; c-ares reports each outcome to Answered,
 * which stores it through Finish. The caller's query object waits on the same Lookup, but no
 * longer than its deadline. New sets up the channel before the task starts and the destructor
 * frees it after the join, so the two do not use it at once.
 */
#include "ipaddr/hostname/resolve.h"

#include <ares.h>
#include <arpa/inet.h>
#include <arpa/nameser.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>

#include "ipaddr/userfile/network.h"
#include "utils/tasks/tasks.h"

namespace ostrel::ipaddr::hostname {

// Shared between the caller's query and the task, since either may let go first. `name`, `address`
// and `outstanding` are set before the lookup is queued and not changed afterwards, so they are
// read without the lock.
struct Resolve::Lookup {
  std::string name;  // the PTR name asked
  userfile::Address address;
  // Points into the Resolve, so the callback must run before that object is gone; its destructor
  // sees to this.
  std::atomic<size_t>* outstanding = nullptr;
  std::mutex mu;  // guards the three below
  std::condition_variable answered;
  bool done = false;
  std::vector<std::string> names;
  std::string error;
};

namespace {

// A lookup whose answer is known when it starts: made at once, or failed.
class Known final : public Resolver::Query {
 public:
  explicit Known(Names names) : names_(std::move(names)) {}
  bool Ready() override { return true; }
  // Moves the answer out, so it is good for one call.
  Names Wait() override { return std::move(names_); }

 private:
  Names names_;
};

// A query handed to the resolver task; the task's callback finishes it.
class InFlight final : public Resolver::Query {
 public:
  InFlight(std::shared_ptr<Resolve::Lookup> lookup, std::chrono::steady_clock::time_point deadline)
      : lookup_(std::move(lookup)), deadline_(deadline) {}
  bool Ready() override {
    std::lock_guard lock(lookup_->mu);
    // Past the deadline Wait returns without blocking, so that counts as ready too.
    return lookup_->done || std::chrono::steady_clock::now() >= deadline_;
  }
  Names Wait() override {
    std::unique_lock lock(lookup_->mu);
    // `done` is tested even when the deadline has already passed, so an answer that came in time
    // is not lost to a late caller.
    if (!lookup_->answered.wait_until(lock, deadline_, [&] { return lookup_->done; })) {
      return std::unexpected(std::string(kTimedOut));
    }
    // An empty error text marks success.
    if (!lookup_->error.empty()) return std::unexpected(lookup_->error);
    return lookup_->names;
  }

 private:
  std::shared_ptr<Resolve::Lookup> lookup_;
  std::chrono::steady_clock::time_point deadline_;
};

// The library is set up once per process; the status is kept so that each later New reports the
// same failure.
std::once_flag library_once;
int library_status = ARES_SUCCESS;

ares_channel Channel(void* channel) { return static_cast<ares_channel>(channel); }

// The caller must hold its own reference: a waiter may drop its share as soon as `done` is set,
// before notify_all runs.
void Finish(Resolve::Lookup& lookup, std::vector<std::string> names, std::string error) {
  {
    std::lock_guard lock(lookup.mu);
    lookup.done = true;
    lookup.names = std::move(names);
    lookup.error = std::move(error);
  }
  lookup.answered.notify_all();
}

// Called by the DNS client on the resolver task, once per query: with the
// answer, its failure, its timeout, or the client's end.
void Answered(void* arg, int status, int, unsigned char* reply, int length) {
  // Takes back the heap-held pointer that Run made for this query, so each return below frees it.
  std::unique_ptr<std::shared_ptr<Resolve::Lookup>> held(
      static_cast<std::shared_ptr<Resolve::Lookup>*>(arg));
  Resolve::Lookup& lookup = **held;
  // Gives the place back before the waiter is woken, so a caller that has its answer can begin
  // another lookup without being refused on account of this one.
  lookup.outstanding->fetch_sub(1, std::memory_order_acq_rel);
  // Uses the same text as a missed deadline, so the enricher logs both alike.
  if (status == ARES_ETIMEOUT) return Finish(lookup, {}, std::string(kTimedOut));
  if (status != ARES_SUCCESS) return Finish(lookup, {}, ares_strerror(status));
  hostent* host = nullptr;
  const int family = lookup.address.len == 4 ? AF_INET : AF_INET6;
  // Reads only the PTR records owned by the name asked (or by the names
  // its CNAMEs lead to); anything else in the reply is ignored.
  status = ares_parse_ptr_reply(reply, length, lookup.address.bytes.data(), lookup.address.len,
                                family, &host);
  if (status != ARES_SUCCESS) return Finish(lookup, {}, ares_strerror(status));
  // Every PTR name is among the aliases, in the order of the reply (the
  // host name is the last of them).
  std::vector<std::string> names;
  for (char** alias = host->h_aliases; alias != nullptr && *alias != nullptr; ++alias) {
    if (**alias != '\0') names.emplace_back(*alias);
  }
  if (names.empty() && host->h_name != nullptr && host->h_name[0] != '\0') {
    names.emplace_back(host->h_name);
  }
  ares_free_hostent(host);
  // Success therefore means at least one name that is not empty.
  if (names.empty()) return Finish(lookup, {}, "no name");
  Finish(lookup, std::move(names), {});
}

}  // namespace

std::optional<std::string> ReverseName(std::string_view address) {
  const std::optional<userfile::Address> parsed = userfile::ParseAddress(address);
  if (!parsed) return std::nullopt;
  const userfile::Address a = parsed->Unmapped();
  std::string name;
  if (a.len == 4) {
    for (int i = 3; i >= 0; --i) name.append(std::to_string(a.bytes[i])).push_back('.');
    name.append("in-addr.arpa");
    return name;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  // 32 hex digits with a dot each make 64 characters, and "ip6.arpa" adds 8.
  name.reserve(64 + 8);
  for (int i = 15; i >= 0; --i) {
    // The low half comes first because the digits are reversed too: an address starting with bytes
    // 20 01 ends in 1.0.0.2.ip6.arpa.
    name.push_back(kHex[a.bytes[i] & 0x0f]);
    name.push_back('.');
    name.push_back(kHex[a.bytes[i] >> 4]);
    name.push_back('.');
  }
  name.append("ip6.arpa");
  return name;
}

Resolve::Resolve(std::chrono::milliseconds timeout, size_t maxOutstanding)
    : timeout_(timeout), maxOutstanding_(maxOutstanding) {}

std::expected<std::unique_ptr<Resolve>, std::string> Resolve::New(
    const std::string& nameserver, std::chrono::milliseconds timeout, uint16_t port,
    size_t maxOutstanding) {
  std::call_once(library_once, [] { library_status = ares_library_init(ARES_LIB_INIT_ALL); });
  if (library_status != ARES_SUCCESS) return std::unexpected(ares_strerror(library_status));

  ares_addr_port_node server{};
  // Without a configured server, c-ares keeps those of the system's own configuration.
  if (!nameserver.empty()) {
    const std::optional<userfile::Address> address = userfile::ParseAddress(nameserver);
    if (!address) return std::unexpected("the name server " + nameserver + " is not an IP address");
    const userfile::Address a = address->Unmapped();
    if (a.len == 4) {
      server.family = AF_INET;
      std::memcpy(&server.addr.addr4, a.bytes.data(), 4);
    } else {
      server.family = AF_INET6;
      std::memcpy(&server.addr.addr6, a.bytes.data(), 16);
    }
    server.udp_port = port;
    server.tcp_port = port;
  }

  std::unique_ptr<Resolve> resolve(new Resolve(timeout, maxOutstanding));
  ares_options options{};
  // One try of the one server, limited to the lookup's deadline: the
  // client gives up on a query when the caller does.
  options.timeout = static_cast<int>(std::clamp<int64_t>(timeout.count(), 1, 1 << 30));
  options.tries = 1;
  options.flags = ARES_FLAG_NOSEARCH;
  ares_channel channel = nullptr;
  const int optmask = ARES_OPT_TIMEOUTMS | ARES_OPT_TRIES | ARES_OPT_FLAGS;
  if (int status = ares_init_options(&channel, &options, optmask); status != ARES_SUCCESS) {
    return std::unexpected(std::string(ares_strerror(status)));
  }
  // Stored right away, so the destructor frees the channel on the error returns below.
  resolve->channel_ = channel;
  if (!nameserver.empty()) {
    if (int status = ares_set_servers_ports(channel, &server); status != ARES_SUCCESS) {
      return std::unexpected(std::string(ares_strerror(status)));
    }
  }
  // Non-blocking at both ends: Run drains until the pipe is empty, and Wake must not hang on a
  // full one.
  if (pipe2(resolve->wake_, O_CLOEXEC | O_NONBLOCK) != 0) {
    return std::unexpected(std::string(std::strerror(errno)));
  }
  Resolve* self = resolve.get();
  // Started last, because Run uses the channel and the pipe at once. The raw pointer stays good
  // since the destructor joins the task.
  resolve->task_ = utils::tasks::Start("DNS resolver", [self](std::stop_token stop) { self->Run(stop); });
  return resolve;
}

Resolve::~Resolve() {
  if (task_.joinable()) {
    task_.request_stop();
    // The stop request alone does not interrupt poll; the byte does, and by then the request is
    // already visible.
    Wake();
    task_.join();
  }
  // Ends every query still held, each through its callback.
  if (channel_ != nullptr) ares_destroy(Channel(channel_));
  for (int fd : wake_) {
    if (fd >= 0) close(fd);
  }
  // Lookups queued but not yet sent have no callback to end them; finishing them here spares their
  // waiters the rest of the deadline.
  for (const std::shared_ptr<Lookup>& lookup : pending_) Finish(*lookup, {}, "resolver stopped");
}

void Resolve::Wake() {
  const char byte = 1;
  // A full pipe already holds a wake-up.
  [[maybe_unused]] ssize_t n = write(wake_[1], &byte, 1);
}

// For resolvers that offer only LookupAddr: the whole lookup runs here, and the query returned is
// ready at once.
std::unique_ptr<Resolver::Query> Resolver::Begin(std::string_view address) {
  return std::make_unique<Known>(LookupAddr(address));
}

Names Resolve::LookupAddr(std::string_view address) { return Begin(address)->Wait(); }

std::unique_ptr<Resolver::Query> Resolve::Begin(std::string_view address) {
  // Failures come back as finished queries, so callers meet them in Wait like other outcomes.
  auto failed = [](std::string_view error) {
    return std::make_unique<Known>(std::unexpected(std::string(error)));
  };
  if (timeout_ <= std::chrono::milliseconds::zero()) return failed("no time to look up");
  const auto deadline = std::chrono::steady_clock::now() + timeout_;
  std::optional<std::string> name = ReverseName(address);
  if (!name) return failed("not an IP address");
  // Claims a place among the queries in flight, or fails now.
  size_t in_flight = outstanding_.load(std::memory_order_acquire);
  do {
    // Tested again after each lost exchange, which reloads the count. With a bound of 8 and 7 in
    // flight, one of two racing callers gets the last place and the other is refused.
    if (in_flight >= maxOutstanding_) return failed(kTooMany);
  } while (!outstanding_.compare_exchange_weak(in_flight, in_flight + 1, std::memory_order_acq_rel));

  auto lookup = std::make_shared<Lookup>();
  lookup->name = std::move(*name);
  // ReverseName has already parsed this text, so the result is there.
  lookup->address = userfile::ParseAddress(address)->Unmapped();
  lookup->outstanding = &outstanding_;
  {
    std::lock_guard lock(mu_);
    pending_.push_back(lookup);
  }
  // Only after the lookup is queued, so that the task finds it when it wakes.
  Wake();
  return std::make_unique<InFlight>(std::move(lookup), deadline);
}

void Resolve::Run(std::stop_token stop) {
  ares_channel channel = Channel(channel_);
  std::vector<std::shared_ptr<Lookup>> batch;
  while (!stop.stop_requested()) {
    {
      std::lock_guard lock(mu_);
      // Takes the whole queue under a short lock. `batch` must be empty here, or finished entries
      // would go back into `pending_`.
      batch.swap(pending_);
    }
    for (std::shared_ptr<Lookup>& lookup : batch) {
      // A copy, since `lookup` is moved from in the call below and the callback may release the
      // last reference.
      const std::string name = lookup->name;
      ares_query(channel, name.c_str(), ns_c_in, ns_t_ptr, Answered,
                 new std::shared_ptr<Lookup>(std::move(lookup)));
    }
    batch.clear();

    ares_socket_t sockets[ARES_GETSOCK_MAXNUM];
    const int mask = ares_getsock(channel, sockets, ARES_GETSOCK_MAXNUM);
    pollfd fds[ARES_GETSOCK_MAXNUM + 1];
    nfds_t n = 0;
    // Slot 0 is the wake-up pipe; DNS sockets follow from 1.
    fds[n++] = pollfd{wake_[0], POLLIN, 0};
    for (int i = 0; i < ARES_GETSOCK_MAXNUM; ++i) {
      short events = 0;
      if (ARES_GETSOCK_READABLE(mask, i)) events |= POLLIN;
      if (ARES_GETSOCK_WRITABLE(mask, i)) events |= POLLOUT;
      if (events != 0) fds[n++] = pollfd{sockets[i], events, 0};
    }
    timeval most{1, 0};
    timeval wait{};
    const timeval* next = ares_timeout(channel, &most, &wait);
    // Rounds up: 299,500 microseconds become 300 ms. Rounding down would wake poll before the
    // timeout is due and, under 1 ms, make it spin.
    const int ms = static_cast<int>(next->tv_sec * 1000 + (next->tv_usec + 999) / 1000);
    const int ready = poll(fds, n, ms);
    // An interrupted poll goes on: `revents` were set to 0 above, so nothing looks ready and only
    // timeouts are handled.
    if (ready < 0 && errno != EINTR) continue;
    if (fds[0].revents != 0) {
      char drain[64];
      // Several wake-ups may be drained as one, since the next pass takes all that is queued. A
      // lookup queued after the drain brings its own byte.
      while (read(wake_[0], drain, sizeof drain) > 0) {
      }
    }
    bool any = false;
    for (nfds_t i = 1; i < n; ++i) {
      if (fds[i].revents == 0) continue;
      any = true;
      // Errors and hang-ups count as readable, so that c-ares reads the socket and learns of the
      // failure.
      const bool readable = (fds[i].revents & (POLLIN | POLLERR | POLLHUP)) != 0;
      const bool writable = (fds[i].revents & POLLOUT) != 0;
      ares_process_fd(channel, readable ? fds[i].fd : ARES_SOCKET_BAD,
                      writable ? fds[i].fd : ARES_SOCKET_BAD);
    }
    // Ends the queries whose time is up.
    if (!any) ares_process_fd(channel, ARES_SOCKET_BAD, ARES_SOCKET_BAD);
  }
}

}  // namespace ostrel::ipaddr::hostname
