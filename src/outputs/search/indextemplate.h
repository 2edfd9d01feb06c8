#pragma once

// The index template document of the search outputs: the built-in text of
// the record schema, filled with the output's settings, checked to be JSON,
// and the schema version it names, which index and template names carry.

#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <string_view>

namespace ostrel::outputs::search {

struct IndexTemplate {
  // The filled text, byte for byte as it goes to the store; shared so that
  // every try of an upload sends it without a copy.
  std::shared_ptr<const std::string> document;
  std::string version;  // "1.3", or "1.7-1.3" for ECS
};

// `"opendistro.index_state_management.policy_id": "<policy>",`, or nothing
// when the policy is empty.
std::string BuildISMPolicy(std::string_view policy);

// `"lifecycle": {"name": "<lifecycle>"},`, with `, "rollover_alias":
// "<alias>"` after the name when the alias is not empty; nothing when the
// lifecycle is empty (an alias alone is not used).
std::string BuildILMLifecycle(std::string_view lifecycle, std::string_view alias);

// The built-in text of the ECS or the own schema with its eight fill-ins,
// each inserted verbatim, without JSON escaping; then parsed. A text that is
// not JSON (a setting holding a double quote, say) fails with the parser's
// error; so does one without a text at mappings._meta.version.
std::expected<IndexTemplate, std::string> GetIndexTemplate(
    bool ecs, int64_t shards, int64_t replicas, std::string_view refreshInterval,
    std::string_view codec, std::string_view pipelineDefault, std::string_view pipelineFinal,
    std::string_view lifecycleFill, std::string_view ismFill);

// GetIndexTemplate with the ISM fill-in built from the policy name.
std::expected<IndexTemplate, std::string> BuildIndexTemplate(
    bool ecs, int64_t shards, int64_t replicas, std::string_view refreshInterval,
    std::string_view codec, std::string_view pipelineDefault, std::string_view pipelineFinal,
    std::string_view lifecycleFill, std::string_view ismPolicy);

}  // namespace ostrel::outputs::search
