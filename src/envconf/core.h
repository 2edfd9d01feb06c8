#pragma once

// The parsed form of a field table, shared by the loader's steps.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "envconf/envconf.h"

namespace ostrel::envconf::detail {

enum class Builtin { kNone, kRequired, kRequiredIf, kRequiredWith, kMin, kMax, kOneOf, kIP };

// A rule parameter converted once for the field it applies to; texts are owned.
using Operand = std::variant<bool, int64_t, uint64_t, double, std::string>;

struct Rule {
  std::string tag;
  std::string param;
  Builtin builtin = Builtin::kNone;
  // Why the parameter of a built-in rule is unusable; reported only when the
  // built-in rule would run (an extra rule of the same tag takes precedence).
  std::string param_error;
  // required_if: (field, value) pairs that must all hold; required_with: the
  // fields, with no value.
  std::vector<std::pair<size_t, Operand>> conditions;
  Operand bound;               // min, max
  std::vector<Operand> words;  // oneof
};

struct FieldInfo {
  std::string name;
  bool has_env = false;
  std::string env;
  bool has_default = false;
  std::string def;
  Kind kind = Kind::kString;
  std::vector<Rule> rules;
};

struct Core {
  std::string type_name;
  std::vector<FieldInfo> fields;
  // The first fault of the declaration itself, found when the table was built.
  std::string shape_error;
};

}  // namespace ostrel::envconf::detail
