#include "utils/http/exchange.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace ostrel::utils::http {
namespace {

using State = ResponseReader::State;

TEST(DirectTarget, SplitsAPlainAddressAndRefusesWhatTheFullWayWouldRewrite) {
  struct Case {
    std::string_view url;
    std::optional<Target> want;  // nullopt: the full way
  };
  const Case cases[] = {
      {"https://127.0.0.1:8088/services/collector",
       Target{"https://127.0.0.1:8088", "127.0.0.1:8088", "/services/collector", true}},
      {"http://es.example.com:9200/_bulk?refresh=false",
       Target{"http://es.example.com:9200", "es.example.com:9200", "/_bulk?refresh=false", false}},
      // The default port stays out of the Host header.
      {"https://splunk.example.com:443/x",
       Target{"https://splunk.example.com:443", "splunk.example.com", "/x", false}},
      {"http://localhost", Target{"http://localhost:80", "localhost", "/", true}},
      {"http://[::1]:9200?pretty", Target{"http://[::1]:9200", "[::1]:9200", "/?pretty", true}},
      {"http://user:secret@127.0.0.1:9200/", std::nullopt},
      {"http://127.0.0.1:9200/a#b", std::nullopt},
      {"http://127.0.0.1:9200/a/../b", std::nullopt},
      {"http://127.0.0.1:9200/a/.", std::nullopt},
      {"http://127.0.0.1:9200/a b", std::nullopt},
      {"http://Example.com/", std::nullopt},
      {"http://127.0.0.1:/", std::nullopt},
      {"http://127.0.0.1:99999/", std::nullopt},
      {"http://127.0.0.1:0080/", std::nullopt},
      {"ftp://127.0.0.1/", std::nullopt},
      {"127.0.0.1:9200/", std::nullopt},
      {"http:///path", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto got = DirectTarget(c.url);
    ASSERT_EQ(got.has_value(), c.want.has_value()) << c.url;
    if (!got) continue;
    EXPECT_EQ(got->origin, c.want->origin) << c.url;
    EXPECT_EQ(got->host, c.want->host) << c.url;
    EXPECT_EQ(got->path, c.want->path) << c.url;
    EXPECT_EQ(got->loopback, c.want->loopback) << c.url;
  }
}

// A thread keeps the target of the last address it asked for: whatever
// came before, each address gets its own, and a target already handed out
// stays as it was.
TEST(KnownTarget, GivesEachAddressItsOwnTargetWhateverWasAskedBefore) {
  const std::string_view urls[] = {
      "https://127.0.0.1:8088/services/collector",
      "https://127.0.0.1:8089/services/collector",
      "http://user:secret@127.0.0.1:9200/",
      "http://localhost",
  };
  for (const std::string_view before : urls) {
    for (const std::string_view url : urls) {
      const std::shared_ptr<const Target> held = KnownTarget(before);
      for (int again = 0; again < 2; ++again) {
        const auto want = DirectTarget(url);
        const auto got = KnownTarget(url);
        ASSERT_EQ(got != nullptr, want.has_value()) << before << " then " << url;
        if (!got) continue;
        EXPECT_EQ(got->origin, want->origin) << before << " then " << url;
        EXPECT_EQ(got->host, want->host) << before << " then " << url;
        EXPECT_EQ(got->path, want->path) << before << " then " << url;
      }
      const auto first = DirectTarget(before);
      ASSERT_EQ(held != nullptr, first.has_value()) << before;
      if (held) {
        EXPECT_EQ(held->origin, first->origin) << before << " then " << url;
      }
    }
  }
}

TEST(AppendRequestHead, WritesTheRequestLineHostAcceptTheOwnHeadersAndTheLength) {
  const Target target{"https://127.0.0.1:8088", "127.0.0.1:8088", "/services/collector", true};
  Request post;
  post.method = "POST";
  post.body = std::make_shared<const std::string>("0123456789");
  post.AddHeader("Authorization", "Splunk token");
  post.AddHeader("X-Empty", "");
  std::string out = "kept|";
  AppendRequestHead(out, post, target);
  EXPECT_EQ(out,
            "kept|POST /services/collector HTTP/1.1\r\n"
            "Host: 127.0.0.1:8088\r\n"
            "Accept: */*\r\n"
            "Authorization: Splunk token\r\n"
            "X-Empty:\r\n"
            "Content-Length: 10\r\n"
            "\r\n");

  // Without a body there is no length; an empty body has one of 0.
  Request get;
  get.method = "GET";
  out.clear();
  AppendRequestHead(out, get, target);
  EXPECT_EQ(out, "GET /services/collector HTTP/1.1\r\nHost: 127.0.0.1:8088\r\nAccept: */*\r\n\r\n");
  post.body = std::make_shared<const std::string>();
  out.clear();
  AppendRequestHead(out, post, target);
  EXPECT_NE(out.find("\r\nContent-Length: 0\r\n\r\n"), std::string::npos) << out;
}

struct ReadCase {
  std::string_view name;
  std::string_view answer;  // what the server sends
  bool closes;              // then it closes the connection
  size_t maxBody;
  bool refuseLonger;
  State want;
  long status;
  std::string_view body;
  bool keepAlive;
};

// Feeds `c.answer` in pieces of `step` bytes (0: whole) and the close, if
// any; the last state.
State Read(ResponseReader& reader, const ReadCase& c, size_t step) {
  std::string_view rest = c.answer;
  State state = State::kMore;
  while (!rest.empty() && state == State::kMore) {
    const size_t n = step == 0 ? rest.size() : std::min(step, rest.size());
    state = reader.Feed(rest.substr(0, n));
    rest.remove_prefix(n);
  }
  if (state == State::kMore && c.closes) state = reader.Feed({});
  return state;
}

TEST(ResponseReader, ReadsEveryFormOfAnswerHoweverItsBytesArrive) {
  const ReadCase cases[] = {
      {"a length", "HTTP/1.1 200 OK\r\nContent-Length: 27\r\n\r\n{\"text\":\"Success\",\"code\":0}",
       false, 1024, false, State::kDone, 200, R"({"text":"Success","code":0})", true},
      {"status 400 with a body", "HTTP/1.1 400 Bad Request\r\ncontent-length: 2\r\n\r\nno", false,
       1024, false, State::kDone, 400, "no", true},
      {"chunks, an extension and a trailer",
       "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4;x=y\r\nWiki\r\n5\r\npedia\r\n0\r\n"
       "Trailer: t\r\n\r\n",
       false, 1024, false, State::kDone, 200, "Wikipedia", true},
      {"an interim answer first", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 201 Created\r\nContent-Length: 1\r\n\r\nx",
       false, 1024, false, State::kDone, 201, "x", true},
      {"the server closes after it", "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 1\r\n\r\nx",
       false, 1024, false, State::kDone, 200, "x", false},
      {"HTTP/1.0 closes by default", "HTTP/1.0 200 OK\r\nContent-Length: 1\r\n\r\nx", false, 1024,
       false, State::kDone, 200, "x", false},
      {"HTTP/1.0 asking to keep it", "HTTP/1.0 200 OK\r\nConnection: Keep-Alive\r\nContent-Length: 1\r\n\r\nx",
       false, 1024, false, State::kDone, 200, "x", true},
      {"no length: the body runs to the close", "HTTP/1.1 200 OK\r\n\r\nuntil the end", true, 1024,
       false, State::kDone, 200, "until the end", false},
      {"no body for 204", "HTTP/1.1 204 No Content\r\n\r\n", false, 1024, false, State::kDone, 204, "",
       true},
      {"bare line feeds", "HTTP/1.1 200 OK\nContent-Length: 2\n\nok", false, 1024, false,
       State::kDone, 200, "ok", true},
      {"a body past the limit is cut", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n0123456789",
       false, 4, false, State::kDone, 200, "0123", true},
      {"a longer body refused by its length", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n0123456789",
       false, 4, true, State::kTooLong, 200, "", false},
      {"longer chunks refused", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n3\r\ndef\r\n0\r\n\r\n",
       false, 4, true, State::kTooLong, 200, "abc", true},
      {"not HTTP", "SSH-2.0-OpenSSH_9.2\r\n\r\n", false, 1024, false, State::kBad, 0, "", false},
      {"a bad length", "HTTP/1.1 200 OK\r\nContent-Length: 1x\r\n\r\n", false, 1024, false, State::kBad,
       200, "", false},
      {"a bad chunk size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", false, 1024,
       false, State::kBad, 200, "", false},
      {"closed within the body", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n01234", true, 1024,
       false, State::kBad, 200, "01234", false},
      {"closed before a byte", "", true, 1024, false, State::kBad, 0, "", false},
  };
  for (const ReadCase& c : cases) {
    for (size_t step : {size_t{0}, size_t{1}, size_t{7}}) {
      ResponseReader reader(c.maxBody, c.refuseLonger, false);
      const State got = Read(reader, c, step);
      const std::string where = std::string(c.name) + " in pieces of " + std::to_string(step);
      ASSERT_EQ(got, c.want) << where << ": " << reader.error();
      if (got == State::kBad || got == State::kTooLong) continue;
      EXPECT_EQ(reader.status(), c.status) << where;
      EXPECT_EQ(reader.body(), c.body) << where;
      EXPECT_EQ(reader.keepAlive(), c.keepAlive) << where;
    }
  }
}

TEST(ResponseReader, AHeadWithoutEndIsBounded) {
  ResponseReader reader(1024, false, false);
  std::string head = "HTTP/1.1 200 OK\r\nX: ";
  head.append(ResponseReader::kMaxHead, 'a');
  EXPECT_EQ(reader.Feed(head), State::kBad);
  EXPECT_FALSE(reader.keepAlive());
}

// A server that sends more than its answer is out of step with the
// requests: its connection is not used again.
TEST(ResponseReader, BytesPastTheAnswerEndTheConnection) {
  ResponseReader reader(1024, false, false);
  EXPECT_EQ(reader.Feed("HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nxHTTP/1.1"), State::kDone);
  EXPECT_EQ(reader.body(), "x");
  EXPECT_FALSE(reader.keepAlive());
}

// When another answer is due, the bytes past this one are its start: the
// connection serves on and they are handed over unread.
TEST(ResponseReader, BytesPastTheAnswerBelongToTheNextWhenOneIsDue) {
  ResponseReader reader(1024, false, false);
  reader.Followed();
  EXPECT_EQ(reader.Feed("HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nxHTTP/1.1 2"), State::kDone);
  EXPECT_EQ(reader.body(), "x");
  EXPECT_TRUE(reader.keepAlive());
  EXPECT_EQ(reader.unread(), "HTTP/1.1 2");
}

TEST(ResponseReader, AnAnswerToHeadHasNoBody) {
  ResponseReader reader(1024, false, true);
  EXPECT_EQ(reader.Feed("HTTP/1.1 200 OK\r\nContent-Length: 12\r\n\r\n"), State::kDone);
  EXPECT_TRUE(reader.keepAlive());
}

}  // namespace
}  // namespace ostrel::utils::http
