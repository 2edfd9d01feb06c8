#include "utils/http/client.h"

#include <curl/curl.h>
#include <openssl/bio.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <strings.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>

#include "net/userinfo.h"
#include "utils/http/exchange.h"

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

// What the context of a kept connection is made with, and where the
// session libcurl makes on it is put once its handshake is done: the
// connection's records are then written and read by the client itself.
struct SessionCapture {
  const Transport* transport = nullptr;
  SSL* session = nullptr;
};

// A BIO that appends what TLS writes to the std::string it holds: the
// records of a write wait there whole until they are sent together.
int AppendWrite(BIO* bio, const char* data, int size) {
  static_cast<std::string*>(BIO_get_data(bio))->append(data, static_cast<size_t>(size));
  return size;
}

long AppendCtrl(BIO*, int cmd, long, void*) { return cmd == BIO_CTRL_FLUSH ? 1 : 0; }

const BIO_METHOD* AppendMethod() {
  static BIO_METHOD* method = [] {
    BIO_METHOD* m = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "ostrel records");
    BIO_meth_set_write(m, AppendWrite);
    BIO_meth_set_ctrl(m, AppendCtrl);
    return m;
  }();
  return method;
}

BIO* AppendingTo(std::string& records) {
  BIO* bio = BIO_new(AppendMethod());
  if (bio == nullptr) return nullptr;
  BIO_set_data(bio, &records);
  BIO_set_init(bio, 1);
  return bio;
}

int CaptureIndex() {
  static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
  return index;
}

void OnKeptHandshake(const SSL* ssl, int where, int) {
  if ((where & SSL_CB_HANDSHAKE_DONE) == 0) return;
  auto* capture = static_cast<SessionCapture*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl), CaptureIndex()));
  if (capture != nullptr) capture->session = const_cast<SSL*>(ssl);
}

// The same for a kept connection (each has a context of its own), whose
// answers are read in as few reads as they came in.
CURLcode OnKeptSslContext(CURL* curl, void* ssl_ctx, void* user) {
  auto* ctx = static_cast<SSL_CTX*>(ssl_ctx);
  auto* capture = static_cast<SessionCapture*>(user);
  SSL_CTX_set_read_ahead(ctx, 1);
  SSL_CTX_set_ex_data(ctx, CaptureIndex(), capture);
  SSL_CTX_set_info_callback(ctx, OnKeptHandshake);
  return OnSslContext(curl, ssl_ctx, const_cast<Transport*>(capture->transport));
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

// Whether the environment names a proxy for any scheme: the full way then
// decides which requests take it.
bool ProxyInEnvironment() {
  static const bool named = [] {
    for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy",
                             "ALL_PROXY"}) {
      if (const char* v = std::getenv(name); v != nullptr && *v != '\0') return true;
    }
    return false;
  }();
  return named;
}

// Headers that the exchange writes itself, or that change how it goes.
bool FramingHeader(const Header& header) {
  for (const std::string_view name : {"Host", "Accept", "Content-Length", "Transfer-Encoding",
                                       "Expect", "Connection", "Upgrade", "TE"}) {
    if (header.name.size() == name.size() &&
        strncasecmp(header.name.data(), name.data(), name.size()) == 0) {
      return true;
    }
  }
  const auto unsafe = [](char c) { return c == '\r' || c == '\n' || c == '\0'; };
  return header.name.empty() || header.name.find(':') != std::string::npos ||
         std::any_of(header.name.begin(), header.name.end(), unsafe) ||
         std::any_of(header.value.begin(), header.value.end(), unsafe);
}

// Where a request goes when it can go the plain way (see CurlClient).
std::shared_ptr<const Target> PlainTarget(const Request& request) {
  if (request.maxRedirects > 0 || request.stall.count() > 0) return nullptr;
  const std::string& m = request.method;
  if (m != "GET" && m != "POST" && m != "PUT" && m != "DELETE") return nullptr;
  if (std::any_of(request.headers.begin(), request.headers.end(), FramingHeader)) {
    return nullptr;
  }
  auto target = KnownTarget(request.url);
  if (target && ProxyInEnvironment() && !target->loopback) return nullptr;
  return target;
}

// A connection kept idle longer than this is not used again, as libcurl's
// own are not.
constexpr std::chrono::seconds kMaxIdle{90};
// At most this many idle connections are kept.
constexpr size_t kMaxKept = 100;
// A body up to this size leaves in one write with the request's head.
constexpr size_t kInlineBody = 64 * 1024;
// The longest a read or a write of a kept connection waits before the
// exchange looks whether the request was stopped.
constexpr std::chrono::milliseconds kStopCheck{100};
// The longest a read waits for answers awaited together before it takes
// what came: an answer shorter than any before on the connection would
// otherwise hold it for a whole kStopCheck.
constexpr std::chrono::milliseconds kAwaitAtMost{2};

}  // namespace

struct CurlClient::Kept {
  Kept() = default;
  Kept(const Kept&) = delete;
  Kept& operator=(const Kept&) = delete;
  ~Kept() {
    // The end of the session goes out as libcurl would have sent it, but
    // not behind the rest of a request that was given up: sent now, it
    // would reach the server whole while the batch is sent again.
    if (ssl != nullptr && !Unsent() && SSL_shutdown(ssl) >= 0) (void)Flush(MSG_DONTWAIT);
    if (curl != nullptr) curl_easy_cleanup(curl);
  }

  // Takes over the TLS session libcurl made on the connection, if any: its
  // records are then written and read here through memory, so that what
  // one write makes leaves in one send however many records it takes, and
  // one receive takes in all the socket holds. libcurl still frees it.
  void TakeSession() {
    if (capture.session == nullptr) return;
    in = BIO_new(BIO_s_mem());
    BIO* out = AppendingTo(sealed);
    if (in == nullptr || out == nullptr) {
      BIO_free(in);
      BIO_free(out);
      in = nullptr;
      return;  // libcurl's own stay
    }
    ssl = capture.session;
    SSL_set_bio(ssl, in, out);  // lets go of libcurl's own
  }

  // Whether bytes or the end wait to be read: on the socket, or taken in
  // and not read yet.
  bool Readable() const {
    if (ssl != nullptr && (SSL_pending(ssl) > 0 || BIO_ctrl_pending(in) > 0)) return true;
    pollfd p{.fd = fd, .events = POLLIN, .revents = 0};
    return ::poll(&p, 1, 0) != 0;
  }

  // As curl_easy_send: `n` of `bytes` were taken, CURLE_AGAIN when none
  // could be within the slice. Over TLS, the records of what was taken may
  // still wait to be sent (Unsent).
  CURLcode Send(std::string_view bytes, size_t& n) {
    n = 0;
    if (ssl == nullptr) {
      Apply(writeSlice, SO_SNDTIMEO);
      const ssize_t put = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (put < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? CURLE_AGAIN : CURLE_SEND_ERROR;
      n = static_cast<size_t>(put);
      return CURLE_OK;
    }
    if (Unsent()) return Flush(0);
    // Sealed a part at a time, so that a body of megabytes does not wait
    // whole in memory as records.
    constexpr size_t kSeal = 256 * 1024;
    const int put = SSL_write(ssl, bytes.data(), static_cast<int>(std::min(bytes.size(), kSeal)));
    if (put <= 0) return CURLE_SEND_ERROR;
    n = static_cast<size_t>(put);
    const CURLcode flushed = Flush(0);
    return flushed == CURLE_AGAIN ? CURLE_OK : flushed;
  }

  // Whether records are sealed and not all sent.
  bool Unsent() const { return sent < sealed.size(); }

  // Sends the sealed records that wait; CURLE_AGAIN when the slice passed
  // first.
  CURLcode Flush(int flags) {
    if (Unsent() && (flags & MSG_DONTWAIT) == 0) Apply(writeSlice, SO_SNDTIMEO);
    while (sent < sealed.size()) {
      const ssize_t put =
          ::send(fd, sealed.data() + sent, sealed.size() - sent, MSG_NOSIGNAL | flags);
      if (put < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? CURLE_AGAIN : CURLE_SEND_ERROR;
      sent += static_cast<size_t>(put);
    }
    sealed.clear();
    sent = 0;
    return CURLE_OK;
  }

  // As curl_easy_recv: `n` bytes into `buffer`, 0 at the connection's end,
  // CURLE_AGAIN when nothing came within the slice.
  CURLcode Recv(char* buffer, size_t size, size_t& n) {
    n = 0;
    if (ssl == nullptr) {
      const ssize_t got = Receive(buffer, size);
      if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? CURLE_AGAIN : CURLE_RECV_ERROR;
      n = static_cast<size_t>(got);
      return CURLE_OK;
    }
    for (;;) {
      const int got = SSL_read(ssl, buffer, static_cast<int>(std::min<size_t>(size, INT_MAX)));
      if (got > 0) {
        n = static_cast<size_t>(got);
        return CURLE_OK;
      }
      const int error = SSL_get_error(ssl, got);
      if (error == SSL_ERROR_ZERO_RETURN) return CURLE_OK;
      if (error != SSL_ERROR_WANT_READ) return CURLE_RECV_ERROR;
      // What the session has to say back (a key update) leaves first.
      if (Unsent() && Flush(0) == CURLE_SEND_ERROR) return CURLE_RECV_ERROR;
      char raw[kMostAwaited];
      const ssize_t came = Receive(raw, sizeof raw);
      if (came < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? CURLE_AGAIN : CURLE_RECV_ERROR;
      if (came == 0) return CURLE_OK;  // closed without the session's end
      BIO_write(in, raw, static_cast<int>(came));
    }
  }

  // The bytes the answers the caller waits for take on the wire, at the
  // least: a receive waits until that many came (or the slice passed)
  // before it wakes, so that answers that come in parts are taken in one
  // wake-up, not one a part. 0: it wakes at the first byte.
  void Await(size_t bytes) { awaited = std::min(bytes, kMostAwaited); }

  // One receive from the socket, which waits for what is awaited.
  ssize_t Receive(char* into, size_t size) {
    const size_t want = std::clamp<size_t>(awaited, 1, size);
    SetLowWater(want);
    Apply(readSlice, SO_RCVTIMEO);
    const ssize_t got = ::recv(fd, into, size, 0);
    // Fewer bytes than awaited: the slice passed, or the server ended or
    // answered shorter than thought; the rest is taken as it comes.
    awaited = got < static_cast<ssize_t>(want) ? 0 : awaited - std::min(awaited, static_cast<size_t>(got));
    return got;
  }

  // How many bytes the socket holds before it counts as readable.
  void SetLowWater(size_t bytes) {
    if (bytes == lowWater) return;
    const int value = static_cast<int>(bytes);
    ::setsockopt(fd, SOL_SOCKET, SO_RCVLOWAT, &value, sizeof value);
    lowWater = bytes;
  }

  // Bytes taken from the socket and not read yet.
  size_t Buffered() const {
    return ssl == nullptr ? 0 : static_cast<size_t>(SSL_pending(ssl)) + BIO_ctrl_pending(in);
  }

  // How long the next read and write of the socket may wait; set on the
  // socket only before a read or a write that reaches it, and only when
  // it changed, as a read's slice changes while it awaits answers and an
  // answer is often taken in already.
  void SetSlice(std::chrono::milliseconds write, std::chrono::milliseconds read) {
    writeSlice.wanted = write;
    readSlice.wanted = read;
  }

  // A slice of one direction (SO_SNDTIMEO or SO_RCVTIMEO): wanted, and as
  // set on the socket.
  struct Slice {
    std::chrono::milliseconds wanted{0};
    std::chrono::milliseconds set{0};
  };

  void Apply(Slice& s, int option) {
    if (s.wanted == s.set) return;
    const timeval tv{static_cast<time_t>(s.wanted.count() / 1000),
                     static_cast<suseconds_t>(s.wanted.count() % 1000 * 1000)};
    ::setsockopt(fd, SOL_SOCKET, option, &tv, sizeof tv);
    s.set = s.wanted;
  }

  CURL* curl = nullptr;
  // Blocking, each read and write bounded by its slice: the exchange waits
  // in them, with no separate wait for the socket to be ready.
  curl_socket_t fd = CURL_SOCKET_BAD;
  SessionCapture capture;
  // The TLS session, libcurl's, and the memory it reads from (its own);
  // null for a plain connection.
  SSL* ssl = nullptr;
  BIO* in = nullptr;
  // The records it wrote and their bytes sent so far.
  std::string sealed;
  size_t sent = 0;
  Slice writeSlice;
  Slice readSlice;
  // The most awaited at once: what one receive takes.
  static constexpr size_t kMostAwaited = 64 * 1024;
  size_t awaited = 0;
  size_t lowWater = 1;  // the socket's, as set
  // The fewest bytes an answer on the connection took so far; 0 before the
  // first.
  size_t leastAnswer = 0;
  std::string origin;
  std::chrono::steady_clock::time_point idleSince;
};

std::expected<Request, std::string> NewRequest(std::string method, std::string url,
                                               std::shared_ptr<const std::string> body) {
  // An address of the plain form is valid as it stands; the URL parser
  // judges the others.
  if (KnownTarget(url)) {
    Request request;
    request.method = std::move(method);
    request.url = std::move(url);
    request.body = std::move(body);
    return request;
  }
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
  ahead_.clear();
  kept_.clear();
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
  return NewHandle();
}

void* CurlClient::NewHandle() const {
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

std::chrono::milliseconds CurlClient::TimeoutOf(const Request& request) const {
  std::chrono::milliseconds timeout = timeout_;
  if (request.timeout.count() > 0 && (timeout.count() <= 0 || request.timeout < timeout)) {
    timeout = request.timeout;
  }
  return timeout;
}

std::expected<Response, Failure> CurlClient::Send(const Request& request) {
  using Kind = Failure::Kind;
  if (cancelled_) return std::unexpected(Failure{Kind::kClosed, "client closed"});
  BlockSigpipe();
  if (auto target = PlainTarget(request)) {
    if (auto ahead = TakeAhead(request)) {
      if (auto answer = ReadAhead(std::move(ahead), request)) return std::move(*answer);
    }
    return SendDirect(request, *target);
  }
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
  const std::chrono::milliseconds timeout = TimeoutOf(request);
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


std::unique_ptr<CurlClient::Kept> CurlClient::TakeKept(const std::string& origin) {
  const auto now = std::chrono::steady_clock::now();
  std::vector<std::unique_ptr<Kept>> stale;  // closed outside the lock
  std::unique_ptr<Kept> found;
  {
    std::lock_guard lock(mu_);
    for (size_t i = kept_.size(); i-- > 0;) {
      if (now - kept_[i]->idleSince > kMaxIdle) {
        stale.push_back(std::move(kept_[i]));
        kept_.erase(kept_.begin() + static_cast<std::ptrdiff_t>(i));
      } else if (!found && kept_[i]->origin == origin) {
        found = std::move(kept_[i]);
        kept_.erase(kept_.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
  }
  // An idle connection has nothing to read: bytes or an end the server sent
  // since (a late answer, a close of an idle connection) would be taken for
  // the next request's answer.
  if (found && found->Readable()) stale.push_back(std::move(found));
  return found;
}

void CurlClient::Keep(std::unique_ptr<Kept> kept) {
  kept->idleSince = std::chrono::steady_clock::now();
  // Idle, any byte that comes counts (see TakeKept).
  kept->SetLowWater(1);
  std::lock_guard lock(mu_);
  if (kept_.size() < kMaxKept) kept_.push_back(std::move(kept));
  else kept.reset();  // one more than is kept: closed
}

class CurlClient::Bound {
 public:
  using Clock = std::chrono::steady_clock;

  Bound(std::chrono::milliseconds timeout, const std::atomic<bool>& cancelled,
        const std::stop_token& stop)
      : start_(Clock::now()),
        deadline_(timeout.count() > 0 ? start_ + timeout : Clock::time_point::max()),
        cancelled_(cancelled),
        stop_(stop) {}

  // The failure when the request was stopped or ran out of time; else
  // bounds the next read or write of `kept` by the time left.
  std::optional<Failure> Check(Kept& kept, uint64_t received) const {
    if (cancelled_.load(std::memory_order_relaxed) || stop_.stop_requested()) {
      return Failure{Failure::Kind::kTransfer, "Callback aborted"};
    }
    auto slice = kStopCheck;
    if (deadline_ != Clock::time_point::max()) {
      const auto now = Clock::now();
      if (now >= deadline_) {
        const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(now - start_);
        return Failure{Failure::Kind::kTransfer,
                       "Operation timed out after " + std::to_string(spent.count()) +
                           " milliseconds with " + std::to_string(received) + " bytes received"};
      }
      slice = std::min(slice, std::chrono::ceil<std::chrono::milliseconds>(deadline_ - now));
    }
    kept.SetSlice(slice, kept.awaited > 0 ? std::min(slice, kAwaitAtMost) : slice);
    return std::nullopt;
  }

  // What is left, at least 1 ms; 0 without a bound.
  long Left() const {
    if (deadline_ == Clock::time_point::max()) return 0;
    return static_cast<long>(std::max<int64_t>(
        1, std::chrono::ceil<std::chrono::milliseconds>(deadline_ - Clock::now()).count()));
  }

 private:
  const Clock::time_point start_;
  const Clock::time_point deadline_;
  const std::atomic<bool>& cancelled_;
  const std::stop_token& stop_;
};

struct CurlClient::Ahead {
  std::unique_ptr<Kept> kept;
  std::deque<const Request*> waiting;  // sent, in order, their answers not read
  std::deque<size_t> writes;           // how many of them each write carried, in order
  std::string unread;                  // what came after the last answer read
  bool reused = false;                 // the connection had served before
  bool answered = false;               // an answer came on it
};

std::expected<std::unique_ptr<CurlClient::Kept>, Failure> CurlClient::Connect(
    const Request& request, const Target& target, const Bound& bound) {
  using Kind = Failure::Kind;
  auto* curl = static_cast<CURL*>(NewHandle());
  if (curl == nullptr) {
    return std::unexpected(Failure{Kind::kSetup, "cannot make a connection handle"});
  }
  auto kept = std::make_unique<Kept>();
  kept->curl = curl;
  kept->origin = target.origin;
  // libcurl makes the connection, TLS and proxies included, and hands it
  // over; the exchange on it speaks HTTP/1.1.
  const std::string url = target.origin + "/";
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_CONNECT_ONLY, 1L);
  kept->capture.transport = transport_.get();
  curl_easy_setopt(curl, CURLOPT_SSL_CTX_FUNCTION, OnKeptSslContext);
  curl_easy_setopt(curl, CURLOPT_SSL_CTX_DATA, &kept->capture);
  curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, bound.Left());
  curl_easy_setopt(
      curl, CURLOPT_CONNECTTIMEOUT_MS,
      static_cast<long>(std::clamp<int64_t>(transport_->connectTimeout.count(), 0, LONG_MAX)));
  Exchange connecting{{}, &cancelled_, &request.stop};
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &connecting);
  char errbuf[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
  const CURLcode code = curl_easy_perform(curl);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 1L);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, nullptr);
  if (code != CURLE_OK) {
    return std::unexpected(
        Failure{Kind::kTransfer, errbuf[0] != '\0' ? errbuf : curl_easy_strerror(code)});
  }
  if (curl_easy_getinfo(curl, CURLINFO_ACTIVESOCKET, &kept->fd) != CURLE_OK ||
      kept->fd == CURL_SOCKET_BAD) {
    return std::unexpected(Failure{Kind::kTransfer, "the connection was lost as it was made"});
  }
  const int flags = ::fcntl(kept->fd, F_GETFL);
  if (flags < 0 || ::fcntl(kept->fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
    return std::unexpected(Failure{Kind::kSetup, std::strerror(errno)});
  }
  kept->TakeSession();
  return kept;
}

std::optional<Failure> CurlClient::Put(Kept& kept, std::string_view bytes, const Bound& bound,
                                       bool& lost) {
  lost = false;
  while (!bytes.empty() || kept.Unsent()) {
    if (auto failure = bound.Check(kept, 0)) return failure;
    size_t n = 0;
    const CURLcode code = kept.Send(bytes, n);
    if (code == CURLE_AGAIN) continue;  // the slice passed
    if (code != CURLE_OK) {
      lost = true;
      return Failure{Failure::Kind::kTransfer, curl_easy_strerror(code)};
    }
    bytes.remove_prefix(n);
  }
  return std::nullopt;
}

std::optional<Failure> CurlClient::Get(Kept& kept, ResponseReader& reader, const Bound& bound,
                                       bool& lost) {
  using Kind = Failure::Kind;
  lost = false;
  char buffer[16 * 1024];
  for (;;) {
    if (auto failure = bound.Check(kept, reader.received())) return failure;
    size_t n = 0;
    const CURLcode code = kept.Recv(buffer, sizeof buffer, n);
    if (code == CURLE_AGAIN) continue;  // the slice passed
    if (code != CURLE_OK) {
      lost = !reader.started();
      return Failure{lost ? Kind::kTransfer : Kind::kIncomplete, curl_easy_strerror(code)};
    }
    const auto state = reader.Feed(std::string_view(buffer, n));
    if (state == ResponseReader::State::kMore) continue;
    if (state == ResponseReader::State::kTooLong) return Failure{Kind::kTooLong, "body too long"};
    if (state == ResponseReader::State::kBad) {
      // n is 0 when the server closed the connection.
      lost = n == 0 && !reader.started();
      const Kind kind = n == 0 && !lost ? Kind::kIncomplete : Kind::kTransfer;
      return Failure{kind, reader.error()};
    }
    return std::nullopt;
  }
}

std::expected<Response, Failure> CurlClient::SendDirect(const Request& request,
                                                        const Target& target) {
  const Bound bound(TimeoutOf(request), cancelled_, request.stop);
  for (int attempt = 0;; ++attempt) {
    std::unique_ptr<Kept> kept = attempt == 0 ? TakeKept(target.origin) : nullptr;
    // A failure of a kept connection before any byte of the answer: the
    // server closed it while it was idle, and a fresh one takes the request.
    const bool reused = kept != nullptr;
    if (!kept) {
      auto made = Connect(request, target, bound);
      if (!made) return std::unexpected(std::move(made.error()));
      kept = std::move(*made);
    }

    // The head, with a small body behind it, in one write.
    thread_local std::string out;
    out.clear();
    AppendRequestHead(out, request, target);
    const bool inline_body = request.body && request.body->size() <= kInlineBody;
    if (inline_body) out.append(*request.body);
    bool lost = false;
    auto failure = Put(*kept, out, bound, lost);
    if (!failure && request.body && !inline_body) failure = Put(*kept, *request.body, bound, lost);
    if (failure && reused && lost) continue;
    if (failure) return std::unexpected(std::move(*failure));

    ResponseReader reader(request.maxBody > 0 ? request.maxBody : Response::kMaxBody,
                          request.refuseLonger, false);
    failure = Get(*kept, reader, bound, lost);
    if (failure && reused && lost) continue;
    if (failure) return std::unexpected(std::move(*failure));
    Response response;
    response.status = reader.status();
    response.body = std::move(reader.body());
    if (reader.keepAlive()) Keep(std::move(kept));
    return response;
  }
}

std::shared_ptr<const Target> CurlClient::AheadBytes(std::span<const Request* const> requests,
                                                     std::string& out) {
  if (requests.empty() || cancelled_) return nullptr;
  BlockSigpipe();
  out.clear();
  std::shared_ptr<const Target> first;
  for (const Request* request : requests) {
    auto target = PlainTarget(*request);
    if (!target || (first && target->origin != first->origin) ||
        (request->body && request->body->size() > kInlineBody)) {
      return nullptr;
    }
    AppendRequestHead(out, *request, *target);
    if (request->body) out.append(*request->body);
    if (!first) first = std::move(target);
  }
  return first;
}

bool CurlClient::SendAhead(std::span<const Request* const> requests) {
  thread_local std::string out;
  const std::shared_ptr<const Target> first = AheadBytes(requests, out);
  if (!first) return false;
  const Request& lead = *requests.front();
  const Bound bound(TimeoutOf(lead), cancelled_, lead.stop);
  auto ahead = std::make_unique<Ahead>();
  ahead->kept = TakeKept(first->origin);
  ahead->reused = ahead->kept != nullptr;
  if (!ahead->kept) {
    auto made = Connect(lead, *first, bound);
    if (!made) return false;  // each request fails, or not, its own way
    ahead->kept = std::move(*made);
  }
  bool lost = false;
  if (Put(*ahead->kept, out, bound, lost)) return false;  // closed; each request goes its own way
  // The answers come back to back while nothing is sent: each is
  // acknowledged at once, so that a server that holds a small write until
  // the one before it is acknowledged does not wait for the delayed
  // acknowledgement at every answer.
  const int one = 1;
  ::setsockopt(ahead->kept->fd, IPPROTO_TCP, TCP_QUICKACK, &one, sizeof one);
  ahead->waiting.assign(requests.begin(), requests.end());
  ahead->writes.assign(1, requests.size());
  std::lock_guard lock(mu_);
  ahead_.push_back(std::move(ahead));
  return true;
}

bool CurlClient::SendAfter(const Request& previous, std::span<const Request* const> requests) {
  thread_local std::string out;
  const std::shared_ptr<const Target> first = AheadBytes(requests, out);
  if (!first) return false;
  // Taken out while it is written to: the requests on it are the calling
  // task's, which reads none of them meanwhile.
  std::unique_ptr<Ahead> ahead;
  {
    std::lock_guard lock(mu_);
    for (auto it = ahead_.begin(); it != ahead_.end(); ++it) {
      const auto& waiting = (*it)->waiting;
      if (!waiting.empty() && waiting.back() == &previous) {
        ahead = std::move(*it);
        ahead_.erase(it);
        break;
      }
    }
  }
  if (!ahead) return false;
  if (ahead->kept->origin != first->origin) {
    std::lock_guard lock(mu_);
    ahead_.push_back(std::move(ahead));
    return false;
  }
  const Request& lead = *requests.front();
  const Bound bound(TimeoutOf(lead), cancelled_, lead.stop);
  bool lost = false;
  // A write that fails closes the connection: the requests waiting on it
  // go their own way, as after a failed read.
  if (Put(*ahead->kept, out, bound, lost)) return false;
  ahead->waiting.insert(ahead->waiting.end(), requests.begin(), requests.end());
  ahead->writes.push_back(requests.size());
  std::lock_guard lock(mu_);
  ahead_.push_back(std::move(ahead));
  return true;
}

void CurlClient::DropAhead(std::span<const Request* const> requests) {
  std::vector<std::unique_ptr<Ahead>> dropped;  // closed outside the lock
  std::lock_guard lock(mu_);
  std::erase_if(ahead_, [&](std::unique_ptr<Ahead>& ahead) {
    const bool holds = std::any_of(requests.begin(), requests.end(), [&](const Request* r) {
      return std::find(ahead->waiting.begin(), ahead->waiting.end(), r) != ahead->waiting.end();
    });
    if (holds) dropped.push_back(std::move(ahead));
    return holds;
  });
}

std::unique_ptr<CurlClient::Ahead> CurlClient::TakeAhead(const Request& request) {
  std::unique_ptr<Ahead> found;
  std::lock_guard lock(mu_);
  for (auto it = ahead_.begin(); it != ahead_.end(); ++it) {
    auto& waiting = (*it)->waiting;
    if (std::find(waiting.begin(), waiting.end(), &request) == waiting.end()) continue;
    // Out of turn, the answers before it would be read as its own: the
    // connection goes, and every request on it is sent again.
    if (waiting.front() == &request) found = std::move(*it);
    ahead_.erase(it);
    break;
  }
  return found;
}

std::optional<std::expected<Response, Failure>> CurlClient::ReadAhead(
    std::unique_ptr<Ahead> ahead, const Request& request) {
  const Bound bound(TimeoutOf(request), cancelled_, request.stop);
  ahead->waiting.pop_front();
  // The answers to the rest of the write that carried the request come
  // with its own, or soon after; those of later writes are not waited for.
  const size_t inWrite = ahead->writes.empty() ? 1 : ahead->writes.front();
  if (!ahead->writes.empty() && --ahead->writes.front() == 0) ahead->writes.pop_front();
  ResponseReader reader(request.maxBody > 0 ? request.maxBody : Response::kMaxBody,
                        request.refuseLonger, false);
  if (!ahead->waiting.empty()) reader.Followed();
  auto state = ResponseReader::State::kMore;
  if (!ahead->unread.empty()) state = reader.Feed(ahead->unread);
  std::optional<Failure> failure;
  bool lost = false;
  if (state == ResponseReader::State::kMore) {
    Kept& kept = *ahead->kept;
    const size_t known = reader.received() + kept.Buffered();
    const size_t all = kept.leastAnswer * inWrite;
    kept.Await(all > known ? all - known : 0);
    failure = Get(kept, reader, bound, lost);
    kept.Await(0);
  } else if (state == ResponseReader::State::kTooLong) {
    failure = Failure{Failure::Kind::kTooLong, "body too long"};
  } else if (state == ResponseReader::State::kBad) {
    failure = Failure{Failure::Kind::kTransfer, reader.error()};
  }
  // A connection lost before it brought any answer was most likely closed
  // by the server while it was idle: nothing was taken, the request goes
  // its own way.
  if (failure && lost && ahead->reused && !ahead->answered) return std::nullopt;
  if (failure) return std::unexpected(std::move(*failure));
  ahead->answered = true;
  ahead->unread.assign(reader.unread());
  const size_t answer = reader.received() - ahead->unread.size();
  size_t& least = ahead->kept->leastAnswer;
  least = least == 0 ? answer : std::min(least, answer);
  Response response;
  response.status = reader.status();
  response.body = std::move(reader.body());
  if (!reader.keepAlive()) return response;  // the rest go their own way
  if (!ahead->waiting.empty()) {
    std::lock_guard lock(mu_);
    ahead_.push_back(std::move(ahead));
  } else if (ahead->unread.empty()) {
    Keep(std::move(ahead->kept));
  }
  return response;
}

}  // namespace ostrel::utils::http
