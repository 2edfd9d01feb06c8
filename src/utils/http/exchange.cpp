/*
 * Turns an address into the place a connection goes to, writes the head of a request for it, and
 * reads the answer back through a small state machine. Split cuts the address into views and
 * refuses what it does not take as plain; DirectTarget builds owned strings from them, which
 * AppendRequestHead then writes out. On the way back, Feed adds bytes to pending_, Head waits for
 * a whole head and picks the phase that fits its framing, and Body moves through the phases until
 * the answer ends. at_ marks what both have consumed. A reader serves one answer, since nothing
 * resets its state.
 */
#include "utils/http/exchange.h"

#include <strings.h>

#include <algorithm>
#include <charconv>

namespace ostrel::utils::http {
namespace {

bool Lower(char c) { return c >= 'a' && c <= 'z'; }
bool Digit(char c) { return c >= '0' && c <= '9'; }

// Characters a path or query keeps as they are on either way.
bool PlainInTarget(char c) {
  if (Lower(c) || Digit(c) || (c >= 'A' && c <= 'Z')) return true;
  // '#' is not in the list, so an address with a fragment is refused in Split, as is one with a
  // space, a quote or a byte outside ASCII.
  switch (c) {
    case '/': case '?': case '=': case '&': case '%': case ':': case ',': case ';': case '+':
    case '*': case '@': case '!': case '$': case '\'': case '(': case ')': case '~': case '-':
    case '.': case '_':
      return true;
    default:
      return false;
  }
}

// Finds "." or ".." standing as a whole segment. In "/a/../b" the match at 2 leaves "./b", which
// counts; "/.well-known" leaves "well-known" and "/..." leaves "..", which do not.
bool DotSegments(std::string_view path) {
  for (size_t at = path.find("/."); at != std::string_view::npos; at = path.find("/.", at + 1)) {
    const std::string_view rest = path.substr(at + 2);
    if (rest.empty() || rest.front() == '/' || rest == "." || rest.starts_with("./")) return true;
  }
  return false;
}

bool Loopback(std::string_view host) {
  if (host == "localhost" || host == "[::1]") return true;
  if (!host.starts_with("127.")) return false;
  // The prefix alone is not enough: "127.example.com" is a name that may lead anywhere, so only
  // digits and dots may follow.
  return std::all_of(host.begin(), host.end(), [](char c) { return Digit(c) || c == '.'; });
}

bool IEquals(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

bool IContains(std::string_view text, std::string_view word) {
  // Adding to i, rather than subtracting the sizes, keeps the unsigned arithmetic from wrapping
  // when the text is shorter than the word.
  for (size_t i = 0; i + word.size() <= text.size(); ++i) {
    if (strncasecmp(text.data() + i, word.data(), word.size()) == 0) return true;
  }
  return false;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The parts of a plain address, as they stand in it.
struct Parts {
  std::string_view scheme;
  std::string_view host;
  std::string_view port;  // empty: the scheme's
  std::string_view path;
};

// The parts are views into `url` and must not outlive it. Upper case in the scheme or host is
// refused, not folded, and so is user information, because '@' is no host character.
std::optional<Parts> Split(std::string_view url) {
  const size_t sep = url.find("://");
  if (sep == std::string_view::npos) return std::nullopt;
  const std::string_view scheme = url.substr(0, sep);
  if (scheme != "http" && scheme != "https") return std::nullopt;
  const std::string_view rest = url.substr(sep + 3);
  const size_t end = rest.find_first_of("/?#");
  const std::string_view authority = rest.substr(0, end);
  std::string_view path = end == std::string_view::npos ? std::string_view() : rest.substr(end);
  if (authority.empty() || !std::all_of(path.begin(), path.end(), PlainInTarget)) {
    return std::nullopt;
  }
  // Only the path is searched, as dots after the '?' are plain data.
  if (DotSegments(path.substr(0, path.find('?')))) return std::nullopt;

  std::string_view host;
  std::string_view port;
  // An IPv6 address has colons of its own, so the port is looked for only after the bracket:
  // "[::1]:8080" gives host "[::1]", brackets kept, and port "8080".
  if (authority.front() == '[') {
    const size_t close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    host = authority.substr(0, close + 1);
    const std::string_view inside = host.substr(1, host.size() - 2);
    if (inside.empty() || !std::all_of(inside.begin(), inside.end(), [](char c) {
          return Digit(c) || (c >= 'a' && c <= 'f') || c == ':' || c == '.';
        })) {
      return std::nullopt;
    }
    const std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return std::nullopt;
      port = after.substr(1);
    }
  } else {
    const size_t colon = authority.find(':');
    host = authority.substr(0, colon);
    if (colon != std::string_view::npos) port = authority.substr(colon + 1);
    if (host.empty() || !std::all_of(host.begin(), host.end(), [](char c) {
          return Lower(c) || Digit(c) || c == '.' || c == '-';
        })) {
      return std::nullopt;
    }
  }
  // An empty port means that none was given, so "host:" has to be caught here, where the colon can
  // still be seen.
  if (authority.back() == ':') return std::nullopt;
  if (!port.empty()) {
    unsigned value = 0;
    // The whole text must be a number: "80x" or "b:80" stops early, and a value too large for the
    // type sets ec. A leading zero is refused because DirectTarget compares the port with the
    // default as text.
    const auto [ptr, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
    if (ec != std::errc() || ptr != port.data() + port.size() || value == 0 || value > 65535 ||
        port.front() == '0') {
      return std::nullopt;
    }
  }
  return Parts{scheme, host, port, path};
}

}  // namespace

std::optional<Target> DirectTarget(std::string_view url) {
  const auto parts = Split(url);
  if (!parts) return std::nullopt;
  const std::string_view defaultPort = parts->scheme == "https" ? "443" : "80";
  Target target;
  target.origin.append(parts->scheme).append("://").append(parts->host).append(":");
  target.origin.append(parts->port.empty() ? defaultPort : parts->port);
  target.host.append(parts->host);
  if (!parts->port.empty() && parts->port != defaultPort) target.host.append(":").append(parts->port);
  // A request line needs a path that starts with a slash: "?pretty" becomes "/?pretty".
  if (parts->path.empty() || parts->path.front() == '?') target.path = "/";
  target.path.append(parts->path);
  target.loopback = Loopback(parts->host);
  return target;
}

std::shared_ptr<const Target> KnownTarget(std::string_view url) {
  struct Last {
    bool known = false;
    std::string url;
    std::shared_ptr<const Target> target;
  };
  // One entry per thread needs no lock. A refused address is remembered too, as null, and a target
  // handed out earlier lives on with its holders after the entry is replaced.
  thread_local Last last;
  if (!last.known || last.url != url) {
    auto target = DirectTarget(url);
    last.target = target ? std::make_shared<const Target>(std::move(*target)) : nullptr;
    last.url.assign(url);
    last.known = true;
  }
  return last.target;
}

void AppendRequestHead(std::string& out, const Request& request, const Target& target) {
  out.append(request.method).append(" ").append(target.path).append(" HTTP/1.1\r\n");
  out.append("Host: ").append(target.host).append("\r\n");
  out.append("Accept: */*\r\n");
  for (const Header& header : request.headers) {
    out.append(header.name).append(":");
    if (!header.value.empty()) out.append(" ").append(header.value);
    out.append("\r\n");
  }
  // A body that is present but empty still sends "Content-Length: 0"; a null one sends no length
  // at all. The 24 characters hold any 64-bit size, which has at most 20 digits, so ec needs no
  // check.
  if (request.body) {
    char digits[24];
    const auto [ptr, ec] = std::to_chars(digits, digits + sizeof digits, request.body->size());
    out.append("Content-Length: ").append(digits, ptr).append("\r\n");
  }
  out.append("\r\n");
}

ResponseReader::State ResponseReader::Bad(std::string error) {
  error_ = std::move(error);
  // keepAlive_ starts true and is only ever cleared, so once an answer is bad its connection stays
  // marked as unusable.
  keepAlive_ = false;
  return State::kBad;
}

void ResponseReader::Keep(std::string_view data) {
  // The size is compared first so that the subtraction cannot wrap. With a limit of 10, pieces of
  // 6 and 6 bytes keep 6 and then 4.
  if (body_.size() < maxBody_) body_.append(data.substr(0, maxBody_ - body_.size()));
}

ResponseReader::State ResponseReader::Feed(std::string_view bytes) {
  if (bytes.empty()) {
    keepAlive_ = false;
    // Without a length or chunks, the close is the proper end of the body; in the other phases it
    // cuts the answer short.
    if (phase_ == Phase::kToClose) {
      phase_ = Phase::kDone;
      return State::kDone;
    }
    return Bad(received_ == 0 ? "Empty reply from server" : "the answer broke off");
  }
  received_ += bytes.size();
  // What was read is let go before more comes: the rest is at most a line
  // or a chunk's start, so an answer of many small pieces holds no more.
  if (at_ > 0) {
    // This moves the buffer's contents, so a view taken from unread() does not survive the next
    // Feed.
    pending_.erase(0, at_);
    at_ = 0;
  }
  pending_.append(bytes);
  return phase_ == Phase::kHead ? Head() : Body();
}

ResponseReader::State ResponseReader::Head() {
  // Nothing is parsed or consumed until the blank line is there, so a head that comes in pieces is
  // scanned again from its start. Each turn reads one head, with its own length and chunked flags,
  // so those of an interim answer do not reach the final one.
  for (;;) {
    // The head ends at the first empty line; lines end in LF, most often
    // after CR.
    const std::string_view text = std::string_view(pending_).substr(at_);
    size_t end = std::string_view::npos;
    size_t next = 0;
    for (size_t line = 0; line < text.size();) {
      const size_t lf = text.find('\n', line);
      if (lf == std::string_view::npos) break;
      const size_t length = lf - line - (lf > line && text[lf - 1] == '\r' ? 1 : 0);
      // A blank line at the very start does not end the head; it stays in front of the status
      // line, which then fails the check below.
      if (length == 0 && line > 0) {
        end = line;
        next = lf + 1;
        break;
      }
      line = lf + 1;
    }
    if (end == std::string_view::npos) {
      // Bounds pending_ when a server never sends the blank line.
      if (text.size() > kMaxHead) return Bad("Too large response headers");
      return State::kMore;
    }
    const std::string_view head = text.substr(0, end);
    // "HTTP/1.x NNN ..."
    if (head.size() < 12 || !head.starts_with("HTTP/1.") || !Digit(head[7]) || head[8] != ' ' ||
        !Digit(head[9]) || !Digit(head[10]) || !Digit(head[11])) {
      return Bad("the answer is not HTTP/1");
    }
    const bool http10 = head[7] == '0';
    status_ = (head[9] - '0') * 100 + (head[10] - '0') * 10 + (head[11] - '0');
    bool chunked = false;
    bool keepAliveAsked = false;
    std::optional<uint64_t> length;
    for (size_t line = head.find('\n'); line != std::string_view::npos;) {
      const size_t lf = head.find('\n', line + 1);
      std::string_view field = head.substr(line + 1, lf == std::string_view::npos ? head.npos : lf - line - 1);
      if (!field.empty() && field.back() == '\r') field.remove_suffix(1);
      line = lf;
      const size_t colon = field.find(':');
      if (colon == std::string_view::npos) continue;
      const std::string_view name = field.substr(0, colon);
      const std::string_view value = Trim(field.substr(colon + 1));
      if (IEquals(name, "Content-Length")) {
        uint64_t n = 0;
        const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
        if (ec != std::errc() || ptr != value.data() + value.size()) {
          return Bad("Invalid Content-Length: value");
        }
        length = n;
      } else if (IEquals(name, "Transfer-Encoding")) {
        chunked = IContains(value, "chunked");
      } else if (IEquals(name, "Connection")) {
        // "close" wins over "keep-alive" in either order, because the latter only spares an
        // HTTP/1.0 answer from being closed by default.
        if (IContains(value, "close")) keepAlive_ = false;
        if (IContains(value, "keep-alive")) keepAliveAsked = true;
      }
    }
    at_ += next;
    if (status_ >= 100 && status_ < 200) {
      if (status_ == 101) return Bad("the server switched protocols");
      continue;  // an interim answer; the final one follows
    }
    if (http10 && !keepAliveAsked) keepAlive_ = false;
    // These answers have no body whatever their headers say, so this comes before the framing
    // headers are looked at. Waiting for a declared length here would stall until the deadline or
    // a close. Chunked framing then goes before a length when both are given.
    if (head_ || status_ == 204 || status_ == 304) {
      phase_ = Phase::kDone;
    } else if (chunked) {
      phase_ = Phase::kChunkSize;
    } else if (length) {
      // The declared length alone decides: with a limit of 10 and a length of 100, the answer is
      // refused before any of its body is kept.
      if (refuseLonger_ && *length > maxBody_) return State::kTooLong;
      left_ = *length;
      phase_ = left_ == 0 ? Phase::kDone : Phase::kLength;
    } else {
      keepAlive_ = false;
      phase_ = Phase::kToClose;
    }
    return Body();
  }
}

ResponseReader::State ResponseReader::Body() {
  // Each turn handles one phase, until the bytes run out or the answer ends. "5", "hello", "0" and
  // a blank line, each ended by CRLF, go through kChunkSize, kChunkData, kChunkEnd, kChunkSize and
  // kTrailer to kDone.
  for (;;) {
    const std::string_view text = std::string_view(pending_).substr(at_);
    switch (phase_) {
      case Phase::kHead:
        return Head();
      // Followed() has to be called before the Feed that completes the answer, as a cleared
      // keepAlive_ is not set again.
      case Phase::kDone:
        // Bytes past the answer, unless another answer was due: the
        // connection is out of step.
        if (!text.empty() && !followed_) keepAlive_ = false;
        return State::kDone;
      case Phase::kToClose:
      case Phase::kLength:
      case Phase::kChunkData: {
        // Taking no more than left_ leaves later bytes in place: with 5 due and 8 at hand, 3 stay
        // for the next phase or the next answer.
        const size_t n = phase_ == Phase::kToClose
                             ? text.size()
                             : static_cast<size_t>(std::min<uint64_t>(left_, text.size()));
        // Chunked bodies and those that run to the close do not tell their total ahead, so it is
        // checked piece by piece. Nothing is cut while refuseLonger_ holds, so body_.size() is the
        // true count: a limit of 10 passes 10 bytes and refuses chunks of 6 and 5.
        if (refuseLonger_ && body_.size() + n > maxBody_) return State::kTooLong;
        Keep(text.substr(0, n));
        at_ += n;
        if (phase_ == Phase::kToClose) return State::kMore;
        left_ -= n;
        if (left_ > 0) return State::kMore;
        phase_ = phase_ == Phase::kLength ? Phase::kDone : Phase::kChunkEnd;
        break;
      }
      case Phase::kChunkSize:
      case Phase::kChunkEnd:
      case Phase::kTrailer: {
        const size_t lf = text.find('\n');
        // at_ has not moved, so a line that came in part is read again from its start with the
        // next bytes.
        if (lf == std::string_view::npos) {
          if (text.size() > kMaxHead) return Bad("Too large chunk line");
          return State::kMore;
        }
        std::string_view line = text.substr(0, lf);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        at_ += lf + 1;
        if (phase_ == Phase::kChunkEnd) {
          if (!line.empty()) return Bad("a chunk did not end where its size said");
          phase_ = Phase::kChunkSize;
        } else if (phase_ == Phase::kTrailer) {
          // Trailer fields are dropped unread; only the blank line after them ends the answer.
          if (line.empty()) phase_ = Phase::kDone;
        } else {
          // What follows ';' is an extension and is ignored: "1a;x=1" gives 26 bytes. A "0x"
          // prefix is refused, since parsing stops at the 'x', and so is a size that overflows 64
          // bits.
          const std::string_view digits = Trim(line.substr(0, line.find(';')));
          uint64_t size = 0;
          const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), size, 16);
          if (digits.empty() || ec != std::errc() || ptr != digits.data() + digits.size()) {
            return Bad("invalid chunk size");
          }
          left_ = size;
          phase_ = size == 0 ? Phase::kTrailer : Phase::kChunkData;
        }
        break;
      }
    }
  }
}

}  // namespace ostrel::utils::http
