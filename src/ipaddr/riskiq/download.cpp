#include "ipaddr/riskiq/download.h"

#include <curl/curl.h>
#include <signal.h>

#include <cstdlib>
#include <memory>
#include <mutex>

#include "utils/gziputils/gziputils.h"

namespace ostrel::ipaddr::riskiq {
namespace {

constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string EncodeBase64(std::string_view in) {
  std::string out;
  out.reserve((in.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= in.size(); i += 3) {
    const uint32_t v = uint32_t{static_cast<uint8_t>(in[i])} << 16 |
                       uint32_t{static_cast<uint8_t>(in[i + 1])} << 8 |
                       static_cast<uint8_t>(in[i + 2]);
    for (int s = 18; s >= 0; s -= 6) out += kDigits[(v >> s) & 63];
  }
  if (const size_t rest = in.size() - i; rest > 0) {
    uint32_t v = uint32_t{static_cast<uint8_t>(in[i])} << 16;
    if (rest == 2) v |= uint32_t{static_cast<uint8_t>(in[i + 1])} << 8;
    out += kDigits[(v >> 18) & 63];
    out += kDigits[(v >> 12) & 63];
    out += rest == 2 ? kDigits[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

// Strict standard Base64: whole quanta, "=" only as the padding of the last
// one; anything else is refused at its offset.
std::expected<std::vector<uint8_t>, std::string> DecodeBase64(std::string_view text) {
  auto value = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  auto illegal = [](size_t at) {
    return std::unexpected("illegal base64 data at input byte " + std::to_string(at));
  };
  if (text.size() % 4 != 0) return illegal(text.size() / 4 * 4);
  std::vector<uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  for (size_t at = 0; at < text.size(); at += 4) {
    const bool last = at + 4 == text.size();
    uint32_t bits = 0;
    size_t padding = 0;
    for (size_t i = 0; i < 4; ++i) {
      const char c = text[at + i];
      if (c == '=' && last && i >= 2 && (i == 3 || text[at + 3] == '=')) {
        padding = 4 - i;
        break;
      }
      const int v = value(c);
      if (v < 0) return illegal(at + i);
      bits |= static_cast<uint32_t>(v) << (18 - 6 * i);
    }
    out.push_back(static_cast<uint8_t>(bits >> 16));
    if (padding < 2) out.push_back(static_cast<uint8_t>(bits >> 8));
    if (padding < 1) out.push_back(static_cast<uint8_t>(bits));
  }
  return out;
}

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

std::string LoggableURL(std::string_view url) {
  const size_t scheme = url.find("://");
  const size_t start = scheme == std::string_view::npos ? 0 : scheme + 3;
  const size_t end = std::min(url.find_first_of("/?#", start), url.size());
  const size_t at = url.substr(0, end).rfind('@');
  if (at == std::string_view::npos || at < start) return std::string(url);
  std::string shown(url.substr(0, start));
  shown.append(url.substr(at + 1));
  return shown;
}

std::expected<std::vector<uint8_t>, std::string> Download(const logger::Logger& log,
                                                          const Labels& labels,
                                                          const Endpoint& endpoint,
                                                          size_t maxDecompressed,
                                                          std::stop_token stop) {
  const std::string shownURL = LoggableURL(endpoint.url);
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
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(endpoint.timeoutSeconds * 1000));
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
