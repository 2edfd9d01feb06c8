/*
 * Runs an HTTP/1.1 server on loopback, with TLS if asked, that records what clients send and
 * answers as the test dictates. One thread accepts, and each connection gets a thread of its own
 * that parses requests, asks the handler or else the queued and default statuses for an answer,
 * and writes it. The test's calls and these threads share their state under `mu_`, and `changed_`
 * wakes those who wait for requests or for the end of a hang. Stop joins all the threads, and
 * Start then listens again on the same port.
 */
#include "testing/http/server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <time.h>

#include <algorithm>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace ostrel::testing::http {
namespace {

// Counts the calling thread's CPU time alone, so only readings taken on the same thread may be
// subtracted.
std::chrono::nanoseconds ThreadCPU() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

void Run(const std::string& command) {
  if (std::system((command + " >/dev/null 2>&1").c_str()) != 0) {
    throw std::runtime_error("failed: " + command);
  }
}

std::string SelfSigned(const std::string& dir, const std::string& name) {
  const std::string base = dir + "/" + name;
  // Names both loopback addresses, since clients connect by IP and check the certificate against
  // it; -nodes leaves the key without a passphrase, so it loads with no prompt.
  Run("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2"
      " -subj /CN=ostrel-test-" + name + " -addext subjectAltName=IP:127.0.0.1,IP:::1"
      " -keyout " + base + "-key.pem -out " + base + "-cert.pem");
  return base;
}

// Reads from a connection, TLS or not; 0 at its end, -1 on error, -2 when
// nothing came within the socket's time-out.
ssize_t Read(int fd, SSL* ssl, char* buf, size_t n) {
  if (ssl == nullptr) {
    const ssize_t got = ::recv(fd, buf, n, 0);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return -2;
    return got;
  }
  // The socket's time-out shows up inside TLS as WANT_READ or as a system error with EAGAIN; both
  // mean "try again" and must not end the connection.
  const int got = SSL_read(ssl, buf, static_cast<int>(n));
  if (got > 0) return got;
  const int error = SSL_get_error(ssl, got);
  if (error == SSL_ERROR_ZERO_RETURN) return 0;
  if (error == SSL_ERROR_WANT_READ ||
      (error == SSL_ERROR_SYSCALL && (errno == EAGAIN || errno == EWOULDBLOCK))) {
    return -2;
  }
  return -1;
}

bool WriteAll(int fd, SSL* ssl, std::string_view bytes) {
  while (!bytes.empty()) {
    // A plain send can suppress SIGPIPE by flag, SSL_write cannot, which is why Serve blocks the
    // signal for its thread.
    const ssize_t put = ssl != nullptr ? SSL_write(ssl, bytes.data(), static_cast<int>(bytes.size()))
                                       : ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (put <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(put));
  }
  return true;
}

const char* Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return "Status";
  }
}

}  // namespace

std::string Received::Header(std::string_view name) const {
  // Serve stores header names in lower case, so only the name asked for needs lowering. The first
  // match wins, and a missing header reads the same as an empty one.
  const std::string wanted = Lower(name);
  for (const auto& [key, value] : headers) {
    if (key == wanted) return value;
  }
  return "";
}

std::vector<std::string> Received::OwnHeaders() const {
  static constexpr std::string_view kClients[] = {"host", "content-length", "accept",
                                                  "user-agent", "accept-encoding"};
  std::vector<std::string> names;
  for (const auto& [key, value] : headers) {
    if (std::find(std::begin(kClients), std::end(kClients), key) == std::end(kClients)) {
      names.push_back(key);
    }
  }
  return names;
}

const Files& Certificates() {
  // Made once per process at the first call; later calls, from whichever thread, get the same
  // files.
  static const Files files = [] {
    std::string pattern = std::filesystem::temp_directory_path() / "ostrel-httptest-XXXXXX";
    const std::string dir = mkdtemp(pattern.data());
    Files f;
    const std::string server = SelfSigned(dir, "server");
    const std::string other = SelfSigned(dir, "other");
    const std::string client = SelfSigned(dir, "client");
    f.serverCert = server + "-cert.pem";
    f.serverKey = server + "-key.pem";
    f.otherCert = other + "-cert.pem";
    f.clientCert = client + "-cert.pem";
    f.clientKey = client + "-key.pem";
    f.noPem = dir + "/no-pem.txt";
    std::ofstream(f.noPem) << "this file holds no certificate\n";
    f.twoCerts = dir + "/two.pem";
    std::ofstream two(f.twoCerts);
    // The server's certificate comes second, so a client that loads only the first one of this
    // file does not trust the server.
    two << std::ifstream(f.otherCert).rdbuf() << std::ifstream(f.serverCert).rdbuf();
    return f;
  }();
  return files;
}

Server::Server(Options options) : options_(options) {
  if (options_.tls) {
    const Files& files = Certificates();
    ctx_ = SSL_CTX_new(TLS_server_method());
    if (SSL_CTX_use_certificate_chain_file(ctx_, files.serverCert.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(ctx_, files.serverKey.c_str(), SSL_FILETYPE_PEM) != 1) {
      throw std::runtime_error("test server: cannot load its certificate");
    }
    // A TLS record comes in one read, not its header and then its body:
    // a sender that waits for each answer waits a read less. Serve never
    // waits on the socket itself, so what is read ahead is never missed.
    SSL_CTX_set_read_ahead(ctx_, 1);
    if (options_.requireClientCert) {
      // The client's certificate is self-signed, so it serves as its own authority here.
      SSL_CTX_load_verify_locations(ctx_, files.clientCert.c_str(), nullptr);
      SSL_CTX_set_verify(ctx_, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
    }
  }
  // Comes last because it starts the accepting thread, whose connections use the TLS context.
  Listen();
}

Server::~Server() {
  // The connection threads use the context until they are joined, so it is freed only afterwards.
  Stop();
  if (ctx_ != nullptr) SSL_CTX_free(ctx_);
}

std::string Server::address() const { return "127.0.0.1:" + std::to_string(port_); }

void Server::Listen() {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // Lets a restart bind its old port while connections of the earlier run still linger in
  // TIME_WAIT.
  const int one = 1;
  ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_port = htons(port_);
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 ||
      ::listen(listener_, 64) != 0) {
    throw std::runtime_error("test server: cannot listen");
  }
  socklen_t length = sizeof at;
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&at), &length);
  // Kept across Stop, so that a later Start binds the same port and clients can reconnect to the
  // same address.
  port_ = ntohs(at.sin_port);
  acceptor_ = std::jthread([this](std::stop_token stop) { Accept(stop); });
}

void Server::Start() {
  if (listener_ < 0) Listen();
}

void Server::Stop() {
  // The acceptor goes first: after its join nobody polls the listener or adds connections.
  if (acceptor_.joinable()) {
    acceptor_.request_stop();
    acceptor_.join();
  }
  if (listener_ >= 0) ::close(listener_);
  listener_ = -1;
  std::vector<std::jthread> connections;
  {
    std::lock_guard lock(mu_);
    // Shutting the sockets down wakes threads blocked on them. It happens under the lock because
    // Serve removes and closes its descriptor under the same lock, so no number here can belong to
    // a newer file.
    for (int fd : open_) ::shutdown(fd, SHUT_RDWR);
    connections.swap(connections_);
  }
  for (auto& connection : connections) connection.request_stop();
  // Joins the threads, outside the lock, since each takes `mu_` on its way out and would otherwise
  // never finish.
  connections.clear();
}

void Server::Accept(std::stop_token stop) {
  while (!stop.stop_requested()) {
    pollfd p{listener_, POLLIN, 0};
    // Wakes every 20 ms to notice a stop; the 50 ms receive time-out below does the same for
    // Serve.
    if (::poll(&p, 1, 20) <= 0) continue;
    const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    timeval timeout{0, 50000};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    // Each answer leaves as it is written, as from the services the kit
    // stands for, not held back until the client acknowledges the one
    // before it.
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    // Held until both lists have the connection, so a thread that ends at once still finds its
    // descriptor in `open_`.
    std::lock_guard lock(mu_);
    ++connectionCount_;
    open_.push_back(fd);
    connections_.emplace_back([this, fd](std::stop_token s) { Serve(fd, s); });
  }
}

int Server::NextStatus() {
  std::lock_guard lock(mu_);
  // Statuses queued by FailNext go first, one per request. Requests answered by a handler do not
  // come here and use none up.
  if (!next_.empty()) {
    const int status = next_.front();
    next_.pop_front();
    return status;
  }
  return status_;
}

void Server::Serve(int fd, std::stop_token stop) {
  sigset_t pipe;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
  SSL* ssl = nullptr;
  bool ok = true;
  bool clientCert = false;
  if (ctx_ != nullptr) {
    ssl = SSL_new(ctx_);
    SSL_set_fd(ssl, fd);
    int accepted;
    // A handshake read that times out is retried until a stop; other errors leave `accepted`
    // unequal to 1, and the connection closes without a request.
    while ((accepted = SSL_accept(ssl)) != 1 && !stop.stop_requested()) {
      const int error = SSL_get_error(ssl, accepted);
      if (!(error == SSL_ERROR_WANT_READ ||
            (error == SSL_ERROR_SYSCALL && (errno == EAGAIN || errno == EWOULDBLOCK)))) {
        break;
      }
    }
    ok = accepted == 1;
    if (ok) {
      X509* peer = SSL_get1_peer_certificate(ssl);
      clientCert = peer != nullptr;
      X509_free(peer);
    }
  }
  std::string in;
  // Answers not written yet: those to requests that came in with others
  // behind them leave together once the requests read are all handled, as
  // a server that writes what it has for a connection before it waits on it.
  std::string pending;
  const auto flush = [&]() {
    const bool written = pending.empty() || WriteAll(fd, ssl, pending);
    pending.clear();
    return written;
  };
  // Reads straight behind what `in` holds. The room is not filled first:
  // `want` may be the rest of a body of megabytes, of which a read brings
  // a few kilobytes at a time.
  const auto readMore = [&](size_t want) -> ssize_t {
    // Answers go out before any wait for input, as the client may be holding its next request
    // until it has them.
    if (!flush()) return -1;
    const size_t at = in.size();
    ssize_t got = 0;
    in.resize_and_overwrite(at + want, [&](char* bytes, size_t) {
      got = Read(fd, ssl, bytes + at, want);
      // A time-out or error is negative and adds nothing, so `in` keeps its old length.
      return at + static_cast<size_t>(std::max<ssize_t>(got, 0));
    });
    return got;
  };
  size_t searched = 0;  // bytes of `in` known to hold no header end
  auto counted = ThreadCPU();
  while (ok && !stop.stop_requested()) {
    const size_t end = in.find("\r\n\r\n", searched);
    if (end == std::string::npos) {
      // The last three bytes may begin a header end that the next read completes: with 100 bytes
      // ending in "\r\n\r", the search resumes at 97 and finds it there.
      searched = in.size() < 3 ? 0 : in.size() - 3;
      const ssize_t got = readMore(65536);
      if (got == -2) continue;
      if (got <= 0) break;
      continue;
    }
    searched = 0;
    Received request;
    request.clientCertificate = clientCert;
    std::string_view head(in.data(), end);
    const size_t lineEnd = head.find("\r\n");
    const std::string_view line = head.substr(0, lineEnd);
    // For "POST /_bulk HTTP/1.1" the spaces are at 4 and 11, so the path is the 6 characters from
    // 5.
    const size_t sp1 = line.find(' ');
    const size_t sp2 = line.find(' ', sp1 + 1);
    request.method = std::string(line.substr(0, sp1));
    request.path = std::string(line.substr(sp1 + 1, sp2 - sp1 - 1));
    size_t length = 0;
    for (size_t at = lineEnd == std::string_view::npos ? head.size() : lineEnd + 2; at < head.size();) {
      size_t next = head.find("\r\n", at);
      if (next == std::string_view::npos) next = head.size();
      const std::string_view header = head.substr(at, next - at);
      const size_t colon = header.find(':');
      if (colon != std::string_view::npos) {
        std::string name = Lower(header.substr(0, colon));
        std::string_view value = header.substr(colon + 1);
        while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
        // The only source of the body's length; without this header the body is taken as empty.
        if (name == "content-length") length = std::stoul(std::string(value));
        request.headers.emplace_back(std::move(name), std::string(value));
      }
      at = next + 2;
    }
    // Without keeping bodies, a body is counted as it streams in.
    uint64_t streamedLines = 0;
    // Streamed bytes are not stored, so a handler that needs the whole body needs `wholeBodies` or
    // `keep`.
    if (!options_.keep && !options_.wholeBodies && in.size() < end + 4 + length) {
      size_t missing = end + 4 + length - in.size();
      std::string chunk(std::min<size_t>(missing, 1 << 20), '\0');
      if (!flush()) break;
      while (missing > 0 && !stop.stop_requested()) {
        const ssize_t got = Read(fd, ssl, chunk.data(), std::min(missing, chunk.size()));
        if (got == -2) continue;
        if (got <= 0) {
          ok = false;
          break;
        }
        for (const char* at = chunk.data(); (at = static_cast<const char*>(std::memchr(
                                                 at, '\n', static_cast<size_t>(chunk.data() + got - at)))) != nullptr;
             ++at) {
          ++streamedLines;
        }
        missing -= static_cast<size_t>(got);
      }
      // With `end` 96, 300 bytes read and a Content-Length of 1000, 800 bytes were streamed and
      // `length` becomes 200, so the steps below neither wait for the streamed part nor erase it
      // from `in`.
      length = in.size() - end - 4;  // what was read with the head
    }
    while (in.size() < end + 4 + length && !stop.stop_requested()) {
      const ssize_t got = readMore(end + 4 + length - in.size());
      if (got == -2) continue;
      if (got <= 0) {
        ok = false;
        break;
      }
    }
    if (!ok || stop.stop_requested()) break;
    const std::string_view body(in.data() + end + 4, length);
    uint64_t lines = streamedLines;
    if (!body.empty() || lines > 0) {
      // The count is the newlines plus one: "a\nb" gives 2 and "a\nb\n" gives 3.
      lines += 1;
      for (const char* at = body.data(); (at = static_cast<const char*>(std::memchr(
                                              at, '\n', static_cast<size_t>(body.data() + body.size() - at)))) != nullptr;
           ++at) {
        ++lines;
      }
    }
    if (options_.keep) request.body = std::string(body);
    Handler handler;
    {
      std::unique_lock lock(mu_);
      // A hung request is counted and recorded but gets no answer: when the hang or the server
      // ends, its connection closes.
      if (hang_) {
        flush();
        ++count_;
        if (options_.keep) received_.push_back(std::move(request));
        changed_.notify_all();
        while (hang_ && !stop.stop_requested()) changed_.wait_for(lock, std::chrono::milliseconds(20));
        break;
      }
      // Copied so that it runs without the lock: it may take its time or call the server's methods
      // while other connections go on.
      handler = handler_;
    }
    if (handler && !options_.keep) request.body = std::string(body);
    std::optional<Reply> handled;
    if (handler) handled = handler(request);
    // `body` points into `in` and is invalid from here on; what follows in `in` is the next
    // request.
    in.erase(0, end + 4 + length);
    // NextStatus locks `mu_` itself, so it is called before the block below takes it.
    const int status = handled ? handled->status : NextStatus();
    std::string reply;
    {
      std::lock_guard lock(mu_);
      const std::string& replyBody = handled ? handled->body : replyBody_;
      reply = "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) +
              "\r\nContent-Type: application/json\r\nContent-Length: " +
              std::to_string(replyBody.size()) + "\r\n\r\n";
      if (request.method != "HEAD") reply += replyBody;
      // Counted and recorded before the answer is written, so a test that has the answer also
      // finds the request.
      ++count_;
      lines_ += lines;
      const auto now = ThreadCPU();
      cpu_ += now - counted;
      counted = now;
      if (options_.keep) received_.push_back(std::move(request));
    }
    changed_.notify_all();
    pending += reply;
    // With more input at hand the answer waits in `pending`; if that input turns out to be only
    // part of a request, readMore sends it before reading on.
    if (in.empty() && (ssl == nullptr || SSL_pending(ssl) == 0) && !flush()) break;
  }
  if (ssl != nullptr) SSL_free(ssl);
  std::lock_guard lock(mu_);
  std::erase(open_, fd);
  ::close(fd);
}

void Server::SetStatus(int status) {
  std::lock_guard lock(mu_);
  status_ = status;
}

// With a default of 200, FailNext(2, 503) gives the next three requests without a handler's answer
// 503, 503 and 200, whichever connections they come on.
void Server::FailNext(int n, int status) {
  std::lock_guard lock(mu_);
  for (int i = 0; i < n; ++i) next_.push_back(status);
}

void Server::SetHang(bool hang) {
  {
    std::lock_guard lock(mu_);
    hang_ = hang;
  }
  changed_.notify_all();
}

// A request whose thread has already copied the old handler is still answered by it.
void Server::SetHandler(Handler handler) {
  std::lock_guard lock(mu_);
  handler_ = std::move(handler);
}

void Server::SetReplyBody(std::string body) {
  std::lock_guard lock(mu_);
  replyBody_ = std::move(body);
}

// Stays empty unless `keep` is on, whereas Count() grows either way.
std::vector<Received> Server::Requests() {
  std::lock_guard lock(mu_);
  return received_;
}

size_t Server::Count() {
  std::lock_guard lock(mu_);
  return count_;
}

size_t Server::Connections() {
  std::lock_guard lock(mu_);
  return connectionCount_;
}

std::chrono::nanoseconds Server::CPUTime() {
  std::lock_guard lock(mu_);
  return cpu_;
}

uint64_t Server::BodyLines() {
  std::lock_guard lock(mu_);
  return lines_;
}

bool Server::WaitForRequests(size_t n, std::chrono::milliseconds timeout) {
  std::unique_lock lock(mu_);
  // `n` is a total, not a number of new requests: after 3, waiting for two more takes `n` = 5.
  return changed_.wait_for(lock, timeout, [&] { return count_ >= n; });
}

}  // namespace ostrel::testing::http
