#pragma once

// The sending half of the batched HTTP output: one connection per server
// address, a pool of workers that post each batch to the next live
// connection in round-robin order through a retryer of their own, and a
// health checker that revives dead connections.

#include <any>
#include <atomic>
#include <cstdint>
#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <shared_mutex>
#include <string>
#include <thread>
#include <vector>

#include "logger/logger.h"
#include "outputs/utils/buffers/buffers.h"
#include "outputs/utils/ejection/ejection.h"
#include "outputs/utils/httpbatch/httpbatch.h"
#include "outputs/utils/httpretry/httpretry.h"
#include "utils/clock/clock.h"
#include "utils/http/client.h"

namespace ostrel::outputs::utils::httproundrobin {

using ostrel::utils::http::HTTPClient;
using ostrel::utils::http::Request;
using ostrel::utils::http::Response;

struct BuildHealthCheckParams {
  std::string Address;
};
struct PerformHealthCheckParams {
  ostrel::utils::http::HTTPClient* HTTPClient;
  Request& HTTPRequest;
};
struct PerformRequestParams {
  ostrel::utils::http::HTTPClient* HTTPClient;
  Request& HTTPRequest;
  const logger::Logger* Logger;
};
struct BuildRequestParams {
  std::string Address;
  std::shared_ptr<const std::string> Body;  // the batch
  const logger::Logger* Logger;
  std::map<std::string, std::any> Metadata;
};

using BuildHealthCheckFn =
    std::function<std::expected<Request, std::string>(const BuildHealthCheckParams&)>;
using BuildHTTPClientFn = std::function<std::expected<std::shared_ptr<HTTPClient>, std::string>()>;
using BuildRequestFn = std::function<std::expected<Request, std::string>(const BuildRequestParams&)>;
using PerformRequestFn =
    std::function<std::expected<Response, std::string>(const PerformRequestParams&)>;
// No error: the server is fit to receive batches.
using PerformHealthCheckFn =
    std::function<std::optional<std::string>(const PerformHealthCheckParams&)>;

class ConnManager;

// How the workers reach a server: the client of a connection, its health
// check and the request of a batch.
struct ServerCalls {
  BuildHTTPClientFn BuildHTTPClient{};
  BuildHealthCheckFn BuildHealthCheck{};      // with PerformHealthCheck or not at all
  PerformHealthCheckFn PerformHealthCheck{};  // with BuildHealthCheck or not at all
  BuildRequestFn BuildRequest{};
  PerformRequestFn PerformRequest{};  // optional: the default perform function
};

struct ConnManagerProps {
  std::string Origin;
  std::vector<std::string> Addresses;
  ServerCalls Calls;
  std::shared_ptr<httpbatch::BatchQueue> BatchChan;
  httpretry::Strategy WorkerRetryStrategy;
  int64_t WorkerPoolSize = 0;
  std::vector<std::function<void(ConnManager&)>> Options;
  // Sent batches go back here for the batchers to fill again; optional.
  std::shared_ptr<buffers::BufferPool> BatchBuffers;
  // The most one batch's request, its attempts and waits included, or one
  // health check may take.
  std::chrono::milliseconds RequestTimeout = ostrel::utils::http::kRequestTimeout;
};

// One connection: a server address and the client that reaches it.
struct conn {
  explicit conn(std::chrono::milliseconds rest) : unanswered(rest) {}

  std::shared_ptr<HTTPClient> client;
  std::string address;  // surrounding white space removed
  std::string shown;    // the address as log lines give it: without user and password
  // Without health checks nothing marks a connection dead; one whose server
  // held a batch to its deadline without answering is set aside instead,
  // and tried again after a rest.
  ejection::Ejection unanswered;

  bool isAlive() const {
    std::shared_lock lock(mu);
    return alive;
  }
  void setAlive(bool flag) {
    std::unique_lock lock(mu);
    alive = flag;
  }

  mutable std::shared_mutex mu;
  bool alive = false;  // guarded by mu
};

// The TLS settings a client builder captures.
struct transportConfigs {
  bool TLSEnable = false;
  bool TLSSkipVerification = false;
  std::string TLSCACertFilepath{};
  std::string ClientCACertFilepath{};
  std::string ClientCertFilepath{};
  std::string ClientKeyFilepath{};
};

// A client builder: every call builds a new transport from `configs` and
// a libcurl client over it, each of whose requests ends within `timeout`.
BuildHTTPClientFn CreateBuildHTTPClient(
    transportConfigs configs,
    std::chrono::milliseconds timeout = ostrel::utils::http::kRequestTimeout);
// The same for an output that presents no client certificate.
BuildHTTPClientFn CreateBuildHTTPClient(
    bool tlsEnable, bool tlsSkipVerification, std::string caCertFilepath,
    std::chrono::milliseconds timeout = ostrel::utils::http::kRequestTimeout);

// A perform function that sends the request and, at debug level, logs the
// answer's body as "<label> performRequest response - <body>".
PerformRequestFn LoggingPerformRequest(std::string label);

class ConnManager {
 public:
  using Option = std::function<void(ConnManager&)>;

  // Makes one connection per address whose client can be built; problems
  // are logged.
  static std::unique_ptr<ConnManager> New(ConnManagerProps props);
  // Stops the workers and the health checker: their waits end, the batch
  // queue closes and requests in progress are aborted.
  ~ConnManager();

  // Starts the workers and, when both health-check functions were given,
  // the health checker; returns at once.
  void Run();
  // Takes effect only before Run: workers copy the strategy.
  void SetRetryStrategy(httpretry::Strategy strategy) { workerRetryStrategy_ = std::move(strategy); }

  // The next live connection in round-robin order, or none.
  conn* nextConn();

  // The manager's own lines go to `logger` (null: the process-wide one).
  static Option WithLogger(const logger::Logger* logger);
  // Every wait of the manager, its workers and their retryers, request
  // deadlines and the rests of unanswering servers are on `clock` (by
  // default the system's), which outlives the manager.
  static Option WithClock(const ::ostrel::utils::clock::Clock& clock);

  const std::vector<std::unique_ptr<conn>>& conns() const { return conns_; }

 private:
  ConnManager() = default;
  uint64_t nextIndex();
  // Probes `connection` whenever it is dead; one task per connection, so
  // that a server that holds its probe delays no other's.
  void healthCheck(conn& connection, std::stop_token stop);
  void spawnWorkers();
  bool healthChecksActive() const { return buildHealthCheck_ && performHealthCheck_; }

  std::string origin_;
  std::vector<std::unique_ptr<conn>> conns_;  // fixed after New
  BuildRequestFn buildRequest_;
  BuildHealthCheckFn buildHealthCheck_;
  PerformRequestFn performRequest_;
  PerformHealthCheckFn performHealthCheck_;
  const logger::Logger* logger_ = nullptr;
  int64_t workerPoolSize_ = 0;
  httpretry::Strategy workerRetryStrategy_;
  std::shared_ptr<httpbatch::BatchQueue> batchChan_;
  std::atomic<uint64_t> currentConnectionIndex_ = 0;
  std::shared_ptr<buffers::BufferPool> batchBuffers_;
  std::chrono::milliseconds requestTimeout_{0};
  const ::ostrel::utils::clock::Clock* clock_ = &::ostrel::utils::clock::System();
  std::vector<std::unique_ptr<class ConnWorker>> workers_;
  std::vector<std::jthread> tasks_;  // last: joined before anything they use goes
};

// One worker: takes batches and sends each on the connection it picked.
// A worker of a single server (`ahead` above 1) takes the batches already
// waiting with the one it waited for, up to `ahead`, and writes them at
// once; and batches that came while those were on their way are written
// behind them, a few groups deep, before the answers to the earlier ones
// are read: the server works on them while the worker reads.
class ConnWorker {
 public:
  // What became of a send to a connection: the connection's server
  // answered (whatever it said), or it held the request to its deadline.
  using Outcome = std::function<void(conn& connection, bool answered)>;

  ConnWorker(std::string id, std::shared_ptr<httpbatch::BatchQueue> batchChan,
             std::unique_ptr<httpretry::HTTPRetryer> httpRetry, std::function<conn*()> nextConn,
             bool healthCheckActive, const ::ostrel::utils::clock::Clock& clock,
             std::shared_ptr<buffers::BufferPool> batchBuffers = nullptr,
             Outcome outcome = nullptr, size_t ahead = 1);

  // Until `stop`, which also ends its waits; the batches it took are sent
  // whatever comes.
  void Run(std::stop_token stop);

 private:
  // Batches taken together for one connection, their requests built and,
  // where the client can, written ahead. The requests written ahead and
  // not read are let go with the group: the client knows them by their
  // addresses, which later requests may take.
  struct Group {
    Group() = default;
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;
    ~Group();

    conn* connection = nullptr;
    std::vector<std::shared_ptr<std::string>> bodies;
    std::vector<std::expected<Request, std::string>> requests;
    std::vector<const Request*> ahead;  // written ahead
  };

  // The request of a batch for `connection`, or the error of building it.
  std::expected<Request, std::string> buildRequest(conn& connection,
                                                   std::shared_ptr<const std::string> batch);
  // The error of a failed send, if any; `answered` false when the server
  // held the request to its deadline.
  std::optional<std::string> sendRequest(conn& connection, Request& request, bool& answered,
                                         std::stop_token stop);
  // Adds to `group` the batches waiting in the queue, without waiting for
  // more (nor taking the queue's lock when it looks empty), while it holds
  // fewer than ahead_.
  void takeWaiting(Group& group);
  // Builds the group's requests and, when the client can, writes them
  // behind `previous` (a request written ahead whose answer is not read),
  // or ahead when there is no such request and more than one of them.
  void start(Group& group, const Request* previous);
  // Sends the group's batches, each on its own as the retryer has it (the
  // ones written ahead only read), and gives their buffers back.
  void finish(Group& group, std::stop_token stop);

  std::string id_;
  std::shared_ptr<httpbatch::BatchQueue> batchChan_;
  std::unique_ptr<httpretry::HTTPRetryer> httpRetry_;
  std::function<conn*()> nextConn_;
  bool healthCheckActive_;
  const ::ostrel::utils::clock::Clock& clock_;
  std::shared_ptr<buffers::BufferPool> batchBuffers_;
  Outcome outcome_;
  // The most batches taken at once, when the client can send them ahead.
  size_t ahead_;
  std::vector<std::string> more_;  // batches taken from the queue, reused
};

}  // namespace ostrel::outputs::utils::httproundrobin
