// Sampled exports through the collector process: softflowd samples a
// capture and announces its rate in options data, and the collector scales
// the counters back up.

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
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
using namespace ostrel::testing::pcap::names;

// Every packet of one flow is the same size, so whichever packets softflowd
// samples, the scaled counters are the capture's.
TEST(SampledExport, SoftflowdCountersAreScaledByTheAnnouncedRate) {
  ASSERT_TRUE(std::filesystem::exists("/usr/sbin/softflowd"))
      << "softflowd is not installed; scripts/setup.sh installs it";
  // Sixteen packets divide evenly by 4, so four sampled packets scaled by 4 give back exactly 16.
  constexpr uint64_t kRate = 4;
  Collector collector(testing::StdoutEnv());
  ASSERT_TRUE(collector.WaitFor({"UDP Server: running"})) << collector.Output();
  // mkdtemp writes the chosen name over the X's, so this has to be a writable array.
  char dir_template[] = "/tmp/ostrel-sampled-XXXXXX";
  const std::filesystem::path dir = mkdtemp(dir_template);
  std::vector<Packet> packets;
  for (int i = 0; i < 16; ++i) packets.push_back({{10, 1, 1, 1}, {10, 2, 2, 2}, 17, 5000, 53, 100});
  WritePcap(dir / "flows.pcap", packets);
  const std::string ctl = dir / "ctl";
  // -d keeps softflowd in the foreground, so the pid from Spawn is the process that Wait reaps at
  // the end.
  const pid_t softflowd = Spawn({"/usr/sbin/softflowd", "-r", dir / "flows.pcap", "-n",
                                 "127.0.0.1:" + std::to_string(collector.port()), "-v", "9",
                                 "-s", std::to_string(kRate), "-d", "-c", ctl, "-p", dir / "pid"});
  // softflowctl needs the control socket, so allow up to 100 × 50 ms = 5 s for it to appear.
  for (int i = 0; i < 100 && !std::filesystem::exists(ctl); ++i) std::this_thread::sleep_for(50ms);
  ASSERT_TRUE(std::filesystem::exists(ctl));
  // Reads the collector's records afresh on each call and keeps those with a source address, which
  // leaves out records that describe no flow.
  const auto flows = [&] {
    std::vector<json> out;
    for (const json& r : collector.RecordsFrom("127.0.0.1")) {
      if (At(r, "ruzu.src.ip.addr") != nullptr) out.push_back(r);
    }
    return out;
  };
  EXPECT_EQ(Wait(Spawn({"/usr/sbin/softflowctl", "-c", ctl, "expire-all"})), 0);
  for (int i = 0; i < 100 && flows().empty(); ++i) {
    std::this_thread::sleep_for(50ms);
    // Repeats the command about once a second (i = 19, 39, ...), and only while the socket exists,
    // since softflowd may already have ended.
    if (i % 20 == 19 && std::filesystem::exists(ctl)) {
      Wait(Spawn({"/usr/sbin/softflowctl", "-c", ctl, "expire-all"}));
    }
  }
  // Gives a surplus record time to arrive, so that the count of one below means something.
  std::this_thread::sleep_for(200ms);
  const std::vector<json> records = flows();
  ASSERT_EQ(records.size(), 1u) << collector.Output();
  const json& r = records[0];
  EXPECT_EQ(Number(r, "ruzu.meter.packet_select.interval.packets"), kRate) << r.dump();
  EXPECT_EQ(Number(r, "ruzu.in.packets"), 16u) << r.dump();
  // 20 bytes of IPv4 header and 8 of UDP precede the 100 of payload: 16 × 128 = 2048, from 512
  // sampled bytes times 4.
  EXPECT_EQ(Number(r, "ruzu.in.bytes"), 16u * (28 + 100)) << r.dump();
  EXPECT_EQ(Number(r, "ruzu.bytes"), 16u * (28 + 100));

  // softflowctl's status is ignored here; softflowd's own exit status is what counts.
  if (std::filesystem::exists(ctl)) Wait(Spawn({"/usr/sbin/softflowctl", "-c", ctl, "shutdown"}));
  EXPECT_EQ(Wait(softflowd), 0);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ostrel
