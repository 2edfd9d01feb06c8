#pragma once

// Test support for the NetRuzu v9 and IPFIX decoders: datagrams built from
// hex pieces with their set lengths computed, decoding as the entry does,
// the "Errored PDU: " line a malformed datagram logs, and the check of a
// datagram whose set walk stops or skips.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "decoder/enum/iana/iana.h"
#include "decoder/nflow/cached/cached.h"
#include "decoder/nflow/conf.h"
#include "decoder/nflow/decode/decode.h"
#include "decoder/nflow/decode/testsupport.h"
#include "net/addr.h"
#include "testing/captures.h"

namespace ostrel::decoder::nflow::decode::testing {

using ostrel::testing::Set;

// The bytes of a capture in the testdata folder beside this file, which the
// tests of every decoder read. A missing file fails loudly: an empty datagram
// would be dropped unseen.
inline std::vector<uint8_t> Fixture(const std::string& name) {
  const std::filesystem::path path =
      std::filesystem::path(__FILE__).parent_path() / "testdata" / name;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("no test fixture testdata/" + name);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The names of the captures in the testdata folder beside this file, in
// order.
inline std::vector<std::string> Captures() {
  std::vector<std::string> names;
  const auto folder = std::filesystem::path(__FILE__).parent_path() / "testdata";
  for (const auto& path : ostrel::testing::FilesIn(folder, ".dat")) names.push_back(path.filename());
  return names;
}

// A record as its entries in order: equality of records ignores the order,
// which the documents written of them show.
inline std::vector<std::pair<std::string, Value>> InOrder(const Record& record) {
  std::vector<std::pair<std::string, Value>> entries;
  for (const auto& [key, value] : record) entries.emplace_back(std::string(key), value);
  return entries;
}

inline net::UDPAddr Sender(std::string_view ip = "127.0.0.1", uint16_t port = 2055) {
  uint8_t bytes[4] = {};
  unsigned a = 0, b = 0, c = 0, d = 0;
  std::sscanf(std::string(ip).c_str(), "%u.%u.%u.%u", &a, &b, &c, &d);
  bytes[0] = static_cast<uint8_t>(a);
  bytes[1] = static_cast<uint8_t>(b);
  bytes[2] = static_cast<uint8_t>(c);
  bytes[3] = static_cast<uint8_t>(d);
  return net::UDPAddr{IPAddr(bytes), port, ""};
}

// Decodes `datagram` through the decoding entry, as sent by `sender`, as a
// decoder task does: with a scratch kept from datagram to datagram (one per
// test thread).
inline RecordBatch DecodeDatagram(std::span<const uint8_t> datagram,
                                  const cached::Components& components,
                                  const net::UDPAddr& sender = Sender(),
                                  const Conf& conf = Conf{}) {
  thread_local enrich::Scratch scratch;
  return Decode(datagram, sender, conf, components, scratch);
}

// The "Errored PDU: " line of `datagram`.
inline Line Pdu(std::span<const uint8_t> datagram) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (uint8_t byte : datagram) {
    hex.push_back(kDigits[byte >> 4]);
    hex.push_back(kDigits[byte & 0x0f]);
  }
  return L("debug", "Errored PDU: " + hex);
}

// The fields of a log line about a datagram from the default sender, with
// `key` (the set, flowset or template the line is about) set to `value` when
// given.
inline nlohmann::json FromSender(std::string_view key = {}, std::string_view value = {}) {
  nlohmann::json fields = {{"exporter", "127.0.0.1"}};
  if (!key.empty()) fields[std::string(key)] = value;
  return fields;
}

// A datagram the set walk stops at or skips a part of: the records it still
// yields and the line its problem logs, which the "Errored PDU: " line
// follows.
struct WalkCase {
  std::string name;
  std::vector<uint8_t> datagram;
  size_t records;
  std::optional<Line> problem;
};

// The cases of the set framing that both protocols share, behind their
// `header`: the header alone or with four bytes behind it (no set fits), a
// set whose length (0 to 4) leaves no room for its own header behind
// `good`, a template and a data set of two records (those are kept and
// `corrupt` logged), and bytes behind `good` too few for a set header.
// `set_word` names the sets ("set", "flowset").
inline void AddFramingWalkCases(std::vector<WalkCase>& cases, std::string_view header,
                                const std::string& good, std::string_view set_word,
                                const Line& corrupt) {
  cases.push_back({"only_the_header", Bytes({header}), 0, std::nullopt});
  cases.push_back({"four_bytes_behind_the_header", Bytes({header, "00000000"}), 0, std::nullopt});
  for (int length = 0; length <= 4; ++length) {
    char set[32];
    std::snprintf(set, sizeof set, "0100 %04x 00", length);
    cases.push_back({std::string(set_word) + "_length_" + std::to_string(length),
                     Bytes({header, good, set}), 2, corrupt});
  }
  for (std::string trailing : {"00", "0000", "000000", "00000000"}) {
    cases.push_back({"trailing_" + std::to_string(trailing.size() / 2),
                     Bytes({header, good, trailing}), 2, std::nullopt});
  }
}

// Decodes the case's datagram with caches of its own and checks its records
// and the lines it logs.
inline void ExpectWalk(const WalkCase& c) {
  cached::Components components;
  LogCapture::Get().Clear();
  EXPECT_EQ(DecodeDatagram(c.datagram, components).size(), c.records);
  std::vector<Line> want;
  if (c.problem) want = {*c.problem, Pdu(c.datagram)};
  EXPECT_EQ(LogCapture::Get().Take(), want);
}

template <typename T>
const T* Get(const Record& record, Key key) {
  return record.GetAs<T>(key);
}

inline uint64_t U(const Record& record, Key key) {
  const uint64_t* value = record.GetAs<uint64_t>(key);
  return value ? *value : ~uint64_t{0};
}

inline std::string S(const Record& record, Key key) {
  const Text* value = record.GetAs<Text>(key);
  return value ? value->str() : "<absent>";
}

// The "l4.proto.name" a record of protocol `code` carries.
inline std::string ProtoName(uint64_t code) {
  auto entry = enums::iana::IPProto.Lookup(code);
  return entry ? std::string(entry->Label) : "unknown (" + std::to_string(code) + ")";
}

}  // namespace ostrel::decoder::nflow::decode::testing
