#include "outputs/utils/httproundrobin/httproundrobin.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "outputs/utils/httptest/httptest.h"
#include "server/testutil.h"

namespace ostrel::outputs::utils::httproundrobin {
namespace {

using server::testutil::Eventually;
using server::testutil::LogCapture;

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
  props.BuildHTTPClient = [] { return std::expected<std::shared_ptr<HTTPClient>, std::string>(std::make_shared<Quiet>()); };
  props.BuildRequest = [](const BuildRequestParams& p) {
    return httpclient::NewRequest("POST", "http://" + p.Address + "/in", p.Body);
  };
  if (healthChecks) {
    props.BuildHealthCheck = [](const BuildHealthCheckParams& p) {
      return httpclient::NewRequest("GET", "http://" + p.Address + "/health");
    };
    props.PerformHealthCheck = [](const PerformHealthCheckParams& p) -> std::optional<std::string> {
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
  props.BuildHTTPClient = [] {
    return std::expected<std::shared_ptr<HTTPClient>, std::string>(std::unexpected(std::string("invalid cert.pem file")));
  };
  props.Options = {ConnManager::WithSleeper(
      std::make_shared<sleeper::DefaultSleeper>(std::chrono::microseconds(10)))};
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
  httptest::Server server;
  ConnManagerProps props = Props({server.address()}, true);
  props.BuildHTTPClient = CreateBuildHTTPClient({});
  auto sleeper = std::make_shared<sleeper::DefaultSleeper>(std::chrono::microseconds(20));
  props.Options = {ConnManager::WithSleeper(sleeper)};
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

TEST(ConnManager, WithoutHealthChecksAFailedSendKeepsTheConnection) {
  auto& logs = LogCapture::Get();
  logs.Clear();
  ConnManagerProps props = Props({"127.0.0.1:1"}, false);
  props.BuildRequest = [](const BuildRequestParams&) -> std::expected<Request, std::string> {
    return std::unexpected(std::string("bad address"));
  };
  props.Options = {ConnManager::WithSleeper(
      std::make_shared<sleeper::DefaultSleeper>(std::chrono::microseconds(10)))};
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

}  // namespace
}  // namespace ostrel::outputs::utils::httproundrobin
