#pragma once

// The user metadata file: a YAML mapping whose keys are IP addresses,
// networks ("10.0.0.0/8") or ranges of two addresses joined by one "-"
// ("10.1.0.0-10.1.255.255"), each with
//
//   name: db            -> "ip.subnet.name"
//   tags: [a, b]        -> "ip.subnet.tags"
//   vlan: 20            -> "vlan.tag.id"
//   internal: true      -> "isInternal"
//   metadata: {k: v}    -> every key as written, with its YAML value
//
// An address's answer is layered: every network that contains it, then
// every range, then its exact address entry, each layer replacing the keys
// of the one before, but "ip.subnet.tags", whose lists add up in that
// order. Within a layer a narrower network (or range) wins over a wider
// one. A metadata value that is a mapping becomes one key per leaf, its
// path joined with dots ("owner: {team: x}" is "owner.team"), which the
// outputs unfold back into the same nesting.
//
// The file is read at start, where any problem fails the start-up, and
// re-read on a period, where a problem is logged and the tables in force
// stay.

#include <array>
#include <chrono>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ipaddr/enrichipaddr/source.h"
#include "ipaddr/userfile/filestate.h"
#include "ipaddr/userfile/network.h"
#include "logger/logger.h"
#include "utils/clock/clock.h"

namespace ostrel::ipaddr::udm {

using enrichipaddr::AttrMap;

class Metadata : public enrichipaddr::Source {
 public:
  // Reads `path` when it is set (an empty path: no file, every answer is
  // empty) and re-reads it every `period` of `clock` when that is above 0.
  // `enabled` is only recorded: the service decides whether to ask.
  static std::expected<std::unique_ptr<Metadata>, std::string> New(
      const logger::Logger& log, bool enabled, const std::string& path,
      std::chrono::nanoseconds period, const utils::clock::Clock& clock = utils::clock::System());

  // The merged attributes of `address`, or nothing when no entry applies or
  // the text is no address. `asn` is not used.
  std::optional<AttrMap> Fetch(std::string_view address, uint64_t asn) override;

  // Reads the file again now, as the re-reader does.
  std::expected<void, std::string> Load();

  bool enabled() const { return enabled_; }
  const std::string& file() const { return state_.file; }

 private:
  using Entry = std::shared_ptr<const AttrMap>;
  struct Range {
    std::array<uint8_t, 16> from{};  // both ends in their 16-byte forms
    std::array<uint8_t, 16> to{};
    bool Contains(const std::array<uint8_t, 16>& address) const;
  };
  struct Tables {
    struct Hash {
      using is_transparent = void;
      size_t operator()(std::string_view text) const noexcept {
        return std::hash<std::string_view>{}(text);
      }
    };
    // Widest first, so that a narrower one, met later, wins.
    std::vector<std::pair<userfile::Network, Entry>> cidrs;
    std::vector<std::pair<Range, Entry>> ranges;
    // Address texts exactly as the file writes them.
    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> addrs;
  };

  Metadata(const logger::Logger& log, bool enabled) : log_(log), enabled_(enabled) {}
  std::expected<void, std::string> loadYamlData(const std::string& bytes);

  const logger::Logger& log_;
  const bool enabled_;
  // The three tables of one read are swapped in together.
  userfile::FileState<Tables> state_;
};

}  // namespace ostrel::ipaddr::udm
