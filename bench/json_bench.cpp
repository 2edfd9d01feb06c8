// Unfolding and JSON encoding of a typical decoded flow record of 40 fields,
// of an enriched NetRuzu v9 record of 57 keys as the collector prints it,
// of the records of a NetRuzu v5 datagram as the decoder gives them
// (enriched, on the datagram's shared base), and of those of a datagram of
// the end-to-end benchmark's NetRuzu v9 load, decoded as the collector does
// by default (enrichment on, the caches start-up builds).

#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "benchsupport.h"
#include "decoder/nflow/decode/decode.h"
#include "main/decoder_caches.h"
#include "outputs/utils/jsonenc/jsonenc.h"
#include "record/record.h"
#include "testing/wire.h"
#include "utils/maputils/maputils.h"

namespace {

using ostrel::record::IPAddr;
using ostrel::record::Record;
using ostrel::record::Strings;
using ostrel::record::Uints;
using ostrel::outputs::utils::jsonenc::Format;
using ostrel::outputs::utils::jsonenc::RecordEncoder;

// Makes the same record on each call. No key is a dotted prefix of another, which unfolding
// depends on: a record with both "a" and "a.b" has no nested form. The values mix kinds on purpose
// of coverage: IPv4 and IPv6 addresses, integers, text with "&", "<" and ">", a list of strings, a
// list of integers and an empty list. Changing an entry changes the bytes per record and the time
// of each benchmark that uses it.
Record FlowRecord() {
  // The 16 bytes are 2001:db8::1234 in network order, so this address has a long run of zeros to
  // shorten when written as text.
  const uint8_t v6[16] = {0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x12, 0x34};
  return Record{
      {"ruzu.export.ip.addr", IPAddr::V4(192, 0, 2, 10)},
      {"ruzu.export.l4.port.id", uint64_t{2055}},
      {"ruzu.export.type", std::string("ipfix")},
      {"ruzu.export.version.ver", uint64_t{10}},
      {"ruzu.export.version.name", std::string("IPFIX")},
      {"ruzu.export.host.name", std::string("edge-router-01.example.net")},
      {"ruzu.collect.timestamp", uint64_t{1718000000123}},
      {"ruzu.export.timestamp", uint64_t{1718000000000}},
      {"ruzu.start.timestamp", uint64_t{1717999990000}},
      {"ruzu.end.timestamp", uint64_t{1717999999000}},
      {"ruzu.seq.num", uint64_t{123456789}},
      {"ruzu.in.bytes", uint64_t{1534223}},
      {"ruzu.in.packets", uint64_t{1204}},
      {"ruzu.out.bytes", uint64_t{83412}},
      {"ruzu.out.packets", uint64_t{611}},
      {"ruzu.sampling.rate", uint64_t{1000}},
      {"ruzu.isServer", std::string("destination")},
      {"ruzu.community.id", std::string("1:LQU9qZlK+B5F3KDmev6m5PMibrg=")},
      {"ruzu.src.ip.addr", IPAddr::V4(10, 1, 2, 3)},
      {"ruzu.dst.ip.addr", IPAddr::V4(203, 0, 113, 77)},
      {"ruzu.next.hop.ip.addr", IPAddr(v6)},
      {"ruzu.src.l4.port.id", uint64_t{51234}},
      {"ruzu.dst.l4.port.id", uint64_t{443}},
      {"ruzu.dst.l4.port.name", std::string("https")},
      {"ruzu.src.as.asn", uint64_t{64512}},
      {"ruzu.dst.as.asn", uint64_t{15169}},
      {"ruzu.dst.as.org", std::string("Example Networks & Co <transit>")},
      {"ruzu.dst.geo.country.code", std::string("US")},
      {"ruzu.dst.geo.city.name", std::string("Mountain View")},
      {"ruzu.dst.geo.loc.coord", std::string("37.4056,-122.0775")},
      {"l4.proto.id", uint64_t{6}},
      {"l4.proto.name", std::string("TCP")},
      {"tcp.flags.tags", Strings{"ACK", "PSH", "SYN"}},
      {"tcp.flags.bits", uint64_t{26}},
      {"ip.tos.dscp.name", std::string("AF41")},
      {"in.if.name", std::string("GigabitEthernet0/0/1")},
      {"out.if.name", std::string("TenGigE0/1/0/3")},
      {"vlan.ids", Uints{100, 200}},
      {"app.name", std::string("ssl")},
      {"mpls.labels", Uints{}},
  };
}

// The keys and values of a record that the collector printed for a flow of
// the end-to-end benchmark's load, with enrichment on.
Record EnrichedRecord() {
  // The values agree with each other. The server side repeats the destination and the client side
  // the source, as "ruzu.isServer" says. The times fit too: uptime 3600000 ms stands for
  // 1797383352000, so an end at 3599000 is 1000 ms earlier, 1797383351000, and a start at 3570000
  // is 30000 ms earlier, 1797383322000. Keep these in step when editing one of them.
  return Record{
      {"as.label", Strings{"PRIVATE"}},
      {"ip.version.name", std::string("IPv4")},
      {"ip.version.ver", uint64_t{4}},
      {"l4.proto.name", std::string("UDP")},
      {"ruzu.bytes", uint64_t{64}},
      {"ruzu.client.as.asn", uint64_t{0}},
      {"ruzu.client.as.label", std::string("PRIVATE")},
      {"ruzu.client.as.org", std::string("PRIVATE")},
      {"ruzu.client.host.name", std::string("10.0.0.0")},
      {"ruzu.client.ip.addr", IPAddr::V4(10, 0, 0, 0)},
      {"ruzu.client.l4.port.id", uint64_t{1024}},
      {"ruzu.client.l4.port.name", std::string("UDP/1024")},
      {"ruzu.collect.timestamp", uint64_t{1797383352000}},
      {"ruzu.community.id", std::string("1:6fZpdtu90mgrTWvyHZxIyknYwXM=")},
      {"ruzu.conversation.id", std::string("1:klM4vyt3X2j/JAqb9RFzBOPy2PE=")},
      {"ruzu.dst.as.asn", uint64_t{0}},
      {"ruzu.dst.as.label", std::string("PRIVATE")},
      {"ruzu.dst.as.org", std::string("PRIVATE")},
      {"ruzu.dst.host.name", std::string("10.200.0.1")},
      {"ruzu.dst.ip.addr", IPAddr::V4(10, 200, 0, 1)},
      {"ruzu.dst.l4.port.id", uint64_t{53}},
      {"ruzu.dst.l4.port.name", std::string("dns (UDP/53)")},
      {"ruzu.end.sysuptime", uint64_t{3599000}},
      {"ruzu.end.timestamp", uint64_t{1797383351000}},
      {"ruzu.export.host.name", std::string("127.0.0.1")},
      {"ruzu.export.ip.addr", IPAddr::V4(127, 0, 0, 1)},
      {"ruzu.export.l4.port.id", uint64_t{38846}},
      {"ruzu.export.sysuptime", uint64_t{3600000}},
      {"ruzu.export.timestamp", uint64_t{1797383352000}},
      {"ruzu.export.type", std::string("netflow")},
      {"ruzu.export.version.name", std::string("Netflow v9")},
      {"ruzu.export.version.ver", std::string("9")},
      {"ruzu.in.bytes", uint64_t{64}},
      {"ruzu.in.packets", uint64_t{1}},
      {"ruzu.isServer", std::string("destination")},
      {"ruzu.locality", std::string("private")},
      {"ruzu.meter.observ.domain.id", uint64_t{1}},
      {"ruzu.meter.packet_select.interval.packets", uint64_t{1}},
      {"ruzu.packets", uint64_t{1}},
      {"ruzu.seq_num", uint64_t{0}},
      {"ruzu.server.as.asn", uint64_t{0}},
      {"ruzu.server.as.label", std::string("PRIVATE")},
      {"ruzu.server.as.org", std::string("PRIVATE")},
      {"ruzu.server.host.name", std::string("10.200.0.1")},
      {"ruzu.server.ip.addr", IPAddr::V4(10, 200, 0, 1)},
      {"ruzu.server.l4.port.id", uint64_t{53}},
      {"ruzu.server.l4.port.name", std::string("dns (UDP/53)")},
      {"ruzu.src.as.asn", uint64_t{0}},
      {"ruzu.src.as.label", std::string("PRIVATE")},
      {"ruzu.src.as.org", std::string("PRIVATE")},
      {"ruzu.src.host.name", std::string("10.0.0.0")},
      {"ruzu.src.ip.addr", IPAddr::V4(10, 0, 0, 0)},
      {"ruzu.src.l4.port.id", uint64_t{1024}},
      {"ruzu.src.l4.port.name", std::string("UDP/1024")},
      {"ruzu.start.sysuptime", uint64_t{3570000}},
      {"ruzu.start.timestamp", uint64_t{1797383322000}},
      {"ruzu.template.id", uint64_t{256}},
  };
}

// Times the encoding alone: `make` runs once, before the loop starts the clock. The encoder and
// the output string live across iterations, so the figure is that of a warmed-up encoder that has
// met this record's keys before, not of a first record.
void EncodeRecord(benchmark::State& state, Format format, Record (*make)()) {
  const Record record = make();
  RecordEncoder encoder;
  std::string out;
  for (auto _ : state) {
    // Append adds to the end of the string, so without this the text would grow with each
    // iteration.
    out.clear();
    auto ok = encoder.Append(out, record, format);
    benchmark::DoNotOptimize(ok);
    // Makes the buffer's address escape, so that the compiler cannot treat the written text as
    // unused.
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations());
  // The string is cleared at the start of an iteration and not at its end, so after the loop it
  // still holds the last document.
  state.counters["bytes_per_record"] = static_cast<double>(out.size());
}

// This and the pretty variant differ in the format argument alone, so the gap between their times
// is the cost of the layout.
void BM_EncodeRecordCompact(benchmark::State& state) {
  EncodeRecord(state, Format::kCompact, FlowRecord);
}
void BM_EncodeRecordPretty(benchmark::State& state) {
  EncodeRecord(state, Format::kPretty, FlowRecord);
}
void BM_EncodeEnrichedCompact(benchmark::State& state) {
  EncodeRecord(state, Format::kCompact, EnrichedRecord);
}
void BM_EncodeEnrichedPretty(benchmark::State& state) {
  EncodeRecord(state, Format::kPretty, EnrichedRecord);
}

// Records a second: one datagram's records a batch, one encoder for all.
void EncodeDecoded(benchmark::State& state, Format format) {
  ostrel::bench::QuietLogs();
  // Decoded once, ahead of the timed loop, so no decoding time enters the figure.
  const auto records = ostrel::bench::Flows(30);
  RecordEncoder encoder;
  std::string out;
  for (auto _ : state) {
    out.clear();
    for (const Record& record : records) {
      auto ok = encoder.Append(out, record, format);
      benchmark::DoNotOptimize(ok);
    }
    benchmark::DoNotOptimize(out.data());
  }
  // One iteration encodes the whole batch, so the items are iterations times records; the bytes
  // are divided by the batch size for the same reason.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(records.size()));
  state.counters["bytes_per_record"] =
      static_cast<double>(out.size()) / static_cast<double>(records.size());
}

void BM_EncodeDecodedCompact(benchmark::State& state) { EncodeDecoded(state, Format::kCompact); }
void BM_EncodeDecodedPretty(benchmark::State& state) { EncodeDecoded(state, Format::kPretty); }

// A NetRuzu v9 datagram of source 1 as the end-to-end load sends it: with
// its template of 9 fields (addresses, ports, protocol, bytes, packets,
// first and last switched) or with `flows` flows of it, whose values vary
// as the load's do.
std::vector<uint8_t> LoadV9(bool with_template, int flows) {
  using ostrel::testing::Put16;
  using ostrel::testing::Put32;
  // Milliseconds since the exporter started, a little over an hour. The flows' first and last
  // times below are counted back from it.
  constexpr uint32_t kUptime = 3'600'100;
  constexpr uint16_t kServices[] = {53, 80, 443, 123, 22, 8080};
  std::vector<uint8_t> out;
  Put16(out, 9);
  // The v9 header's count is of records, not of bytes: one template, or one per flow.
  Put16(out, static_cast<uint16_t>(with_template ? 1 : flows));
  // Completes the 20-byte header: uptime, seconds since 1970, sequence number 0 and source 1. The
  // "u" suffixes are needed, since a braced list in a range-for must have a single element type,
  // here uint32_t.
  for (const uint32_t word : {kUptime, 1'797'383'352u, 0u, 1u}) Put32(out, word);
  if (with_template) {
    // A flowset with id 0 carries templates. Its length of 44 covers these 22 halves: 4 bytes of
    // flowset header, 4 for template id 256 and the count 9, and nine pairs of type and length at
    // 4 bytes each. The pairs' order is the order in which the flow loop below must write its
    // values.
    for (const uint16_t half : {0, 44, 256, 9, 8, 4, 12, 4, 7, 2, 11, 2, 4, 1, 1, 4, 2, 4, 22, 4, 21,
                                4}) {
      Put16(out, half);
    }
    return out;
  }
  // 29 is the sum of the template's field lengths, 4+4+2+2+1+4+4+4+4, after a 4-byte flowset
  // header. For 40 flows that gives 1164 bytes.
  const size_t size = 4 + 29 * static_cast<size_t>(flows);
  Put16(out, 256);
  // The declared length includes the padding to a multiple of 4. One flow makes 33 bytes, so 3 are
  // added for 36; 1164 needs none, and the outer "% 4" turns the 4 that would result into 0. The
  // length has 16 bits, which holds for up to 2259 flows.
  Put16(out, static_cast<uint16_t>(size + (4 - size % 4) % 4));
  for (uint32_t n = 40; n < 40 + static_cast<uint32_t>(flows); ++n) {
    Put32(out, 0x0A000100 | (n - 40));
    Put32(out, 0x0AC80000 | (n % 7) << 8 | (1 + n % 250));
    Put16(out, static_cast<uint16_t>(1024 + (n * 7919) % 60000));
    Put16(out, kServices[n % std::size(kServices)]);
    out.push_back(n % 5 == 0 ? 17 : 6);
    // The start lies 30000 to 10001 ms before the uptime and the end 1000 to 101 ms before it, so
    // a flow never ends before it starts.
    for (const uint32_t word : {64 + (n * 37) % 1'400'000, 1 + n % 1000,
                                kUptime - 30'000 + n % 20'000, kUptime - 1'000 + n % 900}) {
      Put32(out, word);
    }
  }
  // Writes the zero bytes that the flowset length above already counted.
  out.resize(out.size() + (4 - size % 4) % 4, 0);
  return out;
}

// Records a second of the load's datagrams of 40 flows, decoded with the
// default settings, as compact JSON: the documents the collector prints by
// default when standard output is its output. Two datagrams' records take
// turns, each on its datagram's base, as the batches of one decoder task
// follow each other.
void BM_EncodeLoadV9(benchmark::State& state) {
  ostrel::bench::QuietLogs();
  constexpr int kFlows = 40;
  const ostrel::net::UDPAddr sender{IPAddr::V4(127, 0, 0, 1), 38846, ""};
  const ostrel::decoder::nflow::Conf conf;
  const auto components = ostrel::main::NewDecoderCaches(conf);
  if (!components) {
    state.SkipWithError(components.error().c_str());
    return;
  }
  using ostrel::decoder::nflow::decode::Decode;
  // The template must be decoded first, with the same sender and the same components: a data
  // flowset names only its template id, 256, and cannot be read before that template is known. The
  // datagram's own result is of no use here.
  Decode(LoadV9(true, kFlows), sender, conf, *components);
  // Both calls decode the same bytes, but each gives a batch of its own.
  const ostrel::record::RecordBatch batches[] = {
      Decode(LoadV9(false, kFlows), sender, conf, *components),
      Decode(LoadV9(false, kFlows), sender, conf, *components)};
  // The item count and the bytes per record below use kFlows rather than the batch size, so they
  // hold only if each batch has exactly 40 records.
  for (const auto& batch : batches) {
    if (!ostrel::bench::AllDecoded(state, batch, kFlows)) return;
  }
  RecordEncoder encoder;
  std::string out;
  size_t turn = 0;
  for (auto _ : state) {
    out.clear();
    // The range expression is evaluated once per loop, so `turn` advances by one per iteration,
    // not per record, and the batches go 0, 1, 0, 1.
    for (const Record& record : batches[turn++ % 2]) {
      benchmark::DoNotOptimize(encoder.Append(out, record, Format::kCompact));
    }
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * kFlows);
  state.counters["bytes_per_record"] = static_cast<double>(out.size()) / kFlows;
}

// Measures unfolding by itself, without writing JSON: "ruzu.export.ip.addr" becomes an entry
// "addr" three maps deep below the top one. The result is destroyed within the iteration, so
// freeing the maps is timed as well.
void BM_DotMapToNest(benchmark::State& state) {
  const Record record = FlowRecord();
  for (auto _ : state) {
    auto nested = ostrel::utils::maputils::DotMapToNest(record);
    benchmark::DoNotOptimize(nested);
  }
  state.SetItemsProcessed(state.iterations());
}

// Benchmarks run and are reported in the order of these registrations.
BENCHMARK(BM_EncodeRecordCompact);
BENCHMARK(BM_EncodeRecordPretty);
BENCHMARK(BM_EncodeEnrichedCompact);
BENCHMARK(BM_EncodeEnrichedPretty);
BENCHMARK(BM_EncodeDecodedCompact);
BENCHMARK(BM_EncodeDecodedPretty);
BENCHMARK(BM_EncodeLoadV9);
BENCHMARK(BM_DotMapToNest);

}  // namespace
