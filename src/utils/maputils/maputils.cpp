/*
 * Copies and merges flat records, and expands dotted keys into nested maps, reporting key
 * conflicts as error text.
 */
#include "utils/maputils/maputils.h"

#include <string_view>

namespace ostrel::utils::maputils {

Record Copy(const Record& src) {
  return src;
}

Record Copy(const Record* src) {
  return src != nullptr ? *src : Record();
}

void UpdateStr(Record& dst, const Record& src) {
  // Without this, Set would run on the record being iterated.
  if (&dst == &src) return;
  for (const auto& [key, value] : src) dst.Set(key, value);
}

std::expected<NestedMap, std::string> DotMapToNest(const Record& record) {
  NestedMap result;
  for (const auto& [key, value] : record) {
    NestedMap* current = &result;
    size_t start = 0;
    for (size_t dot = key.find('.'); dot != std::string_view::npos;
         start = dot + 1, dot = key.find('.', start)) {
      const std::string_view part = key.substr(start, dot - start);
      auto found = current->find(part);
      if (found == current->end()) {
        // Missing levels are created on the way: a.b.c makes a and b, then stores the value under
        // c.
        found = current->emplace(std::string(part), NestedValue{NestedMap{}}).first;
      }
      auto* inner = std::get_if<NestedMap>(&found->second.node);
      if (inner == nullptr) {
        // Reached when a plain value a came before a.b; the message names only the prefix a.
        return std::unexpected("key=" + std::string(key.substr(0, dot)) + " is not an object");
      }
      current = inner;
    }
    const std::string_view last = key.substr(start);
    // Also catches the reverse order, a.b first and then a.
    if (current->contains(last)) {
      return std::unexpected("key=" + std::string(key) + " already exists");
    }
    current->emplace(std::string(last), NestedValue{value});
  }
  return result;
}

}  // namespace ostrel::utils::maputils
