#pragma once

// What the two search outputs do alike with a bulk request on the batched
// HTTP framework: bound the answer they read, and send it so that the
// items the store refused inside a 2xx answer are not lost without a word.

#include <cstddef>
#include <expected>
#include <string>
#include <string_view>

#include "outputs/utils/httproundrobin/httproundrobin.h"
#include "utils/http/client.h"

namespace ostrel::outputs::search {

// The most of the answer to the bulk body `body` (null: none) that is
// read: the store lists every entry, and an entry is two lines.
size_t BulkAnswerBound(const std::string* body);

// What a bulk request's sending logs: at debug level the answer's body
// after "<label> performRequest response - ", and at error every refused
// item as `failedItem` with `code`.
struct BulkLines {
  std::string_view label;
  std::string_view failedItem;
  std::string_view code;
};

// Sends a bulk request and returns its answer for the framework to judge
// by its status.
std::expected<ostrel::utils::http::Response, std::string> PerformBulkRequest(
    const utils::httproundrobin::PerformRequestParams& p, const BulkLines& lines);

}  // namespace ostrel::outputs::search
