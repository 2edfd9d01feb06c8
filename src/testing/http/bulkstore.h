#pragma once

// The bulk API of a search store, for the tests of the outputs that index
// into one: a bulk body is read as pairs of an action line and a document
// line, and every entry is answered with an item of its own.

#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "testing/http/server.h"

namespace ostrel::testing::http {

// The requests to "/_bulk" that `server` received, in order.
std::vector<Received> Bulks(Server& server);

// One entry of a bulk body; a line that is not JSON is a discarded value.
struct BulkEntry {
  nlohmann::json action;  // {"index":{"_index":"..."}}
  nlohmann::json document;
};
// The entries of `body`, in order; a last entry without its document line
// is left out.
std::vector<BulkEntry> BulkEntries(std::string_view body);

// The answer of a store to a bulk body: one item per entry naming its
// index, status 201, or 400 with a mapper_parsing_exception for a document
// that holds `refuse`. Sets `wellFormed` (when given) to false unless the
// body is whole pairs of an index action and a JSON document.
Reply AnswerBulk(std::string_view body, std::string_view refuse,
                 std::atomic<bool>* wellFormed = nullptr);

// A store that takes everything: bulk bodies answered by AnswerBulk,
// refusing nothing, and every other request acknowledged.
Server::Handler AcceptingStore();

// A store that takes everything without reading the documents, fast
// enough to stand behind a collector under load: the action lines of each
// bulk body are added to `entries`, and the answer says at its head that
// no item failed (so that it lists none); every other request is
// acknowledged. For a Server with wholeBodies on.
Server::Handler CountingStore(std::shared_ptr<std::atomic<uint64_t>> entries);

}  // namespace ostrel::testing::http
