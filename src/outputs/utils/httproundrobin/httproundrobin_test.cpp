#include "outputs/utils/httproundrobin/httproundrobin.h"

#include <atomic>
#include <map>
#include <set>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "testing/fake_clock.h"
#include "testing/http/server.h"
#include "testing/packets.h"

namespace ostrel::outputs::utils::httproundrobin {
namespace {

using testing::Eventually;
using testing::LogCapture;

// A client that answers 200 at once.
class Quiet : public HTTPClient {
 public:
  std::expected<Response, std::string> Do(const Request&) override {
    return Response{.status = 200, .body = ""};
  }
};

ConnManagerProps Props(std::vector<std::string> addresses, bool healthChecks) {
  ConnManagerProps props;
  props.Origin = "test";
  props.Addresses = std::move(addresses);
  props.Calls.BuildHTTPClient = [] {
    return std::expected<std::shared_ptr<HTTPClient>, std::string>(std::make_shared<Quiet>());
  };
  props.Calls.BuildRequest = [](const BuildRequestParams& p) {
    return ostrel::utils::http::NewRequest("POST", "http://" + p.Address + "/in", p.Body);
  };
  if (healthChecks) {
    props.Calls.BuildHealthCheck = [](const BuildHealthCheckParams& p) {
      return ostrel::utils::http::NewRequest("GET", "http://" + p.Address + "/health");
    };
    props.Calls.PerformHealthCheck =
        [](const PerformHealthCheckParams& p) -> std::optional<std::string> {
      auto response = p.HTTPClient->Do(p.HTTPRequest);
      if (!response) return response.error();
      if (response->status != 200) return "status " + std::to_string(response->status);
      return std::nullopt;
    };
  }
  props.BatchChan = std::make_shared<httpbatch::BatchQueue>(10);
  props.WorkerRetryStrategy = httpretry::ThreeAttemptsWait200ms();
  props.WorkerPoolSize = 1;
  return props;
}

// `n` batches, "batch 0" on, waiting in a queue of room 20 that `props`
// hand to the manager.
std::vector<std::string> QueuedBatches(ConnManagerProps& props, int n) {
  props.BatchChan = std::make_shared<httpbatch::BatchQueue>(20);
  std::vector<std::string> sent;
  for (int i = 0; i < n; ++i) sent.push_back("batch " + std::to_string(i));
  for (const std::string& batch : sent) EXPECT_TRUE(props.BatchChan->Put(batch));
  return sent;
}

// A running manager of one worker over the real client to `server`
// (requests bounded by `timeout`), on a hurried clock, with 17 batches
// waiting for it when it starts.
struct Queued {
  explicit Queued(testing::http::Server& server,
                  std::chrono::milliseconds timeout = ostrel::utils::http::kRequestTimeout) {
    ConnManagerProps props = Props({server.address()}, false);
    props.Calls.BuildHTTPClient = CreateBuildHTTPClient({}, timeout);
    props.Options = {ConnManager::WithClock(clock)};
    sent = QueuedBatches(props, 17);
    batches = props.BatchChan;
    manager = ConnManager::New(std::move(props));
    manager->Run();
  }

  testing::FakeClock clock{testing::FakeClock::Hurried{std::chrono::microseconds(20)}};
  std::vector<std::string> sent;
  std::shared_ptr<httpbatch::BatchQueue> batches;
  std::unique_ptr<ConnManager> manager;  // last: stopped before the clock goes
};

std::vector<std::string> Picks(ConnManager& manager, int n) {
  std::vector<std::string> picks;
  for (int i = 0; i < n; ++i) {
    conn* c = manager.nextConn();
    picks.push_back(c != nullptr ? c->address : "none");
  }
  return picks;
}

TEST(NextConn, RoundRobinStartsAtTheSecondAndSkipsTheDead) {
  auto manager = ConnManager::New(Props({"a", " b ", "c"}, false));
  EXPECT_THAT(Picks(*manager, 6), ::testing::ElementsAre("b", "c", "a", "b", "c", "a"));
  manager->conns()[1]->setAlive(false);
  EXPECT_THAT(Picks(*manager, 4), ::testing::ElementsAre("c", "a", "c", "a"));
  for (const auto& c : manager->conns()) c->setAlive(false);
  EXPECT_THAT(Picks(*manager, 1), ::testing::ElementsAre("none"));

  auto one = ConnManager::New(Props({"only"}, false));
  EXPECT_THAT(Picks(*one, 2), ::testing::ElementsAre("only", "only"));
  one->conns()[0]->setAlive(false);
  EXPECT_THAT(Picks(*one, 1), ::testing::ElementsAre("none"));
}

TEST(ConnManager, ConnectionsStartAliveOnlyWithoutHealthChecks) {
  auto without = ConnManager::New(Props({"a", "b"}, false));
  auto with = ConnManager::New(Props({"a", "b"}, true));
  for (const auto& c : without->conns()) EXPECT_TRUE(c->isAlive());
  for (const auto& c : with->conns()) EXPECT_FALSE(c->isAlive());
}

TEST(ConnManager, EveryClientFailingLeavesNoConnection) {
  auto& logs = LogCapture::Get();
  logs.Clear();
  ConnManagerProps props = Props({"a", "b"}, false);
  props.Calls.BuildHTTPClient = [] {
    return std::expected<std::shared_ptr<HTTPClient>, std::string>(std::unexpected(std::string("invalid cert.pem file")));
  };
  testing::FakeClock clock{testing::FakeClock::Hurried{std::chrono::microseconds(10)}};
  props.Options = {ConnManager::WithClock(clock)};
  auto manager = ConnManager::New(std::move(props));
  EXPECT_TRUE(manager->conns().empty());
  EXPECT_EQ(logs.Count({"test: Error building httpclient - invalid cert.pem file"}), 2u);
  EXPECT_EQ(logs.Count({"No HTTP Clients available"}), 1u);
  manager->Run();
  EXPECT_TRUE(logs.WaitFor({"ConnectionWorker-0[test]: No alive connections available"}, 3));
}

// A real server that goes down: with health checks the failed send marks
// its connection dead, and it comes back once a probe succeeds.
TEST(ConnManager, ADeadConnectionComesBackOnceItsProbeSucceeds) {
  auto& logs = LogCapture::Get();
  logs.Clear();
  testing::http::Server server;
  ConnManagerProps props = Props({server.address()}, true);
  props.Calls.BuildHTTPClient = CreateBuildHTTPClient({});
  testing::FakeClock clock{testing::FakeClock::Hurried{std::chrono::microseconds(20)}};
  props.Options = {ConnManager::WithClock(clock)};
  auto batches = props.BatchChan;
  server.FailNext(1, 503);  // the first probe fails
  auto manager = ConnManager::New(std::move(props));
  manager->Run();
  const std::string address = server.address();
  ASSERT_TRUE(logs.WaitFor({"ConnectionManager: Healthcheck failed: error - status 503"}));
  EXPECT_TRUE(logs.WaitFor({"ConnectionManager: Connection " + address +
                            " is unavailable. Please make sure " + address +
                            " is up and running."}));
  ASSERT_TRUE(logs.WaitFor({"ConnectionManager[test]: Healthcheck success. Connection " + address + " is now available."}));
  ASSERT_TRUE(Eventually([&] { return manager->conns()[0]->isAlive(); }));

  ASSERT_TRUE(batches->Put("first"));
  ASSERT_TRUE(Eventually([&] {
    for (const auto& r : server.Requests()) if (r.path == "/in" && r.body == "first") return true;
    return false;
  }));
  // Every attempt of the next batch fails: the connection dies and is
  // probed, 503 answering the probes too, until the server recovers.
  server.SetStatus(503);
  ASSERT_TRUE(batches->Put("second"));
  ASSERT_TRUE(logs.WaitFor({"ConnectionWorker-0[test]: run error - there was an error with request after 4 attempts - status code 503 is not between 200 and 299"}));
  ASSERT_TRUE(Eventually([&] { return !manager->conns()[0]->isAlive(); }));
  ASSERT_TRUE(logs.WaitFor({"ConnectionManager[test]: Attempting healthcheck for " + address}, 3));
  server.SetStatus(200);
  ASSERT_TRUE(logs.WaitFor({"Healthcheck success. Connection " + address + " is now available."}, 2));
  ASSERT_TRUE(batches->Put("third"));
  ASSERT_TRUE(Eventually([&] {
    for (const auto& r : server.Requests()) if (r.body == "third") return true;
    return false;
  }));
  // "second" was dropped, never sent again after its four attempts.
  size_t seconds = 0;
  for (const auto& r : server.Requests()) seconds += r.body == "second";
  EXPECT_EQ(seconds, 4u);
}

// Batches waiting for the worker of a single server leave together on one
// connection; each is judged by its own answer, and one that fails is
// tried again on its own while the others are not sent twice.
TEST(ConnManager, BatchesWaitingForASingleServerGoTogetherEachRetriedOnItsOwn) {
  auto& logs = LogCapture::Get();
  logs.Clear();
  testing::http::Server server;
  bool failed = false;  // "b" fails once
  server.SetHandler([&failed](const testing::http::Received& r) -> std::optional<testing::http::Reply> {
    if (r.body == "b" && !failed) {
      failed = true;
      return testing::http::Reply{503, ""};
    }
    return testing::http::Reply{200, ""};
  });
  ConnManagerProps props = Props({server.address()}, false);
  props.Calls.BuildHTTPClient = CreateBuildHTTPClient({});
  testing::FakeClock clock{testing::FakeClock::Hurried{std::chrono::microseconds(20)}};
  props.Options = {ConnManager::WithClock(clock)};
  auto batches = props.BatchChan;
  // Queued before the worker starts: it finds them all waiting.
  const std::vector<std::string> sent = {"a", "b", "c", "d", "e", "f"};
  for (const std::string& batch : sent) ASSERT_TRUE(batches->Put(batch));
  auto manager = ConnManager::New(std::move(props));
  manager->Run();
  ASSERT_TRUE(server.WaitForRequests(sent.size() + 1));
  ASSERT_TRUE(Eventually([&] { return batches->Size() == 0; }));
  std::map<std::string, int> arrived;
  for (const auto& r : server.Requests()) ++arrived[r.body];
  for (const std::string& batch : sent) EXPECT_EQ(arrived[batch], batch == "b" ? 2 : 1) << batch;
  // The retry took a connection of its own: the answers of the batches
  // sent with it were still due on the first.
  EXPECT_EQ(server.Connections(), 2u);
  EXPECT_EQ(logs.Count({"run error"}), 0u);
}

// Batches that keep waiting for the worker of a single server are written
// behind those whose answers it reads, on the same connection: the server
// gets every batch once, in the order taken, over one connection.
TEST(ConnManager, BatchesWaitingBehindOthersGoInOrderOnOneConnection) {
  auto& logs = LogCapture::Get();
  logs.Clear();
  testing::http::Server server;
  Queued queued(server);
  const std::vector<std::string>& sent = queued.sent;
  auto& batches = queued.batches;
  ASSERT_TRUE(server.WaitForRequests(sent.size()));
  ASSERT_TRUE(Eventually([&] { return batches->Size() == 0; }));
  std::vector<std::string> arrived;
  for (const auto& r : server.Requests()) arrived.push_back(r.body);
  EXPECT_EQ(arrived, sent);
  EXPECT_EQ(server.Connections(), 1u);
  EXPECT_EQ(logs.Count({"run error"}), 0u);
}

// A server that holds the first batch past the request's time while more
// groups are written behind it: the connection goes, and every batch on it
// is sent again, none lost.
TEST(ConnManager, BatchesWrittenBehindOneTheServerHoldsAreSentAgain) {
  testing::http::Server server;
  std::atomic<bool> held = false;
  server.SetHandler([&held](const testing::http::Received& r) -> std::optional<testing::http::Reply> {
    if (r.body == "batch 0" && !held.exchange(true)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(600));
    }
    return testing::http::Reply{200, ""};
  });
  Queued queued(server, std::chrono::milliseconds(200));
  const std::vector<std::string>& sent = queued.sent;
  auto& batches = queued.batches;
  ASSERT_TRUE(Eventually([&] {
    std::set<std::string> arrived;
    for (const auto& r : server.Requests()) arrived.insert(r.body);
    return arrived.size() == sent.size();
  }));
  EXPECT_EQ(batches->Size(), 0u);
  EXPECT_GE(server.Connections(), 2u);  // the held one was let go
}

// A server that reads the first batch, holds it, and then drops the
// connection unanswered, with every group written behind it still unread:
// each batch is sent again and arrives, none is lost.
TEST(ConnManager, BatchesWrittenBehindOneOnAConnectionTheServerDropsAreSentAgain) {
  auto& logs = LogCapture::Get();
  logs.Clear();
  testing::http::Server server;
  server.SetHang(true);
  Queued queued(server);
  const std::vector<std::string>& sent = queued.sent;
  auto& batches = queued.batches;
  // By the time the server has read the first batch, the worker has
  // written the groups behind it and waits for the first answer.
  ASSERT_TRUE(server.WaitForRequests(1));
  server.SetHang(false);  // the held connection closes unanswered
  ASSERT_TRUE(Eventually([&] {
    std::set<std::string> arrived;
    for (const auto& r : server.Requests()) arrived.insert(r.body);
    return arrived.size() == sent.size();
  }));
  EXPECT_EQ(batches->Size(), 0u);
  EXPECT_EQ(logs.Count({"run error"}), 0u);
}

TEST(ConnManager, WithoutHealthChecksAFailedSendKeepsTheConnection) {
  auto& logs = LogCapture::Get();
  logs.Clear();
  ConnManagerProps props = Props({"127.0.0.1:1"}, false);
  props.Calls.BuildRequest = [](const BuildRequestParams&) -> std::expected<Request, std::string> {
    return std::unexpected(std::string("bad address"));
  };
  testing::FakeClock clock{testing::FakeClock::Hurried{std::chrono::microseconds(10)}};
  props.Options = {ConnManager::WithClock(clock)};
  auto batches = props.BatchChan;
  auto manager = ConnManager::New(std::move(props));
  manager->Run();
  ASSERT_TRUE(batches->Put("x"));
  ASSERT_TRUE(logs.WaitFor({"ConnectionWorker-0[test]: run error - error building request for 127.0.0.1:1 - bad address "}));
  EXPECT_TRUE(manager->conns()[0]->isAlive());
}

TEST(ConnManager, AWorkerPoolOfZeroStartsNoWorker) {
  ConnManagerProps props = Props({"a"}, false);
  props.WorkerPoolSize = 0;
  auto batches = props.BatchChan;
  auto manager = ConnManager::New(std::move(props));
  manager->Run();
  ASSERT_TRUE(batches->Put("x"));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(batches->Size(), 1u);
}

// --- servers that accept and never answer

using std::chrono::milliseconds;

// A server as a fake client sees it: it answers at once, or, hanging, holds
// every request to its deadline, which passes on `clock` alone.
class Peer : public HTTPClient {
 public:
  explicit Peer(testing::FakeClock& clock) : clock_(clock) {}
  std::expected<Response, std::string> Do(const Request& request) override {
    {
      std::lock_guard lock(mu_);
      bodies_.push_back(request.body ? *request.body : "");
    }
    if (hanging) {
      clock_.Advance(request.timeout);
      return std::unexpected("Operation timed out after " + std::to_string(request.timeout.count()) +
                             " milliseconds with 0 bytes received");
    }
    return Response{.status = 200, .body = ""};
  }
  std::vector<std::string> Bodies() {
    std::lock_guard lock(mu_);
    return bodies_;
  }
  std::atomic<bool> hanging = false;

 private:
  testing::FakeClock& clock_;
  std::mutex mu_;
  std::vector<std::string> bodies_;  // guarded by mu_
};

class Unanswered : public ::testing::Test {
 protected:
  void SetUp() override {
    LogCapture::Get().Clear();
    clock_.PassWaits(std::chrono::microseconds(10));
  }
  // A manager without health checks over `peers`, one connection each, in
  // order; time is the fake clock's.
  std::unique_ptr<ConnManager> Start(std::vector<std::shared_ptr<Peer>> peers) {
    ConnManagerProps props = Props({}, false);
    for (size_t i = 0; i < peers.size(); ++i) props.Addresses.push_back("peer" + std::to_string(i));
    props.Calls.BuildHTTPClient = [peers, next = std::make_shared<size_t>(0)] {
      return std::expected<std::shared_ptr<HTTPClient>, std::string>(peers[(*next)++]);
    };
    props.RequestTimeout = milliseconds(1000);
    props.Options = {ConnManager::WithClock(clock_)};
    batches_ = props.BatchChan;
    auto manager = ConnManager::New(std::move(props));
    manager->Run();
    return manager;
  }
  // Puts a batch and waits until one of `peers` got it.
  void Send(const std::string& batch, const std::vector<std::shared_ptr<Peer>>& peers) {
    ASSERT_TRUE(batches_->Put(std::string(batch)));
    ASSERT_TRUE(Eventually([&] {
      for (const auto& peer : peers) {
        for (const std::string& body : peer->Bodies()) if (body == batch) return true;
      }
      return false;
    }));
  }

  // Moved by the test and the peers; the workers' own waits pass by
  // themselves.
  testing::FakeClock clock_;
  std::shared_ptr<httpbatch::BatchQueue> batches_;
};

// Without health checks a server that held a batch to its deadline is set
// aside: the batch is dropped as any failed one is, after that one attempt
// (the deadline is the whole request's), and the next batches go to the
// others until its rest is over; then one batch tries it again.
TEST_F(Unanswered, AServerThatHeldABatchToItsDeadlineRestsWhileTheOthersTakeTheBatches) {
  auto& logs = LogCapture::Get();
  auto working = std::make_shared<Peer>(clock_);
  auto hung = std::make_shared<Peer>(clock_);
  hung->hanging = true;
  // The first pick is the second connection.
  auto manager = Start({working, hung});
  const std::vector<std::shared_ptr<Peer>> both = {working, hung};
  Send("b1", both);
  ASSERT_TRUE(logs.WaitFor({"ConnectionWorker-0[test]: run error - there was an error with request "
                            "after 1 attempts - check response failure - Operation timed out after "
                            "1000 milliseconds"}));
  EXPECT_EQ(hung->Bodies(), std::vector<std::string>{"b1"});
  for (const std::string batch : {"b2", "b3", "b4"}) Send(batch, {working});
  EXPECT_EQ(working->Bodies(), (std::vector<std::string>{"b2", "b3", "b4"}));
  EXPECT_EQ(hung->Bodies().size(), 1u);

  // Its rest over, one batch tries it; still hanging, it rests twice as long.
  clock_.Advance(milliseconds(1000));
  // (The worker picks before it takes a batch: the pick of the next batch
  // may have been made before the clock moved.)
  Send("b5", both);
  Send("b6", both);
  EXPECT_EQ(hung->Bodies().size(), 2u);
  clock_.Advance(milliseconds(1000));
  Send("b7", {working});
  EXPECT_EQ(hung->Bodies().size(), 2u);
  // Answering again, it takes its share from its next try on.
  hung->hanging = false;
  clock_.Advance(milliseconds(1000));
  for (const std::string batch : {"b8", "b9", "b10", "b11"}) Send(batch, both);
  EXPECT_EQ(hung->Bodies().size(), 4u);
  EXPECT_EQ(working->Bodies().size(), 7u);
}

// One server that hangs still gets every batch, each given up at its
// deadline: set aside, no server would be left.
TEST_F(Unanswered, AServerAloneIsTriedEvenWhileItRests) {
  auto& logs = LogCapture::Get();
  auto hung = std::make_shared<Peer>(clock_);
  hung->hanging = true;
  auto manager = Start({hung});
  Send("b1", {hung});
  Send("b2", {hung});
  EXPECT_TRUE(logs.WaitFor({"run error - there was an error with request after 1 attempts"}, 2));
  EXPECT_EQ(logs.Count({"No alive connections available"}), 0u);
}

// A health-checked manager over a server that accepts and never answers
// and a working one, in this order.
class HealthCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    LogCapture::Get().Clear();
    hung_.SetHang(true);
  }
  std::unique_ptr<ConnManager> Start(milliseconds deadline) {
    ConnManagerProps props = Props({hung_.address(), working_.address()}, true);
    props.Calls.BuildHTTPClient = CreateBuildHTTPClient({}, milliseconds(120000));
    props.RequestTimeout = deadline;
    props.Options = {ConnManager::WithClock(clock_)};
    batches_ = props.BatchChan;
    auto manager = ConnManager::New(std::move(props));
    manager->Run();
    return manager;
  }

  testing::FakeClock clock_{testing::FakeClock::Hurried{std::chrono::microseconds(20)}};
  testing::http::Server hung_, working_;
  std::shared_ptr<httpbatch::BatchQueue> batches_;
};

// The hung server fails its probe at the deadline and stays dead while the
// other takes the batches; once it answers, it comes back and takes its
// share.
TEST_F(HealthCheck, AHungServerFailsItsProbeAtTheDeadlineAndComesBackWhenItAnswers) {
  auto& logs = LogCapture::Get();
  auto manager = Start(milliseconds(300));
  const std::string address = hung_.address();
  ASSERT_TRUE(logs.WaitFor({"ConnectionManager: Healthcheck failed: error - GET \\\"http://" + address +
                            "/health\\\": Operation timed out after"}, 2));
  EXPECT_TRUE(logs.WaitFor({"ConnectionManager: Connection " + address + " is unavailable."}, 2));
  ASSERT_TRUE(Eventually([&] { return manager->conns()[1]->isAlive(); }));
  EXPECT_FALSE(manager->conns()[0]->isAlive());
  for (const std::string batch : {"b1", "b2"}) ASSERT_TRUE(batches_->Put(std::string(batch)));
  ASSERT_TRUE(Eventually([&] { return working_.Count() >= 3; }));  // a probe and two batches
  for (const auto& r : hung_.Requests()) EXPECT_EQ(r.path, "/health");

  hung_.SetHang(false);
  ASSERT_TRUE(logs.WaitFor({"ConnectionManager[test]: Healthcheck success. Connection " + address +
                            " is now available."}));
  ASSERT_TRUE(Eventually([&] { return manager->conns()[0]->isAlive(); }));
  // The worker picked its connection for the next batch before: of the
  // next two, one goes to the revived server.
  ASSERT_TRUE(batches_->Put("b3"));
  ASSERT_TRUE(batches_->Put("b4"));
  ASSERT_TRUE(Eventually([&] {
    for (const auto& r : hung_.Requests()) if (r.path == "/in") return true;
    return false;
  }));
}

// Each connection is checked on its own: a probe that the server holds
// delays no other.
TEST_F(HealthCheck, AProbeThatHangsDelaysNoOtherConnection) {
  auto manager = Start(milliseconds(120000));
  ASSERT_TRUE(hung_.WaitForRequests(1));
  ASSERT_TRUE(Eventually([&] { return manager->conns()[1]->isAlive(); }));
  EXPECT_EQ(LogCapture::Get().Count({"Healthcheck failed"}), 0u);  // the hung probe still waits
}

}  // namespace
}  // namespace ostrel::outputs::utils::httproundrobin
