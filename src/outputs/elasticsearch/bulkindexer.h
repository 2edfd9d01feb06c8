#pragma once

// The bulk indexer: workers that gather entries (an action line and a
// document, each ending in a line feed) into one body of the bulk API each,
// send it when it reaches the flush size or at every flush interval, and
// report what became of the request and of every item.
//
// One worker at a time takes the queued entries, until its body reaches
// the flush size; then another takes over while it sends. So the bodies
// fill one after the other and leave full, instead of all growing at once
// and leaving part full at every interval, and the memory they take stays
// near one body per worker sending and one filling. Each worker fills the
// memory of its last body again.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <expected>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "outputs/elasticsearch/client.h"
#include "outputs/search/bulkresponse.h"

namespace ostrel::outputs::elasticsearch {

using search::BulkResponseItem;
using search::BulkResponseWithoutErrors;
using search::Failed;
using search::ParseBulkResponse;

// Entries of one hand-over, each behind its length in four bytes (as the
// writers prepare them).
struct Entries {
  std::string bytes;
  size_t count = 0;
};

struct BulkIndexerConfig {
  int NumWorkers = 4;
  int64_t FlushBytes = 5 << 20;
  std::chrono::milliseconds FlushInterval{30000};
  elasticsearch::Client* Client = nullptr;  // outlives the indexer
  // A bulk request that failed as a whole; the text begins "flush: ".
  std::function<void(const std::string& error)> OnError;
  // After each bulk request, sent or failed.
  std::function<void()> OnFlushEnd;
  // Each item the store indexed, when the answer lists its items (one that
  // says at its head that none failed is not read); may be empty.
  std::function<void(const BulkResponseItem&)> OnItemSuccess;
  // Each item the store refused (`item` set), or that the answer holds no
  // entry for (`error` set).
  std::function<void(const BulkResponseItem* item, const std::string* error)> OnItemFailure;
};

class BulkIndexer {
 public:
  // Fails when the configuration has no client or no worker.
  static std::expected<std::unique_ptr<BulkIndexer>, std::string> New(BulkIndexerConfig config);
  // Stops the workers; what they have gathered is not sent.
  ~BulkIndexer();
  BulkIndexer(const BulkIndexer&) = delete;
  BulkIndexer& operator=(const BulkIndexer&) = delete;

  // Hands the entries to the workers; waits while as many hand-overs as
  // there are workers wait already. Fails once the indexer is stopped.
  std::expected<void, std::string> Add(Entries entries);

 private:
  BulkIndexer() = default;
  void Work(size_t self, std::stop_token stop);
  void Flush(std::string& body, size_t& items);
  // Wakes the worker that takes the next entries: the one filling, else
  // one that waits. `mu_` is held.
  void WakeTaker(std::optional<size_t> except = std::nullopt);

  BulkIndexerConfig config_;
  std::mutex mu_;
  std::condition_variable_any room_;  // an Add waits on it for room in the queue
  std::deque<Entries> queue_;  // guarded by mu_
  bool stopped_ = false;       // guarded by mu_
  // The worker that takes queued entries, if any; guarded by mu_.
  std::optional<size_t> filler_;
  // Each worker's wake-up, and whether it waits on it; guarded by mu_.
  std::vector<std::unique_ptr<std::condition_variable_any>> wake_;
  std::vector<bool> waiting_;
  std::vector<std::jthread> workers_;
};

}  // namespace ostrel::outputs::elasticsearch
