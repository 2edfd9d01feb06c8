/*
 * Finds the items a search store refused in its answer to a bulk request and logs them. A cheap
 * text search at the head of the answer comes first; only when that does not show success is the
 * whole body parsed as JSON.
 */
#include "outputs/search/bulkresponse.h"

#include <nlohmann/json.hpp>

namespace ostrel::outputs::search {

bool BulkResponseWithoutErrors(std::string_view body) {
  // The store writes "took" and "errors" ahead of the items.
  const size_t items = body.find("\"items\"");
  // Without items the position is npos and the head is the whole body. The cut keeps text inside
  // an item from being taken for the flag.
  const std::string_view head = body.substr(0, items);
  const size_t at = head.find("\"errors\"");
  if (at == std::string_view::npos) return false;
  // 8 is the length of the key with its quotes.
  size_t i = at + 8;
  while (i < head.size() && (head[i] == ' ' || head[i] == ':' || head[i] == '\n')) ++i;
  return head.substr(i, 5) == "false";
}

std::expected<std::vector<BulkResponseItem>, std::string> ParseBulkResponse(std::string_view body) {
  // With exceptions off, bad JSON yields a discarded value.
  nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    return std::unexpected(std::string("error parsing response body: not a JSON object"));
  }
  const auto items = parsed.find("items");
  if (items == parsed.end() || !items->is_array()) {
    return std::unexpected(std::string("error parsing response body: no items"));
  }
  std::vector<BulkResponseItem> out;
  out.reserve(items->size());
  for (const nlohmann::json& entry : *items) {
    BulkResponseItem item;
    if (entry.is_object() && !entry.empty()) {
      // An entry wraps its result in an object keyed by the action, so the first member's value is
      // taken whatever its key.
      const nlohmann::json& result = entry.begin().value();
      if (result.is_object()) {
        if (const auto index = result.find("_index"); index != result.end() && index->is_string()) {
          item.index = index->get<std::string>();
        }
        if (const auto status = result.find("status");
            status != result.end() && status->is_number_integer()) {
          item.status = status->get<long>();
        }
        if (const auto error = result.find("error"); error != result.end()) {
          if (error->is_object()) {
            item.errorType = error->value("type", "");
            item.errorReason = error->value("reason", "");
            if (item.errorType.empty()) item.errorType = "error";
          } else if (error->is_string()) {
            item.errorType = "error";
            item.errorReason = error->get<std::string>();
          }
        }
      }
    }
    // Entries of another shape are added with default fields, which keeps positions in step with
    // the answer.
    out.push_back(std::move(item));
  }
  return out;
}

void LogFailedItems(std::string_view body, const logger::Logger& log, std::string_view message,
                    std::string_view code) {
  if (BulkResponseWithoutErrors(body)) return;
  auto items = ParseBulkResponse(body);
  if (!items) return;
  using logger::Field;
  for (const BulkResponseItem& item : *items) {
    if (!Failed(item)) continue;
    log.Error(message, {Field::Str("code", code), Field::Str("type", item.errorType),
                        Field::Str("reason", item.errorReason)});
  }
}

}  // namespace ostrel::outputs::search
