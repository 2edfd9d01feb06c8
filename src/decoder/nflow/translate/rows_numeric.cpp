// Numeric scaling, unit, time and text-format kinds.

#include <cstdint>

#include "decoder/nflow/translate/rows.h"
#include "decoder/nflow/translate/handlers.h"

namespace ostrel::decoder::nflow::translate {
namespace {

using utils::timeutils::Unit;

// Sets the same member as Marker; the handler named in the row decides whether the number is a
// scale or a value to leave out. Scaled rows use this one. The 64-bit parameter is needed for
// bytes_TB, whose factor does not fit in 32 bits.
constexpr Converter Factor(uint64_t n) {
  return Converter{.number = n};
}
// For UintUnless rows: the one value that stands for "not known". It must match the width of the
// kind, as 4294967295 is an ordinary number in a 64-bit counter, where UINT64_MAX is used instead.
constexpr Converter Marker(uint64_t n) {
  return Converter{.number = n};
}
// Fills a different member from Factor and Marker. A ratio or temperature row built with one of
// those would leave the divisor at its default.
constexpr Converter Divisor(double d) {
  return Converter{.divisor = d};
}
// Names the unit the raw value arrives in, not the one written. The rows with EpochNtp and
// CounterAsSent pass no unit, so those handlers have to manage without it.
constexpr Converter From(Unit unit) {
  return Converter{.unit = unit};
}

// The helpers above must stay constexpr, because constinit demands that the table is built at
// compile time; in return it is ready before any dynamic initialiser runs. Named rows write under
// the field's own name, while braced rows append a suffix, so mac_addr on a field "x" writes
// "x.addr". Byte units are decimal: bytes_KB scales by 1000, not 1024. When adding a row, pair the
// helper with a handler that reads the member it sets, since the compiler accepts a mismatch.
constinit const Handling kNumericRows[] = {
    // Numeric scaling, unknown markers, percentages, temperatures and
    // fixed-point forms: written under the field's own name.
    Named("bytes_B_div_4", Scaled, Factor(4)),
    Named("bytes_KB", Scaled, Factor(1000)),
    Named("bytes_MB", Scaled, Factor(1000000)),
    Named("bytes_GB", Scaled, Factor(1000000000)),
    Named("bytes_TB", Scaled, Factor(1000000000000)),
    Named("frag_offset", Scaled, Factor(8)),
    Named("ipv4_ihl", Scaled, Factor(4)),
    Named("uint_nonzero", UintUnless, Marker(0)),
    Named("uint_no_255", UintUnless, Marker(255)),
    Named("flowmon_ua_app_name", UintUnless, Marker(65535)),
    Named("flowmon_ua_os_name", UintUnless, Marker(65535)),
    Named("flowmon_ua_ver", UintUnless, Marker(65535)),
    Named("sflow_uint32", UintUnless, Marker(4294967295)),
    Named("sflow_bytes_B_32", UintUnless, Marker(4294967295)),
    Named("sflow_vlan_id", UintUnless, Marker(4294967295)),
    Named("sflow_length_nm", UintUnless, Marker(4294967295)),
    Named("sflow_current_mA", UintUnless, Marker(4294967295)),
    Named("sflow_current_uA", UintUnless, Marker(4294967295)),
    Named("sflow_voltage_mV", UintUnless, Marker(4294967295)),
    Named("sflow_power_mW", UintUnless, Marker(4294967295)),
    Named("sflow_energy_mJ", UintUnless, Marker(4294967295)),
    Named("sflow_energy_errors", UintUnless, Marker(4294967295)),
    Named("sflow_uint64", UintUnless, Marker(UINT64_MAX)),
    Named("sflow_bytes_B_64", UintUnless, Marker(UINT64_MAX)),
    Named("percent_u100", UintRatio, Divisor(1)),
    Named("percent_s100", IntRatio, Divisor(1)),
    Named("percent_cu100", UintRatio, Divisor(100)),
    Named("percent_cs100", IntRatio, Divisor(100)),
    Named("percent_du100", UintRatio, Divisor(10)),
    Named("percent_ds100", IntRatio, Divisor(10)),
    Named("percent_f1", PercentF1),
    Named("percent_f100", StoreUnchanged),
    Named("percent_u100_no_255", PercentU100No255),
    Named("sflow_percent_cs100", SflowPercentCs100),
    Named("sflow_power_factor", SflowPowerFactor),
    Named("temperature_C", TemperatureC),
    Named("temperature_dC", ScaledTemperature, Divisor(10)),
    Named("temperature_cC", ScaledTemperature, Divisor(100)),
    Named("temperature_mC", ScaledTemperature, Divisor(1000)),
    Named("sflow_temperature_C", SflowTemperature, Divisor(1)),
    Named("sflow_temperature_dC", SflowTemperature, Divisor(10)),
    Named("sflow_temperature_mC", SflowTemperature, Divisor(1000)),
    Named("rtcp_fraction", RtcpFraction),
    Named("ntp_short_format", NtpShortFormat),
    Named("sflow_cpu_load", SflowCpuLoad),

    // Durations in the duration precision, points in time in the timestamp
    // precision, duration counters: written under the field's own name.
    Named("ticks_sec", Duration, From(Unit::kSec)),
    Named("ticks_ds", Duration, From(Unit::kDs)),
    Named("ticks_cs", Duration, From(Unit::kCs)),
    Named("ticks_us", Duration, From(Unit::kUs)),
    Named("ticks_ns", Duration, From(Unit::kNs)),
    Named("epoch_sec", PointInTime, From(Unit::kSec)),
    Named("epoch_ds", PointInTime, From(Unit::kDs)),
    Named("epoch_cs", PointInTime, From(Unit::kCs)),
    Named("epoch_ms", PointInTime, From(Unit::kMs)),
    Named("epoch_us", EpochNtp),
    Named("epoch_ns", EpochNtp),
    Named("sflow_ticks_sec", CounterDuration, From(Unit::kSec)),
    Named("sflow_ticks_us", CounterDuration, From(Unit::kUs)),
    Named("sflow_ticks_ms", CounterAsSent),
    Named("flowmon_tcp_ticks_us", CounterAsSent),

    // Text and address formats.
    Named("octets_hex", OctetsHex),
    Named("octets_hex_nonzero", OctetsHexNonzero),
    Named("uuid", Uuid),
    {"mac_addr", Keep, {".addr"}},
    {"ip_addr_string", IpAddrString, {".ip.addr"}},
    {"ip_subnet_prefix", Keep, {".ip.subnet.prefix"}},
    {"untunnel_ip_addr", Keep, {".untunnel_ip.addr"}},
    Named("string_nonempty", StringNonempty),
};

}  // namespace

// The span takes its length from the array, so a new row is included without a count to update.
std::span<const Handling> NumericRows() { return kNumericRows; }

}  // namespace ostrel::decoder::nflow::translate
