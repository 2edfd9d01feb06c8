#pragma once

// MaxMind DB files written by tests: a search tree over the networks given,
// a data section with each network's record and the metadata a reader
// needs. Enough for a handful of networks that do not overlap; nothing here
// is meant for real databases.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace ostrel::testing::mmdb {

struct Value;
using Map = std::vector<std::pair<std::string, Value>>;

// A data-section value: a text, a double, an unsigned 32-bit number or a
// map of them.
struct Value {
  std::variant<std::string, double, uint32_t, std::shared_ptr<Map>> v;

  Value(std::string text) : v(std::move(text)) {}  // NOLINT
  Value(const char* text) : v(std::string(text)) {}  // NOLINT
  Value(double number) : v(number) {}                // NOLINT
  Value(uint32_t number) : v(number) {}              // NOLINT
  Value(Map map) : v(std::make_shared<Map>(std::move(map))) {}  // NOLINT
};

struct Network {
  std::string cidr;  // "203.0.113.0/24" or "2001:db8::/32"
  Value record;
};

struct Metadata {
  std::string database_type;
  std::vector<std::string> languages = {"en"};
};

// The bytes of a database (an IPv6 tree; IPv4 networks sit under ::/96, where
// readers look IPv4 addresses up). Throws std::invalid_argument on a
// malformed or overlapping network.
std::string Write(const Metadata& metadata, const std::vector<Network>& networks);

// Writes those bytes to `path`, replacing the file whole (a new file renamed
// over the old one, as database updaters do).
void WriteFile(const std::string& path, const Metadata& metadata,
               const std::vector<Network>& networks);

}  // namespace ostrel::testing::mmdb
