// Replays the corpus through the fuzz entry: every input, every cut of it,
// and a fixed walk of single-byte changes, so that a build without a fuzzer
// still runs what fuzzing found.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace ostrel::decoder::nflow::decode::templatedfuzz {
namespace {

std::vector<std::vector<uint8_t>> Corpus() {
  std::vector<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::directory_iterator("corpus")) {
    if (entry.is_regular_file()) paths.push_back(entry.path());
  }
  std::sort(paths.begin(), paths.end());
  std::vector<std::vector<uint8_t>> out;
  for (const auto& path : paths) {
    std::ifstream in(path, std::ios::binary);
    out.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return out;
}

// Each input lives in a buffer of exactly its size, so that a sanitizer
// build sees a read one past the end.
void RunOne(const std::vector<uint8_t>& input, size_t length) {
  std::unique_ptr<uint8_t[]> exact(new uint8_t[length == 0 ? 1 : length]);
  std::copy_n(input.begin(), length, exact.get());
  LLVMFuzzerTestOneInput(exact.get(), length);
}

TEST(TemplatedFuzzCorpus, EveryInputAndEveryCutDecodes) {
  const auto corpus = Corpus();
  ASSERT_GE(corpus.size(), 6u);
  for (const auto& input : corpus) {
    for (size_t length = 0; length <= input.size(); ++length) RunOne(input, length);
  }
}

TEST(TemplatedFuzzCorpus, ChangedBytesDecode) {
  for (auto input : Corpus()) {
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
