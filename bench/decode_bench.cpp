// NetRuzu v5 datagrams of 30 flows through the decoding entry: reading,
// translation and the records built. Reports records per second on one
// core. Also what one flow identifier, of the two that enrichment gives
// every record, costs on its own.

#include <algorithm>
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "decoder/nflow/enrich/communityid.h"
#include "decoder/nflow/decode/decode.h"
#include "logger/logger.h"
#include "benchsupport.h"
#include "busy_flows.h"
#include "testing/wire.h"

namespace {

using ostrel::testing::Put16;
using ostrel::testing::Put32;
using ostrel::record::IPAddr;
using ostrel::net::UDPAddr;

// The fixed record of NetRuzu v5 as elements: addresses and next hop,
// interfaces, counters, times, ports, a pad byte, flags, protocol and type
// of service, AS numbers, masks, two pad bytes.
constexpr ostrel::bench::FlowElement kV5Record[] = {
    {8, 4},  {12, 4}, {15, 4}, {10, 2}, {14, 2}, {2, 4},  {1, 4},  {22, 4}, {21, 4}, {7, 2},
    {11, 2}, {0, 1},  {6, 1},  {4, 1},  {5, 1},  {16, 2}, {17, 2}, {9, 1},  {13, 1}, {0, 2},
};

// A v5 datagram of `flows` TCP and UDP flows between varied addresses and
// ports, as a busy router exports them.
std::vector<uint8_t> V5Datagram(int flows) {
  std::vector<uint8_t> out;
  Put16(out, 5);
  Put16(out, static_cast<uint16_t>(flows));
  Put32(out, 86'400'000);     // uptime
  Put32(out, 1'718'000'000);  // export time
  Put32(out, 0);
  Put32(out, 123'456);  // sequence
  out.push_back(0);     // engine type
  out.push_back(1);     // engine id
  Put16(out, 0x4064);   // deterministic, 1 in 100
  for (int i = 0; i < flows; ++i) ostrel::bench::PutBusyFlow(out, i, kV5Record);
  return out;
}

void BM_DecodeV5(benchmark::State& state) {
  const int flows = static_cast<int>(state.range(0));
  const std::vector<uint8_t> datagram = V5Datagram(flows);
  const UDPAddr sender{IPAddr::V4(192, 0, 2, 10), 2055, ""};
  ostrel::bench::DecodeLoop(state, datagram, sender);
}
BENCHMARK(BM_DecodeV5)->Arg(30);

// The same datagrams with enrichment off: reading and translation alone.
void BM_DecodeV5Unenriched(benchmark::State& state) {
  const std::vector<uint8_t> datagram = V5Datagram(static_cast<int>(state.range(0)));
  const UDPAddr sender{IPAddr::V4(192, 0, 2, 10), 2055, ""};
  ostrel::decoder::nflow::Conf conf;
  conf.EnrichEnable = false;
  const ostrel::decoder::nflow::cached::Components components;
  ostrel::decoder::nflow::enrich::Scratch scratch;
  ostrel::bench::ReportRecords(
      state, ostrel::bench::DecodeEach(state, datagram, sender, conf, components, scratch));
}
BENCHMARK(BM_DecodeV5Unenriched)->Arg(30);

// The costliest datagram of its size: a header that announces 65,535 flows
// and holds none, so every announced flow logs its warning, through the
// production logger (sampled) writing nowhere.
void BM_DecodeV5AnnouncingAbsentFlows(benchmark::State& state) {
  static const bool installed = [] {
    auto built = ostrel::logger::NewLogger(
        ostrel::logger::Conf{},
        ostrel::logger::Options{.clock = {}, .stdout_writer = [](std::string_view) {}});
    ostrel::logger::Install(built->logger);
    return true;
  }();
  (void)installed;
  std::vector<uint8_t> datagram = V5Datagram(0);
  datagram[2] = 0xFF;
  datagram[3] = 0xFF;
  const UDPAddr sender{IPAddr::V4(192, 0, 2, 10), 2055, ""};
  ostrel::bench::DecodeFresh(state, datagram, sender);
}
BENCHMARK(BM_DecodeV5AnnouncingAbsentFlows);

// One flow identifier of an IPv4 TCP flow, digest and text, over 64 flows
// in turn: what each of the two identifiers costs a record.
void BM_CommunityID(benchmark::State& state) {
  uint8_t addrs[64][2][4];
  for (int i = 0; i < 64; ++i) {
    const uint8_t a[4] = {10, 0, 0, static_cast<uint8_t>(i + 1)};
    const uint8_t b[4] = {10, 200, static_cast<uint8_t>(i), 4};
    std::copy(a, a + 4, addrs[i][0]);
    std::copy(b, b + 4, addrs[i][1]);
  }
  char out[ostrel::decoder::nflow::enrich::kCommunityIDSize];
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ostrel::decoder::nflow::enrich::CommunityID(
        0, addrs[i][0], addrs[i][1], static_cast<uint16_t>(40000 + i), 443, 6, out));
    i = (i + 1) & 63;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CommunityID);

}  // namespace
