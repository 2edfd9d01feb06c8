// A decoder task keeps, from record to record, where records of one layout
// found their keys. What a record holds must not depend on the records
// decoded before it: every capture decodes to the same keys, values and
// order in a task that has seen all the others as in a task of its own.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "decoder/nflow/decode/templated_testsupport.h"

namespace ostrel::decoder::nflow::decode {
namespace {

using testing::Captures;
using testing::Fixture;
using testing::InOrder;
using testing::Sender;

class PathsTest : public ::testing::TestWithParam<bool> {};

TEST_P(PathsTest, ARecordIsTheSameWhateverTheTaskDecodedBefore) {
  Conf conf;
  conf.EnrichEnable = GetParam();
  const std::vector<std::string> names = Captures();
  ASSERT_GT(names.size(), 20u);
  cached::Components kept_components;
  cached::Components fresh_components;
  enrich::Scratch kept;
  size_t records = 0;
  // Twice round: the second time every template is known, whatever the
  // order of the files.
  for (int round = 0; round < 2; ++round) {
    for (const std::string& name : names) {
      const std::vector<uint8_t> datagram = Fixture(name);
      RecordBatch after_others = Decode(datagram, Sender(), conf, kept_components, kept);
      enrich::Scratch fresh;
      RecordBatch alone = Decode(datagram, Sender(), conf, fresh_components, fresh);
      // The two decodings may fall in two seconds.
      for (Record& r : after_others) r.Erase("ruzu.collect.timestamp");
      for (Record& r : alone) r.Erase("ruzu.collect.timestamp");
      ASSERT_EQ(after_others.size(), alone.size()) << name;
      for (size_t i = 0; i < alone.size(); ++i) {
        EXPECT_EQ(InOrder(after_others[i]), InOrder(alone[i])) << name << " record " << i;
      }
      records += alone.size();
    }
  }
  EXPECT_GT(records, 100u);
  EXPECT_GT(kept.translation_paths.Layouts(), 1u) << "the captures share no layout";
}

INSTANTIATE_TEST_SUITE_P(Decode, PathsTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Enriched" : "Plain"; });

}  // namespace
}  // namespace ostrel::decoder::nflow::decode
