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

// The settings every batched HTTP output has under the same names.
struct BatchSettings {
  std::string Addresses;      // separated by ","; each piece one connection
  int64_t BatchPoolSize = 1;  // batchers; below 1 counts as 1
  int64_t PoolSize = 1;       // workers, and the batch queue holds 5 times as many batches; below 1 counts as 1
  int64_t BatchMaxBytes = 0;
  int64_t BatchDeadline = 0;  // milliseconds; below 1 counts as 1
};

// The batch settings of an output's own settings; `workers` in place of
// its PoolSize where the output sizes its workers otherwise.
template <typename Conf>
BatchSettings BatchSettingsOf(const Conf& conf, int64_t workers) {
  return BatchSettings{
      .Addresses = conf.Addresses,
      .BatchPoolSize = conf.BatchPoolSize,
      .PoolSize = workers,
      .BatchMaxBytes = conf.BatchMaxBytes,
      .BatchDeadline = conf.BatchDeadline,
  };
}
template <typename Conf>
BatchSettings BatchSettingsOf(const Conf& conf) {
  return BatchSettingsOf(conf, conf.PoolSize);
}

// Clients over a transport of an output's TLS settings (TLSEnable,
// TLSSkipVerification, TLSCACertFilepath), without a client certificate;
// every request ends within `timeout`.
template <typename Conf>
httproundrobin::BuildHTTPClientFn TLSClients(const Conf& conf, std::chrono::milliseconds timeout) {
  return httproundrobin::CreateBuildHTTPClient(conf.TLSEnable, conf.TLSSkipVerification,
                                               conf.TLSCACertFilepath, timeout);
}

// What makes one output unlike the others: how it encodes a record, how it
// frames a batch, and the requests it sends. A part left out of an
// initializer is empty.
struct ProtocolParts {
  httpbatch::PreprocessRecordFn PreprocessRecord{};  // optional
  httproundrobin::ServerCalls Calls{};
  std::string Prepend{};
  std::string Append{};
};

// What an output's caller hands on to the frame.
struct RunContext {
  std::shared_ptr<OutputQueue> RecordStreamIn;
  const logger::Logger* Logger = nullptr;  // null: the process-wide logger
  // Every wait of the connection manager is on it, which outlives the
  // output.
  const ::ostrel::utils::clock::Clock* Clock = &::ostrel::utils::clock::System();
  // The most one batch's request (its attempts and the waits between them)
  // or one health check may take; a server that holds one so long counts
  // as down.
  std::chrono::milliseconds RequestTimeout = ostrel::utils::http::kRequestTimeout;
};

struct HTTPOutputProps {
  std::string Origin;  // display name
  BatchSettings Batch;
  ProtocolParts Protocol;
  RunContext Context;
};

class HTTPOutput : public Outputter {
 public:
  // Builds every address's client here; never fails (problems are logged).
  static std::unique_ptr<HTTPOutput> New(HTTPOutputProps props);

  // Logs "<origin> Output: running", starts the connection manager and the
  // batchers, and returns.
  void Run() override;

  // The work the writers do for this output before the hand-over: the
  // records' entries.
  Prepare Preparer() const { return httpbatch::Preparer(preprocess_); }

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

// `size` instances of one output on one queue, each with batchers and
// workers of its own, made by `make`.
class InstancePool {
 public:
  using MakeFn = std::function<std::unique_ptr<HTTPOutput>()>;
  InstancePool(int64_t size, MakeFn make) : size_(size), make_(std::move(make)) {}

  // Makes and starts the `size` instances one after the other, and returns.
  void Run();

 private:
  int64_t size_;
  MakeFn make_;
  std::vector<std::unique_ptr<HTTPOutput>> instances_;
};

}  // namespace ostrel::outputs::utils::httpoutput
