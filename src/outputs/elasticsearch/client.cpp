/*
 * Sends requests to a list of nodes and repeats those that got no answer or a gateway error. New
 * checks the addresses and fills the vectors that share one index: address, standing and own
 * credentials. Perform and PerformOn both end in Send, which takes a node from Pick unless one is
 * pinned and reports the outcome to that node's standing, where the next Pick reads it. The
 * vectors do not change after New.
 */
#include "outputs/elasticsearch/client.h"

#include <algorithm>

#include "net/userinfo.h"
#include "utils/base64/base64.h"

namespace ostrel::outputs::elasticsearch {
namespace {

using ostrel::utils::http::EncodeBase64;

bool Retriable(long status) { return status == 502 || status == 503 || status == 504; }

// The transport's error is only text, so a timeout is known by its wording; with other wording it
// would be retried like a refused connection.
bool TimedOut(std::string_view error) {
  return error.find("timed out") != std::string_view::npos ||
         error.find("Timeout") != std::string_view::npos;
}

}  // namespace

std::expected<std::string, std::string> CloudAddress(std::string_view cloudID) {
  const size_t colon = cloudID.find(':');
  if (colon == std::string_view::npos || colon + 1 >= cloudID.size()) {
    return std::unexpected(std::string("cannot parse cloud ID: no encoded part"));
  }
  // Cloud identifiers are often written without their padding.
  auto decoded = ::ostrel::utils::base64::DecodeBase64Unpadded(cloudID.substr(colon + 1));
  if (!decoded) return std::unexpected("cannot parse cloud ID: " + decoded.error());
  const std::string_view text(reinterpret_cast<const char*>(decoded->data()), decoded->size());
  const size_t first = text.find('$');
  if (first == std::string_view::npos || first == 0) {
    return std::unexpected(std::string("cannot parse cloud ID: invalid format"));
  }
  const std::string_view host = text.substr(0, first);
  std::string_view uuid = text.substr(first + 1);
  // Decoded text "host$abc$def" leaves "abc" here. Without a second '$', find returns npos and the
  // uuid is all that follows the first.
  uuid = uuid.substr(0, uuid.find('$'));
  if (uuid.empty()) return std::unexpected(std::string("cannot parse cloud ID: invalid format"));
  return "https://" + std::string(uuid) + "." + std::string(host);
}

std::string_view StatusText(long status) {
  switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 202: return "Accepted";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 409: return "Conflict";
    case 413: return "Request Entity Too Large";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return "";
  }
}

// A 503 with body x gives "[503 Service Unavailable] x"; a status without a known text keeps the
// space, as in "[418 ] x".
std::string AnswerText(const Response& response) {
  std::string text = "[" + std::to_string(response.status) + " ";
  text.append(StatusText(response.status));
  text.append("] ");
  text.append(response.body);
  return text;
}

std::expected<std::unique_ptr<Client>, std::string> Client::New(ClientConfig config) {
  std::unique_ptr<Client> client(new Client);
  if (!config.CloudID.empty()) {
    auto address = CloudAddress(config.CloudID);
    if (!address) return std::unexpected(std::move(address.error()));
    client->nodes_.push_back(std::move(*address));
  } else {
    client->nodes_ = config.Addresses;
  }
  if (client->nodes_.empty()) return std::unexpected(std::string("cannot create client: no address"));
  for (const std::string& node : client->nodes_) {
    // Removing user and password shortens an address that has them; a node marked this way gets no
    // Authorization header from Send.
    client->ownCredentials_.push_back(net::WithoutUserInfo(node).size() != node.size());
    auto request = ostrel::utils::http::NewRequest("GET", node);
    if (!request) return std::unexpected("cannot create client: " + request.error());
  }
  // An API key wins over a user name; a name without a password, or the reverse, leaves requests
  // without the header.
  if (!config.APIKey.empty()) {
    client->authorization_ = "APIKey " + config.APIKey;
  } else if (!config.Username.empty() && !config.Password.empty()) {
    client->authorization_ = "Basic " + EncodeBase64(config.Username + ":" + config.Password);
  }
  if (!config.Transport) return std::unexpected(std::string("cannot create client: no transport"));
  if (config.Clock == nullptr) config.Clock = &ostrel::utils::clock::System();
  // Held by pointer because Standing contains an atomic, which a vector could not move as it
  // grows.
  for (size_t i = 0; i < client->nodes_.size(); ++i) {
    client->standing_.push_back(std::make_unique<Standing>(config.RequestTimeout));
  }
  client->config_ = std::move(config);
  return client;
}

size_t Client::Pick() {
  using utils::ejection::Ejection;
  const size_t n = nodes_.size();
  // The start moves on by one with each call, which spreads equal loads: with three idle nodes,
  // starts 0, 1 and 2 pick nodes 0, 1 and 2.
  const size_t start = next_.fetch_add(1, std::memory_order_relaxed) % n;
  const auto now = config_.Clock->Steady();
  size_t least = n;
  size_t soonest = n;
  int load = 0;
  for (size_t i = 0; i < n; ++i) {
    const size_t at = (start + i) % n;
    Standing& node = *standing_[at];
    const Ejection::Standing standing = node.unanswered.At(now);
    if (standing == Ejection::Standing::kInUse) {
      const int inFlight = node.inFlight.load(std::memory_order_relaxed);
      // Strictly less, so the first node seen wins a tie: from start 1 with loads 2, 1, 1 the
      // order is 1, 2, 0 and node 1 is taken.
      if (least == n || inFlight < load) {
        least = at;
        load = inFlight;
      }
      continue;
    }
    // A claimed node is returned at once, ahead of in-use nodes even if those are idle; Send then
    // settles the claim with Failed or Answered.
    if (standing == Ejection::Standing::kDue && node.unanswered.Claim(now)) return at;
    if (soonest == n || node.unanswered.RestsUntil() < standing_[soonest]->unanswered.RestsUntil()) {
      soonest = at;
    }
  }
  // One of the two is below n: New refuses an empty list, and a node neither in use nor claimed
  // reaches the soonest comparison.
  return least != n ? least : soonest;
}

std::expected<Response, std::string> Client::Perform(std::string_view method, std::string_view path,
                                                     std::shared_ptr<const std::string> body,
                                                     std::string_view contentType, size_t maxBody) {
  return Send(std::nullopt, method, path, std::move(body), contentType, maxBody);
}

std::expected<Response, std::string> Client::PerformOn(size_t node, std::string_view method,
                                                       std::string_view path,
                                                       std::shared_ptr<const std::string> body,
                                                       std::string_view contentType,
                                                       size_t maxBody) {
  // The remainder keeps the index in range: node 4 of three becomes 1. A pinned node is used even
  // while it rests.
  return Send(node % nodes_.size(), method, path, std::move(body), contentType, maxBody);
}

std::expected<Response, std::string> Client::Send(std::optional<size_t> pinned,
                                                  std::string_view method, std::string_view path,
                                                  std::shared_ptr<const std::string> body,
                                                  std::string_view contentType, size_t maxBody) {
  // Attempts in all, the first included: 5 means five requests, 0 or less means three.
  const int64_t attempts =
      config_.DisableRetry ? 1 : (config_.MaxRetries > 0 ? config_.MaxRetries : 3);
  std::expected<Response, std::string> last = std::unexpected(std::string("no attempt made"));
  for (int64_t attempt = 1; attempt <= attempts; ++attempt) {
    const size_t picked = pinned ? *pinned : Pick();
    const std::string& node = nodes_[picked];
    std::string url = node;
    if (!url.empty() && url.back() == '/' && !path.empty() && path.front() == '/') url.pop_back();
    url.append(path);
    auto request = ostrel::utils::http::NewRequest(std::string(method), std::move(url), body);
    if (!request) {
      // Nothing was sent; a try this pick claimed must not stay taken.
      standing_[picked]->unanswered.Failed(config_.Clock->Steady());
      return std::unexpected(std::move(request.error()));
    }
    request->maxBody = maxBody;
    if (!contentType.empty()) request->AddHeader("Content-Type", std::string(contentType));
    // Credentials written into the address itself are curl's to send.
    if (!ownCredentials_[picked] && !authorization_.empty()) {
      request->AddHeader("Authorization", authorization_);
    }
    Standing& standing = *standing_[picked];
    // Relaxed is enough: the count only guides Pick and orders no other memory.
    standing.inFlight.fetch_add(1, std::memory_order_relaxed);
    last = config_.Transport->Do(*request);
    standing.inFlight.fetch_sub(1, std::memory_order_relaxed);
    bool retry;
    if (!last) {
      standing.unanswered.Failed(config_.Clock->Steady());
      retry = !TimedOut(last.error()) || config_.EnableRetryOnTimeout;
    } else {
      // Any answer counts, a 503 too: the request may be retried, but the node is not set aside.
      standing.unanswered.Answered();
      retry = Retriable(last->status);
    }
    if (!retry || config_.DisableRetry) return last;
    if (config_.RetryBackoff) {
      const std::chrono::milliseconds wait = config_.RetryBackoff(attempt);
      // A stop ends the wait, not the loop: the attempts left are still made.
      if (wait.count() > 0) config_.Clock->WaitFor(config_.Stop, wait);
    }
  }
  return last;
}

}  // namespace ostrel::outputs::elasticsearch
