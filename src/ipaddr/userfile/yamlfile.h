#pragma once

// Reading a user file: its path made absolute, its bytes, its YAML
// document, and the type a plain YAML scalar resolves to. The readers of
// the mapping, include/exclude and metadata files build their tables from
// what these return.

#include <yaml-cpp/yaml.h>

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

namespace ostrel::ipaddr::userfile {

// `path` made absolute against the working directory and cleaned (no "."
// or ".." parts, no doubled "/"); the error when the working directory
// cannot be read.
std::expected<std::string, std::string> MakeAbsolute(const std::string& path);

// The whole file; the error is the system's reason ("No such file or
// directory").
std::expected<std::string, std::string> ReadFile(const std::string& path);

// The one YAML document of `text` (a null node for an empty text); the
// error is the reader's message with its line and column.
std::expected<YAML::Node, std::string> ParseDocument(const std::string& text);

// What a scalar resolves to under the YAML core schema: a quoted scalar is
// always a string; a plain one is null ("", "~", "null"), a boolean
// ("true", "false"), an integer (decimal, "0x", "0o"), a float, or else a
// string.
enum class ScalarType { kNull, kBool, kInt, kFloat, kString };
ScalarType TypeOf(const YAML::Node& scalar);

// The value of a scalar of that type; nothing when it is of another type
// or out of range.
std::optional<bool> BoolOf(const YAML::Node& scalar);
std::optional<int64_t> IntOf(const YAML::Node& scalar);
std::optional<uint64_t> UintOf(const YAML::Node& scalar);
std::optional<double> FloatOf(const YAML::Node& scalar);

// The "line L, column C" of a node, for messages.
std::string Where(const YAML::Node& node);

}  // namespace ostrel::ipaddr::userfile
