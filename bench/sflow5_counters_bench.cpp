// sRuzu counter samples through the counter-record decoder and translation:
// a switch port's (interface and Ethernet counters) and a server's (host
// description, adapters, processor, memory, disk and network). Reports
// samples and fields per second on one core.

#include <cstdint>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "decoder/nflow/sflow5/sflow5.h"
#include "decoder/nflow/enrich/sflow5_host_cpu.h"
#include "decoder/nflow/translate/translate.h"
#include "testing/wire.h"

namespace {

namespace nflow = ostrel::decoder::nflow;
namespace enrich = ostrel::decoder::nflow::enrich;
namespace sflow5 = ostrel::decoder::nflow::sflow5;
namespace wire = ostrel::decoder::nflow::wire;

using ostrel::testing::Put16;
using ostrel::testing::Put32;
using ostrel::testing::Put64;
// Opens a record with its format and the byte length of its body, these 8 bytes not counted. Each
// length is a literal at the call, so adding or dropping a field means changing it too.
void Header(std::vector<uint8_t>& out, uint32_t format, uint32_t length) {
  Put32(out, format);
  Put32(out, length);
}
// Fills n neighbouring 32-bit fields with distinct values 17 apart: n = 6 from 1000 writes 1000,
// 1017 and so on to 1085, 24 bytes.
void Counters32(std::vector<uint8_t>& out, int n, uint32_t first) {
  for (int i = 0; i < n; ++i) Put32(out, first + static_cast<uint32_t>(i) * 17);
}

// Starts at the record count, 2, because the decoder is handed the bytes from there on.
std::vector<uint8_t> SwitchPort() {
  std::vector<uint8_t> out;
  Put32(out, 2);
  // 88 bytes: 24 up to the status word, 8 + 24 for the input side, 8 + 20 for the output side, and
  // 4 for the last word.
  Header(out, 1, 88);
  Put32(out, 12);  // index
  Put32(out, 6);   // type
  Put64(out, 10'000'000'000);
  Put32(out, 1);  // full duplex
  Put32(out, 3);  // up, up
  Put64(out, 987'654'321'000);
  Counters32(out, 6, 1000);
  Put64(out, 123'456'789'000);
  Counters32(out, 5, 2000);
  Put32(out, 2);  // not promiscuous
  Header(out, 2, 52);
  Counters32(out, 13, 0);
  return out;
}

std::vector<uint8_t> Server() {
  std::vector<uint8_t> out;
  Put32(out, 6);
  Header(out, 2000, 48);  // host_descr
  Put32(out, 9);
  // Nine characters, as the length word says, and three zeros that pad them to a 4-byte boundary.
  // The explicit 12 keeps the zeros, where a plain literal would end at the first.
  for (char c : std::string_view("web-01.ex\0\0\0", 12)) out.push_back(static_cast<uint8_t>(c));
  for (int i = 0; i < 16; ++i) out.push_back(static_cast<uint8_t>(i * 11));
  Put32(out, 3);
  Put32(out, 2);
  Put32(out, 4);
  // Here the length word, 4, counts the closing zero, so no padding follows.
  for (char c : std::string_view("6.1\0", 4)) out.push_back(static_cast<uint8_t>(c));
  Header(out, 2001, 20);  // host_adapters
  Put32(out, 1);
  Put32(out, 2);
  Put32(out, 1);
  // One MAC address, 00:16:3E:12:34:56, its 6 bytes padded to 8.
  Put32(out, 0x00163E12);
  Put32(out, 0x34560000);
  Header(out, 2003, 68);  // host_cpu
  // Load averages as IEEE 754 single-precision bits: 0.5, 0.75 and 0.625.
  Put32(out, 0x3F000000);
  Put32(out, 0x3F400000);
  Put32(out, 0x3F200000);
  Counters32(out, 14, 64);
  Header(out, 2004, 72);  // host_memory
  for (int i = 0; i < 7; ++i) Put64(out, 1'000'000'000ULL * static_cast<uint64_t>(i + 1));
  Counters32(out, 4, 10);
  Header(out, 2005, 52);  // host_disk_io
  Put64(out, 500'000'000'000);
  Put64(out, 200'000'000'000);
  Put32(out, 6000);
  Put32(out, 100);
  Put64(out, 1'000'000);
  Put32(out, 20);
  Put32(out, 50);
  Put64(out, 2'000'000);
  Put32(out, 40);
  Header(out, 2006, 40);  // host_net_io
  Put64(out, 9'000'000);
  Counters32(out, 3, 5);
  Put64(out, 8'000'000);
  Counters32(out, 3, 7);
  return out;
}

void Run(benchmark::State& state, const std::vector<uint8_t>& sample) {
  const nflow::Conf conf;
  int64_t fields = 0;
  for (auto _ : state) {
    // Reading moves the cursor on, so each pass needs a new one over the same bytes.
    wire::Cursor cursor(sample);
    const nflow::RawFields raw = sflow5::decodeSflow5Counters(cursor, conf);
    ostrel::record::Record record;
    nflow::translate::Translate(record, raw, conf);
    // Works on the translated record, so it has to follow Translate.
    enrich::EnrichSflowHostCpu(record, conf);
    // Counts the fields as decoded, before translation and enrichment.
    fields += static_cast<int64_t>(raw.size());
    benchmark::DoNotOptimize(record);
  }
  state.counters["samples/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["fields/s"] =
      benchmark::Counter(static_cast<double>(fields), benchmark::Counter::kIsRate);
}

void BM_SwitchPortCounters(benchmark::State& state) {
  // The sample is built once, before the timed loop, and outlives the call.
  Run(state, SwitchPort());
}
void BM_ServerCounters(benchmark::State& state) {
  Run(state, Server());
}

BENCHMARK(BM_SwitchPortCounters);
BENCHMARK(BM_ServerCounters);

}  // namespace
