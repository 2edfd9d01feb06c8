#include "outputs/elasticsearch/bulkindexer.h"

#include <algorithm>
#include <cstring>

#include "utils/clock/clock.h"
#include "utils/periodic/schedule.h"

namespace ostrel::outputs::elasticsearch {
namespace {

// Room for the answer: an entry per item, and a margin for the rest.
size_t AnswerBound(size_t items) {
  constexpr size_t kPerItem = 1024;
  constexpr size_t kMost = 256 << 20;
  return std::min(kMost, 64 * 1024 + items * kPerItem);
}

}  // namespace

std::expected<std::unique_ptr<BulkIndexer>, std::string> BulkIndexer::New(BulkIndexerConfig config) {
  if (config.Client == nullptr) return std::unexpected(std::string("bulk indexer: no client"));
  if (config.NumWorkers < 1) return std::unexpected(std::string("bulk indexer: no worker"));
  if (config.FlushInterval.count() < 1) config.FlushInterval = std::chrono::milliseconds(1);
  std::unique_ptr<BulkIndexer> indexer(new BulkIndexer);
  indexer->config_ = std::move(config);
  const auto workers = static_cast<size_t>(indexer->config_.NumWorkers);
  for (size_t i = 0; i < workers; ++i) {
    indexer->wake_.push_back(std::make_unique<std::condition_variable_any>());
  }
  indexer->waiting_.assign(workers, false);
  for (size_t i = 0; i < workers; ++i) {
    indexer->workers_.emplace_back(
        [self = indexer.get(), i](std::stop_token stop) { self->Work(i, stop); });
  }
  return indexer;
}

BulkIndexer::~BulkIndexer() {
  {
    std::lock_guard lock(mu_);
    stopped_ = true;
  }
  for (auto& worker : workers_) worker.request_stop();
  room_.notify_all();
  for (auto& wake : wake_) wake->notify_all();
  workers_.clear();
}

void BulkIndexer::WakeTaker(std::optional<size_t> except) {
  if (filler_) {
    if (waiting_[*filler_]) wake_[*filler_]->notify_one();
    return;  // at work, it comes back for the entries
  }
  for (size_t i = 0; i < waiting_.size(); ++i) {
    if (waiting_[i] && i != except) {
      wake_[i]->notify_one();
      return;
    }
  }
}

std::expected<void, std::string> BulkIndexer::Add(Entries entries) {
  std::unique_lock lock(mu_);
  room_.wait(lock, [&] { return stopped_ || queue_.size() < static_cast<size_t>(config_.NumWorkers); });
  if (stopped_) return std::unexpected(std::string("bulk indexer is stopped"));
  queue_.push_back(std::move(entries));
  WakeTaker();
  return {};
}

void BulkIndexer::Work(size_t self, std::stop_token stop) {
  std::string body;
  // Room for a full body and the entry that takes it past the flush size,
  // touched only as it fills.
  constexpr int64_t kMostReserved = 64 << 20;
  body.reserve(static_cast<size_t>(std::clamp<int64_t>(config_.FlushBytes, 0, kMostReserved)) +
               (256 << 10));
  size_t items = 0;
  // Gives up taking entries, to one that waits.
  const auto handOver = [&] {
    std::lock_guard lock(mu_);
    if (filler_ != self) return;
    filler_.reset();
    if (!queue_.empty()) WakeTaker(self);
  };
  const auto& clock = ostrel::utils::clock::System();
  // The interval counts from the end of the last flush at a tick.
  ostrel::utils::periodic::Schedule ticks(
      {config_.FlushInterval, ostrel::utils::periodic::CatchUp::kPauseAfterEachRun},
      clock.Steady());
  while (!stop.stop_requested()) {
    std::optional<Entries> taken;
    {
      std::unique_lock lock(mu_);
      const auto mine = [&] { return !queue_.empty() && (!filler_ || filler_ == self); };
      waiting_[self] = true;
      wake_[self]->wait_until(lock, stop, clock.RealDeadline(ticks.Next()),
                              [&] { return stopped_ || mine(); });
      waiting_[self] = false;
      if (stopped_ || stop.stop_requested()) return;
      if (mine()) {
        filler_ = self;
        taken = std::move(queue_.front());
        queue_.pop_front();
      }
    }
    if (taken) {
      room_.notify_one();
      std::string_view bytes = taken->bytes;
      while (bytes.size() >= 4) {
        uint32_t n;
        std::memcpy(&n, bytes.data(), 4);
        n = static_cast<uint32_t>(std::min<size_t>(n, bytes.size() - 4));
        body.append(bytes.substr(4, n));
        ++items;
        bytes.remove_prefix(4 + n);
        if (static_cast<int64_t>(body.size()) >= config_.FlushBytes) {
          handOver();
          Flush(body, items);
        }
      }
    }
    if (ticks.Due(clock.Steady())) {
      if (!body.empty()) {
        handOver();
        Flush(body, items);
      }
      ticks.Ran(clock.Steady());
    }
  }
}

void BulkIndexer::Flush(std::string& body, size_t& items) {
  const size_t sent = items;
  auto request = std::make_shared<std::string>(std::move(body));
  items = 0;
  auto response = config_.Client->Perform("POST", "/_bulk", request, "application/x-ndjson",
                                          AnswerBound(sent));
  // Once the request is done with them, the sent bytes' memory holds the
  // next body.
  if (request.use_count() == 1) {
    body = std::move(*request);
    body.clear();
  } else {
    body = std::string();
  }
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
