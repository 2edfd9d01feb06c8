#pragma once

#include <expected>
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "decoder/nflow/record.h"

namespace ostrel::utils::maputils {

using decoder::nflow::Record;
using decoder::nflow::Value;

struct NestedValue;

// The unfolded form of a record: names to values or to further maps, sorted
// by name in byte order. Lookups take any string_view.
using NestedMap = std::map<std::string, NestedValue, std::less<>>;

// One entry of a NestedMap: a record value or a nested map.
struct NestedValue {
  std::variant<Value, NestedMap> node;

  bool operator==(const NestedValue&) const = default;
};

// A new record holding every key of `src` with the same value.
Record Copy(const Record& src);
// As above; an absent record gives an empty one.
Record Copy(const Record* src);

// Sets every key of `src` into `dst` with the value of `src`, replacing what
// `dst` held under that key; keys of `dst` that `src` lacks stay.
void UpdateStr(Record& dst, const Record& src);

// Unfolds dotted keys into nested maps: "a.b.c" becomes {"a": {"b": {"c": v}}}.
// A key is split at every "." and empty parts are names like any other ("a."
// gives {"a": {"": v}}). Fails when a key names a value that another key
// needs as a map, with "key=<parts walked so far> is not an object" or
// "key=<whole key> already exists", whichever of the two keys comes first in
// the record's order. The record is not changed.
std::expected<NestedMap, std::string> DotMapToNest(const Record& record);

}  // namespace ostrel::utils::maputils
