// sRuzu v5 datagrams through the decoding entry: flow samples whose
// sampled packet headers are parsed down to TCP or UDP, translated, given
// their direction and enriched. Reports records per second on one core.

#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "decoder/nflow/decode/decode.h"
#include "logger/logger.h"
#include "benchsupport.h"
#include "testing/wire.h"

namespace {

using ostrel::testing::Put16;
using ostrel::testing::Put32;
using ostrel::record::IPAddr;
using ostrel::net::UDPAddr;

void Put(std::vector<uint8_t>& out, std::initializer_list<uint8_t> bytes) {
  out.insert(out.end(), bytes);
}

// The first 128 bytes of an Ethernet frame of IPv4 TCP (even `i`) or UDP,
// between varied addresses and ports.
std::vector<uint8_t> Header(int i) {
  std::vector<uint8_t> h;
  Put(h, {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xaa, 0xbb, 0x08, 0x00});
  const bool tcp = i % 2 == 0;
  Put(h, {0x45, 0x00});
  Put16(h, 1400);
  Put16(h, static_cast<uint16_t>(i));
  Put(h, {0x40, 0x00, 64, static_cast<uint8_t>(tcp ? 6 : 17), 0, 0});
  Put32(h, 0x0A000000 | static_cast<uint32_t>(i + 1));  // 10.0.0.x
  Put32(h, 0xC6336400 | static_cast<uint32_t>(i * 7));  // 198.51.100.x
  Put16(h, static_cast<uint16_t>(40000 + i));
  Put16(h, tcp ? 443 : 53);
  if (tcp) {
    Put32(h, 1);
    Put32(h, 0);
    Put(h, {0x50, 0x18, 0xff, 0xff, 0, 0, 0, 0});
  } else {
    Put16(h, 1380);
    Put16(h, 0);
  }
  h.resize(128, 'x');
  return h;
}

// A datagram of `samples` flow samples, each with a sampled header and an
// extended switch record, as a switch exports them at 1 in 1,000.
std::vector<uint8_t> Datagram(int samples) {
  std::vector<uint8_t> out;
  Put32(out, 5);
  Put32(out, 1);
  Put32(out, 0xC0000201);  // agent 192.0.2.1
  Put32(out, 0);
  Put32(out, 123'456);
  Put32(out, 86'400'000);
  Put32(out, static_cast<uint32_t>(samples));
  for (int i = 0; i < samples; ++i) {
    const std::vector<uint8_t> header = Header(i);
    std::vector<uint8_t> sample;
    Put32(sample, static_cast<uint32_t>(i));
    Put32(sample, 3);  // source index 3
    Put32(sample, 1000);
    Put32(sample, static_cast<uint32_t>(1000 * i));
    Put32(sample, 0);
    Put32(sample, 3);
    Put32(sample, 7);
    Put32(sample, 2);  // records
    Put32(sample, 1);  // sampled header
    Put32(sample, static_cast<uint32_t>(16 + header.size()));
    Put32(sample, 1);
    Put32(sample, 1414);
    Put32(sample, 4);
    Put32(sample, static_cast<uint32_t>(header.size()));
    sample.insert(sample.end(), header.begin(), header.end());
    Put32(sample, 1001);  // extended switch
    Put32(sample, 16);
    Put32(sample, 10);
    Put32(sample, 0);
    Put32(sample, 20);
    Put32(sample, 0);
    Put32(out, 1);
    Put32(out, static_cast<uint32_t>(sample.size()));
    out.insert(out.end(), sample.begin(), sample.end());
  }
  return out;
}

void BM_DecodeSflow5(benchmark::State& state) {
  const std::vector<uint8_t> datagram = Datagram(static_cast<int>(state.range(0)));
  const UDPAddr sender{IPAddr::V4(192, 0, 2, 10), 6343, ""};
  ostrel::bench::DecodeLoop(state, datagram, sender);
}
BENCHMARK(BM_DecodeSflow5)->Arg(8);

// A flow sample full of gateway records whose AS-path counts say 2^32 - 1:
// what it costs to find that out, per datagram.
void BM_DecodeSflow5GatewayCounts(benchmark::State& state) {
  std::vector<uint8_t> sample;
  for (int i = 0; i < 7; ++i) Put32(sample, 0);
  Put32(sample, 0xFFFFFFFF);
  for (int i = 0; i < 300; ++i) {
    Put32(sample, 1003);
    Put32(sample, 28);
    Put32(sample, 1);
    Put32(sample, 0x0A0000FE);
    for (int n = 0; n < 3; ++n) Put32(sample, 65000);
    Put32(sample, 1);
    Put32(sample, 0xFFFFFFFF);
  }
  std::vector<uint8_t> datagram;
  for (uint32_t word : {5u, 1u, 0xC0000201u, 0u, 1u, 1u, 1u, 1u}) Put32(datagram, word);
  Put32(datagram, static_cast<uint32_t>(sample.size()));
  datagram.insert(datagram.end(), sample.begin(), sample.end());
  const UDPAddr sender{IPAddr::V4(192, 0, 2, 10), 6343, ""};
  ostrel::bench::DecodeFresh(state, datagram, sender);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * datagram.size()));
}
BENCHMARK(BM_DecodeSflow5GatewayCounts);

}  // namespace
