// Datagrams a hostile or broken exporter sends, through the decoding entry:
// each costs no more than its size in records, bytes allocated and log
// lines, and a sound datagram sent behind it is decoded exactly as it would
// be alone.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "decoder/nflow/decode/sflow5_testsupport.h"
#include "decoder/nflow/decode/templated_testsupport.h"

// Every byte the program allocates is counted, so that a test can tell what
// one call cost.
namespace {
std::atomic<size_t> g_allocated{0};
}  // namespace

// The replacements pair malloc with free throughout.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(size_t size) {
  g_allocated.fetch_add(size, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](size_t size) {
  return operator new(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  g_allocated.fetch_add(size, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, size_t) noexcept {
  std::free(p);
}

namespace ostrel::decoder::nflow::decode {
namespace {

using namespace testing;

// Behind the version word: uptime 10,000 ms, export time 1,600,000,000 s,
// sequence 100, source id 1 (v9) or observation domain 7 (IPFIX).
constexpr std::string_view kV9Header = "0009 0001 00002710 5F5E1000 00000064 00000001";
constexpr std::string_view kIpfixHeader = "000a 0000 5F5E1000 00000064 00000007";

// `n` copies of `part`.
std::string Times(std::string_view part, size_t n) {
  std::string out;
  out.reserve(part.size() * n);
  for (size_t i = 0; i < n; ++i) out += part;
  return out;
}

// A template of `count` fields: element 4 (the protocol, 1 byte) when
// `first_takes_a_byte`, then source ports of length 0.
std::string Fields(size_t count, bool first_takes_a_byte) {
  std::string out = first_takes_a_byte ? "0004 0001" : "0007 0000";
  out += Times("0007 0000", count - 1);
  return out;
}

Line Cut(std::string_view protocol, std::string_view template_id) {
  return L("warn",
           std::string(protocol) +
               ": data records beyond what the datagram's bytes can carry... discarding.",
           FromSender("template", template_id));
}

struct Case {
  std::string name;
  // Sent once before: the templates the hostile datagrams refer to.
  std::vector<std::vector<uint8_t>> setup;
  // The i-th hostile datagram.
  std::function<std::vector<uint8_t>(size_t)> hostile;
  size_t repeat;
  size_t records;  // what each hostile datagram yields
  // The lines each logs.
  std::function<std::vector<Line>(const std::vector<uint8_t>&)> lines;
  // Bytes one hostile datagram may allocate per byte of its size, beyond
  // kFixedBytes, its records and log lines (the "Errored PDU: " line is two
  // hex digits a byte) included.
  size_t bytes_per_byte;
};

// What decoding any datagram may allocate whatever its size: the base
// record, a log line.
constexpr size_t kFixedBytes = 16384;

std::vector<uint8_t> Fixed(std::string_view a, const std::string& b) {
  return Bytes({a, b});
}

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"v9_template_without_fields_and_8185_flowsets",
       {Fixed(kV9Header, Set(0, "012C 0000 0000 0000"))},
       [](size_t) { return Fixed(kV9Header, Times(Set(300, "00000000"), 8185)); },
       3,
       0,
       [](const std::vector<uint8_t>& d) {
         return std::vector<Line>{Cut("Netflow v9", "300"), Pdu(d)};
       },
       16},
      {"ipfix_template_without_fields_and_8185_sets",
       {Fixed(kIpfixHeader, Set(2, "012C 0000 0000 0000"))},
       [](size_t) { return Fixed(kIpfixHeader, Times(Set(300, "00000000"), 8185)); },
       3,
       0,
       [](const std::vector<uint8_t>& d) {
         return std::vector<Line>{Cut("IPFIX", "300"), Pdu(d)};
       },
       16},
      {"v9_16000_zero_length_fields_and_100_flowsets",
       {Fixed(kV9Header, Set(0, "012D 3E80" + Fields(16000, false)))},
       [](size_t) { return Fixed(kV9Header, Times(Set(301, "00000000"), 100)); },
       3,
       0,
       [](const std::vector<uint8_t>& d) {
         return std::vector<Line>{Cut("Netflow v9", "301"), Pdu(d)};
       },
       16},
      // Each record takes a byte but would decode 16,000 fields.
      {"v9_16000_fields_of_one_byte_in_all",
       {Fixed(kV9Header, Set(0, "012E 3E80" + Fields(16000, true)))},
       [](size_t) { return Fixed(kV9Header, Times(Set(302, "06000000"), 100)); },
       3,
       0,
       [](const std::vector<uint8_t>& d) {
         return std::vector<Line>{Cut("Netflow v9", "302"), Pdu(d)};
       },
       16},
      {"ipfix_options_template_of_16000_zero_length_fields",
       {Fixed(kIpfixHeader, Set(3, "012F 3E80 0001" + Fields(16000, false)))},
       [](size_t) { return Fixed(kIpfixHeader, Times(Set(303, "00000000"), 100)); },
       3,
       0,
       [](const std::vector<uint8_t>& d) {
         return std::vector<Line>{Cut("IPFIX", "303"), Pdu(d)};
       },
       16},
      {"v5_header_announcing_65535_flows",
       {},
       [](size_t) { return Bytes({"0005 FFFF 00002710 5F5E1000 00000000 00000064 01 02 4064"}); },
       2000,
       0,
       [](const std::vector<uint8_t>&) {
         return std::vector<Line>{
             Warn("nflow: Netflow v5 flow sample length (48 bytes) longer than remaining "
                  "unprocessed packet data (0 bytes)!")};
       },
       16},
      {"v1_header_announcing_65535_flows_with_one_there",
       {},
       [](size_t) {
         return Bytes({"0001 FFFF 00002710 5F5E1000 00000000", Times("00", 48), "0000"});
       },
       200,
       1,
       [](const std::vector<uint8_t>&) {
         return std::vector<Line>{
             Warn("nflow: Netflow v1 flow sample length (48 bytes) longer than remaining "
                  "unprocessed packet data (2 bytes)!")};
       },
       16},
      // sRuzu gateway records whose AS-path and community counts say 2^32 - 1
      // words: each count is measured against the bytes of its record.
      {"sflow5_gateway_counts_of_4294967295",
       {},
       [](size_t i) {
         const std::string path = i % 2 == 0 ? "ffffffff" : "00000001 00000002 ffffffff";
         const std::string communities = "00000000 ffffffff";
         const std::string gateway = Framed(1003, "00000001 0a0000fe 0000fde8 0000fde9 0000fdea " +
                                                      (i % 3 == 2 ? communities : path));
         return Bytes({"00000005 00000001 0a010101 00000000 00000001 00002710 00000001",
                       Framed(1,
                              "00000001 00000003 00000200 00001000 00000000 00000003 "
                              "00000004 ffffffff" +
                                  Times(gateway, 400))});
       },
       6,
       1,
       [](const std::vector<uint8_t>&) { return std::vector<Line>{}; },
       // Every 36-byte record yields four fields whose AS numbers are
       // translated into labels, all in the sample's one record.
       40},
      {"random_version_words",
       {},
       [](size_t i) {
         std::mt19937 random(static_cast<unsigned>(i));
         std::vector<uint8_t> d(40);
         for (uint8_t& b : d) b = static_cast<uint8_t>(random());
         uint16_t word = 0;
         do {
           word = static_cast<uint16_t>(random());
         } while (word <= 1 || (word >= 5 && word <= 7) || word == 9 || word == 10);
         d[0] = static_cast<uint8_t>(word >> 8);
         d[1] = static_cast<uint8_t>(word);
         return d;
       },
       2000,
       0,
       [](const std::vector<uint8_t>& d) {
         return std::vector<Line>{Warn("nflow: Ruzu type/version " +
                                       std::to_string(d[0] << 8 | d[1]) + " not recognized!")};
       },
       16},
  };
  return cases;
}

// Sound datagrams: a v9 and an IPFIX template with their data.
const std::vector<std::vector<uint8_t>>& Valid() {
  static const std::vector<std::vector<uint8_t>> valid = {
      Bytes({kV9Header, Set(0, "0102 0003 0007 0002 000B 0002 0004 0001"),
             Set(258, "0050 01BB 06 0035 D431 11 00")}),
      Bytes({kIpfixHeader, Set(2, "0102 0003 0007 0002 000B 0002 0004 0001"),
             Set(258, "0050 01BB 06 0035 D431 11 00")}),
  };
  return valid;
}

// The records of `datagram`, without the collection time, which may differ
// by a second between two decodings.
RecordBatch Decoded(const std::vector<uint8_t>& datagram, const cached::Components& components) {
  RecordBatch records = DecodeDatagram(datagram, components);
  for (Record& r : records) r.Erase("ruzu.collect.timestamp");
  return records;
}

class HostileInput : public ::testing::TestWithParam<Case> {};

TEST_P(HostileInput, CostsNoMoreThanItsSize) {
  const Case& c = GetParam();
  cached::Components components;
  LogCapture::Get().Clear();
  for (const auto& datagram : c.setup) EXPECT_TRUE(DecodeDatagram(datagram, components).empty());
  EXPECT_EQ(LogCapture::Get().Take(), std::vector<Line>{});

  for (size_t i = 0; i < c.repeat; ++i) {
    const std::vector<uint8_t> datagram = c.hostile(i);
    const size_t before = g_allocated.load();
    const RecordBatch records = DecodeDatagram(datagram, components);
    const size_t cost = g_allocated.load() - before;
    const std::vector<Line> lines = LogCapture::Get().Take();
    ASSERT_EQ(records.size(), c.records) << "datagram " << i;
    ASSERT_EQ(lines, c.lines(datagram)) << "datagram " << i;
    ASSERT_LE(cost, c.bytes_per_byte * datagram.size() + kFixedBytes) << "datagram " << i;
  }

  for (const auto& datagram : Valid()) {
    cached::Components fresh;
    const RecordBatch want = Decoded(datagram, fresh);
    ASSERT_EQ(want.size(), 2u);
    EXPECT_EQ(Decoded(datagram, components), want);
  }
  LogCapture::Get().Clear();
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileInput, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

// A sound datagram is never cut, however many records it holds.
TEST(HostileInput, ManySmallRecordsAreAllDecoded) {
  cached::Components components;
  // Template 258: one 1-byte field; 500 flowsets of 100 bytes, of which 97
  // are records and the last 3 padding (52,036 bytes in all).
  std::string sets;
  for (int i = 0; i < 500; ++i) sets += Set(258, Times("06", 100));
  LogCapture::Get().Clear();
  const auto records =
      DecodeDatagram(Bytes({kV9Header, Set(0, "0102 0001 0004 0001 0000 0000"), sets}), components);
  EXPECT_EQ(records.size(), 48500u);
  EXPECT_EQ(LogCapture::Get().Take(), std::vector<Line>{});
}

}  // namespace
}  // namespace ostrel::decoder::nflow::decode
