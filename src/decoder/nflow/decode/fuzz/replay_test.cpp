// Replays the fuzz corpus through the fuzz entry, and every cut of each
// corpus datagram, so that a build without a fuzzer still runs what fuzzing
// found. Under the sanitizer build a read past a buffer fails here too.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace ostrel::decoder::nflow::decode::fuzz {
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

// Each input is copied into a buffer of exactly its size, so that the
// sanitizer sees a read one past the end.
void RunOne(const std::vector<uint8_t>& input, size_t length) {
  std::unique_ptr<uint8_t[]> exact(new uint8_t[length == 0 ? 1 : length]);
  std::copy_n(input.begin(), length, exact.get());
  LLVMFuzzerTestOneInput(exact.get(), length);
}

TEST(FuzzCorpus, EveryInputAndEveryCutDecodes) {
  LLVMFuzzerInitialize(nullptr, nullptr);
  const auto corpus = Corpus();
  ASSERT_GE(corpus.size(), 8u);
  for (const auto& input : corpus) {
    for (size_t length = 0; length <= input.size(); ++length) RunOne(input, length);
  }
}

TEST(FuzzCorpus, FlippedBytesDecode) {
  // A fixed walk of single-byte changes over every corpus input: counts and
  // lengths turned huge, zero or off by one.
  LLVMFuzzerInitialize(nullptr, nullptr);
  for (const auto& input : Corpus()) {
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
