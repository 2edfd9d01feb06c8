/*
 * Tests the listener side from its settings to the queued packet. Settings, port parsing and pause
 * arithmetic are checked by plain calls, while the intake tests run a real listener on a loopback
 * socket, with Run on a thread of its own and the test taking packets from the queue. Such a test
 * waits for the "running" log line before it sends, because Run writes that line after bind. It
 * closes the server or the queue before it joins, because Run otherwise keeps receiving. The cases
 * where Run fails early call it directly.
 */
#include "server/server.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "server/gather.h"
#include "testing/packets.h"

namespace ostrel::server {
namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using testing::LoopbackSocket;

struct ConfCase {
  // Ends up in the test's name, so it takes letters and digits only and must be unique within the
  // suite.
  std::string name;
  std::map<std::string, std::string> env;
  std::vector<int64_t> ports;  // empty: the load fails
  std::string error;           // a part of the error text
};

class ConfTest : public ::testing::TestWithParam<ConfCase> {};

TEST_P(ConfTest, Loads) {
  const ConfCase& c = GetParam();
  // The map stands in for the process environment, so variables set where the tests run don't
  // change the outcome.
  auto conf = NewConf(envconf::MapLookup(c.env));
  if (c.ports.empty()) {
    ASSERT_FALSE(conf.has_value());
    EXPECT_THAT(conf.error(), HasSubstr(c.error));
    return;
  }
  ASSERT_TRUE(conf.has_value()) << conf.error();
  EXPECT_EQ(conf->UDPPortPool, c.ports);
}

// The bad port lists must fail in the envconf step: toUDPPortPool would take 65536, as it checks
// no port range, and its own error text for "9995, 2055" quotes the piece without naming UDPPort.
INSTANTIATE_TEST_SUITE_P(
    Server, ConfTest,
    ::testing::Values(
        ConfCase{"Defaults", {}, {9995}, ""},
        ConfCase{"TwoPorts", {{"NV_RUZU_SERVER_UDP_PORT", "9995,2055"}}, {9995, 2055}, ""},
        ConfCase{"DuplicatesKept",
                 {{"NV_RUZU_SERVER_UDP_PORT", "9995,2055,9995"}},
                 {9995, 2055, 9995},
                 ""},
        ConfCase{"Extremes", {{"NV_RUZU_SERVER_UDP_PORT", "0,65535"}}, {0, 65535}, ""},
        ConfCase{"BlankAfterComma", {{"NV_RUZU_SERVER_UDP_PORT", "9995, 2055"}}, {}, "UDPPort"},
        ConfCase{"PortTooLarge", {{"NV_RUZU_SERVER_UDP_PORT", "65536"}}, {}, "UDPPort"},
        ConfCase{"EmptyPortList", {{"NV_RUZU_SERVER_UDP_PORT", ""}}, {}, "UDPPort"},
        ConfCase{"IPv6Listen", {{"NV_RUZU_SERVER_UDP_IP", "::"}}, {9995}, ""},
        ConfCase{"NameIsNoIP", {{"NV_RUZU_SERVER_UDP_IP", "localhost"}}, {}, "UDPIp"},
        ConfCase{"EmptyIP", {{"NV_RUZU_SERVER_UDP_IP", ""}}, {}, "UDPIp"},
        ConfCase{"ZeroReadBuffer",
                 {{"NV_RUZU_SERVER_UDP_READ_BUFFER_MAX_SIZE", "0"}},
                 {},
                 "UDPReadBufferMaxSize"},
        ConfCase{"NegativePacketQueue",
                 {{"NV_RUZU_SERVER_UDP_PACKET_STREAM_MAX_SIZE", "-1"}},
                 {},
                 "UDPPacketStreamMaxSize"}),
    [](const auto& info) { return info.param.name; });

TEST(ServerConf, DefaultsAsDocumented) {
  auto conf = NewConf(envconf::MapLookup({}));
  ASSERT_TRUE(conf.has_value()) << conf.error();
  EXPECT_EQ(conf->UDPIp, "0.0.0.0");
  EXPECT_EQ(conf->UDPReadBufferMaxSize, 33554432);
  EXPECT_EQ(conf->UDPPacketStreamMaxSize, 0);
}

TEST(ToUDPPortPool, ParsesInOrderAndStopsAtTheFirstBadPiece) {
  // A sign is allowed on either side of zero: "+9995" gives 9995 and "-0" gives 0. The repeated
  // 9995 stays, in its place.
  EXPECT_EQ(toUDPPortPool("2055,+9995,-0,9995"), (std::vector<int64_t>{2055, 9995, 0, 9995}));
  auto bad = toUDPPortPool("2055,x1,y");
  ASSERT_FALSE(bad.has_value());
  EXPECT_THAT(bad.error(), HasSubstr("\"x1\""));
  // Empty text still counts as one piece, an empty one, and that is no number.
  EXPECT_FALSE(toUDPPortPool("").has_value());
  EXPECT_FALSE(toUDPPortPool("1, 2").has_value());
  // Base 10 reads the 0 and stops at the x, so the piece isn't consumed whole.
  EXPECT_FALSE(toUDPPortPool("0x10").has_value());
}

TEST(NewServer, AcceptsUdpInAnyCase) {
  // Nothing is bound or queued here, as Run is never called; port 0 and a queue of one are enough.
  auto queue = std::make_shared<PacketQueue>(1);
  for (const char* protocol : {"udp", "UDP", "Udp"}) {
    EXPECT_TRUE(NewServer(Conf{}, protocol, "127.0.0.1:0", queue).has_value()) << protocol;
  }
  for (const char* protocol : {"tcp", "", "udp4"}) {
    auto server = NewServer(Conf{}, protocol, "127.0.0.1:0", queue);
    ASSERT_FALSE(server.has_value()) << protocol;
    EXPECT_EQ(server.error(), "server: invalid protocol");
  }
}

// At a steady rate the pause settles where a receive call takes about three
// quarters of a batch, within its bounds.
TEST(GatherPause, FitsThePauseToTheArrivalRate) {
  using std::chrono::microseconds;
  constexpr unsigned kBatch = 128;
  struct Case {
    std::string_view name;
    double per_ms;  // datagrams arriving each millisecond
    microseconds least;
    microseconds most;
  };
  const Case cases[] = {
      {"a trickle waits the longest pause", 0.05, GatherPause::kMaxGather,
       GatherPause::kMaxGather},
      {"too few for a batch in the longest pause", 10, GatherPause::kMaxGather,
       GatherPause::kMaxGather},
      {"three quarters of a batch in about a millisecond", 100, microseconds(900),
       microseconds(1000)},
      {"more than a batch in the shortest pause", 1000, GatherPause::kMinGather,
       GatherPause::kMinGather},
  };
  for (const Case& c : cases) {
    GatherPause gather(kBatch);
    // Replays the listener's loop: what arrives during one pause sets the next. At 100 per
    // millisecond, the first 250 us bring 25 datagrams, so the pause becomes 250 * 96 / 25 = 960
    // us; that brings 96, the target, and the pause stays there.
    for (int round = 0; round < 30; ++round) {
      const double arrived = c.per_ms * static_cast<double>(gather.Next().count()) / 1000;
      // At least 1, because the receive after a pause waits for a first datagram; at most a batch,
      // which takes the halving path. At 1000 per millisecond, 250 arrive, count as 128, and the
      // pause stays at its minimum.
      gather.AfterPause(std::clamp(static_cast<unsigned>(arrived), 1u, kBatch));
    }
    EXPECT_GE(gather.Next(), c.least) << c.name;
    EXPECT_LE(gather.Next(), c.most) << c.name;
  }
}

TEST(GatherPause, AFullReceiveHalvesThePause) {
  GatherPause gather(128);
  // One datagram in 250 us asks for 250 * 96 = 24000 us, which is cut to the maximum of 8000. The
  // halvings below then give 4000 and 2000.
  gather.AfterPause(1);
  EXPECT_EQ(gather.Next(), GatherPause::kMaxGather);
  gather.Full();
  EXPECT_EQ(gather.Next(), GatherPause::kMaxGather / 2);
  gather.AfterPause(128);
  EXPECT_EQ(gather.Next(), GatherPause::kMaxGather / 4);
}

TEST(NewNetPacket, KeepsExactlyCountBytes) {
  const auto bytes = testing::Pattern(100);
  NetPacket packet = NewNetPacket(UDPAddr{net::IPAddr::V4(127, 0, 0, 1), 5, ""}, bytes, 21);
  EXPECT_EQ(packet.NBytes, 21);
  EXPECT_THAT(packet.Buffer, ElementsAreArray(bytes.data(), 21));
  // Spare capacity would make each queued packet hold more memory than the bytes that arrived.
  EXPECT_EQ(packet.Buffer.capacity(), 21u);
}

// A listener on a free loopback port, running in a thread of its own.
class Listener {
 public:
  Listener(int family, size_t capacity)
      : queue(std::make_shared<PacketQueue>(capacity)), port(testing::FreePort(family)) {
    const std::string address =
        family == AF_INET ? "127.0.0.1:" + std::to_string(port) : "[::1]:" + std::to_string(port);
    server = std::move(*NewServer(Conf{}, "udp", address, queue));
    auto& logs = testing::LogCapture::Get();
    // Counted before the thread starts, so that a line logged by an earlier listener on the same
    // address isn't taken for this one's.
    const size_t before = logs.Count({"UDP Server: running", address});
    thread = std::thread([this] { result = server->Run(); });
    EXPECT_TRUE(logs.WaitFor({"UDP Server: running", address}, before + 1));
  }
  ~Listener() {
    // Both are closed before the join, because Run may be waiting in its receive or handing
    // packets to the queue.
    server->Close();
    queue->Close();
    thread.join();
  }

  std::shared_ptr<PacketQueue> queue;
  uint16_t port;
  std::unique_ptr<Server> server;
  std::thread thread;
  // Written by the thread, so read it only after joining.
  std::expected<void, std::string> result;
};

struct IntakeCase {
  std::string name;
  int family;
  // Sizes within a case must differ, because the test finds a datagram's position by its size.
  std::vector<size_t> sizes;     // sent in this order
  std::vector<size_t> expected;  // queued in this order
};

class IntakeTest : public ::testing::TestWithParam<IntakeCase> {};

TEST_P(IntakeTest, QueuesEveryDatagramOfMoreThan20BytesWhole) {
  const IntakeCase& c = GetParam();
  Listener listener(c.family, 64);
  LoopbackSocket sender(c.family);
  for (size_t i = 0; i < c.sizes.size(); ++i) {
    sender.SendTo(listener.port, testing::Pattern(c.sizes[i], static_cast<uint8_t>(i)));
  }
  const std::string from =
      (c.family == AF_INET ? "127.0.0.1:" : "[::1]:") + std::to_string(sender.port());
  for (size_t size : c.expected) {
    auto packet =
        testing::NextPacket(*listener.queue);
    ASSERT_TRUE(packet.has_value()) << "waiting for " << size << " bytes";
    // Which datagram this is: the seed is its position in the sending order.
    const size_t position = std::find(c.sizes.begin(), c.sizes.end(), size) - c.sizes.begin();
    EXPECT_EQ(packet->NBytes, static_cast<int64_t>(size));
    EXPECT_EQ(packet->Buffer, testing::Pattern(size, static_cast<uint8_t>(position)));
    EXPECT_EQ(packet->Address.String(), from);
  }
  // In each case the last datagram sent is one that is kept, so by now the listener has also gone
  // past the short ones, and an empty queue shows they were dropped.
  EXPECT_EQ(listener.queue->Size(), 0u);
}

// 20 and 21 sit on either side of the size limit. 65507 and 65527 are the largest UDP payloads
// that IPv4 and IPv6 carry without jumbograms, so they show that the receive buffer cuts nothing
// off.
INSTANTIATE_TEST_SUITE_P(
    Server, IntakeTest,
    ::testing::Values(IntakeCase{"IPv4", AF_INET, {20, 21, 1, 1500, 65507}, {21, 1500, 65507}},
                      IntakeCase{"IPv6", AF_INET6, {20, 21, 0, 9000, 65527}, {21, 9000, 65527}},
                      IntakeCase{
                          "InOrder", AF_INET, {30, 31, 32, 33, 34, 35}, {30, 31, 32, 33, 34, 35}}),
    [](const auto& info) { return info.param.name; });

TEST(UDPServer, WaitsWhileThePacketQueueIsFullAndLosesNothing) {
  Listener listener(AF_INET, 1);
  LoopbackSocket sender;
  for (size_t size : {40, 41, 42}) sender.SendTo(listener.port, testing::Pattern(size));
  // Nothing is taken until the queue is seen full, so the packets still to come have to wait for
  // the loop below to make room.
  ASSERT_TRUE(testing::Eventually([&] { return listener.queue->Size() == 1; }));
  for (int64_t size : {40, 41, 42}) {
    auto packet =
        testing::NextPacket(*listener.queue);
    ASSERT_TRUE(packet.has_value());
    EXPECT_EQ(packet->NBytes, size);
  }
}

TEST(UDPServer, ListensOnAnIPv6WildcardForIPv4SendersToo) {
  auto queue = std::make_shared<PacketQueue>(4);
  const uint16_t port = testing::FreePort(AF_INET6);
  const std::string address = "[::]:" + std::to_string(port);
  auto server = std::move(*NewServer(Conf{}, "udp", address, queue));
  auto& logs = testing::LogCapture::Get();
  const size_t before = logs.Count({"UDP Server: running", address});
  std::thread thread([&] { (void)server->Run(); });
  ASSERT_TRUE(logs.WaitFor({"UDP Server: running", address}, before + 1));
  LoopbackSocket v4(AF_INET);
  v4.SendTo(port, testing::Pattern(25));
  auto packet = testing::NextPacket(*queue);
  ASSERT_TRUE(packet.has_value());
  // The IPv6 socket sees this sender as a mapped address; it must come out in plain IPv4 form,
  // without the ::ffff: prefix.
  EXPECT_EQ(packet->Address.String(), "127.0.0.1:" + std::to_string(v4.port()));
  server->Close();
  thread.join();
}

TEST(UDPServer, RunFailsWhenThePortIsTaken) {
  // Holds its port for the whole test, so the bind in Run finds it in use.
  LoopbackSocket holder;
  auto queue = std::make_shared<PacketQueue>(1);
  auto server =
      std::move(*NewServer(Conf{}, "udp", "127.0.0.1:" + std::to_string(holder.port()), queue));
  auto result = server->Run();
  ASSERT_FALSE(result.has_value());
  EXPECT_THAT(result.error(), HasSubstr("bind"));
}

TEST(UDPServer, RunFailsOnAnAddressThatDoesNotResolve) {
  auto queue = std::make_shared<PacketQueue>(1);
  // In turn: no port, a port above 65535, an IPv6 host without brackets, and a bracket left open.
  // Each is refused before a socket is made, so Run returns at once on this thread.
  for (const char* address : {"127.0.0.1", "127.0.0.1:99999", "::1:5", "[::1:5"}) {
    auto server = std::move(*NewServer(Conf{}, "udp", address, queue));
    EXPECT_FALSE(server->Run().has_value()) << address;
  }
}

TEST(UDPServer, CloseEndsRunWithAnError) {
  auto queue = std::make_shared<PacketQueue>(1);
  const uint16_t port = testing::FreePort();
  const std::string address = "127.0.0.1:" + std::to_string(port);
  auto server = std::move(*NewServer(Conf{}, "udp", address, queue));
  auto& logs = testing::LogCapture::Get();
  const size_t before = logs.Count({"UDP Server: running", address});
  std::expected<void, std::string> result;
  std::thread thread([&] { result = server->Run(); });
  ASSERT_TRUE(logs.WaitFor({"UDP Server: running", address}, before + 1));
  // Close itself succeeds; the error belongs to Run, which finds the server marked closed once the
  // shutdown has woken its receive.
  EXPECT_TRUE(server->Close().has_value());
  thread.join();
  EXPECT_FALSE(result.has_value());
}

TEST(UDPServer, EndsQuietlyOnceThePacketQueueIsClosed) {
  Listener listener(AF_INET, 4);
  listener.queue->Close();
  LoopbackSocket sender;
  // Run notices the closed queue only when it next has something to put there. The datagram must
  // therefore be longer than 20 bytes, as a shorter one is dropped without touching the queue.
  sender.SendTo(listener.port, testing::Pattern(30));
  listener.thread.join();
  EXPECT_TRUE(listener.result.has_value());
  // The destructor joins as well, and joining a thread twice throws, so it is given an empty one.
  listener.thread = std::thread([] {});
}

}  // namespace
}  // namespace ostrel::server
