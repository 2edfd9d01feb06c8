// Replays the fuzz corpus through the fuzz entry, and cuts of each corpus
// datagram (every one of the small ones), so that a build without a fuzzer
// still runs what fuzzing found. Under the sanitizer build a read past a buffer fails here too.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "decoder/nflow/decode/fuzz/replay.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace ostrel::decoder::nflow::decode::fuzz {
namespace {

TEST(FuzzCorpus, EveryInputAndEveryCutDecodes) {
  LLVMFuzzerInitialize(nullptr, nullptr);
  const auto corpus = Corpus();
  ASSERT_GE(corpus.size(), 8u);
  for (const auto& input : corpus) {
    for (size_t length : Cuts(input.size())) RunOne(input, length);
  }
}

TEST(FuzzCorpus, FlippedBytesDecode) {
  // A fixed walk of single-byte changes over every corpus input: counts and
  // lengths turned huge, zero or off by one.
  LLVMFuzzerInitialize(nullptr, nullptr);
  for (const auto& input : Corpus()) {
    if (input.size() > kEveryCutUpTo) continue;
    for (size_t at = 0; at < input.size(); ++at) {
      for (uint8_t value : {uint8_t{0x00}, uint8_t{0xFF}, static_cast<uint8_t>(input[at] + 1)}) {
        std::vector<uint8_t> changed = input;
        changed[at] = value;
        RunOne(changed, changed.size());
      }
    }
  }
}

}  // namespace
}  // namespace ostrel::decoder::nflow::decode::fuzz
