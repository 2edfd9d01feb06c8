#include "outputs/utils/httproundrobin/httproundrobin.h"

#include <deque>

#include "net/userinfo.h"
#include "utils/http/transport.h"
#include "utils/tasks/tasks.h"

namespace ostrel::outputs::utils::httproundrobin {
namespace {

namespace logger = ostrel::logger;

using std::chrono::milliseconds;

constexpr milliseconds kWorkerStart{5000};
constexpr milliseconds kNoConnection{3000};
constexpr milliseconds kHealthCheck{5000};
// Batches a worker of a single server takes at once when more wait: their
// requests leave in one write and the server's answers come back to back,
// so that small batches do not each wait a round trip. Several servers
// share the batches in turn instead.
constexpr size_t kAhead = 16;
// Groups of batches a worker of a single server has on their way at once,
// the later written behind the first on the same connection: the server
// has the next group while the worker reads the answers to the first, and
// a server that holds its answers holds at most this many groups.
constexpr size_t kInFlight = 2;
// How long a worker of a single server with nothing on its way lets
// batches gather, up to kAhead of them, before it takes what came: a
// steady stream of small batches then costs the worker and the batchers
// one wake-up a group, not one a batch.
constexpr std::chrono::microseconds kGather{2000};

std::string Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

}  // namespace

BuildHTTPClientFn CreateBuildHTTPClient(bool tlsEnable, bool tlsSkipVerification,
                                        std::string caCertFilepath,
                                        std::chrono::milliseconds timeout) {
  return CreateBuildHTTPClient(transportConfigs{
      .TLSEnable = tlsEnable,
      .TLSSkipVerification = tlsSkipVerification,
      .TLSCACertFilepath = std::move(caCertFilepath),
      .ClientCACertFilepath = "",
      .ClientCertFilepath = "",
      .ClientKeyFilepath = "",
  }, timeout);
}

PerformRequestFn LoggingPerformRequest(std::string label) {
  return [label = std::move(label)](
             const PerformRequestParams& p) -> std::expected<Response, std::string> {
    auto response = p.HTTPClient->Do(p.HTTPRequest);
    if (!response) return std::unexpected(std::move(response.error()));
    if (p.Logger != nullptr && p.Logger->Enabled(logger::Level::kDebug)) {
      p.Logger->Debug(label + " performRequest response - " + response->body);
    }
    return response;
  };
}

BuildHTTPClientFn CreateBuildHTTPClient(transportConfigs configs, std::chrono::milliseconds timeout) {
  return [configs = std::move(configs),
          timeout]() -> std::expected<std::shared_ptr<HTTPClient>, std::string> {
    auto builder = ostrel::utils::http::TransportBuilder::New(
        configs.TLSEnable, configs.TLSSkipVerification, configs.TLSCACertFilepath,
        configs.ClientCACertFilepath, configs.ClientCertFilepath, configs.ClientKeyFilepath);
    if (!builder) return std::unexpected(std::move(builder.error()));
    auto transport = builder->Build();
    if (!transport) return std::unexpected(std::move(transport.error()));
    return std::make_shared<ostrel::utils::http::CurlClient>(std::move(*transport), timeout);
  };
}

std::unique_ptr<ConnManager> ConnManager::New(ConnManagerProps props) {
  std::unique_ptr<ConnManager> manager(new ConnManager);
  PerformRequestFn defaultPerform = LoggingPerformRequest(props.Origin + ":");
  for (const std::string& address : props.Addresses) {
    auto client = props.Calls.BuildHTTPClient ? props.Calls.BuildHTTPClient()
                                              : std::unexpected(std::string("no client builder"));
    if (!client) {
      logger::L().Error(props.Origin + ": Error building httpclient - " + client.error());
      continue;
    }
    // A server that held a batch to its deadline rests a deadline more each
    // time, so that it holds a worker now and then, not on every turn.
    auto connection = std::make_unique<conn>(props.RequestTimeout);
    connection->client = std::move(*client);
    connection->address = Trim(address);
    connection->shown = net::WithoutUserInfo(connection->address);
    connection->alive = !props.Calls.BuildHealthCheck;
    manager->conns_.push_back(std::move(connection));
  }
  if (manager->conns_.empty()) logger::L().Error("No HTTP Clients available");
  manager->origin_ = std::move(props.Origin);
  manager->buildHealthCheck_ = std::move(props.Calls.BuildHealthCheck);
  manager->buildRequest_ = std::move(props.Calls.BuildRequest);
  manager->performHealthCheck_ = std::move(props.Calls.PerformHealthCheck);
  manager->performRequest_ = props.Calls.PerformRequest ? std::move(props.Calls.PerformRequest)
                                                        : std::move(defaultPerform);
  manager->logger_ = &logger::L();
  manager->workerPoolSize_ = props.WorkerPoolSize;
  manager->batchChan_ = std::move(props.BatchChan);
  manager->workerRetryStrategy_ = std::move(props.WorkerRetryStrategy);
  manager->batchBuffers_ = std::move(props.BatchBuffers);
  manager->requestTimeout_ = props.RequestTimeout;
  for (const Option& option : props.Options) option(*manager);
  return manager;
}

ConnManager::~ConnManager() {
  for (std::jthread& task : tasks_) task.request_stop();
  if (batchChan_) batchChan_->Close();
  for (const auto& connection : conns_) connection->client->Cancel();
  tasks_.clear();
}

ConnManager::Option ConnManager::WithLogger(const logger::Logger* log) {
  return [log](ConnManager& manager) { manager.logger_ = log != nullptr ? log : &logger::L(); };
}

ConnManager::Option ConnManager::WithClock(const ::ostrel::utils::clock::Clock& clock) {
  return [&clock](ConnManager& manager) { manager.clock_ = &clock; };
}

void ConnManager::Run() {
  spawnWorkers();
  if (!healthChecksActive()) return;
  for (const auto& connection : conns_) {
    conn* c = connection.get();
    tasks_.push_back(ostrel::utils::tasks::Start(
        "http health checker", [this, c](std::stop_token stop) { healthCheck(*c, stop); }));
  }
}

uint64_t ConnManager::nextIndex() {
  return (currentConnectionIndex_.fetch_add(1, std::memory_order_relaxed) + 1) % conns_.size();
}

conn* ConnManager::nextConn() {
  using Standing = ejection::Ejection::Standing;
  const size_t n = conns_.size();
  if (n == 0) return nullptr;
  const uint64_t start = nextIndex();
  const bool resting = !healthChecksActive();
  const auto now = resting ? clock_->Steady() : ::ostrel::utils::clock::SteadyTime();
  conn* soonest = nullptr;  // of the connections set aside
  for (size_t i = 0; i < n; ++i) {
    const uint64_t at = (start + i) % n;
    conn* c = conns_[at].get();
    if (!c->isAlive()) continue;
    if (resting) {
      const Standing standing = c->unanswered.At(now);
      if (standing != Standing::kInUse && !(standing == Standing::kDue && c->unanswered.Claim(now))) {
        if (soonest == nullptr || c->unanswered.RestsUntil() < soonest->unanswered.RestsUntil()) {
          soonest = c;
        }
        continue;
      }
    }
    // The next pick starts just after the connection found.
    if (at != start) currentConnectionIndex_.store(at, std::memory_order_relaxed);
    return c;
  }
  // Every server rests: the one whose rest ends first still gets the batch,
  // as every connection would without rests.
  return soonest;
}

void ConnManager::healthCheck(conn& connection, std::stop_token stop) {
  const std::string prefix = "ConnectionManager[" + origin_ + "]: ";
  const std::string& address = connection.shown;
  for (; !stop.stop_requested(); clock_->WaitFor(stop, kHealthCheck)) {
    if (connection.isAlive()) continue;
    logger_->Info(prefix + "Attempting healthcheck for " + address);
    auto probe = buildHealthCheck_(BuildHealthCheckParams{connection.address});
    if (!probe) {
      logger_->Error("ConnectionManager: Build Healtcheck failed: " + probe.error());
      continue;
    }
    // A server that holds the probe fails it at the deadline, as one that
    // refuses it does at once.
    probe->timeout = requestTimeout_;
    const auto failed = performHealthCheck_(PerformHealthCheckParams{connection.client.get(), *probe});
    if (logger_->Enabled(logger::Level::kDebug)) {
      logger_->Debug(prefix + "Healthcheck for " + address + " finished");
    }
    if (failed) {
      logger_->Error("ConnectionManager: Healthcheck failed: error - " + *failed);
      logger_->Info("ConnectionManager: Connection " + address +
                    " is unavailable. Please make sure " + address + " is up and running.");
      continue;
    }
    logger_->Info(prefix + "Healthcheck success. Connection " + address + " is now available.");
    connection.setAlive(true);
  }
}

void ConnManager::spawnWorkers() {
  if (logger_->Enabled(logger::Level::kDebug)) {
    logger_->Debug("ConnectionManager[" + origin_ + "]: Spawning " +
                   std::to_string(workerPoolSize_) + " worker(s)");
  }
  // The retryers reach the output's functions through these two adapters.
  const httpretry::PerformRequestFn perform =
      [this](const httpretry::PerformRequestParams& p) {
        return performRequest_(PerformRequestParams{p.HTTPClient, p.Req, logger_});
      };
  const httpretry::BuildRequestFn build = [this](const httpretry::BuildRequestParams& p) {
    return buildRequest_(BuildRequestParams{p.Address, p.DataReader, logger_, {}});
  };
  // With health checks a failed send marks its connection dead; without,
  // a server that held a batch to its deadline is set aside for a rest.
  ConnWorker::Outcome outcome;
  if (!healthChecksActive()) {
    outcome = [this](conn& connection, bool answered) {
      if (answered) {
        connection.unanswered.Answered();
      } else {
        connection.unanswered.Failed(clock_->Steady());
      }
    };
  }
  if (conns_.size() == 1 && batchChan_) {
    batchChan_->SetLinger(kGather, kAhead,
                          static_cast<size_t>(std::max<int64_t>(workerPoolSize_, 0)));
  }
  for (int64_t i = 0; i < workerPoolSize_; ++i) {
    std::string id = "ConnectionWorker-" + std::to_string(i) + "[" + origin_ + "]";
    auto retry = httpretry::HTTPRetry::New(
        id, perform, build, workerRetryStrategy_,
        {httpretry::HTTPRetry::WithClock(*clock_),
         httpretry::HTTPRetry::WithDeadline(requestTimeout_)});
    workers_.push_back(std::make_unique<ConnWorker>(
        std::move(id), batchChan_, std::move(retry), [this] { return nextConn(); },
        healthChecksActive(), *clock_, batchBuffers_, outcome, conns_.size() == 1 ? kAhead : 1));
    ConnWorker* worker = workers_.back().get();
    tasks_.push_back(ostrel::utils::tasks::Start(
        "http connection worker", [worker](std::stop_token stop) { worker->Run(stop); }));
  }
  if (logger_->Enabled(logger::Level::kDebug)) {
    logger_->Debug("ConnectionManager[" + origin_ + "]: Workers successfully spawned");
  }
}

ConnWorker::ConnWorker(std::string id, std::shared_ptr<httpbatch::BatchQueue> batchChan,
                       std::unique_ptr<httpretry::HTTPRetryer> httpRetry,
                       std::function<conn*()> nextConn, bool healthCheckActive,
                       const ::ostrel::utils::clock::Clock& clock,
                       std::shared_ptr<buffers::BufferPool> batchBuffers, Outcome outcome,
                       size_t ahead)
    : id_(std::move(id)),
      batchChan_(std::move(batchChan)),
      httpRetry_(std::move(httpRetry)),
      nextConn_(std::move(nextConn)),
      healthCheckActive_(healthCheckActive),
      clock_(clock),
      batchBuffers_(std::move(batchBuffers)),
      outcome_(std::move(outcome)),
      ahead_(std::max<size_t>(ahead, 1)) {}

ConnWorker::Group::~Group() {
  if (connection != nullptr && !ahead.empty()) connection->client->DropAhead(ahead);
}

void ConnWorker::Run(std::stop_token stop) {
  clock_.WaitFor(stop, kWorkerStart);
  // The groups taken and not sent yet, oldest first; all but the first
  // written behind it on its connection.
  std::deque<std::unique_ptr<Group>> flight;
  while (true) {
    if (flight.empty()) {
      if (stop.stop_requested()) return;
      conn* connection = nextConn_();
      if (connection == nullptr) {
        logger::L().Info(id_ + ": No alive connections available");
        clock_.WaitFor(stop, kNoConnection);
        continue;
      }
      auto batch = batchChan_->Take();
      if (!batch) return;  // closed
      // Sent on the connection picked before the wait, even if it died since.
      auto group = std::make_unique<Group>();
      group->connection = connection;
      group->bodies.push_back(std::make_shared<std::string>(std::move(*batch)));
      takeWaiting(*group);
      start(*group, nullptr);
      flight.push_back(std::move(group));
    }
    // Batches that came while those were on their way are written behind
    // them before their answers are read, so that the server has them
    // while the worker reads.
    while (flight.size() < kInFlight && !flight.back()->ahead.empty() &&
           !stop.stop_requested() && batchChan_->RecentWeight() > 0) {
      auto group = std::make_unique<Group>();
      group->connection = flight.back()->connection;
      takeWaiting(*group);
      if (group->bodies.empty()) break;
      start(*group, flight.back()->ahead.back());
      flight.push_back(std::move(group));
    }
    finish(*flight.front(), stop);
    flight.pop_front();
  }
}

void ConnWorker::takeWaiting(Group& group) {
  if (ahead_ <= group.bodies.size() || batchChan_->RecentWeight() == 0 ||
      !group.connection->client->CanSendAhead()) {
    return;
  }
  more_.clear();
  batchChan_->TakeBatchUntil(more_, ahead_ - group.bodies.size(), std::chrono::steady_clock::now());
  for (std::string& batch : more_) {
    group.bodies.push_back(std::make_shared<std::string>(std::move(batch)));
  }
  more_.clear();
}

void ConnWorker::start(Group& group, const Request* previous) {
  const bool debug = logger::Enabled(logger::Level::kDebug);
  group.requests.reserve(group.bodies.size());  // their addresses stay
  std::vector<const Request*> built;
  for (const auto& body : group.bodies) {
    if (debug) logger::L().Debug(id_ + ": picking up next batch");
    group.requests.push_back(buildRequest(*group.connection, body));
    if (group.requests.back()) built.push_back(&*group.requests.back());
  }
  HTTPClient& client = *group.connection->client;
  if (built.empty() || !client.CanSendAhead()) return;
  // Written ahead even alone, so that the batches that come meanwhile can
  // be written behind it before its answer is read.
  const bool written = previous != nullptr ? client.SendAfter(*previous, built)
                                           : ahead_ > 1 && client.SendAhead(built);
  if (written) group.ahead = std::move(built);
}

void ConnWorker::finish(Group& group, std::stop_token stop) {
  conn& connection = *group.connection;
  for (size_t i = 0; i < group.bodies.size(); ++i) {
    bool answered = true;
    std::optional<std::string> error;
    if (!group.requests[i]) {
      error = std::move(group.requests[i].error());
    } else {
      error = sendRequest(connection, *group.requests[i], answered, stop);
    }
    if (error) {
      logger::L().Error(id_ + ": run error - " + *error);
      if (healthCheckActive_) connection.setAlive(false);
    }
    if (outcome_) outcome_(connection, answered);
    // Whatever the output's functions kept of the body, it is no longer
    // read once the request is done; only a body no one holds is reused.
    if (group.requests[i]) group.requests[i]->body.reset();
    if (batchBuffers_ && group.bodies[i].use_count() == 1) {
      batchBuffers_->Put(std::move(*group.bodies[i]));
    }
  }
}

std::expected<Request, std::string> ConnWorker::buildRequest(
    conn& connection, std::shared_ptr<const std::string> batch) {
  if (logger::Enabled(logger::Level::kDebug)) {
    logger::L().Debug(id_ + ": Building request for connection " + connection.shown);
  }
  auto request =
      httpRetry_->BuildRequest(httpretry::BuildRequestParams{std::move(batch), connection.address});
  if (!request) {
    return std::unexpected("error building request for " + connection.shown + " - " +
                           request.error() + " ");
  }
  return request;
}

std::optional<std::string> ConnWorker::sendRequest(conn& connection, Request& request,
                                                   bool& answered, std::stop_token stop) {
  const bool debug = logger::Enabled(logger::Level::kDebug);
  httpRetry_->SetHTTPClient(connection.client);
  if (debug) logger::L().Debug(id_ + ": Performing request");
  auto result = httpRetry_->Do(request, std::move(stop));
  if (!result) return id_ + ": there was an error with the retryer - " + result.error();
  answered = !result->DeadlineExceeded;
  if (result->FinalErr) {
    return "there was an error with request after " + std::to_string(result->TotalAttempts) +
           " attempts - " + *result->FinalErr;
  }
  if (debug) logger::L().Debug(id_ + ": Request succeeded for " + connection.shown);
  return std::nullopt;
}

}  // namespace ostrel::outputs::utils::httproundrobin
