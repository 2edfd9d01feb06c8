// The sample-rate file: what it configures and the texts that stop start-up.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "decoder/nflow/cached/samplerate/samplerate_file.h"
#include "testing/fake_clock.h"

namespace ostrel::decoder::nflow::cached::samplerate {
namespace {

using ostrel::testing::FakeClock;

// Gives each test a directory to write its settings file in and removes it with its contents
// afterwards. The process id in the name keeps test processes that run side by side out of each
// other's files.
class SampleRateFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("samplerate_file_test." + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Write(std::string_view text) {
    const std::string path = (dir_ / "sample_rate.yml").string();
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before its path is handed out. A second call in the same test overwrites the first
    // text.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  std::filesystem::path dir_;
};

TEST_F(SampleRateFile, ConfiguredRatesOutliveLearntOnes) {
  FakeClock clock;
  auto rates = NewSampleRate(100, true,
                             Write("192.0.2.10: 1000\n\"2001:db8::1\": 0x10\n"
                                   "192.0.2.20: 0\n192.0.2.21: 18446744073709551615\n"),
                             clock);
  ASSERT_TRUE(rates) << rates.error();
  SampleRate& r = **rates;
  EXPECT_EQ(r.Fetch("192.0.2.10"), 1000u);
  // The file gives this rate as 0x10, so hexadecimal integers are accepted.
  EXPECT_EQ(r.Fetch("2001:db8::1"), 16u);
  EXPECT_EQ(r.Fetch("192.0.2.11"), 1u);
  // 0 as a learnt rate of 0 is; the largest rate that fits.
  EXPECT_EQ(r.Fetch("192.0.2.20"), 0u);
  // 2^64 - 1 is the top of the accepted range; the bad-file cases below start one above it.
  EXPECT_EQ(r.Fetch("192.0.2.21"), UINT64_MAX);
  clock.Advance(std::chrono::hours(24 * 365));
  EXPECT_EQ(r.Fetch("192.0.2.10"), 1000u);
  // The learnt 512 hides the configured 1000 for 7,200 seconds, that last second included. At
  // 7,201 the configured rate is back without having been stored again.
  r.Store("192.0.2.10", 512);  // options data
  clock.Advance(std::chrono::seconds(7200));
  EXPECT_EQ(r.Fetch("192.0.2.10"), 512u);
  clock.Advance(std::chrono::seconds(1));
  EXPECT_EQ(r.Fetch("192.0.2.10"), 1000u);
}

// A datagram's records fetch through one memo: a rate options data store
// part way through the datagram applies to the records after it.
TEST(SampleRateMemo, SeesEveryStoreAndEveryExporter) {
  SampleRate rates(100);
  SampleRateMemo memo;
  // The memo now remembers 1 for this exporter, so the 512 below shows that the Store made it
  // fetch again.
  EXPECT_EQ(memo.Fetch(rates, "192.0.2.10"), 1u);
  rates.Store("192.0.2.10", 512);
  EXPECT_EQ(memo.Fetch(rates, "192.0.2.10"), 512u);
  // Nothing was stored since the last fetch, so the generation is unchanged and only the
  // comparison of exporter names keeps 512 from being returned here.
  EXPECT_EQ(memo.Fetch(rates, "192.0.2.11"), 1u);
  rates.StoreNoExpire("192.0.2.11", 100);
  EXPECT_EQ(memo.Fetch(rates, "192.0.2.11"), 100u);
  rates.Remove("192.0.2.10");
  EXPECT_EQ(memo.Fetch(rates, "192.0.2.10"), 1u);
}

TEST_F(SampleRateFile, BadFilesStopStartUpWithTheirText) {
  struct Case {
    std::string_view name;
    std::string_view yaml;
    std::string_view want;  // the whole error, or its prefix when it ends in ": "
  };
  // Each file has one fault. The quoted 1000 is a string to YAML and the empty value is null, so
  // neither counts as an integer. 18446744073709551616 is 2^64, the first decimal value that no
  // longer fits. The negative rate has a text of its own because it is tested before the general
  // integer check.
  const Case cases[] = {
      {"invalid YAML", "192.0.2.10: [1000\n", "Could not read sample rate settings: "},
      {"a host name", "router.example: 1000\n",
       "Provided sample rate key (router.example) is not an IP address!"},
      {"a quoted number", "192.0.2.10: \"1000\"\n",
       "Provided sample rate value for 192.0.2.10 is not an integer!"},
      {"a fraction", "192.0.2.10: 1000.0\n",
       "Provided sample rate value for 192.0.2.10 is not an integer!"},
      {"a list", "192.0.2.10: [1000]\n",
       "Provided sample rate value for 192.0.2.10 is not an integer!"},
      {"a negative rate", "192.0.2.10: -5\n",
       "Provided sample rate value for 192.0.2.10 is negative!"},
      // Beyond 64 bits: taken as 2^64 - 1 it would wrap every counter.
      {"a rate beyond 64 bits", "192.0.2.10: 99999999999999999999999\n",
       "Provided sample rate value for 192.0.2.10 is not an integer!"},
      {"just beyond 64 bits", "192.0.2.10: 18446744073709551616\n",
       "Provided sample rate value for 192.0.2.10 is not an integer!"},
      {"a hexadecimal rate beyond 64 bits", "192.0.2.10: 0x10000000000000000\n",
       "Provided sample rate value for 192.0.2.10 is not an integer!"},
      {"nothing", "192.0.2.10:\n", "Provided sample rate value for 192.0.2.10 is not an integer!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto rates = NewSampleRate(100, true, Write(c.yaml));
    ASSERT_FALSE(rates);
    // What follows the prefix is the YAML parser's own wording, so the test asks only that
    // something follows it.
    if (c.want.ends_with(": ")) {
      EXPECT_TRUE(rates.error().starts_with(c.want)) << rates.error();
      EXPECT_GT(rates.error().size(), c.want.size());
    } else {
      EXPECT_EQ(rates.error(), c.want);
    }
  }
}

TEST_F(SampleRateFile, AMissingFileOnlyMattersWhenEnabled) {
  const std::string missing = (dir_ / "absent.yml").string();
  // With the file disabled the path is not opened at all, so the cache comes back empty and
  // answers 1.
  auto off = NewSampleRate(100, false, missing);
  ASSERT_TRUE(off);
  EXPECT_EQ((*off)->Fetch("192.0.2.10"), 1u);
  auto on = NewSampleRate(100, true, missing);
  ASSERT_FALSE(on);
  EXPECT_EQ(on.error(),
            "Could not read sample rate settings: open " + missing + ": No such file or directory");
  // An empty text parses to a null node, which is taken as a file that configures nothing.
  auto empty = NewSampleRate(100, true, Write(""));
  ASSERT_TRUE(empty) << empty.error();
  // A directory stops start-up as a missing file does, not as an empty one.
  const std::string directory = (dir_ / "settings.d").string();
  std::filesystem::create_directory(directory);
  auto dir = NewSampleRate(100, true, directory);
  ASSERT_FALSE(dir);
  // The text says "read" where the missing file's says "open": a directory can be opened for
  // reading, and it is the read that fails.
  EXPECT_EQ(dir.error(),
            "Could not read sample rate settings: read " + directory + ": Is a directory");
}

}  // namespace
}  // namespace ostrel::decoder::nflow::cached::samplerate
