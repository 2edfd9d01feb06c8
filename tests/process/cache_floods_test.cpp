// The decoder's lookup caches under a flood of new keys, seen from outside:
// exporters whose records never repeat an interface index, far more of them
// than the interface cache's size, lose no record.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "testing/collector.h"
#include "testing/loopback.h"
#include "testing/wire.h"

namespace ostrel::decoder::nflow::decode {
namespace {

using json = nlohmann::json;
using ostrel::testing::Collector;
using ostrel::testing::LoopbackSocket;
using ostrel::testing::Put16;
using ostrel::testing::Put32;
using namespace std::chrono_literals;

constexpr int kFlows = 30;

// The input interface of a flow; its output interface is the next index.
uint16_t InputOf(int datagram, int flow) {
  return static_cast<uint16_t>(1 + 2 * (datagram * kFlows + flow));
}

// A NetRuzu v5 datagram of 30 TCP flows 10.0.0.1 -> 10.0.0.2 whose
// interface indexes no earlier datagram of the exporter carried.
std::vector<uint8_t> V5(int datagram) {
  std::vector<uint8_t> out;
  Put16(out, 5);
  Put16(out, kFlows);
  Put32(out, 10000);                                    // uptime, ms
  Put32(out, 1600000000);                               // seconds
  Put32(out, 0);                                        // nanoseconds
  Put32(out, static_cast<uint32_t>(datagram * kFlows));  // flow sequence
  Put32(out, 0);                                        // engine, sampling
  for (int flow = 0; flow < kFlows; ++flow) {
    Put32(out, 0x0A000001);
    Put32(out, 0x0A000002);
    Put32(out, 0);  // next hop
    Put16(out, InputOf(datagram, flow));
    Put16(out, static_cast<uint16_t>(InputOf(datagram, flow) + 1));
    Put32(out, 10);    // packets
    Put32(out, 1500);  // bytes
    Put32(out, 4000);  // first
    Put32(out, 9000);  // last
    Put16(out, 443);
    Put16(out, static_cast<uint16_t>(50000 + flow));
    Put32(out, 0x00120600);  // pad, TCP flags, protocol 6, ToS
    Put32(out, 0);           // AS numbers
    Put32(out, 0x18180000);  // masks, pad
  }
  return out;
}

// 9 exporters, 60 datagrams each: 32,400 new interfaces for a cache of
// 1,000, every record printed and named by its own indexes.
TEST(CacheFloods, InterfaceIndexesThatNeverRepeatCostNoRecord) {
  constexpr int kExporters = 9;
  constexpr int kDatagrams = 60;
  // Datagrams of each exporter in flight at once: few enough for the
  // socket's buffer to hold them however slowly the loaded machine decodes.
  constexpr int kRound = 4;
  Collector::Options options;
  options.keep = "\"127.0.3.9\"";  // the records of one exporter are read, the others counted
  Collector collector(testing::StdoutEnv({{"NV_RUZU_DECODER_ENRICH_NETIF_CACHE_SIZE", "1000"}}),
                      options);
  ASSERT_TRUE(testing::WaitUntilRunning(collector)) << collector.Output();
  std::vector<std::unique_ptr<LoopbackSocket>> exporters;
  for (int e = 1; e <= kExporters; ++e) {
    exporters.push_back(std::make_unique<LoopbackSocket>("127.0.3." + std::to_string(e)));
  }
  size_t sent = 0;
  for (int first = 0; first < kDatagrams; first += kRound) {
    for (int datagram = first; datagram < first + kRound; ++datagram) {
      for (const auto& exporter : exporters) exporter->SendTo(collector.port(), V5(datagram));
      sent += kExporters * kFlows;
    }
    ASSERT_TRUE(collector.WaitForPrinted(sent, 60s))
        << collector.Printed() << " of " << sent << " records printed";
  }

  const std::vector<json> records = collector.RecordsFrom("127.0.3.9");
  ASSERT_EQ(records.size(), size_t{kDatagrams * kFlows});
  std::set<std::string> names, want;
  for (const json& r : records) {
    names.insert(testing::Text(r, "ruzu.in.netif.name") + " " +
                 testing::Text(r, "ruzu.out.netif.name"));
  }
  for (int datagram = 0; datagram < kDatagrams; ++datagram) {
    for (int flow = 0; flow < kFlows; ++flow) {
      const int in = InputOf(datagram, flow);
      want.insert("index: " + std::to_string(in) + " index: " + std::to_string(in + 1));
    }
  }
  EXPECT_EQ(names, want);
  EXPECT_TRUE(collector.LogsAbout("\"level\":\"error\"").empty()) << collector.Output();
  EXPECT_EQ(collector.Printed(), sent);
}

}  // namespace
}  // namespace ostrel::decoder::nflow::decode
