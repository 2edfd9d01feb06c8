#pragma once

// The answer of a search store to a bulk request: which items it refused
// and why. A request answered 200 may still have lost some of its items.

#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "logger/logger.h"

namespace ostrel::outputs::search {

// One item's entry in the answer to a bulk request.
struct BulkResponseItem {
  std::string index;
  long status = 0;
  std::string errorType;  // empty: no error object
  std::string errorReason;
};

// The items of a bulk answer, in request order. Fails on a body that is not
// a bulk answer.
std::expected<std::vector<BulkResponseItem>, std::string> ParseBulkResponse(std::string_view body);
// True when the answer says at its head that no item failed, so that its
// items need not be read.
bool BulkResponseWithoutErrors(std::string_view body);
// An item the store did not index: an error object, or a status above 201.
inline bool Failed(const BulkResponseItem& item) {
  return !item.errorType.empty() || item.status > 201;
}

// Logs at error `message` with `code` and the item's "type" and "reason"
// for every item the answer reports as not indexed; an answer that cannot
// be read logs nothing.
void LogFailedItems(std::string_view body, const logger::Logger& log, std::string_view message,
                    std::string_view code);

}  // namespace ostrel::outputs::search
