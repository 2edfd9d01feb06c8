/*
 * Runs one prepared health request, where an empty optional means healthy, and cuts text at a
 * separator character.
 */
#include "outputs/search/health.h"

namespace ostrel::outputs::search {

std::optional<std::string> performHealthCheck(
    const utils::httproundrobin::PerformHealthCheckParams& p) {
  auto response = p.HTTPClient->Do(p.HTTPRequest);
  if (!response) return std::move(response.error());
  if (response->status != 200) return "unexpected healthcheck status code - " + response->body;
  return std::nullopt;
}

std::vector<std::string> Split(std::string_view text, char at) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(at, start);
    // Pushed before the end test, so the last piece counts: "a,,b" gives "a", "", "b", and empty
    // text one empty piece.
    out.emplace_back(text.substr(start, end == std::string_view::npos ? text.npos : end - start));
    if (end == std::string_view::npos) return out;
    start = end + 1;
  }
}

}  // namespace ostrel::outputs::search
