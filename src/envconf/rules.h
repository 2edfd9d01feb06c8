#pragma once

// The built-in validation rules: parsing of rule lists and their checks.

#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "envconf/core.h"

namespace ostrel::envconf::detail {

// Splits a rule list ("required_if=Enable true,min=0") into its rules, in
// order; an empty list has no rules. Tags are not resolved here.
std::expected<std::vector<Rule>, std::string> SplitRules(std::string_view text);

// Recognises a built-in tag and converts its parameter for field `index` of
// `fields`; a parameter that does not fit is kept in `param_error`.
void PrepareBuiltin(Rule& rule, size_t index, const std::vector<FieldInfo>& fields);

// Whether `values[index]` passes the built-in `rule` (values in field order).
bool RunBuiltin(const Rule& rule, size_t index, const std::vector<Value>& values);

// The length of the valid UTF-8 sequence at `text[i]`, 0 when it is invalid.
size_t Utf8SequenceLength(std::string_view text, size_t i);
// The number of characters (code points; each invalid byte counts as one).
size_t CountCharacters(std::string_view text);

// Whether `text` is an IPv4 address (dotted decimal) or an IPv6 address text.
bool IsIPAddress(std::string_view text);

}  // namespace ostrel::envconf::detail
