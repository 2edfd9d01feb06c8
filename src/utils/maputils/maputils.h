#pragma once

// Helpers for flat maps of dotted keys (records): copying, merging and
// unfolding into nested maps. They need of a map only that it iterates as
// (key, value) pairs and has Set(key, value), so they sit below the record
// model instead of depending on it.

#include <expected>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace ostrel::utils::maputils {

template <typename V>
struct BasicNestedValue;

// The unfolded form of a map of values V: names to values or to further
// maps, sorted by name in byte order. Lookups take any string_view.
template <typename V>
using BasicNestedMap = std::map<std::string, BasicNestedValue<V>, std::less<>>;

// One entry of a BasicNestedMap: a value or a nested map.
template <typename V>
struct BasicNestedValue {
  std::variant<V, BasicNestedMap<V>> node;

  bool operator==(const BasicNestedValue&) const = default;
};

// The value type of a flat map.
template <typename Map>
using ValueOf = std::decay_t<decltype(std::declval<const Map&>().begin()->second)>;

// A new map holding every key of `src` with the same value.
template <typename Map>
Map Copy(const Map& src) {
  return src;
}
// As above; an absent map gives an empty one.
template <typename Map>
Map Copy(const Map* src) {
  return src != nullptr ? *src : Map();
}

// Sets every key of `src` into `dst` with the value of `src`, replacing what
// `dst` held under that key; keys of `dst` that `src` lacks stay.
template <typename Map>
void UpdateStr(Map& dst, const Map& src) {
  if (&dst == &src) return;
  for (const auto& [key, value] : src) dst.Set(key, value);
}

// Unfolds dotted keys into nested maps: "a.b.c" becomes {"a": {"b": {"c": v}}}.
// A key is split at every "." and empty parts are names like any other ("a."
// gives {"a": {"": v}}). Fails when a key names a value that another key
// needs as a map, with "key=<parts walked so far> is not an object" or
// "key=<whole key> already exists", whichever of the two keys comes first in
// the map's order. The map is not changed.
template <typename Map>
std::expected<BasicNestedMap<ValueOf<Map>>, std::string> DotMapToNest(const Map& record) {
  using Nested = BasicNestedMap<ValueOf<Map>>;
  using Entry = BasicNestedValue<ValueOf<Map>>;
  Nested result;
  for (const auto& [key_, value] : record) {
    const std::string_view key = key_;
    Nested* current = &result;
    size_t start = 0;
    for (size_t dot = key.find('.'); dot != std::string_view::npos;
         start = dot + 1, dot = key.find('.', start)) {
      const std::string_view part = key.substr(start, dot - start);
      auto found = current->find(part);
      if (found == current->end()) {
        found = current->emplace(std::string(part), Entry{Nested{}}).first;
      }
      auto* inner = std::get_if<Nested>(&found->second.node);
      if (inner == nullptr) {
        return std::unexpected("key=" + std::string(key.substr(0, dot)) + " is not an object");
      }
      current = inner;
    }
    const std::string_view last = key.substr(start);
    if (current->contains(last)) {
      return std::unexpected("key=" + std::string(key) + " already exists");
    }
    current->emplace(std::string(last), Entry{value});
  }
  return result;
}

}  // namespace ostrel::utils::maputils
