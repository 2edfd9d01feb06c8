#include "outputs/elasticsearch/bulkindexer.h"

#include <algorithm>
#include <cstring>

#include <nlohmann/json.hpp>

namespace ostrel::outputs::elasticsearch {
namespace {

// Room for the answer: an entry per item, and a margin for the rest.
size_t AnswerBound(size_t items) {
  constexpr size_t kPerItem = 1024;
  constexpr size_t kMost = 256 << 20;
  return std::min(kMost, 64 * 1024 + items * kPerItem);
}

}  // namespace

bool BulkResponseWithoutErrors(std::string_view body) {
  // The store writes "took" and "errors" ahead of the items.
  const size_t items = body.find("\"items\"");
  const std::string_view head = body.substr(0, items);
  const size_t at = head.find("\"errors\"");
  if (at == std::string_view::npos) return false;
  size_t i = at + 8;
  while (i < head.size() && (head[i] == ' ' || head[i] == ':' || head[i] == '\n')) ++i;
  return head.substr(i, 5) == "false";
}

std::expected<std::vector<BulkResponseItem>, std::string> ParseBulkResponse(std::string_view body) {
  nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    return std::unexpected(std::string("error parsing response body: not a JSON object"));
  }
  const auto items = parsed.find("items");
  if (items == parsed.end() || !items->is_array()) {
    return std::unexpected(std::string("error parsing response body: no items"));
  }
  std::vector<BulkResponseItem> out;
  out.reserve(items->size());
  for (const nlohmann::json& entry : *items) {
    BulkResponseItem item;
    if (entry.is_object() && !entry.empty()) {
      const nlohmann::json& result = entry.begin().value();
      if (result.is_object()) {
        if (const auto index = result.find("_index"); index != result.end() && index->is_string()) {
          item.index = index->get<std::string>();
        }
        if (const auto status = result.find("status");
            status != result.end() && status->is_number_integer()) {
          item.status = status->get<long>();
        }
        if (const auto error = result.find("error"); error != result.end()) {
          if (error->is_object()) {
            item.errorType = error->value("type", "");
            item.errorReason = error->value("reason", "");
            if (item.errorType.empty()) item.errorType = "error";
          } else if (error->is_string()) {
            item.errorType = "error";
            item.errorReason = error->get<std::string>();
          }
        }
      }
    }
    out.push_back(std::move(item));
  }
  return out;
}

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
  auto tick = std::chrono::steady_clock::now() + config_.FlushInterval;
  while (!stop.stop_requested()) {
    std::optional<Entries> taken;
    {
      std::unique_lock lock(mu_);
      changed_.wait_until(lock, stop, tick, [&] { return stopped_ || !queue_.empty(); });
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
    if (std::chrono::steady_clock::now() >= tick) {
      if (!body.empty()) Flush(body, items);
      tick = std::chrono::steady_clock::now() + config_.FlushInterval;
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
