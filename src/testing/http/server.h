#pragma once

// A loopback HTTP(S) server for the tests of the outputs that post over
// HTTP: it records every request and answers with the status the test sets.
// Listens on 127.0.0.1 only.

#include <openssl/ssl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace ostrel::testing::http {

struct Received {
  std::string method;
  std::string path;
  std::vector<std::pair<std::string, std::string>> headers;  // names in lower case
  std::string body;
  bool clientCertificate = false;  // the client presented one (TLS)

  // The value of header `name` (any case); empty when absent.
  std::string Header(std::string_view name) const;
  // The names of the headers the sender chose, in the order received: all
  // but those an HTTP client adds of its own (Host, Content-Length, Accept,
  // User-Agent, Accept-Encoding).
  std::vector<std::string> OwnHeaders() const;
};

// PEM files made once per test program with the openssl command, in a
// temporary directory.
struct Files {
  std::string serverCert;  // self-signed, for 127.0.0.1 and ::1; its own CA
  std::string serverKey;
  std::string otherCert;   // a second self-signed certificate
  std::string clientCert;  // self-signed client certificate
  std::string clientKey;
  std::string noPem;       // a file without any PEM block
  std::string twoCerts;    // otherCert then serverCert
};
const Files& Certificates();

// An answer a handler gives instead of the set status and body.
struct Reply {
  int status = 200;
  std::string body;
};

class Server {
 public:
  // Sees every request before it is answered; no reply: the set status and
  // body answer it. Called on the connection's thread.
  using Handler = std::function<std::optional<Reply>(const Received&)>;

  struct Options {
    bool tls = false;
    // Demands a client certificate, trusting Files::clientCert.
    bool requireClientCert = false;
    // Keeps every request; off, only counts them (for benchmarks).
    bool keep = true;
    // With keep off, a body is counted as it streams in and a handler sees
    // only what came with the head; on, each body is read whole for the
    // handler, then dropped (for a benchmark's peer that counts what the
    // bodies hold).
    bool wholeBodies = false;
  };

  explicit Server(Options options);
  Server() : Server(Options{}) {}
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  uint16_t port() const { return port_; }
  // "127.0.0.1:<port>".
  std::string address() const;

  // Every answer from now on has this status (200 at first).
  void SetStatus(int status);
  // The next `n` answers have `status`, the later ones the set status.
  void FailNext(int n, int status);
  // The body of every answer.
  void SetReplyBody(std::string body);
  // Consulted for every request from now on; null: none. An answer to HEAD
  // carries its body's length but not the body.
  void SetHandler(Handler handler);
  // While on, every request is read and kept but never answered, as by a
  // node that accepts and then hangs; turned off, the held connections are
  // closed unanswered and later requests are answered again.
  void SetHang(bool hang);

  std::vector<Received> Requests();
  size_t Count();
  // The connections accepted so far.
  size_t Connections();
  // The lines of every body received: "\n"-separated entries.
  uint64_t BodyLines();
  // The processor time the server's own threads spent on the requests so
  // far, so that a benchmark can leave it out.
  std::chrono::nanoseconds CPUTime();
  bool WaitForRequests(size_t n, std::chrono::milliseconds timeout = std::chrono::seconds(10));

  // Closes the listener and every connection: the server is dead. Start
  // listens again on the same port.
  void Stop();
  void Start();

 private:
  void Listen();
  void Accept(std::stop_token stop);
  void Serve(int fd, std::stop_token stop);
  int NextStatus();

  Options options_;
  SSL_CTX* ctx_ = nullptr;
  uint16_t port_ = 0;
  int listener_ = -1;

  std::mutex mu_;
  std::condition_variable changed_;
  std::vector<Received> received_;  // guarded by mu_
  size_t count_ = 0;
  size_t connectionCount_ = 0;
  uint64_t lines_ = 0;
  std::chrono::nanoseconds cpu_{0};
  int status_ = 200;
  std::deque<int> next_;
  bool hang_ = false;
  std::string replyBody_ = "{\"ok\":true}";
  Handler handler_;
  std::vector<int> open_;  // connection sockets

  std::vector<std::jthread> connections_;  // guarded by mu_
  std::jthread acceptor_;
};

}  // namespace ostrel::testing::http
