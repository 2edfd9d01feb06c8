#pragma once

// What the two search outputs do alike with their nodes: read the list of
// addresses and tell a healthy node from a failing one.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "outputs/utils/httproundrobin/httproundrobin.h"

namespace ostrel::outputs::search {

// Healthy on a 200 answer; otherwise the request's error, or "unexpected
// healthcheck status code - " and the answer's body.
std::optional<std::string> performHealthCheck(
    const utils::httproundrobin::PerformHealthCheckParams& p);

// The pieces of `text` between each `at`, empty ones kept.
std::vector<std::string> Split(std::string_view text, char at);

}  // namespace ostrel::outputs::search
