#include "outputs/utils/entries/entries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ostrel::outputs::utils::entries {
namespace {

using record::Record;
using record::RecordBatch;

// An entry of "n=<n>"; a record marked bad fails after writing half of it.
bool Encode(std::string& out, Record& record, jsonenc::RecordEncoder&) {
  const record::Value* n = record.Get("n");
  out.append("n=");
  if (record.Get("bad") != nullptr) return false;
  out.append(std::to_string(*n->If<uint64_t>()));
  return true;
}

std::vector<std::string> All(std::string_view text) {
  std::vector<std::string> entries;
  ForEach(text, [&](std::string_view e) {
    entries.emplace_back(e);
    return true;
  });
  return entries;
}

RecordBatch Numbered(const std::vector<int>& ns) {
  RecordBatch records;
  for (int n : ns) {
    Record r{{"n", static_cast<uint64_t>(n < 0 ? -n : n)}};
    if (n < 0) r.Set("bad", true);
    records.push_back(std::move(r));
  }
  return records;
}

TEST(Append, EachRecordIsOneEntryInOrderAndAFailedOneLeavesNothing) {
  struct Case {
    std::string name;
    std::vector<int> records;  // negative: the record fails
    std::vector<std::string> entries;
  };
  const std::vector<Case> cases = {
      {"None", {}, {}},
      {"All", {1, 22, 333}, {"n=1", "n=22", "n=333"}},
      {"FirstFails", {-1, 2}, {"n=2"}},
      {"MiddleFails", {1, -2, 3}, {"n=1", "n=3"}},
      {"LastFails", {1, -2}, {"n=1"}},
      {"AllFail", {-1, -2}, {}},
  };
  for (const Case& c : cases) {
    // After what an earlier run left.
    std::string out;
    size_t perRecord = 0;
    jsonenc::RecordEncoder encoder;
    RecordBatch first = Numbered({7});
    Append(out, first, perRecord, encoder, Encode);
    RecordBatch records = Numbered(c.records);
    Append(out, records, perRecord, encoder, Encode);
    std::vector<std::string> want = {"n=7"};
    want.insert(want.end(), c.entries.begin(), c.entries.end());
    EXPECT_EQ(All(out), want) << c.name;
    EXPECT_EQ(Count(out), want.size()) << c.name;
  }
}

TEST(ForEach, StopsWhereTheCallSaysAndNeverReadsPastTheText) {
  std::string out;
  size_t perRecord = 0;
  jsonenc::RecordEncoder encoder;
  RecordBatch records = Numbered({1, 2, 3});
  Append(out, records, perRecord, encoder, Encode);
  std::vector<std::string> seen;
  EXPECT_FALSE(ForEach(out, [&](std::string_view e) {
    seen.emplace_back(e);
    return seen.size() < 2;
  }));
  EXPECT_EQ(seen, (std::vector<std::string>{"n=1", "n=2"}));
  // A text cut inside its last entry gives what is left of it; one cut
  // inside a length ends before it.
  EXPECT_EQ(All(std::string_view(out).substr(0, out.size() - 1)),
            (std::vector<std::string>{"n=1", "n=2", "n="}));
  EXPECT_EQ(All(std::string_view(out).substr(0, 2 * 7 + 2)),
            (std::vector<std::string>{"n=1", "n=2"}));
}

TEST(AtDecode, TheRecordsBecomeTheBatchsEntriesAndAreLetGo) {
  record::BatchEncoder encode = AtDecode(Encode);
  record::DecodedBatch batch(Numbered({4, -5, 6}));
  encode(batch);
  EXPECT_TRUE(batch.encoded);
  EXPECT_TRUE(batch.records.empty());
  // The count is of the records decoded, written or not.
  EXPECT_EQ(batch.count, 3u);
  EXPECT_EQ(All(batch.documents), (std::vector<std::string>{"n=4", "n=6"}));
  // A copy, as each decoder task has, encodes the same.
  record::BatchEncoder copy = encode;
  record::DecodedBatch next(Numbered({8}));
  copy(next);
  EXPECT_EQ(All(next.documents), (std::vector<std::string>{"n=8"}));
}

}  // namespace
}  // namespace ostrel::outputs::utils::entries
