#include "ipaddr/riskiq/download.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <memory>

#include "net/userinfo.h"
#include "utils/base64/base64.h"
#include "utils/gziputils/gziputils.h"
#include "utils/http/client.h"

namespace ostrel::ipaddr::riskiq {
namespace {

using ::ostrel::utils::base64::DecodeBase64;
using ::ostrel::utils::base64::EncodeBase64;
namespace http = ::ostrel::utils::http;

std::string Fail(const Labels& labels, std::string_view step, std::string_view reason) {
  std::string text(labels.label);
  text.append(": ").append(step).append(reason);
  return text;
}

// The exchange with the system's roots and verification; libcurl's own
// connect time-out, as the whole exchange or the stall limit bounds it.
std::shared_ptr<const http::Transport> DownloadTransport() {
  auto transport = std::make_shared<http::Transport>();
  transport->connectTimeout = std::chrono::milliseconds(0);
  transport->keepAlive = false;
  return transport;
}

}  // namespace

std::expected<std::vector<uint8_t>, std::string> Download(const logger::Logger& log,
                                                          const Labels& labels,
                                                          const Endpoint& endpoint,
                                                          size_t maxDecompressed,
                                                          std::stop_token stop) {
  const std::string shownURL = net::WithoutUserInfo(endpoint.url);
  log.Info(std::string(labels.label) + ": Fetching " + std::string(labels.db) +
           " DB from enrichment API at " + shownURL);

  // Not made with NewRequest: an address libcurl cannot use fails in its
  // words, as the exchange's error.
  http::Request request;
  request.method = "GET";
  request.url = endpoint.url;
  // Always sent, also for an empty user and key; the header is built here
  // so that nothing depends on how curl treats empty credentials.
  request.AddHeader("Authorization", "Basic " + EncodeBase64(endpoint.user + ":" + endpoint.key));
  request.maxRedirects = 10;
  request.maxBody = MaxBodyFor(maxDecompressed);
  request.refuseLonger = true;
  request.stop = std::move(stop);
  if (endpoint.timeoutSeconds > 0) {
    request.timeout = std::chrono::milliseconds(
        std::min<int64_t>(endpoint.timeoutSeconds, LONG_MAX / 1000) * 1000);
  } else if (endpoint.stallSeconds > 0) {
    request.stall = std::chrono::seconds(endpoint.stallSeconds);
  }

  http::CurlClient client(DownloadTransport(), std::chrono::milliseconds(0));
  auto response = client.Send(request);
  if (!response) {
    using Kind = http::Failure::Kind;
    const http::Failure& failure = response.error();
    switch (failure.kind) {
      case Kind::kSetup:
        return std::unexpected(Fail(labels, "unable to generate request to enrichment API: ",
                                    "cannot create a transfer"));
      case Kind::kBadURL:
        return std::unexpected(Fail(labels, "unable to generate request to enrichment API: ",
                                    "invalid URL " + shownURL));
      case Kind::kTooLong:
        return std::unexpected(Fail(labels, "failed to read the complete enrichment API response: ",
                                    "body longer than " + std::to_string(request.maxBody) +
                                        " bytes"));
      case Kind::kIncomplete:
        return std::unexpected(
            Fail(labels, "failed to read the complete enrichment API response: ", failure.reason));
      case Kind::kClosed:
      case Kind::kTransfer:
        break;
    }
    return std::unexpected(Fail(labels, "request to enrichment API failed: ", failure.reason));
  }
  // An error page is no table: the status decides before the body is read.
  const long status = response->status;
  if (status < 200 || status > 299) {
    return std::unexpected(Fail(labels, "request to enrichment API failed: ",
                                "status " + std::to_string(status)));
  }

  const std::string& body = response->body;
  if (body.size() < 2) {
    return std::unexpected(Fail(labels, "failed to read the complete enrichment API response: ",
                                "body of " + std::to_string(body.size()) +
                                    " bytes holds no quoted text"));
  }
  log.Info(std::string(labels.label) + ": received enrichment API response: " +
           std::to_string(body.size() - 2) + " bytes");
  // The quotes around a JSON text; what lies between is taken as it is.
  auto compressed = DecodeBase64(std::string_view(body).substr(1, body.size() - 2));
  if (!compressed) {
    return std::unexpected(
        Fail(labels, "failed to base64decode enrichment API response: ", compressed.error()));
  }
  auto message = utils::gziputils::Gunzip(*compressed, maxDecompressed);
  if (!message) {
    return std::unexpected(
        Fail(labels, "failed to decompress enrichment API response: ", message.error()));
  }
  if (log.Enabled(logger::Level::kDebug)) {
    log.Debug(std::string(labels.label) + ": decompressed enrichment API response: " +
              std::to_string(message->size()) + " bytes");
  }
  return std::move(*message);
}

}  // namespace ostrel::ipaddr::riskiq
