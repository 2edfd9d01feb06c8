#pragma once

// An include/exclude file decides whether an address takes part in an
// enrichment:
//
//   include: {asn: [64512], cidr: [10.0.0.0/8, 192.0.2.1]}
//   exclude: {asn: [...], cidr: [...]}
//
// An address passes the include test when no include list holds an item,
// or when its AS number or one of the networks matches; then any match of
// an exclude list keeps it out. A file whose "asn" items are not all
// unsigned integers is refused whole; a "cidr" item that is neither an
// address nor a network is skipped alone.

#include <chrono>
#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "ipaddr/userfile/filestate.h"
#include "ipaddr/userfile/network.h"
#include "logger/logger.h"
#include "utils/clock/clock.h"

namespace ostrel::ipaddr::inclexcl {

// The include/exclude test that other enrichers hold.
class InclExcler {
 public:
  virtual ~InclExcler() = default;
  // Whether `address` (its text) with the AS number `asn` (0: none known,
  // compared like any other) takes part; false for a text that is no
  // address.
  virtual bool IsIncluded(std::string_view address, uint64_t asn) const = 0;
};

class InclExcl : public InclExcler {
 public:
  // Reads `path` now (an empty path: no file, every address is included)
  // and re-reads it every `period` of `clock` when that is above 0. A
  // failed read is logged and leaves the lists empty; the error is only
  // that of making the path absolute.
  static std::expected<std::unique_ptr<InclExcl>, std::string> New(
      const logger::Logger& log, const std::string& path, std::chrono::nanoseconds period,
      const utils::clock::Clock& clock = utils::clock::System());

  bool IsIncluded(std::string_view address, uint64_t asn) const override;

  // Reads the file again now, as the re-reader does; the reader's error.
  std::expected<void, std::string> Load();

  const std::string& file() const { return state_.file; }

 private:
  struct Lists {
    std::unordered_set<uint64_t> inclAsns, exclAsns;
    std::unordered_set<userfile::Network, userfile::NetworkHash> inclCidrs, exclCidrs;
  };

  explicit InclExcl(const logger::Logger& log) : log_(log) {}

  const logger::Logger& log_;
  // The four lists of one read are swapped in together.
  userfile::FileState<Lists> state_;
};

}  // namespace ostrel::ipaddr::inclexcl
