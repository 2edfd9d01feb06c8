/*
 * Checks the counter-record decoder by writing samples as hex text, decoding them and comparing
 * what comes out. The decoder tests look at two stages: the raw fields and log lines that the
 * record loop gives, and the finished keys after translation and the processor-time step. Expected
 * raw fields are mostly taken from the layouts themselves, while expected keys are spelt out value
 * by value and compared as sorted text. The log capture is shared by the tests here, so a test
 * that checks log lines clears it before it decodes. The last tests read the format and layout
 * tables directly, because the decoder's lookup and its choice of reader depend on their order and
 * shape.
 */
#include "decoder/nflow/sflow5/sflow5_counters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "decoder/enum/iana/iana.h"
#include "decoder/nflow/decode/testsupport.h"
#include "decoder/nflow/enrich/sflow5_host_cpu.h"
#include "decoder/nflow/sflow5/sflow5.h"
#include "decoder/nflow/template/sflow5_counter_layouts.h"
#include "decoder/nflow/translate/handlers.h"
#include "decoder/nflow/translate/rows.h"
#include "decoder/nflow/translate/translate.h"

namespace ostrel::decoder::nflow::sflow5 {
namespace {

// The decoders' test kit.
namespace testing = decode::testing;
using enrich::EnrichSflowHostCpu;
using enrich::kSflowHostCpuEnrich;
using wire::Cursor;

using testing::Bytes;
using testing::L;
using testing::Line;
using testing::LogCapture;
using testing::Warn;
namespace t = templates;

// Both settings are filled in before Resolve runs, so a new parameter belongs above that call.
// EnrichEnable is not a parameter: the processor-time test sets it on the returned Conf, after
// Resolve, and relies on it taking effect from there.
Conf Settings(std::string_view keep_ids = "default", bool keep_ticks = false) {
  Conf conf;
  conf.TranslateKeepIDs = std::string(keep_ids);
  conf.EnrichKeepCPUTicks = keep_ticks;
  conf.Resolve();
  return conf;
}

// The sample's bytes start at the record count, not at a sample header, because that is where
// decodeSflow5Counters expects its cursor. The cursor spans the whole vector, so the end of the
// vector plays the part of the end of the sample.
RawFields DecodeSample(const std::vector<uint8_t>& sample, const Conf& conf = Settings()) {
  Cursor cursor(sample);
  return decodeSflow5Counters(cursor, conf);
}

// The record a counter sample's fields make: translated, then, as the
// enrichment pass does for the host_cpu kind, its processor times.
Record Keys(const std::vector<uint8_t>& sample, const Conf& conf = Settings()) {
  const RawFields fields = DecodeSample(sample, conf);
  Record record;
  translate::Translate(record, fields, conf);
  // Translation has to come first, since the processor-time step works on the keys of the record
  // and not on raw fields. The loop only asks whether some field carries the host_cpu mark. It
  // breaks at the first one, so the step runs once per sample however many marked fields there
  // are.
  for (const RawField& f : fields) {
    if (f.enrich == kSflowHostCpuEnrich) {
      EnrichSflowHostCpu(record, conf);
      break;
    }
  }
  return record;
}

// The prefix keeps the kinds of number apart: an unsigned 3 prints as u:3 and a signed 3 as i:3,
// so a value of the wrong type fails a comparison even when the number is right. Byte strings show
// their length only, and kinds without a branch here all print as "other", so a test about such
// values has to compare them directly.
std::string Show(const Value& v) {
  std::ostringstream out;
  if (const auto* u = get_if<uint64_t>(&v)) {
    out << "u:" << *u;
  } else if (const auto* i = get_if<int64_t>(&v)) {
    out << "i:" << *i;
  } else if (const auto* d = get_if<double>(&v)) {
    // Seventeen significant digits are enough to tell any two different doubles apart. The 32-bit
    // load 0.1 prints as 0.10000000149011612, where the stream's default of six digits would show
    // a plain 0.1 and hide the difference.
    out.precision(17);
    out << "f:" << *d;
  } else if (const auto* s = get_if<Text>(&v)) {
    out << "s:\"" << s->view() << '"';
  } else if (const auto* list = get_if<Strings>(&v)) {
    out << "[";
    for (const Text& item : *list) out << '"' << item.view() << "\" ";
    out << "]";
  } else if (const auto* b = get_if<nflow::Bytes>(&v)) {
    out << "bytes:" << b->size();
  } else {
    out << "other";
  }
  return out.str();
}

// Every key and value, one a line, sorted: a readable difference.
std::string Show(const Record& record) {
  // Sorting takes the order of insertion out of the comparison. Expected records are put together
  // with Joined and Set in another order than the translation writes its keys, and that must not
  // count as a difference.
  std::vector<std::string> lines;
  for (const auto& [key, value] : record) lines.push_back(std::string(key) + " = " + Show(value));
  std::sort(lines.begin(), lines.end());
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

// The names of the value fields of `layout`, the first `count` of them (all
// by default): what a record read through it gives.
struct Part {
  const t::Template* layout;
  size_t count = SIZE_MAX;
};
std::vector<std::string> Names(std::initializer_list<Part> parts) {
  std::vector<std::string> out;
  // Parts are joined in the order given, which has to be the order of the records in the sample,
  // since the result is compared as a list and not as a set.
  for (const Part& p : parts) {
    size_t taken = 0;
    for (const t::Field& f : p.layout->Fields) {
      // A "skip" field moves the reader over bytes without giving a raw field, so it is left out
      // here and does not use up the count either. With the default of SIZE_MAX the limit is not
      // reached and the whole layout is named.
      if (f.Transform == "skip" || taken == p.count) continue;
      out.emplace_back(f.Name);
      ++taken;
    }
  }
  return out;
}
std::vector<std::string> Names(const RawFields& fields) {
  std::vector<std::string> out;
  for (const RawField& f : fields) out.emplace_back(f.name);
  return out;
}

// A byte is two hex digits, so Zeros(72) is 144 characters. The argument is a size in bytes and
// should agree with the length written in the record header before it.
std::string Zeros(size_t bytes) {
  return std::string(bytes * 2, '0');
}
// Four bytes of FF are the unknown marker of a 32-bit counter and eight that of a 64-bit one.
// Ones(56) therefore blanks fourteen 32-bit counters at once, and a case can show the few fields
// it is about.
std::string Ones(size_t bytes) {
  return std::string(bytes * 2, 'F');
}

// --- Fixtures: counter records as agents send them ------------------------

// if_counters: interface 3, type 6, 1 Gbit/s, full duplex, up and up,
// 1,000,000 octets in, 10 unicast, multicast unknown, 2 broadcast, no
// discards, 1 error, unknown protocols unknown; octets out unknown, 20
// unicast, 1 multicast, nothing else; promiscuous mode 0. 88 bytes.
// Its first 40 bytes are the record of an agent that stops short.
const std::string kIfHead40 =
    "00000003 00000006 000000003B9ACA00 00000001 00000003 00000000000F4240 0000000A FFFFFFFF";
// Holds data only, without the 8-byte record header, so that each case can put its own length in
// front: 0x56 (86) for the short form, 0x60 (96) with extra bytes behind it, 0x5C (92) to reach
// past the sample. The other record constants include their header. It is built from kIfHead40
// during static initialisation, which runs in order of definition within a file, so kIfHead40 has
// to stay above it.
const std::string kIfData =
    kIfHead40 +
    "00000002 00000000 00000001 FFFFFFFF"
    "FFFFFFFFFFFFFFFF 00000014 00000001 00000000 00000000 00000000 00000000";
// vlan_counters: VLAN 100, 4,096 octets, 5 unicast, 6 multicast, 7
// broadcast, discards unknown. 28 bytes.
const std::string kVlanRecord =
    "00000005 0000001C 00000064 0000000000001000 00000005 00000006 00000007 FFFFFFFF";
// ethernet_counters: the thirteen counts 1 to 13, the SQE test errors (the
// fifth) unknown. 52 bytes.
const std::string kEthernetRecord =
    "00000002 00000034 00000001 00000002 00000003 00000004 FFFFFFFF 00000006 00000007"
    "00000008 00000009 0000000A 0000000B 0000000C 0000000D";
// humidity 40 %, the record after the one under test.
const std::string kHumidityRecord = "00000BBA 00000004 00000028";

// sfp: module 1 of `lanes` lanes at 3,300 mV and 25.5 °C.
std::string SfpModule(int lanes) {
  // The number is appended to seven zeros to make one 32-bit word, so `lanes` must be a single
  // digit; 10 would give nine digits and shift everything after it. The part is 16 bytes long:
  // 0xCE4 is 3,300 and 0x639C is 25,500, thousandths of a degree. The word that counts the lanes
  // behind the module is not included, and the cases write it themselves.
  return "00000001 0000000" + std::to_string(lanes) + " 00000CE4 0000639C";
}
// One lane: index, 6,000 µA bias, 500 mW out (100 to 1,000), 1,310 nm out,
// 400 mW in (minimum unknown, maximum 900), 1,310 nm in.
std::string SfpLane(int index) {
  // Ten words, 40 bytes, and `index` must again be one digit. Module, lane count and one lane make
  // 16 + 4 + 40 = 60 bytes (0x3C), and three lanes make 140 (0x8C), which are the lengths the sfp
  // cases put in their headers.
  return "0000000" + std::to_string(index) +
         " 00001770 000001F4 00000064 000003E8 0000051E 00000190 FFFFFFFF 00000384 0000051E";
}

// host_cpu: loads 0.5, unknown, 0.1; 2 of 150 processes running, 4 cores at
// 2,400 MHz, up 3,600 s; ticks user 128, nice 0, system 64, idle 512, iowait
// 256, interrupt 32, softirq 32; interrupts unknown, 1,000 context switches.
const std::string kHostCpuRecord =
    "000007D3 00000044 3F000000 BF800000 3DCCCCCD 00000002 00000096 00000004 00000960"
    "00000E10 00000080 00000000 00000040 00000200 00000100 00000020 00000020 FFFFFFFF"
    "000003E8";

// host_descr: "host1" (5 bytes, 3 of padding), a UUID, machine type 3,
// operating system 4, release "13.4.1" (6 bytes, 2 of padding).
const std::string kHostDescrRecord =
    "000007D0 00000030 00000005 686F737431000000 0123456789ABCDEF0123456789ABCDEF"
    "00000003 00000004 00000006 31332E342E310000";

// The ticks of kHostCpuRecord (user 128, nice 0, system 64, idle 512, iowait
// 256, interrupt 32, softirq 32), kept.
Record HostCpuTicks() {
  // The explicit uint64_t matters: a plain 128 would be an int, while the decoded counters are
  // unsigned 64-bit values and are shown as such.
  return Record{
      {"cpu.user.ticks", uint64_t{128}},   {"cpu.nice.ticks", uint64_t{0}},
      {"cpu.system.ticks", uint64_t{64}},  {"cpu.idle.ticks", uint64_t{512}},
      {"cpu.iowait.ticks", uint64_t{256}}, {"cpu.interrupt.ticks", uint64_t{32}},
      {"cpu.softirq.ticks", uint64_t{32}},
  };
}

// The shares those ticks make of their total of 1,024.
Record HostCpuShares() {
  // User 128 of 1,024 is 12.5 %, and idle 512 is 50 %. The use figure is what idle and iowait
  // leave, 100 - 50 - 25 = 25, which is also the sum of the other five shares. With a total that
  // is a power of two these shares are exact doubles, so they can be compared without a tolerance.
  return Record{
      {"cpu.idle.pct", 50.0},       {"cpu.util.pct", 25.0},     {"cpu.system.pct", 6.25},
      {"cpu.user.pct", 12.5},       {"cpu.nice.pct", 0.0},      {"cpu.iowait.pct", 25.0},
      {"cpu.interrupt.pct", 3.125}, {"cpu.softirq.pct", 3.125},
  };
}

// `a` with the keys of `b`.
Record Joined(Record a, const Record& b) {
  // `a` is taken by value, so the caller's record stays as it was. Where both records have a key,
  // the value set from `b` is the one that counts.
  for (const auto& [key, value] : b) a.Set(key, value);
  return a;
}

const std::string kUuid = "0123456789ABCDEF0123456789ABCDEF";

std::string IfTypeName(uint64_t code) {
  // The expected name comes from the enum table and is not spelt out, so the test checks that the
  // code reaches that table, not how the table words the name. A code without an entry gets the
  // same label that translation gives to unknown codes.
  const auto entry = enums::iana::IfType.Lookup(code);
  return entry ? std::string(*entry) : translate::UnknownLabel(code);
}

// --- The record loop -------------------------------------------------------

// Which records of a sample are read, where the next one starts, and what
// each stop logs.
TEST(Sflow5Counters, TheLoopReadsEachRecordAndStopsWhereTheBytesEnd) {
  // `fields` lists raw field names in reading order and `logs` the complete log output, so an
  // extra line fails a case as surely as a missing one. Many cases put a small known record behind
  // the one under test: its fields appear only if the cursor stopped exactly at the end of the
  // record before it.
  struct Case {
    std::string_view name;
    std::vector<uint8_t> sample;
    std::vector<std::string> fields;
    std::vector<Line> logs;
  };
  // 0x48 is 72, the size of the layout. As the last record it leaves exactly 72 bytes after its
  // header, which just passes the test of layout size against remaining bytes. The case with 56
  // bytes fails that test and ends the loop.
  const std::string tokenring = "00000003 00000048 " + Zeros(72);
  // A short record can fail in two places. The layout size is first held against the rest of the
  // sample: if_counters of 40 bytes has 40 + 60 = 100 bytes left, enough for its 88, so it goes on
  // to the reader, which sees only the record's own 40 bytes, gives up and lets the loop continue.
  // Length 0xFFFFFFFD rounds to 4,294,967,296, which 32 bits would wrap to 0. In 0x0113D004 the
  // upper 20 bits are enterprise 4413 and the lower 12 are format 4.
  const Case cases[] = {
      {"no record", Bytes({"00000000"}), {}, {}},
      {"a count of 0 with records behind it", Bytes({"00000000", kVlanRecord}), {}, {}},
      {"86 bytes are read as 88; the next record follows them",
       Bytes({"00000002 00000001 00000056", kIfData, kVlanRecord}),
       Names({{&t::SRuzu5CounterIf}, {&t::SRuzu5CounterVlan}}),
       {}},
      {"a record longer than its layout: the rest is passed over",
       Bytes({"00000002 00000001 00000060", kIfData, Zeros(8), kVlanRecord}),
       Names({{&t::SRuzu5CounterIf}, {&t::SRuzu5CounterVlan}}),
       {}},
      {"a count of 3 with one record present",
       Bytes({"00000003", kVlanRecord}),
       Names({{&t::SRuzu5CounterVlan}}),
       {}},
      {"fewer than 8 bytes left for the next header",
       Bytes({"00000002", kVlanRecord, "000000"}),
       Names({{&t::SRuzu5CounterVlan}}),
       {}},
      {"a record longer than the sample ends the loop",
       Bytes({"00000003", kVlanRecord, "00000001 0000005C", kIfData}),
       Names({{&t::SRuzu5CounterVlan}}),
       {Warn("sRuzu: counter data (enterprise: 0, format: 1) length (92 bytes) longer than "
             "remaining unprocessed data (88 bytes)!")}},
      {"a length that rounds past 32 bits",
       Bytes({"00000001 00000001 FFFFFFFD", Zeros(16)}),
       {},
       {Warn("sRuzu: counter data (enterprise: 0, format: 1) length (4294967296 bytes) longer "
             "than remaining unprocessed data (16 bytes)!")}},
      {"unknown records are passed over by their length",
       Bytes({"00000005 0113D004 00000006", Zeros(8), "00009001 00000004", Zeros(4),
              "0000089D 00000000 000008A0 00000002 00000000", kVlanRecord}),
       Names({{&t::SRuzu5CounterVlan}}),
       {L("info", "sRuzu: counter sample type, enterprise: 4413, format: 4, not recognized!"),
        L("info", "sRuzu: counter sample type, enterprise: 9, format: 1, not recognized!"),
        L("info", "sRuzu: counter sample type, enterprise: 0, format: 2205, not recognized!"),
        L("info", "sRuzu: counter sample type, enterprise: 0, format: 2208, not recognized!")}},
      {"tokenring_counters of 72 bytes ending the sample",
       Bytes({"00000001", tokenring}),
       Names({{&t::SRuzu5CounterDot5}}),
       {}},
      {"tokenring_counters of 56 bytes ending the sample: too few for the layout",
       Bytes({"00000002", kVlanRecord, "00000003 00000038", Zeros(56)}),
       Names({{&t::SRuzu5CounterVlan}}),
       {Warn("sRuzu: tokenring_counters length (72 bytes) longer than remaining unprocessed "
             "data (56 bytes)!")}},
      {"host_memory of 8 bytes ending the sample",
       Bytes({"00000002", kVlanRecord, "000007D4 00000008", Zeros(8)}),
       Names({{&t::SRuzu5CounterVlan}}),
       {Warn("sRuzu: host_memory length (72 bytes) longer than remaining unprocessed data (8 "
             "bytes)!")}},
      {"if_counters of 40 bytes: no field of it, the next record whole",
       Bytes({"00000002 00000001 00000028", kIfHead40, kEthernetRecord}),
       Names({{&t::SRuzu5CounterDot3}}),
       {Warn("decoder: field length to transform (4 bytes) longer than remaining unprocessed "
             "data (0 bytes)!")}},
      {"host_cpu of 64 bytes with 100 left: no field of it",
       Bytes({"00000002 000007D3 00000040", Zeros(64), "000007DA 0000001C", Zeros(28)}),
       Names({{&t::SRuzu5CounterUDPGroup}}),
       {Warn("decoder: field length to transform (4 bytes) longer than remaining unprocessed "
             "data (0 bytes)!")}},
      {"host_cpu of 80 bytes: its 17 fields, the last 12 bytes passed over",
       Bytes({"00000002 000007D3 00000050", Zeros(80), kVlanRecord}),
       Names({{&t::SRuzu5CounterHostCPU}, {&t::SRuzu5CounterVlan}}),
       {}},
      {"bst_port_buffers with per-queue lists: the four port figures",
       Bytes({"00000002 0113D002 00000030", Zeros(48), kVlanRecord}),
       Names({{&t::SRuzu5CounterBstPortBuffers}, {&t::SRuzu5CounterVlan}}),
       {}},
      {"a text whose length reaches past its record drops the record",
       Bytes({"00000002 0000089A 00000010 00000100", Zeros(12), kVlanRecord}),
       Names({{&t::SRuzu5CounterVlan}}),
       {Warn("decoder: field length to transform (256 bytes) longer than remaining unprocessed "
             "data (12 bytes)!")}},
      {"port_name and jmx_runtime with empty texts still give their fields",
       Bytes({"00000002 000003ED 00000004 00000000 00000839 0000000C", Zeros(12)}),
       Names({{&t::SRuzu5CounterPortName}, {&t::SRuzu5CounterJmxRuntime}}),
       {}},
      {"sfp of 12 bytes: nothing, and no message",
       Bytes({"00000002 0000000A 0000000C", Zeros(12), kHumidityRecord}),
       Names({{&t::SRuzu5CounterHumidity}}),
       {}},
      {"sfp of 56 bytes: the module part only",
       Bytes({"00000002 0000000A 00000038", SfpModule(1), "00000001", Zeros(36), kHumidityRecord}),
       Names({{&t::SRuzu5CounterSfp}, {&t::SRuzu5CounterHumidity}}),
       {}},
      {"host_adapters of 12 bytes (one adapter, no address): nothing",
       Bytes({"00000002 000007D1 0000000C 00000001 00000007 00000000", kHumidityRecord}),
       Names({{&t::SRuzu5CounterHumidity}}),
       {}},
      {"host_adapters of 4 bytes (no adapter): nothing",
       Bytes({"00000002 000007D1 00000004 00000000", kHumidityRecord}),
       Names({{&t::SRuzu5CounterHumidity}}),
       {}},
      {"host_adapters of two adapters: the first one's, then the next record",
       Bytes({"00000002 000007D1 00000024 00000002 00000007 00000001 001122334455 0000"
              "00000008 00000001 66778899AABB 0000",
              kHumidityRecord}),
       Names({{&t::SRuzu5CounterHostAdaptIndex},
              {&t::SRuzu5CounterHostAdaptMac},
              {&t::SRuzu5CounterHumidity}}),
       {}},
  };
  for (const Case& c : cases) {
    // Lines left by an earlier case or test would otherwise be counted as this case's output.
    LogCapture::Get().Clear();
    const RawFields fields = DecodeSample(c.sample);
    // Names are compared in order and with repeats, so this also shows that a record which fails
    // halfway leaves none of the fields already read. Values are not looked at here; the next test
    // covers them.
    EXPECT_EQ(Names(fields), c.fields) << c.name;
    EXPECT_EQ(LogCapture::Get().Take(), c.logs) << c.name;
  }
}

// The bytes the fields are read from: a record's fields start at its data,
// whatever came before.
TEST(Sflow5Counters, FieldsCarryTheirLayoutsKindsAndValues) {
  const RawFields fields =
      DecodeSample(Bytes({"00000002 00000001 00000056", kIfData, kVlanRecord}));
  // Stops the test when the count is wrong, because the indexes below would then run past the end.
  // Counters holding the unknown marker are included in the 19 and the 6: the decoder passes them
  // on as raw fields, and only translation drops them.
  ASSERT_EQ(fields.size(), 19u + 6u);
  EXPECT_EQ(fields[0].name, "netif");
  EXPECT_EQ(fields[0].translate, "if_index");
  EXPECT_EQ(fields[0].enrich, "if_index");
  EXPECT_EQ(fields[0].value, Value(uint64_t{3}));
  // The speed is a 64-bit field spread over two words of the hex text. Reading it as 32 bits would
  // give 0 here and shift each field after it.
  EXPECT_EQ(fields[2].value, Value(uint64_t{1'000'000'000}));
  // Index 18 is the last field of if_counters and 19 the first of vlan_counters. The stated length
  // was 86, so a decoder that did not round up to 88 would start the second record two bytes
  // early.
  EXPECT_EQ(fields[18].name, "netif.promisc_mode");
  EXPECT_EQ(fields[19].name, "vlan.tag.id");
  EXPECT_EQ(fields[19].value, Value(uint64_t{100}));
  EXPECT_EQ(fields[20].value, Value(uint64_t{4096}));
  for (const RawField& f : fields) EXPECT_FALSE(f.rev);
}

// Whatever the count says, a sample of n bytes costs at most one line per
// 8-byte record header; the lines are sampled by kind further on.
TEST(Sflow5Counters, AFloodOfRecordsCostsALineAHeaderAtMost) {
  struct Case {
    std::string_view name;
    std::string record;  // repeated to fill the sample
    std::string_view level;
  };
  const Case cases[] = {
      {"empty records of an unknown format", "00000000 00000000", "info"},
      {"empty if_counters records", "00000001 00000000", "warn"},
  };
  for (const Case& c : cases) {
    // The count claims over four billion records, so only the end of the bytes can stop the loop.
    std::string hex = "FFFFFFFF";
    const size_t records = 8000;
    for (size_t i = 0; i < records; ++i) hex += c.record;
    // Last, an unknown record of 88 bytes, so that every record before it
    // passes the layout-size test.
    hex += "00000000 00000058" + Zeros(88);
    // For the last empty if_counters record, 8 + 88 = 96 bytes remain after its header, which is
    // enough for the 88 of the layout. Without the closing record the loop would break at the
    // first header with fewer than 88 bytes behind it, and the later headers would log nothing.
    LogCapture::Get().Clear();
    const RawFields fields = DecodeSample(Bytes({hex}));
    EXPECT_TRUE(fields.empty()) << c.name;
    const std::vector<Line> lines = LogCapture::Get().Take();
    // One line for each of the 8,000 records and one for the unknown record at the end.
    EXPECT_EQ(lines.size(), records + 1) << c.name;
    const size_t at_level = std::count_if(lines.begin(), lines.end(),
                                          [&](const Line& l) { return l.level == c.level; });
    // The closing record logs at info. The info case therefore has 8,001 lines at its level and
    // the warn case exactly 8,000, hence "at least".
    EXPECT_GE(at_level, records) << c.name;
  }
}

// --- The record keys -------------------------------------------------------

// What field translation makes of the counter records: the unknown marker
// leaves a key out, codes are named, units scaled, texts trimmed.
TEST(Sflow5Counters, RecordsBecomeTheirKeys) {
  struct Case {
    std::string_view name;
    std::vector<uint8_t> sample;
    Record want;
    std::string_view keep_ids = "default";
  };
  // 25 raw fields become 23 keys. Four hold the unknown marker and vanish: multicast in, unknown
  // protocols, octets out and the VLAN discards. Two give a pair of keys each: the interface index
  // also yields a name, and the status word 3 has both bits set, for administrative and
  // operational state. A count of 0 is a real value and stays.
  const Record if_keys{
      {"netif.index", uint64_t{3}},
      {"netif.name", Text("index: 3")},
      {"netif.type.name", Text(IfTypeName(6))},
      {"netif.bandwidth.bw", uint64_t{1'000'000'000}},
      {"netif.direction.name", Text("Full-Duplex")},
      {"netif.state.admin.name", Text("Up")},
      {"netif.state.oper.name", Text("Up")},
      {"netif.bytes.in", uint64_t{1'000'000}},
      {"netif.packets.ucast.in", uint64_t{10}},
      {"netif.packets.bcast.in", uint64_t{2}},
      {"netif.packets.discard.in", uint64_t{0}},
      {"netif.packets.error.in", uint64_t{1}},
      {"netif.packets.ucast.out", uint64_t{20}},
      {"netif.packets.mcast.out", uint64_t{1}},
      {"netif.packets.bcast.out", uint64_t{0}},
      {"netif.packets.discard.out", uint64_t{0}},
      {"netif.packets.error.out", uint64_t{0}},
      {"netif.promisc_mode.state", Text("unknown")},
      {"vlan.tag.id", uint64_t{100}},
      {"vlan.bytes.in", uint64_t{4096}},
      {"vlan.packets.ucast.in", uint64_t{5}},
      {"vlan.packets.mcast.in", uint64_t{6}},
      {"vlan.packets.bcast.in", uint64_t{7}},
  };
  // The temperature of 25,500 is divided by 1,000. The humidity belongs to the record that follows
  // in the sample, so its presence shows that the loop went on at the right byte after the module.
  const Record sfp_module{
      {"netif.sfp.module.id", uint64_t{1}},
      {"netif.sfp.module.lanes", uint64_t{1}},
      {"netif.sfp.module.voltage.volts", uint64_t{3300}},
      {"netif.sfp.module.temp.degrees", 25.5},
      {"humidity.rel", 40.0},
  };
  // Adds the first lane to the module's keys. The minimum input power is missing on purpose, since
  // SfpLane sends it as unknown.
  Record sfp_lane = sfp_module;
  for (Record::Entry e : std::initializer_list<Record::Entry>{
           {"netif.sfp.lane.index", uint64_t{1}},
           {"netif.sfp.lane.bias.current.out", uint64_t{6000}},
           {"netif.sfp.lane.power.out", uint64_t{500}},
           {"netif.sfp.lane.power.out_min", uint64_t{100}},
           {"netif.sfp.lane.power.out_max", uint64_t{1000}},
           {"netif.sfp.lane.wavelen.out", uint64_t{1310}},
           {"netif.sfp.lane.power.in", uint64_t{400}},
           {"netif.sfp.lane.power.in_max", uint64_t{900}},
           {"netif.sfp.lane.wavelen.in", uint64_t{1310}},
       }) {
    sfp_lane.Set(e.first, e.second);
  }
  // Three lanes change nothing but the module's own lane figure. The lane index stays 1: lanes
  // share one set of keys, so reading lanes 2 and 3 as well would have overwritten it.
  Record sfp_three_lanes = sfp_lane;
  sfp_three_lanes.Set("netif.sfp.module.lanes", uint64_t{3});

  // Scaling as seen in the cases: 0xFFFFFFE7 is -25 as a signed number and becomes -2.5 degrees,
  // 0x11C6 is 4,550 and becomes 45.5 %, and an uptime of 3,600 s becomes 3,600,000. The state byte
  // 0x3D has bits 0, 2, 3, 4 and 5 set, which gives five tags, while a state byte of 0 gives no
  // key. A load of 0xBF800000 is -1.0 and counts as unknown. Where two fields lead to one key, as
  // with the octet counts of vg_counters, the later one stands.
  const Case cases[] = {
      {"if_counters of 86 bytes, then vlan_counters",
       Bytes({"00000002 00000001 00000056", kIfData, kVlanRecord}), if_keys},
      {"if_counters of 40 bytes, then ethernet_counters",
       Bytes({"00000002 00000001 00000028", kIfHead40, kEthernetRecord}),
       Record{
           {"netif.ethernet.errors.alignment", uint64_t{1}},
           {"netif.ethernet.errors.fcs", uint64_t{2}},
           {"netif.ethernet.collisions.single_frame", uint64_t{3}},
           {"netif.ethernet.collisions.multi_frame", uint64_t{4}},
           {"netif.ethernet.deferred_tx", uint64_t{6}},
           {"netif.ethernet.collisions.late", uint64_t{7}},
           {"netif.ethernet.collisions.excess", uint64_t{8}},
           {"netif.ethernet.errors.mac.tx", uint64_t{9}},
           {"netif.ethernet.errors.carrier_sense", uint64_t{10}},
           {"netif.ethernet.frames.too_long", uint64_t{11}},
           {"netif.ethernet.errors.mac.rx", uint64_t{12}},
           {"netif.ethernet.errors.symbol", uint64_t{13}},
       }},
      {"sfp of 12 bytes", Bytes({"00000002 0000000A 0000000C", Zeros(12), kHumidityRecord}),
       Record{{"humidity.rel", 40.0}}},
      {"sfp of 16 bytes", Bytes({"00000002 0000000A 00000010", SfpModule(1), kHumidityRecord}),
       sfp_module},
      {"sfp of 60 bytes",
       Bytes({"00000002 0000000A 0000003C", SfpModule(1), "00000001", SfpLane(1), kHumidityRecord}),
       sfp_lane},
      {"sfp of 140 bytes, three lanes: the first lane only",
       Bytes({"00000002 0000000A 0000008C", SfpModule(3), "00000003", SfpLane(1), SfpLane(2),
              SfpLane(3), kHumidityRecord}),
       sfp_three_lanes},
      {"host_cpu", Bytes({"00000001", kHostCpuRecord}),
       Joined(Record{{"cpu.load.1min_avg", 0.5},
                     {"cpu.load.15min_avg", 0.10000000149011612},
                     {"procs.running", uint64_t{2}},
                     {"procs.total", uint64_t{150}},
                     {"cpu.cores", uint64_t{4}},
                     {"cpu.freq", uint64_t{2400}},
                     {"system.uptime", uint64_t{3'600'000}},
                     {"kernel.context_switches", uint64_t{1000}}},
              HostCpuShares())},
      {"host_cpu of unknowns: the frequency and uptime stay, the rest is left out",
       Bytes({"00000001 000007D3 00000044 BF800000 BF800000 BF800000", Ones(56)}),
       Record{{"cpu.freq", uint64_t{4294967295}}, {"system.uptime", uint64_t{4294967295000}}}},
      {"host_cpu loads of NaN and infinities are left out",
       Bytes({"00000001 000007D3 00000044 7FC00000 7F800000 FF800000", Ones(56)}),
       Record{{"cpu.freq", uint64_t{4294967295}}, {"system.uptime", uint64_t{4294967295000}}}},
      {"host_descr", Bytes({"00000001", kHostDescrRecord}),
       Record{
           {"host.hostname", Text("host1")},
           {"host.uuid", Text("01234567-89ab-cdef-0123-456789abcdef")},
           {"os.arch", Text("x86_64")},
           {"os.family", Text("Darwin")},
           {"os.distro", Text("macOS")},
           {"os.version.name", Text("13.4.1")},
       }},
      {"host_descr without a name, of unknown machine and system",
       Bytes({"00000001 000007D0 00000020 00000000", kUuid, "00000063 00000063 00000000"}),
       Record{
           {"host.uuid", Text("01234567-89ab-cdef-0123-456789abcdef")},
           {"os.family", Text("unknown (99)")},
           {"os.distro", Text("unknown (99)")},
       }},
      {"host_descr whose name is blanks",
       Bytes({"00000001 000007D0 00000024 00000003 20202000", kUuid, "00000002 00000002 00000000"}),
       Record{
           {"host.uuid", Text("01234567-89ab-cdef-0123-456789abcdef")},
           {"os.arch", Text("x86")},
           {"os.family", Text("Linux")},
           {"os.distro", Text("Linux")},
       }},
      {"host_adapters of one adapter and one address",
       Bytes({"00000001 000007D1 00000014 00000001 00000007 00000001 001122334455 0000"}),
       Record{
           {"netif.index", uint64_t{7}},
           {"netif.name", Text("index: 7")},
           {"netif.mac.addr", Text("00:11:22:33:44:55")},
       }},
      {"host_adapters whose first adapter has no address: its index alone",
       Bytes({"00000001 000007D1 0000001C 00000002 00000005 00000000 00000006 00000001"
              "AABBCCDDEEFF 0000"}),
       Record{{"netif.index", uint64_t{5}}, {"netif.name", Text("index: 5")}}},
      {"host_parent", Bytes({"00000001 000007D2 00000008 00000002 00000007"}),
       Record{
           {"device.entity.container.type.id", uint64_t{2}},
           {"device.entity.container.index", uint64_t{7}},
       }},
      {"mib2_ip_group forwarding 2", Bytes({"00000001 000007D7 0000004C 00000002", Ones(72)}),
       Record{{"ip.fwd.state", Text("Not Forwarding")}}},
      {"mib2_ip_group, identifiers kept", Bytes({"00000001 000007D7 0000004C 00000002", Ones(72)}),
       Record{{"ip.fwd.state", Text("Not Forwarding")}, {"ip.fwd.value", uint64_t{2}}}, "all"},
      {"mib2_tcp_group algorithm 4, identifiers kept",
       Bytes({"00000001 000007D9 0000003C 00000004", Ones(56)}),
       Record{{"tcp.rto.algo.name", Text("Van Jacobson")}, {"tcp.rto.algo.id", uint64_t{4}}},
       "all"},
      {"virt_cpu running, identifiers kept",
       Bytes({"00000001 00000835 0000000C 00000001 000001F4 00000002"}),
       Record{
           {"virt.guest.state.state", Text("Running")},
           {"virt.guest.state.value", uint64_t{1}},
           {"virt.guest.cpu.time", uint64_t{500}},
           {"virt.guest.cpu.cores", uint64_t{2}},
       },
       "all"},
      {"virt_node of unknown frequency",
       Bytes(
           {"00000001 00000834 0000001C FFFFFFFF 00000008", Ones(8), "0000000100000000 00000003"}),
       Record{
           {"virt.node.cpu.cores", uint64_t{8}},
           {"virt.node.mem.free.bytes", uint64_t{4294967296}},
           {"virt.node.guests.active", uint64_t{3}},
       }},
      {"temperature and humidity",
       Bytes({"00000002 00000BB9 0000000C FFFFFFE7 000000FA 00000000", kHumidityRecord}),
       Record{
           {"temp.degrees_min", -2.5},
           {"temp.degrees_max", 25.0},
           {"temp.errors", uint64_t{0}},
           {"humidity.rel", 40.0},
       }},
      {"energy: a power factor of 9,500",
       Bytes({"00000001 00000BB8 00000018 00038270 FFFFFFFF 0016E360 0000251C 00000064 00000000"}),
       Record{
           {"voltage.volts", uint64_t{230000}},
           {"power.real.watts", uint64_t{1'500'000}},
           {"power.factor.pct", 95.0},
           {"energy.joules", uint64_t{100}},
           {"energy.errors", uint64_t{0}},
       }},
      {"energy: power factors that mean unknown",
       Bytes({"00000002 00000BB8 00000018", Ones(12), "7FFFFFFF", Ones(8), "00000BB8 00000018",
              Ones(12), "80000001", Ones(8)}),
       Record{}},
      {"host_disk_io: partition use unknown, then 45.5 %",
       Bytes({"00000002 000007D5 00000034", Ones(52), "000007D5 00000034", Ones(16), "000011C6",
              Ones(32)}),
       Record{{"disk.partition.capacity.used.pct", 45.5}}},
      {"vg_counters: the high-capacity octet counts win",
       Bytes({"00000001 00000004 00000050 00000001 0000000000000010 00000002 0000000000000020",
              Ones(16),
              "00000003 0000000000000030 FFFFFFFF 0000000100000010 0000000100000020"
              "0000000100000030"}),
       Record{
           {"netif.dot12.frames.prio.high.in", uint64_t{1}},
           {"netif.dot12.bytes.prio.high.in", uint64_t{0x100000010}},
           {"netif.dot12.frames.prio.norm.in", uint64_t{2}},
           {"netif.dot12.bytes.prio.norm.in", uint64_t{0x100000020}},
           {"netif.dot12.frames.prio.high.out", uint64_t{3}},
           {"netif.dot12.bytes.prio.high.out", uint64_t{0x100000030}},
       }},
      {"lag_port_stats: the padding of the system identifiers is passed over",
       Bytes({"00000001 00000007 00000038 001122334455 0000 66778899AABB 0000 00000009"
              "3D 3D 00 01",
              Ones(32)}),
       Record{
           {"netif.lag.actor.system_id.addr", Text("00:11:22:33:44:55")},
           {"netif.lag.partner.system_id.addr", Text("66:77:88:99:aa:bb")},
           {"netif.lag.agg.attached.index", uint64_t{9}},
           {"netif.lag.agg.attached.name", Text("index: 9")},
           {"netif.lag.actor.state.admin.tags",
            Strings{"LACP Activity", "Aggregation", "Synchronization", "Collecting",
                    "Distributing"}},
           {"netif.lag.actor.state.oper.tags",
            Strings{"LACP Activity", "Aggregation", "Synchronization", "Collecting",
                    "Distributing"}},
           {"netif.lag.partner.state.oper.tags", Strings{"LACP Activity"}},
       }},
      {"app_operations: the counters follow the name",
       Bytes({"00000001 0000089A 00000034 00000003 77656200 0000000A", Ones(40)}),
       Record{{"app.name", Text("web")}, {"app.op.success", uint64_t{10}}}},
      {"port_name and jmx_runtime with empty texts",
       Bytes({"00000002 000003ED 00000004 00000000 00000839 0000000C", Zeros(12)}), Record{}},
      {"processor and the Broadcom buffers: hundredths of a percent",
       Bytes({"00000002 000003E9 0000001C 000004D2 FFFFFFFF 00000064", Ones(16),
              "0113D001 00000008 00001388 FFFFFFFF"}),
       Record{
           {"cpu.load.5sec_avg", 12.34},
           {"cpu.load.5min_avg", 1.0},
           {"broadcom.device_buffer.ucast.util.pct", 50.0},
       }},
  };
  for (const Case& c : cases) {
    LogCapture::Get().Clear();
    // Both sides go through Show, so a failure lists whole records, and a key too many fails just
    // like a missing one. Log lines are not checked here; some cases, such as the 40-byte
    // if_counters, do cause them.
    EXPECT_EQ(Show(Keys(c.sample, Settings(c.keep_ids))), Show(c.want)) << c.name;
  }
  // Drops the lines of the last case so that they do not stay in the shared capture for the tests
  // that follow.
  LogCapture::Get().Clear();
}

// --- Processor times -------------------------------------------------------

TEST(Sflow5Counters, HostCpuTicksBecomeShares) {
  struct Case {
    std::string_view name;
    std::string ticks;  // user, nice, system, idle, iowait, interrupt, softirq
    // Asks for the ticks to stay beside the shares. Where no share can be made the ticks stay even
    // when this is false, as the cases with a total of 0 and with enrichment off show.
    bool keep_ticks;
    Record want;
    bool enrich = true;
  };
  // An unknown tick count is left out of the total. Without idle the total is 1,024 - 512 = 512,
  // so user 128 is 25 %, and there is no use figure, since that is worked out from idle. Without
  // iowait the total is 768: idle 512 is 66.67 % and use is the remaining 33.33 %. A total of 0
  // cannot be divided by, so no share is made.
  const Case cases[] = {
      {"kept ticks and their total",
       "00000080 00000000 00000040 00000200 00000100 00000020 00000020", true,
       Joined(Joined(HostCpuTicks(), Record{{"cpu.total.ticks", uint64_t{1024}}}),
              HostCpuShares())},
      {"all ticks 0: they stay, no share",
       "00000000 00000000 00000000 00000000 00000000 00000000 00000000", false,
       Record{
           {"cpu.user.ticks", uint64_t{0}},
           {"cpu.nice.ticks", uint64_t{0}},
           {"cpu.system.ticks", uint64_t{0}},
           {"cpu.idle.ticks", uint64_t{0}},
           {"cpu.iowait.ticks", uint64_t{0}},
           {"cpu.interrupt.ticks", uint64_t{0}},
           {"cpu.softirq.ticks", uint64_t{0}},
       }},
      {"enrichment off: the ticks stay, no share",
       "00000080 00000000 00000040 00000200 00000100 00000020 00000020", false, HostCpuTicks(),
       false},
      {"idle unknown: the others share the rest",
       "00000080 00000000 00000040 FFFFFFFF 00000100 00000020 00000020", false,
       Record{
           {"cpu.system.pct", 12.5},
           {"cpu.user.pct", 25.0},
           {"cpu.nice.pct", 0.0},
           {"cpu.iowait.pct", 50.0},
           {"cpu.interrupt.pct", 6.25},
           {"cpu.softirq.pct", 6.25},
       }},
      {"iowait unknown: use is what idle leaves",
       "00000080 00000000 00000040 00000200 FFFFFFFF 00000020 00000020", false,
       Record{
           {"cpu.idle.pct", 66.66666666666666},
           {"cpu.util.pct", 33.333333333333336},
           {"cpu.system.pct", 8.333333333333332},
           {"cpu.user.pct", 16.666666666666664},
           {"cpu.nice.pct", 0.0},
           {"cpu.interrupt.pct", 4.166666666666666},
           {"cpu.softirq.pct", 4.166666666666666},
       }},
  };
  for (const Case& c : cases) {
    // Loads, processes, cores, frequency and uptime unknown or left out.
    const std::vector<uint8_t> sample =
        Bytes({"00000001 000007D3 00000044 BF800000 BF800000 BF800000", Ones(12),
               "FFFFFFFF 00000000", c.ticks, Ones(8)});
    // Frequency and uptime are in each of these samples and have no unknown marker, so they are
    // added to the expected record here and not in each case: all ones stays 4,294,967,295, and 0
    // stays 0.
    Record want = c.want;
    want.Set("cpu.freq", uint64_t{4294967295});
    want.Set("system.uptime", uint64_t{0});
    Conf conf = Settings("default", c.keep_ticks);
    // Keys calls EnrichSflowHostCpu whatever this says, so the case with enrichment off shows that
    // the function itself heeds the setting and leaves the ticks alone.
    conf.EnrichEnable = c.enrich;
    EXPECT_EQ(Show(Keys(sample, conf)), Show(want)) << c.name;
  }
}

// A sample may carry host_cpu twice; the second call of the enrichment finds
// shares already made and changes nothing.
TEST(Sflow5Counters, HostCpuEnrichmentTwiceChangesNothing) {
  // The steps of Keys are written out because Keys runs the processor-time step only once. Ticks
  // are not kept with these settings, so the second call meets a record that has shares but no
  // ticks left to work from.
  const Conf conf = Settings();
  const RawFields fields = DecodeSample(Bytes({"00000001", kHostCpuRecord}));
  Record record;
  translate::Translate(record, fields, conf);
  EnrichSflowHostCpu(record, conf);
  const std::string once = Show(record);
  EnrichSflowHostCpu(record, conf);
  EXPECT_EQ(Show(record), once);
}

// --- The tables ------------------------------------------------------------

TEST(Sflow5Counters, FormatTableHoldsEveryDecodedRecord) {
  const std::span<const CounterFormat> formats = Sflow5CounterFormats();
  size_t devices = 0;  // interfaces and devices
  size_t hosts = 0;    // hosts, virtual machines, applications, environment
  std::set<const t::Template*> layouts;
  for (size_t i = 0; i < formats.size(); ++i) {
    const CounterFormat& f = formats[i];
    // Each entry must be strictly greater than the one before, which rules out duplicates too. The
    // decoder finds a format by binary search over enterprise and format, so an entry out of place
    // could be missed and its records passed over as not recognized.
    if (i > 0) {
      const CounterFormat& before = formats[i - 1];
      EXPECT_TRUE(before.enterprise < f.enterprise ||
                  (before.enterprise == f.enterprise && before.format < f.format))
          << "sorted: " << f.name;
    }
    (f.enterprise == 0 && f.format >= 2000 ? hosts : devices)++;
    layouts.insert(f.layout);
    // The readers for optical modules and host adapters take their second part from this layout. A
    // null one would be bound as an empty layout and give no fields for that part, and a second
    // layout on a kLayout record would not be read at all.
    EXPECT_EQ(f.second != nullptr, f.decoding != CounterDecoding::kLayout) << f.name;
    if (f.second != nullptr) layouts.insert(f.second);
  }
  EXPECT_EQ(devices, 19u);
  EXPECT_EQ(hosts, 29u);
  // The 19 + 29 = 48 formats bring a layout each, and the second layouts raise the number to 50.
  // The set drops repeats, so two formats sharing a layout by mistake would lower it. A new record
  // type means changing these figures.
  EXPECT_EQ(layouts.size(), 50u);
  // Ties the format table to the layout table: a layout that exists but that no format uses makes
  // the two numbers differ.
  EXPECT_EQ(layouts.size(), t::kSflow5CounterLayoutCount);
}

// A kind misspelt in the data would be written unchanged under the field's
// name instead of its keys; only the processor frequency has no kind of its
// own on purpose.
TEST(Sflow5Counters, EveryTranslationKindHasItsHandling) {
  for (const t::NamedLayout& named : t::kSflow5CounterLayouts) {
    for (const t::Field& f : named.layout->Fields) {
      // Without a row of its own this kind passes its value on under the field's name, with no
      // scaling and no test for the unknown marker. That is why a host_cpu frequency of all ones
      // appears as cpu.freq 4,294,967,295 in the cases above.
      if (f.Translate == "freq_MHz") continue;
      EXPECT_NE(translate::RowOf(f.Translate), nullptr)
          << named.name << " " << f.Name << " " << f.Translate;
    }
  }
}

}  // namespace
}  // namespace ostrel::decoder::nflow::sflow5
