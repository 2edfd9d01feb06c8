#include <arpa/inet.h>
#include <yaml-cpp/yaml.h>

#include <optional>

#include "decoder/nflow/cached/samplerate.h"
#include "decoder/nflow/cached/userfile.h"

namespace ostrel::decoder::nflow::cached {
namespace {

bool IsIPAddress(const std::string& text) {
  uint8_t bytes[16];
  return inet_pton(AF_INET, text.c_str(), bytes) == 1 ||
         inet_pton(AF_INET6, text.c_str(), bytes) == 1;
}

// A plain (unquoted) scalar in one of the integer forms of YAML's core
// schema: decimal with an optional sign, 0o octal or 0x hexadecimal.
// `negative` tells a decimal below zero apart.
std::optional<uint64_t> Integer(const YAML::Node& node, bool& negative) {
  negative = false;
  if (!node.IsScalar() || node.Tag() != "?") return std::nullopt;
  std::string_view text = node.Scalar();
  int base = 10;
  if (text.starts_with("0x")) {
    base = 16;
    text.remove_prefix(2);
  } else if (text.starts_with("0o")) {
    base = 8;
    text.remove_prefix(2);
  } else if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  uint64_t value = 0;
  for (const char c : text) {
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return std::nullopt;
    }
    if (digit >= base) return std::nullopt;
    // Beyond 64 bits it is still an integer, just not a usable rate.
    if (value > (UINT64_MAX - static_cast<uint64_t>(digit)) / static_cast<uint64_t>(base)) {
      value = UINT64_MAX;
    } else {
      value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
    }
  }
  if (negative && value != 0) return value;
  negative = false;
  return value;
}

}  // namespace

std::expected<std::shared_ptr<SampleRate>, std::string> NewSampleRate(int64_t size, bool enabled,
                                                                     const std::string& path,
                                                                     Clock clock) {
  auto rates = std::make_shared<SampleRate>(size, std::move(clock));
  if (!enabled) return rates;
  const std::string kRead = "Could not read sample rate settings: ";
  auto text = ReadUserFile(path);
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
    if (!IsIPAddress(key)) {
      return std::unexpected("Provided sample rate key (" + key + ") is not an IP address!");
    }
    bool negative = false;
    const std::optional<uint64_t> rate = Integer(entry.second, negative);
    if (!rate) {
      return std::unexpected("Provided sample rate value for " + key + " is not an integer!");
    }
    // A negative rate would wrap to an enormous one, and 0 would zero every
    // scaled counter: neither is a sampling rate.
    if (negative || *rate < 1) {
      return std::unexpected("Provided sample rate value for " + key + " is below 1!");
    }
    rates->StoreNoExpire(key, *rate);
  }
  return rates;
}

}  // namespace ostrel::decoder::nflow::cached
