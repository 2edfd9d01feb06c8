#include "decoder/nflow/cached/samplerate/samplerate_file.h"

#include <yaml-cpp/yaml.h>

#include <optional>

#include "decoder/nflow/cached/userfile/userfile.h"
#include "ipaddr/userfile/yamlfile.h"
#include "net/addr.h"

namespace ostrel::decoder::nflow::cached::samplerate {
std::expected<std::shared_ptr<SampleRate>, std::string> NewSampleRate(
    int64_t size, bool enabled, const std::string& path, const utils::clock::Clock& clock) {
  auto rates = std::make_shared<SampleRate>(size, clock);
  if (!enabled) return rates;
  const std::string kRead = "Could not read sample rate settings: ";
  auto text = userfile::ReadUserFile(path);
  if (!text) return std::unexpected(kRead + text.error());
  YAML::Node root;
  try {
    root = YAML::Load(*text);
  } catch (const YAML::Exception& e) {
    return std::unexpected(kRead + e.what());
  }
  if (root.IsNull()) return rates;
  if (!root.IsMap()) return std::unexpected(kRead + "the file is not a mapping of address to rate");
  for (const auto& entry : root) {
    const std::string key = entry.first.IsScalar() ? entry.first.Scalar() : std::string();
    if (!net::IPAddr::Parse(key)) {
      return std::unexpected("Provided sample rate key (" + key + ") is not an IP address!");
    }
    // A plain integer of YAML's core schema that fits 64 bits: one beyond
    // them would be taken as 2^64 - 1 and every scaled counter would wrap.
    // A negative rate would wrap as well. 0 is taken, as a rate learnt from
    // options data is.
    if (const auto number = ipaddr::userfile::IntOf(entry.second); number && *number < 0) {
      return std::unexpected("Provided sample rate value for " + key + " is negative!");
    }
    const std::optional<uint64_t> rate = ipaddr::userfile::UintOf(entry.second);
    if (!rate) {
      return std::unexpected("Provided sample rate value for " + key + " is not an integer!");
    }
    rates->StoreNoExpire(key, *rate);
  }
  return rates;
}

}  // namespace ostrel::decoder::nflow::cached::samplerate
