#pragma once

// What the replay tests of the two fuzz corpora share: the inputs of a corpus
// folder, one input run in a buffer of exactly its size, and the lengths an
// input is cut at.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "testing/captures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace ostrel::decoder::nflow::decode::fuzz {

// The inputs in the folder "corpus", in the order of their names.
inline std::vector<std::vector<uint8_t>> Corpus() {
  return ostrel::testing::ReadFilesIn("corpus");
}

// The first `length` bytes of `input`, copied into a buffer of exactly that
// size, so that a sanitizer build sees a read one past the end.
inline void RunOne(const std::vector<uint8_t>& input, size_t length) {
  std::unique_ptr<uint8_t[]> exact(new uint8_t[length == 0 ? 1 : length]);
  std::copy_n(input.begin(), length, exact.get());
  LLVMFuzzerTestOneInput(exact.get(), length);
}

// The small inputs are cut at every length and changed at every byte; the
// floods (tens of kilobytes each) are run whole and at three shorter
// lengths, which is enough to show their cost and keeps the replay short.
inline constexpr size_t kEveryCutUpTo = 4096;

inline std::vector<size_t> Cuts(size_t size) {
  std::vector<size_t> lengths;
  const size_t step = size <= kEveryCutUpTo ? 1 : size / 4;
  for (size_t length = 0; length < size; length += step) lengths.push_back(length);
  lengths.push_back(size);
  return lengths;
}

}  // namespace ostrel::decoder::nflow::decode::fuzz
