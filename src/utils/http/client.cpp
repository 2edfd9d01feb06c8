#include "utils/http/client.h"

#include <curl/curl.h>
#include <pthread.h>
#include <signal.h>
#include <strings.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <mutex>

#include "net/userinfo.h"

namespace ostrel::utils::http {
namespace {

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// A server that resets a TLS connection makes the next write raise
// SIGPIPE, which would end the process; in the threads that send it is
// blocked instead, and the write fails with EPIPE.
void BlockSigpipe() {
  thread_local const bool blocked = [] {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGPIPE);
    return pthread_sigmask(SIG_BLOCK, &set, nullptr) == 0;
  }();
  (void)blocked;
}

struct Exchange {
  Response response;
  const std::atomic<bool>* cancelled;
  const std::stop_token* stop;
  size_t maxBody = Response::kMaxBody;
  bool refuseLonger = false;
  bool tooLong = false;
};

size_t OnBody(char* data, size_t size, size_t n, void* user) {
  auto* exchange = static_cast<Exchange*>(user);
  const size_t bytes = size * n;
  std::string& body = exchange->response.body;
  if (exchange->refuseLonger && body.size() + bytes > exchange->maxBody) {
    exchange->tooLong = true;
    return 0;  // aborts the transfer
  }
  if (body.size() < exchange->maxBody) {
    body.append(data, std::min(bytes, exchange->maxBody - body.size()));
  }
  return bytes;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* exchange = static_cast<Exchange*>(user);
  return exchange->cancelled->load(std::memory_order_relaxed) || exchange->stop->stop_requested()
             ? 1
             : 0;
}

// Adds the transport's roots and client certificate to each new TLS
// context; curl has loaded the system's roots into it already.
CURLcode OnSslContext(CURL*, void* ssl_ctx, void* user) {
  const auto* transport = static_cast<const Transport*>(user);
  auto* ctx = static_cast<SSL_CTX*>(ssl_ctx);
  if (transport->roots) {
    X509_STORE* store = SSL_CTX_get_cert_store(ctx);
    for (const X509Ptr& cert : transport->roots->certs) {
      X509_STORE_add_cert(store, cert.get());  // a duplicate is refused harmlessly
    }
  }
  if (const Certificate* client = transport->clientCertificate.get()) {
    if (client->chain.empty() || SSL_CTX_use_certificate(ctx, client->chain.front().get()) != 1) {
      return CURLE_SSL_CERTPROBLEM;
    }
    for (size_t i = 1; i < client->chain.size(); ++i) {
      SSL_CTX_add1_chain_cert(ctx, client->chain[i].get());
    }
    if (SSL_CTX_use_PrivateKey(ctx, client->key.get()) != 1) return CURLE_SSL_CERTPROBLEM;
  }
  return CURLE_OK;
}

// NO_PROXY as the environment gives it, with loopback always direct.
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

bool HasHeader(const Request& request, const char* name) {
  return std::any_of(request.headers.begin(), request.headers.end(),
                     [name](const Header& h) { return strcasecmp(h.name.c_str(), name) == 0; });
}

}  // namespace

std::expected<Request, std::string> NewRequest(std::string method, std::string url,
                                               std::shared_ptr<const std::string> body) {
  CURLU* parsed = curl_url();
  if (parsed == nullptr) return std::unexpected(std::string("out of memory"));
  const CURLUcode code = curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0);
  std::string error;
  if (code != CURLUE_OK) {
    error = "parse \"" + net::WithoutUserInfo(url) + "\": " + curl_url_strerror(code);
  } else {
    char* scheme = nullptr;
    if (curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK) {
      const std::string_view s(scheme);
      if (s != "http" && s != "https") error = "unsupported protocol scheme \"" + std::string(s) + "\"";
      curl_free(scheme);
    }
  }
  curl_url_cleanup(parsed);
  if (!error.empty()) return std::unexpected(std::move(error));
  Request request;
  request.method = std::move(method);
  request.url = std::move(url);
  request.body = std::move(body);
  return request;
}

CurlClient::CurlClient(std::shared_ptr<const Transport> transport,
                       std::chrono::milliseconds timeout)
    : transport_(std::move(transport)), timeout_(timeout) {
  GlobalInit();
}

CurlClient::~CurlClient() {
  BlockSigpipe();  // closing a TLS connection writes to it
  for (void* handle : idle_) curl_easy_cleanup(static_cast<CURL*>(handle));
}

void CurlClient::Cancel() { cancelled_ = true; }

void* CurlClient::Acquire() {
  {
    std::lock_guard lock(mu_);
    if (!idle_.empty()) {
      void* handle = idle_.back();
      idle_.pop_back();
      return handle;
    }
  }
  CURL* curl = curl_easy_init();
  if (curl == nullptr) return nullptr;
  const Transport& t = *transport_;
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // Batches are megabytes: fewer, larger writes.
  curl_easy_setopt(curl, CURLOPT_UPLOAD_BUFFERSIZE, 512L * 1024);
  if (t.keepAlive) {
    curl_easy_setopt(curl, CURLOPT_TCP_KEEPALIVE, 1L);
    curl_easy_setopt(curl, CURLOPT_TCP_KEEPIDLE, 30L);
    curl_easy_setopt(curl, CURLOPT_TCP_KEEPINTVL, 30L);
  }
  curl_easy_setopt(curl, CURLOPT_MAXCONNECTS, 100L);
  curl_easy_setopt(curl, CURLOPT_MAXAGE_CONN, 90L);
  curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_2TLS));
  curl_easy_setopt(curl, CURLOPT_NOPROXY, NoProxy().c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, t.verify ? 1L : 0L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, t.verify ? 2L : 0L);
  // Every context gets this transport's roots; a store shared between
  // transports would carry one output's extra trust into another's.
  curl_easy_setopt(curl, CURLOPT_CA_CACHE_TIMEOUT, 0L);
  curl_easy_setopt(curl, CURLOPT_SSL_CTX_FUNCTION, OnSslContext);
  curl_easy_setopt(curl, CURLOPT_SSL_CTX_DATA, transport_.get());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
  return curl;
}

void CurlClient::Release(void* handle) {
  std::lock_guard lock(mu_);
  idle_.push_back(handle);
}

std::expected<Response, std::string> CurlClient::Do(const Request& request) {
  auto sent = Send(request);
  if (sent) return std::move(*sent);
  Failure& failure = sent.error();
  if (failure.kind == Failure::Kind::kClosed || failure.kind == Failure::Kind::kSetup) {
    return std::unexpected(std::move(failure.reason));
  }
  return std::unexpected(request.method + " \"" + net::WithoutUserInfo(request.url) +
                         "\": " + failure.reason);
}

std::expected<Response, Failure> CurlClient::Send(const Request& request) {
  using Kind = Failure::Kind;
  if (cancelled_) return std::unexpected(Failure{Kind::kClosed, "client closed"});
  BlockSigpipe();
  auto* curl = static_cast<CURL*>(Acquire());
  if (curl == nullptr) {
    return std::unexpected(Failure{Kind::kSetup, "cannot make a connection handle"});
  }
  if (const CURLcode code = curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
      code != CURLE_OK) {
    Release(curl);
    return std::unexpected(Failure{Kind::kBadURL, curl_easy_strerror(code)});
  }

  Exchange exchange{{},
                    &cancelled_,
                    &request.stop,
                    request.maxBody > 0 ? request.maxBody : Response::kMaxBody,
                    request.refuseLonger};
  curl_slist* headers = nullptr;
  for (const Header& header : request.headers) {
    const std::string line = header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
    headers = curl_slist_append(headers, line.c_str());
  }
  // The body goes at once, without waiting for the server's consent.
  headers = curl_slist_append(headers, "Expect:");
  // curl labels every body as form data unless told otherwise; a body is
  // labelled only by the request's own header.
  if (request.body && !HasHeader(request, "Content-Type")) {
    headers = curl_slist_append(headers, "Content-Type:");
  }

  // Set for every request: a handle keeps the last one's.
  std::chrono::milliseconds timeout = timeout_;
  if (request.timeout.count() > 0 && (timeout.count() <= 0 || request.timeout < timeout)) {
    timeout = request.timeout;
  }
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS,
                   static_cast<long>(std::clamp<int64_t>(timeout.count(), 0, LONG_MAX)));
  const int64_t stall = std::clamp<int64_t>(request.stall.count(), 0, LONG_MAX / 1000);
  const int64_t connect = stall > 0 ? stall * 1000 : transport_->connectTimeout.count();
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS,
                   static_cast<long>(std::clamp<int64_t>(connect, 0, LONG_MAX)));
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, stall > 0 ? 1L : 0L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(stall));
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, request.maxRedirects > 0 ? 1L : 0L);
  if (request.maxRedirects > 0) curl_easy_setopt(curl, CURLOPT_MAXREDIRS, request.maxRedirects);
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &exchange);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &exchange);
  if (request.body) {
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(request.body->size()));
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body->data());
  } else {
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  }
  curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST,
                   request.method == (request.body ? "POST" : "GET") ? nullptr
                                                                      : request.method.c_str());
  // An answer to HEAD announces a body that never comes.
  const bool head = request.method == "HEAD";
  if (head) curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  char errbuf[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);

  const CURLcode code = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, nullptr);
  if (head) curl_easy_setopt(curl, CURLOPT_NOBODY, 0L);
  curl_slist_free_all(headers);
  Release(curl);

  if (exchange.tooLong) return std::unexpected(Failure{Kind::kTooLong, "body too long"});
  if (code != CURLE_OK) {
    const bool broke = code == CURLE_RECV_ERROR || code == CURLE_PARTIAL_FILE;
    const Kind kind = broke ? Kind::kIncomplete : Kind::kTransfer;
    return std::unexpected(Failure{kind, errbuf[0] != '\0' ? errbuf : curl_easy_strerror(code)});
  }
  exchange.response.status = status;
  return std::move(exchange.response);
}

}  // namespace ostrel::utils::http
