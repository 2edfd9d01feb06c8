#pragma once

// The bulk indexer: entries (an action line and a document, each ending in
// a line feed) gathered into bodies of the bulk API, which its workers send
// when one reaches the flush size or at every flush interval, reporting
// what became of the request and of every item.
//
// Entries are written straight into the one body that fills, on the
// adding task's thread; a body that reaches the flush size goes to a
// worker that waits, and the next entries go into a fresh body while it
// is sent. So bodies leave full, one after the other, instead of all
// growing at once and leaving part full at every interval; no entry is
// copied on its way into a body; and a body's memory, once sent, goes back
// to a pool that every indexer shares, so that the next body to fill takes
// memory that is mapped already (a fresh body of megabytes costs more in
// page faults than filling it).

#include <chrono>
#include <condition_variable>
#include <cstdint>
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
#include "utils/periodic/schedule.h"

namespace ostrel::outputs::elasticsearch {

using search::BulkResponseItem;
using search::BulkResponseWithoutErrors;
using search::Failed;
using search::ParseBulkResponse;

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
  // Stops the workers; the body that fills and a full one no worker took
  // are not sent.
  ~BulkIndexer();
  BulkIndexer(const BulkIndexer&) = delete;
  BulkIndexer& operator=(const BulkIndexer&) = delete;

  // Appends `count` entries to the body that fills, under one lock:
  // `write(body, i)` adds entry i's bytes to the end of `body` and returns
  // true, or returns false having added nothing (that entry is left out).
  // A body that reaches the flush size goes to the workers; while one waits
  // for a free worker, Add waits. Fails once the indexer is stopped, the
  // entries from the one it stopped at on left out.
  using Write = std::function<bool(std::string& body, size_t i)>;
  std::expected<void, std::string> Add(size_t count, const Write& write);

 private:
  BulkIndexer() = default;
  void Work(std::stop_token stop);
  void Flush(std::string& body, size_t& items);

  BulkIndexerConfig config_;
  size_t room_ = 0;  // reserved in a body: a full one and an entry more
  std::mutex mu_;
  std::condition_variable_any taken_;  // an Add waits on it for the full body to go
  std::condition_variable_any full_;   // the workers wait on it for a full body
  std::string filling_;                // guarded by mu_
  size_t fillingItems_ = 0;            // guarded by mu_
  std::optional<std::string> ready_;   // a full body no worker took yet; guarded by mu_
  size_t readyItems_ = 0;              // guarded by mu_
  bool stopped_ = false;               // guarded by mu_
  // The flush interval; at each tick the body that fills is sent. Guarded
  // by mu_.
  std::optional<ostrel::utils::periodic::Schedule> ticks_;
  std::vector<std::jthread> workers_;
};

}  // namespace ostrel::outputs::elasticsearch
