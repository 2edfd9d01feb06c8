/*
 * Writes the line for a datagram's problem when its level is on, then tries the hex dump either
 * way, as the debug level is checked separately.
 */
#include "decoder/nflow/wire/pdu_log.h"

namespace ostrel::decoder::nflow::wire {
namespace {

void AppendHex(std::string& out, std::span<const uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  for (uint8_t byte : bytes) {
    out.push_back(kDigits[byte >> 4]);
    out.push_back(kDigits[byte & 0x0f]);
  }
}

}  // namespace

void PduLog::Log(logger::Level level, logger::Kind kind, const std::string& msg,
                 std::initializer_list<std::pair<std::string_view, uint64_t>> fields) const {
  if (logger::Enabled(level)) {
    std::string numbers[2];
    logger::Field out[3];
    size_t n = 0;
    out[n++] = logger::Field::Str("exporter", exporter_);
    for (const auto& [key, value] : fields) {
      // There is room for the exporter and two numbers; a third pair and those behind it are
      // dropped.
      if (n > 2) break;
      numbers[n - 1] = std::to_string(value);
      out[n] = logger::Field::Str(key, numbers[n - 1]);
      ++n;
    }
    logger::L().Log(level, kind, msg, std::span<const logger::Field>(out, n));
  }
  Dump();
}

void PduLog::Dump() const {
  // Returns before the hex text, two digits per byte, is built for nothing.
  if (!logger::Enabled(logger::Level::kDebug)) return;
  std::string msg = "Errored PDU: ";
  msg.reserve(msg.size() + version_hex_.size() + rest_.size() * 2);
  msg += version_hex_;
  AppendHex(msg, rest_);
  logger::L().Debug(logger::Kind("Errored PDU: "), msg);
}

}  // namespace ostrel::decoder::nflow::wire
