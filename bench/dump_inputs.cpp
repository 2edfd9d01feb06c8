/*
 * Builds the decoding inputs the dump programs share and sets up their logging. DumpInputs first
 * checks the given paths, then groups the capture files into exporters and appends two exporters
 * assembled here from hex text, so the built-in datagrams always come last and in the same order.
 * Enriching supplies the matching component bundle, with an address service that answers by rule.
 * Nothing is kept between calls except the logger that LogToStderr installs for the process.
 */
#include "dump_inputs.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "decoder/nflow/decode/sflow5_testsupport.h"
#include "logger/logger.h"
#include "net/addr.h"
#include "record/record.h"
#include "testing/address_rules.h"
#include "testing/hex.h"

namespace ostrel::bench {
namespace {

namespace nflow = ostrel::decoder::nflow;
using net::IPAddr, net::UDPAddr, record::Strings, testing::Exporter;

}  // namespace

nflow::cached::Components Enriching() {
  nflow::cached::Components components;
  // Only the address service is set; every other component keeps its default.
  components.EnrichIPaddr = ostrel::testing::RuleAddressService();
  return components;
}

namespace {

// --- the built-in datagrams ------------------------------------------------

UDPAddr Sender(uint32_t ip, uint16_t port) {
  // The most significant byte goes first: 0x7F000001 becomes 127, 0, 0, 1.
  const uint8_t bytes[4] = {static_cast<uint8_t>(ip >> 24), static_cast<uint8_t>(ip >> 16),
                            static_cast<uint8_t>(ip >> 8), static_cast<uint8_t>(ip)};
  return UDPAddr{IPAddr(bytes), port, ""};
}

// Files of the n-th exporter come from 203.0.113.1 on: 203.0.113.n+1.
UDPAddr ExporterNumber(size_t n) {
  return Sender(0xCB007100u + static_cast<uint32_t>(n) + 1, 2055);
}

// sRuzu v5 datagrams of agent 10.1.1.1 and of an IPv6 agent: flow samples
// with sampled headers and extended records, an expanded flow sample, and a
// counter sample of interface, Ethernet and host counters.
Exporter SflowDatagrams() {
  using ostrel::decoder::nflow::decode::testing::Framed;
  using ostrel::decoder::nflow::decode::testing::Word;
  using ostrel::testing::Bytes;
  const std::string agent = "00000001 0a010101";
  const std::string agent6 = "00000002 20010db8000000000000000000000009";
  // Shared by all four datagrams, between the agent address and the sample count.
  const std::string tail = "00000000 0000002a 00002710";
  // 10.0.0.1:443 -> 10.0.0.2:50000 over TCP (SYN ACK) in a 64-byte frame.
  const std::string tcp_header =
      Framed(1, "00000001 00000040 00000004 00000036"
                "001122334455 66778899aabb 0800"
                "45000028 1234 4000 40 06 abcd 0a000001 0a000002"
                "01bbc350 00000001 00000000 5012 ffff 1111 0000 0000");
  // Source and destination in one string, spliced whole into the IPv6 record below.
  const std::string v6 = "20010db8000000000000000000000001 20010db8000000000000000000000002";
  const std::string ipv4 =
      Framed(3, "00000028 00000006 0a000001 0a000002 000001bb 0000c350 00000012 000000b8");
  const std::string ipv6 = Framed(4, "00000050 00000011" + v6 + "00000035 0000d431 00000000 00000000");
  const std::string ethernet = Framed(2, "00000040 001122334455 0000 66778899aabb 0000 00000800");
  const std::string switched = Framed(1001, "0000000a 00000003 00000014 00000000");
  const std::string routed = Framed(1002, "00000001 0a0000fe 00000018 00000010");
  const std::string gateway =
      Framed(1003, "00000001 0a0000fe 0000fde8 0000fde9 0000fdea 00000000 00000001 fde80064 00000064");
  // The caller passes the record count because nothing here derives it from the joined text. It
  // must equal the number of framed records in `records`: four for the first call below, two for
  // the second.
  const auto flow_sample = [](uint32_t seq, uint32_t in, uint32_t out, const std::string& records,
                              uint32_t count) {
    return Framed(1, Word(seq) + Word(3) + "00000200 00001000 00000000" + Word(in) + Word(out) +
                         Word(count) + records);
  };
  // The expanded form spends two words on each interface, a zero word and then the number, where
  // flow_sample writes one. Word(2) counts the two records that follow.
  const std::string expanded = Framed(3, Word(7) + "00000000" + Word(3) +
                                             "00000200 00001000 00000000 00000000" + Word(5) +
                                             "00000000" + Word(6) + Word(2) + ipv4 + ipv6);
  // Interface 3: 1 Gbit/s, full duplex, up; octets and packets both ways.
  const std::string if_counters =
      "00000001 00000058 00000003 00000006 000000003B9ACA00 00000001 00000003 00000000000F4240"
      "0000000A FFFFFFFF 00000002 00000000 00000001 FFFFFFFF FFFFFFFFFFFFFFFF 00000014 00000001"
      "00000000 00000000 00000000 00000000";
  // The counter records are not built with Framed: their type and length words are part of the
  // text. The length must follow any edit: here 13 words of 4 bytes make 52, which is 0x34.
  const std::string ethernet_counters =
      "00000002 00000034 00000001 00000002 00000003 00000004 FFFFFFFF 00000006 00000007"
      "00000008 00000009 0000000A 0000000B 0000000C 0000000D";
  const std::string host_cpu =
      "000007D3 00000044 3F000000 BF800000 3DCCCCCD 00000002 00000096 00000004 00000960"
      "00000E10 00000080 00000000 00000040 00000200 00000100 00000020 00000020 FFFFFFFF"
      "000003E8";
  const std::string host_descr =
      "000007D0 00000030 00000005 686F737431000000 0123456789ABCDEF0123456789ABCDEF"
      "00000003 00000004 00000006 31332E342E310000";
  // Word(4) is the number of counter records joined after it.
  const std::string counters =
      Framed(2, "00000001 00000003" + Word(4) + if_counters + ethernet_counters + host_cpu + host_descr);

  Exporter sflow{"sflow5", {}, Sender(0x7F000001, 6343)};
  // The Word after `tail` is the number of samples in the datagram and must match what is joined
  // behind it: two flow samples in the first, one sample in the second and third, a flow sample
  // plus the counter sample in the last.
  sflow.datagrams = {
      {"sflow5 flows", Bytes({"00000005", agent, tail, Word(2),
                              flow_sample(1, 3, 4, tcp_header + switched + routed + gateway, 4) +
                                  flow_sample(2, 4, 3, ethernet + ipv4, 2)})},
      {"sflow5 expanded", Bytes({"00000005", agent, tail, Word(1), expanded})},
      {"sflow5 counters", Bytes({"00000005", agent, tail, Word(1), counters})},
      {"sflow5 ipv6 agent", Bytes({"00000005", agent6, tail, Word(2),
                                   flow_sample(3, 3, 4, tcp_header, 1) + counters})},
  };
  return sflow;
}

// The README's datagram: one NetRuzu v5 flow.
Exporter ReadmeDatagram() {
  return Exporter{"readme",
                  {{"readme v5", ostrel::testing::Hex("0005000100002710500000000000000000000000010200000a"
                                                      "0000010a00000200000000000300040000000a000005dc0000"
                                                      "0fa00000232801bbc350001206000000000018000000")}},
                  Sender(0x7F000001, 2055)};
}

}  // namespace

bool LogToStderr(std::string_view program) {
  ostrel::logger::Conf log_conf;
  log_conf.Level = "warn";
  ostrel::logger::Options log_options;
  // The logger's standard output writer is replaced, so log lines stay out of the program's
  // standard output. The view carries its own length, hence fwrite instead of a call that expects
  // a terminating null.
  log_options.stdout_writer = [](std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
  };
  auto logger = ostrel::logger::NewLogger(log_conf, std::move(log_options));
  if (!logger) {
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(program.size()), program.data(),
                 logger.error().c_str());
    return false;
  }
  // Reached only when the logger was built; after a failure the logger installed before stays in
  // place.
  ostrel::logger::Install(logger->logger);
  return true;
}

bool DumpInputs(std::string_view program, const std::vector<std::filesystem::path>& paths,
                std::vector<Exporter>& out) {
  // Every path is checked before anything is read, so on failure `out` is left as the caller
  // passed it.
  for (const auto& path : paths) {
    if (!std::filesystem::is_regular_file(path)) {
      std::fprintf(stderr, "%.*s: no datagram file %s\n", static_cast<int>(program.size()),
                   program.data(), path.c_str());
      return false;
    }
  }
  // The assignment discards whatever `out` held, so the built-in exporters have to be appended
  // after it. Each file is labelled with its path as given.
  out = ostrel::testing::GroupCaptures(
      paths, ExporterNumber, [](const std::filesystem::path& path) { return path.string(); });
  out.push_back(SflowDatagrams());
  out.push_back(ReadmeDatagram());
  return true;
}

}  // namespace ostrel::bench
