#pragma once

// The Elastic Common Schema view of a record: the constant attributes and
// the rules that move the collector's own keys to their ECS names.

#include <string_view>
#include <vector>

#include "outputs/schemamap/schemamap.h"
#include "record/record.h"

namespace ostrel::outputs::utils {

// The eight constant ECS attributes ("ecs.version", "agent.type", ...),
// built once and only read.
const record::Record& ECSAttrs();

// A new list of the 119 ECS rules, in their order (a later rule with the
// same target wins); "ruzu.duration" is converted from `precision` to "ns".
std::vector<schemamap::SchemaMap> GetECSMap(std::string_view precision);

// The rules of GetECSMap(precision) with their index, built once per
// precision word and shared, for callers that only read them.
const schemamap::SchemaMaps& SharedECSMap(std::string_view precision);

}  // namespace ostrel::outputs::utils
