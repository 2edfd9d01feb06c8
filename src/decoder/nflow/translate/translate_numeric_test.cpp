/*
 * Drives the kinds that scale a number or drop a marker value through Translate, one field at a
 * time, and compares the whole record, so a stray extra key fails as surely as a wrong value. Each
 * test lists kind, input and expected value; ExpectCases turns a row into a field named kName and
 * reads a missing expectation as an empty record. The input's type counts as much as its number,
 * since many kinds take an unsigned count and drop a signed one. The last test needs two fields in
 * one record and so calls Translate through the helper directly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "decoder/nflow/translate/translate.h"

namespace ostrel::decoder::nflow::translate {
namespace {

// One name serves all the rows because these kinds write their result under the field's own name,
// with no suffix.
constexpr Key kName = "some.reading";

// The binding stays null, so Translate has to find the row from the text of the kind instead of
// using one bound beforehand.
RawField Raw(Key name, Value value, std::string_view translate) {
  return RawField{name, std::move(value), false, {}, translate, "", nullptr};
}

Record Translated(std::vector<RawField> fields, Record seed = {}) {
  Translate(seed, fields, Conf{});
  return seed;
}

struct Case {
  std::string_view kind;
  Value in;
  std::optional<Value> want;  // nothing: the field leaves no key
};

// A missing expectation means no key at all; a handler that stored zero or an empty value instead
// would fail.
void ExpectCases(std::span<const Case> cases) {
  // The row is taken by reference because the failure text derives its index from the distance
  // between its address and the start of the span; a copy would print nonsense.
  for (const Case& c : cases) {
    const Record want = c.want ? Record{{kName, *c.want}} : Record{};
    EXPECT_EQ(Translated({Raw(kName, c.in, c.kind)}), want)
        << c.kind << " case " << (&c - cases.data());
  }
}

// All 32 bits set, 2^32 - 1, held in 64 bits because that is the type of the unsigned inputs here.
constexpr uint64_t kAll32 = 4294967295;
constexpr uint64_t kAll64 = UINT64_MAX;

// KB to TB step by 1000, not 1024. Some kinds count in units of several bytes: frag_offset
// multiplies by 8 (185 gives 1480), bytes_B_div_4 and ipv4_ihl by 4 (5 gives 20). The wrapped row
// is 20000000 * 10^12 = 2 * 10^19, less 2^64; the product is neither clamped nor dropped.
TEST(NumericKinds, ByteMultiplesAreDecimalAndWrap) {
  const Case cases[] = {
      {"bytes_B", std::string("as sent"), std::string("as sent")},
      {"bytes_B", uint64_t{1500}, uint64_t{1500}},
      {"bytes_B_div_4", uint64_t{5}, uint64_t{20}},
      {"bytes_KB", uint64_t{3}, uint64_t{3000}},
      {"bytes_MB", uint64_t{3}, uint64_t{3000000}},
      {"bytes_GB", uint64_t{3}, uint64_t{3000000000}},
      {"bytes_TB", uint64_t{3}, uint64_t{3000000000000}},
      {"bytes_TB", uint64_t{20000000}, uint64_t{1553255926290448384}},  // wrapped at 2^64
      {"frag_offset", uint64_t{185}, uint64_t{1480}},
      {"ipv4_ihl", uint64_t{5}, uint64_t{20}},
      // A count of another type has no unit to scale from.
      {"bytes_KB", int64_t{3}, std::nullopt},
      {"ipv4_ihl", Bytes{0x45}, std::nullopt},
  };
  ExpectCases(cases);
}

// The marker is matched exactly and at its own width, so its neighbours 254, 65534 and 2^32 - 2
// pass. Zero is a marker for uint_nonzero, signed or not, but a real count for
// sflow_energy_errors.
TEST(NumericKinds, UnknownMarkersWriteNothing) {
  const Case cases[] = {
      {"uint_nonzero", uint64_t{0}, std::nullopt},
      {"uint_nonzero", uint64_t{1}, uint64_t{1}},
      {"uint_no_255", uint64_t{255}, std::nullopt},
      {"uint_no_255", uint64_t{254}, uint64_t{254}},
      {"flowmon_ua_app_name", uint64_t{65535}, std::nullopt},
      {"flowmon_ua_os_name", uint64_t{65535}, std::nullopt},
      {"flowmon_ua_ver", uint64_t{65535}, std::nullopt},
      {"flowmon_ua_ver", uint64_t{65534}, uint64_t{65534}},
      {"sflow_uint32", kAll32, std::nullopt},
      {"sflow_uint32", uint64_t{4294967294}, uint64_t{4294967294}},
      {"sflow_bytes_B_32", kAll32, std::nullopt},
      {"sflow_vlan_id", kAll32, std::nullopt},
      {"sflow_vlan_id", uint64_t{100}, uint64_t{100}},
      {"sflow_length_nm", kAll32, std::nullopt},
      {"sflow_length_nm", uint64_t{1310}, uint64_t{1310}},  // nanometres, not converted
      {"sflow_current_mA", kAll32, std::nullopt},
      {"sflow_current_uA", kAll32, std::nullopt},
      {"sflow_voltage_mV", kAll32, std::nullopt},
      {"sflow_power_mW", kAll32, std::nullopt},
      {"sflow_power_mW", uint64_t{1500}, uint64_t{1500}},
      {"sflow_energy_mJ", kAll32, std::nullopt},
      {"sflow_energy_errors", kAll32, std::nullopt},
      {"sflow_energy_errors", uint64_t{0}, uint64_t{0}},
      {"sflow_uint64", kAll32, kAll32},  // only all 64 bits mark it
      {"sflow_uint64", kAll64, std::nullopt},
      {"sflow_bytes_B_64", kAll64, std::nullopt},
      {"sflow_bytes_B_64", kAll64 - 1, kAll64 - 1},
      {"uint_nonzero", int64_t{0}, std::nullopt},
  };
  ExpectCases(cases);
}

// The inputs differ in unit: whole percent (42), hundredths (12345 gives 123.45), tenths (255
// gives 25.5) or a fraction of one (0.25 gives 25.0). Nothing is clamped, so -3.0 and 123.45 pass.
// Markers are compared before scaling: for sflow_percent_cs100 a raw -1 is dropped, while a raw
// -100 is the reading -1.0.
TEST(NumericKinds, PercentagesAreFloatsFromZeroToHundred) {
  const Case cases[] = {
      {"percent_u100", uint64_t{42}, 42.0},
      {"percent_u100", kAll64, 18446744073709551615.0},  // unsigned, never negative
      {"percent_s100", int64_t{-3}, -3.0},
      {"percent_cu100", uint64_t{12345}, 123.45},
      {"percent_cs100", int64_t{-250}, -2.5},
      {"percent_du100", uint64_t{255}, 25.5},
      {"percent_ds100", int64_t{-5}, -0.5},
      {"percent_f1", 0.25, 25.0},
      {"percent_f100", 99.5, 99.5},
      {"percent_f100", uint64_t{7}, uint64_t{7}},
      {"percent_u100_no_255", uint64_t{255}, std::nullopt},
      {"percent_u100_no_255", uint64_t{100}, 100.0},
      {"sflow_percent_cs100", int64_t{-1}, std::nullopt},
      {"sflow_percent_cs100", int64_t{-100}, -1.0},
      {"sflow_percent_cs100", int64_t{9999}, 99.99},
      {"sflow_power_factor", int64_t{2147483647}, std::nullopt},
      {"sflow_power_factor", int64_t{-2147483647}, std::nullopt},
      {"sflow_power_factor", int64_t{-2147483648}, -21474836.48},
      {"sflow_power_factor", int64_t{95}, 0.95},
      {"percent_cu100", int64_t{12345}, std::nullopt},
      {"percent_f1", uint64_t{1}, std::nullopt},
      // A hundredfold that overflows has no JSON form: left out.
      {"percent_f1", 1e307, std::nullopt},
      {"percent_f1", -1e307, std::nullopt},
  };
  // EXPECT_EQ adds no tolerance for the doubles, so a handler that scales in a different way, such
  // as multiplying by 0.01 instead of dividing by 100, may fail in the last bit.
  ExpectCases(cases);
}

// The scaling kinds divide by 10, 100 or 1000 and drop text, while temperature_C passes text on.
// The sflow marker is recognised by its numeric value in each of the three number types; a signed
// -1 has the same low 32 bits but is kept.
TEST(NumericKinds, TemperaturesAreDegreesCelsius) {
  const Case cases[] = {
      {"temperature_C", 21.5, 21.5},
      {"temperature_C", uint64_t{21}, 21.0},
      {"temperature_C", std::string("warm"), std::string("warm")},
      {"temperature_dC", uint64_t{215}, 21.5},
      {"temperature_dC", 215.0, 21.5},
      {"temperature_dC", std::string("warm"), std::nullopt},
      {"temperature_cC", uint64_t{2150}, 21.5},
      {"temperature_mC", uint64_t{21500}, 21.5},
      {"temperature_mC", 21500.0, 21.5},
      {"sflow_temperature_C", uint64_t{65}, 65.0},
      {"sflow_temperature_C", int64_t{-1}, -1.0},  // a cold sensor, not the marker
      {"sflow_temperature_C", int64_t{4294967295}, std::nullopt},
      {"sflow_temperature_C", 4294967295.0, std::nullopt},
      {"sflow_temperature_C", kAll32, std::nullopt},
      {"sflow_temperature_dC", int64_t{-105}, -10.5},
      {"sflow_temperature_dC", kAll32, std::nullopt},
      {"sflow_temperature_dC", std::string("warm"), std::nullopt},
      {"sflow_temperature_mC", 21500.0, 21.5},
      {"sflow_temperature_mC", uint64_t{21500}, 21.5},
  };
  ExpectCases(cases);
}

TEST(NumericKinds, FixedPointForms) {
  const Case cases[] = {
      {"rtcp_fraction", uint64_t{255}, 99.609375f},
      {"rtcp_fraction", uint64_t{64}, 25.0f},
      {"rtcp_fraction", uint64_t{0}, 0.0f},
      {"ntp_short_format", uint64_t{65536}, 1.0f},
      {"ntp_short_format", uint64_t{65535}, 65535.0f / 65536.0f},
      {"ntp_short_format", uint64_t{0}, 0.0f},
      {"ntp_short_format", uint64_t{1} << 16 | 32768, 1.5f},
      {"rtcp_fraction", int64_t{64}, std::nullopt},
      // -1 means unknown: dropped when it rounds to -1.0 in tenths, the value
      // kept as sent otherwise.
      {"sflow_cpu_load", -1.0, std::nullopt},
      {"sflow_cpu_load", -0.96, std::nullopt},
      {"sflow_cpu_load", -0.95, std::nullopt},
      {"sflow_cpu_load", -1.05, -1.05},
      {"sflow_cpu_load", -1.2, -1.2},
      {"sflow_cpu_load", 0.37, 0.37},
      {"sflow_cpu_load", 0.0, 0.0},
      {"sflow_cpu_load", uint64_t{1}, std::nullopt},
  };
  ExpectCases(cases);
}

// Dropping means not writing, rather than erasing. The tables above start from an empty record and
// could not tell the two apart.
TEST(NumericKinds, DroppedValueLeavesAnEarlierKeyAlone) {
  const Record got =
      Translated({Raw(kName, uint64_t{5}, ""), Raw(kName, uint64_t{0}, "uint_nonzero")});
  EXPECT_EQ(got, (Record{{kName, uint64_t{5}}}));
}

}  // namespace
}  // namespace ostrel::decoder::nflow::translate
