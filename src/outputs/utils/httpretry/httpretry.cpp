/*
 * Sends a request through a caller's function until a strategy is satisfied or gives up, or the
 * time allowed is spent. The strategy is a set of functions that Do consults after each attempt in
 * a fixed order: was it a failure, is it tried again, is there a wait first, how long is the next
 * wait. Do collects every attempt's answer or error in its result. The stored body and the client
 * are members, so one retryer must not run two requests at once.
 */
#include "outputs/utils/httpretry/httpretry.h"

namespace ostrel::outputs::utils::httpretry {

Strategy ThreeAttemptsWait200ms() {
  Strategy strategy;
  strategy.MaxAttempts = 3;
  strategy.WaitIntervalInMs = 200;
  // At most MaxAttempts, not fewer: a request that keeps failing goes out
  // four times.
  strategy.ShouldRetry = [](const ShouldRetryParams& p) {
    // AttemptCount includes the attempt just made. After the third, 3 <= 3 asks for one more;
    // after the fourth, 4 <= 3 is false and the retries end.
    return p.CheckedResponseFailure.has_value() && p.AttemptCount <= p.MaxAttempts;
  };
  strategy.ShouldWait = [](const ShouldWaitParams&) { return true; };
  strategy.PostWait = [](const PostWaitParams& p) { return p.CurrentWaitInterval; };
  strategy.CheckResponseForFailure = [](const HTTPResponse* response, const Error& error) -> Error {
    if (error) return "check response failure - " + *error;
    if (response != nullptr && response->status >= 200 && response->status <= 299) {
      return std::nullopt;
    }
    // Status 0 is reported when there is neither an answer nor an error, a pair that Do does not
    // pass.
    return "status code " + std::to_string(response != nullptr ? response->status : 0) +
           " is not between 200 and 299";
  };
  return strategy;
}

std::unique_ptr<HTTPRetry> HTTPRetry::New(std::string origin, PerformRequestFn perform,
                                          BuildRequestFn build, Strategy strategy,
                                          const std::vector<Option>& options) {
  std::unique_ptr<HTTPRetry> retry(new HTTPRetry);
  retry->PerformRequest = std::move(perform);
  retry->BuildCustomRequest = std::move(build);
  retry->origin_ = std::move(origin);
  // Read before the strategy is moved from on the next line.
  retry->currentWaitInterval_ = strategy.WaitIntervalInMs;
  retry->strategy_ = std::move(strategy);
  // Options come last, so they override the defaults set above.
  for (const Option& option : options) option(*retry);
  return retry;
}

HTTPRetry::Option HTTPRetry::WithClock(const ::ostrel::utils::clock::Clock& clock) {
  return [&clock](HTTPRetry& retry) { retry.clock_ = &clock; };
}

HTTPRetry::Option HTTPRetry::WithDeadline(std::chrono::milliseconds total) {
  return [total](HTTPRetry& retry) { retry.deadline_ = total; };
}

// Throws std::bad_function_call if New was given no build function. Do does not need one.
std::expected<Request, std::string> HTTPRetry::BuildRequest(const BuildRequestParams& params) {
  return BuildCustomRequest(params);
}

std::expected<Response, std::string> HTTPRetry::Do(Request& request, std::stop_token stop) {
  // A local copy, so a wait that PostWait lengthens does not carry over to the next Do.
  int64_t wait = currentWaitInterval_;
  Response result;
  // The result points to the caller's request, which must outlive it.
  result.Request = &request;
  const bool hasBody = request.body != nullptr;
  const bool bounded = deadline_.count() > 0;
  const auto end =
      bounded ? clock_->Steady() + deadline_ : ::ostrel::utils::clock::SteadyTime::max();
  const auto left = [&] { return end - clock_->Steady(); };
  for (int n = 1;; ++n) {
    result.TotalAttempts = n;
    // Rounded up: an attempt that takes all it is given ends past the
    // deadline, not a hair before it.
    if (bounded) {
      // A wait that overran can leave nothing; the attempt then still gets 1 ms instead of a zero
      // or negative time-out.
      request.timeout = std::max(std::chrono::milliseconds(1),
                                 std::chrono::ceil<std::chrono::milliseconds>(left()));
    }
    // Every attempt sends the stored bytes, whatever an earlier attempt did
    // with the request's body.
    if (hasBody) {
      if (n == 1) bodyBytes_ = request.body;
      request.body = bodyBytes_;
    }
    auto performed = PerformRequest(PerformRequestParams{request, httpClient_.get()});
    std::optional<HTTPResponse> response;
    Error error;
    if (performed) {
      response = std::move(*performed);
    } else {
      error = std::move(performed.error());
    }
    const HTTPResponse* got = response ? &*response : nullptr;
    Error failure = strategy_.CheckResponseForFailure(got, error);
    result.Success = !failure.has_value();
    const bool retry = strategy_.ShouldRetry(
        ShouldRetryParams{strategy_.MaxAttempts, n, got, error, failure});
    const bool shouldWait =
        retry && strategy_.ShouldWait(ShouldWaitParams{strategy_.MaxAttempts, got, error, n});
    // Moved only now, because got points into response and the strategy's calls above read both it
    // and the error.
    result.Responses.push_back(std::move(response));
    result.ResponseErrors.push_back(std::move(error));
    // Overwritten at each attempt, so the last one counts: a success after failures leaves it
    // empty.
    result.FinalErr = std::move(failure);
    if (!retry) break;
    // No attempt once the deadline is spent, nor a wait that would spend it.
    if (bounded && left() <= std::chrono::milliseconds(shouldWait ? wait : 0)) break;
    if (shouldWait) {
      // Stopped, the wait passes at once and the attempts go on: the
      // client's requests are being cancelled too.
      clock_->WaitFor(stop, std::chrono::milliseconds(wait));
      // The list starts with a 0 for the first attempt and grows once per retry, so it stays as
      // long as Responses: four attempts give 0, 200, 200, 200.
      result.WaitTimes.push_back(wait);
      wait = strategy_.PostWait(PostWaitParams{wait, strategy_.MaxAttempts, n});
    } else {
      result.WaitTimes.push_back(0);
    }
  }
  // The loop has run at least once, so back() exists. With 1000 ms, a last attempt that is held
  // until the time runs out sets this; a 503 that arrives after 900 ms does not, because it is an
  // answer.
  result.DeadlineExceeded = bounded && !result.Success && !result.Responses.back().has_value() &&
                            left() <= std::chrono::steady_clock::duration::zero();
  // Lets go of the batch's bytes, which an idle retryer would otherwise hold until its next
  // request.
  bodyBytes_.reset();
  return result;
}

}  // namespace ostrel::outputs::utils::httpretry
