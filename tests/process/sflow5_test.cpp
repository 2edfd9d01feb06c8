// The collector as a process, fed sRuzu v5 by pmacct's sfprobe: pmacctd
// reads a capture that the test writes and exports every packet of it as a
// flow sample to the collector on loopback.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "testing/collector.h"
#include "testing/collector_names.h"
#include "testing/loopback.h"
#include "testing/pcap.h"

namespace ostrel {
namespace {

using namespace ostrel::testing::collector::names;
using testing::Packet;

struct Sampled {
  std::string src, dst;
  uint64_t sport, dport, proto, frame, ip_length, rate;
  bool operator==(const Sampled&) const = default;
};

void PrintTo(const Sampled& s, std::ostream* os) {
  *os << s.src << ":" << s.sport << " -> " << s.dst << ":" << s.dport << " proto " << s.proto
      << " frame " << s.frame << " ip " << s.ip_length << " rate " << s.rate;
}

// Every packet of the capture becomes one record of the agent that
// pmacctd names, with the packet's addresses, ports and protocol, its
// frame and IP lengths, and the sampling rate of 1 that makes the counts
// exact: each packet is sampled.
TEST(Sfprobe, EveryPacketOfTheCaptureBecomesARecordOfTheAgent) {
  ASSERT_TRUE(std::filesystem::exists("/usr/sbin/pmacctd"))
      << "pmacct is not installed; scripts/setup.sh installs it";
  Collector collector({{"PATH", "/usr/bin:/bin"},
                       {"NV_RUZU_SERVER_UDP_IP", "127.0.0.1"},
                       {"NV_RUZU_SERVER_UDP_PORT", std::to_string(testing::FreePort())},
                       {"NV_RUZU_OUTPUT_STDOUT_ENABLE", "true"},
                       {"NV_RUZU_OUTPUT_STDOUT_FORMAT", "json"},
                       // Enrichment keeps the protocol number only when
                       // every identifier is kept; the samples are compared
                       // by number.
                       {"NV_RUZU_DECODER_TRANSLATE_KEEP_IDS", "all"}});
  ASSERT_TRUE(collector.WaitFor({"UDP Server: running"})) << collector.Output();

  char dir_template[] = "/tmp/ostrel-sfprobe-XXXXXX";
  const std::filesystem::path dir = mkdtemp(dir_template);
  const std::vector<Packet> packets = {
      {{10, 1, 1, 1}, {10, 2, 2, 2}, 17, 5000, 53, 10},
      {{10, 1, 1, 3}, {10, 2, 2, 4}, 6, 40000, 80, 100},
      {{10, 1, 1, 5}, {10, 2, 2, 6}, 17, 6000, 123, 48},
  };
  // Frames of 14 + 20 + 8 or 20 + the payload bytes; the frame length that
  // the agent reports counts the 4 bytes of the frame check sequence too.
  const std::vector<Sampled> want = {
      {"10.1.1.1", "10.2.2.2", 5000, 53, 17, 52 + 4, 38, 1},
      {"10.1.1.3", "10.2.2.4", 40000, 80, 6, 154 + 4, 140, 1},
      {"10.1.1.5", "10.2.2.6", 6000, 123, 17, 90 + 4, 76, 1},
  };
  testing::WritePcap(dir / "flows.pcap", packets);
  // Numeric addresses only, so pmacctd resolves nothing; the agent address
  // in the datagrams differs from the sender's.
  {
    std::ofstream conf(dir / "pmacctd.conf");
    conf << "daemonize: false\n"
         << "pcap_savefile: " << (dir / "flows.pcap").string() << "\n"
         << "pcap_savefile_wait: true\n"
         << "plugins: sfprobe\n"
         << "sfprobe_receiver: 127.0.0.1:" << collector.port() << "\n"
         << "sfprobe_agentip: 127.0.0.2\n"
         << "sampling_rate: 1\n";
  }
  const pid_t pmacctd = testing::Spawn({"/usr/sbin/pmacctd", "-f", dir / "pmacctd.conf"});

  const auto sampled = [&] {
    std::vector<Sampled> out;
    for (const json& r : collector.RecordsFrom("127.0.0.2")) {
      if (Text(r, "sflow.sample_type.name") != "ruzu_sample") continue;
      out.push_back({Text(r, "ruzu.src.ip.addr"), Text(r, "ruzu.dst.ip.addr"),
                     Number(r, "ruzu.src.l4.port.id"), Number(r, "ruzu.dst.l4.port.id"),
                     Number(r, "l4.proto.id"), Number(r, "l2.frame.size"),
                     Number(r, "ip.packet.size"),
                     Number(r, "ruzu.meter.packet_select.interval.packets")});
    }
    std::sort(out.begin(), out.end(), [](const Sampled& a, const Sampled& b) { return a.src < b.src; });
    return out;
  };
  for (int i = 0; i < 200 && sampled().size() < want.size(); ++i) std::this_thread::sleep_for(50ms);
  std::this_thread::sleep_for(200ms);  // nothing more arrives
  EXPECT_EQ(sampled(), want) << collector.Output();
  for (const json& r : collector.RecordsFrom("127.0.0.2")) {
    EXPECT_EQ(Text(r, "ruzu.export.type"), "sflow");
    EXPECT_EQ(Text(r, "ruzu.export.version.name"), "sRuzu v5");
  }
  EXPECT_TRUE(collector.RecordsFrom("127.0.0.1").empty());

  kill(pmacctd, SIGTERM);
  testing::Wait(pmacctd);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ostrel
