/*
 * Checks the reverse resolver end to end, mostly against name servers that the tests bind to port
 * 53 of a loopback address. A server that cannot be set up says why, and the test is then skipped
 * instead of failed. The tests pair a Resolve with a server that answers, stays silent or sends
 * misleading replies, then judge the names or error, the count of queries in flight and what the
 * server received. Each server has an address of its own, so one test's traffic does not reach
 * another's.
 */
#include "ipaddr/hostname/resolve.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <optional>
#include <span>
#include <thread>

#include "testing/dns.h"
#include "testing/udp_responder.h"

namespace ostrel::ipaddr::hostname {
namespace {

using namespace std::chrono_literals;
using ostrel::testing::BindPort53;
using ostrel::testing::Dnsmasq;
using ostrel::testing::SilentServer;
using ostrel::testing::UdpResponder;

// The wanted value is an optional, so a text that is no address must give nothing at all, which an
// empty string would not satisfy.
TEST(ReverseName, OfEachFamily) {
  struct Case {
    std::string_view address;
    std::optional<std::string> want;
  };
  // The mapped address must take the IPv4 form, not 32 nibbles under ip6.arpa. In the IPv6 name
  // the zeros of "::" are written out, one label for each nibble, beginning with the last.
  const Case cases[] = {
      {"192.0.2.1", "1.2.0.192.in-addr.arpa"},
      {"::ffff:192.0.2.1", "1.2.0.192.in-addr.arpa"},
      {"2001:db8::1",
       "1.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.8.b.d.0.1.0.0.2.ip6.arpa"},
      {"router-1", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ReverseName(c.address), c.want) << c.address;
}

TEST(Resolve, NamesFromTheConfiguredServer) {
  Dnsmasq server("127.0.0.2", {{"4.4.8.8.in-addr.arpa", "dns.example"},
                               {"1.0.0.10.in-addr.arpa", "gw.lab.example"},
                               {*ReverseName("2001:db8::53"), "v6.example"}});
  if (!server.why().empty()) GTEST_SKIP() << server.why();
  auto resolve = Resolve::New(server.ip(), 3000ms);
  ASSERT_TRUE(resolve.has_value()) << resolve.error();
  struct Case {
    std::string_view address;
    std::string want;  // empty: no name
  };
  const Case cases[] = {
      {"8.8.4.4", "dns.example"},
      {"10.0.0.1", "gw.lab.example"},
      {"2001:db8::53", "v6.example"},
      {"10.0.0.2", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    auto names = (*resolve)->LookupAddr(c.address);
    // A name the server does not know must come back as an error, not as an empty list. The
    // continue keeps the checks below from reading a value that is not there.
    if (c.want.empty()) {
      EXPECT_FALSE(names.has_value());
      continue;
    }
    ASSERT_TRUE(names.has_value()) << names.error();
    ASSERT_FALSE(names->empty());
    EXPECT_EQ(names->front(), c.want);
  }
  // The server's own log proves that the question reached it as a PTR query, so the names cannot
  // have come from the system's resolver configuration.
  EXPECT_NE(server.Log().find("query[PTR] 4.4.8.8.in-addr.arpa from 127.0.0.1"), std::string::npos)
      << server.Log();
  // Read without waiting: an answered query must have left the count by the time its lookup
  // returns.
  EXPECT_EQ((*resolve)->Outstanding(), 0u);
}

TEST(Resolve, ASilentServerEndsEachLookupAtItsDeadline) {
  SilentServer server("127.0.53.3");
  if (!server.why().empty()) GTEST_SKIP() << server.why();
  auto resolve = Resolve::New(server.ip(), 300ms);
  ASSERT_TRUE(resolve.has_value()) << resolve.error();
  // Several at once: each ends with an error, none waits for another.
  std::vector<std::future<bool>> lookups;
  // Each lookup blocks its caller, so each gets a thread. The index is captured by value because
  // the loop goes on changing it while the threads run. The futures are declared after the
  // resolver and so are destroyed, and their threads joined, before it.
  for (int i = 0; i < 4; ++i) {
    lookups.push_back(std::async(std::launch::async, [&, i] {
      return (*resolve)->LookupAddr("198.51.100." + std::to_string(i)).has_value();
    }));
  }
  for (auto& lookup : lookups) {
    // The 30 seconds only turn a hang into a failure; they are far above the 300 ms deadline so
    // that a slow machine still passes.
    ASSERT_EQ(lookup.wait_for(30s), std::future_status::ready);
    EXPECT_FALSE(lookup.get());
  }
  // At least one query must have arrived, which shows that the lookups did not all fail before
  // anything was sent.
  EXPECT_GE(server.received(), 1);
  // The client gives the queries up too, so none stays in flight.
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  // The count is polled because a caller can stop waiting at its deadline a little before the
  // resolver task drops the query.
  while ((*resolve)->Outstanding() != 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_EQ((*resolve)->Outstanding(), 0u);
}

TEST(Resolve, AnIPv6NameServerIsAskedAtItsPort53) {
  // This plain socket serves as the silent server: it never replies, and the kernel keeps the
  // query queued until the test reads it.
  const int fd = socket(AF_INET6, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  sockaddr_in6 address{};
  address.sin6_family = AF_INET6;
  address.sin6_port = htons(53);
  address.sin6_addr = in6addr_loopback;
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    if (fd >= 0) close(fd);
    GTEST_SKIP() << "port 53 of ::1 cannot be bound: " << std::strerror(errno);
  }
  auto resolve = Resolve::New("::1", 200ms);
  ASSERT_TRUE(resolve.has_value()) << resolve.error();
  EXPECT_FALSE((*resolve)->LookupAddr("198.51.100.1").has_value());
  uint8_t query[512];
  // The lookup has ended, so its query is already queued. MSG_DONTWAIT makes a missing query
  // return -1 at once instead of hanging, and the check of n then stops the test before 12 is
  // subtracted from it.
  const ssize_t n = recv(fd, query, sizeof query, MSG_DONTWAIT);
  close(fd);
  ASSERT_GT(n, 12);
  // The question names the address's PTR name.
  const std::string asked(reinterpret_cast<const char*>(query) + 12, static_cast<size_t>(n) - 12);
  // Labels are preceded by their length on the wire, so "100" follows a byte of 3. The literals
  // are split because a hex escape would otherwise swallow the digits after it.
  EXPECT_NE(asked.find("\x03" "100" "\x02" "51" "\x03" "198" "\x07" "in-addr" "\x04" "arpa"),
            std::string::npos);
}

TEST(Resolve, LookupsBeyondTheBoundFailInsteadOfQueueing) {
  SilentServer server("127.0.53.6");
  if (!server.why().empty()) GTEST_SKIP() << server.why();
  // With a bound of 2, the first two lookups fill it, and the silent server keeps them there for
  // up to their 1000 ms, during which the third must be asked.
  auto resolve = Resolve::New(server.ip(), 1000ms, 53, 2);
  ASSERT_TRUE(resolve.has_value()) << resolve.error();
  auto first = std::async(std::launch::async, [&] { return (*resolve)->LookupAddr("198.51.100.1"); });
  auto second = std::async(std::launch::async, [&] { return (*resolve)->LookupAddr("198.51.100.2"); });
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  // The two threads start at their own pace; asking the third before both are counted could let it
  // take a free place.
  while ((*resolve)->Outstanding() != 2 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_EQ((*resolve)->Outstanding(), 2u);
  auto third = (*resolve)->LookupAddr("198.51.100.3");
  ASSERT_FALSE(third.has_value());
  // The text tells a refusal from a timeout, which would also be an error.
  EXPECT_EQ(third.error(), "too many lookups in flight");
  EXPECT_FALSE(first.get().has_value());
  EXPECT_FALSE(second.get().has_value());
}

TEST(Resolve, NoTimeFailsAtOnceWithoutAQuery) {
  SilentServer server("127.0.53.7");
  if (!server.why().empty()) GTEST_SKIP() << server.why();
  for (auto timeout : {0ms, -5ms}) {
    auto resolve = Resolve::New(server.ip(), timeout);
    ASSERT_TRUE(resolve.has_value()) << resolve.error();
    EXPECT_FALSE((*resolve)->LookupAddr("198.51.100.1").has_value());
  }
  // A query sent by mistake gets time to arrive before the server's count is read.
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(server.received(), 0);
}

// A server of the test's own: to every query it first sends replies that
// are not for it (another identifier; another question; from another
// address), then the true one, with two names.
class TrickyServer {
 public:
  TrickyServer(std::string ip, std::string other) : ip_(std::move(ip)) {
    const int fd = BindPort53(ip_);
    if (fd < 0) {
      why_ = "port 53 of " + ip_ + " cannot be bound: " + std::strerror(errno);
      return;
    }
    responder_.emplace(fd, ostrel::testing::BoundUdp(other), Answer);
  }
  const std::string& why() const { return why_; }

 private:
  static void AppendName(std::vector<uint8_t>& out, std::string_view name) {
    // Writes each label after its length and ends with the zero root label: "right.example"
    // becomes 5, "right", 7, "example", 0, which is 15 bytes.
    while (!name.empty()) {
      const size_t dot = name.find('.');
      const std::string_view label = name.substr(0, dot);
      out.push_back(static_cast<uint8_t>(label.size()));
      out.insert(out.end(), label.begin(), label.end());
      name = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
    }
    out.push_back(0);
  }
  // A reply with identifier `id` to the question `question` (its name,
  // type and class as the query wrote them), answering `target`.
  static std::vector<uint8_t> Reply(uint16_t id, const std::vector<uint8_t>& question,
                                    std::initializer_list<std::string_view> targets) {
    // The identifier goes high byte first. The header is 12 bytes long, so the question copied
    // after it starts at offset 12.
    std::vector<uint8_t> out = {static_cast<uint8_t>(id >> 8), static_cast<uint8_t>(id), 0x81, 0x80,
                                0, 1, 0, static_cast<uint8_t>(targets.size()), 0, 0, 0, 0};
    out.insert(out.end(), question.begin(), question.end());
    for (std::string_view target : targets) {
      std::vector<uint8_t> rdata;
      AppendName(rdata, target);
      // The answer's name is a compression pointer to offset 12, the name in the question. The
      // data length has only its low byte filled in, so an encoded target must stay below 256
      // bytes.
      const uint8_t answer[] = {0xc0, 0x0c, 0, 12, 0, 1, 0, 0, 0x0e, 0x10,
                                0,    static_cast<uint8_t>(rdata.size())};
      out.insert(out.end(), std::begin(answer), std::end(answer));
      out.insert(out.end(), rdata.begin(), rdata.end());
    }
    return out;
  }
  static void Answer(std::span<uint8_t> query, const UdpResponder::Reply& send) {
    const size_t n = query.size();
    // The shortest question is 5 bytes, a root label with type and class, after the 12-byte
    // header.
    if (n < 17) return;
    // Steps from label to label up to the zero byte. For 1.2.0.192.in-addr.arpa the labels take 23
    // bytes, so the zero is at 35 and the question ends at 40.
    size_t end = 12;
    while (end < n && query[end] != 0) end += query[end] + 1;
    end += 5;  // the root label, type and class
    if (end > n) return;
    const std::vector<uint8_t> question(query.begin() + 12, query.begin() + end);
    const uint16_t id = static_cast<uint16_t>(query[0] << 8 | query[1]);
    std::vector<uint8_t> another;
    AppendName(another, "9.9.9.9.in-addr.arpa");
    another.insert(another.end(), {0, 12, 0, 1});
    // Each false reply differs from the true one in a single respect, so accepting it points to
    // the one check that failed. An identifier of 65535 wraps to 0 here, which still differs.
    send(false, Reply(id + 1, question, {"wrong-id.example"}));
    send(false, Reply(id, another, {"wrong-question.example"}));
    send(true, Reply(id, question, {"wrong-source.example"}));
    // The pause lets the client meet the false replies alone, so that taking one of them would end
    // the lookup with a wrong name.
    std::this_thread::sleep_for(20ms);
    send(false, Reply(id, question, {"right.example", "also.example"}));
  }

  std::string ip_;
  std::string why_;
  // Stays empty when the port cannot be bound.
  std::optional<UdpResponder> responder_;
};

TEST(Resolve, RepliesNotForTheQueryAreDropped) {
  TrickyServer server("127.0.53.4", "127.0.53.5");
  if (!server.why().empty()) GTEST_SKIP() << server.why();
  auto resolve = Resolve::New("127.0.53.4", 3000ms);
  ASSERT_TRUE(resolve.has_value()) << resolve.error();
  auto names = (*resolve)->LookupAddr("192.0.2.1");
  ASSERT_TRUE(names.has_value()) << names.error();
  // Every name, in the order of the reply.
  EXPECT_EQ(*names, (std::vector<std::string>{"right.example", "also.example"}));
}

}  // namespace
}  // namespace ostrel::ipaddr::hostname
