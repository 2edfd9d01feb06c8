#include "utils/http/client.h"

#include <optional>
#include <stop_token>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "testing/http/server.h"
#include "utils/http/transport.h"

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

class KeptConnection : public ::testing::TestWithParam<bool> {
 protected:
  // A client for `server`, trusting its certificate over TLS.
  static CurlClient ClientFor(bool tls) {
    auto builder = TransportBuilder::New(tls, false, tls ? testing::http::Certificates().serverCert : "",
                                         "", "", "");
    EXPECT_TRUE(builder.has_value());
    auto transport = builder->Build();
    EXPECT_TRUE(transport.has_value());
    return CurlClient(std::move(*transport), kRequestTimeout);
  }
  // A POST of each body to `server`, which echoes it after "answer to ".
  static std::vector<Request> Posts(testing::http::Server& server, bool tls,
                                    const std::vector<std::string>& bodies) {
    server.SetHandler([](const testing::http::Received& r) -> std::optional<testing::http::Reply> {
      return testing::http::Reply{r.body == "fails" ? 503 : 200, "answer to " + r.body};
    });
    const std::string url = std::string(tls ? "https" : "http") + "://" + server.address() + "/";
    std::vector<Request> requests;
    for (const std::string& body : bodies) {
      auto request = NewRequest("POST", url, std::make_shared<const std::string>(body));
      EXPECT_TRUE(request.has_value());
      if (request) requests.push_back(std::move(*request));
    }
    return requests;
  }
  // Sends `requests` ahead on `client`, once `server` has them all: the
  // addresses the client knows them by.
  static std::vector<const Request*> SentAhead(CurlClient& client, testing::http::Server& server,
                                               const std::vector<Request>& requests) {
    std::vector<const Request*> ahead;
    for (const Request& request : requests) ahead.push_back(&request);
    client.SendAhead(ahead);
    EXPECT_TRUE(server.WaitForRequests(requests.size()));
    return ahead;
  }
};

// Plain requests to one server go one after the other over one
// connection, and each arrives as it was made.
TEST_P(KeptConnection, CarriesRequestAfterRequestAsTheyWereMade) {
  const bool tls = GetParam();
  testing::http::Server server({.tls = tls});
  server.SetReplyBody(R"({"text":"Success","code":0})");
  CurlClient client = ClientFor(tls);
  const std::string base = std::string(tls ? "https" : "http") + "://" + server.address();
  // The largest is sealed over TLS a part at a time, and leaves in many
  // sends.
  const std::string bodies[] = {"first batch", std::string(100 * 1024, 'b'),
                                std::string(3 << 20, 'c'), ""};
  for (const std::string& sent : bodies) {
    auto request = NewRequest("POST", base + "/services/collector",
                              std::make_shared<const std::string>(sent));
    ASSERT_TRUE(request.has_value());
    request->AddHeader("Authorization", "Splunk token");
    auto response = client.Do(*request);
    ASSERT_TRUE(response.has_value()) << response.error();
    EXPECT_EQ(response->status, 200);
    EXPECT_EQ(response->body, R"({"text":"Success","code":0})");
  }
  auto get = NewRequest("GET", base + "/?pretty");
  ASSERT_TRUE(get.has_value());
  ASSERT_TRUE(client.Do(*get).has_value());

  EXPECT_EQ(server.Connections(), 1u);
  const auto received = server.Requests();
  ASSERT_EQ(received.size(), 5u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(received[i].method, "POST");
    EXPECT_EQ(received[i].path, "/services/collector");
    EXPECT_EQ(received[i].OwnHeaders(), std::vector<std::string>{"authorization"});
    EXPECT_EQ(received[i].Header("Authorization"), "Splunk token");
    EXPECT_EQ(received[i].Header("Content-Length"), std::to_string(bodies[i].size()));
    EXPECT_EQ(received[i].body, bodies[i]);
  }
  EXPECT_EQ(received[4].method, "GET");
  EXPECT_EQ(received[4].path, "/?pretty");
  EXPECT_EQ(received[4].Header("Content-Length"), "");
}

// A server that went away with the kept connection: the next request
// takes a new one and is answered.
TEST_P(KeptConnection, OneTheServerClosedIsReplaced) {
  const bool tls = GetParam();
  testing::http::Server server({.tls = tls});
  CurlClient client = ClientFor(tls);
  const std::string url = std::string(tls ? "https" : "http") + "://" + server.address() + "/";
  for (int i = 0; i < 2; ++i) {
    if (i == 1) {
      server.Stop();
      server.Start();
    }
    auto request = NewRequest("POST", url, std::make_shared<const std::string>("batch"));
    ASSERT_TRUE(request.has_value());
    auto response = client.Do(*request);
    ASSERT_TRUE(response.has_value()) << "request " << i << ": " << response.error();
    EXPECT_EQ(response->status, 200);
  }
  EXPECT_EQ(server.Connections(), 2u);
  EXPECT_EQ(server.Count(), 2u);
}

// A kept connection bounds each read and write by the request that makes
// it: after answers read back to back on it, a request the server holds
// still ends at its deadline, on the same connection, and one the server
// answers again goes through.
TEST_P(KeptConnection, AHeldRequestAfterAnswersReadAheadEndsAtItsDeadline) {
  const bool tls = GetParam();
  testing::http::Server server({.tls = tls});
  CurlClient client = ClientFor(tls);
  std::vector<Request> requests = Posts(server, tls, {"a", "b", "held", "after"});
  ASSERT_EQ(requests.size(), 4u);
  const std::vector<const Request*> ahead = {&requests[0], &requests[1]};
  ASSERT_TRUE(client.SendAhead(ahead));
  ASSERT_TRUE(server.WaitForRequests(2));
  for (size_t i : {size_t{0}, size_t{1}}) {
    auto response = client.Do(requests[i]);
    ASSERT_TRUE(response.has_value()) << i << ": " << response.error();
    EXPECT_EQ(response->body, "answer to " + *requests[i].body);
  }
  server.SetHang(true);
  requests[2].timeout = milliseconds(200);
  auto held = client.Do(requests[2]);
  ASSERT_FALSE(held.has_value());
  EXPECT_THAT(held.error(), HasSubstr("timed out"));
  EXPECT_EQ(server.Connections(), 1u);
  server.SetHang(false);
  auto after = client.Do(requests[3]);
  ASSERT_TRUE(after.has_value()) << after.error();
  EXPECT_EQ(after->body, "answer to after");
}

// Requests sent ahead leave together on one connection; each one's Do
// then reads its own answer, in order, and the connection serves on.
TEST_P(KeptConnection, CarriesRequestsSentAheadEachToItsOwnAnswer) {
  const bool tls = GetParam();
  testing::http::Server server({.tls = tls});
  CurlClient client = ClientFor(tls);
  const std::vector<std::string> bodies = {"one", std::string(20 * 1024, 'b'), "fails", "four"};
  std::vector<Request> requests = Posts(server, tls, bodies);
  ASSERT_EQ(requests.size(), bodies.size());
  const std::vector<const Request*> ahead = SentAhead(client, server, requests);
  for (size_t i = 0; i < requests.size(); ++i) {
    auto response = client.Do(requests[i]);
    ASSERT_TRUE(response.has_value()) << i << ": " << response.error();
    EXPECT_EQ(response->status, bodies[i] == "fails" ? 503 : 200);
    EXPECT_EQ(response->body, "answer to " + bodies[i]);
  }
  client.DropAhead(ahead);
  // A request sent again after its answer was read goes on its own.
  auto again = client.Do(requests[2]);
  ASSERT_TRUE(again.has_value()) << again.error();
  EXPECT_EQ(again->status, 503);
  EXPECT_EQ(server.Connections(), 1u);
  EXPECT_EQ(server.Count(), 5u);
}

// The answers to a write are awaited as a whole, by the fewest bytes an
// answer on the connection took so far: answers shorter than all before
// them still come, each to its own request.
TEST_P(KeptConnection, AnswersShorterThanAnyBeforeStillCome) {
  const bool tls = GetParam();
  testing::http::Server server({.tls = tls});
  CurlClient client = ClientFor(tls);
  const std::vector<std::vector<std::string>> writes = {
      {std::string(4096, 'a'), std::string(4096, 'b'), std::string(4096, 'c')}, {"d", "e", "f"}};
  for (const std::vector<std::string>& bodies : writes) {
    std::vector<Request> requests = Posts(server, tls, bodies);
    const std::vector<const Request*> ahead = SentAhead(client, server, requests);
    for (size_t i = 0; i < requests.size(); ++i) {
      auto response = client.Do(requests[i]);
      ASSERT_TRUE(response.has_value()) << bodies[i].substr(0, 8) << ": " << response.error();
      EXPECT_EQ(response->body, "answer to " + bodies[i]);
    }
    client.DropAhead(ahead);
  }
  EXPECT_EQ(server.Connections(), 1u);
  EXPECT_EQ(server.Count(), 6u);
}

// A request done out of turn, or one left unread, closes the connection:
// no answer is ever taken for another request's, and each unread request
// is sent again by its own Do.
TEST_P(KeptConnection, RequestsSentAheadOutOfTurnAreSentAgain) {
  const bool tls = GetParam();
  testing::http::Server server({.tls = tls});
  CurlClient client = ClientFor(tls);
  std::vector<Request> requests = Posts(server, tls, {"a", "b", "c"});
  ASSERT_EQ(requests.size(), 3u);
  const std::vector<const Request*> ahead = SentAhead(client, server, requests);
  for (size_t i : {size_t{1}, size_t{0}}) {
    auto response = client.Do(requests[i]);
    ASSERT_TRUE(response.has_value()) << response.error();
    EXPECT_EQ(response->body, "answer to " + *requests[i].body);
  }
  client.DropAhead(ahead);
  EXPECT_EQ(server.Count(), 5u);  // three sent ahead, two again
}

// A server that holds the first of the requests sent ahead past its time:
// that one fails, and those behind it are sent again, each given its own
// answer, never the late one's.
TEST_P(KeptConnection, RequestsBehindOneThatRanOutOfTimeAreSentAgain) {
  const bool tls = GetParam();
  testing::http::Server server({.tls = tls});
  CurlClient client = ClientFor(tls);
  std::vector<Request> requests = Posts(server, tls, {"slow", "b", "c"});
  ASSERT_EQ(requests.size(), 3u);
  server.SetHandler([](const testing::http::Received& r) -> std::optional<testing::http::Reply> {
    if (r.body == "slow") std::this_thread::sleep_for(milliseconds(400));
    return testing::http::Reply{200, "answer to " + r.body};
  });
  // Only the held one runs out of time: those sent again keep the usual
  // deadline, so that a slow machine's TLS handshake is not taken for the
  // fault under test.
  requests[0].timeout = milliseconds(100);
  const std::vector<const Request*> ahead = {&requests[0], &requests[1], &requests[2]};
  client.SendAhead(ahead);  // the server holds the others behind the first
  EXPECT_FALSE(client.Do(requests[0]).has_value());
  for (size_t i : {size_t{1}, size_t{2}}) {
    auto response = client.Do(requests[i]);
    ASSERT_TRUE(response.has_value()) << i << ": " << response.error();
    EXPECT_EQ(response->body, "answer to " + *requests[i].body);
  }
  client.DropAhead(ahead);
}

// Requests written behind others on the connection that carries them
// leave before any answer is read; each Do then reads its own answer, in
// the order written, all on one connection. Behind a request whose answer
// was read, or one never written ahead, nothing is written.
TEST_P(KeptConnection, CarriesRequestsSentAfterOthersEachToItsOwnAnswer) {
  const bool tls = GetParam();
  testing::http::Server server({.tls = tls});
  CurlClient client = ClientFor(tls);
  const std::vector<std::string> bodies = {"one", "two", std::string(20 * 1024, 'b'), "fails",
                                           "five"};
  std::vector<Request> requests = Posts(server, tls, bodies);
  ASSERT_EQ(requests.size(), bodies.size());
  const std::vector<const Request*> first = {&requests[0], &requests[1]};
  const std::vector<const Request*> second = {&requests[2], &requests[3]};
  const std::vector<const Request*> third = {&requests[4]};
  ASSERT_TRUE(client.SendAhead(first));
  ASSERT_TRUE(client.SendAfter(requests[1], second));
  ASSERT_TRUE(client.SendAfter(requests[3], third));
  EXPECT_FALSE(client.SendAfter(requests[1], third));  // no longer the last one waiting
  ASSERT_TRUE(server.WaitForRequests(requests.size()));
  for (size_t i = 0; i < requests.size(); ++i) {
    auto response = client.Do(requests[i]);
    ASSERT_TRUE(response.has_value()) << i << ": " << response.error();
    EXPECT_EQ(response->status, bodies[i] == "fails" ? 503 : 200);
    EXPECT_EQ(response->body, "answer to " + bodies[i]);
  }
  EXPECT_FALSE(client.SendAfter(requests[4], third));  // its answer was read
  for (const auto* group : {&first, &second, &third}) client.DropAhead(*group);
  EXPECT_EQ(server.Connections(), 1u);
  EXPECT_EQ(server.Count(), requests.size());
  const auto received = server.Requests();
  ASSERT_EQ(received.size(), bodies.size());
  for (size_t i = 0; i < bodies.size(); ++i) EXPECT_EQ(received[i].body, bodies[i]);
}

INSTANTIATE_TEST_SUITE_P(CurlClient, KeptConnection, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "TLS" : "Plain"; });

// The answer to a request that ran out of time comes later on its
// connection; the next request must not take it for its own.
TEST_P(KeptConnection, AnAnswerThatCameTooLateIsNotTakenForTheNext) {
  const bool tls = GetParam();
  // Over TLS the answer waits inside the session as well as on the socket.
  // The connection is made first, so that the deadline never has to hold
  // a busy machine's handshake.
  const milliseconds deadline{tls ? 500 : 50};
  testing::http::Server server({.tls = tls});
  server.SetHandler([deadline](const testing::http::Received& r) -> std::optional<testing::http::Reply> {
    if (r.path == "/slow") std::this_thread::sleep_for(deadline + milliseconds(250));
    return testing::http::Reply{200, r.path};
  });
  CurlClient client = ClientFor(tls);
  const std::string base = std::string(tls ? "https" : "http") + "://" + server.address();
  for (const char* path : {"/first", "/slow", "/next"}) {
    auto request = NewRequest("GET", base + path);
    ASSERT_TRUE(request.has_value());
    if (std::string_view(path) == "/slow") request->timeout = deadline;
    auto response = client.Do(*request);
    if (std::string_view(path) == "/slow") {
      EXPECT_FALSE(response.has_value());
      continue;
    }
    ASSERT_TRUE(response.has_value()) << path << ": " << response.error();
    EXPECT_EQ(response->body, path);
  }
}

}  // namespace
}  // namespace ostrel::utils::http
