/*
 * Loads the listener settings in two steps: envconf fills and validates the fields, then the port
 * text becomes a list of numbers, so a failed load returns before the ports are split.
 */
#include "server/conf.h"

#include <charconv>

#include "conf/validations/validations.h"

namespace ostrel::server {

std::expected<Conf, std::string> NewConf(const envconf::LookupFn& lookup) {
  auto conf = envconf::NewConf(SettingsTable(),
                               {conf::validations::MultiPort, conf::validations::NotEmpty}, lookup);
  if (!conf) return conf;
  auto pool = toUDPPortPool(conf->UDPPort);
  if (!pool) return std::unexpected(std::move(pool.error()));
  conf->UDPPortPool = std::move(*pool);
  return conf;
}

std::expected<std::vector<int64_t>, std::string> toUDPPortPool(std::string_view text) {
  std::vector<int64_t> ports;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    std::string_view piece =
        text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
    std::string_view digits = piece;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The sign stripped above must not hide a second one: "+-5" leaves "-5", which from_chars
    // accepts. The empty check comes first because front() needs a character.
    const bool whole = end == digits.data() + digits.size() && !digits.empty() &&
                       !(piece.front() == '+' && digits.front() == '-');
    // On overflow from_chars still moves past all the digits, so twenty nines are out of range,
    // while the same digits followed by x are invalid syntax.
    if (ec == std::errc::result_out_of_range && whole) {
      return std::unexpected("parsing \"" + std::string(piece) + "\": value out of range");
    }
    if (ec != std::errc() || !whole) {
      return std::unexpected("parsing \"" + std::string(piece) + "\": invalid syntax");
    }
    ports.push_back(value);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return ports;
}

}  // namespace ostrel::server
