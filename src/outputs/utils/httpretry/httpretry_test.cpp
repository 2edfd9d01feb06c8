/*
 * Drives HTTPRetry with scripted clients and a fake clock, so that neither a network nor real
 * waiting is involved. The first group of tests checks the number of attempts, the waits between
 * them, the bytes sent and the final error. The second gives the client and the retryer one common
 * clock: the client moves it by the time an attempt takes, the retryer by its waits. What remains
 * of a deadline can therefore be checked to the millisecond.
 */
#include "outputs/utils/httpretry/httpretry.h"

#include <gtest/gtest.h>

#include <atomic>
#include <deque>

#include "testing/fake_clock.h"

namespace ostrel::outputs::utils::httpretry {
namespace {

// Answers from a script, one element per attempt (a status, or an error
// when the status is 0), recording the body of every attempt.
class Scripted : public HTTPClient {
 public:
  // The script needs at least one status, since the last element is read without a check for an
  // empty list.
  explicit Scripted(std::vector<int> statuses) : statuses_(statuses.begin(), statuses.end()) {}
  std::expected<HTTPResponse, std::string> Do(const Request& request) override {
    // Copies the text, not the pointer, so each element shows the bytes as they were at that
    // attempt. A missing body is kept apart from an empty one.
    bodies.push_back(request.body ? std::optional<std::string>(*request.body) : std::nullopt);
    // The last status is never removed and answers all further attempts: {503} fails every time,
    // {500, 200} fails once and then succeeds.
    const int status = statuses_.size() > 1 ? statuses_.front() : statuses_.back();
    if (statuses_.size() > 1) statuses_.pop_front();
    if (status == 0) return std::unexpected(std::string("dial tcp 127.0.0.1:1: connection refused"));
    return HTTPResponse{.status = status, .body = "answer"};
  }
  std::vector<std::optional<std::string>> bodies;

 private:
  std::deque<int> statuses_;
};

struct Case {
  std::string_view name;
  std::vector<int> statuses;  // 0: no response, an error
  int attempts;
  bool success;
  // Begins with the 0 that stands before the first attempt.
  std::vector<int64_t> waits;
  std::optional<std::string> finalErr;
};

class RetryTest : public ::testing::TestWithParam<Case> {};

TEST_P(RetryTest, AttemptsAsTheStrategySays) {
  const Case& c = GetParam();
  auto client = std::make_shared<Scripted>(c.statuses);
  // Waits on this clock cost no real time; it lists them for the comparison at the end.
  ostrel::testing::FakeClock clock{ostrel::testing::FakeClock::Passing{}};
  auto retry = HTTPRetry::New(
      "ConnectionWorker-0[test]",
      [](const PerformRequestParams& p) { return p.HTTPClient->Do(p.Req); },
      [](const BuildRequestParams& p) {
        return ostrel::utils::http::NewRequest("POST", "http://" + p.Address + "/x", p.DataReader);
      },
      ThreeAttemptsWait200ms(), {HTTPRetry::WithClock(clock)});
  // Must come before Do, because the perform function above calls through this pointer.
  retry->SetHTTPClient(client);
  auto request = retry->BuildRequest({std::make_shared<const std::string>("batch bytes"), "127.0.0.1:1"});
  ASSERT_TRUE(request.has_value());
  auto result = retry->Do(*request, {});
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->TotalAttempts, c.attempts);
  EXPECT_EQ(result->Success, c.success);
  EXPECT_EQ(result->WaitTimes, c.waits);
  EXPECT_EQ(result->FinalErr, c.finalErr);
  // ASSERT, not EXPECT: the loop below indexes both lists up to this size.
  ASSERT_EQ(result->Responses.size(), static_cast<size_t>(c.attempts));
  ASSERT_EQ(result->ResponseErrors.size(), static_cast<size_t>(c.attempts));
  for (int i = 0; i < c.attempts; ++i) {
    // Follows the client's rule that the last status repeats. With {503} and i = 3 the index is
    // min(3, 0) = 0.
    const int status = c.statuses[std::min<size_t>(i, c.statuses.size() - 1)];
    EXPECT_EQ(result->Responses[i].has_value(), status != 0) << i;
    EXPECT_EQ(result->ResponseErrors[i].has_value(), status == 0) << i;
  }
  // Every attempt sends the same bytes.
  ASSERT_EQ(client->bodies.size(), static_cast<size_t>(c.attempts));
  for (const auto& body : client->bodies) EXPECT_EQ(body, "batch bytes");
  std::vector<std::chrono::nanoseconds> slept;
  // Starts at 1, as no wait comes before the first attempt: {0, 200, 200, 200} means three waits
  // on the clock.
  for (size_t i = 1; i < c.waits.size(); ++i) slept.push_back(std::chrono::milliseconds(c.waits[i]));
  EXPECT_EQ(clock.Waits(), slept);
}

// 199 and 300 lie just outside the accepted range and 299 is its last member.
// "ThreeFailuresThenOk" succeeds on the fourth attempt, the last one the strategy allows.
INSTANTIATE_TEST_SUITE_P(
    HTTPRetry, RetryTest,
    ::testing::Values(
        Case{"OkAtOnce", {200}, 1, true, {0}, std::nullopt},
        Case{"ErrorThenOk", {500, 200}, 2, true, {0, 200}, std::nullopt},
        Case{"AlwaysUnavailable", {503}, 4, false, {0, 200, 200, 200},
             "status code 503 is not between 200 and 299"},
        Case{"Status199Fails", {199}, 4, false, {0, 200, 200, 200},
             "status code 199 is not between 200 and 299"},
        Case{"Status300Fails", {300}, 4, false, {0, 200, 200, 200},
             "status code 300 is not between 200 and 299"},
        Case{"Status299Succeeds", {299}, 1, true, {0}, std::nullopt},
        Case{"ThreeFailuresThenOk", {401, 401, 401, 200}, 4, true, {0, 200, 200, 200}, std::nullopt},
        Case{"ConnectionRefused", {0}, 4, false, {0, 200, 200, 200},
             "check response failure - dial tcp 127.0.0.1:1: connection refused"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HTTPRetry, RequestWithoutBodyAndEveryDoStartsAt200) {
  // Each of the two Do calls uses up one 500 and one 200, so each waits exactly once.
  auto client = std::make_shared<Scripted>(std::vector<int>{500, 200, 500, 200});
  ostrel::testing::FakeClock clock{ostrel::testing::FakeClock::Passing{}};
  Strategy strategy = ThreeAttemptsWait200ms();
  // A growing wait lasts only until the end of its Do.
  strategy.PostWait = [](const PostWaitParams& p) { return p.CurrentWaitInterval * 2; };
  // No build function is given, since the requests are made directly and BuildRequest is not
  // called.
  auto retry = HTTPRetry::New(
      "w", [](const PerformRequestParams& p) { return p.HTTPClient->Do(p.Req); }, nullptr,
      strategy, {HTTPRetry::WithClock(clock)});
  retry->SetHTTPClient(client);
  for (int i = 0; i < 2; ++i) {
    auto request = ostrel::utils::http::NewRequest("GET", "http://127.0.0.1:1/");
    ASSERT_TRUE(request.has_value());
    auto result = retry->Do(*request, {});
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->Success);
    // Do restores a stored body only if the request came with one; otherwise the pointer stays
    // null.
    EXPECT_EQ(request->body, nullptr);
  }
  // Had the doubled interval outlived the first Do, the second wait would be 400 ms.
  EXPECT_EQ(clock.Waits(), (std::vector<std::chrono::nanoseconds>(2, std::chrono::milliseconds(200))));
  EXPECT_EQ(client->bodies, (std::vector<std::optional<std::string>>(4, std::nullopt)));
}

// --- the deadline of a whole request

// A clock the fake server and the waits move, from 0.
struct Time {
  Time() { clock.PassWaits(); }  // moving the clock, as the server does
  ostrel::testing::FakeClock clock{ostrel::testing::FakeClock::TimePoint()};
  void Pass(int64_t ms) { clock.Advance(std::chrono::milliseconds(ms)); }
  // Whole milliseconds since the clock's start at 0; a fraction is cut off.
  int64_t ms() const { return clock.Steady().time_since_epoch() / std::chrono::milliseconds(1); }
};

// One attempt as the server meets it: it answers `status` after `ms`, or
// holds the request to its time-out when `ms` is past it (-1: for ever).
struct Step {
  int64_t ms;
  int status;
};

class Timed : public HTTPClient {
 public:
  Timed(Time& time, std::vector<Step> steps) : time_(time), steps_(steps.begin(), steps.end()) {}
  std::expected<HTTPResponse, std::string> Do(const Request& request) override {
    // Recorded before the script is consulted, so attempts that time out are listed too.
    given.push_back(request.timeout.count());
    const Step step = steps_.size() > 1 ? steps_.front() : steps_.back();
    if (steps_.size() > 1) steps_.pop_front();
    const int64_t limit = request.timeout.count();
    // A limit of 0 means no time-out, so without a deadline a step of 0 ms is not taken for one
    // that ran out. A step exactly as long as the limit does count as timed out.
    if (step.ms < 0 || (limit > 0 && step.ms >= limit)) {
      // A held request costs all the time it was given: with 300 ms left, the clock moves by 300.
      time_.Pass(limit);
      return std::unexpected("Operation timed out after " + std::to_string(limit) + " milliseconds");
    }
    // The time passes before the status is looked at, so a refusal costs its step's time just as
    // an answer does.
    time_.Pass(step.ms);
    if (step.status == 0) return std::unexpected(std::string("connection refused"));
    return HTTPResponse{.status = step.status, .body = ""};
  }
  std::vector<int64_t> given;  // the time-out of each attempt

 private:
  Time& time_;
  std::deque<Step> steps_;
};

struct DeadlineCase {
  std::string_view name;
  int64_t deadline;  // ms; 0: none
  std::vector<Step> steps;
  std::vector<int64_t> given;  // the time-out each attempt was given
  bool exceeded;
};

class DeadlineTest : public ::testing::TestWithParam<DeadlineCase> {};

TEST_P(DeadlineTest, AttemptsShareTheDeadlineOfTheRequest) {
  const DeadlineCase& c = GetParam();
  // Declared before the client and the retryer, which both refer to it, and so destroyed after
  // them.
  Time time;
  auto client = std::make_shared<Timed>(time, c.steps);
  std::vector<HTTPRetry::Option> options = {HTTPRetry::WithClock(time.clock)};
  // A case without a deadline leaves the option out instead of passing 0.
  if (c.deadline > 0) options.push_back(HTTPRetry::WithDeadline(std::chrono::milliseconds(c.deadline)));
  auto retry = HTTPRetry::New(
      "w", [](const PerformRequestParams& p) { return p.HTTPClient->Do(p.Req); }, nullptr,
      ThreeAttemptsWait200ms(), options);
  retry->SetHTTPClient(client);
  auto request = ostrel::utils::http::NewRequest("POST", "http://127.0.0.1:1/",
                                                 std::make_shared<const std::string>("b"));
  ASSERT_TRUE(request.has_value());
  auto result = retry->Do(*request, {});
  ASSERT_TRUE(result.has_value());
  // Comparing the whole list also checks that no further attempt was begun.
  EXPECT_EQ(client->given, c.given);
  EXPECT_EQ(result->TotalAttempts, static_cast<int>(c.given.size()));
  EXPECT_EQ(result->DeadlineExceeded, c.exceeded);
  // Attempts and waits together must stay within the deadline. Without one there is no bound to
  // compare with.
  if (c.deadline > 0) {
    EXPECT_LE(time.ms(), c.deadline);
  }
}

// In "RefusedFourTimes" the attempts take no time and only the 200 ms waits count, hence 1000,
// 800, 600, 400. In "SlowFailureThenHung" 500 ms go to the first answer and 200 to the wait, so
// the second attempt gets 300 and uses them up. In "SlowAnswerSpendsTheDeadline" only 100 ms
// remain, less than the wait, so no second attempt follows.
INSTANTIATE_TEST_SUITE_P(
    HTTPRetry, DeadlineTest,
    ::testing::Values(
        // A node that accepts and never answers holds the request once.
        DeadlineCase{"HungServerOneAttempt", 1000, {{-1, 0}}, {1000}, true},
        // Refusals are tried four times, each with what remains.
        DeadlineCase{"RefusedFourTimes", 1000, {{0, 0}}, {1000, 800, 600, 400}, false},
        DeadlineCase{"SlowFailureThenHung", 1000, {{500, 503}, {-1, 0}}, {1000, 300}, true},
        // An answer, however late, is no hung server; no wait is slept that
        // would leave nothing for the attempt after it.
        DeadlineCase{"SlowAnswerSpendsTheDeadline", 1000, {{900, 503}}, {1000}, false},
        DeadlineCase{"OkWithinTheDeadline", 1000, {{999, 200}}, {1000}, false},
        DeadlineCase{"NoDeadline", 0, {{0, 0}}, {0, 0, 0, 0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrel::outputs::utils::httpretry
