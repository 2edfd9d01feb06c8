#pragma once

// The side prefixes of record keys, between which the client and server
// step copies: which side a key is of, and the name a copy gives it. The
// step and the plans that bind it ahead spell them here alike.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "decoder/nflow/types.h"

namespace ostrel::decoder::nflow::enrich {

enum class Side : uint8_t { kNone, kSrc, kDst, kClient, kServer };

// Whether `key` starts with `prefix`: for a prefix of 8 to 16 bytes two
// word compares, as every key of every record is asked.
inline bool HasPrefix(std::string_view key, std::string_view prefix) {
  if (key.size() < prefix.size()) return false;
  if (prefix.size() < 8 || prefix.size() > 16) return key.starts_with(prefix);
  const auto word = [](const char* at) {
    uint64_t w;
    std::memcpy(&w, at, 8);
    return w;
  };
  const size_t n = prefix.size();
  return word(key.data()) == word(prefix.data()) &&
         word(key.data() + n - 8) == word(prefix.data() + n - 8);
}

// The side prefix `key` starts with.
inline Side KeySide(std::string_view key) {
  if (HasPrefix(key, "ruzu.src.")) return Side::kSrc;
  if (HasPrefix(key, "ruzu.dst.")) return Side::kDst;
  if (HasPrefix(key, "ruzu.client.")) return Side::kClient;
  if (HasPrefix(key, "ruzu.server.")) return Side::kServer;
  return Side::kNone;
}

// The key that a copy of `key`, whose side prefix is its first `from`
// bytes, writes: the same rest under the prefix `to`, interned.
inline Key CopiedKey(Key key, size_t from, std::string_view to) {
  const std::string_view rest = key.substr(from);
  char room[256];
  if (to.size() + rest.size() > sizeof room) return InternKey(std::string(to).append(rest));
  std::memcpy(room, to.data(), to.size());
  std::memcpy(room + to.size(), rest.data(), rest.size());
  return InternKey(std::string_view(room, to.size() + rest.size()));
}

}  // namespace ostrel::decoder::nflow::enrich
