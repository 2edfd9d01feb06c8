// NetRuzu v9 and IPFIX data datagrams through the decoding entry, their
// templates learnt beforehand as an exporter's earlier datagrams would
// have taught them: the template lookup, reading, translation and the
// records built. Reports records per second on one core.
//
// Beside it, the flows of the same data set read through the same bound
// layout twice: once with the elements' translation kinds and once with
// every kind cleared, so that each value is stored under its name as read.
// The gap between those two is what translation costs.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "decoder/nflow/wire/cursor.h"
#include "decoder/nflow/decode/decode.h"
#include "benchsupport.h"
#include "busy_flows.h"
#include "decoder/nflow/wire/fields.h"
#include "decoder/nflow/ie/ie.h"
#include "decoder/nflow/template/template.h"
#include "decoder/nflow/translate/translate.h"
#include "main/decoder_caches.h"
#include "testing/wire.h"

namespace {

using ostrel::decoder::nflow::Conf;
using ostrel::record::IPAddr;
using ostrel::decoder::nflow::cached::Components;
using ostrel::record::Record;
using ostrel::decoder::nflow::wire::BoundLayout;
using ostrel::decoder::nflow::wire::Cursor;
using ostrel::decoder::nflow::decode::Decode;
using ostrel::decoder::nflow::RawFields;
using ostrel::decoder::nflow::translate::Translate;
using ostrel::decoder::nflow::templates::Field;
using ostrel::decoder::nflow::templates::Template;
using ostrel::net::UDPAddr;

void Put8(std::vector<uint8_t>& out, uint8_t v) {
  out.push_back(v);
}
using ostrel::testing::Put16;
using ostrel::testing::Put32;

// Appends a set of `id` around what `body` writes, its length filled in
// and padded to 4 bytes.
template <typename Body>
void AddSet(std::vector<uint8_t>& out, uint16_t id, Body body) {
  const size_t start = out.size();
  Put16(out, id);
  Put16(out, 0);
  body(out);
  while ((out.size() - start) % 4 != 0) out.push_back(0);
  const size_t length = out.size() - start;
  out[start + 2] = static_cast<uint8_t>(length >> 8);
  out[start + 3] = static_cast<uint8_t>(length);
}

// The fields of a router's IPv4 flow template: (type, length).
constexpr ostrel::bench::FlowElement kFields[] = {
    {8, 4},  {12, 4}, {15, 4}, {7, 2},  {11, 2}, {4, 1},  {6, 1},  {5, 1}, {10, 4},
    {14, 4}, {2, 8},  {1, 8},  {22, 4}, {21, 4}, {16, 4}, {17, 4}, {9, 1}, {13, 1},
};

std::vector<uint8_t> V9Header() {
  std::vector<uint8_t> out;
  Put16(out, 9);
  Put16(out, 0);
  Put32(out, 86'400'000);     // uptime
  Put32(out, 1'718'000'000);  // export time
  Put32(out, 123'456);        // sequence
  Put32(out, 1);              // source id
  return out;
}

std::vector<uint8_t> IpfixHeader() {
  std::vector<uint8_t> out;
  Put16(out, 10);
  Put16(out, 0);              // message length, not read
  Put32(out, 1'718'000'000);  // export time
  Put32(out, 123'456);        // sequence
  Put32(out, 1);              // observation domain
  return out;
}

// A datagram of `header` and one template set (`setId`: 0 in NetRuzu v9,
// 2 in IPFIX) declaring `fields` as template 256.
std::vector<uint8_t> TemplateMessage(std::vector<uint8_t> header, uint16_t setId,
                                     std::span<const std::pair<uint16_t, uint16_t>> fields = kFields) {
  std::vector<uint8_t> out = std::move(header);
  AddSet(out, setId, [fields](std::vector<uint8_t>& body) {
    Put16(body, 256);
    Put16(body, static_cast<uint16_t>(fields.size()));
    for (auto [type, length] : fields) {
      Put16(body, type);
      Put16(body, length);
    }
  });
  return out;
}

// A datagram of `header` and one data set of template 256 holding `flows`
// flows.
std::vector<uint8_t> DataMessage(std::vector<uint8_t> header, int flows) {
  std::vector<uint8_t> out = std::move(header);
  AddSet(out, 256, [flows](std::vector<uint8_t>& body) {
    for (int i = 0; i < flows; ++i) ostrel::bench::PutBusyFlow(body, i, kFields);
  });
  return out;
}

std::vector<uint8_t> V9Template() { return TemplateMessage(V9Header(), 0); }
std::vector<uint8_t> V9Data(int flows) { return DataMessage(V9Header(), flows); }

std::vector<uint8_t> IpfixTemplate() { return TemplateMessage(IpfixHeader(), 2); }
std::vector<uint8_t> IpfixData(int flows) { return DataMessage(IpfixHeader(), flows); }

// How much of record enrichment a run does: none (the gate closed), the
// pass without the IP-address service, or the pass with the service (no
// enricher on), as the collector runs it by default.
enum class Enrichment { kOff, kNoService, kService };

void Run(benchmark::State& state, const std::vector<uint8_t>& tmpl,
         const std::vector<uint8_t>& data, Enrichment enrichment = Enrichment::kNoService) {
  const UDPAddr sender{IPAddr::V4(192, 0, 2, 10), 2055, ""};
  Conf conf;
  conf.EnrichEnable = enrichment != Enrichment::kOff;
  const Components components = enrichment == Enrichment::kService
                                    ? ostrel::main::NewDecoderCaches(conf).value()
                                    : Components{};
  // One decoder task: its scratch is kept from datagram to datagram.
  ostrel::decoder::nflow::enrich::Scratch scratch;
  if (Decode(tmpl, sender, conf, components, scratch).size() != 0 ||
      Decode(data, sender, conf, components, scratch).size() !=
          static_cast<size_t>(state.range(0))) {
    state.SkipWithError("the datagrams do not decode into their flows");
    return;
  }
  ostrel::bench::ReportRecords(
      state, ostrel::bench::DecodeEach(state, data, sender, conf, components, scratch));
}

void BM_DecodeV9(benchmark::State& state) {
  Run(state, V9Template(), V9Data(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_DecodeV9)->Arg(20)->Arg(30);

// The load of the end-to-end benchmark: 9 fields (addresses, ports,
// protocol, bytes, packets, first and last switched), 40 flows a datagram.
constexpr std::pair<uint16_t, uint16_t> kSmallFields[] = {{8, 4}, {12, 4}, {7, 2},  {11, 2}, {4, 1},
                                                          {1, 4}, {2, 4},  {22, 4}, {21, 4}};

void BM_DecodeV9Small(benchmark::State& state) {
  const std::vector<uint8_t> tmpl = TemplateMessage(V9Header(), 0, kSmallFields);
  std::vector<uint8_t> data = V9Header();
  const int flows = static_cast<int>(state.range(0));
  AddSet(data, 256, [flows](std::vector<uint8_t>& body) {
    for (int i = 0; i < flows; ++i) {
      Put32(body, 0x0A000000 | static_cast<uint32_t>(i + 1));
      Put32(body, 0x0AC80000 | static_cast<uint32_t>(i * 7));
      Put16(body, static_cast<uint16_t>(40000 + i));
      Put16(body, i % 2 == 0 ? 443 : 53);
      Put8(body, i % 5 == 0 ? 17 : 6);
      Put32(body, static_cast<uint32_t>(64 + i * 37));
      Put32(body, static_cast<uint32_t>(1 + i));
      Put32(body, static_cast<uint32_t>(86'300'000 + i * 10));
      Put32(body, static_cast<uint32_t>(86'399'000 + i));
    }
  });
  Run(state, tmpl, data, static_cast<Enrichment>(state.range(1)));
}
// Flows, then how much enrichment: off, the pass alone, the pass with the
// IP-address service (the collector's default).
BENCHMARK(BM_DecodeV9Small)
    ->Args({40, static_cast<int>(Enrichment::kOff)})
    ->Args({40, static_cast<int>(Enrichment::kNoService)})
    ->Args({40, static_cast<int>(Enrichment::kService)});
// The same flows with enrichment off and with the IP-address service.
void BM_DecodeV9Unenriched(benchmark::State& state) {
  Run(state, V9Template(), V9Data(static_cast<int>(state.range(0))), Enrichment::kOff);
}
BENCHMARK(BM_DecodeV9Unenriched)->Arg(30);

void BM_DecodeV9Enriched(benchmark::State& state) {
  Run(state, V9Template(), V9Data(static_cast<int>(state.range(0))), Enrichment::kService);
}
BENCHMARK(BM_DecodeV9Enriched)->Arg(30);

void BM_DecodeIpfix(benchmark::State& state) {
  Run(state, IpfixTemplate(), IpfixData(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_DecodeIpfix)->Arg(20)->Arg(30);

// The template of kFields as the v9 or IPFIX decoder learns it, with or
// without the translation kinds of its elements.
Template Layout(bool ipfix, bool translated) {
  Template layout;
  for (auto [type, length] : kFields) {
    layout.Size += length;
    Field field = ipfix ? ostrel::decoder::nflow::ie::IpfixField(type, 0, length)
                        : ostrel::decoder::nflow::ie::NetflowField(type, length);
    if (!translated) field.Translate = {};
    layout.Fields.push_back(field);
  }
  return layout;
}

// Reads every flow of the data set behind the `header_size` bytes of
// message header and the set header, each into a copy of a base record.
void RunLayout(benchmark::State& state, const std::vector<uint8_t>& data, size_t header_size,
               bool ipfix, bool translated) {
  const BoundLayout layout(Layout(ipfix, translated));
  const Conf conf;
  const Record base{{"ruzu.export.ip.addr", std::string("192.0.2.10")},
                    {"ruzu.export.l4.port.id", uint64_t{2055}},
                    {"ruzu.export.type", std::string(ipfix ? "ipfix" : "netflow")}};
  const std::span<const uint8_t> set = std::span(data).subspan(header_size + 4);
  RawFields raw;
  int64_t records = 0;
  for (auto _ : state) {
    Cursor body(set);
    std::vector<Record> out;
    while (body.Remaining() >= static_cast<size_t>(layout.size())) {
      Record record = base;
      if (!decodeRawFields(body, layout, raw)) break;
      Translate(record, raw, conf);
      out.push_back(std::move(record));
    }
    records += static_cast<int64_t>(out.size());
    benchmark::DoNotOptimize(out);
  }
  if (records == 0) state.SkipWithError("no flow was read");
  state.counters["records/s"] =
      benchmark::Counter(static_cast<double>(records), benchmark::Counter::kIsRate);
  state.SetItemsProcessed(records);
}

constexpr size_t kV9HeaderSize = 20;
constexpr size_t kIpfixHeaderSize = 16;

void BM_Layout(benchmark::State& state, bool ipfix, bool translated) {
  const int flows = static_cast<int>(state.range(0));
  RunLayout(state, ipfix ? IpfixData(flows) : V9Data(flows),
            ipfix ? kIpfixHeaderSize : kV9HeaderSize, ipfix, translated);
}
BENCHMARK_CAPTURE(BM_Layout, V9Translated, false, true)->Arg(30);
BENCHMARK_CAPTURE(BM_Layout, V9Untranslated, false, false)->Arg(30);
BENCHMARK_CAPTURE(BM_Layout, IpfixTranslated, true, true)->Arg(30);
BENCHMARK_CAPTURE(BM_Layout, IpfixUntranslated, true, false)->Arg(30);

}  // namespace
