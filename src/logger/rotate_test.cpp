/*
 * Drives RotatingFile against real files in a temporary directory and checks the names, sizes and
 * contents it leaves behind. Tests that expect exact times in names or ages pass a FakeClock,
 * which moves only when the test advances it. Pruning and compression happen on a background
 * thread, so tests that check their outcome call WaitIdle before they list the directory. Listings
 * are compared in order, so the expected names must stand in sorted order.
 */
#include "logger/rotate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include "testing/logger.h"

namespace ostrel::logger {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using namespace ::ostrel::testing;
using namespace std::chrono_literals;

std::string Gunzip(const std::string& data) {
  z_stream z{};
  // 15 is the largest window size; adding 16 makes zlib accept only a gzip header and trailer, so
  // data in another format fails here.
  EXPECT_EQ(inflateInit2(&z, 15 + 16), Z_OK);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = static_cast<uInt>(data.size());
  std::string out;
  char buf[4096];
  int rc;
  // Each round yields at most one buffer of output. The loop ends on Z_STREAM_END or on any error;
  // input that is cut short ends it with Z_BUF_ERROR, which the check below turns into a test
  // failure.
  do {
    z.next_out = reinterpret_cast<Bytef*>(buf);
    z.avail_out = sizeof buf;
    rc = inflate(&z, Z_NO_FLUSH);
    // avail_out is the unused rest of the buffer, so the difference is what this round produced.
    // It is appended before rc is tested because the round that returns Z_STREAM_END can carry
    // data too.
    out.append(buf, sizeof buf - z.avail_out);
  } while (rc == Z_OK);
  EXPECT_EQ(rc, Z_STREAM_END);
  inflateEnd(&z);
  return out;
}

// `size` includes the newline: Line('a', 60) is 59 letters and "\n". It must be at least 1, since
// 0 would wrap around in the subtraction.
std::string Line(char c, size_t size) {
  return std::string(size - 1, c) + "\n";
}

// kB0 spells out kT0 as a backup name, so the two must change together.
const TimePoint kT0 = At(2024, 3, 5, 10, 20, 30, 123);
const std::string kB0 = "ostrel-2024-03-05T10-20-30.123.log";

// ---------------------------------------------------------------------------
// When the file rotates.

struct SizeCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  std::string name;
  std::vector<size_t> lines;              // sizes of the lines written, in order
  std::vector<size_t> want_backup_sizes;  // oldest first
  // Size of the live file after the last line.
  size_t want_current;
};

class RotateAtSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(RotateAtSize, RotatesOnlyWhenTheLineWouldNotFit) {
  const SizeCase& c = GetParam();
  TempDir dir;
  FakeClock clock(kT0);
  RotatingFile file({.filename = dir / "ostrel.log", .max_bytes = 100, .clock = &clock});
  char fill = 'a';
  for (size_t size : c.lines) {
    ASSERT_TRUE(file.Write(Line(fill++, size)).has_value());
    // A second between lines gives each rotation its own timestamp, and as the names sort by time,
    // the sizes below come out oldest first.
    clock.Advance(1s);
  }
  std::vector<size_t> backups;
  for (const auto& name : List(dir.path())) {
    // Whatever is not the live file counts as a backup, so a stray file would fail the test too.
    if (name != "ostrel.log") backups.push_back(std::filesystem::file_size(dir / name));
  }
  EXPECT_THAT(backups, ElementsAreArray(c.want_backup_sizes));
  EXPECT_EQ(std::filesystem::file_size(dir / "ostrel.log"), c.want_current);
}

// The limit is 100 bytes and may be reached but not passed: 40 + 40 + 20 stays in one file, while
// 40 + 40 + 21 would make 101, so the 80 bytes move aside and the 21 start a new file. In the last
// case each of the second and third 60 rotates, then 60 + 30 = 90 fits.
INSTANTIATE_TEST_SUITE_P(Rotate, RotateAtSize,
                         ::testing::Values(SizeCase{"ExactlyFull", {40, 40, 20}, {}, 100},
                                           SizeCase{"OneByteOver", {40, 40, 21}, {80}, 21},
                                           SizeCase{"OneLineOfMaxSize", {100}, {}, 100},
                                           SizeCase{"FullThenAnother", {100, 1}, {100}, 1},
                                           SizeCase{
                                               "SeveralRotations", {60, 60, 60, 30}, {60, 60}, 90}),
                         [](const auto& info) { return info.param.name; });

TEST(Rotate, BackupHoldsTheOldLinesUnderTheUtcTimeOfRotation) {
  TempDir dir;
  FakeClock clock(kT0);
  RotatingFile file({.filename = dir / "ostrel.log", .max_bytes = 100, .clock = &clock});
  ASSERT_TRUE(file.Write(Line('a', 60)).has_value());
  // 60 + 60 would pass 100, so this line rotates first and lands in the new file; the clock has
  // not moved, hence the backup is named after kT0.
  ASSERT_TRUE(file.Write(Line('b', 60)).has_value());
  EXPECT_THAT(List(dir.path()), ElementsAre(kB0, "ostrel.log"));
  EXPECT_EQ(ReadFile(dir / kB0), Line('a', 60));
  EXPECT_EQ(ReadFile(dir / "ostrel.log"), Line('b', 60));
}

struct NameCase {
  std::string filename;
  TimePoint when;
  std::string want;
};

class BackupNames : public ::testing::TestWithParam<NameCase> {};

// No line is written, so the paths under /var/log are not created or touched.
TEST_P(BackupNames, InsertTheTimeBeforeTheExtension) {
  RotatingFile file({.filename = GetParam().filename});
  EXPECT_EQ(file.BackupName(GetParam().when), GetParam().want);
}

// The time goes before the last dot only, so "a.b.log" keeps "a.b" together, and at the end when
// there is no extension. Milliseconds are padded to three digits (5 becomes "005"), and a bare
// file name gets "./" as its directory.
INSTANTIATE_TEST_SUITE_P(
    Rotate, BackupNames,
    ::testing::Values(NameCase{"/var/log/ostrel.log", kT0,
                               "/var/log/ostrel-2024-03-05T10-20-30.123.log"},
                      NameCase{"/var/log/ostrel", At(1999, 12, 31, 23, 59, 59, 5),
                               "/var/log/ostrel-1999-12-31T23-59-59.005"},
                      NameCase{"logs/a.b.log", At(2024, 1, 2, 3, 4, 5, 0),
                               "logs/a.b-2024-01-02T03-04-05.000.log"},
                      NameCase{"ostrel.log", kT0, "./ostrel-2024-03-05T10-20-30.123.log"}));

TEST(Rotate, RotationsWithinOneMillisecondKeepEveryBackup) {
  TempDir dir;
  FakeClock clock(kT0);  // never moves
  RotatingFile file({.filename = dir / "ostrel.log", .max_bytes = 10, .clock = &clock});
  // Each line fills the file, so the second and third both rotate at the same instant. The name
  // ending in .123 is then taken, and the second backup moves on to .124 instead of overwriting
  // the first.
  for (char c : std::string("abc")) ASSERT_TRUE(file.Write(Line(c, 10)).has_value());
  EXPECT_THAT(List(dir.path()),
              ElementsAre(kB0, "ostrel-2024-03-05T10-20-30.124.log", "ostrel.log"));
  EXPECT_EQ(ReadFile(dir / kB0), Line('a', 10));
}

// ---------------------------------------------------------------------------
// Opening.

TEST(Rotate, CreatesFileAndDirectoriesAtTheFirstLine) {
  TempDir dir;
  RotatingFile file({.filename = dir / "a/b/ostrel.log"});
  // Constructing the object must leave the disk alone.
  EXPECT_FALSE(std::filesystem::exists(dir / "a"));
  ASSERT_TRUE(file.Write("one\n").has_value());
  EXPECT_EQ(ReadFile(dir / "a/b/ostrel.log"), "one\n");
}

TEST(Rotate, AppendsToAnExistingFile) {
  TempDir dir;
  std::ofstream(dir / "ostrel.log") << "old\n";
  RotatingFile file({.filename = dir / "ostrel.log", .max_bytes = 100});
  ASSERT_TRUE(file.Write("new\n").has_value());
  EXPECT_EQ(ReadFile(dir / "ostrel.log"), "old\nnew\n");
}

TEST(Rotate, ExistingFileThatIsFullRotatesAtTheFirstLine) {
  TempDir dir;
  // The bytes already in the file count towards the limit: 95 + 10 is over 100.
  std::ofstream(dir / "ostrel.log") << Line('o', 95);
  FakeClock clock(kT0);
  RotatingFile file({.filename = dir / "ostrel.log", .max_bytes = 100, .clock = &clock});
  ASSERT_TRUE(file.Write(Line('n', 10)).has_value());
  EXPECT_EQ(ReadFile(dir / kB0), Line('o', 95));
  EXPECT_EQ(ReadFile(dir / "ostrel.log"), Line('n', 10));
}

// ---------------------------------------------------------------------------
// Failures.

TEST(Rotate, LineLongerThanTheLimitIsRefused) {
  TempDir dir;
  RotatingFile file({.filename = dir / "ostrel.log", .max_bytes = 100});
  // One byte over the limit, so it would not fit even into an empty file.
  auto written = file.Write(Line('x', 101));
  ASSERT_FALSE(written.has_value());
  EXPECT_EQ(written.error(), "write length 101 exceeds maximum file size 100");
  // The refusal leaves the object usable, and no part of the long line reaches the file.
  ASSERT_TRUE(file.Write("short\n").has_value());
  EXPECT_EQ(ReadFile(dir / "ostrel.log"), "short\n");
}

TEST(Rotate, DirectoryThatCannotBeMadeIsAnErrorEveryTimeUntilItCan) {
  TempDir dir;
  // A plain file stands where a directory is needed, so making the directory fails.
  std::ofstream(dir / "blocker") << "x";
  RotatingFile file({.filename = dir / "blocker/ostrel.log"});
  // The second round shows that a failed attempt is made afresh and reported again.
  for (int i = 0; i < 2; ++i) {
    auto written = file.Write("line\n");
    ASSERT_FALSE(written.has_value());
    EXPECT_THAT(written.error(), StartsWith("can't make directories for new logfile: mkdir "));
    EXPECT_THAT(written.error(), HasSubstr("blocker"));
  }
  std::filesystem::remove(dir / "blocker");
  ASSERT_TRUE(file.Write("line\n").has_value());
  EXPECT_EQ(ReadFile(dir / "blocker/ostrel.log"), "line\n");
}

TEST(Rotate, FileThatCannotBeOpenedIsAnError) {
  TempDir dir;
  std::filesystem::create_directory(dir / "ostrel.log");  // a directory in its place
  RotatingFile file({.filename = dir / "ostrel.log"});
  auto written = file.Write("line\n");
  ASSERT_FALSE(written.has_value());
  EXPECT_THAT(written.error(), HasSubstr("ostrel.log: "));
}

// ---------------------------------------------------------------------------
// Pruning and compression of backups.

// Writes lines of `size` bytes into a file of `max_bytes`, one rotation a
// minute apart, until `rotations` backups were made.
void Rotations(RotatingFile& file, FakeClock& clock, int rotations) {
  // Lines are always 100 bytes, so the caller's file needs a limit of 100 for each later line to
  // push out the one before.
  ASSERT_TRUE(file.Write(Line('0', 100)).has_value());
  for (int i = 1; i <= rotations; ++i) {
    clock.Advance(1min);
    // Backup i is named i minutes after the start and holds the line with digit i - 1. Digits run
    // out after nine rotations.
    ASSERT_TRUE(file.Write(Line(static_cast<char>('0' + i), 100)).has_value());
  }
  // A failed ASSERT above returns from this helper only; the caller's own checks still run.
  file.WaitIdle();
}

struct PruneCase {
  std::string name;
  // 0 sets no limit.
  int64_t max_backups;
  int rotations;
  std::vector<std::string> want;
};

class PruneByCount : public ::testing::TestWithParam<PruneCase> {};

TEST_P(PruneByCount, KeepsTheNewestBackups) {
  const PruneCase& c = GetParam();
  TempDir dir;
  std::ofstream(dir / "other.txt") << "x";
  // Has the prefix and extension of a backup but no time between them, so pruning must neither
  // delete nor count it.
  std::ofstream(dir / "ostrel-notatime.log") << "x";
  FakeClock clock(At(2024, 3, 5, 10, 0, 0));
  RotatingFile file({.filename = dir / "ostrel.log",
                     .max_bytes = 100,
                     .max_backups = c.max_backups,
                     .clock = &clock});
  Rotations(file, clock, c.rotations);
  EXPECT_THAT(List(dir.path()), ElementsAreArray(c.want));
}

// In the first case four rotations make backups for 10:01 to 10:04, and a limit of two leaves
// 10:03 and 10:04.
INSTANTIATE_TEST_SUITE_P(
    Rotate, PruneByCount,
    ::testing::Values(
        PruneCase{"TwoKeepTwo",
                  2,
                  4,
                  {"ostrel-2024-03-05T10-03-00.000.log", "ostrel-2024-03-05T10-04-00.000.log",
                   "ostrel-notatime.log", "ostrel.log", "other.txt"}},
        PruneCase{"ZeroKeepsAll",
                  0,
                  3,
                  {"ostrel-2024-03-05T10-01-00.000.log", "ostrel-2024-03-05T10-02-00.000.log",
                   "ostrel-2024-03-05T10-03-00.000.log", "ostrel-notatime.log", "ostrel.log",
                   "other.txt"}},
        PruneCase{"FewerThanTheLimit",
                  4,
                  1,
                  {"ostrel-2024-03-05T10-01-00.000.log", "ostrel-notatime.log", "ostrel.log",
                   "other.txt"}}),
    [](const auto& info) { return info.param.name; });

TEST(Rotate, BackupsOlderThanMaxAgeAreDeletedAtOpen) {
  TempDir dir;
  for (const char* name : {"ostrel-2024-03-01T10-00-00.000.log",     // 4 days old
                           "ostrel-2024-03-03T09-59-59.999.log.gz",  // just over 2 days
                           "ostrel-2024-03-03T10-00-00.000.log",     // exactly 2 days
                           "ostrel-2024-03-05T09-00-00.000.log"}) {  // an hour old
    std::ofstream(dir / name) << "x";
  }
  // Two days back from here is 10:00:00.000 on 3 March. The backup of exactly that time stays and
  // the one a millisecond earlier goes. All four files were created just now, so age has to come
  // from the name.
  FakeClock clock(At(2024, 3, 5, 10, 0, 0));
  RotatingFile file({.filename = dir / "ostrel.log", .max_age_days = 2, .clock = &clock});
  // One short line causes no rotation; opening the file alone starts the pruning.
  ASSERT_TRUE(file.Write("line\n").has_value());
  file.WaitIdle();
  EXPECT_THAT(List(dir.path()), ElementsAre("ostrel-2024-03-03T10-00-00.000.log",
                                            "ostrel-2024-03-05T09-00-00.000.log", "ostrel.log"));
}

TEST(Rotate, HugeMaxAgeDeletesNothing) {
  TempDir dir;
  std::ofstream(dir / "ostrel-1970-01-01T00-00-00.000.log") << "x";
  // So many days overflow 64 bits when converted to a finer unit; the result must still act as no
  // limit, even for a backup from 1970.
  RotatingFile file({.filename = dir / "ostrel.log", .max_age_days = INT64_MAX});
  ASSERT_TRUE(file.Write("line\n").has_value());
  file.WaitIdle();
  EXPECT_THAT(List(dir.path()), ElementsAre("ostrel-1970-01-01T00-00-00.000.log", "ostrel.log"));
}

TEST(Rotate, CompressedBackupsGunzipToTheirLines) {
  TempDir dir;
  FakeClock clock(At(2024, 3, 5, 10, 0, 0));
  RotatingFile file({.filename = dir / "ostrel.log",
                     .max_bytes = 100,
                     .max_backups = 2,
                     .compress = true,
                     .clock = &clock});
  // The backup of 10:01, with digit 0, is pruned; those of 10:02 and 10:03 hold digits 1 and 2,
  // and digit 3 is still in the live file, which stays uncompressed.
  Rotations(file, clock, 3);
  EXPECT_THAT(List(dir.path()), ElementsAre("ostrel-2024-03-05T10-02-00.000.log.gz",
                                            "ostrel-2024-03-05T10-03-00.000.log.gz", "ostrel.log"));
  EXPECT_EQ(Gunzip(ReadFile(dir / "ostrel-2024-03-05T10-02-00.000.log.gz")), Line('1', 100));
  EXPECT_EQ(Gunzip(ReadFile(dir / "ostrel-2024-03-05T10-03-00.000.log.gz")), Line('2', 100));
  EXPECT_EQ(ReadFile(dir / "ostrel.log"), Line('3', 100));
}

TEST(Rotate, CompressedAndPlainTwinsCountAsOneBackup) {
  TempDir dir;
  // An interrupted compression leaves both.
  std::ofstream(dir / "ostrel-2024-03-05T09-00-00.000.log") << "a\n";
  // Not valid gzip, so the final check passes only if this file was written anew from its plain
  // twin.
  std::ofstream(dir / "ostrel-2024-03-05T09-00-00.000.log.gz") << "partial";
  std::ofstream(dir / "ostrel-2024-03-05T08-00-00.000.log") << "b\n";
  // With room for one backup, both 09:00 files must count as one: the plain one has to survive
  // long enough to be compressed, while 08:00 is deleted.
  RotatingFile file({.filename = dir / "ostrel.log", .max_backups = 1, .compress = true});
  ASSERT_TRUE(file.Write("line\n").has_value());
  file.WaitIdle();
  EXPECT_THAT(List(dir.path()), ElementsAre("ostrel-2024-03-05T09-00-00.000.log.gz", "ostrel.log"));
  EXPECT_EQ(Gunzip(ReadFile(dir / "ostrel-2024-03-05T09-00-00.000.log.gz")), "a\n");
}

}  // namespace
}  // namespace ostrel::logger
