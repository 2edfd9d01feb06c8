// The decoder's lookup caches under a flood of new keys, seen from outside:
// exporters whose records never repeat an interface index, far more of them
// than the interface cache's size, lose no record; and once more addresses
// than the address table holds have come, new ones are still cached.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "testing/collector.h"
#include "testing/collector_names.h"
#include "testing/loopback.h"
#include "testing/mmdb.h"
#include "testing/temp_dir.h"
#include "testing/wire.h"

namespace ostrel::decoder::nflow::decode {
namespace {

using namespace ostrel::testing::collector::names;

constexpr int kFlows = 30;

// One TCP flow of a NetRuzu v5 datagram: its addresses and interfaces.
struct Flow {
  uint32_t src = 0x0A000001;
  uint32_t dst = 0x0A000002;
  uint16_t in = 3;
  uint16_t out = 4;
};

// A NetRuzu v5 datagram of `flows`, 443 -> 50000 + i, the first numbered
// `sequence`.
std::vector<uint8_t> V5(const std::vector<Flow>& flows, uint32_t sequence) {
  std::vector<uint8_t> out;
  Put16(out, 5);
  Put16(out, static_cast<uint16_t>(flows.size()));
  Put32(out, 10000);       // uptime, ms
  Put32(out, 1600000000);  // seconds
  Put32(out, 0);           // nanoseconds
  Put32(out, sequence);
  Put32(out, 0);  // engine, sampling
  for (size_t i = 0; i < flows.size(); ++i) {
    const Flow& flow = flows[i];
    Put32(out, flow.src);
    Put32(out, flow.dst);
    Put32(out, 0);  // next hop
    Put16(out, flow.in);
    Put16(out, flow.out);
    Put32(out, 10);    // packets
    Put32(out, 1500);  // bytes
    Put32(out, 4000);  // first
    Put32(out, 9000);  // last
    Put16(out, 443);
    Put16(out, static_cast<uint16_t>(50000 + i));
    Put32(out, 0x00120600);  // pad, TCP flags, protocol 6, ToS
    Put32(out, 0);           // AS numbers
    Put32(out, 0x18180000);  // masks, pad
  }
  return out;
}

// The input interface of a flow; its output interface is the next index.
uint16_t InputOf(int datagram, int flow) {
  return static_cast<uint16_t>(1 + 2 * (datagram * kFlows + flow));
}

// A datagram of 30 flows 10.0.0.1 -> 10.0.0.2 whose interface indexes no
// earlier datagram of the exporter carried.
std::vector<uint8_t> NewInterfaces(int datagram) {
  std::vector<Flow> flows(kFlows);
  for (int i = 0; i < kFlows; ++i) {
    flows[i].in = InputOf(datagram, i);
    flows[i].out = static_cast<uint16_t>(InputOf(datagram, i) + 1);
  }
  return V5(flows, static_cast<uint32_t>(datagram * kFlows));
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
      for (const auto& exporter : exporters) {
        exporter->SendTo(collector.port(), NewInterfaces(datagram));
      }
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

// An ASN database numbering 81.0.0.0/8, its organisation naming the
// edition; written as updaters do, a new file renamed over the old.
void WriteAsnEdition(const std::string& path, const std::string& org) {
  namespace mmdb = ostrel::testing::mmdb;
  mmdb::WriteFile(path, {"GeoLite2-ASN"},
                  {{"81.0.0.0/8", mmdb::Map{{"autonomous_system_number", uint32_t{64500}},
                                            {"autonomous_system_organization", org}}}});
}

// The most addresses the address table holds; no setting changes it.
constexpr uint32_t kTableSize = uint32_t{1} << 20;

// More distinct public addresses than the table holds, then 100 new ones:
// they are cached. The database changes after they came; a cached address
// keeps the organisation of the edition it was looked up in, one looked up
// again gets the new one.
TEST(CacheFloods, NewAddressesAreCachedOnceTheAddressTableIsFull) {
  ostrel::testing::TempDir settings;
  std::filesystem::create_directories(settings / "maxmind");
  const std::string database = settings / "maxmind/GeoLite2-ASN.mmdb";
  WriteAsnEdition(database, "Edition A");
  Collector::Options options;
  options.keep = "\"127.0.81.";  // the flood's records are counted only
  Collector collector(
      testing::StdoutEnv({{"NV_RUZU_DECODER_SETTINGS_PATH", settings.path()},
                          {"NV_RUZU_DECODER_ENRICH_MAXMIND_ASN_ENABLE", "true"},
                          // Nothing expires while the test runs.
                          {"NV_RUZU_DECODER_ENRICH_IPADDR_TTL", "86400"},
                          {"NV_RUZU_DECODER_ENRICH_IPADDR_CUSTODIAN_PASS_DELAY", "3600000"},
                          // The service's queues hand over: a datagram that
                          // missed comes out once the table's store task
                          // has taken its misses, so every datagram before
                          // it is stored by then.
                          {"NV_RUZU_DECODER_ENRICH_IPADDR_QUEUE_SIZE", "0"}}),
      options);
  ASSERT_TRUE(testing::WaitUntilRunning(collector)) << collector.Output();

  // The flood: addresses of 20.0.0.0/8, which the database does not hold,
  // 60 new ones a datagram, from three exporters so that decoders share
  // the work; a few datagrams in flight at a time, so that the socket's
  // buffer holds them however slowly the loaded machine decodes.
  constexpr uint32_t kFloodAddresses = kTableSize + 1500;
  constexpr size_t kFloodDatagrams = (kFloodAddresses + 2 * kFlows - 1) / (2 * kFlows);
  constexpr size_t kInFlight = 24;
  std::vector<std::unique_ptr<LoopbackSocket>> flooders;
  for (int e = 1; e <= 3; ++e) {
    flooders.push_back(std::make_unique<LoopbackSocket>("127.0.20." + std::to_string(e)));
  }
  std::vector<Flow> flows(kFlows);
  for (size_t datagram = 0; datagram < kFloodDatagrams; ++datagram) {
    const uint32_t first = 0x14000000 + static_cast<uint32_t>(datagram * 2 * kFlows);
    for (uint32_t i = 0; i < kFlows; ++i) {
      flows[i] = {.src = first + 2 * i, .dst = first + 2 * i + 1};
    }
    const size_t round = datagram / flooders.size();
    flooders[datagram % flooders.size()]->SendTo(collector.port(),
                                                 V5(flows, static_cast<uint32_t>(round * kFlows)));
    if (datagram + 1 >= kInFlight) {
      const size_t done = datagram + 1 - kInFlight;
      ASSERT_TRUE(collector.WaitForPrinted(done * kFlows, 60s))
          << collector.Printed() << " of " << done * kFlows << " records printed";
    }
  }
  ASSERT_TRUE(collector.WaitForPrinted(kFloodDatagrams * kFlows, 60s))
      << collector.Printed() << " of " << kFloodDatagrams * kFlows << " records printed";
  ASSERT_TRUE(collector.WaitFor({"IP Enricher: cache full, addresses evicted"}, 1, 60s))
      << collector.Output();

  // 100 new addresses, 81.1.0.1 to 81.1.0.100, in two datagrams of 25
  // flows.
  LoopbackSocket newcomer("127.0.81.1");
  std::vector<std::vector<uint8_t>> newcomers;
  for (uint32_t datagram = 0; datagram < 2; ++datagram) {
    std::vector<Flow> pairs(25);
    for (uint32_t i = 0; i < pairs.size(); ++i) {
      const uint32_t src = 0x51010001 + datagram * 50 + 2 * i;
      pairs[i] = {.src = src, .dst = src + 1};
    }
    newcomers.push_back(V5(pairs, datagram * 25));
  }
  const auto send_newcomers = [&] {
    for (const auto& datagram : newcomers) newcomer.SendTo(collector.port(), datagram);
  };
  send_newcomers();
  ASSERT_TRUE(collector.WaitForRecordsFrom(newcomer.ip(), 50, 30s)) << collector.Output();

  // The next edition, used once an address never seen gets it. Each probe
  // misses, so once its record is out the newcomers are stored.
  WriteAsnEdition(database, "Edition B");
  LoopbackSocket prober("127.0.81.2");
  uint32_t probes = 0;
  const auto probe_gets_the_new_edition = [&] {
    prober.SendTo(collector.port(), V5({Flow{.src = 0x51020000 + probes}}, probes));
    ++probes;
    return collector.WaitForRecordsFrom(prober.ip(), probes, 30s) &&
           Text(collector.RecordsFrom(prober.ip()).back(), "ruzu.src.as.org") == "Edition B";
  };
  ASSERT_TRUE(testing::Eventually(probe_gets_the_new_edition, 30s)) << collector.Output();

  // The newcomers again: cached, with the edition they were looked up in.
  send_newcomers();
  ASSERT_TRUE(collector.WaitForRecordsFrom(newcomer.ip(), 100, 30s)) << collector.Output();
  const std::vector<json> records = collector.RecordsFrom(newcomer.ip());
  size_t looked_up_again = 0;
  std::string again;
  for (size_t i = 50; i < records.size(); ++i) {
    for (const std::string end : {"ruzu.src", "ruzu.dst"}) {
      if (Text(records[i], end + ".as.org") == "Edition A") continue;
      ++looked_up_again;
      again += " " + Text(records[i], end + ".ip.addr");
    }
  }
  EXPECT_EQ(looked_up_again, 0u) << "looked up again:" << again;
}

}  // namespace
}  // namespace ostrel::decoder::nflow::decode
