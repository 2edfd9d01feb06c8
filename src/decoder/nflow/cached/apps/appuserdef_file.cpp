/*
 * Turns the user applications YAML into a table that is const once built. The text is read whole
 * and parsed into nested maps, and only then are the address keys checked; a failure at any stage
 * returns its message and no table.
 */
#include "decoder/nflow/cached/apps/appuserdef_file.h"

#include <vector>

#include <yaml-cpp/yaml.h>

#include "decoder/nflow/cached/userfile/userfile.h"
#include "net/addr.h"

namespace ostrel::decoder::nflow::cached::apps {
namespace {

constexpr std::string_view kReadFailure = "Could not read user defined apps: ";

}  // namespace

std::expected<std::shared_ptr<const AppUserDef>, std::string> NewAppUserDef(
    bool enabled, const std::string& path) {
  if (!enabled) return std::make_shared<const AppUserDef>();
  auto text = userfile::ReadUserFile(path);
  if (!text) return std::unexpected(std::string(kReadFailure) + text.error());

  std::unordered_map<std::string, AppUserDef::Ports> apps;
  std::vector<std::string> keys;  // in the file's order, for the first bad one
  try {
    const YAML::Node root = YAML::Load(*text);
    // An empty document loads as null and gives an empty table, not an error.
    if (!root.IsNull() && !root.IsMap()) {
      throw YAML::TypedBadConversion<std::map<std::string, AppUserDef::Ports>>(root.Mark());
    }
    for (const auto& address : root) {
      keys.push_back(address.first.as<std::string>());
      AppUserDef::Ports& ports = apps[keys.back()];
      const YAML::Node& names = address.second;
      // An address with nothing under it is accepted and keeps an empty port map, so its lookups
      // find no name.
      if (names.IsNull()) continue;
      if (!names.IsMap()) throw YAML::TypedBadConversion<AppUserDef::Ports>(names.Mark());
      for (const auto& port : names) {
        ports[port.first.as<uint64_t>()] = port.second.as<std::string>();
      }
    }
  } catch (const YAML::Exception& error) {
    return std::unexpected(std::string(kReadFailure) + error.what());
  }
  // Runs after the whole parse, so a malformed port further down is reported before a bad address
  // above it.
  for (const std::string& address : keys) {
    if (!net::IPAddr::Parse(address)) {
      return std::unexpected("Provided user defined app key (" + address +
                             ") is not an IP address!");
    }
  }
  return std::make_shared<const AppUserDef>(std::move(apps));
}

}  // namespace ostrel::decoder::nflow::cached::apps
