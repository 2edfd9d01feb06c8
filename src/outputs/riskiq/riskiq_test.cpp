// An export instance sending to a receiver on loopback: what arrives, what
// never leaves, the hourly lookup and the failures of single records.

#include "outputs/riskiq/riskiq.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "main/start_failure.h"
#include "testing/fake_clock.h"
#include "testing/hex.h"
#include "testing/log_capture.h"
#include "testing/loopback.h"
#include "testing/names.h"
#include "testing/riskiq/receiver.h"

namespace ostrel::outputs::riskiq {
namespace {

using namespace ostrel::testing::names;
using ostrel::testing::Hex;
using ostrel::testing::riskiq::Open;
using ostrel::testing::riskiq::Receiver;
using namespace std::chrono_literals;

// These 36 characters go unencrypted at the front of each datagram and are also the associated
// data, so Open needs the same text to accept the tag.
constexpr std::string_view kUuid = "0f8fad5b-d9cb-469f-a165-70867728950e";

// One key in the two forms a test needs: the base64 text goes into the configuration, the raw
// bytes go to the receiver's Open. The two must describe the same key. The name becomes part of
// the test's name.
struct Key {
  std::string_view name;
  std::string base64;
  std::vector<uint8_t> bytes;
};

// The base64 texts decode to the bytes beside them: 16 bytes leave one over after five groups of
// three, hence "==", and 32 leave two over, hence a single "=".
const Key kKey16{"Aes128", "AAECAwQFBgcICQoLDA0ODw==", Hex("000102030405060708090a0b0c0d0e0f")};
const Key kKey32{"Aes256", "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=",
                 Hex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f")};

// The host is an address literal, so with the default lookup a test needs no name server. The port
// is that of the test's own receiver.
Conf ConfFor(const Key& key, uint16_t port) {
  Conf conf;
  conf.Enable = true;
  conf.Host = "127.0.0.1";
  conf.Port = port;
  conf.CustomerUUID = std::string(kUuid);
  conf.CustomerEncryptionKey = key.base64;
  return conf;
}

// A flow from 1.1.1.1 to 8.8.8.8 whose RuzuRecord encodes to 40 bytes.
Record PublicFlow(uint64_t bytes = 1500) {
  // The 40 bytes add up as 9 for each address (tag, length, 7 characters), 3 for bytes, 2 for
  // packets, 3 and 4 for the ports, 2 each for flags and protocol, and 6 for the Community ID.
  // Absent timestamps are 0 and take no room. A `bytes` below 128 makes the message one byte
  // shorter.
  return Record{{"ruzu.src.ip.addr", IPAddr::V4(1, 1, 1, 1)},
                {"ruzu.dst.ip.addr", IPAddr::V4(8, 8, 8, 8)},
                {"ruzu.in.bytes", bytes},
                {"ruzu.in.packets", uint64_t{10}},
                {"ruzu.src.l4.port.id", uint64_t{443}},
                {"ruzu.dst.l4.port.id", uint64_t{50000}},
                {"tcp.flags.bits", uint64_t{0x12}},
                {"l4.proto.id", uint64_t{6}},
                {"ruzu.community.id", Text("1:ab")}};
}

// Both addresses and the source's NAT address have to count as private here, and there is no
// destination NAT address. So getIP finds nothing to fall back on in either direction and both
// texts stay empty.
Record PrivateFlow() {
  return Record{{"ruzu.src.ip.addr", IPAddr::V4(10, 0, 0, 1)},
                {"ruzu.dst.ip.addr", IPAddr::V4(192, 168, 0, 1)},
                {"ruzu.src.nat.ip.addr", IPAddr::V4(100, 64, 0, 1)},
                {"ruzu.in.bytes", uint64_t{1}}};
}

// One instance running in a task of its own on a queue of its own.
class Running {
 public:
  // NewRiskIQ, and with it the first lookup, runs on the test's thread, so endpoint() can be read
  // as soon as the constructor returns. The key, cipher and socket are set up later, by Run in the
  // task.
  Running(const Conf& conf, Options options = {}, std::string precision = "ms")
      : queue_(std::make_shared<OutputQueue>(0)) {
    decoder::nflow::Conf decoderConf;
    decoderConf.TimestampPrecision = precision;
    auto built =
        RiskIQ::NewRiskIQ(conf, decoderConf, conf.Host, conf.Port, queue_, std::move(options));
    EXPECT_TRUE(built.has_value()) << built.error();
    instance_ = std::move(*built);
    // Started last, because the task uses instance_ through `this`. For the same reason the object
    // has to stay where it was built.
    task_ = std::jthread([this] { instance_->Run(); });
  }
  // Closing comes first: Run returns only once the queue is closed, so joining before that would
  // wait forever.
  ~Running() {
    queue_->Close();
    task_.join();
  }

  // Hands the records over as one delivery; returns once they are taken.
  void Send(RecordBatch records) {
    // Counted before the move: braced arguments are evaluated left to right, so a size() written
    // in the Delivery below would read the batch after it had been emptied.
    const size_t n = records.size();
    queue_->Put(Delivery{std::make_shared<RecordBatch>(std::move(records)), n, {}, {}});
  }
  // endpoint() hands out a reference without a lock while the hourly lookup runs in the task, so
  // read it only when no lookup can be due.
  const RiskIQ& instance() const { return *instance_; }

 private:
  std::shared_ptr<OutputQueue> queue_;
  std::unique_ptr<RiskIQ> instance_;
  // Declared after the queue and the instance it works on, so it is destroyed before them.
  std::jthread task_;
};

// Runs the same check for each key size, as the cipher is chosen by the length of the decoded key.
class KeyTest : public ::testing::TestWithParam<Key> {};

TEST_P(KeyTest, TheReceiverOpensTheFlow) {
  const Key& key = GetParam();
  Receiver receiver;
  // Built after the receiver, whose port it needs, and so destroyed before it: the instance stops
  // sending while the socket is still open.
  Running running(ConfFor(key, receiver.port()));
  running.Send({PublicFlow()});

  const auto datagram = receiver.Receive();
  ASSERT_TRUE(datagram.has_value());
  EXPECT_EQ(datagram->substr(0, kUuid.size()), kUuid);
  // Opening checks the tag as well, so success shows that key, nonce and associated data all
  // agree, not merely that the layout is right.
  auto opened = Open(*datagram, kUuid, key.bytes);
  ASSERT_TRUE(opened.has_value()) << opened.error();
  // 36 bytes of UUID, 12 of nonce, 40 of message and 16 of tag.
  EXPECT_EQ(opened->encodedSize, 40u);
  EXPECT_EQ(datagram->size(), 104u);
  const RuzuRecord& record = opened->record;
  EXPECT_EQ(record.srcip(), "1.1.1.1");
  EXPECT_EQ(record.dstip(), "8.8.8.8");
  EXPECT_EQ(record.bytes(), 1500u);
  EXPECT_EQ(record.packets(), 10u);
  EXPECT_EQ(record.srcport(), 443u);
  EXPECT_EQ(record.dstport(), 50000u);
  EXPECT_EQ(record.tcpflags(), 0x12u);
  EXPECT_EQ(record.protocol(), 6u);
  EXPECT_EQ(record.communityid(), "1:ab");
  // The flow has neither a timestamp nor a sysuptime, which getTimestamp reports as 0.
  EXPECT_EQ(record.starttimestamp(), 0u);
}

// The function names the two runs Aes128 and Aes256 in place of an index. Such names must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(RiskIQ, KeyTest, ::testing::Values(kKey16, kKey32),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RiskIQTest, EveryRecordIsADatagramOfItsOwnWithAFreshNonce) {
  Receiver receiver;
  Running running(ConfFor(kKey16, receiver.port()));
  running.Send({PublicFlow(1), PublicFlow(2), PublicFlow(3)});
  running.Send({PublicFlow(4)});
  // More than go out in one system call.
  RecordBatch many;
  // 196 records in one delivery: with 64 datagrams to a system call they take three full rounds
  // and a last one of 4, so both the full and the partial flush are covered.
  for (uint64_t i = 5; i <= 200; ++i) many.push_back(PublicFlow(i));
  running.Send(std::move(many));
  std::set<std::string> nonces;
  // One instance takes the deliveries in turn, so the counts must arrive as 1 to 200 in order. A
  // gap, a repeat or a swap at a batch boundary fails at the first wrong number.
  for (uint64_t want = 1; want <= 200; ++want) {
    const auto datagram = receiver.Receive();
    ASSERT_TRUE(datagram.has_value()) << want;
    auto opened = Open(*datagram, kUuid, kKey16.bytes);
    ASSERT_TRUE(opened.has_value()) << opened.error();
    EXPECT_EQ(opened->record.bytes(), want);
    nonces.insert(opened->nonce);
  }
  // The set drops duplicates, so 200 entries mean that no nonce was used twice. AES-GCM loses its
  // protection when a nonce repeats under one key, also across batches and deliveries.
  EXPECT_EQ(nonces.size(), 200u);
}

TEST(RiskIQTest, APrivateFlowLeavesNothingAndNoTrace) {
  auto& logs = LogCapture::Get();
  Receiver receiver;
  // Every line of the output but the one of its start.
  const auto lines = [&] {
    // The start line is taken out because the instance is built after the first count and would
    // otherwise add one of its own.
    return logs.Count({"RiskIQ Output: "}) - logs.Count({"RiskIQ Output: running"});
  };
  // The log capture is shared by the tests, so only the difference from this count says anything
  // about this one.
  const size_t before = lines();
  Running running(ConfFor(kKey16, receiver.port()));
  running.Send({PrivateFlow(), PrivateFlow()});
  // Serves as a marker: it is queued behind the private flows, so its arrival as the first
  // datagram shows that they were dropped and are not just late.
  running.Send({PublicFlow(77)});
  // The public flow behind them is the first to arrive.
  const auto datagram = receiver.Receive();
  ASSERT_TRUE(datagram.has_value());
  auto opened = Open(*datagram, kUuid, kKey16.bytes);
  ASSERT_TRUE(opened.has_value());
  EXPECT_EQ(opened->record.bytes(), 77u);
  EXPECT_FALSE(receiver.Receive(100ms).has_value());
  // One debug line for the one datagram sent, nothing for the others.
  EXPECT_EQ(lines(), before + 1);
}

TEST(RiskIQTest, TheDebugLineCarriesTheDatagramButNeverTheKey) {
  auto& logs = LogCapture::Get();
  Receiver receiver;
  Running running(ConfFor(kKey32, receiver.port()));
  running.Send({PublicFlow(5)});
  ASSERT_TRUE(receiver.Receive().has_value());
  const std::string endpoint = "\"endpoint\":\"127.0.0.1:" + std::to_string(receiver.port()) + "\"";
  // Waits for the line instead of looking once, because it is written by the instance's task and
  // the arrival of the datagram does not prove that it has been captured yet.
  EXPECT_TRUE(logs.WaitFor(
      {"\"level\":\"debug\"", "RiskIQ Output: sending flow record to risk iq", endpoint, kUuid}));
  // Goes through all captured lines, not just the debug line, so that the start-up output is
  // covered too. It looks for the key in its base64 form, as the configuration holds it.
  for (const std::string& line : logs.Lines()) {
    EXPECT_THAT(line, ::testing::Not(::testing::HasSubstr(kKey32.base64)));
  }
}

TEST(RiskIQTest, AFailedRecordIsLoggedAndTheNextOneStillGoes) {
  struct Case {
    std::string_view name;
    Record record;
    std::string message;
    std::string code;
    std::string reason;
  };
  Record notUtf8 = PublicFlow();
  // The byte 0xff occurs nowhere in valid UTF-8, so AppendEncoded refuses the message before
  // anything is sealed.
  notUtf8.Set("ruzu.community.id", Text("1:\xff"));
  // More than an IPv4 datagram can carry.
  Record tooLarge = PublicFlow();
  // An IPv4 datagram carries at most 65507 bytes of payload (65535 less 20 of IP and 8 of UDP
  // header). This record encodes and seals without trouble and fails only when it is sent.
  tooLarge.Set("ruzu.community.id", Text(std::string(70000, 'a')));
  const Case cases[] = {
      {"NotUtf8", notUtf8, "RiskIQ Output: failed to marshall flow record to protobuf",
       "risk-iq/proto-marshal-failure", "invalid UTF-8"},
      {"TooLarge", tooLarge, "RiskIQ Output: failed to write to udp server",
       "risk-iq/udp-message-failure", "write udp 127.0.0.1:"},
  };
  auto& logs = LogCapture::Get();
  Receiver receiver;
  Running running(ConfFor(kKey16, receiver.port()));
  for (const Case& c : cases) {
    // Cleared for each case, so that the count of errors below covers this case's two failures and
    // nothing from the case before.
    logs.Clear();
    // Alone, and between two that go.
    running.Send({c.record});
    // In the middle of a batch the failing record has neighbours on both sides: 8 must not be lost
    // with it, and 9 must not be held back.
    running.Send({PublicFlow(8), c.record, PublicFlow(9)});
    for (uint64_t want : {8, 9}) {
      const auto datagram = receiver.Receive();
      ASSERT_TRUE(datagram.has_value()) << c.name;
      auto opened = Open(*datagram, kUuid, kKey16.bytes);
      ASSERT_TRUE(opened.has_value()) << c.name;
      EXPECT_EQ(opened->record.bytes(), want) << c.name;
    }
    const auto failed = logs.Matching({"\"level\":\"error\"", c.message});
    // Two errors for two failing records: one from the delivery of its own, one from the mixed
    // delivery. The records 8 and 9 add none.
    ASSERT_EQ(failed.size(), 2u) << c.name;
    EXPECT_THAT(failed[0], ::testing::HasSubstr("\"code\":\"" + c.code + "\"")) << c.name;
    EXPECT_THAT(failed[0], ::testing::HasSubstr(c.reason)) << c.name;
  }
}

TEST(RiskIQTest, TimestampsAreSentInMilliseconds) {
  Receiver receiver;
  // The precision is "sec" while the message carries milliseconds, so a value passed through
  // unconverted would show: 1600000000 has to arrive as 1600000000000.
  Running running(ConfFor(kKey16, receiver.port()), {}, "sec");
  Record record = PublicFlow();
  record.Set("ruzu.start.timestamp", uint64_t{1600000000});
  record.Set("ruzu.end.timestamp", uint64_t{1600000005});
  running.Send({record});
  const auto datagram = receiver.Receive();
  ASSERT_TRUE(datagram.has_value());
  auto opened = Open(*datagram, kUuid, kKey16.bytes);
  ASSERT_TRUE(opened.has_value());
  EXPECT_EQ(opened->record.starttimestamp(), 1600000000000u);
  EXPECT_EQ(opened->record.endtimestamp(), 1600000005000u);
}

// ---------------------------------------------------------------------------
// The hourly lookup.

// Answers with what the test last put in; counts the lookups.
class ScriptedLookup {
 public:
  // Called from the test's thread while the instance's task may be inside the lookup, hence the
  // lock.
  void Answer(std::expected<std::vector<std::string>, std::string> answer) {
    std::lock_guard lock(mutex_);
    answer_ = std::move(answer);
  }
  int calls() const { return calls_; }
  // The function keeps a pointer to this object, so the object must outlive the instance using it.
  // Tests declare it before Running for that reason.
  LookupHostFn Fn() {
    return [this](const std::string& host) -> std::expected<std::vector<std::string>, std::string> {
      EXPECT_EQ(host, "intake.test");
      std::lock_guard lock(mutex_);
      // Counted before the answer is returned, so a new count means that a lookup has begun, not
      // that the instance has already taken up its result.
      ++calls_;
      return answer_;
    };
  }

 private:
  std::mutex mutex_;
  // Until Answer is called this holds an empty list, which is a successful lookup without an
  // address.
  std::expected<std::vector<std::string>, std::string> answer_;
  // Atomic so that calls() can poll it without taking the lock.
  std::atomic<int> calls_ = 0;
};

TEST(RiskIQTest, TheHostIsLookedUpAgainEveryHour) {
  auto& logs = LogCapture::Get();
  Receiver first("127.0.0.1");
  // The same port on another loopback address, because a lookup changes only the address and the
  // port stays as configured.
  Receiver second("127.0.0.2", first.port());
  ScriptedLookup lookup;
  // Both receivers are in the answer, so the endpoint checked below also shows that the first
  // address is the one taken.
  lookup.Answer(std::vector<std::string>{"127.0.0.1", "127.0.0.2"});
  ostrel::testing::FakeClock clock;
  Conf conf = ConfFor(kKey16, first.port());
  conf.Host = "intake.test";
  // The lookup and the clock are declared earlier and so outlive the instance, which keeps using
  // both from its task.
  Running running(conf, Options{lookup.Fn(), &clock});
  EXPECT_EQ(running.instance().endpoint(), "127.0.0.1:" + std::to_string(first.port()));

  running.Send({PublicFlow(1)});
  ASSERT_TRUE(first.Receive().has_value());

  // Not a minute early.
  lookup.Answer(std::vector<std::string>{"127.0.0.2"});
  clock.Advance(59min);
  // Real time, not the fake clock's: it gives the task a chance to make a lookup it should not
  // make. The single call counted next is the one from NewRiskIQ.
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(lookup.calls(), 1);
  // Completes the 60 minutes of kRefreshPeriod.
  clock.Advance(1min);
  ASSERT_TRUE(Eventually([&] { return lookup.calls() == 2; }));
  // Can follow at once, though the lookup may still be returning: the same task handles lookups
  // and records, so it takes this delivery only after the refresh is done.
  running.Send({PublicFlow(2)});
  auto moved = second.Receive();
  ASSERT_TRUE(moved.has_value());
  EXPECT_EQ(Open(*moved, kUuid, kKey16.bytes)->record.bytes(), 2u);
  EXPECT_FALSE(first.Receive(50ms).has_value());

  // A failed lookup keeps the address in use.
  logs.Clear();
  lookup.Answer(std::unexpected("lookup intake.test: no such host"));
  // A full hour again, as the next lookup is counted from the last one.
  clock.Advance(1h);
  ASSERT_TRUE(Eventually([&] { return lookup.calls() == 3; }));
  running.Send({PublicFlow(3)});
  auto kept = second.Receive();
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(Open(*kept, kUuid, kKey16.bytes)->record.bytes(), 3u);
  const auto failed = logs.Matching({"RiskIQ Output: failed to resolve endpoint"});
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_THAT(failed[0], ::testing::HasSubstr("\"level\":\"error\""));
  EXPECT_THAT(failed[0], ::testing::HasSubstr("\"host\":\"intake.test\""));
  EXPECT_THAT(failed[0], ::testing::HasSubstr("\"port\":" + std::to_string(first.port())));
  // The logged endpoint is empty because the failed lookup produced none, yet record 3 has just
  // arrived at the second receiver: the address used for sending is kept apart from this text.
  EXPECT_THAT(failed[0], ::testing::HasSubstr("\"endpoint\":\"\""));
  EXPECT_THAT(failed[0], ::testing::Not(::testing::HasSubstr("\"code\"")));
}

// ---------------------------------------------------------------------------
// Where the datagrams go, and start-up.

TEST(EndpointTest, JoinsTheFirstAddressWithThePort) {
  struct Case {
    std::string_view name;
    std::expected<std::vector<std::string>, std::string> answer;
    std::string want;  // empty: an error
  };
  // The first address wins whatever its family. An IPv6 address gets brackets so that its own
  // colons cannot be confused with the one before the port. A lookup that succeeds with an empty
  // list counts as an error too.
  const Case cases[] = {
      {"IPv4", std::vector<std::string>{"192.0.2.1", "2001:db8::1"}, "192.0.2.1:20000"},
      {"IPv6InBrackets", std::vector<std::string>{"2001:db8::1", "192.0.2.1"},
       "[2001:db8::1]:20000"},
      {"NoAddress", std::vector<std::string>{}, ""},
      {"LookupFails", std::unexpected("lookup intake.test: no such host"), ""},
  };
  for (const Case& c : cases) {
    auto endpoint = getEndpoint("intake.test", 20000, [&](const std::string&) { return c.answer; });
    if (c.want.empty()) {
      ASSERT_FALSE(endpoint.has_value()) << c.name;
      // In the failed lookup the host is already part of the answer's text, but for the empty list
      // getEndpoint has to name it itself.
      EXPECT_THAT(endpoint.error(), ::testing::HasSubstr("intake.test")) << c.name;
    } else {
      ASSERT_TRUE(endpoint.has_value()) << c.name << ": " << endpoint.error();
      EXPECT_EQ(*endpoint, c.want) << c.name;
    }
  }
}

TEST(EndpointTest, TheSystemLookupTakesAddressesAsTheyAre) {
  // Comparing the result directly with a text is true only when it holds a value, so an error
  // fails here as well.
  EXPECT_EQ(getEndpoint("127.0.0.1", 20000), "127.0.0.1:20000");
  EXPECT_EQ(getEndpoint("::1", 443), "[::1]:443");
}

TEST(SetUpTest, AFailureNamesItsCauseButNeverTheKey) {
  struct Case {
    std::string_view name;
    std::string key;
    std::vector<std::string> addresses;
    std::string message;
    std::string reason;
    std::optional<std::string> endpoint;
  };
  // The cases fail at successive steps of setUp. In the first, "!" stands at index 21, after 21
  // valid characters. In the second, 32 characters decode to 24 bytes, a length AES itself knows
  // but the export refuses. In the third the key is good and "intake" cannot be used as an
  // address.
  const Case cases[] = {
      {"KeyNotBase64",
       "AAECAwQFBgcICQoLDA0OD!==",
       {"127.0.0.1"},
       "RiskIQ Output: failed to base64 decode encryption key",
       "illegal base64 data at input byte 21",
       std::nullopt},
      {"TwentyFourByteKey",
       "AAECAwQFBgcICQoLDA0ODxAREhMUFRYX",
       {"127.0.0.1"},
       "RiskIQ Output: failed to initialize encryption mechanism",
       "invalid key size 24",
       std::nullopt},
      {"EndpointNotAnAddress",
       kKey16.base64,
       {"intake"},
       "RiskIQ Output: invalid udp endpoint configuration",
       "intake:20000",
       "intake:20000"},
  };
  for (const Case& c : cases) {
    Conf conf = ConfFor(kKey16, 20000);
    conf.CustomerEncryptionKey = c.key;
    auto instance = RiskIQ::NewRiskIQ(
        conf, decoder::nflow::Conf{}, "intake.test", 20000, std::make_shared<OutputQueue>(0),
        Options{.lookup = [&](const std::string&) { return c.addresses; }});
    // Building succeeds in all three cases, since neither the key nor the form of the address is
    // judged before setUp.
    ASSERT_TRUE(instance.has_value()) << c.name;
    // Called directly rather than through Run, so the failure comes back as a value and
    // Options::fail is not involved.
    auto ready = (*instance)->setUp();
    ASSERT_FALSE(ready.has_value()) << c.name;
    EXPECT_EQ(ready.error().message, c.message) << c.name;
    EXPECT_THAT(ready.error().reason, ::testing::HasSubstr(c.reason)) << c.name;
    EXPECT_THAT(ready.error().reason, ::testing::Not(::testing::HasSubstr(c.key))) << c.name;
    // Set only in the last case. A key failure must leave it empty, so that no endpoint appears in
    // its panic line.
    EXPECT_EQ(ready.error().endpoint, c.endpoint) << c.name;
  }
}

TEST(PoolTest, StartsItsInstancesOnOneQueue) {
  auto& logs = LogCapture::Get();
  const size_t before = logs.Count({"RiskIQ Output: running"});
  Receiver receiver;
  auto queue = std::make_shared<OutputQueue>(0);
  {
    // Lives in a block of its own because its destructor closes the queue and waits for the
    // instances, which is what the check after the block looks at.
    Pool pool(std::make_shared<Conf>(ConfFor(kKey32, receiver.port())),
              std::make_shared<decoder::nflow::Conf>(), 3, queue);
    pool.Run();
    EXPECT_TRUE(logs.WaitFor({"RiskIQ Output: running"}, before + 3));
    for (uint64_t i = 1; i <= 6; ++i) {
      queue->Put(Delivery{std::make_shared<RecordBatch>(RecordBatch{PublicFlow(i)}), 1, {}, {}});
    }
    // A set, because three instances take from one queue and the order of arrival is open. Six
    // datagrams with six different counts mean that each record was sent exactly once.
    std::set<uint64_t> received;
    for (int i = 0; i < 6; ++i) {
      const auto datagram = receiver.Receive();
      ASSERT_TRUE(datagram.has_value());
      received.insert(Open(*datagram, kUuid, kKey32.bytes)->record.bytes());
    }
    EXPECT_EQ(received, (std::set<uint64_t>{1, 2, 3, 4, 5, 6}));
  }
  EXPECT_TRUE(queue->Closed());
}

TEST(PoolDeathTest, AnInstanceThatCannotBeBuiltEndsTheProcess) {
  // In this style the child process runs the test binary afresh up to the statement instead of
  // going on from a bare fork, which matters when other threads may already be running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto queue = std::make_shared<OutputQueue>(0);
  Pool pool(std::make_shared<Conf>(ConfFor(kKey16, 20000)),
            std::make_shared<decoder::nflow::Conf>(), 1, queue,
            Options{.lookup = [](const std::string& host)
                        -> std::expected<std::vector<std::string>, std::string> {
              return std::unexpected("lookup " + host + ": no such host");
            }});
  // The failure comes back from Run, its reason already on standard error;
  // the process ends as main ends it.
  EXPECT_EXIT(
      {
        auto ran = pool.Run();
        if (!ran) ostrel::main::PanicWith(ran.error(), logger::L());
      },
      ::testing::ExitedWithCode(2),
      "^[0-9]{4}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} lookup 127.0.0.1: no such host");
}

}  // namespace
}  // namespace ostrel::outputs::riskiq
