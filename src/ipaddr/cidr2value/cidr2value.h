#pragma once

// The address mapping file: a YAML mapping from IP addresses and networks
// (CIDR notation) to texts. An address entry wins over every network that
// contains the address; among networks the longest prefix wins. The file
// is read whole into memory and, with a period, re-read: a good read
// replaces the tables whole, a failed one leaves those in force.

#include <chrono>
#include <expected>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ipaddr/userfile/filestate.h"
#include "ipaddr/userfile/network.h"
#include "logger/logger.h"
#include "utils/clock/clock.h"

namespace ostrel::ipaddr::cidr2value {

// The address mapping test that other enrichers hold.
class Mapper {
 public:
  virtual ~Mapper() = default;
  // The mapped text of `address` (its standard text form), or the empty text.
  virtual std::string Fetch(std::string_view address) const = 0;
};

class Mappings : public Mapper {
 public:
  // Reads `path` now (an empty path: no file, every Fetch is empty) and
  // re-reads it every `period` of `clock` when that is above 0. A failed
  // read is logged and leaves the tables empty; the error is only that of
  // making the path absolute.
  static std::expected<std::unique_ptr<Mappings>, std::string> New(
      const logger::Logger& log, const std::string& path, std::chrono::nanoseconds period,
      const utils::clock::Clock& clock = utils::clock::System());

  std::string Fetch(std::string_view address) const override;

  // Reads the file again now, as the re-reader does; the error text as it
  // is logged.
  std::expected<void, std::string> Load();

  const std::string& file() const { return state_.file; }

 private:
  struct Tables {
    struct Hash {
      using is_transparent = void;
      size_t operator()(std::string_view text) const noexcept {
        return std::hash<std::string_view>{}(text);
      }
    };
    // Address texts exactly as the file writes them.
    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> addrs;
    // Longest prefix first.
    std::vector<std::pair<userfile::Network, std::string>> cidrs;
  };

  explicit Mappings(const logger::Logger& log) : log_(log) {}

  const logger::Logger& log_;
  userfile::FileState<Tables> state_;
};

}  // namespace ostrel::ipaddr::cidr2value
