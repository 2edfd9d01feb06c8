#pragma once

// The SNMP polls of interfaces, off the decoders' path: a decoder that meets
// an interface nobody described queues a poll and goes on; a few owned
// threads ask the exporters' agents and hand each answer to a sink (the
// interface cache).

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "decoder/nflow/cached/snmppoll/agent.h"
#include "decoder/nflow/types.h"

namespace ostrel::decoder::nflow::cached::snmppoll {

struct SnmpPollSettings {
  uint16_t port = 161;
  SnmpVersion version = SnmpVersion::kV2c;
  std::string community;
  int64_t timeout = 2;  // seconds of the first attempt
  int64_t retries = 1;
  size_t queue = 1024;  // polls waiting, at most
  size_t threads = 2;
};

class SnmpPoller {
 public:
  // Receives the attributes of an interface once its poll ends, failed
  // polls included (the placeholder name alone).
  using Sink = std::function<void(const std::string& exporter, uint64_t index, const Record&)>;

  SnmpPoller(SnmpPollSettings settings, SnmpOpener open, Sink sink);
  // Stops the threads; a poll in progress ends first.
  ~SnmpPoller();
  SnmpPoller(const SnmpPoller&) = delete;
  SnmpPoller& operator=(const SnmpPoller&) = delete;

  // Queues a poll of interface `index` of `exporter`. Nothing happens when
  // one is already queued or running for it, or when the queue is full (a
  // later miss asks again). Returns whether a poll was queued.
  bool Request(const std::string& exporter, uint64_t index);

  // Polls started so far.
  uint64_t started() const;

 private:
  struct Key {
    std::string exporter;
    uint64_t index = 0;
    bool operator==(const Key&) const = default;
  };
  struct Hash {
    size_t operator()(const Key& key) const noexcept;
  };

  void Run(std::stop_token stop);

  const SnmpPollSettings settings_;
  const SnmpOpener open_;
  const Sink sink_;
  mutable std::mutex mu_;  // guards queue_, outstanding_ and started_
  std::condition_variable_any ready_;
  std::deque<Key> queue_;
  std::unordered_set<Key, Hash> outstanding_;  // queued or running
  uint64_t started_ = 0;
  std::vector<std::jthread> threads_;  // last: stopped before the rest goes
};

}  // namespace ostrel::decoder::nflow::cached::snmppoll
