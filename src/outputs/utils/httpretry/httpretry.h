#pragma once

// Sends one HTTP request, judges each attempt by a retry strategy and tries
// again after waits until the strategy says stop.

#include <chrono>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "utils/clock/clock.h"
#include "utils/http/client.h"

namespace ostrel::outputs::utils::httpretry {

using ostrel::utils::http::HTTPClient;
using ostrel::utils::http::Request;
using HTTPResponse = ostrel::utils::http::Response;
// An attempt's error text, or none.
using Error = std::optional<std::string>;

struct ShouldRetryParams {
  int MaxAttempts;
  int AttemptCount;
  const HTTPResponse* Response;  // null when the attempt brought none
  const Error& ResponseErr;
  const Error& CheckedResponseFailure;
};
struct ShouldWaitParams {
  int MaxRetries;
  const HTTPResponse* response;
  const Error& respErr;
  int attemptCount;
};
struct PostWaitParams {
  int64_t CurrentWaitInterval;
  int MaxRetries;
  int attemptCount;
};

struct Strategy {
  int MaxAttempts = 0;
  std::function<bool(const ShouldRetryParams&)> ShouldRetry;
  int64_t WaitIntervalInMs = 0;
  std::function<bool(const ShouldWaitParams&)> ShouldWait;
  std::function<int64_t(const PostWaitParams&)> PostWait;
  std::function<Error(const HTTPResponse*, const Error&)> CheckResponseForFailure;
};

// The strategy every batched HTTP output uses: up to four attempts in all
// (the first and three more), 200 ms apart; an attempt fails on a transport
// error ("check response failure - ...") or a status outside 200 to 299
// ("status code N is not between 200 and 299").
Strategy ThreeAttemptsWait200ms();

struct BuildRequestParams {
  std::shared_ptr<const std::string> DataReader;  // the request body
  std::string Address;
};
struct PerformRequestParams {
  Request& Req;
  ostrel::utils::http::HTTPClient* HTTPClient;
};

using PerformRequestFn =
    std::function<std::expected<HTTPResponse, std::string>(const PerformRequestParams&)>;
using BuildRequestFn = std::function<std::expected<Request, std::string>(const BuildRequestParams&)>;

// What Do did: one element per attempt in the lists.
struct Response {
  const ostrel::utils::http::Request* Request = nullptr;
  std::vector<std::optional<HTTPResponse>> Responses;
  std::vector<Error> ResponseErrors;
  int TotalAttempts = 0;
  bool Success = false;
  // 0, then the wait slept before each further attempt (0 when none).
  std::vector<int64_t> WaitTimes{0};
  Error FinalErr;
  // The request's deadline is spent and its last attempt brought no
  // answer: the server held it without answering.
  bool DeadlineExceeded = false;
};

class HTTPRetryer {
 public:
  virtual ~HTTPRetryer() = default;
  virtual std::expected<Request, std::string> BuildRequest(const BuildRequestParams& params) = 0;
  // The waits between attempts end at once when `stop` is requested.
  virtual std::expected<Response, std::string> Do(Request& request, std::stop_token stop) = 0;
  virtual void SetHTTPClient(std::shared_ptr<HTTPClient> client) = 0;
};

// One retryer serves one request at a time; each worker owns its own.
class HTTPRetry : public HTTPRetryer {
 public:
  using Option = std::function<void(HTTPRetry&)>;

  static std::unique_ptr<HTTPRetry> New(std::string origin, PerformRequestFn perform,
                                        BuildRequestFn build, Strategy strategy,
                                        const std::vector<Option>& options = {});

  std::expected<Request, std::string> BuildRequest(const BuildRequestParams& params) override;
  // Runs the attempts; every attempt failing is not an error of Do but
  // its result's FinalErr. A stop cuts the waits short, not the attempts.
  std::expected<Response, std::string> Do(Request& request, std::stop_token stop) override;
  void SetHTTPClient(std::shared_ptr<HTTPClient> client) override { httpClient_ = std::move(client); }

  // The waits and the deadline are on `clock` (by default the system's),
  // which outlives the retryer.
  static Option WithClock(const ::ostrel::utils::clock::Clock& clock);
  // Each Do, its attempts and the waits between them, ends within `total`:
  // every attempt is given what remains of it, and none begins once it is
  // spent, whatever the strategy says.
  static Option WithDeadline(std::chrono::milliseconds total);

  PerformRequestFn PerformRequest;
  BuildRequestFn BuildCustomRequest;

 private:
  HTTPRetry() = default;

  std::string origin_;
  int64_t currentWaitInterval_ = 0;
  std::shared_ptr<const std::string> bodyBytes_;
  Strategy strategy_;
  std::shared_ptr<HTTPClient> httpClient_;
  std::chrono::milliseconds deadline_{0};  // 0: none
  const ::ostrel::utils::clock::Clock* clock_ = &::ostrel::utils::clock::System();
};

}  // namespace ostrel::outputs::utils::httpretry
