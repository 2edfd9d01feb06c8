/*
 * Checks the kinds that convert durations and points in time to the unit chosen in the settings,
 * including those that leave the unit alone and only drop a marker. Each row sets both precisions,
 * builds and resolves its own Conf, translates one field and compares the whole record. Durations
 * follow one setting and points in time the other, and rows that give the two different units show
 * which one is read. The last test covers NTP timestamps, which arrive as eight bytes instead of a
 * number.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "decoder/nflow/translate/translate.h"
#include "testing/hex.h"

namespace ostrel::decoder::nflow::translate {
namespace {

using ostrel::testing::Hex;

constexpr Key kName = "ruzu.end.timestamp";

// Both precisions are spelled out so that a row can give the setting its kind should ignore a
// different unit.
struct Case {
  std::string_view kind;
  Value in;
  std::string_view duration;     // DurationPrecision
  std::string_view timestamp;    // TimestampPrecision
  std::optional<uint64_t> want;  // nothing: the field leaves no key
};

void ExpectCases(std::span<const Case> cases) {
  for (const Case& c : cases) {
    // A new Conf for each row keeps one row's units out of the next; Resolve comes after both
    // texts are set.
    Conf conf;
    conf.DurationPrecision = c.duration;
    conf.TimestampPrecision = c.timestamp;
    conf.Resolve();
    const std::vector<RawField> fields{RawField{kName, c.in, false, {}, c.kind, "", nullptr}};
    Record got;
    Translate(got, fields, conf);
    const Record want = c.want ? Record{{kName, *c.want}} : Record{};
    EXPECT_EQ(got, want) << c.kind << " case " << (&c - cases.data());
  }
}

// All 32 bits set, 2^32 - 1, by which the counter kinds say that no value is known.
constexpr uint64_t kUnknown = 4294967295;

// Going to a coarser unit rounds to the nearest: 1500 us is 1.5 ms and gives 2, 1499999 ns gives 1
// ms, and 15 hundredths of a second give 0 s. The zero is still written. A value that is no
// number, such as bytes, leaves no key.
TEST(TimeKinds, DurationsTakeTheDurationPrecision) {
  const Case cases[] = {
      {"ticks_ms", uint64_t{1500}, "ms", "ms", 1500},
      {"ticks_ms", uint64_t{1500}, "sec", "ms", 2},  // 1.5 rounds up
      {"ticks_ms", uint64_t{1500}, "us", "ms", 1500000},
      {"ticks_ms", uint64_t{2500}, "sec", "ms", 3},     // halves away from zero
      {"ticks_ms", uint64_t{1500}, "ms", "sec", 1500},  // the timestamp setting is not read
      {"ticks_sec", uint64_t{3}, "ds", "ms", 30},
      {"ticks_sec", uint64_t{3}, "ms", "ms", 3000},
      {"ticks_ds", uint64_t{15}, "ms", "ms", 1500},
      {"ticks_cs", uint64_t{15}, "ms", "ms", 150},
      {"ticks_cs", uint64_t{15}, "sec", "ms", 0},
      {"ticks_us", uint64_t{1500}, "ms", "ms", 2},
      {"ticks_us", uint64_t{1500}, "ns", "ms", 1500000},
      {"ticks_ns", uint64_t{1499999}, "ms", "ms", 1},
      {"ticks_ns", uint64_t{7}, "ns", "ms", 7},
      // Signed durations: a non-negative one counts, a negative one is dropped.
      {"ticks_ms", int64_t{1500}, "sec", "ms", 2},
      {"ticks_sec", int64_t{3}, "ms", "ms", 3000},
      {"ticks_sec", int64_t{-3}, "ms", "ms", std::nullopt},
      {"ticks_us", Bytes{0, 1}, "ms", "ms", std::nullopt},
  };
  ExpectCases(cases);
}

// Seconds become milliseconds by a factor of 1000 even when the duration setting says "ns". Digits
// that arrive as text are not parsed and leave no key.
TEST(TimeKinds, PointsInTimeTakeTheTimestampPrecision) {
  const Case cases[] = {
      {"epoch_sec", uint64_t{1600000000}, "ms", "ms", 1600000000000},
      {"epoch_sec", uint64_t{1600000000}, "ms", "sec", 1600000000},
      {"epoch_sec", uint64_t{1600000000}, "ns", "ms", 1600000000000},  // duration not read
      {"epoch_ms", uint64_t{1600000000123}, "ms", "sec", 1600000000},
      {"epoch_ms", uint64_t{1600000000123}, "sec", "us", 1600000000123000},
      {"epoch_ds", uint64_t{16}, "ms", "ms", 1600},
      {"epoch_cs", uint64_t{16}, "ms", "ms", 160},
      {"epoch_cs", uint64_t{16}, "ms", "cs", 16},
      {"epoch_sec", std::string("1600000000"), "ms", "ms", std::nullopt},
  };
  ExpectCases(cases);
}

// The marker has to be tested before scaling: 4294967295 us would otherwise turn into a plausible
// 4294967 ms. sflow_ticks_ms and flowmon_tcp_ticks_us are not scaled at all, so 1500 and 250 stay
// the same under each setting tried, and only the marker is dropped.
TEST(TimeKinds, CountersSayUnknownWithAll32Bits) {
  const Case cases[] = {
      {"sflow_ticks_us", kUnknown, "ms", "ms", std::nullopt},
      {"sflow_ticks_us", uint64_t{1500}, "ms", "ms", 2},
      {"sflow_ticks_us", uint64_t{1500}, "us", "ms", 1500},
      {"sflow_ticks_sec", kUnknown, "ms", "ms", std::nullopt},
      {"sflow_ticks_sec", uint64_t{3}, "ms", "ms", 3000},
      {"sflow_ticks_sec", kUnknown - 1, "sec", "ms", kUnknown - 1},
      {"sflow_ticks_ms", uint64_t{1500}, "ms", "ms", 1500},
      {"sflow_ticks_ms", uint64_t{1500}, "sec", "ms", 1500},
      {"sflow_ticks_ms", uint64_t{1500}, "ns", "ms", 1500},
      {"sflow_ticks_ms", kUnknown, "ms", "ms", std::nullopt},
      {"flowmon_tcp_ticks_us", uint64_t{250}, "ms", "ms", 250},
      {"flowmon_tcp_ticks_us", uint64_t{250}, "sec", "ms", 250},
      {"flowmon_tcp_ticks_us", uint64_t{250}, "ns", "ms", 250},
      {"flowmon_tcp_ticks_us", kUnknown, "ms", "ms", std::nullopt},
  };
  ExpectCases(cases);
}

// NTP time counts seconds from 1900; 3808988800 s is 1600000000 s after 1970.
TEST(TimeKinds, NtpTimestampsConvertTheirFractionExactly) {
  // Four bytes of seconds since 1900, then four bytes counting 2^-32 of a second, highest byte
  // first. 0xe3088e80 is 3808988800; less the 2208988800 seconds between 1900 and 1970 that leaves
  // 1600000000, and 0x80000000 is half of 2^32, so .5.
  const Bytes half_second = Hex("e3088e80 80000000");
  // The fraction 2^32 - 1 comes to 999999999.77 ns. It has to be cut to 999999999, because
  // rounding would carry it into the next second.
  const Bytes just_below_next = Hex("e3088e80 ffffffff");
  // Cutting also explains the small fractions: 0x00010c6f is 68719, or 15999.89 ns, and gives
  // 15999. epoch_us yields these nanoseconds as well, so its name does not limit the result. A
  // time before 1970 wraps in unsigned arithmetic: 2^64 - 2208988800 * 10^9 for 1900 itself. Only
  // exactly eight bytes are accepted; a plain number leaves no key.
  const Case cases[] = {
      {"epoch_ns", half_second, "ms", "ns", 1600000000500000000},
      {"epoch_ns", half_second, "ms", "ms", 1600000000500},
      {"epoch_us", half_second, "ms", "ns", 1600000000500000000},
      {"epoch_us", half_second, "ms", "ms", 1600000000500},
      {"epoch_ns", half_second, "sec", "us", 1600000000500000},
      // The largest fraction stays below the next whole second.
      {"epoch_ns", just_below_next, "ms", "ns", 1600000000999999999},
      {"epoch_ns", Hex("e3088e80 00000001"), "ms", "ns", 1600000000000000000},      // 0.23 ns
      {"epoch_ns", Hex("e3088e80 00000005"), "ms", "ns", 1600000000000000001},      // 1.16 ns
      {"epoch_us", Hex("e3088e80 00010c6f"), "ms", "ns", 1600000000000015999},      // low bits kept
      {"epoch_ns", Hex("83aa7e80 00000000"), "ms", "ns", 0},                        // 1970 itself
      {"epoch_ns", Hex("00000000 00000000"), "ms", "ns", 16237755273709551616ULL},  // 1900 wraps
      {"epoch_ns", Hex("e3088e80 800000"), "ms", "ns", std::nullopt},               // 7 bytes
      {"epoch_ns", Hex("e3088e80 80000000 00"), "ms", "ns", std::nullopt},          // 9 bytes
      {"epoch_us", Bytes{}, "ms", "ns", std::nullopt},
      {"epoch_ns", uint64_t{1600000000}, "ms", "ns", std::nullopt},
  };
  ExpectCases(cases);
}

}  // namespace
}  // namespace ostrel::decoder::nflow::translate
