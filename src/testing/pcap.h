#pragma once

// Captures that a test writes for a flow exporter to read, and the exporter
// as a child process: Ethernet frames of IPv4 TCP and UDP packets in a
// classic pcap file.

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "testing/wire.h"

namespace ostrel::testing {

inline uint16_t Checksum(const std::vector<uint8_t>& bytes, size_t begin, size_t end) {
  uint32_t sum = 0;
  for (size_t i = begin; i + 1 < end; i += 2) sum += uint32_t{bytes[i]} << 8 | bytes[i + 1];
  while (sum >> 16) sum = (sum & 0xffff) + (sum >> 16);
  return static_cast<uint16_t>(~sum);
}

inline void PutLE32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

struct Packet {
  std::array<uint8_t, 4> src, dst;
  uint8_t proto;  // 6 or 17
  uint16_t sport, dport;
  size_t payload;
};

// An Ethernet frame carrying `p`, its IPv4 header checksummed.
inline std::vector<uint8_t> Frame(const Packet& p, uint16_t id) {
  std::vector<uint8_t> f = {0x02, 0, 0, 0, 0, 0x02, 0x02, 0, 0, 0, 0, 0x01, 0x08, 0x00};
  const size_t l4 = p.proto == 6 ? 20 : 8;
  const size_t ip_start = f.size();
  f.insert(f.end(), {0x45, 0x00});
  Put16(f, static_cast<uint16_t>(20 + l4 + p.payload));
  Put16(f, id);
  f.insert(f.end(), {0x40, 0x00, 64, p.proto, 0, 0});
  f.insert(f.end(), p.src.begin(), p.src.end());
  f.insert(f.end(), p.dst.begin(), p.dst.end());
  const uint16_t sum = Checksum(f, ip_start, ip_start + 20);
  f[ip_start + 10] = static_cast<uint8_t>(sum >> 8);
  f[ip_start + 11] = static_cast<uint8_t>(sum);
  Put16(f, p.sport);
  Put16(f, p.dport);
  if (p.proto == 6) {
    Put32(f, 1);                                                         // sequence
    Put32(f, 0);                                                         // acknowledgement
    f.insert(f.end(), {0x50, id == 1 ? uint8_t{0x02} : uint8_t{0x10}});  // SYN, then ACK
    f.insert(f.end(), {0xff, 0xff, 0, 0, 0, 0});
  } else {
    Put16(f, static_cast<uint16_t>(8 + p.payload));
    Put16(f, 0);
  }
  f.insert(f.end(), p.payload, 'x');
  return f;
}

// A classic pcap file of Ethernet frames, a tenth of a second apart.
inline std::vector<uint8_t> Pcap(const std::vector<Packet>& packets) {
  std::vector<uint8_t> out;
  PutLE32(out, 0xa1b2c3d4);
  out.insert(out.end(), {2, 0, 4, 0});  // version 2.4
  PutLE32(out, 0);
  PutLE32(out, 0);
  PutLE32(out, 65535);
  PutLE32(out, 1);  // Ethernet
  uint32_t usec = 0;
  uint16_t id = 0;
  for (const Packet& p : packets) {
    const std::vector<uint8_t> frame = Frame(p, ++id);
    PutLE32(out, 1700000000 + usec / 1000000);
    PutLE32(out, usec % 1000000);
    PutLE32(out, static_cast<uint32_t>(frame.size()));
    PutLE32(out, static_cast<uint32_t>(frame.size()));
    out.insert(out.end(), frame.begin(), frame.end());
    usec += 100000;
  }
  return out;
}

// Writes the pcap file of `packets` at `path`.
inline void WritePcap(const std::filesystem::path& path, const std::vector<Packet>& packets) {
  std::ofstream pcap(path, std::ios::binary);
  const std::vector<uint8_t> bytes = Pcap(packets);
  pcap.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// Starts `args` (a path, then its arguments) with its output discarded;
// the child dies with the test.
inline int Spawn(std::vector<std::string> args) {
  const pid_t pid = fork();
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

inline int Wait(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace ostrel::testing

// The names of a test that has an exporter read a capture:
// `using namespace ostrel::testing::pcap::names;`.
namespace ostrel::testing::pcap::names {

using ::ostrel::testing::Packet, ::ostrel::testing::Spawn, ::ostrel::testing::Wait,
    ::ostrel::testing::WritePcap;

}  // namespace ostrel::testing::pcap::names
