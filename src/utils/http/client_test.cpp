#include "utils/http/client.h"

#include <optional>
#include <stop_token>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "testing/http/server.h"

namespace ostrel::utils::http {
namespace {

using std::chrono::milliseconds;
using ::testing::HasSubstr;

std::shared_ptr<const Transport> Plain() { return std::make_shared<Transport>(); }

struct DeadlineCase {
  std::string_view name;
  milliseconds client;   // the client's own time-out; 0: none
  milliseconds request;  // the request's; 0: the client's
};

class Deadline : public ::testing::TestWithParam<DeadlineCase> {};

// A server that reads the request and never answers: the request ends at
// the shorter of the two time-outs with an error that says so.
TEST_P(Deadline, AServerThatNeverAnswersEndsTheRequestAtItsDeadline) {
  testing::http::Server server;
  server.SetHang(true);
  CurlClient client(Plain(), GetParam().client);
  auto request = NewRequest("POST", "http://" + server.address() + "/x",
                            std::make_shared<const std::string>("batch"));
  ASSERT_TRUE(request.has_value());
  request->timeout = GetParam().request;
  auto response = client.Do(*request);
  ASSERT_FALSE(response.has_value());
  EXPECT_THAT(response.error(), HasSubstr("timed out"));
  EXPECT_THAT(response.error(), HasSubstr("POST \"http://" + server.address() + "/x\": "));
  // It was sent whole: the server held it, it did not refuse it.
  ASSERT_EQ(server.Count(), 1u);
  EXPECT_EQ(server.Requests().front().body, "batch");
}

INSTANTIATE_TEST_SUITE_P(
    CurlClient, Deadline,
    ::testing::Values(DeadlineCase{"TheClientsOwn", milliseconds(200), milliseconds(0)},
                      DeadlineCase{"TheRequestsShorter", kRequestTimeout, milliseconds(200)},
                      DeadlineCase{"TheRequestsWithoutOneOfTheClient", milliseconds(0),
                                   milliseconds(200)},
                      DeadlineCase{"TheClientsShorter", milliseconds(200), kRequestTimeout}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CurlClient, AHandleReusedAfterAShortDeadlineKeepsTheClientsOwn) {
  testing::http::Server server;
  CurlClient client(Plain(), kRequestTimeout);
  auto hurried = NewRequest("GET", "http://" + server.address() + "/");
  ASSERT_TRUE(hurried.has_value());
  hurried->timeout = milliseconds(1);
  server.SetHandler([](const testing::http::Received&) -> std::optional<testing::http::Reply> {
    std::this_thread::sleep_for(milliseconds(300));
    return std::nullopt;
  });
  EXPECT_FALSE(client.Do(*hurried).has_value());
  // The next request on the same handle waits for the slow answer.
  auto patient = NewRequest("GET", "http://" + server.address() + "/");
  ASSERT_TRUE(patient.has_value());
  auto response = client.Do(*patient);
  ASSERT_TRUE(response.has_value()) << response.error();
  EXPECT_EQ(response->status, 200);
}

// A body past the request's limit is cut there, or ends the exchange when
// the request refuses a longer one; one within it comes whole either way.
TEST(CurlClient, ABodyPastTheLimitIsCutOrRefused) {
  struct Case {
    std::string_view name;
    size_t maxBody;
    bool refuseLonger;
    std::optional<std::string> body;  // nullopt: fails with kTooLong
  };
  const std::string sent(100, 'b');
  const Case cases[] = {
      {"cut", 10, false, std::string(10, 'b')},
      {"refused", 10, true, std::nullopt},
      {"within the limit", 100, true, sent},
  };
  testing::http::Server server;
  server.SetReplyBody(sent);
  CurlClient client(Plain(), kRequestTimeout);
  for (const Case& c : cases) {
    auto request = NewRequest("GET", "http://" + server.address() + "/");
    ASSERT_TRUE(request.has_value());
    request->maxBody = c.maxBody;
    request->refuseLonger = c.refuseLonger;
    auto response = client.Send(*request);
    if (c.body) {
      ASSERT_TRUE(response.has_value()) << c.name << ": " << response.error().reason;
      EXPECT_EQ(response->body, *c.body) << c.name;
    } else {
      ASSERT_FALSE(response.has_value()) << c.name;
      EXPECT_EQ(response.error().kind, Failure::Kind::kTooLong) << c.name;
    }
  }
}

TEST(CurlClient, AStopRequestAbortsTheExchange) {
  testing::http::Server server;
  server.SetHang(true);
  CurlClient client(Plain(), milliseconds(0));
  auto request = NewRequest("GET", "http://" + server.address() + "/");
  ASSERT_TRUE(request.has_value());
  std::stop_source stop;
  request->stop = stop.get_token();
  std::thread stopper([&] {
    std::this_thread::sleep_for(milliseconds(100));
    stop.request_stop();
  });
  auto response = client.Send(*request);
  stopper.join();
  ASSERT_FALSE(response.has_value());
  EXPECT_EQ(response.error().kind, Failure::Kind::kTransfer);
}

}  // namespace
}  // namespace ostrel::utils::http
