/*
 * Turns a built-in template text and the output's settings into a checked index template.
 * BuildISMPolicy and BuildILMLifecycle make optional JSON fragments; GetIndexTemplate puts eight
 * values into the text, parses the result and reads the schema version out of it. The parsed tree
 * serves only for these checks, and the filled text itself is what the caller gets. Failures come
 * back as error strings.
 */
#include "outputs/search/indextemplate.h"

#include <nlohmann/json.hpp>

#include "outputs/search/templates_table.h"

namespace ostrel::outputs::search {

std::string BuildISMPolicy(std::string_view policy) {
  if (policy.empty()) return "";
  std::string out = "\"opendistro.index_state_management.policy_id\": \"";
  out.append(policy);
  // The fragment brings its own comma because another member follows it in the text; an empty
  // policy thus leaves no stray comma.
  out.append("\",");
  return out;
}

std::string BuildILMLifecycle(std::string_view lifecycle, std::string_view alias) {
  if (lifecycle.empty()) return "";
  std::string out = "\"lifecycle\": {\"name\": \"";
  out.append(lifecycle);
  out.push_back('"');
  if (!alias.empty()) {
    out.append(", \"rollover_alias\": \"");
    out.append(alias);
    out.push_back('"');
  }
  out.append("},");
  return out;
}

std::expected<IndexTemplate, std::string> GetIndexTemplate(
    bool ecs, int64_t shards, int64_t replicas, std::string_view refreshInterval,
    std::string_view codec, std::string_view pipelineDefault, std::string_view pipelineFinal,
    std::string_view lifecycleFill, std::string_view ismFill) {
  const std::string shardsText = std::to_string(shards);
  const std::string replicasText = std::to_string(replicas);
  // Filled in by position, so this order must match the order of the placeholders in both texts.
  const std::string_view fills[] = {ismFill, lifecycleFill,   shardsText,      replicasText,
                                    refreshInterval, codec, pipelineDefault, pipelineFinal};
  const std::string_view text = ecs ? data::kEcsTemplate : data::kTesselTemplate;
  auto document = std::make_shared<std::string>();
  document->reserve(text.size() + 256);
  // The search runs over the template text and not over the filled document, so a per-cent sign
  // inside a setting is never taken for a placeholder.
  size_t next = 0;
  size_t at = 0;
  // The texts hold exactly eight placeholders and no other per-cent sign.
  for (size_t mark; (mark = text.find('%', at)) != std::string_view::npos && next < 8;) {
    document->append(text.substr(at, mark - at));
    document->append(fills[next++]);
    // A placeholder is two characters long, the per-cent sign and one more.
    at = mark + 2;
  }
  document->append(text.substr(at));

  nlohmann::json parsed;
  try {
    parsed = nlohmann::json::parse(*document);
  } catch (const nlohmann::json::exception& e) {
    return std::unexpected(std::string(e.what()));
  }
  const auto mappings = parsed.find("mappings");
  if (mappings == parsed.end() || !mappings->is_object()) {
    return std::unexpected(std::string("the index template has no mappings"));
  }
  const auto meta = mappings->find("_meta");
  // The order matters: contains() comes before [], which on this non-const tree would insert a
  // null for a missing key.
  if (meta == mappings->end() || !meta->is_object() || !meta->contains("version") ||
      !(*meta)["version"].is_string()) {
    return std::unexpected(std::string("the index template has no mappings._meta.version"));
  }
  return IndexTemplate{std::move(document), (*meta)["version"].get<std::string>()};
}

std::expected<IndexTemplate, std::string> BuildIndexTemplate(
    bool ecs, int64_t shards, int64_t replicas, std::string_view refreshInterval,
    std::string_view codec, std::string_view pipelineDefault, std::string_view pipelineFinal,
    std::string_view lifecycleFill, std::string_view ismPolicy) {
  return GetIndexTemplate(ecs, shards, replicas, refreshInterval, codec, pipelineDefault,
                          pipelineFinal, lifecycleFill, BuildISMPolicy(ismPolicy));
}

}  // namespace ostrel::outputs::search
