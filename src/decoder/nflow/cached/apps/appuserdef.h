#pragma once

// The user-defined applications: application names by address text and
// port, read once at start and only read afterwards, without a lock.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ostrel::decoder::nflow::cached::apps {

class AppUserDef {
 public:
  using Ports = std::unordered_map<uint64_t, std::string>;

  AppUserDef() = default;
  explicit AppUserDef(std::unordered_map<std::string, Ports> apps) : apps_(std::move(apps)) {}

  // The application name for `address` and `port`; empty when either is
  // absent. Keys are compared as the file wrote them.
  std::string_view Fetch(std::string_view address, uint64_t port) const {
    auto found = apps_.find(std::string(address));
    if (found == apps_.end()) return {};
    auto name = found->second.find(port);
    return name == found->second.end() ? std::string_view() : std::string_view(name->second);
  }

  bool empty() const { return apps_.empty(); }

 private:
  std::unordered_map<std::string, Ports> apps_;
};

}  // namespace ostrel::decoder::nflow::cached::apps
