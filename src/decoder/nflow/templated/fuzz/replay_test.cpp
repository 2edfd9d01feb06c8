// Replays the corpus through the fuzz entry: every input, its cuts, and a
// fixed walk of single-byte changes of the small ones, so that a build
// without a fuzzer still runs what fuzzing found.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "decoder/nflow/decode/fuzz/replay.h"

namespace ostrel::decoder::nflow::decode::templatedfuzz {
namespace {

using fuzz::Corpus;
using fuzz::Cuts;
using fuzz::kEveryCutUpTo;
using fuzz::RunOne;

TEST(TemplatedFuzzCorpus, EveryInputAndEveryCutDecodes) {
  const auto corpus = Corpus();
  ASSERT_GE(corpus.size(), 6u);
  for (const auto& input : corpus) {
    for (size_t length : Cuts(input.size())) RunOne(input, length);
  }
}

TEST(TemplatedFuzzCorpus, ChangedBytesDecode) {
  for (auto input : Corpus()) {
    if (input.size() > kEveryCutUpTo) continue;
    for (size_t at = 0; at < input.size(); ++at) {
      const uint8_t original = input[at];
      for (uint8_t value : {uint8_t{0x00}, uint8_t{0xff}, static_cast<uint8_t>(original + 1)}) {
        input[at] = value;
        RunOne(input, input.size());
      }
      input[at] = original;
    }
  }
}

}  // namespace
}  // namespace ostrel::decoder::nflow::decode::templatedfuzz
