#pragma once

// The log of one datagram's problems: each line is followed by a debug line
// "Errored PDU: " with the whole datagram in lower-case hex.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "logger/logger.h"

namespace ostrel::decoder::nflow::wire {

class PduLog {
 public:
  // `version_hex` is the hex of the version word, `rest` the bytes behind it.
  PduLog(std::string_view version_hex, std::span<const uint8_t> rest, std::string_view exporter)
      : version_hex_(version_hex), rest_(rest), exporter_(exporter) {}

  std::string_view exporter() const { return exporter_; }

  // `fields` after the exporter field; each is the text of a number.
  void Log(logger::Level level, const std::string& msg,
           std::initializer_list<std::pair<std::string_view, uint64_t>> fields) const {
    Log(level, logger::Kind(msg), msg, fields);
  }
  // The same for a message that embeds values of the datagram: `kind` is its
  // fixed text, which sampling counts it under.
  void Log(logger::Level level, logger::Kind kind, const std::string& msg,
           std::initializer_list<std::pair<std::string_view, uint64_t>> fields) const;

  // The debug line alone.
  void Dump() const;

 private:
  std::string_view version_hex_;
  std::span<const uint8_t> rest_;
  std::string_view exporter_;
};

}  // namespace ostrel::decoder::nflow::wire
