#pragma once

// Addresses and networks as the downloads write them, and a table of
// networks that answers the most specific network containing an address.

#include <algorithm>
#include <array>
#include <functional>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ostrel::ipaddr::riskiq {

// An IPv4 or IPv6 address or network: 4 or 16 bytes, most significant
// first. A network's bits past its prefix are zero.
struct Network {
  uint8_t len = 0;  // 4 or 16
  uint8_t prefix = 0;
  std::array<uint8_t, 16> bytes{};

  bool operator==(const Network&) const = default;
  // "45.33.10.0/24", "2001:db8::/32".
  std::string String() const;
};

// A single address, without prefix length ("192.0.2.1", "2001:db8::1").
std::optional<Network> ParseAddress(std::string_view text);
// A network in CIDR notation, its address masked to the prefix; a bare
// address or a prefix longer than the family allows is no network.
std::optional<Network> ParseCIDR(std::string_view text);

// Networks of one kind of entry, indexed by family and prefix length: a
// lookup tries the prefix lengths present, longest first, with one hash
// probe each. A network of prefix length 0 is never stored, so it never
// matches. Built once and only read afterwards.
template <typename Entry>
class PrefixTable {
 public:
  // The entry of `network`, made empty when it has none.
  Entry& Slot(const Network& network) {
    Family& family = network.len == 4 ? v4_ : v6_;
    auto& byLength = family.byLength[network.prefix];
    if (byLength.empty()) family.present.push_back(network.prefix);
    return byLength.try_emplace(KeyOf(network.bytes, network.prefix)).first->second;
  }
  bool Add(const Network& network, Entry entry) {
    if (network.prefix == 0) return false;
    Family& family = network.len == 4 ? v4_ : v6_;
    auto& byLength = family.byLength[network.prefix];
    if (byLength.empty()) family.present.push_back(network.prefix);
    return byLength.try_emplace(KeyOf(network.bytes, network.prefix), std::move(entry)).second;
  }
  // Sorts the prefix lengths; call once, after the last Add or Slot.
  void Seal() {
    for (Family* family : {&v4_, &v6_}) {
      std::vector<uint8_t>& p = family->present;
      std::sort(p.begin(), p.end(), std::greater<>());
      p.erase(std::unique(p.begin(), p.end()), p.end());
      if (!p.empty() && p.back() == 0) p.pop_back();
    }
  }

  // The entry of the longest network containing `address` and that
  // network, or null.
  const Entry* Longest(const Network& address, Network* matched = nullptr) const {
    const Family& family = address.len == 4 ? v4_ : v6_;
    for (uint8_t prefix : family.present) {
      const auto& byLength = family.byLength[prefix];
      auto it = byLength.find(KeyOf(address.bytes, prefix));
      if (it == byLength.end()) continue;
      if (matched != nullptr) {
        *matched = address;
        matched->prefix = prefix;
        Mask(*matched);
      }
      return &it->second;
    }
    return nullptr;
  }

  bool empty() const { return v4_.present.empty() && v6_.present.empty(); }

  // Zeroes the bits past the prefix.
  static void Mask(Network& network) {
    for (size_t i = 0; i < network.len; ++i) {
      const int keep = static_cast<int>(network.prefix) - static_cast<int>(i) * 8;
      if (keep >= 8) continue;
      network.bytes[i] &= keep <= 0 ? 0 : static_cast<uint8_t>(0xff << (8 - keep));
    }
  }

 private:
  // The leading `prefix` bits of an address, as two words.
  using Key = std::pair<uint64_t, uint64_t>;
  struct KeyHash {
    size_t operator()(const Key& key) const noexcept {
      return std::hash<uint64_t>{}(key.first * 0x9e3779b97f4a7c15ULL ^ key.second);
    }
  };
  static Key KeyOf(const std::array<uint8_t, 16>& bytes, uint8_t prefix) {
    uint64_t hi = 0, lo = 0;
    for (int i = 0; i < 8; ++i) hi = hi << 8 | bytes[i];
    for (int i = 8; i < 16; ++i) lo = lo << 8 | bytes[i];
    if (prefix < 64) {
      hi = prefix == 0 ? 0 : hi & ~uint64_t{0} << (64 - prefix);
      lo = 0;
    } else if (prefix < 128) {
      lo = prefix == 64 ? 0 : lo & ~uint64_t{0} << (128 - prefix);
    }
    return {hi, lo};
  }
  struct Family {
    std::array<std::unordered_map<Key, Entry, KeyHash>, 129> byLength;
    std::vector<uint8_t> present;  // longest first, after Seal
  };
  Family v4_;
  Family v6_;
};

}  // namespace ostrel::ipaddr::riskiq
