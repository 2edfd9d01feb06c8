#include "outputs/elasticsearch/bulkindexer.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "outputs/utils/buffers/buffers.h"
#include "utils/clock/clock.h"

namespace ostrel::outputs::elasticsearch {
namespace {

// Room for the answer: an entry per item, and a margin for the rest.
size_t AnswerBound(size_t items) {
  constexpr size_t kPerItem = 1024;
  constexpr size_t kMost = 256 << 20;
  return std::min(kMost, 64 * 1024 + items * kPerItem);
}

// Room for a full body and the entry that takes it past the flush size,
// touched only as it fills; a larger flush size grows its bodies as they
// fill.
constexpr int64_t kMostReserved = 64 << 20;
constexpr size_t kEntryRoom = 256 << 10;

// The memory of sent bodies, for those to come: more than the bodies that
// fill at once in a process of a few indexers. A body that grew past the
// most reserved is not kept.
utils::buffers::BufferPool& Bodies() {
  static auto* pool = new utils::buffers::BufferPool(8, kMostReserved + kEntryRoom);
  return *pool;
}

}  // namespace

std::expected<std::unique_ptr<BulkIndexer>, std::string> BulkIndexer::New(BulkIndexerConfig config) {
  if (config.Client == nullptr) return std::unexpected(std::string("bulk indexer: no client"));
  if (config.NumWorkers < 1) return std::unexpected(std::string("bulk indexer: no worker"));
  if (config.FlushInterval.count() < 1) config.FlushInterval = std::chrono::milliseconds(1);
  std::unique_ptr<BulkIndexer> indexer(new BulkIndexer);
  indexer->config_ = std::move(config);
  indexer->room_ =
      static_cast<size_t>(std::clamp<int64_t>(indexer->config_.FlushBytes, 0, kMostReserved)) +
      kEntryRoom;
  indexer->ticks_.emplace(
      ostrel::utils::periodic::Every{indexer->config_.FlushInterval,
                                     ostrel::utils::periodic::CatchUp::kSkipToNextBoundary},
      ostrel::utils::clock::System().Steady());
  for (int i = 0; i < indexer->config_.NumWorkers; ++i) {
    indexer->workers_.emplace_back([self = indexer.get()](std::stop_token stop) { self->Work(stop); });
  }
  return indexer;
}

BulkIndexer::~BulkIndexer() {
  {
    std::lock_guard lock(mu_);
    stopped_ = true;
  }
  for (auto& worker : workers_) worker.request_stop();
  taken_.notify_all();
  full_.notify_all();
  workers_.clear();
}

std::expected<void, std::string> BulkIndexer::Add(size_t count, const Write& write) {
  std::unique_lock lock(mu_);
  for (size_t i = 0; i < count; ++i) {
    taken_.wait(lock, [&] { return stopped_ || !ready_; });
    if (stopped_) return std::unexpected(std::string("bulk indexer is stopped"));
    if (filling_.capacity() < room_) {
      filling_ = Bodies().Get();
      utils::buffers::Reserve(filling_, room_);
    }
    const size_t at = filling_.size();
    if (!write(filling_, i)) {
      filling_.resize(at);
      continue;
    }
    ++fillingItems_;
    if (static_cast<int64_t>(filling_.size()) >= config_.FlushBytes) {
      ready_ = std::move(filling_);
      readyItems_ = std::exchange(fillingItems_, 0);
      filling_ = std::string();
      full_.notify_one();
    }
  }
  return {};
}

void BulkIndexer::Work(std::stop_token stop) {
  const auto& clock = ostrel::utils::clock::System();
  std::string body;
  size_t items = 0;
  while (!stop.stop_requested()) {
    {
      std::unique_lock lock(mu_);
      full_.wait_until(lock, stop, clock.RealDeadline(ticks_->Next()),
                       [&] { return stopped_ || ready_.has_value(); });
      if (stopped_ || stop.stop_requested()) return;
      const auto now = clock.Steady();
      if (ready_) {
        body = std::move(*ready_);
        items = readyItems_;
        ready_.reset();
        taken_.notify_one();
      } else if (ticks_->Due(now)) {
        ticks_->Ran(now);
        if (!filling_.empty()) {
          body = std::exchange(filling_, std::string());
          items = std::exchange(fillingItems_, 0);
        }
      }
    }
    if (!body.empty()) Flush(body, items);
  }
}

void BulkIndexer::Flush(std::string& body, size_t& items) {
  const size_t sent = items;
  auto request = std::make_shared<std::string>(std::move(body));
  items = 0;
  auto response = config_.Client->Perform("POST", "/_bulk", request, "application/x-ndjson",
                                          AnswerBound(sent));
  // Once the request is done with them, the sent bytes' memory holds a
  // body to come.
  if (request.use_count() == 1) Bodies().Put(std::move(*request));
  body = std::string();
  std::string error;
  if (!response) {
    error = "flush: " + response.error();
  } else if (response->status > 299) {
    error = "flush: " + AnswerText(*response);
  }
  if (!error.empty()) {
    if (config_.OnError) config_.OnError(error);
  } else if (!BulkResponseWithoutErrors(response->body)) {
    auto parsed = ParseBulkResponse(response->body);
    if (!parsed) {
      error = "flush: " + parsed.error();
      if (config_.OnError) config_.OnError(error);
    } else {
      const std::string missing = "flush: the answer holds no entry for the item";
      for (size_t i = 0; i < sent; ++i) {
        if (i >= parsed->size()) {
          if (config_.OnItemFailure) config_.OnItemFailure(nullptr, &missing);
        } else if (Failed((*parsed)[i])) {
          if (config_.OnItemFailure) config_.OnItemFailure(&(*parsed)[i], nullptr);
        } else if (config_.OnItemSuccess) {
          config_.OnItemSuccess((*parsed)[i]);
        }
      }
    }
  }
  if (config_.OnFlushEnd) config_.OnFlushEnd();
}

}  // namespace ostrel::outputs::elasticsearch
