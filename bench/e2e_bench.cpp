// The collector end to end, as a black box: each mode starts a fresh
// collector process (the built ostrel binary with an environment of its own,
// or nfcapd or IPFIXcol2 as the reference), sends it NetRuzu v9 (or v5)
// datagrams over loopback at a fixed rate, waits until it has absorbed them
// and reads what it delivered, the CPU time it used and its peak memory from
// /proc.
//
//   e2e_bench [flags] [--benchmark_...]
//
//   --collector=PATH   the ostrel binary; default: the one built beside this
//                      program (<build>/src/main/ostrel). Given again, the
//                      ostrel modes run on each binary in turn (labelled A,
//                      B, ... in the order given), so that before and after
//                      a change are measured in one run
//   --rounds=N         runs of every mode on every binary, interleaved:
//                      round 1 of each, then round 2, ... (default 1 with
//                      one binary, 3 with more)
//   --rate=N           datagrams per second, all exporters together (10000)
//   --count=N          datagrams to send (50000)
//   --flows=N          flows per datagram (40; at most 30 with --version=5)
//   --version=N        the export version of the load: 9 (the default) or
//                      5, whose datagrams carry their flows without a
//                      template (below)
//   --exporters=N      exporter sockets, each on its own UDP source port of
//                      127.0.0.1 with its own source id (4)
//   --modes=A,B,...    modes to run, in this order (default: none, stdout,
//                      stdout-null, monitor, nfcapd, ipfixcol2,
//                      none-enrich-off, stdout-enrich-off, elasticsearch,
//                      opensearch, splunk, cribl, kafka)
//   --env KEY=VALUE    one more collector setting (repeatable, also
//                      --env=KEY=VALUE); it overrides the mode's own; not
//                      given to nfcapd
//   --hold-stdout      also run the hold-stdout mode (below)
//   --read-size=N      bytes the drain of standard output asks for in one
//                      read (1048576; cat asks for 131072)
//
// Modes:
//   none         no output enabled. Nothing counts the records, so the row
//                says "all decoded" when no datagram was dropped, else how
//                many were; its records per CPU-second count every flow of
//                every datagram that reached the socket (none when the
//                collector was still busy at the time limit).
//   stdout       NV_RUZU_OUTPUT_STDOUT_ENABLE=true, compact JSON, logger at
//                error. Standard output is a pipe that this program drains
//                and counts record lines in (lines starting with '{' that are
//                not log lines, which start with {"level"). The pipe holds
//                1 MiB where the system allows it, so that draining costs
//                the collector a write(2) per chunk as /dev/null would, plus
//                the copy into the pipe buffer; it is never held back while
//                the drain keeps up. The drain reads up to --read-size
//                bytes at a time.
//   monitor      NV_RUZU_OUTPUT_MONITOR_ENABLE=true with an interval of 1 s;
//                records delivered is the sum of N over the log lines
//                "Monitor Output: decoding rate: N records/second".
//   nfcapd       nfcapd (when on PATH) on the same kind of port with a fresh
//                directory and the collector's default receive buffer size
//                (-B 33554432; the kernel caps both at net.core.rmem_max);
//                records delivered is the flow count that
//                `nfdump -R <dir> -I` reads from its files after SIGTERM.
//   stdout-null  the stdout mode with standard output on /dev/null, where a
//                write costs nothing beyond the call: the collector's own
//                cost of printing. Nothing counts the lines, so the row
//                reads as the none mode's: "all printed" when no datagram
//                was dropped (the queues hold back rather than drop) and
//                the collector went idle, its records per CPU-second
//                counting every flow that reached the socket.
//   hold-stdout  the stdout mode with the pipe never read: the pipe fills,
//                then the collector's queues fill to their sizes. Its row is
//                for peak RSS (read once the collector stops using CPU after
//                the load), not for records.
//   ipfixcol2    IPFIXcol2 (when on PATH) with its UDP input on the same
//                kind of port and its JSON output writing files into a
//                fresh directory; records delivered is the lines of those
//                files after SIGTERM.
//   none-enrich-off, stdout-enrich-off
//                the none and stdout modes with
//                NV_RUZU_DECODER_ENRICH_ENABLE=false: records decoded and
//                translated, not enriched.
//   elasticsearch, opensearch, splunk, cribl, kafka
//                that output alone enabled, with its default settings but
//                for its peer's address and what a loopback peer needs (a
//                token, the CA of the peer's certificate where TLS is on by
//                default). The peer is the test kit's, in this process (its
//                CPU is not the collector's): an HTTP server that answers
//                as the service does, or librdkafka's mock cluster, each
//                counting the records that reach it. The logger keeps its
//                level; standard output (log lines only) is drained as in
//                the stdout mode. Before the load, one warm-up datagram
//                (of an exporter of its own) must reach the peer, so that
//                the output's start-up waits are behind it; its records
//                and its CPU time are not counted. After the load, the
//                collector has settled when the peer holds every record
//                that reached the socket, or gained none for 5 s.
//
// The collector gets no environment but its NV_RUZU_* settings (the
// address, a free port, the mode's, then --env), standard input from
// /dev/null and standard error in a file that is shown when it fails. The
// load starts 300 ms after its socket shows in /proc/net/udp.
//
// The load: every exporter sends its template (9 fields, 29 bytes a flow) in
// its first datagram and again in every 64th, ahead of the data flowset.
// With --version=5 the datagrams are NetRuzu v5 ones, a 24-byte header and
// 48 bytes a flow, with the same addresses, ports, protocol, counters and
// times as the v9 flows.
// Datagrams are built before sending (64 per exporter, with flow values
// varied, the sequence number stamped at send time) and sent with sendmmsg
// in small bursts, exporter after exporter, paced at the total rate. The
// data follows its template at once: a collector that loses records to it
// shows it in the delivered count.
//
// Per mode: the CPU seconds are utime + stime of /proc/<pid>/stat (all
// threads) from just before the first datagram until the collector's CPU
// time stops growing for 300 ms (start-up is left out); peak RSS is VmHWM,
// read just before SIGTERM; RcvbufErrors and InErrors are the change of the
// Udp: counters of /proc/net/snmp over the run (counted for the whole
// machine), and socket drops is the drops column of /proc/net/udp for the
// collector's socket. Each mode is bounded by count / rate + 15 s for
// sending and settling, plus 10 s to start and a few to stop.
//
// Google Benchmark prints one benchmark per run of a mode (manual time:
// from the first datagram to settling) with the figures as counters; a
// table of the same figures follows, a row per run. A mode that gave no
// figures (nfcapd missing, the collector exiting) has the counter ok=0 and
// its reason as the label, and its row says why. With several binaries or
// rounds, a run's name is e2e/<mode>[/<binary>][/round:<n>] (nfcapd and
// IPFIXcol2 run once a round), and its rows name both.
//
// Tables over the rounds follow (each with the median, then every round's
// figure, and whether every record was delivered): the six rows of the
// comparison with nfcapd (records per CPU-second and the ratio to nfcapd's),
// each output's CPU per record against standard output's on the same
// binary, and, with several binaries, each mode's records per CPU-second on
// each and its ratio to the first's.

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "e2e_peers.h"
#include "e2e_result.h"
#include "e2e_summary.h"
#include "testing/loopback.h"
#include "testing/process.h"
#include "testing/wire.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using namespace ostrel::bench;
using ostrel::testing::ChildProcess;
using ostrel::testing::FreePort;
using ostrel::testing::LineReader;
using ostrel::testing::UniqueFd;

// ---------------------------------------------------------------- flags

// An ostrel binary and the label its rows carry.
struct Collector {
  std::string label;
  std::string path;
};

struct Options {
  std::vector<Collector> collectors;
  int rounds = 0;  // 0: the default for the number of binaries
  uint64_t rate = 10000;
  uint64_t count = 50000;
  int flows = 40;
  int version = 9;
  int exporters = 4;
  std::vector<std::string> modes = {
      "none",          "stdout",     "stdout-null",     "monitor",
      "nfcapd",        "ipfixcol2",  "none-enrich-off", "stdout-enrich-off",
      "elasticsearch", "opensearch", "splunk",          "cribl",
      "kafka"};
  std::map<std::string, std::string> env;
  size_t read_size = 1 << 20;  // of each read of the drain
};

const std::vector<std::string_view> kKnownModes = {
    "none",          "stdout",          "stdout-null",       "monitor",    "hold-stdout",
    "nfcapd",        "ipfixcol2",       "none-enrich-off",   "stdout-enrich-off",
    "elasticsearch", "opensearch",      "splunk",            "cribl",      "kafka"};

// The modes that run another collector than ostrel: once a round, whatever
// the number of binaries.
bool IsReference(std::string_view mode) {
  return mode == "nfcapd" || mode == "ipfixcol2";
}

[[noreturn]] void Usage(const std::string& error) {
  std::fprintf(stderr,
               "e2e_bench: %s\n"
               "flags: --collector=PATH (repeatable) --rounds=N --rate=N --count=N --flows=N "
               "--version=5|9 --exporters=N\n"
               "       --modes=none,stdout,stdout-null,monitor,nfcapd,ipfixcol2,none-enrich-off,"
               "stdout-enrich-off,\n"
               "               elasticsearch,opensearch,splunk,cribl,kafka,hold-stdout\n"
               "       --env KEY=VALUE --read-size=N --hold-stdout and Google Benchmark's "
               "--benchmark_* flags\n",
               error.c_str());
  std::exit(2);
}

uint64_t ParseCount(std::string_view flag, const std::string& text, uint64_t low, uint64_t high) {
  char* end = nullptr;
  errno = 0;
  const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || errno != 0 || value < low || value > high) {
    Usage("bad value for " + std::string(flag) + ": \"" + text + "\" (" + std::to_string(low) +
          " to " + std::to_string(high) + ")");
  }
  return value;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, separator);) {
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

std::string DefaultCollector() {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "ostrel";
  return (self.parent_path().parent_path() / "src" / "main" / "ostrel").string();
}

// Takes this program's flags out of argv, leaving Google Benchmark's.
Options ParseFlags(int& argc, char** argv) {
  Options options;
  std::vector<std::string> collectors;
  bool hold_stdout = false;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    auto value = [&]() -> std::string {
      if (equals != std::string::npos) return arg.substr(equals + 1);
      if (i + 1 >= argc) Usage(name + " needs a value");
      return argv[++i];
    };
    if (name == "--collector") {
      collectors.push_back(value());
    } else if (name == "--rounds") {
      options.rounds = static_cast<int>(ParseCount(name, value(), 1, 100));
    } else if (name == "--rate") {
      options.rate = ParseCount(name, value(), 1, 10'000'000);
    } else if (name == "--count") {
      options.count = ParseCount(name, value(), 1, 1'000'000'000);
    } else if (name == "--flows") {
      // A datagram of 2,000 flows is 58,068 bytes, under the UDP limit.
      options.flows = static_cast<int>(ParseCount(name, value(), 1, 2000));
    } else if (name == "--version") {
      const std::string version = value();
      if (version != "5" && version != "9") Usage("--version is 5 or 9, not \"" + version + "\"");
      options.version = version == "5" ? 5 : 9;
    } else if (name == "--exporters") {
      options.exporters = static_cast<int>(ParseCount(name, value(), 1, 256));
    } else if (name == "--modes") {
      options.modes = Split(value(), ',');
      for (const std::string& mode : options.modes) {
        if (std::find(kKnownModes.begin(), kKnownModes.end(), mode) == kKnownModes.end()) {
          Usage("unknown mode \"" + mode + "\"");
        }
      }
    } else if (name == "--env") {
      const std::string setting = value();
      const size_t at = setting.find('=');
      if (at == 0 || at == std::string::npos) Usage("--env needs KEY=VALUE, not \"" + setting + "\"");
      options.env[setting.substr(0, at)] = setting.substr(at + 1);
    } else if (name == "--read-size") {
      options.read_size = static_cast<size_t>(ParseCount(name, value(), 1, 1 << 30));
    } else if (arg == "--hold-stdout") {
      hold_stdout = true;
    } else if (arg.starts_with("--benchmark_")) {
      argv[kept++] = argv[i];
    } else {
      Usage("unknown flag \"" + arg + "\"");
    }
  }
  argc = kept;
  argv[argc] = nullptr;
  if (collectors.empty()) collectors.push_back(DefaultCollector());
  if (collectors.size() > 26) Usage("at most 26 binaries (--collector)");
  for (size_t i = 0; i < collectors.size(); ++i) {
    options.collectors.push_back({std::string(1, static_cast<char>('A' + i)), collectors[i]});
  }
  if (options.rounds == 0) options.rounds = collectors.size() > 1 ? 3 : 1;
  if (options.version == 5 && options.flows > 30) Usage("a v5 datagram holds at most 30 flows");
  if (options.modes.empty() && !hold_stdout) Usage("--modes names no mode");
  if (hold_stdout && std::find(options.modes.begin(), options.modes.end(), "hold-stdout") ==
                         options.modes.end()) {
    options.modes.push_back("hold-stdout");
  }
  return options;
}

// ---------------------------------------------------------------- /proc

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

const double kTicksPerSecond = static_cast<double>(sysconf(_SC_CLK_TCK));

// utime + stime of every thread of the process, in clock ticks.
std::optional<uint64_t> CpuTicks(pid_t pid) {
  const auto stat = ReadFile("/proc/" + std::to_string(pid) + "/stat");
  if (!stat) return std::nullopt;
  // The name in parentheses may hold spaces; the fields after it do not.
  const size_t close = stat->rfind(')');
  if (close == std::string::npos) return std::nullopt;
  const auto fields = Words(stat->substr(close + 1));
  // fields[0] is the state (field 3); utime and stime are fields 14 and 15.
  if (fields.size() < 13) return std::nullopt;
  return std::stoull(fields[11]) + std::stoull(fields[12]);
}

// VmHWM, the peak resident set, in KiB.
std::optional<uint64_t> PeakRssKiB(pid_t pid) {
  const auto status = ReadFile("/proc/" + std::to_string(pid) + "/status");
  if (!status) return std::nullopt;
  const size_t at = status->find("VmHWM:");
  if (at == std::string::npos) return std::nullopt;
  return std::strtoull(status->c_str() + at + 6, nullptr, 10);
}

UdpCounters ReadUdpCounters() {
  UdpCounters counters;
  std::ifstream in("/proc/net/snmp");
  std::string names;
  std::string values;
  while (std::getline(in, names)) {
    if (!names.starts_with("Udp: ")) continue;
    if (!std::getline(in, values)) break;
    const auto keys = Words(names);
    const auto numbers = Words(values);
    for (size_t i = 1; i < keys.size() && i < numbers.size(); ++i) {
      if (keys[i] == "RcvbufErrors") counters.rcvbuf_errors = std::stoull(numbers[i]);
      if (keys[i] == "InErrors") counters.in_errors = std::stoull(numbers[i]);
    }
    break;
  }
  return counters;
}

// The /proc/net/udp line of the unconnected socket bound to 127.0.0.1:port.
std::optional<std::vector<std::string>> ListeningSocket(uint16_t port) {
  const in_addr loopback = ostrel::testing::LoopbackV4("127.0.0.1", port).sin_addr;
  char local[32];
  // The kernel prints the address as the host-order reading of its bytes.
  std::snprintf(local, sizeof local, "%08X:%04X", loopback.s_addr, port);
  std::ifstream in("/proc/net/udp");
  for (std::string line; std::getline(in, line);) {
    auto words = Words(line);
    if (words.size() >= 13 && words[1] == local && words[2] == "00000000:0000") return words;
  }
  return std::nullopt;
}

std::optional<uint64_t> SocketDrops(uint16_t port) {
  const auto socket = ListeningSocket(port);
  if (!socket) return std::nullopt;
  return std::stoull(socket->back());
}

std::optional<std::string> FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  for (const std::string& dir : Split(path ? path : "/usr/bin:/bin", ':')) {
    const std::string candidate = dir + "/" + program;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::nullopt;
}

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// ---------------------------------------------------------------- the load

constexpr uint16_t kTemplateId = 256;
constexpr int kTemplateEvery = 64;
// (type, length): src addr, dst addr, src port, dst port, protocol, bytes,
// packets, first switched, last switched.
constexpr std::pair<uint16_t, uint16_t> kFields[] = {{8, 4}, {12, 4}, {7, 2},  {11, 2}, {4, 1},
                                                     {1, 4}, {2, 4},  {22, 4}, {21, 4}};
constexpr size_t kFlowSize = 29;
constexpr size_t kHeaderSize = 20;
constexpr size_t kTemplateFlowsetSize = 4 + 4 + 4 * std::size(kFields);
constexpr size_t kV5HeaderSize = 24;
constexpr size_t kV5FlowSize = 48;

using ostrel::testing::Put16;
using ostrel::testing::Put32;
using ostrel::testing::Put64;
void Stamp32(uint8_t* at, uint32_t value) {
  at[0] = static_cast<uint8_t>(value >> 24);
  at[1] = static_cast<uint8_t>(value >> 16);
  at[2] = static_cast<uint8_t>(value >> 8);
  at[3] = static_cast<uint8_t>(value);
}

// The values of flow `flow` of datagram `index` of exporter `exporter`, the
// same in both versions.
struct FlowValues {
  uint8_t src[4];
  uint8_t dst[4];
  uint16_t src_port;
  uint16_t dst_port;
  uint8_t protocol;
  uint32_t bytes;
  uint32_t packets;
  uint32_t first;
  uint32_t last;
};

FlowValues Flow(int exporter, int index, int flows, int flow, uint32_t uptime) {
  static constexpr uint16_t kServices[] = {53, 80, 443, 123, 22, 8080};
  const uint32_t n = static_cast<uint32_t>(index * flows + flow);
  return FlowValues{
      .src = {10, static_cast<uint8_t>(exporter), static_cast<uint8_t>(index),
              static_cast<uint8_t>(flow)},
      .dst = {10, 200, static_cast<uint8_t>(n % 7), static_cast<uint8_t>(1 + n % 250)},
      .src_port = static_cast<uint16_t>(1024 + (n * 7919) % 60000),
      .dst_port = kServices[n % std::size(kServices)],
      .protocol = static_cast<uint8_t>(n % 5 == 0 ? 17 : 6),
      .bytes = 64 + (n * 37) % 1'400'000,
      .packets = 1 + n % 1000,
      .first = uptime - 30'000 + (n % 20'000),
      .last = uptime - 1'000 + (n % 900),
  };
}

uint32_t Uptime(int index) { return 3'600'000 + static_cast<uint32_t>(index) * 100; }

// The v5 datagram `index` of exporter `exporter`.
std::vector<uint8_t> BuildV5Datagram(int exporter, int index, int flows, uint32_t unix_secs) {
  const uint32_t uptime = Uptime(index);
  std::vector<uint8_t> out;
  Put16(out, 5);
  Put16(out, static_cast<uint32_t>(flows));
  Put32(out, uptime);
  Put32(out, unix_secs);
  Put32(out, 0);  // nanoseconds
  Put32(out, 0);  // flow sequence
  out.push_back(0);  // engine type
  out.push_back(static_cast<uint8_t>(exporter));  // engine id
  Put16(out, 0);     // sampling
  for (int flow = 0; flow < flows; ++flow) {
    const FlowValues v = Flow(exporter, index, flows, flow, uptime);
    out.insert(out.end(), std::begin(v.src), std::end(v.src));
    out.insert(out.end(), std::begin(v.dst), std::end(v.dst));
    Put32(out, 0);  // next hop
    Put16(out, 1);  // input interface
    Put16(out, 2);  // output interface
    Put32(out, v.packets);
    Put32(out, v.bytes);
    Put32(out, v.first);
    Put32(out, v.last);
    Put16(out, v.src_port);
    Put16(out, v.dst_port);
    out.push_back(0);  // pad
    out.push_back(v.protocol == 6 ? 0x18 : 0);  // TCP flags
    out.push_back(v.protocol);
    out.push_back(0);  // ToS
    Put16(out, 0);  // source AS
    Put16(out, 0);  // destination AS
    out.push_back(24);  // source mask
    out.push_back(16);  // destination mask
    Put16(out, 0);  // pad
  }
  return out;
}

// The v9 datagram `index` of exporter `exporter`.
std::vector<uint8_t> BuildV9Datagram(int exporter, int index, int flows, uint32_t unix_secs) {
  const bool with_template = index % kTemplateEvery == 0;
  const uint32_t uptime = Uptime(index);
  std::vector<uint8_t> out;
  Put16(out, 9);
  Put16(out, static_cast<uint32_t>(flows + (with_template ? 1 : 0)));
  Put32(out, uptime);
  Put32(out, unix_secs);
  Put32(out, 0);  // sequence
  Put32(out, static_cast<uint32_t>(exporter + 1));  // source id
  if (with_template) {
    Put16(out, 0);
    Put16(out, kTemplateFlowsetSize);
    Put16(out, kTemplateId);
    Put16(out, std::size(kFields));
    for (const auto& [type, length] : kFields) {
      Put16(out, type);
      Put16(out, length);
    }
  }
  const size_t data_size = 4 + kFlowSize * static_cast<size_t>(flows);
  const size_t padding = (4 - data_size % 4) % 4;
  Put16(out, kTemplateId);
  Put16(out, static_cast<uint32_t>(data_size + padding));
  for (int flow = 0; flow < flows; ++flow) {
    const FlowValues v = Flow(exporter, index, flows, flow, uptime);
    out.insert(out.end(), std::begin(v.src), std::end(v.src));
    out.insert(out.end(), std::begin(v.dst), std::end(v.dst));
    Put16(out, v.src_port);
    Put16(out, v.dst_port);
    out.push_back(v.protocol);
    Put32(out, v.bytes);
    Put32(out, v.packets);
    Put32(out, v.first);
    Put32(out, v.last);
  }
  out.insert(out.end(), padding, 0);
  return out;
}

// Datagram `index` of exporter `exporter` in the load's version; its
// sequence number is stamped when it is sent.
std::vector<uint8_t> BuildDatagram(const Options& options, int exporter, int index,
                                   uint32_t unix_secs) {
  return options.version == 5 ? BuildV5Datagram(exporter, index, options.flows, unix_secs)
                              : BuildV9Datagram(exporter, index, options.flows, unix_secs);
}

// The bytes of the load's largest datagram (one with the template in v9).
size_t DatagramSize(const Options& options) {
  const auto flows = static_cast<size_t>(options.flows);
  if (options.version == 5) return kV5HeaderSize + kV5FlowSize * flows;
  return kHeaderSize + kTemplateFlowsetSize + 4 + kFlowSize * flows;
}

struct Exporter {
  UniqueFd socket;
  std::vector<std::vector<uint8_t>> datagrams;
  size_t next = 0;
  uint32_t sequence = 0;
  // Where the sequence number stands in the header, and what it counts: v9
  // counts datagrams, v5 flows.
  size_t sequence_at = 12;
  uint32_t sequence_step = 1;
};

std::vector<Exporter> MakeExporters(const Options& options, uint16_t port) {
  const uint32_t unix_secs = static_cast<uint32_t>(std::time(nullptr));
  std::vector<Exporter> exporters(static_cast<size_t>(options.exporters));
  sockaddr_in collector{};
  collector.sin_family = AF_INET;
  collector.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  collector.sin_port = htons(port);
  for (int e = 0; e < options.exporters; ++e) {
    Exporter& exporter = exporters[static_cast<size_t>(e)];
    if (options.version == 5) {
      exporter.sequence_at = 16;
      exporter.sequence_step = static_cast<uint32_t>(options.flows);
    }
    for (int i = 0; i < kTemplateEvery; ++i) {
      exporter.datagrams.push_back(BuildDatagram(options, e, i, unix_secs));
    }
    exporter.socket = UniqueFd(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int send_buffer = 4 << 20;
    ::setsockopt(exporter.socket.get(), SOL_SOCKET, SO_SNDBUF, &send_buffer, sizeof send_buffer);
    if (exporter.socket.get() < 0 ||
        ::bind(exporter.socket.get(), reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        ::connect(exporter.socket.get(), reinterpret_cast<sockaddr*>(&collector),
                  sizeof collector) != 0) {
      std::perror("e2e_bench: exporter socket");
      std::exit(1);
    }
  }
  return exporters;
}

struct SendStats {
  uint64_t sent = 0;
  uint64_t errors = 0;
  int first_error = 0;
  uint64_t paced = 0;  // datagrams after the first round, and how long they took
  double paced_seconds = 0;
};

// Sends `count` datagrams at `rate` per second, in bursts of one exporter's
// datagrams; stops early at `deadline`.
SendStats Send(std::vector<Exporter>& exporters, uint64_t count, uint64_t rate,
               Clock::time_point deadline) {
  constexpr unsigned kMaxBurst = 32;
  // About 4,000 bursts a second: few enough for sleeps to be exact, small
  // enough not to arrive as one lump.
  const unsigned burst = static_cast<unsigned>(std::clamp<uint64_t>(rate / 4000, 1, kMaxBurst));
  mmsghdr messages[kMaxBurst];
  iovec parts[kMaxBurst];
  SendStats stats;
  uint64_t attempted = 0;
  size_t turn = 0;
  auto send_burst = [&](Exporter& exporter, unsigned n) {
    for (unsigned k = 0; k < n; ++k) {
      std::vector<uint8_t>& datagram = exporter.datagrams[exporter.next];
      exporter.next = (exporter.next + 1) % exporter.datagrams.size();
      Stamp32(datagram.data() + exporter.sequence_at, exporter.sequence);
      exporter.sequence += exporter.sequence_step;
      parts[k] = {datagram.data(), datagram.size()};
      messages[k] = {};
      messages[k].msg_hdr.msg_iov = &parts[k];
      messages[k].msg_hdr.msg_iovlen = 1;
    }
    unsigned done = 0;
    while (done < n) {
      const int r = ::sendmmsg(exporter.socket.get(), messages + done, n - done, 0);
      if (r > 0) {
        done += static_cast<unsigned>(r);
        stats.sent += static_cast<uint64_t>(r);
      } else if (r < 0 && errno == EINTR) {
        continue;
      } else {
        // The datagram at `done` failed (an ICMP error from an earlier one,
        // or a full buffer): count it and go on with the rest.
        if (stats.errors++ == 0) stats.first_error = errno;
        ++done;
      }
    }
    attempted += n;
  };
  const Clock::time_point start = Clock::now();
  const uint64_t first = attempted;
  while (attempted < count) {
    const auto due = start + std::chrono::nanoseconds(static_cast<int64_t>(
                                 static_cast<double>(attempted - first) * 1e9 /
                                 static_cast<double>(rate)));
    if (due > Clock::now()) std::this_thread::sleep_until(due);
    if (Clock::now() > deadline) break;
    Exporter& exporter = exporters[turn];
    turn = (turn + 1) % exporters.size();
    send_burst(exporter, static_cast<unsigned>(std::min<uint64_t>(burst, count - attempted)));
  }
  stats.paced_seconds = std::chrono::duration<double>(Clock::now() - start).count();
  stats.paced = attempted - first;
  return stats;
}

// ---------------------------------------------------------------- output

// Reads a collector's standard output to its end: counts record lines and
// picks the figures out of the log lines.
class OutputDrain {
 public:
  OutputDrain(UniqueFd fd, size_t read_size)
      : fd_(std::move(fd)), read_size_(read_size), thread_([this] { Run(); }) {}

  // Waits for the end of the output: call once the child has exited.
  void Join() {
    if (thread_.joinable()) thread_.join();
  }

  uint64_t Records() const { return records_.load(); }
  uint64_t MonitorSum() const { return monitor_sum_.load(); }
  uint64_t MonitorLines() const { return monitor_lines_.load(); }
  // Log lines above info, and the last of them.
  std::pair<uint64_t, std::string> Warnings() const {
    std::lock_guard lock(mutex_);
    return {warnings_, last_warning_};
  }
  std::vector<std::string> LastLogLines() const {
    std::lock_guard lock(mutex_);
    return {last_.begin(), last_.end()};
  }

 private:
  static constexpr std::string_view kRate = "Monitor Output: decoding rate: ";
  static constexpr size_t kLogLineLimit = 4096;

  void Run() {
    LineReader(read_size_).ReadAll(fd_.get(), [this](std::span<const LineReader::Line> lines) {
      uint64_t records = 0;
      for (const auto& [text, kind] : lines) {
        if (kind == LineReader::Kind::kRecord) {
          ++records;
        } else if (kind == LineReader::Kind::kLog) {
          LogLine(text.substr(0, kLogLineLimit));
        }
      }
      records_ += records;
    });
  }

  void LogLine(std::string_view line) {
    const size_t rate = line.find(kRate);
    if (rate != std::string_view::npos) {
      uint64_t n = 0;
      const char* digits = line.data() + rate + kRate.size();
      std::from_chars(digits, line.data() + line.size(), n);
      monitor_sum_ += n;
      ++monitor_lines_;
    }
    std::lock_guard lock(mutex_);
    if (!line.starts_with("{\"level\":\"info\"") && !line.starts_with("{\"level\":\"debug\"")) {
      ++warnings_;
      last_warning_ = line;
    }
    last_.emplace_back(line);
    if (last_.size() > 20) last_.pop_front();
  }

  UniqueFd fd_;
  const size_t read_size_;
  std::atomic<uint64_t> records_{0};
  std::atomic<uint64_t> monitor_sum_{0};
  std::atomic<uint64_t> monitor_lines_{0};
  mutable std::mutex mutex_;
  // Guarded by mutex_: the latest log lines; how many were warnings or
  // worse, and the last of those.
  std::deque<std::string> last_;
  uint64_t warnings_ = 0;
  std::string last_warning_;
  std::jthread thread_;           // last: starts once the members above exist
};

// Waits until the process has used at most one clock tick in 300 ms; false
// when `deadline` came first or the process is gone.
bool WaitIdle(pid_t pid, Clock::time_point deadline) {
  auto window_start = Clock::now();
  auto window_ticks = CpuTicks(pid);
  while (window_ticks && Clock::now() < deadline) {
    std::this_thread::sleep_for(50ms);
    const auto ticks = CpuTicks(pid);
    if (!ticks) return false;
    if (*ticks > *window_ticks + 1) {
      window_start = Clock::now();
      window_ticks = ticks;
    } else if (Clock::now() - window_start >= 300ms) {
      return true;
    }
  }
  return false;
}

std::string Tail(const std::string& path, size_t bytes) {
  const auto text = ReadFile(path).value_or("");
  return text.size() > bytes ? "..." + text.substr(text.size() - bytes) : text;
}

// Flows in the files of an nfcapd directory, from nfdump's summary.
std::optional<uint64_t> CountNfcapdFlows(const std::string& dir, std::string& note) {
  const std::string command = "nfdump -R '" + dir + "' -I 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return std::nullopt;
  std::string output;
  char chunk[4096];
  for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) output.append(chunk, n);
  ::pclose(pipe);
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("Flows:")) return std::strtoull(line.c_str() + 6, nullptr, 10);
  }
  note = "nfdump gave no flow count: " + output.substr(0, 300);
  return std::nullopt;
}

// IPFIXcol2's start-up configuration: its UDP input on 127.0.0.1:port, its
// JSON output writing files into `dir`, a new one every five minutes.
std::string IpfixcolConfig(uint16_t port, const std::string& dir) {
  std::string config = R"(<ipfixcol2>
  <inputPlugins>
    <input>
      <name>UDP input</name>
      <plugin>udp</plugin>
      <params>
        <localPort>@PORT@</localPort>
        <localIPAddress>127.0.0.1</localIPAddress>
      </params>
    </input>
  </inputPlugins>
  <outputPlugins>
    <output>
      <name>JSON output</name>
      <plugin>json</plugin>
      <params>
        <outputs>
          <file>
            <name>Files</name>
            <path>@DIR@/</path>
            <prefix>json.</prefix>
            <timeWindow>300</timeWindow>
            <timeAlignment>yes</timeAlignment>
          </file>
        </outputs>
      </params>
    </output>
  </outputPlugins>
</ipfixcol2>
)";
  config.replace(config.find("@PORT@"), 6, std::to_string(port));
  config.replace(config.find("@DIR@"), 5, dir);
  return config;
}

// The lines of the files under `dir`: IPFIXcol2's JSON output writes a
// record a line.
uint64_t CountLines(const std::string& dir) {
  uint64_t lines = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, error)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::vector<char> chunk(1 << 16);
    while (in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || in.gcount() > 0) {
      lines += static_cast<uint64_t>(std::count(chunk.data(), chunk.data() + in.gcount(), '\n'));
    }
  }
  return lines;
}

// ---------------------------------------------------------------- a mode

// `collector`: the ostrel binary; null for nfcapd and IPFIXcol2.
Result RunMode(const std::string& mode, const Collector* collector, int round,
               const Options& options) {
  Result result;
  result.mode = mode;
  result.collector = collector != nullptr ? collector->label : "";
  result.round = round;
  const uint64_t flows = static_cast<uint64_t>(options.flows);
  result.offered = options.count * flows;
  // "<mode>-enrich-off" runs <mode> with enrichment off.
  constexpr std::string_view kEnrichOff = "-enrich-off";
  const bool enrich_off = mode.ends_with(kEnrichOff);
  const std::string kind = enrich_off ? mode.substr(0, mode.size() - kEnrichOff.size()) : mode;
  const bool nfcapd = kind == "nfcapd";
  const bool ipfixcol2 = kind == "ipfixcol2";
  const bool reference = IsReference(kind);
  const bool hold = kind == "hold-stdout";
  const bool to_null = kind == "stdout-null";
  const bool stdout_on = kind == "stdout" || hold || to_null;

  std::vector<std::string> argv;
  std::vector<std::string> env;
  const uint16_t port = FreePort();
  std::string flow_dir;
  // Declared before the child, so that it outlives the collector that sends to it.
  std::unique_ptr<Peer> peer;
  if (reference) {
    const auto program = FindOnPath(kind);
    if (!program) {
      result.error = nfcapd ? "nfcapd is not on PATH (Debian package nfdump)"
                            : "ipfixcol2 is not installed (no ipfixcol2 on PATH)";
      return result;
    }
    std::string dir = "/tmp/e2e-" + kind + "-XXXXXX";
    if (!::mkdtemp(dir.data())) {
      result.error = std::string("mkdtemp: ") + std::strerror(errno);
      return result;
    }
    flow_dir = dir;
    if (nfcapd) {
      argv = {*program, "-w", flow_dir, "-b", "127.0.0.1", "-p", std::to_string(port),
              "-B", "33554432"};
    } else {
      const std::string config = flow_dir + "/startup.xml";
      std::error_code ignored;
      std::filesystem::create_directory(flow_dir + "/json", ignored);
      std::ofstream(config) << IpfixcolConfig(port, flow_dir + "/json");
      argv = {*program, "-c", config};
    }
    for (char** setting = environ; *setting; ++setting) env.emplace_back(*setting);
  } else {
    argv = {collector->path};
    std::map<std::string, std::string> settings = {
        {"NV_RUZU_SERVER_UDP_IP", "127.0.0.1"},
        {"NV_RUZU_SERVER_UDP_PORT", std::to_string(port)},
    };
    if (stdout_on) {
      settings["NV_RUZU_OUTPUT_STDOUT_ENABLE"] = "true";
      settings["NV_RUZU_OUTPUT_STDOUT_FORMAT"] = "json";
      settings["NV_RUZU_LOGGER_LEVEL"] = "error";
    }
    if (kind == "monitor") {
      settings["NV_RUZU_OUTPUT_MONITOR_ENABLE"] = "true";
      settings["NV_RUZU_OUTPUT_MONITOR_INTERVAL"] = "1";
    }
    if (enrich_off) settings["NV_RUZU_DECODER_ENRICH_ENABLE"] = "false";
    if (IsPeerMode(kind)) {
      try {
        peer = ostrel::bench::StartPeer(kind);
      } catch (const std::exception& e) {
        result.error = std::string("its peer did not start: ") + e.what();
        return result;
      }
      for (const auto& [key, value] : peer->Settings()) settings[key] = value;
    }
    for (const auto& [key, value] : options.env) settings[key] = value;
    for (const auto& [key, value] : settings) env.push_back(key + "=" + value);
  }
  const std::string log_path = "/tmp/e2e-" + mode + "-" + std::to_string(::getpid()) + ".log";
  struct Cleanup {
    std::string log, dir;
    ~Cleanup() {
      std::error_code ignored;
      std::filesystem::remove(log, ignored);
      if (!dir.empty()) std::filesystem::remove_all(dir, ignored);
    }
  } cleanup{log_path, flow_dir};

  // The drain outlives the child: it reads until the child's end closes the pipe.
  std::optional<OutputDrain> drain;
  UniqueFd held;
  // A pipe of the default 64 KiB would make a collector that writes 1 MiB
  // at a time wait for the drain sixteen times per write, which /dev/null
  // never does; 1 MiB is the most an unprivileged process may ask for by
  // default.
  ChildProcess::Options child_options;
  child_options.argv = argv;
  child_options.env = env;
  child_options.out = reference ? ChildProcess::Stdout::kWithStderr
                      : to_null ? ChildProcess::Stdout::kNull
                                : ChildProcess::Stdout::kPipe;
  child_options.stderr_path = log_path;
  child_options.stdin_null = true;
  child_options.pipe_size = 1 << 20;
  auto started = ChildProcess::Start(child_options);
  if (!started) {
    std::fprintf(stderr, "e2e_bench: %s\n", started.error().c_str());
    std::exit(1);
  }
  ChildProcess child = std::move(*started);
  if (!reference && !to_null) {
    if (hold) {
      held = child.TakeStdout();
    } else {
      drain.emplace(child.TakeStdout(), options.read_size);
    }
  }
  auto fail = [&](const std::string& why) {
    child.Stop(2s);
    if (drain) drain->Join();
    result.error = why + " (" + child.Ending() + ")";
    const std::string tail = Tail(log_path, 600);
    if (!tail.empty()) result.error += "; stderr: " + tail;
    if (drain) {
      for (const std::string& line : drain->LastLogLines()) result.error += "\n  " + line;
    }
    return result;
  };

  const auto start_deadline = Clock::now() + 10s;
  while (!ListeningSocket(port)) {
    if (!child.Alive()) return fail("exited during start-up");
    if (Clock::now() > start_deadline) return fail("not listening after 10 s");
    std::this_thread::sleep_for(10ms);
  }
  std::this_thread::sleep_for(300ms);
  uint64_t warmed = 0;  // the warm-up's records, at the peer
  if (peer) {
    // An exporter of its own, past the load's: its datagram shows when the
    // output's start-up waits (connection workers, index templates) are over.
    ostrel::testing::LoopbackSocket warm_up;
    warm_up.SendTo(port, BuildDatagram(options, options.exporters, 0,
                                       static_cast<uint32_t>(std::time(nullptr))));
    const auto until = Clock::now() + 30s;
    while ((warmed = peer->Delivered()) < flows) {
      if (!child.Alive()) return fail("exited during the warm-up");
      if (Clock::now() > until) return fail("the warm-up's records did not reach the peer in 30 s");
      std::this_thread::sleep_for(50ms);
    }
  }
  std::vector<Exporter> exporters = MakeExporters(options, port);

  const auto startup_ticks = CpuTicks(child.pid());
  const UdpCounters udp_before = ReadUdpCounters();
  const auto socket_drops_before = SocketDrops(port).value_or(0);
  const auto limit = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
      static_cast<double>(options.count) / static_cast<double>(options.rate) + 15.0));
  const auto send_start = Clock::now();
  const auto deadline = send_start + limit;
  const SendStats sent = Send(exporters, options.count, options.rate, deadline);
  result.sent = sent.sent;
  result.send_errors = sent.errors;
  if (sent.errors > 0) {
    result.notes.push_back(std::to_string(sent.errors) + " sends failed, first: " +
                           std::strerror(sent.first_error));
  }
  if (sent.paced > 1000 && sent.paced_seconds > 0 &&
      static_cast<double>(sent.paced) / sent.paced_seconds < 0.95 * static_cast<double>(options.rate)) {
    result.notes.push_back("the sender reached only " +
                           Fixed(static_cast<double>(sent.paced) / sent.paced_seconds, 0) +
                           " datagrams/s");
  }
  if (sent.sent + sent.errors < options.count) {
    result.notes.push_back("the time limit stopped sending");
  }
  const bool idle = WaitIdle(child.pid(), deadline);
  if (!idle) {
    if (!child.Alive()) return fail("exited under load");
    result.notes.push_back("still using CPU at the time limit");
  }
  if (peer && idle) {
    // The last batches leave on their deadlines, after the collector went
    // idle; the CPU time of sending them counts.
    const uint64_t due = sent.sent * flows;
    uint64_t got = peer->Delivered() - warmed;
    auto gained = Clock::now();
    const auto until = Clock::now() + 60s;
    while (got < due && Clock::now() - gained < 5s && Clock::now() < until) {
      std::this_thread::sleep_for(100ms);
      if (const uint64_t now = peer->Delivered() - warmed; now > got) {
        got = now;
        gained = Clock::now();
      }
    }
    if (got < due) {
      result.notes.push_back("the peer gained nothing for 5 s before holding every record");
    }
    if (!WaitIdle(child.pid(), Clock::now() + 10s) && !child.Alive()) {
      return fail("exited while delivering");
    }
  }
  const auto settled = Clock::now();
  if (kind == "monitor" && drain) {
    // The rate line after settling covers the last records.
    const uint64_t lines = drain->MonitorLines();
    const auto until = Clock::now() + 2500ms;
    while (drain->MonitorLines() == lines && Clock::now() < until) {
      std::this_thread::sleep_for(20ms);
    }
    if (drain->MonitorLines() == lines) result.notes.push_back("no rate line after settling");
  }

  const auto socket_drops = SocketDrops(port);
  const auto peak = PeakRssKiB(child.pid());
  const auto ticks = CpuTicks(child.pid());
  const uint64_t at_peer = peer ? peer->Delivered() - warmed : 0;
  const UdpCounters udp_after = ReadUdpCounters();
  if (!ticks || !peak || !startup_ticks) return fail("gone before the figures were read");
  result.seconds = std::chrono::duration<double>(settled - send_start).count();
  result.cpu_seconds = static_cast<double>(*ticks - *startup_ticks) / kTicksPerSecond;
  result.startup_cpu_seconds = static_cast<double>(*startup_ticks) / kTicksPerSecond;
  result.peak_rss_kib = *peak;
  result.udp.rcvbuf_errors = udp_after.rcvbuf_errors - udp_before.rcvbuf_errors;
  result.udp.in_errors = udp_after.in_errors - udp_before.in_errors;
  if (socket_drops) result.socket_drops = *socket_drops - socket_drops_before;

  // A collector blocked writing to the pipe nobody reads gets EPIPE.
  const bool stopped = child.Stop(reference ? 15s : 5s, [&] { held.Reset(); });
  if (!stopped) result.notes.push_back("SIGTERM did not end it; killed");
  if (drain) drain->Join();
  if (drain) {
    const auto [warnings, last] = drain->Warnings();
    if (warnings > 0) {
      result.notes.push_back(std::to_string(warnings) +
                             " log lines above info, the last: " + last.substr(0, 400));
    }
  }
  if (!hold && !reference && child.Ending() != "exit 0") {
    result.notes.push_back("ended with " + child.Ending());
  }

  const uint64_t dropped = result.socket_drops.value_or(result.udp.rcvbuf_errors);
  const bool counts_nothing = kind == "none" || to_null;
  if (counts_nothing && !idle) {
    result.delivered_text = "unfinished at the limit";
    result.complete = false;
  } else if (counts_nothing) {
    result.delivered_text = dropped > 0 ? std::to_string(dropped) + " datagrams dropped"
                            : to_null   ? "all printed"
                                        : "all decoded";
    result.per_cpu_of = (result.sent - std::min(dropped, result.sent)) * flows;
    result.complete = dropped == 0 && result.sent == options.count;
  } else if (kind == "stdout") {
    result.delivered = drain->Records();
  } else if (kind == "monitor") {
    result.delivered = drain->MonitorSum();
  } else if (peer) {
    result.delivered = at_peer;
  } else if (ipfixcol2) {
    result.delivered = CountLines(flow_dir + "/json");
  } else if (nfcapd) {
    std::string note;
    result.delivered = CountNfcapdFlows(flow_dir, note);
    if (!result.delivered) {
      result.delivered_text = "unread";
      result.notes.push_back(note);
    }
  } else if (hold) {
    result.delivered_text = "held";
  }
  if (result.delivered) {
    result.delivered_text = std::to_string(*result.delivered);
    result.per_cpu_of = result.delivered;
    result.complete = *result.delivered == result.offered;
  }
  return result;
}

// ---------------------------------------------------------------- report

std::vector<Result> results;

// What the rows of a run say: its mode, then its binary and its round when
// there are several.
std::string RunName(const Result& r, const Options& options) {
  std::string name = r.mode;
  if (options.collectors.size() > 1 && !r.collector.empty()) name += " " + r.collector;
  if (options.rounds > 1) name += " round " + std::to_string(r.round);
  return name;
}

void PrintTable(const Options& options) {
  std::printf(
      "\nend to end: %llu v%d datagrams of %d flows (%zu bytes%s) from %d exporters "
      "at %llu/s; %llu records offered\n",
      static_cast<unsigned long long>(options.count), options.version, options.flows,
      DatagramSize(options), options.version == 9 ? " with the template" : "", options.exporters,
      static_cast<unsigned long long>(options.rate),
      static_cast<unsigned long long>(options.count * static_cast<uint64_t>(options.flows)));
  if (options.read_size != Options{}.read_size) {
    std::printf("standard output drained %zu bytes a read\n", options.read_size);
  }
  if (options.collectors.size() > 1) {
    for (const Collector& c : options.collectors) {
      std::printf("binary %s: %s\n", c.label.c_str(), c.path.c_str());
    }
  }
  int width = 12;
  for (const Result& r : results) {
    width = std::max(width, static_cast<int>(RunName(r, options).size()));
  }
  std::printf("%-*s %10s %24s %8s %14s %9s %12s %10s %11s %8s\n", width, "mode", "sent",
              "delivered", "cpu s", "records/cpu-s", "peak MiB", "RcvbufErrors", "InErrors",
              "sock drops", "wall s");
  for (const Result& r : results) {
    const std::string name = RunName(r, options);
    if (!r.error.empty()) {
      std::printf("%-*s not run: %s\n", width, name.c_str(), r.error.c_str());
      continue;
    }
    const std::string per_cpu = r.per_cpu_of ? Fixed(PerCpuSecond(r), 0) : "-";
    const std::string drops = r.socket_drops ? std::to_string(*r.socket_drops) : "?";
    std::printf("%-*s %10llu %24s %8.2f %14s %9.1f %12llu %10llu %11s %8.2f\n", width,
                name.c_str(), static_cast<unsigned long long>(r.sent), r.delivered_text.c_str(),
                r.cpu_seconds, per_cpu.c_str(), static_cast<double>(r.peak_rss_kib) / 1024.0,
                static_cast<unsigned long long>(r.udp.rcvbuf_errors),
                static_cast<unsigned long long>(r.udp.in_errors), drops.c_str(), r.seconds);
  }
  for (const Result& r : results) {
    for (const std::string& note : r.notes) {
      std::printf("  %s: %s\n", RunName(r, options).c_str(), note.c_str());
    }
  }
  std::printf(
      "cpu s: from the first datagram until idle (start-up not counted); RcvbufErrors and "
      "InErrors: whole machine\n");
  std::fflush(stdout);
}

void RunBenchmark(benchmark::State& state, const std::string& name, const std::string& mode,
                  const Collector* collector, int round, const Options& options) {
  for (auto _ : state) {
    std::fprintf(stderr, "e2e_bench: %s: %llu datagrams at %llu/s\n", name.c_str(),
                 static_cast<unsigned long long>(options.count),
                 static_cast<unsigned long long>(options.rate));
    const Result& r = results.emplace_back(RunMode(mode, collector, round, options));
    // A mode that gave no figures is still reported as a run, with ok=0
    // and its reason as the label: the CSV reporter takes its columns from
    // the first run, and a run skipped with an error has no counters.
    state.counters["ok"] = r.error.empty() ? 1 : 0;
    state.counters["sent"] = static_cast<double>(r.sent);
    state.counters["delivered"] =
        static_cast<double>(r.delivered.value_or(r.per_cpu_of.value_or(0)));
    state.counters["cpu_s"] = r.cpu_seconds;
    state.counters["startup_cpu_s"] = r.startup_cpu_seconds;
    state.counters["records_per_cpu_s"] = PerCpuSecond(r);
    state.counters["peak_rss_MiB"] = static_cast<double>(r.peak_rss_kib) / 1024.0;
    state.counters["rcvbuf_errors"] = static_cast<double>(r.udp.rcvbuf_errors);
    state.counters["in_errors"] = static_cast<double>(r.udp.in_errors);
    state.counters["socket_drops"] = static_cast<double>(r.socket_drops.value_or(0));
    // 1: every offered record delivered, 0: not, -1: the mode does not tell.
    state.counters["all_delivered"] = r.complete ? (*r.complete ? 1 : 0) : -1;
    state.counters["round"] = r.round;
    if (!r.error.empty()) {
      // One line with no commas or quotes, so that the CSV stays plain.
      std::string label = "not run: " + r.error.substr(0, std::min<size_t>(r.error.find('\n'), 160));
      std::replace_if(label.begin(), label.end(), [](char c) { return c == ',' || c == '"'; }, ';');
      state.SetLabel(label);
    }
    state.SetIterationTime(std::max(r.seconds, 1e-6));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = ParseFlags(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const bool ostrel_modes = std::any_of(options.modes.begin(), options.modes.end(),
                                        [](const std::string& mode) { return !IsReference(mode); });
  for (const Collector& collector : options.collectors) {
    if (ostrel_modes && ::access(collector.path.c_str(), X_OK) != 0) {
      std::fprintf(stderr, "e2e_bench: no collector at %s (--collector=PATH)\n",
                   collector.path.c_str());
      return 1;
    }
  }
  // Round after round, each mode on every binary in turn: a change in the
  // machine's load falls on both binaries alike.
  const bool several = options.collectors.size() > 1;
  for (int round = 1; round <= options.rounds; ++round) {
    for (const std::string& mode : options.modes) {
      std::vector<const Collector*> binaries;
      if (IsReference(mode)) {
        binaries.push_back(nullptr);
      } else {
        for (const Collector& collector : options.collectors) binaries.push_back(&collector);
      }
      for (const Collector* collector : binaries) {
        std::string name = "e2e/" + mode;
        if (several && collector != nullptr) name += "/" + collector->label;
        if (options.rounds > 1) name += "/round:" + std::to_string(round);
        benchmark::RegisterBenchmark(
            name.c_str(),
            [name, mode, collector, round, &options](benchmark::State& state) {
              RunBenchmark(state, name, mode, collector, round, options);
            })
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
      }
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintTable(options);
  std::vector<std::string> labels;
  for (const Collector& collector : options.collectors) labels.push_back(collector.label);
  ostrel::bench::PrintSummaries(results, labels, options.rounds);
  return 0;
}
