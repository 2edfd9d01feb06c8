#pragma once

// HTTP requests and the client that sends them, over libcurl.

#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <atomic>
#include <chrono>
#include <expected>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel::utils::http {

// The most a request to an output's peer may take, connecting, sending and
// waiting for the whole answer included. A working store answers a bulk of
// the largest default batch (8 MiB) in a few seconds, even busy or over a
// slow link (8 MiB at 10 Mbit/s is about 7 s); a node that accepts and never
// answers holds a request this long and no longer. It is the connect
// time-out the transports already have and the hosted log service's own
// default, so every output gives up on a peer at the same point.
inline constexpr std::chrono::milliseconds kRequestTimeout{30000};

struct Header {
  std::string name;
  std::string value;
};

struct Request {
  std::string method;
  std::string url;
  std::vector<Header> headers;
  // The body; null for a request without one. Shared, so that a request can
  // be sent again without copying it.
  std::shared_ptr<const std::string> body;
  // The most bytes of the answer's body kept; 0: Response::kMaxBody. An
  // answer that lists what became of every part of a large request needs
  // more.
  size_t maxBody = 0;
  // The most this request may take, above zero; the client's own time-out
  // still bounds it. 0: the client's alone.
  std::chrono::milliseconds timeout{0};
  // Redirects followed, to http and https addresses only; 0: none, a
  // redirect is the answer.
  long maxRedirects = 0;
  // Above zero: a connection not made in this long, or a server that sends
  // nothing for this long, ends the exchange; a slow answer still goes on.
  // 0: the transport's connect time-out alone.
  std::chrono::seconds stall{0};
  // Whether a body longer than maxBody ends the exchange with kTooLong
  // instead of being cut there.
  bool refuseLonger = false;
  // A stop request aborts the exchange.
  std::stop_token stop;

  void AddHeader(std::string name, std::string value) {
    headers.push_back({std::move(name), std::move(value)});
  }
};

// A request to `url`, which must be an absolute http or https address;
// the error says why it is not one.
std::expected<Request, std::string> NewRequest(std::string method, std::string url,
                                               std::shared_ptr<const std::string> body = nullptr);

struct Response {
  long status = 0;
  // The start of the body: a server's answer is kept up to kMaxBody bytes
  // (or the request's maxBody) and the rest read and dropped, so that no
  // answer can fill the memory.
  std::string body;
  static constexpr size_t kMaxBody = 64 * 1024;
};

// Why a request got no answer, for a caller that words its own errors.
struct Failure {
  enum class Kind : uint8_t {
    kClosed,      // the client was cancelled
    kSetup,       // no transfer could be made for the request
    kBadURL,      // the address was refused before anything was sent
    kTransfer,    // the exchange failed
    kIncomplete,  // the answer broke off while it was read
    kTooLong,     // the body was longer than the request allows
  };
  Kind kind;
  std::string reason;  // libcurl's words, or the client's own
};

// Anything that sends a request and returns the server's answer.
class HTTPClient {
 public:
  virtual ~HTTPClient() = default;
  // Safe to call from several tasks at once.
  virtual std::expected<Response, std::string> Do(const Request& request) = 0;
  // Aborts the requests in progress and refuses later ones; for shutdown.
  virtual void Cancel() {}

  // Whether SendAhead sends anything.
  virtual bool CanSendAhead() const { return false; }
  // Writes `requests`, in this order, on one connection before any of them
  // is done, so that their Do calls, made in the same order by the same
  // task, only read each one's answer: one write, and one wait for the
  // server, for several requests. A request it could not send, or whose
  // connection is lost before any answer came on it, is sent by its own
  // Do; one whose earlier request failed on the connection, too. Returns
  // whether they were written.
  virtual bool SendAhead(std::span<const Request* const> requests) {
    (void)requests;
    return false;
  }
  // Writes `requests` as SendAhead does, on the connection that carries
  // `previous` (sent ahead, its answer not read yet) behind the requests
  // waiting on it, so that a server never waits for the task to read
  // before it has more. Returns whether they were written; when not, they
  // go as SendAhead had not sent them.
  virtual bool SendAfter(const Request& previous, std::span<const Request* const> requests) {
    (void)previous;
    (void)requests;
    return false;
  }
  // Closes the connection of any of `requests` that SendAhead sent and no
  // Do has read the answer of.
  virtual void DropAhead(std::span<const Request* const> requests) { (void)requests; }
};

// OpenSSL objects, freed with their owners.
struct X509Free {
  void operator()(X509* x) const { X509_free(x); }
};
struct PKeyFree {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
using X509Ptr = std::unique_ptr<X509, X509Free>;
using PKeyPtr = std::unique_ptr<EVP_PKEY, PKeyFree>;

// A set of trusted certificates: the system's roots (when `system`) and
// `certs` besides them.
struct CertPool {
  bool system = true;
  std::vector<X509Ptr> certs;
};

// A client certificate chain, leaf first, and its private key.
struct Certificate {
  std::vector<X509Ptr> chain;
  PKeyPtr key;
};

// The connection settings behind a client: proxies from the standard
// environment variables (never for loopback), 30 s to connect, TCP
// keep-alive every 30 s, 10 s for the TLS handshake, at most 100 idle
// connections closed after 90 s, HTTP/2 when a TLS server offers it (for
// the requests a CurlClient sends the full way; plain ones speak HTTP/1.1).
// The time-out of a whole request is the client's (CurlClient).
struct Transport {
  // The most a connection may take to be made; 0: libcurl's own.
  std::chrono::milliseconds connectTimeout{30000};
  // Whether idle connections are probed every 30 s.
  bool keepAlive = true;
  // Verification of the server's chain and host name.
  bool verify = true;
  // Trusted roots; null: the system's.
  std::shared_ptr<const CertPool> roots;
  // Presented to servers that ask for one; null: none.
  std::shared_ptr<const Certificate> clientCertificate;
};

struct Target;
class ResponseReader;

// A client over libcurl: a pool of easy handles, each keeping its
// connections alive, one handle per request in progress.
//
// A plain request (no redirects, no stall limit, no proxy on its way, an
// address that needs no rewriting) goes over a connection that libcurl
// makes (name resolution, proxies aside, TLS and its checks, time-outs)
// and that the client then keeps: it writes the HTTP/1.1 request and reads
// the answer itself, which costs a fraction of a full transfer. Such a
// connection is kept for the next plain request to the same server while
// both sides leave it open; one that the server closed while it was idle
// is replaced at once, once.
class CurlClient : public HTTPClient {
 public:
  // `timeout` above zero bounds each whole request, connecting included;
  // a request that takes longer fails with an error that says it timed out.
  // 0: no bound of the client's own.
  explicit CurlClient(std::shared_ptr<const Transport> transport,
                      std::chrono::milliseconds timeout = kRequestTimeout);
  ~CurlClient() override;
  CurlClient(const CurlClient&) = delete;
  CurlClient& operator=(const CurlClient&) = delete;

  // Fails with "<method> \"<url>\": <reason>", the address without user
  // information, or with the client's own reason alone.
  std::expected<Response, std::string> Do(const Request& request) override;
  // The same exchange, its failure told apart.
  std::expected<Response, Failure> Send(const Request& request);
  void Cancel() override;
  // For plain requests of one server whose bodies are at most 64 KiB.
  bool CanSendAhead() const override { return true; }
  bool SendAhead(std::span<const Request* const> requests) override;
  bool SendAfter(const Request& previous, std::span<const Request* const> requests) override;
  void DropAhead(std::span<const Request* const> requests) override;

 private:
  struct Kept;   // a connection kept for plain requests
  struct Ahead;  // requests sent on a kept connection, their answers not read yet
  class Bound;   // how long an exchange on a kept connection may go on

  void* Acquire();
  void* NewHandle() const;
  void Release(void* handle);
  // The bound of a request, its own and the client's.
  std::chrono::milliseconds TimeoutOf(const Request& request) const;
  std::expected<Response, Failure> SendDirect(const Request& request, const Target& target);
  std::unique_ptr<Kept> TakeKept(const std::string& origin);
  void Keep(std::unique_ptr<Kept> kept);
  // A new connection to `target`, made by libcurl.
  std::expected<std::unique_ptr<Kept>, Failure> Connect(const Request& request,
                                                        const Target& target, const Bound& bound);
  // Writes `bytes`; `lost` tells a failure of the connection itself.
  std::optional<Failure> Put(Kept& kept, std::string_view bytes, const Bound& bound, bool& lost);
  // Reads the rest of one answer into `reader`; `lost` tells a connection
  // that failed before any byte of it.
  std::optional<Failure> Get(Kept& kept, ResponseReader& reader, const Bound& bound, bool& lost);
  // The Ahead whose next request is `request`, taken out; one that holds it
  // further back is closed.
  std::unique_ptr<Ahead> TakeAhead(const Request& request);
  // The answer to `request` from its Ahead; none when it must be sent again.
  std::optional<std::expected<Response, Failure>> ReadAhead(std::unique_ptr<Ahead> ahead,
                                                            const Request& request);
  // The heads and bodies of `requests` in `out` (this task's buffer, made
  // empty first), and their common target; none when there are none, the
  // client is cancelled, or one of them cannot go the plain way. A write
  // ahead may follow: SIGPIPE is blocked.
  std::shared_ptr<const Target> AheadBytes(std::span<const Request* const> requests,
                                           std::string& out);

  std::shared_ptr<const Transport> transport_;
  std::chrono::milliseconds timeout_;
  std::atomic<bool> cancelled_ = false;
  std::mutex mu_;
  std::vector<void*> idle_;  // easy handles not in use; guarded by mu_
  std::vector<std::unique_ptr<Kept>> kept_;  // idle connections; guarded by mu_
  std::vector<std::unique_ptr<Ahead>> ahead_;  // guarded by mu_
};

}  // namespace ostrel::utils::http
