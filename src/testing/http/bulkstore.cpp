/*
 * Plays a search store's bulk endpoint on top of the loopback Server. A body is split into action
 * and document lines, which become either parsed entries for a test to inspect or the store's
 * answer. The two store functions wrap this as handlers that a Server runs on the requests it
 * reads: one answers entry by entry, the other only counts action lines and parses no JSON.
 */
#include "testing/http/bulkstore.h"

#include <string>
#include <utility>

namespace ostrel::testing::http {

std::vector<Received> Bulks(Server& server) {
  std::vector<Received> out;
  // Requests() hands out a copy, so moving from it leaves the server's own record whole.
  for (Received& r : server.Requests()) {
    if (r.path == "/_bulk") out.push_back(std::move(r));
  }
  return out;
}

namespace {

// Calls `entry(action, document)` for each pair of lines of `body`; false
// when the body ends inside a pair.
template <typename Entry>
bool ForEachPair(std::string_view body, Entry entry) {
  // Only a pair whose two lines both end in a newline reaches `entry`: "A\nB\n" gives one pair,
  // "A\nB" gives none and returns false. The views point into the caller's body, so `entry` must
  // copy what it keeps.
  while (!body.empty()) {
    const size_t a = body.find('\n');
    const size_t d = a == body.npos ? body.npos : body.find('\n', a + 1);
    if (d == body.npos) return false;
    entry(body.substr(0, a), body.substr(a + 1, d - a - 1));
    body.remove_prefix(d + 1);
  }
  return true;
}

}  // namespace

std::vector<BulkEntry> BulkEntries(std::string_view body) {
  std::vector<BulkEntry> out;
  ForEachPair(body, [&out](std::string_view action, std::string_view document) {
    // Without exceptions, one bad line does not end the walk, and the entries after it keep their
    // places.
    out.push_back({nlohmann::json::parse(action, nullptr, false),
                   nlohmann::json::parse(document, nullptr, false)});
  });
  return out;
}

Reply AnswerBulk(std::string_view body, std::string_view refuse, std::atomic<bool>* wellFormed) {
  nlohmann::json items = nlohmann::json::array();
  bool errors = false;
  bool whole = ForEachPair(body, [&](std::string_view line, std::string_view doc) {
    const auto action = nlohmann::json::parse(line, nullptr, false);
    if (action.is_discarded() || !action.contains("index") ||
        nlohmann::json::parse(doc, nullptr, false).is_discarded()) {
      if (wellFormed != nullptr) *wellFormed = false;
    }
    const std::string index = action.is_discarded() ? "" : action["index"].value("_index", "");
    // Every text contains the empty one, so without the first test an empty `refuse` would refuse
    // each document.
    if (!refuse.empty() && doc.find(refuse) != std::string_view::npos) {
      errors = true;
      items.push_back({{"index",
                        {{"_index", index},
                         {"status", 400},
                         {"error",
                          {{"type", "mapper_parsing_exception"},
                           {"reason", "failed to parse field [app.name]"}}}}}});
    } else {
      items.push_back({{"index", {{"_index", index}, {"status", 201}}}});
    }
  });
  if (!whole && wellFormed != nullptr) *wellFormed = false;
  // The status is 200 even when documents were refused: a client learns of them from `errors` and
  // the items.
  return Reply{200, nlohmann::json{{"took", 1}, {"errors", errors}, {"items", items}}.dump()};
}

Server::Handler AcceptingStore() {
  return [](const Received& r) -> std::optional<Reply> {
    if (r.path == "/_bulk") return AnswerBulk(r.body, "");
    return Reply{200, R"({"acknowledged":true})"};
  };
}

Server::Handler CountingStore(std::shared_ptr<std::atomic<uint64_t>> entries) {
  return [entries = std::move(entries)](const Received& r) -> std::optional<Reply> {
    if (r.path != "/_bulk") return Reply{200, R"({"acknowledged":true})"};
    // Each entry is an action line, then its document: a record's keys,
    // never an action's.
    uint64_t actions = 0;
    std::string_view body = r.body;
    while (!body.empty()) {
      const size_t end = body.find('\n');
      const std::string_view line = body.substr(0, end);
      // Counted before the check for the end, so an action on a last line without a newline counts
      // too.
      if (line.starts_with(R"({"index":)") || line.starts_with(R"({"create":)")) ++actions;
      if (end == std::string_view::npos) break;
      body.remove_prefix(end + 1);
    }
    *entries += actions;
    return Reply{200, R"({"took":1,"errors":false,"items":[]})"};
  };
}

}  // namespace ostrel::testing::http
