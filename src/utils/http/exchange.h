#pragma once

// The HTTP/1.1 exchange a client writes and reads itself on a kept-alive
// connection: where a request goes, its head, and the reading of the
// answer as its bytes come in.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "utils/http/client.h"

namespace ostrel::utils::http {

// Where an absolute http or https address leads.
struct Target {
  std::string origin;  // "<scheme>://<host>[:<port>]": what a connection is made to
  std::string host;    // the Host header: the authority as written, without a default port
  std::string path;    // the path and query, "/" when the address has none
  bool loopback = false;  // the host is 127.0.0.0/8, ::1 or localhost
};

// The target of `url`, or nothing when its address holds anything that the
// full client would rewrite or treat apart (user information, a fragment,
// dot segments, characters it would encode): such a request goes the
// full way, so that what the server receives never depends on the way.
std::optional<Target> DirectTarget(std::string_view url);
// DirectTarget of `url`, shared; null when it has none. Each thread keeps
// the target of the last address it asked for: a worker sends every batch
// to the same address, which then is parsed once, not at every request.
std::shared_ptr<const Target> KnownTarget(std::string_view url);

// The request line and headers of `request` to `target`, ending in the
// blank line: Host, Accept and the request's own headers in their order (a
// header of no value sent as a name and a colon), then the body's length.
void AppendRequestHead(std::string& out, const Request& request, const Target& target);

// Reads one answer from the bytes as they come. Status lines and headers
// are bounded; the body is kept up to `maxBody` bytes (beyond that cut, or
// refused when `refuseLonger`) and the rest read and dropped.
class ResponseReader {
 public:
  enum class State : uint8_t {
    kMore,     // the answer is not complete yet
    kDone,     // the answer is complete
    kTooLong,  // the body is longer than allowed
    kBad,      // not an HTTP/1 answer
  };

  ResponseReader(size_t maxBody, bool refuseLonger, bool head)
      : maxBody_(maxBody), refuseLonger_(refuseLonger), head_(head) {}

  // Takes the next bytes of the connection; `bytes` empty: the server
  // closed it.
  State Feed(std::string_view bytes);

  // Once done.
  long status() const { return status_; }
  std::string& body() { return body_; }
  // Whether the connection can carry another exchange.
  bool keepAlive() const { return keepAlive_; }
  // What went wrong, for kBad.
  const std::string& error() const { return error_; }
  // Whether any byte of the answer came.
  bool started() const { return received_ > 0; }
  // Once done: the bytes that came after the answer, which belong to the
  // next one when more requests were sent ahead (see Followed).
  std::string_view unread() const { return std::string_view(pending_).substr(at_); }
  // Bytes after the answer are the next answer's, not a connection out of
  // step.
  void Followed() { followed_ = true; }
  uint64_t received() const { return received_; }

  // The most bytes the head of an answer may take.
  static constexpr size_t kMaxHead = 100 * 1024;

 private:
  enum class Phase : uint8_t { kHead, kLength, kChunkSize, kChunkData, kChunkEnd, kTrailer, kToClose, kDone };

  State Head();
  State Body();
  State Bad(std::string error);
  void Keep(std::string_view data);

  const size_t maxBody_;
  const bool refuseLonger_;
  const bool head_;
  Phase phase_ = Phase::kHead;
  std::string pending_;  // bytes not yet consumed
  size_t at_ = 0;        // how much of pending_ is consumed
  uint64_t left_ = 0;    // body bytes (or chunk bytes) still to come
  uint64_t received_ = 0;
  long status_ = 0;
  bool keepAlive_ = true;
  bool followed_ = false;
  std::string body_;
  std::string error_;
};

}  // namespace ostrel::utils::http
