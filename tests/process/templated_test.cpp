// The collector as a process: NetRuzu v9 and IPFIX datagrams sent to it on
// loopback come out of its standard output as JSON records and log lines.
// One collector serves the whole program; every test sends from its own
// loopback address, so that templates and lines of two tests never meet.

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "testing/captures.h"
#include "testing/collector.h"
#include "testing/collector_names.h"
#include "testing/hex.h"
#include "testing/loopback.h"
#include "testing/pcap.h"

namespace ostrel::decoder::nflow::decode {
namespace {

using namespace ostrel::testing::collector::names;
using namespace ostrel::testing::pcap::names;

Collector& TheCollector() {
  // Destroyed at exit, which stops the collector.
  static Collector collector(testing::StdoutEnv());
  static const bool running = testing::WaitUntilRunning(collector);
  (void)running;
  return collector;
}

// A UDP socket on a loopback address of its own, sending to the collector.
class Exporter {
 public:
  // Sends to `collector`, or to the one of the whole program.
  explicit Exporter(std::string ip, Collector* collector = nullptr)
      : socket_(ip), collector_(collector) {}

  void Send(const std::vector<uint8_t>& datagram) {
    socket_.SendTo((collector_ != nullptr ? *collector_ : TheCollector()).port(), datagram);
  }

  const std::string& ip() const { return socket_.ip(); }
  uint16_t port() const { return socket_.port(); }

 private:
  testing::LoopbackSocket socket_;
  Collector* collector_;
};

bool WaitForRecords(const std::string& ip, size_t n) {
  return TheCollector().WaitForRecordsFrom(ip, n);
}

bool WaitForLog(const std::string& text, size_t n = 1) {
  return TheCollector().WaitUntil([&](const auto&, const auto& logs) {
    size_t count = 0;
    for (const json& l : logs) count += l.dump().find(text) != std::string::npos;
    return count >= n;
  });
}

// An exporter's datagrams are decoded in the order they arrive, so a
// template sent just before its data is learnt before the data is read.
constexpr std::string_view kV9Header = "0009 0002 00002710 5F5E1000 00000064 00000001";
const std::string kV9Template =
    Set(0, "0100 0005 0008 0004 000C 0004 0007 0002 000B 0002 0004 0001");
const std::string kV9Data =
    Set(256, "0A000001 0A000002 01BB C350 06  0A000003 0A000004 0035 D431 11 0000");

TEST(Process, Netflow9TemplateThenData) {
  Exporter exporter("127.0.1.1");
  exporter.Send(Bytes({kV9Header, kV9Template, kV9Data}));
  ASSERT_TRUE(WaitForRecords(exporter.ip(), 2));
  const auto records = TheCollector().RecordsFrom(exporter.ip());
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(Text(records[0], "ruzu.template.id"), "256");
  EXPECT_EQ(Text(records[0], "ruzu.src.ip.addr"), "10.0.0.1");
  EXPECT_EQ(Text(records[0], "ruzu.dst.l4.port.id"), "50000");
  EXPECT_EQ(Text(records[1], "ruzu.src.ip.addr"), "10.0.0.3");
  EXPECT_EQ(Text(records[1], "ruzu.export.l4.port.id"), std::to_string(exporter.port()));
}

TEST(Process, Netflow9DataBeforeItsTemplate) {
  Exporter exporter("127.0.1.2");
  const std::string warning = "Netflow v9: template not yet received from 127.0.1.2 for session: " +
                              std::to_string(exporter.port()) +
                              ", observation domain: 1, template ID 256!";
  exporter.Send(Bytes({kV9Header, kV9Data, kV9Template}));
  ASSERT_TRUE(WaitForLog(warning));
  std::this_thread::sleep_for(200ms);  // the template behind the data is stored by then
  EXPECT_TRUE(TheCollector().RecordsFrom(exporter.ip()).empty());
  exporter.Send(Bytes({kV9Header, kV9Data}));
  ASSERT_TRUE(WaitForRecords(exporter.ip(), 2));
  EXPECT_EQ(TheCollector().LogsAbout(warning).size(), 1u);
}

TEST(Process, Netflow9OtherSourcePortOrSourceIdIsAnotherTemplate) {
  Exporter exporter("127.0.1.3");
  Exporter same_address("127.0.1.3");
  exporter.Send(Bytes({kV9Header, kV9Template}));
  std::this_thread::sleep_for(200ms);
  same_address.Send(Bytes({kV9Header, kV9Data}));
  ASSERT_TRUE(WaitForLog("from 127.0.1.3 for session: " + std::to_string(same_address.port()) +
                         ", observation domain: 1, template ID 256!"));
  exporter.Send(Bytes({"0009 0002 00002710 5F5E1000 00000064 00000002", kV9Data}));
  ASSERT_TRUE(WaitForLog("from 127.0.1.3 for session: " + std::to_string(exporter.port()) +
                         ", observation domain: 2, template ID 256!"));
  exporter.Send(Bytes({kV9Header, kV9Data}));
  ASSERT_TRUE(WaitForRecords(exporter.ip(), 2));
  std::this_thread::sleep_for(200ms);
  EXPECT_EQ(TheCollector().RecordsFrom(exporter.ip()).size(), 2u);
}

TEST(Process, DataRightBehindItsTemplateIsNeverLost) {
  constexpr int kExporters = 8;
  constexpr int kRounds = 200;
  std::vector<std::unique_ptr<Exporter>> exporters;
  for (int e = 0; e < kExporters; ++e) {
    exporters.push_back(std::make_unique<Exporter>("127.0.4." + std::to_string(e + 1)));
  }
  // Started from this thread: the collector is killed when the thread that
  // started it ends.
  TheCollector();
  std::vector<std::thread> senders;
  for (int e = 0; e < kExporters; ++e) {
    senders.emplace_back([&exporter = *exporters[e]] {
      for (int round = 0; round < kRounds; ++round) {
        // A source id of its own each round: the data needs the template
        // sent 0.1 ms before it, and no earlier one.
        char header[64];
        std::snprintf(header, sizeof header, "0009 0002 00002710 5F5E1000 %08x %08x", round,
                      round + 100);
        exporter.Send(Bytes({header, kV9Template}));
        std::this_thread::sleep_for(100us);
        exporter.Send(Bytes({header, kV9Data}));
      }
    });
  }
  for (auto& sender : senders) sender.join();
  for (const auto& exporter : exporters) {
    EXPECT_TRUE(WaitForRecords(exporter->ip(), 2 * kRounds)) << exporter->ip();
    EXPECT_EQ(TheCollector().RecordsFrom(exporter->ip()).size(), 2u * kRounds) << exporter->ip();
  }
  EXPECT_TRUE(TheCollector().LogsAbout("from 127.0.4.").empty());
}

constexpr std::string_view kIpfixHeader = "000A 0000 5F5E1000 00000064 00000007";
// Addresses, ports, the session limit of enterprise 9 and a variable-length
// interface name.
const std::string kIpfixTemplate =
    Set(2, "0100 0006 0008 0004 000C 0004 0007 0002 000B 0002 88C0 0004 00000009 0052 FFFF");
const std::string kIpfixFlows =
    "0A000001 0A000002 01BB C350 00000064 04 65746830"
    "0A000003 0A000004 0035 D431 00000000 FF0004 65746831";

TEST(Process, IpfixEnterpriseVariableLengthAndPadding) {
  Exporter exporter("127.0.1.4");
  for (std::string padding : {"00", "0000", "000000"}) {
    exporter.Send(Bytes({kIpfixHeader, kIpfixTemplate, Set(256, kIpfixFlows + padding)}));
  }
  ASSERT_TRUE(WaitForRecords(exporter.ip(), 6));
  std::this_thread::sleep_for(200ms);
  const auto records = TheCollector().RecordsFrom(exporter.ip());
  ASSERT_EQ(records.size(), 6u);
  size_t eth0 = 0;
  for (const json& r : records) {
    EXPECT_EQ(Text(r, "ruzu.template.id"), "256");
    eth0 += Text(r, "netif.name") == "eth0";
    if (Text(r, "netif.name") == "eth0") {
      EXPECT_EQ(Text(r, "cisco.fw.sess_limit"), "100");
      EXPECT_EQ(Text(r, "ruzu.src.ip.addr"), "10.0.0.1");
    } else {
      EXPECT_EQ(Text(r, "netif.name"), "eth1");
    }
  }
  EXPECT_EQ(eth0, 3u);
}

// Codes come out as labels beside them, and the dotted keys unfold into
// nested objects.
TEST(Process, IpfixProtocolAndTcpFlagsAreTranslated) {
  Exporter exporter("127.0.1.8");
  exporter.Send(Bytes({kIpfixHeader, Set(2, "0101 0004 0008 0004 000C 0004 0004 0001 0006 0001"),
                       Set(257, "0A000001 0A000002 06 12  0A000003 0A000004 11 00")}));
  ASSERT_TRUE(WaitForRecords(exporter.ip(), 2));
  const auto records = TheCollector().RecordsFrom(exporter.ip());
  ASSERT_EQ(records.size(), 2u);
  // Writers run side by side, so the two records may come out in either order.
  const bool tcp_first = Text(records[0], "ruzu.src.ip.addr") == "10.0.0.1";
  const json& tcp = records[tcp_first ? 0 : 1];
  const json& udp = records[tcp_first ? 1 : 0];
  EXPECT_EQ(Text(tcp, "l4.proto.name"), "TCP") << tcp.dump();
  ASSERT_NE(At(tcp, "tcp.flags.tags"), nullptr) << tcp.dump();
  EXPECT_EQ(*At(tcp, "tcp.flags.tags"), json::parse(R"(["SYN","ACK"])"));
  EXPECT_EQ(Text(tcp, "tcp.flags.bits"), "18");
  EXPECT_EQ(Text(udp, "l4.proto.name"), "UDP") << udp.dump();
  EXPECT_FALSE(udp.contains("tcp")) << udp.dump();  // no flags set: nothing written
}

TEST(Process, IpfixSetIdsThatCarryNoData) {
  Exporter exporter("127.0.1.5");
  exporter.Send(Bytes({kIpfixHeader, Set(0, "00000000"), Set(1, "00000000"), Set(4, "00000000"),
                       Set(255, "00000000"), kIpfixTemplate, Set(256, kIpfixFlows)}));
  ASSERT_TRUE(WaitForRecords(exporter.ip(), 2));
  for (const std::string& text :
       {std::string("IPFIX: Received and unexpected set ID (0) from the legacy Cisco Netflow v9 "
                    "values (0-1)!"),
        std::string("IPFIX: Received and unexpected set ID (1) from the legacy Cisco Netflow v9 "
                    "values (0-1)!"),
        std::string("IPFIX: Received and unexpected set ID (4) from the reserved range (4-255)!"),
        std::string(
            "IPFIX: Received and unexpected set ID (255) from the reserved range (4-255)!")}) {
    ASSERT_TRUE(WaitForLog(text)) << text;
    bool found = false;
    for (const json& l : TheCollector().LogsAbout(text)) {
      found = found || (l.value("exporter", "") == "127.0.1.5" && l.value("level", "") == "warn");
    }
    EXPECT_TRUE(found) << text;
  }
}

TEST(Process, OptionsThatFeedACacheAreNotEmitted) {
  Exporter exporter("127.0.1.6");
  // v9 interface options (System scope, interface 3, its name) beside flows.
  exporter.Send(Bytes({kV9Header, Set(1, "0101 0004 0008 0001 0004 000A 0002 0052 0008"),
                       Set(257, "0A000001 0003 4769302F31000000"), kV9Template, kV9Data}));
  // IPFIX VRF options (VRF 5 named "blue") beside flows.
  exporter.Send(Bytes({kIpfixHeader, Set(3, "012C 0002 0001 00EA 0004 00EC FFFF"),
                       Set(300, "00000005 04 626C7565"), kIpfixTemplate, Set(256, kIpfixFlows)}));
  ASSERT_TRUE(WaitForRecords(exporter.ip(), 4));
  std::this_thread::sleep_for(200ms);
  const auto records = TheCollector().RecordsFrom(exporter.ip());
  ASSERT_EQ(records.size(), 4u);
  for (const json& r : records) EXPECT_EQ(Text(r, "ruzu.template.id"), "256");
}

TEST(Process, OptionsThatFeedNoCacheAreEmitted) {
  Exporter exporter("127.0.1.7");
  // Scope exporting process 2, option active timeout 60 s: nothing routes.
  exporter.Send(Bytes(
      {kIpfixHeader, Set(3, "012C 0002 0001 0090 0004 0024 0002"), Set(300, "00000002 003C 00")}));
  ASSERT_TRUE(WaitForRecords(exporter.ip(), 1));
  const auto records = TheCollector().RecordsFrom(exporter.ip());
  EXPECT_EQ(Text(records[0], "ruzu.template.id"), "300");
  EXPECT_EQ(Text(records[0], "ruzu.export.version.name"), "IPFIX");
}

// A template without fields, then datagrams of 8,185 data flowsets of 4
// bytes each (65,500 bytes): their records would take no byte, so none is
// built, and the collector stays small.
TEST(Process, DatagramsOfRecordsThatTakeNoBytesCostNoMemory) {
  Exporter exporter("127.0.1.9");
  exporter.Send(Bytes({kV9Header, Set(0, "012C 0000 0000 0000")}));
  std::string flowsets;
  for (int i = 0; i < 8185; ++i) flowsets += Set(300, "00000000");
  const std::vector<uint8_t> amplifier = Bytes({kV9Header, flowsets});
  ASSERT_EQ(amplifier.size(), 65500u);
  const std::string cut = "Netflow v9: data records beyond what the datagram's bytes can carry";
  for (size_t i = 1; i <= 50; ++i) {
    exporter.Send(amplifier);
    // One at a time: a datagram the socket dropped would prove nothing.
    ASSERT_TRUE(WaitForLog(cut, i)) << "datagram " << i;
  }
  exporter.Send(Bytes({kV9Header, kV9Template, kV9Data}));
  ASSERT_TRUE(WaitForRecords(exporter.ip(), 2));
  EXPECT_EQ(TheCollector().RecordsFrom(exporter.ip()).size(), 2u);
  const size_t peak = TheCollector().PeakRss();
  EXPECT_GT(peak, 0u);
  EXPECT_LT(peak, size_t{200} << 20) << peak << " bytes";
}

// --- softflowd ---------------------------------------------------------

struct Flow {
  std::string src, dst;
  uint64_t sport, dport, proto, packets, bytes;
  bool operator==(const Flow&) const = default;
};

void PrintTo(const Flow& f, std::ostream* os) {
  *os << f.src << ":" << f.sport << " -> " << f.dst << ":" << f.dport << " proto " << f.proto
      << " packets " << f.packets << " bytes " << f.bytes;
}

class Softflowd : public ::testing::TestWithParam<std::string> {};

// The records keep the protocol number beside its name only when every
// identifier is kept; the flows are compared with the capture by number.
Collector& SoftflowdCollector() {
  static Collector collector(testing::StdoutEnv({{"NV_RUZU_DECODER_TRANSLATE_KEEP_IDS", "all"}}));
  static const bool running = testing::WaitUntilRunning(collector);
  (void)running;
  return collector;
}

// softflowd reads a capture of three flows and exports them: the collector
// gives one record per flow with what the capture holds. Bytes count whole
// IP packets.
TEST_P(Softflowd, ExportsEveryFlowOfTheCapture) {
  const std::string version = GetParam();
  ASSERT_TRUE(std::filesystem::exists("/usr/sbin/softflowd"))
      << "softflowd is not installed; scripts/setup.sh installs it";
  char dir_template[] = "/tmp/ostrel-softflowd-XXXXXX";
  const std::filesystem::path dir = mkdtemp(dir_template);
  const std::vector<Packet> packets = {
      {{10, 1, 1, 1}, {10, 2, 2, 2}, 17, 5000, 53, 10},
      {{10, 1, 1, 1}, {10, 2, 2, 2}, 17, 5000, 53, 20},
      {{10, 1, 1, 1}, {10, 2, 2, 2}, 17, 5000, 53, 30},
      {{10, 1, 1, 3}, {10, 2, 2, 4}, 6, 40000, 80, 0},
      {{10, 1, 1, 3}, {10, 2, 2, 4}, 6, 40000, 80, 100},
      {{10, 1, 1, 5}, {10, 2, 2, 6}, 17, 6000, 123, 48},
  };
  const std::vector<Flow> want = {
      {"10.1.1.1", "10.2.2.2", 5000, 53, 17, 3, 28 * 3 + 60},
      {"10.1.1.3", "10.2.2.4", 40000, 80, 6, 2, 40 * 2 + 100},
      {"10.1.1.5", "10.2.2.6", 6000, 123, 17, 1, 28 + 48},
  };
  WritePcap(dir / "flows.pcap", packets);
  const std::string ctl = dir / "ctl";
  const pid_t softflowd = Spawn({"/usr/sbin/softflowd", "-r", dir / "flows.pcap", "-n",
                                 "127.0.0.1:" + std::to_string(SoftflowdCollector().port()), "-v",
                                 version, "-d", "-c", ctl, "-p", dir / "pid"});
  for (int i = 0; i < 100 && !std::filesystem::exists(ctl); ++i) std::this_thread::sleep_for(50ms);
  ASSERT_TRUE(std::filesystem::exists(ctl));
  const auto flows = [&] {
    std::vector<Flow> out;
    for (const json& r : SoftflowdCollector().RecordsFrom("127.0.0.1")) {
      if (Text(r, "ruzu.export.version.ver") != version || At(r, "ruzu.src.ip.addr") == nullptr) {
        continue;
      }
      out.push_back({Text(r, "ruzu.src.ip.addr"), Text(r, "ruzu.dst.ip.addr"),
                     Number(r, "ruzu.src.l4.port.id"), Number(r, "ruzu.dst.l4.port.id"),
                     Number(r, "l4.proto.id"), Number(r, "ruzu.in.packets"),
                     Number(r, "ruzu.in.bytes")});
    }
    std::sort(out.begin(), out.end(), [](const Flow& a, const Flow& b) { return a.src < b.src; });
    return out;
  };
  // Reading a capture, softflowd waits on its control socket and runs one
  // round of its loop per command: the capture is read, its flows expire
  // and are exported, and softflowd ends at the end of the capture.
  EXPECT_EQ(Wait(Spawn({"/usr/sbin/softflowctl", "-c", ctl, "expire-all"})), 0);
  for (int i = 0; i < 100 && flows().size() < want.size(); ++i) {
    std::this_thread::sleep_for(50ms);
    if (i % 20 == 19 && std::filesystem::exists(ctl)) {
      Wait(Spawn({"/usr/sbin/softflowctl", "-c", ctl, "expire-all"}));
    }
  }
  std::this_thread::sleep_for(200ms);  // nothing more arrives
  EXPECT_EQ(flows(), want);

  if (std::filesystem::exists(ctl)) Wait(Spawn({"/usr/sbin/softflowctl", "-c", ctl, "shutdown"}));
  EXPECT_EQ(Wait(softflowd), 0);
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Versions, Softflowd, ::testing::Values("9", "10"),
                         [](const auto& info) { return "v" + info.param; });

// --- junk at line rate --------------------------------------------------

// The captured vendor datagrams beside the decoder's tests.
constexpr const char* kCaptures = "../../src/decoder/nflow/decode/testdata";

// The captured datagrams the junk is made of, in the order of their names.
std::vector<std::vector<uint8_t>> CapturedDatagrams() {
  return testing::ReadFilesIn(kCaptures, ".dat");
}

// Junk, one datagram at a time: the captured datagrams cut at every length
// the listener passes on (21 bytes and more), random bytes, and captured
// datagrams with a few random bytes written over them (counts and lengths
// that lie).
class Junk {
 public:
  Junk() : captured_(CapturedDatagrams()) {}
  size_t captured() const { return captured_.size(); }

  std::vector<uint8_t> Next() {
    const uint32_t pick = random_() % 10;
    if (pick < 5) return NextCut();
    if (pick < 7) {
      std::vector<uint8_t> bytes(21 + random_() % 1480);
      for (uint8_t& b : bytes) b = static_cast<uint8_t>(random_());
      return bytes;
    }
    std::vector<uint8_t> bytes = captured_[random_() % captured_.size()];
    const size_t at = random_() % bytes.size();
    const size_t n = std::min<size_t>(1 + random_() % 8, bytes.size() - at);
    for (size_t i = 0; i < n; ++i) bytes[at + i] = static_cast<uint8_t>(random_());
    return bytes;
  }

 private:
  std::vector<uint8_t> NextCut() {
    const std::vector<uint8_t>& whole = captured_[file_];
    if (length_ > whole.size()) {
      file_ = (file_ + 1) % captured_.size();
      length_ = 21;
      return NextCut();
    }
    return std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<ptrdiff_t>(length_++));
  }

  std::vector<std::vector<uint8_t>> captured_;
  std::mt19937 random_{18};
  size_t file_ = 0;
  size_t length_ = 21;
};

// At 20,000 datagrams a second, one in 20 valid, from 16 junk exporters
// and one valid one: every valid record comes out, and the junk costs a
// bounded number of log lines whatever values it holds.
TEST(Process, JunkAtLineRateLosesNoValidRecordAndFewLogLines) {
#if defined(__SANITIZE_ADDRESS__)
  // A sanitized build decodes several times slower: the same mix at a
  // rate it keeps up with, or the socket would drop valid datagrams too.
  constexpr int kPerSecond = 4000;
#else
  constexpr int kPerSecond = 20000;
#endif
  constexpr int kSeconds = 3;
  constexpr int kPerMillisecond = kPerSecond / 1000;
  Junk junk;
  ASSERT_GE(junk.captured(), 20u);
  // A collector of its own, which parses only the valid exporter's records:
  // the junk's records are many more.
  Collector::Options options;
  options.keep = "127.0.8.1";
  Collector collector(testing::StdoutEnv(), options);
  ASSERT_TRUE(testing::WaitUntilRunning(collector));
  std::vector<std::unique_ptr<Exporter>> junk_exporters;
  for (int e = 0; e < 16; ++e) {
    junk_exporters.push_back(
        std::make_unique<Exporter>("127.0.9." + std::to_string(e + 1), &collector));
  }
  Exporter valid("127.0.8.1", &collector);
  // A NetRuzu v5 datagram of one flow, and NetRuzu v9 and IPFIX ones that
  // carry their template before two flows.
  const std::vector<std::vector<uint8_t>> valid_datagrams = {
      testing::Hex("0005000100002710500000000000000000000000010200000a0000010a00000200000000000300"
                   "040000000a000005dc00000fa00000232801bbc350001206000000000018000000"),
      Bytes({kV9Header, kV9Template, kV9Data}),
      Bytes({kIpfixHeader, kIpfixTemplate, Set(256, kIpfixFlows)}),
  };
  constexpr size_t kRecordsOf[] = {1, 2, 2};

  size_t want = 0;
  size_t sent = 0;
  // The line rate, but never more than two steps ahead of the collector: a
  // machine busy with other work slows the collector down, and the socket
  // would then drop datagrams, valid ones among them, for want of time
  // rather than for the junk. The valid exporter's records of two steps
  // back have all come out once the collector has read past them.
  constexpr int kStepMilliseconds = 10;
  size_t want_before = 0, want_two_before = 0;
  auto next = std::chrono::steady_clock::now();
  for (int ms = 0; ms < kSeconds * 1000; ++ms) {
    for (int i = 0; i < kPerMillisecond; ++i, ++sent) {
      if (sent % 20 == 19) {
        const size_t which = sent / 20 % valid_datagrams.size();
        valid.Send(valid_datagrams[which]);
        want += kRecordsOf[which];
      } else {
        junk_exporters[sent % junk_exporters.size()]->Send(junk.Next());
      }
    }
    next += 1ms;
    if (ms % kStepMilliseconds == kStepMilliseconds - 1) {
      if (!collector.WaitForRecordsFrom(valid.ip(), want_two_before, 0ms)) {
        collector.WaitForRecordsFrom(valid.ip(), want_two_before);
        next = std::chrono::steady_clock::now();
      }
      want_two_before = want_before;
      want_before = want;
    }
    std::this_thread::sleep_until(next);
  }
  EXPECT_TRUE(collector.WaitForRecordsFrom(valid.ip(), want));
  std::this_thread::sleep_for(500ms);  // nothing more arrives
  EXPECT_EQ(collector.RecordsFrom(valid.ip()).size(), want);

  // Lines by the second of their time stamp.
  const std::vector<json> logs = collector.LogsAbout("");
  std::map<std::string, size_t> per_second;
  for (const json& line : logs) ++per_second[line.value("ts", "").substr(0, 19)];
  size_t most = 0;
  for (const auto& [second, n] : per_second) most = std::max(most, n);
  EXPECT_LT(most, 1000u) << logs.size() << " lines in " << per_second.size() << " seconds";
  std::printf("junk: %zu datagrams, %zu valid records, %zu log lines, at most %zu in a second\n",
              sent, want, logs.size(), most);
}

}  // namespace
}  // namespace ostrel::decoder::nflow::decode
