#pragma once

// What the process tests of the search outputs share: the datagram they
// send and what its flow must look like as a bulk entry.

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "outputs/search/indexname.h"
#include "testing/hex.h"
#include "testing/http/bulkstore.h"

namespace ostrel::testing {

// The README's NetRuzu v5 datagram: one flow 10.0.0.1:443 -> 10.0.0.2:50000.
inline const std::vector<uint8_t> kReadmeV5 = Hex(
    "0005000100002710500000000000000000000000010200000a0000010a00000200000000000300040000000a0000"
    "05dc00000fa00000232801bbc350001206000000000018000000");

// Checks that a bulk `body` is kReadmeV5's flow alone, in the daily index
// of its end time.
inline void ExpectTheFlowInItsDaysIndex(std::string_view body) {
  const auto entries = http::BulkEntries(body);
  ASSERT_EQ(entries.size(), 1u);
  const auto& action = entries[0].action;
  const auto& doc = entries[0].document;
  EXPECT_EQ(doc["ruzu"]["src"]["ip"]["addr"], "10.0.0.1");
  EXPECT_EQ(doc["ruzu"]["dst"]["l4"]["port"]["id"], 50000);
  // The index is dated by the record's end time, which "@timestamp" holds.
  EXPECT_EQ(doc["@timestamp"], doc["ruzu"]["end"]["timestamp"]);
  EXPECT_EQ(action["index"]["_index"],
            outputs::search::BuildName("ms", doc["@timestamp"].get<uint64_t>(), "1.3", false, "",
                                       "daily"));
}

}  // namespace ostrel::testing
