// Interface attributes from SNMP: what a reply gives, the attempts and
// their waits, the polls off the decoders' path with their bounds, and the
// library client against snmpd and against agents that misbehave.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "decoder/nflow/cached/netif/netif.h"
#include "decoder/nflow/cached/snmp/netsnmp.h"
#include "decoder/nflow/cached/snmppoll/agent.h"
#include "decoder/nflow/cached/snmppoll/poller.h"
#include "testing/fake_clock.h"
#include "testing/log_capture.h"
#include "testing/loopback.h"
#include "testing/snmpd.h"
#include "testing/udp_responder.h"

namespace ostrel::decoder::nflow::cached::snmp {
namespace {

using namespace std::chrono_literals;
using ostrel::testing::LogCapture;
using Type = snmppoll::SnmpBinding::Type;

// The fields are type, bytes, integer and gauge in that order; each of these helpers fills the one
// that goes with its type.
snmppoll::SnmpBinding Str(std::string bytes) {
  return {Type::kOctetString, std::move(bytes), 0, 0};
}
snmppoll::SnmpBinding Int(int64_t value) {
  return {Type::kInteger, {}, value, 0};
}
snmppoll::SnmpBinding Gauge(uint64_t value) {
  return {Type::kGauge32, {}, 0, value};
}
// A default binding is also what the net-snmp client gives for a value that is neither a string,
// an integer nor a gauge.
snmppoll::SnmpBinding Null() {
  return {};
}

// Turns text and numbers alike into a string, and anything else into "<absent>", so that a table
// can expect a missing attribute in the same way as a present one.
std::string S(const Record& record, Key key) {
  if (const Text* text = record.GetAs<Text>(key)) return text->str();
  if (const uint64_t* number = record.GetAs<uint64_t>(key)) return std::to_string(*number);
  return "<absent>";
}

// --- what a reply gives ---------------------------------------------------

TEST(InterfaceAttrs, ReadsTheSixObjectsByPosition) {
  struct Case {
    std::string_view name;
    std::vector<snmppoll::SnmpBinding>
        reply;  // ifName, ifAlias, ifDescr, ifType, ifHighSpeed, ifSpeed
    // Only the keys listed here are checked; other attributes in the record do not fail a case.
    std::vector<std::pair<Key, std::string>> want;
  };
  // Bandwidth is taken from ifHighSpeed, which counts millions of bits per second: 10000 gives
  // 10000000000. ifSpeed counts single bits and is used when the high speed is 0 or missing,
  // unless it stands at 4294967295, the largest value a 32-bit gauge can hold.
  const Case cases[] = {
      {"everything",
       {Str("ge-0/0/1"), Str("uplink"), Str("GigabitEthernet0/0/1"), Int(6), Gauge(10000),
        Gauge(4294967295)},
       {{"netif.name", "ge-0/0/1"},
        {"netif.alias", "uplink"},
        {"netif.descr", "GigabitEthernet0/0/1"},
        {"netif.type.id", "6"},
        {"netif.type.name", "Ethernet CSMA/CD"},
        {"netif.bandwidth.bw", "10000000000"}}},
      {"empty ifName takes ifDescr, empty ifAlias writes nothing",
       {Str(""), Str(""), Str("eth1"), Null(), Null(), Null()},
       {{"netif.name", "eth1"},
        {"netif.alias", "<absent>"},
        {"netif.descr", "eth1"},
        {"netif.type.id", "<absent>"},
        {"netif.bandwidth.bw", "<absent>"}}},
      {"no high speed falls back on ifSpeed",
       {Str("lo"), Null(), Null(), Int(24), Gauge(0), Gauge(100000000)},
       {{"netif.type.name", "Software Loopback"}, {"netif.bandwidth.bw", "100000000"}}},
      {"ifSpeed at its ceiling is no bandwidth",
       {Str("x"), Null(), Null(), Int(99999), Null(), Gauge(4294967295)},
       {{"netif.type.name", "unknown (99999)"}, {"netif.bandwidth.bw", "<absent>"}}},
      {"speed of another type is none",
       {Str("x"), Null(), Null(), Null(), Int(5), Int(5)},
       {{"netif.bandwidth.bw", "<absent>"}}},
      // A v1 error reply echoes the request: every value Null.
      {"all Null is the placeholder alone",
       {Null(), Null(), Null(), Null(), Null(), Null()},
       {{"netif.name", "index: 7"}, {"netif.descr", "<absent>"}, {"netif.type.id", "<absent>"}}},
      {"a short reply reads the missing ones as absent",
       {Str("ab")},
       {{"netif.name", "ab"}, {"netif.descr", "<absent>"}}},
  };
  for (const Case& c : cases) {
    // The index shows up only in the placeholder name, "index: 7", which is used when neither
    // ifName nor ifDescr gives one.
    const Record attrs = snmppoll::InterfaceAttrs(7, c.reply);
    for (const auto& [key, want] : c.want) EXPECT_EQ(S(attrs, key), want) << c.name << ": " << key;
  }
}

TEST(InterfaceAttrs, AsksTheSixObjectsOfTheIndex) {
  // The order matters as much as the numbers: InterfaceAttrs tells the values apart by position,
  // so a change here has to be made there as well.
  EXPECT_EQ(snmppoll::InterfaceOIDs(12),
            (std::vector<std::string>{".1.3.6.1.2.1.31.1.1.1.1.12", ".1.3.6.1.2.1.31.1.1.1.18.12",
                                      ".1.3.6.1.2.1.2.2.1.2.12", ".1.3.6.1.2.1.2.2.1.3.12",
                                      ".1.3.6.1.2.1.31.1.1.1.15.12", ".1.3.6.1.2.1.2.2.1.5.12"}));
}

// --- attempts and their waits ----------------------------------------------

// An agent that answers as scripted and remembers the waits it was given.
struct ScriptedAgent final : snmppoll::SnmpAgent {
  // Points to the test's own vector, because the agent is created by the opener and the test never
  // holds it.
  std::vector<std::chrono::milliseconds>* waits;
  std::vector<std::expected<std::vector<snmppoll::SnmpBinding>, snmppoll::SnmpFailure>> script;
  size_t next = 0;
  std::expected<std::vector<snmppoll::SnmpBinding>, snmppoll::SnmpFailure> Get(
      std::span<const std::string>, std::chrono::milliseconds wait) override {
    waits->push_back(wait);
    // Past the end of the script every GET times out, so an empty script makes an agent that never
    // answers.
    if (next < script.size()) return script[next++];
    return std::unexpected(snmppoll::SnmpFailure{true, "request timeout"});
  }
};

// The opener refers to the caller's waits, which must outlive it, but copies the script. Each
// agent it opens therefore starts the script from the beginning, while the waits of all of them
// gather in one list.
snmppoll::SnmpOpener Scripted(
    std::vector<std::chrono::milliseconds>& waits,
    std::vector<std::expected<std::vector<snmppoll::SnmpBinding>, snmppoll::SnmpFailure>> script =
        {}) {
  return [&waits, script](const snmppoll::SnmpTarget&)
             -> std::expected<std::unique_ptr<snmppoll::SnmpAgent>, std::string> {
    auto agent = std::make_unique<ScriptedAgent>();
    agent->waits = &waits;
    agent->script = script;
    return agent;
  };
}

// Nothing is sent to this address: the scripted openers ignore the target, and it only appears in
// the logged warning.
const snmppoll::SnmpTarget kTarget{.address = "127.0.0.1",
                                   .port = 161,
                                   .version = snmppoll::SnmpVersion::kV2c,
                                   .community = "marsek"};

TEST(PollInterface, EachRetryWaitsTwiceAsLongAndTheFailureIsOneWarning) {
  struct Case {
    int64_t timeout, retries;
    std::vector<std::chrono::milliseconds> waits;
  };
  // A timeout of 1 with 3 retries makes four attempts of 1, 2, 4 and 8 seconds. A retry count
  // below zero still leaves the first attempt. The waits are only recorded, so the test does not
  // sleep through them.
  const Case cases[] = {{2, 1, {2s, 4s}}, {1, 3, {1s, 2s, 4s, 8s}}, {5, 0, {5s}}, {2, -1, {2s}}};
  for (const Case& c : cases) {
    // The captured log is shared between tests and cases; clearing it lets the Take below compare
    // the whole log with this poll's single line.
    LogCapture::Get().Clear();
    std::vector<std::chrono::milliseconds> waits;
    const Record attrs = snmppoll::PollInterface(Scripted(waits), kTarget, 7,
                                                 std::chrono::seconds(c.timeout), c.retries);
    EXPECT_EQ(waits, c.waits) << c.timeout << "/" << c.retries;
    EXPECT_EQ(S(attrs, "netif.name"), "index: 7");
    // Only the placeholder name is there; no attribute is made up for a failed poll.
    EXPECT_EQ(attrs.size(), 1u);
    EXPECT_EQ(LogCapture::Get().Take(),
              (std::vector<ostrel::testing::Line>{ostrel::testing::L(
                  "warn", "nflow: fetching interface attributes failed: request timeout",
                  {{"ip_addr", "127.0.0.1"}, {"index", 7}})}));
  }
}

TEST(PollInterface, AnswerAfterATimeoutAndFailuresThatEndTheAttempts) {
  std::vector<std::chrono::milliseconds> waits;
  // The second attempt succeeds with ifName alone. Its wait is already doubled, although the first
  // attempt ended in a timeout and not in an answer.
  const Record answered = snmppoll::PollInterface(
      Scripted(waits, {std::unexpected(snmppoll::SnmpFailure{true, "request timeout"}),
                       std::vector<snmppoll::SnmpBinding>{Str("eth0")}}),
      kTarget, 3, 2s, 1);
  EXPECT_EQ(S(answered, "netif.name"), "eth0");
  EXPECT_EQ(waits, (std::vector<std::chrono::milliseconds>{2s, 4s}));

  // An error that is no timeout is not asked again.
  waits.clear();
  LogCapture::Get().Clear();
  // Five retries are allowed, yet one wait is recorded: the false in the failure ends the attempts
  // at once.
  const Record refused = snmppoll::PollInterface(
      Scripted(waits, {std::unexpected(snmppoll::SnmpFailure{false, "authorizationError"})}),
      kTarget, 3, 2s, 5);
  EXPECT_EQ(waits.size(), 1u);
  EXPECT_EQ(S(refused, "netif.name"), "index: 3");
  EXPECT_EQ(LogCapture::Get().Count({"failed: authorizationError", "\"index\":3"}), 1u);

  // A client that cannot open logs the reason alone.
  LogCapture::Get().Clear();
  // This fails before any GET, and the line expected below has no address or index fields, unlike
  // the one for a failed GET.
  const Record unopened = snmppoll::PollInterface(
      [](const snmppoll::SnmpTarget&)
          -> std::expected<std::unique_ptr<snmppoll::SnmpAgent>, std::string> {
        return std::unexpected(std::string("no transport"));
      },
      kTarget, 4, 2s, 1);
  EXPECT_EQ(S(unopened, "netif.name"), "index: 4");
  EXPECT_EQ(LogCapture::Get().Take(),
            (std::vector<ostrel::testing::Line>{ostrel::testing::Warn(
                "nflow: fetching interface attributes failed: no transport")}));
}

// --- polls off the decoders' path ---------------------------------------------

// An agent that holds every GET until the test opens the gate.
struct Gate {
  std::mutex mu;
  std::condition_variable cv;
  // Guarded by mu. Once set it stays set, so later GETs pass straight through.
  bool open = false;
  // Atomic because the tests read it without the lock while a poller's thread counts.
  std::atomic<int> gets{0};
  void Open() {
    std::lock_guard lock(mu);
    open = true;
    cv.notify_all();
  }
};

struct GatedAgent final : snmppoll::SnmpAgent {
  Gate* gate;
  std::vector<snmppoll::SnmpBinding> reply;
  std::expected<std::vector<snmppoll::SnmpBinding>, snmppoll::SnmpFailure> Get(
      std::span<const std::string>, std::chrono::milliseconds) override {
    // Counted before the wait, so a count of 1 tells a test that a poll is under way and held.
    ++gate->gets;
    std::unique_lock lock(gate->mu);
    // The condition covers a gate opened before this wait began, as well as wake-ups without a
    // notification.
    gate->cv.wait(lock, [this] { return gate->open; });
    return reply;
  }
};

// The gate is held by reference, so tests declare it before the poller or Netif that uses this
// opener; it is then destroyed after their threads are done with it.
snmppoll::SnmpOpener Gated(Gate& gate, std::vector<snmppoll::SnmpBinding> reply) {
  return [&gate, reply](const snmppoll::SnmpTarget&)
             -> std::expected<std::unique_ptr<snmppoll::SnmpAgent>, std::string> {
    auto agent = std::make_unique<GatedAgent>();
    agent->gate = &gate;
    agent->reply = reply;
    return agent;
  };
}

TEST(NetifPolling, AMissQueuesOnePollAndRecordsMeetThePlaceholderMeanwhile) {
  ostrel::testing::FakeClock clock;
  Gate gate;
  netif::Netif netif(
      netif::NetifOptions{.snmppoll = true}, clock,
      Gated(gate, {Str("xe-1"), Null(), Str("ten gig"), Null(), Gauge(10000), Null()}));
  // The gate is closed, so all twenty fetches come before any answer and must share one poll.
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(S(*netif.Fetch({"192.0.2.1", 9}), "netif.name"), "index: 9");
  }
  // The poll runs on another thread; this waits until it has reached the agent before the counts
  // are checked.
  ASSERT_TRUE(ostrel::testing::Eventually([&] { return gate.gets == 1; }));
  EXPECT_EQ(netif.polls(), 1u);
  EXPECT_EQ(netif.size(), 0u);  // the placeholder is not stored while the poll runs
  gate.Open();
  // The entry appears only when the poll's result is stored, which makes the size a signal that
  // the poll has ended.
  ASSERT_TRUE(ostrel::testing::Eventually([&] { return netif.size() == 1; }));
  const optiondata::Attrs attrs = netif.Fetch({"192.0.2.1", 9});
  EXPECT_EQ(S(*attrs, "netif.name"), "xe-1");
  EXPECT_EQ(S(*attrs, "netif.bandwidth.bw"), "10000000000");
  // Answered from the cache for two hours, then asked again.
  clock.Advance(std::chrono::seconds(netif::kNetifTTL));
  netif.Fetch({"192.0.2.1", 9});
  EXPECT_EQ(netif.polls(), 1u);
  // At exactly kNetifTTL the entry still answered; one second more and it has expired. The gate is
  // still open, so the new poll is not held.
  clock.Advance(1s);
  netif.Fetch({"192.0.2.1", 9});
  ASSERT_TRUE(ostrel::testing::Eventually([&] { return netif.polls() == 2; }));
  // Index 0 is never polled.
  netif.Fetch({"192.0.2.1", 0});
  EXPECT_EQ(netif.polls(), 2u);
}

TEST(NetifPolling, OptionsDataStoredWhileAPollRunsAreMergedUnder) {
  Gate gate;
  netif::Netif netif(netif::NetifOptions{.snmppoll = true}, utils::clock::System(),
                     Gated(gate, {Str("polled"), Null(), Null()}));
  netif.Fetch({"192.0.2.1", 4});
  // The poll must already be held at the gate, so that the Store below falls between its start and
  // its result.
  ASSERT_TRUE(ostrel::testing::Eventually([&] { return gate.gets == 1; }));
  netif.Store({"192.0.2.1", 4}, Record{{"netif.descr", "announced"}});
  gate.Open();
  // The stored options data may already have made an entry, so the size would not show that the
  // poll has ended; the polled name does.
  ASSERT_TRUE(ostrel::testing::Eventually([&] {
    return S(*netif.Fetch({"192.0.2.1", 4}), "netif.name") == "polled";
  }));
  // The polled reply has Null for ifDescr, so the announced description stays next to the polled
  // name.
  EXPECT_EQ(S(*netif.Fetch({"192.0.2.1", 4}), "netif.descr"), "announced");
}

TEST(SnmpPoller, QueueIsBoundedAndAKeyIsPolledOnceAtATime) {
  Gate gate;
  // Guards answered, which the poller's thread fills while the test reads it. Both are declared
  // outside the block so that they outlive the poller.
  std::mutex mu;
  std::vector<std::pair<std::string, uint64_t>> answered;
  {
    // One thread and two places in the queue: with one poll held at the gate, two more requests
    // can wait and a third finds no room.
    snmppoll::SnmpPoller poller(
        snmppoll::SnmpPollSettings{.community = "c", .queue = 2, .threads = 1},
        Gated(gate, {Str("x")}), [&](const std::string& exporter, uint64_t index, const Record&) {
          std::lock_guard lock(mu);
          answered.emplace_back(exporter, index);
        });
    EXPECT_TRUE(poller.Request("192.0.2.1", 1));
    // Until the thread has taken the first request, that request could still fill one of the two
    // places and upset the results below.
    ASSERT_TRUE(ostrel::testing::Eventually([&] { return gate.gets == 1; }));
    EXPECT_FALSE(poller.Request("192.0.2.1", 1));  // running
    EXPECT_TRUE(poller.Request("192.0.2.1", 2));
    EXPECT_FALSE(poller.Request("192.0.2.1", 2));  // queued
    EXPECT_TRUE(poller.Request("192.0.2.2", 1));   // another exporter, same index
    EXPECT_FALSE(poller.Request("192.0.2.3", 1));  // the queue is full
    gate.Open();
    ASSERT_TRUE(ostrel::testing::Eventually([&] {
      std::lock_guard lock(mu);
      // Three requests were accepted, so three answers come; refused requests never reach the
      // callback.
      return answered.size() == 3;
    }));
    EXPECT_TRUE(poller.Request("192.0.2.1", 1));  // done: may be asked again
  }                                               // the poller's threads stop with it
  // No lock is needed with the threads gone. The last request may or may not have added a fourth
  // answer, so only the first, which was running alone, is checked.
  EXPECT_EQ(answered[0], (std::pair<std::string, uint64_t>{"192.0.2.1", 1}));
}

// --- net-snmp's client against snmpd ---------------------------------------------

using ostrel::testing::Snmpd;

// Interface 1 has all six objects, with ifSpeed at its ceiling so that the bandwidth has to come
// from ifHighSpeed. The quotes around the description keep its three words together in snmpd's
// configuration and are not part of the value read back.
const std::vector<Snmpd::Object> kInterfaces = {
    {".1.3.6.1.2.1.31.1.1.1.1.1", "octet_str", "eth-one"},
    {".1.3.6.1.2.1.31.1.1.1.18.1", "octet_str", "uplink"},
    {".1.3.6.1.2.1.2.2.1.2.1", "octet_str", "\"Ethernet port one\""},
    {".1.3.6.1.2.1.2.2.1.3.1", "integer", "6"},
    {".1.3.6.1.2.1.31.1.1.1.15.1", "unsigned", "10000"},
    {".1.3.6.1.2.1.2.2.1.5.1", "unsigned", "4294967295"},
    // Interface 2: a description and nothing else.
    {".1.3.6.1.2.1.2.2.1.2.2", "octet_str", "port-two"},
};

TEST(NetSnmp, ReadsTheInterfaceOverV1AndV2c) {
  Snmpd agent("ostrel-test", kInterfaces);
  struct Case {
    std::string_view name;
    snmppoll::SnmpVersion version;
    std::string community;
    uint64_t index;
    std::vector<std::pair<Key, std::string>> want;
  };
  // The two versions differ for interface 2, which has only ifDescr: v2c still delivers it, and it
  // serves as the name too, while v1 leaves just the placeholder.
  const Case cases[] = {
      {"v2c all six",
       snmppoll::SnmpVersion::kV2c,
       "ostrel-test",
       1,
       {{"netif.name", "eth-one"},
        {"netif.alias", "uplink"},
        {"netif.descr", "Ethernet port one"},
        {"netif.type.name", "Ethernet CSMA/CD"},
        {"netif.bandwidth.bw", "10000000000"}}},
      {"v1 all six",
       snmppoll::SnmpVersion::kV1,
       "ostrel-test",
       1,
       {{"netif.name", "eth-one"}, {"netif.type.id", "6"}, {"netif.bandwidth.bw", "10000000000"}}},
      // v2c answers the missing objects one by one.
      {"v2c missing objects",
       snmppoll::SnmpVersion::kV2c,
       "ostrel-test",
       2,
       {{"netif.name", "port-two"},
        {"netif.descr", "port-two"},
        {"netif.alias", "<absent>"},
        {"netif.type.id", "<absent>"}}},
      // v1 answers noSuchName for the whole request.
      {"v1 noSuchName",
       snmppoll::SnmpVersion::kV1,
       "ostrel-test",
       2,
       {{"netif.name", "index: 2"}, {"netif.descr", "<absent>"}, {"netif.alias", "<absent>"}}},
  };
  for (const Case& c : cases) {
    LogCapture::Get().Clear();
    const snmppoll::SnmpTarget target{.address = "127.0.0.1",
                                      .port = agent.port(),
                                      .version = c.version,
                                      .community = c.community};
    // No retries: a missing object has to be answered by snmpd, not covered up by another attempt.
    const Record attrs = snmppoll::PollInterface(NetSnmpOpener(), target, c.index, 2s, 0);
    for (const auto& [key, want] : c.want) EXPECT_EQ(S(attrs, key), want) << c.name << ": " << key;
    // Missing objects are an answer and not a failure, so neither version may log the warning.
    EXPECT_EQ(LogCapture::Get().Count({"fetching interface attributes failed"}), 0u) << c.name;
  }
}

// A bound socket that never answers: each attempt waits its whole time.
TEST(NetSnmp, SilentAgentGivesOneWarningAndThePlaceholderForTwoHours) {
  ostrel::testing::LoopbackSocket silent;
  LogCapture::Get().Clear();
  netif::Netif netif(
      netif::NetifOptions{.snmppoll = true, .port = silent.port(), .timeout = 1, .retries = 1},
      utils::clock::System(), NetSnmpOpener());
  EXPECT_EQ(S(*netif.Fetch({"127.0.0.1", 7}), "netif.name"), "index: 7");
  // Two attempts, the second with twice the wait, must run out before the placeholder is stored,
  // hence the explicit limit of 10 s.
  ASSERT_TRUE(ostrel::testing::Eventually([&] { return netif.size() == 1; }, 10s));
  // This fetch is answered by the stored placeholder; the count of polls checked next stays at 1.
  EXPECT_EQ(S(*netif.Fetch({"127.0.0.1", 7}), "netif.name"), "index: 7");
  EXPECT_EQ(netif.polls(), 1u);
  const auto lines = LogCapture::Get().Matching({"nflow: fetching interface attributes failed: "});
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\"ip_addr\":\"127.0.0.1\""), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("\"index\":7"), std::string::npos) << lines[0];
}

// An agent of the test's own: it turns each request into a reply (a GET
// with its Null values becomes a Response with the same bindings) and sends
// it as told.
class EchoAgent {
 public:
  // The last two each break one thing the client relies on: the source of the datagram, or the id
  // of the request it answers.
  enum class Send { kFromItself, kFromAnotherPort, kOtherRequestID };

  // Members are initialised in the order they are declared, so the port is read from a socket that
  // is already bound. The second socket has a port of its own and serves as the wrong sender.
  explicit EchoAgent(Send send)
      : agent_(ostrel::testing::BoundUdp("127.0.0.1")),
        port_(ostrel::testing::PortOf(agent_)),
        responder_(agent_, ostrel::testing::BoundUdp("127.0.0.1"),
                   [send](std::span<uint8_t> m, const ostrel::testing::UdpResponder::Reply& reply) {
                     Answer(send, m, reply);
                   }) {}
  uint16_t port() const { return port_; }

 private:
  // The offset of the PDU's tag: past the message's header, the version
  // and the community.
  static size_t PduAt(const uint8_t* m, size_t n) {
    // Starts at the length byte, just past the message's tag. A length byte with its high bit set
    // gives the number of length bytes that follow: 0x82 means three bytes to skip in all, while a
    // short length takes one.
    size_t at = 1;
    at += (m[at] & 0x80) ? 1 + (m[at] & 0x7f) : 1;  // message length
    at += 2 + m[at + 1];                            // version
    // Tag, length byte and contents are skipped together. With a one-byte message length, a
    // one-byte version and the community "x", the offset goes 1, 2, 5, 8.
    at += 2 + m[at + 1];                            // community
    // 0 can stand for failure because that offset holds the message's own tag.
    return at < n ? at : 0;
  }

  static void Answer(Send send, std::span<uint8_t> m,
                     const ostrel::testing::UdpResponder::Reply& reply) {
    const size_t pdu = PduAt(m.data(), m.size());
    // Anything but a GET is left unanswered.
    if (pdu == 0 || m[pdu] != 0xa0) return;
    m[pdu] = 0xa2;
    if (send == Send::kOtherRequestID) {
      size_t at = pdu + 1;
      at += (m[at] & 0x80) ? 1 + (m[at] & 0x7f) : 1;  // the PDU's length
      // Here at stands on the id's tag and the next byte is its length: for a 4-byte id the byte
      // changed is at + 5. Flipping one bit gives a different id while every length in the message
      // stays right.
      m[at + 1 + m[at + 1]] ^= 0x01;                  // the last byte of the request id
    }
    // The first argument chooses the second socket as sender. The edits above keep the message's
    // size, so the request's own buffer is sent back.
    reply(send == Send::kFromAnotherPort, m);
  }

  int agent_;
  uint16_t port_;
  ostrel::testing::UdpResponder responder_;
};

TEST(NetSnmp, AcceptsOnlyTheAgentsOwnReplyToItsRequest) {
  struct Case {
    std::string_view name;
    EchoAgent::Send send;
    bool accepted;
  };
  const Case cases[] = {
      {"from the agent", EchoAgent::Send::kFromItself, true},
      {"from another port of the address", EchoAgent::Send::kFromAnotherPort, false},
      {"to another request", EchoAgent::Send::kOtherRequestID, false},
  };
  for (const Case& c : cases) {
    EchoAgent agent(c.send);
    auto client = NetSnmpOpener()(snmppoll::SnmpTarget{.address = "127.0.0.1",
                                                       .port = agent.port(),
                                                       .version = snmppoll::SnmpVersion::kV2c,
                                                       .community = "x"});
    ASSERT_TRUE(client) << client.error();
    // The refused cases wait out the whole time, so 500 ms keeps the test short.
    const auto reply = (*client)->Get(snmppoll::InterfaceOIDs(1), 500ms);
    EXPECT_EQ(reply.has_value(), c.accepted) << c.name;
    if (reply) {
      // The echoed values are all Null, yet each of the six still takes its place in the reply.
      EXPECT_EQ(reply->size(), 6u) << c.name;
    } else {
      // A reply that is turned away looks to the caller like no reply, so it counts as a timeout
      // and may be tried again.
      EXPECT_TRUE(reply.error().timeout) << c.name << ": " << reply.error().text;
    }
  }
}

}  // namespace
}  // namespace ostrel::decoder::nflow::cached::snmp
