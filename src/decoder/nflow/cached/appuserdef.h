#pragma once

// The user-defined applications: application names by address text and
// port, read once at start and only read afterwards, without a lock.

#include <cstdint>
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
  // absent.
  std::string_view Fetch(std::string_view address, uint64_t port) const;

  bool empty() const { return apps_.empty(); }

 private:
  std::unordered_map<std::string, Ports> apps_;
};

// The table of the user applications file when `enabled`, else an empty
// one. The file's reader is not part of this build yet: the table stays
// empty either way.
std::shared_ptr<const AppUserDef> NewAppUserDef(bool enabled, const std::string& path);

}  // namespace ostrel::decoder::nflow::cached
