/*
 * Turns the text of an address or a CIDR block into a Network and back into text; both parsers
 * share the address step and answer nothing for text they cannot read.
 */
#include "ipaddr/riskiq/network.h"

#include <algorithm>
#include <charconv>

#include "net/addr.h"
#include "utils/iptext/iptext.h"

namespace ostrel::ipaddr::riskiq {

std::string Network::String() const {
  std::string text = utils::iptext::FormatIP({bytes.data(), len});
  text += '/';
  text += std::to_string(prefix);
  return text;
}

std::optional<Network> ParseAddress(std::string_view text) {
  const std::optional<net::IPAddr> parsed = net::IPAddr::Parse(text);
  if (!parsed) return std::nullopt;
  Network address;
  address.bytes = parsed->bytes;
  address.len = parsed->len;
  // A single address is a network of all its bits: 4 bytes give /32, 16 give /128.
  address.prefix = static_cast<uint8_t>(address.len * 8);
  return address;
}

std::optional<Network> ParseCIDR(std::string_view text) {
  const size_t slash = text.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  std::optional<Network> network = ParseAddress(text.substr(0, slash));
  if (!network) return std::nullopt;
  const std::string_view digits = text.substr(slash + 1);
  // One to three decimal digits, nothing else: no sign, no spaces.
  if (digits.empty() || digits.size() > 3 ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  unsigned prefix = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), prefix);
  // Three digits keep the number below 1000, and this check comes before the narrowing, which
  // would turn 300 into 44.
  if (prefix > network->len * 8u) return std::nullopt;
  network->prefix = static_cast<uint8_t>(prefix);
  PrefixTable<int>::Mask(*network);
  return network;
}

}  // namespace ostrel::ipaddr::riskiq
