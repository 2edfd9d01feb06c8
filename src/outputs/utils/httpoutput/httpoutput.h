#pragma once

// The frame of every output that posts batches of records over HTTP: a
// pool of batchers and a round-robin connection manager joined by one
// bounded batch queue.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "logger/logger.h"
#include "outputs/utils/delivery/delivery.h"
#include "outputs/utils/httpbatch/httpbatch.h"
#include "outputs/utils/httproundrobin/httproundrobin.h"
#include "utils/clock/clock.h"

namespace ostrel::outputs::utils::httpoutput {

class Outputter {
 public:
  virtual ~Outputter() = default;
  virtual void Run() = 0;
};

class HTTPOutput;

struct HTTPOutputProps {
  std::string Origin;     // display name
  std::string Addresses;  // separated by ","; each piece one connection
  std::shared_ptr<OutputQueue> RecordStreamIn;
  int64_t BatchPoolSize = 1;  // batchers; below 1 counts as 1
  int64_t PoolSize = 1;       // workers, and the batch queue holds 5 times as many batches; below 1 counts as 1
  int64_t BatchMaxBytes = 0;
  int64_t BatchDeadline = 0;  // milliseconds; below 1 counts as 1
  httpbatch::PreprocessRecordFn PreprocessRecord;  // optional
  httproundrobin::BuildHTTPClientFn BuildHTTPClient;
  httproundrobin::BuildHealthCheckFn BuildHealthCheck;      // with PerformHealthCheck or not at all
  httproundrobin::PerformHealthCheckFn PerformHealthCheck;  // with BuildHealthCheck or not at all
  httproundrobin::BuildRequestFn BuildRequest;
  httproundrobin::PerformRequestFn PerformRequest;  // optional
  std::string Prepend;
  std::string Append;
  const logger::Logger* Logger = nullptr;  // null: the process-wide logger
  std::vector<std::function<void(HTTPOutput&)>> Options;
  // Every wait of the connection manager is on it, which outlives the
  // output.
  const ::ostrel::utils::clock::Clock* Clock = &::ostrel::utils::clock::System();
  // The most one batch's request (its attempts and the waits between them)
  // or one health check may take; a server that holds one so long counts
  // as down.
  std::chrono::milliseconds RequestTimeout = ostrel::utils::http::kRequestTimeout;
};

class HTTPOutput : public Outputter {
 public:
  using Option = std::function<void(HTTPOutput&)>;

  // Builds every address's client here; never fails (problems are logged).
  static std::unique_ptr<HTTPOutput> New(HTTPOutputProps props);

  // Logs "<origin> Output: running", starts the connection manager and the
  // batchers, and returns.
  void Run() override;

  // The work the writers do for this output before the hand-over: the
  // records' entries.
  Prepare Preparer() const { return httpbatch::Preparer(preprocess_); }

  static Option WithLogger(const logger::Logger* logger);

  const httproundrobin::ConnManager& connmgr() const { return *connmgr_; }
  size_t batchQueueCapacity() const { return batchChan_->Capacity(); }

 private:
  HTTPOutput() = default;

  std::string origin_;
  httpbatch::PreprocessRecordFn preprocess_;
  std::shared_ptr<httpbatch::BatchQueue> batchChan_;
  // Destroyed batchers first, then the senders.
  std::unique_ptr<httproundrobin::ConnManager> connmgr_;
  std::unique_ptr<httpbatch::Pool> batchPool_;
  const logger::Logger* logger_ = nullptr;
};

}  // namespace ostrel::outputs::utils::httpoutput
