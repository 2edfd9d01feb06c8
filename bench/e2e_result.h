#pragma once

// What one run of the end-to-end benchmark measured: one mode, on one
// collector binary, in one round.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ostrel::bench {

struct UdpCounters {
  uint64_t rcvbuf_errors = 0;
  uint64_t in_errors = 0;
};

struct Result {
  std::string mode;
  std::string collector;  // the label of the ostrel binary; empty for nfcapd and ipfixcol2
  int round = 1;
  std::string error;  // why the mode gave no figures
  uint64_t sent = 0;
  uint64_t send_errors = 0;
  uint64_t offered = 0;                // records the load held
  std::optional<uint64_t> delivered;   // records counted at the output
  std::string delivered_text;          // what the delivered column says
  std::optional<uint64_t> per_cpu_of;  // records the CPU time is divided into
  // Every offered record delivered (decoded, for the modes that count
  // nothing); nothing when the mode does not tell.
  std::optional<bool> complete;
  double cpu_seconds = 0;
  double startup_cpu_seconds = 0;
  double seconds = 0;  // first datagram to settled
  uint64_t peak_rss_kib = 0;
  UdpCounters udp;
  std::optional<uint64_t> socket_drops;
  std::vector<std::string> notes;
};

inline double PerCpuSecond(const Result& r) {
  if (!r.per_cpu_of || r.cpu_seconds <= 0) return 0;
  return static_cast<double>(*r.per_cpu_of) / r.cpu_seconds;
}

}  // namespace ostrel::bench
