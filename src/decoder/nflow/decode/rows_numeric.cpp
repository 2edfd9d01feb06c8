// Numeric scaling, unit, time and text-format kinds.

#include <cstdint>

#include "decoder/nflow/decode/rows.h"
#include "decoder/nflow/decode/translate_numeric.h"
#include "decoder/nflow/decode/translate_text.h"
#include "decoder/nflow/decode/translate_time.h"

namespace ostrel::decoder::nflow::decode {
namespace {

// The template argument fixes the factor or the marker at compile time, so each instantiation is a
// plain function that fits the row's handler member. IPv4 counts its header length in 4-byte words
// and its fragment offset in 8-byte units, hence 4 and 8: a length of 5 stands for 20 bytes, an
// offset of 185 for 1480. The KB to TB rows use powers of 1000, not 1024. The sflow markers are
// the all-ones value of the field's width, so 64-bit counters need the UINT64_MAX rows: 4294967295
// is an ordinary count there.
constinit const Handling kNumericRows[] = {
    // Numeric scaling, unknown markers, percentages, temperatures and
    // fixed-point forms: written under the field's own name.
    {"bytes_B_div_4", keys::Scaled<4>, {}},
    {"bytes_KB", keys::Scaled<1000>, {}},
    {"bytes_MB", keys::Scaled<1000000>, {}},
    {"bytes_GB", keys::Scaled<1000000000>, {}},
    {"bytes_TB", keys::Scaled<1000000000000>, {}},
    {"frag_offset", keys::Scaled<8>, {}},
    {"ipv4_ihl", keys::Scaled<4>, {}},
    {"uint_nonzero", keys::UintUnless<0>, {}},
    {"uint_no_255", keys::UintUnless<255>, {}},
    {"flowmon_ua_app_name", keys::UintUnless<65535>, {}},
    {"flowmon_ua_os_name", keys::UintUnless<65535>, {}},
    {"flowmon_ua_ver", keys::UintUnless<65535>, {}},
    {"sflow_uint32", keys::UintUnless<4294967295>, {}},
    {"sflow_bytes_B_32", keys::UintUnless<4294967295>, {}},
    {"sflow_vlan_id", keys::UintUnless<4294967295>, {}},
    {"sflow_length_nm", keys::UintUnless<4294967295>, {}},
    {"sflow_current_mA", keys::UintUnless<4294967295>, {}},
    {"sflow_current_uA", keys::UintUnless<4294967295>, {}},
    {"sflow_voltage_mV", keys::UintUnless<4294967295>, {}},
    {"sflow_power_mW", keys::UintUnless<4294967295>, {}},
    {"sflow_energy_mJ", keys::UintUnless<4294967295>, {}},
    {"sflow_energy_errors", keys::UintUnless<4294967295>, {}},
    {"sflow_uint64", keys::UintUnless<UINT64_MAX>, {}},
    {"sflow_bytes_B_64", keys::UintUnless<UINT64_MAX>, {}},
    {"percent_u100", keys::PercentU100, {}},
    {"percent_s100", keys::PercentS100, {}},
    {"percent_cu100", keys::PercentCu100, {}},
    {"percent_cs100", keys::PercentCs100, {}},
    {"percent_du100", keys::PercentDu100, {}},
    {"percent_ds100", keys::PercentDs100, {}},
    {"percent_f1", keys::PercentF1, {}},
    {"percent_f100", keys::PercentF100, {}},
    {"percent_u100_no_255", keys::PercentU100No255, {}},
    {"sflow_percent_cs100", keys::SflowPercentCs100, {}},
    {"sflow_power_factor", keys::SflowPowerFactor, {}},
    {"temperature_C", keys::TemperatureC, {}},
    {"temperature_dC", keys::TemperatureDC, {}},
    {"temperature_cC", keys::TemperatureCC, {}},
    {"temperature_mC", keys::TemperatureMC, {}},
    {"sflow_temperature_C", keys::SflowTemperatureC, {}},
    {"sflow_temperature_dC", keys::SflowTemperatureDC, {}},
    {"sflow_temperature_mC", keys::SflowTemperatureMC, {}},
    {"rtcp_fraction", keys::RtcpFraction, {}},
    {"ntp_short_format", keys::NtpShortFormat, {}},
    {"sflow_cpu_load", keys::SflowCpuLoad, {}},

    // Durations in the duration precision, points in time in the timestamp
    // precision, duration counters: written under the field's own name.
    {"ticks_sec", keys::TicksSec, {}},
    {"ticks_ds", keys::TicksDs, {}},
    {"ticks_cs", keys::TicksCs, {}},
    {"ticks_us", keys::TicksUs, {}},
    {"ticks_ns", keys::TicksNs, {}},
    {"epoch_sec", keys::EpochSec, {}},
    {"epoch_ds", keys::EpochDs, {}},
    {"epoch_cs", keys::EpochCs, {}},
    {"epoch_ms", keys::EpochMs, {}},
    {"epoch_us", keys::EpochNtp, {}},
    {"epoch_ns", keys::EpochNtp, {}},
    {"sflow_ticks_sec", keys::SflowTicksSec, {}},
    {"sflow_ticks_us", keys::SflowTicksUs, {}},
    {"sflow_ticks_ms", keys::SflowTicksMs, {}},
    {"flowmon_tcp_ticks_us", keys::FlowmonTcpTicksUs, {}},

    // Text and address formats.
    {"octets_hex", keys::OctetsHex, {}},
    {"octets_hex_nonzero", keys::OctetsHexNonzero, {}},
    {"uuid", keys::Uuid, {}},
    {"mac_addr", keys::StoreUnderKey, {".addr"}},
    {"ip_addr_string", keys::IpAddrString, {".ip.addr"}},
    {"ip_subnet_prefix", keys::StoreUnderKey, {".ip.subnet.prefix"}},
    {"untunnel_ip_addr", keys::StoreUnderKey, {".untunnel_ip.addr"}},
    {"string_nonempty", keys::StringNonempty, {}},
};

}  // namespace

// Lends the rows out without copying: the array has static storage, so the span stays valid for
// the whole run, and its length follows the array, so a new row needs no count changed. Because
// the array is constinit, code that reads the span during start-up finds it filled. Keep each kind
// to one row, since a lookup that stops at the first match would hide a second. The epoch_us and
// epoch_ns rows share a handler because IPFIX encodes both as NTP timestamps, whose low 32 bits
// are a binary fraction: 0x80000000 is half a second.
std::span<const Handling> NumericRows() { return kNumericRows; }

}  // namespace ostrel::decoder::nflow::decode
