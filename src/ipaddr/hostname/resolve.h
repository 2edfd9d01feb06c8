#pragma once

// Reverse DNS lookups: a PTR query for an address's in-addr.arpa or
// ip6.arpa name, answered within a deadline. One resolver task owns the
// DNS client and its sockets; callers hand it their query and wait for the
// answer or the deadline, whichever comes first.
//
// Replies come from the network, so: only a reply that matches the query
// (its identifier, its question, the server it was sent to) is read;
// answers are read from the reply's bytes only and nothing is cached; and
// at most `maxOutstanding` queries are in flight, a lookup beyond that
// failing at once instead of queueing behind a silent server.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <expected>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace ostrel::ipaddr::hostname {

using Names = std::expected<std::vector<std::string>, std::string>;

// The errors of a lookup that no answer ended in time, and of one refused
// because the most queries are in flight already.
inline constexpr std::string_view kTimedOut = "timed out";
inline constexpr std::string_view kTooMany = "too many lookups in flight";

// The reverse lookup that the host-name enricher asks.
class Resolver {
 public:
  // One lookup under way.
  class Query {
   public:
    virtual ~Query() = default;
    // Whether Wait would return at once.
    virtual bool Ready() = 0;
    // Its answer, waited for until the lookup's deadline; once.
    virtual Names Wait() = 0;
  };

  virtual ~Resolver() = default;
  // The names of `address` (its text), the first as the server gave it;
  // an error when the lookup fails, times out or finds nothing.
  virtual Names LookupAddr(std::string_view address) = 0;
  // Starts the lookup of `address`, its deadline running from now, so that
  // a caller with many addresses has their lookups in flight together and
  // waits once. One that cannot wait makes the lookup now.
  virtual std::unique_ptr<Query> Begin(std::string_view address);
};

// The most queries in flight at once, by default.
inline constexpr size_t kMaxOutstanding = 4096;

class Resolve : public Resolver {
 public:
  // Every exchange goes to `nameserver` (an IPv4 or IPv6 address) at port
  // `port`; an empty nameserver stands for the system's resolver
  // configuration. `timeout` is the deadline of one lookup and the limit of
  // each exchange; 0 or less fails every lookup at once.
  static std::expected<std::unique_ptr<Resolve>, std::string> New(
      const std::string& nameserver, std::chrono::milliseconds timeout, uint16_t port = 53,
      size_t maxOutstanding = kMaxOutstanding);
  ~Resolve() override;
  Resolve(const Resolve&) = delete;
  Resolve& operator=(const Resolve&) = delete;

  Names LookupAddr(std::string_view address) override;
  std::unique_ptr<Query> Begin(std::string_view address) override;

  // Queries handed to the DNS client and not yet answered or timed out.
  size_t Outstanding() const { return outstanding_.load(std::memory_order_acquire); }

  struct Lookup;

 private:
  Resolve(std::chrono::milliseconds timeout, size_t maxOutstanding);
  void Run(std::stop_token stop);
  void Wake();

  std::chrono::milliseconds timeout_;
  size_t maxOutstanding_;
  void* channel_ = nullptr;  // the DNS client's channel; only the resolver task uses it
  int wake_[2] = {-1, -1};   // a pipe: a byte wakes the resolver task
  std::mutex mu_;            // guards pending_
  std::vector<std::shared_ptr<Lookup>> pending_;
  std::atomic<size_t> outstanding_{0};
  std::jthread task_;  // last: it ends before the members it uses
};

// The PTR name of an address: "4.3.2.1.in-addr.arpa" for 1.2.3.4 (also
// written IPv4-mapped), the reversed nibbles and "ip6.arpa" for IPv6;
// nothing for a text that is no address.
std::optional<std::string> ReverseName(std::string_view address);

}  // namespace ostrel::ipaddr::hostname
