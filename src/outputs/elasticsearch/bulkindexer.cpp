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
  changed_.notify_all();
  workers_.clear();
}

std::expected<void, std::string> BulkIndexer::Add(Entries entries) {
  std::unique_lock lock(mu_);
  changed_.wait(lock, [&] { return stopped_ || queue_.size() < static_cast<size_t>(config_.NumWorkers); });
  if (stopped_) return std::unexpected(std::string("bulk indexer is stopped"));
  queue_.push_back(std::move(entries));
  lock.unlock();
  changed_.notify_all();
  return {};
}

void BulkIndexer::Work(std::stop_token stop) {
  std::string body;
  size_t items = 0;
  const auto& clock = ostrel::utils::clock::System();
  // The interval counts from the end of the last flush at a tick.
  ostrel::utils::periodic::Schedule ticks(
      {config_.FlushInterval, ostrel::utils::periodic::CatchUp::kPauseAfterEachRun},
      clock.Steady());
  while (!stop.stop_requested()) {
    std::optional<Entries> taken;
    {
      std::unique_lock lock(mu_);
      changed_.wait_until(lock, stop, clock.RealDeadline(ticks.Next()),
                          [&] { return stopped_ || !queue_.empty(); });
      if (stopped_ || stop.stop_requested()) return;
      if (!queue_.empty()) {
        taken = std::move(queue_.front());
        queue_.pop_front();
      }
    }
    if (taken) {
      changed_.notify_all();
      std::string_view bytes = taken->bytes;
      while (bytes.size() >= 4) {
        uint32_t n;
        std::memcpy(&n, bytes.data(), 4);
        n = static_cast<uint32_t>(std::min<size_t>(n, bytes.size() - 4));
        body.append(bytes.substr(4, n));
        ++items;
        bytes.remove_prefix(4 + n);
        if (static_cast<int64_t>(body.size()) >= config_.FlushBytes) Flush(body, items);
      }
    }
    if (ticks.Due(clock.Steady())) {
      if (!body.empty()) Flush(body, items);
      ticks.Ran(clock.Steady());
    }
  }
}

void BulkIndexer::Flush(std::string& body, size_t& items) {
  const size_t sent = items;
  auto request = std::make_shared<const std::string>(std::move(body));
  body = std::string();
  body.reserve(request->capacity());
  items = 0;
  auto response = config_.Client->Perform("POST", "/_bulk", request, "application/x-ndjson",
                                          AnswerBound(sent));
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
