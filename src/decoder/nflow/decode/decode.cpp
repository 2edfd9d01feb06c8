/*
 * Picks the decoder for a datagram from its leading version words and runs it over the rest of the
 * bytes. Both public entries lead to DecodeWith, which reads the version, checks that the protocol
 * is enabled, fills the base record with the export and collection fields, and hands cursor and
 * datagram to the version's decoder. An unknown version is logged as a warning and, like a
 * disabled one, gives an empty batch.
 */
#include "decoder/nflow/decode/decode.h"

#include <chrono>
#include <string>

#include "decoder/nflow/flow/datagram.h"
#include "decoder/nflow/wire/cursor.h"
#include "decoder/nflow/legacy/netflow.h"
#include "decoder/nflow/sflow5/sflow5.h"
#include "decoder/nflow/templated/templated.h"
#include "logger/logger.h"
#include "utils/timeutils/timeutils.h"

namespace ostrel::decoder::nflow::decode {
namespace {

using VersionDecoder = RecordBatch (*)(wire::Cursor&, flow::Datagram&);

// One row per supported version. The enable member is a pointer to a Conf flag, so the rows can be
// constants while the setting is looked up in the Conf of each call.
struct Version {
  bool Conf::*enable;
  const char* type;
  const char* ver;
  const char* name;
  // Null for a version whose decoder is not part of the collector yet: its
  // datagrams give no records.
  VersionDecoder decoder;
  bool ipv4_only;  // NetRuzu v5 carries IPv4 flows only
};

constexpr Version kNetflow1{&Conf::Netflow1Enable, "netflow", "1", "Netflow v1", legacy::netflow1, false};
constexpr Version kNetflow5{&Conf::Netflow5Enable, "netflow", "5", "Netflow v5", legacy::netflow5, true};
constexpr Version kNetflow6{&Conf::Netflow6Enable, "netflow", "6", "Netflow v6", legacy::netflow6, false};
constexpr Version kNetflow7{&Conf::Netflow7Enable, "netflow", "7", "Netflow v7", legacy::netflow7, false};
constexpr Version kNetflow9{&Conf::Netflow9Enable, "netflow", "9", "Netflow v9", templated::netflow9, false};
constexpr Version kIpfix{&Conf::IpfixEnable, "ipfix", "10", "IPFIX", templated::ipfix, false};
constexpr Version kSflow5{&Conf::Sflow5Enable, "sflow", "5", "sRuzu v5", sflow5::sflow5, false};

// Returns null for a word without a row. Version 8 is among these, so its datagrams are reported
// as not recognized whatever Netflow8Enable says.
const Version* NetflowVersion(uint16_t word) {
  switch (word) {
    case 1:
      return &kNetflow1;
    case 5:
      return &kNetflow5;
    case 6:
      return &kNetflow6;
    case 7:
      return &kNetflow7;
    case 9:
      return &kNetflow9;
    case 10:
      return &kIpfix;
    default:
      return nullptr;
  }
}

// The level is checked first so that a flood of unknown datagrams builds no strings when warnings
// are off. The kind is a fixed text without the number, while the message carries it, as in
// "nflow: sRuzu version 4 not recognized!".
void WarnNotRecognized(logger::Kind kind, const char* what, uint16_t version) {
  if (!logger::Enabled(logger::Level::kWarn)) return;
  std::string msg = what;
  msg += std::to_string(version);
  msg += " not recognized!";
  logger::L().Warn(kind, msg);
}

// What both entries do; `scratch` is the task's, or null for a datagram
// decoded on its own.
RecordBatch DecodeWith(std::span<const uint8_t> buffer, const net::UDPAddr& sender,
                       const Conf& conf, const cached::Components& components,
                       enrich::Scratch* scratch) {
  wire::Cursor cursor(buffer);
  // The listener passes on only datagrams of more than 20 bytes, so the
  // version words are always there; anything shorter is not a datagram.
  uint16_t word = 0;
  if (!cursor.ReadU16(word)) return {};
  const Version* version = nullptr;
  // NetFlow and IPFIX start with a 16-bit version, sFlow with a 32-bit one whose upper half is
  // zero. The bytes 00 00 00 05 thus read as word 0 and then 5, while 00 09 is already version 9.
  if (word == 0) {
    uint16_t sflow = 0;
    if (!cursor.ReadU16(sflow)) return {};
    if (sflow != 5) {
      WarnNotRecognized(logger::Kind("nflow: sRuzu version not recognized!"),
                        "nflow: sRuzu version ", sflow);
      return {};
    }
    version = &kSflow5;
  } else {
    // Only one word has been consumed on this path and two on the sFlow path; the decoders
    // continue from where the cursor stands, so another read here would shift their input.
    version = NetflowVersion(word);
    if (version == nullptr) {
      WarnNotRecognized(logger::Kind("nflow: Ruzu type/version not recognized!"),
                        "nflow: Ruzu type/version ", word);
      return {};
    }
  }
  // A disabled protocol costs only the version check.
  if (!(conf.*version->enable)) return {};

  const net::Exporter exporter = net::Exporter::Of(sender);
  // Without a scratch the two branches differ only in the constructor used; a scratch passed in
  // belongs to the caller and has to stay alive for the whole decode.
  flow::Datagram datagram = scratch != nullptr
                                ? flow::Datagram(exporter, conf, components, *scratch)
                                : flow::Datagram(exporter, conf, components);
  Record& base = datagram.base();
  base.reserve(24);
  base.Set("ruzu.export.ip.addr", Text(datagram.exporter_text()));
  base.Set("ruzu.export.l4.port.id", uint64_t{sender.Port});
  // The wall clock is cut to whole seconds before conversion, so a finer timestamp precision
  // changes the unit of the value but adds no detail.
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
  base.Set("ruzu.collect.timestamp",
           utils::timeutils::TimeTicksConv(static_cast<uint64_t>(seconds),
                                           utils::timeutils::Unit::kSec, conf.resolved.timestamp));
  // The version rows point to string literals, which live as long as the program, so the records
  // may refer to these texts after this call returns.
  base.Set("ruzu.export.type", Text::Static(version->type));
  base.Set("ruzu.export.version.ver", Text::Static(version->ver));
  base.Set("ruzu.export.version.name", Text::Static(version->name));
  if (version->ipv4_only) {
    base.Set("ip.version.ver", int64_t{4});
    base.Set("ip.version.name", Text::Static("IPv4"));
  }
  if (version->decoder == nullptr) return {};
  return version->decoder(cursor, datagram);
}

}  // namespace

// For a datagram decoded on its own; the null scratch makes DecodeWith build the datagram without
// one.
RecordBatch Decode(std::span<const uint8_t> buffer, const net::UDPAddr& sender, const Conf& conf,
                   const cached::Components& components) {
  return DecodeWith(buffer, sender, conf, components, nullptr);
}

// For a task that decodes many datagrams with one scratch, which is passed by reference and is
// therefore not to be shared by calls running at the same time.
RecordBatch Decode(std::span<const uint8_t> buffer, const net::UDPAddr& sender, const Conf& conf,
                   const cached::Components& components, enrich::Scratch& scratch) {
  return DecodeWith(buffer, sender, conf, components, &scratch);
}

}  // namespace ostrel::decoder::nflow::decode
