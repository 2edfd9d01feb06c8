#include "ipaddr/riskiq/download.h"

#include <curl/curl.h>
#include <signal.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>
#include <mutex>

#include "net/userinfo.h"
#include "utils/base64/base64.h"
#include "utils/gziputils/gziputils.h"

namespace ostrel::ipaddr::riskiq {
namespace {

using ::ostrel::utils::base64::DecodeBase64;
using ::ostrel::utils::base64::EncodeBase64;

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// NO_PROXY as the environment gives it, loopback always reached directly.
const std::string& NoProxy() {
  static const std::string list = [] {
    std::string value;
    for (const char* name : {"NO_PROXY", "no_proxy"}) {
      if (const char* v = std::getenv(name); v != nullptr && *v != '\0') {
        value = v;
        break;
      }
    }
    if (value == "*") return value;
    if (!value.empty()) value += ",";
    return value + "localhost,127.0.0.0/8,::1";
  }();
  return list;
}

struct Exchange {
  std::string body;
  size_t maxBody = 0;
  bool tooLong = false;
  std::stop_token stop;
};

size_t OnBody(char* data, size_t size, size_t n, void* user) {
  auto* exchange = static_cast<Exchange*>(user);
  const size_t bytes = size * n;
  if (exchange->body.size() + bytes > exchange->maxBody) {
    exchange->tooLong = true;
    return 0;  // aborts the transfer
  }
  exchange->body.append(data, bytes);
  return bytes;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Exchange*>(user)->stop.stop_requested() ? 1 : 0;
}

struct CurlFree {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct SlistFree {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

std::string Fail(const Labels& labels, std::string_view step, std::string_view reason) {
  std::string text(labels.label);
  text.append(": ").append(step).append(reason);
  return text;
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

  GlobalInit();
  {
    // A server that resets the connection must not end the process.
    thread_local const bool blocked = [] {
      sigset_t set;
      sigemptyset(&set);
      sigaddset(&set, SIGPIPE);
      return pthread_sigmask(SIG_BLOCK, &set, nullptr) == 0;
    }();
    (void)blocked;
  }
  std::unique_ptr<CURL, CurlFree> curl(curl_easy_init());
  if (!curl) {
    return std::unexpected(Fail(labels, "unable to generate request to enrichment API: ",
                                "cannot create a transfer"));
  }
  CURL* c = curl.get();
  if (curl_easy_setopt(c, CURLOPT_URL, endpoint.url.c_str()) != CURLE_OK ||
      curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https") != CURLE_OK) {
    return std::unexpected(Fail(labels, "unable to generate request to enrichment API: ",
                                "invalid URL " + shownURL));
  }
  // Always sent, also for an empty user and key; the header is built here
  // so that nothing depends on how curl treats empty credentials.
  std::unique_ptr<curl_slist, SlistFree> headers(curl_slist_append(
      nullptr, ("Authorization: Basic " + EncodeBase64(endpoint.user + ":" + endpoint.key)).c_str()));
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_NOPROXY, NoProxy().c_str());
  curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, nullptr);
  if (endpoint.timeoutSeconds > 0) {
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS,
                     static_cast<long>(std::min<int64_t>(endpoint.timeoutSeconds, LONG_MAX / 1000) * 1000));
  } else if (endpoint.stallSeconds > 0) {
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(endpoint.stallSeconds));
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, static_cast<long>(endpoint.stallSeconds));
  }
  Exchange exchange;
  exchange.maxBody = MaxBodyFor(maxDecompressed);
  exchange.stop = stop;
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &exchange);
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &exchange);
  char errbuf[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf);

  const CURLcode code = curl_easy_perform(c);
  long status = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  if (exchange.tooLong) {
    return std::unexpected(Fail(labels, "failed to read the complete enrichment API response: ",
                                "body longer than " + std::to_string(exchange.maxBody) + " bytes"));
  }
  if (code != CURLE_OK) {
    const std::string reason = errbuf[0] != '\0' ? errbuf : curl_easy_strerror(code);
    if (code == CURLE_RECV_ERROR || code == CURLE_PARTIAL_FILE) {
      return std::unexpected(
          Fail(labels, "failed to read the complete enrichment API response: ", reason));
    }
    return std::unexpected(Fail(labels, "request to enrichment API failed: ", reason));
  }
  // An error page is no table: the status decides before the body is read.
  if (status < 200 || status > 299) {
    return std::unexpected(Fail(labels, "request to enrichment API failed: ",
                                "status " + std::to_string(status)));
  }

  const std::string& body = exchange.body;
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
