/*
 * Limits how much of a bulk answer is read, and sends the request, logging refused items of a 2xx
 * answer before handing the answer back unchanged. Transport errors are returned without logging.
 */
#include "outputs/search/bulkrequest.h"

#include <algorithm>

#include "outputs/search/bulkresponse.h"

namespace ostrel::outputs::search {

size_t BulkAnswerBound(const std::string* body) {
  const size_t lines = body ? static_cast<size_t>(std::count(body->begin(), body->end(), '\n')) : 0;
  // Four lines, or two entries, allow 64 KiB + 3 KiB = 67 KiB; 256 MiB is the ceiling.
  return std::min<size_t>(256 << 20, 64 * 1024 + (lines / 2 + 1) * 1024);
}

std::expected<ostrel::utils::http::Response, std::string> PerformBulkRequest(
    const utils::httproundrobin::PerformRequestParams& p, const BulkLines& lines) {
  auto response = p.HTTPClient->Do(p.HTTPRequest);
  if (!response) return std::unexpected(std::move(response.error()));
  const logger::Logger& log = p.Logger != nullptr ? *p.Logger : logger::L();
  if (log.Enabled(logger::Level::kDebug)) {
    log.Debug(std::string(lines.label) + " performRequest response - " + response->body);
  }
  if (response->status >= 200 && response->status <= 299) {
    LogFailedItems(response->body, log, lines.failedItem, lines.code);
  }
  return response;
}

}  // namespace ostrel::outputs::search
