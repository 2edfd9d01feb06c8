#pragma once

// The user-defined applications: application names by address text and
// port, read once at start and only read afterwards, without a lock.

#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ostrel::decoder::nflow::cached {

class AppUserDef {
 public:
  using Ports = std::unordered_map<uint64_t, std::string>;

  AppUserDef() = default;
  explicit AppUserDef(std::unordered_map<std::string, Ports> apps) : apps_(std::move(apps)) {}

  // The application name for `address` and `port`; empty when either is
  // absent. Keys are compared as the file wrote them.
  std::string_view Fetch(std::string_view address, uint64_t port) const;

  bool empty() const { return apps_.empty(); }

 private:
  std::unordered_map<std::string, Ports> apps_;
};

// The table of the user applications file (YAML: address -> port -> name)
// when `enabled`, else an empty one. Fails with the text that start-up
// prints before it stops: "Could not read user defined apps: <reason>" for
// a file that cannot be read or is not that shape, "Provided user defined
// app key (<key>) is not an IP address!" for a key that is no address.
std::expected<std::shared_ptr<const AppUserDef>, std::string> NewAppUserDef(
    bool enabled, const std::string& path);

}  // namespace ostrel::decoder::nflow::cached
