#pragma once

// A small Elasticsearch client: a list of nodes taken in turn, the one with
// the fewest requests in flight first, the output's authentication, and
// retries of requests that failed on the network or were answered 502, 503
// or 504, with a back-off between tries. A node that gave no answer (it
// refused, reset or held the request to its deadline) is set aside for a
// rest and the retry goes to another; a node that hangs thus holds one
// request at a time, not every one in turn.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "outputs/utils/ejection/ejection.h"
#include "utils/clock/clock.h"
#include "utils/http/auth.h"
#include "utils/http/client.h"

namespace ostrel::outputs::elasticsearch {

using ostrel::utils::http::Response;

struct ClientConfig {
  std::vector<std::string> Addresses;  // absolute http(s) addresses
  std::string Username;
  std::string Password;
  std::string CloudID;  // when set, the only node; Addresses must be empty
  std::string APIKey;
  bool DisableRetry = false;
  bool EnableRetryOnTimeout = false;
  int64_t MaxRetries = 3;  // attempts in all; 0 means 3
  // The wait after failed attempt n (from 1); null or a negative wait: none.
  std::function<std::chrono::milliseconds(int64_t attempt)> RetryBackoff;
  std::shared_ptr<ostrel::utils::http::HTTPClient> Transport;
  // The transport's deadline of one request: a node that gave no answer
  // rests this long, once more each time in a row, at most ten times.
  std::chrono::milliseconds RequestTimeout = ostrel::utils::http::kRequestTimeout;
  // The back-off waits and the rests are on it, which outlives the client;
  // null: the system's.
  const ostrel::utils::clock::Clock* Clock = nullptr;
  // Requested by the client's owner at shutdown: the back-offs in progress
  // end, and later ones pass at once.
  std::stop_token Stop;
};

class Client {
 public:
  // Fails when no node is given, when an address is not an absolute http or
  // https address, or when the cloud identifier cannot be read.
  static std::expected<std::unique_ptr<Client>, std::string> New(ClientConfig config);

  // Sends one request to the next node, `path` after the node's address,
  // and retries it as configured. Safe to call from several tasks at once.
  // The last answer is returned whatever its status (502, 503 and 504
  // included, once the attempts are used up); an error is a request that
  // got no answer. No error text holds a credential.
  std::expected<Response, std::string> Perform(std::string_view method, std::string_view path,
                                               std::shared_ptr<const std::string> body,
                                               std::string_view contentType = "",
                                               size_t maxBody = 0);
  // The same with every attempt sent to node `node` (an index into Nodes()),
  // for requests that must reach one node together.
  std::expected<Response, std::string> PerformOn(size_t node, std::string_view method,
                                                 std::string_view path,
                                                 std::shared_ptr<const std::string> body,
                                                 std::string_view contentType = "",
                                                 size_t maxBody = 0);
  // The node the next request goes to, as Perform would choose it; taking
  // it moves the turn on.
  size_t NextNode() { return Pick(); }

  const std::vector<std::string>& Nodes() const { return nodes_; }

 private:
  struct Standing {
    explicit Standing(std::chrono::milliseconds rest) : unanswered(rest) {}
    utils::ejection::Ejection unanswered;
    std::atomic<int> inFlight = 0;
  };

  Client() = default;
  // Sends with retries, each attempt to `node` or, without one, to the one
  // Pick chooses.
  std::expected<Response, std::string> Send(std::optional<size_t> node, std::string_view method,
                                            std::string_view path,
                                            std::shared_ptr<const std::string> body,
                                            std::string_view contentType, size_t maxBody);
  // The node of the next attempt: one due to be tried again after its rest,
  // else the one in use with the fewest requests in flight (in turn among
  // equals), else, when every node rests, the one whose rest ends first.
  size_t Pick();

  ClientConfig config_;
  std::vector<std::string> nodes_;
  std::vector<std::unique_ptr<Standing>> standing_;  // one per node
  std::vector<bool> ownCredentials_;  // the node's address carries user and password
  std::string authorization_;          // the header's value; empty: none
  std::atomic<uint64_t> next_ = 0;
};

// The address a cloud identifier ("name:" and the Base64 of
// "host$es-uuid$kibana-uuid") stands for: "https://<es-uuid>.<host>".
std::expected<std::string, std::string> CloudAddress(std::string_view cloudID);

// The standard text of an HTTP status ("Service Unavailable"); empty for
// one it does not know.
std::string_view StatusText(long status);

// "[<status> <status text>] <body>", the text of a refused request.
std::string AnswerText(const Response& response);

}  // namespace ostrel::outputs::elasticsearch
