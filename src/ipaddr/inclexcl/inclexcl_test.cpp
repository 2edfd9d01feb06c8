/*
 * Checks the include and exclude rules on files the tests write, and what becomes of the lists
 * when a file is missing, refused or changed. The rule tests read a file once and ask about
 * addresses. The re-read tests step a fake clock by one period and then wait for a log line before
 * asking, because the read happens in the background. The captured log also shows whether a
 * problem was reported as an error, at debug level or not at all.
 */
#include "ipaddr/inclexcl/inclexcl.h"

#include <gtest/gtest.h>

#include <chrono>

#include "testing/fake_clock.h"
#include "testing/log_capture.h"
#include "testing/userfile.h"

namespace ostrel::ipaddr::inclexcl {
namespace {

using namespace std::chrono_literals;
using ostrel::testing::FakeClock;
using ostrel::testing::CapturedLog;
using ostrel::testing::TestFile;

// One question put to the lists and the answer expected.
struct Ask {
  std::string_view address;
  uint64_t asn;
  bool want;
};

TEST(InclExcl, IncludeThenExcludeWithExclusionWinning) {
  struct Case {
    std::string_view name;
    std::string_view file;
    std::vector<Ask> asks;
  };
  const Case cases[] = {
      {"no file content: everything valid",
       "",
       {{"10.0.0.1", 0, true}, {"2001:db8::1", 7, true}, {"", 0, false}, {"router-1", 0, false}}},
      {"exclude only",
       "exclude: {asn: [65000], cidr: [10.0.0.0/8]}\n",
       {{"192.0.2.1", 1, true}, {"192.0.2.1", 65000, false}, {"10.2.3.4", 1, false}}},
      {"AS numbers only, asked with 0",
       "include: {asn: [64512]}\n",
       {{"192.0.2.1", 0, false}, {"192.0.2.1", 64512, true}}},
      {"0 listed",
       "include: {asn: [0]}\n",
       {{"192.0.2.1", 0, true}}},
      {"either include list is enough",
       "include: {asn: [64512], cidr: [192.0.2.0/24]}\n",
       {{"192.0.2.9", 1, true}, {"198.51.100.1", 64512, true}, {"198.51.100.1", 1, false}}},
      {"in both lists: out",
       "include: {cidr: [10.0.0.0/8]}\nexclude: {cidr: [10.1.0.0/16]}\n",
       {{"10.2.0.1", 0, true}, {"10.1.0.1", 0, false}}},
      {"bare addresses, mapped forms and host bits",
       "include:\n  cidr: ['10.1.2.3', '::ffff:10.1.2.4', 2001:db8::1, 172.16.9.9/12]\n",
       {{"10.1.2.3", 0, true},
        {"10.1.2.4", 0, true},
        {"::ffff:10.1.2.3", 0, true},
        {"10.1.2.5", 0, false},
        {"2001:db8::1", 0, true},
        {"2001:db8::2", 0, false},
        {"172.31.0.1", 0, true}}},
      {"an unreadable item alone is skipped",
       "include: {cidr: [10.1.2.300, 10.0.0.0/8]}\n",
       {{"10.9.9.9", 0, true}, {"192.0.2.1", 0, false}}},
      {"other keys are ignored",
       "include: {cidr: [10.0.0.0/8], comment: x}\nnotes: [1, 2]\n",
       {{"10.9.9.9", 0, true}, {"192.0.2.1", 0, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CapturedLog f;
    TestFile file(c.file);
    // A period of 0 starts no re-reader, so the lists stay as first read while the questions are
    // asked.
    auto lists = InclExcl::New(*f.log, file.path(), 0ns);
    ASSERT_TRUE(lists.has_value()) << lists.error();
    for (const Ask& ask : c.asks) {
      EXPECT_EQ((*lists)->IsIncluded(ask.address, ask.asn), ask.want)
          << ask.address << " AS " << ask.asn;
    }
    // Neither a skipped network item nor an unknown key may count as an error.
    EXPECT_EQ(f.capture->Count({"\"level\":\"error\""}), 0u);
  }
}

TEST(InclExcl, AnUnreadableCidrItemIsLoggedAtDebug) {
  CapturedLog f;
  TestFile file("include: {cidr: [10.1.2.300]}\n");
  auto lists = InclExcl::New(*f.log, file.path(), 0ns);
  ASSERT_TRUE(lists.has_value());
  // The match stops at the parenthesis because the reason after it is the parser's own wording.
  EXPECT_EQ(f.capture->Count({"\"level\":\"debug\"", "Include/Exclude: Failed to parse CIDR 10.1.2.300 ("}),
            1u);
}

// An "asn" item that is no unsigned integer refuses the whole file.
constexpr std::string_view kRefused[] = {
    "include: {asn: [-5], cidr: [10.0.0.0/8]}\n",
    "exclude: {asn: [AS64512]}\n",
    "include: {asn: ['5']}\n",
    "include: {cidr: 10.0.0.0/8}\n",
    "- include\n",
    "include: {asn: [1\n",
};

// Besides bad AS numbers, the texts cover a network list that is a plain scalar, a document that
// is a sequence, and broken YAML.
TEST(InclExcl, ARefusedFileAtStartLeavesEveryAddressIncluded) {
  for (std::string_view text : kRefused) {
    SCOPED_TRACE(text);
    CapturedLog f;
    TestFile file(text);
    auto lists = InclExcl::New(*f.log, file.path(), 0ns);
    ASSERT_TRUE(lists.has_value());
    EXPECT_TRUE((*lists)->IsIncluded("192.0.2.1", 0));
    EXPECT_TRUE((*lists)->IsIncluded("10.1.1.1", 5));
    EXPECT_EQ(f.capture->Count({"\"level\":\"error\"", "\"msg\":\"Include/Exclude: "}), 1u)
        << ::testing::PrintToString(f.capture->Lines());
  }
}

TEST(InclExcl, ARefusedRereadKeepsTheListsInForce) {
  CapturedLog f;
  TestFile file("exclude: {cidr: [10.0.0.0/8]}\n");
  FakeClock clock;
  auto lists = InclExcl::New(*f.log, file.path(), 20ms, clock);
  ASSERT_TRUE(lists.has_value());
  EXPECT_FALSE((*lists)->IsIncluded("10.1.1.1", 0));

  file.Write("exclude: {cidr: [192.0.2.0/24]}\n");
  ASSERT_TRUE(clock.Step(20ms));
  // Two completions are awaited because the read inside New already logged the first. The line is
  // written after the lists are replaced, so the new ones are in force once it appears.
  ASSERT_TRUE(f.capture->WaitFor({"Include/Exclude: population from", "completed"}, 2));
  EXPECT_TRUE((*lists)->IsIncluded("10.1.1.1", 0));
  EXPECT_FALSE((*lists)->IsIncluded("192.0.2.1", 0));

  file.Write(kRefused[0]);
  ASSERT_TRUE(clock.Step(20ms));
  // New's read succeeded, so the first error line can only come from the re-read.
  ASSERT_TRUE(f.capture->WaitFor({"\"level\":\"error\""}));
  // Logged with the reader's text alone, and the last good lists stay.
  EXPECT_EQ(f.capture->Count({"\"level\":\"error\"", "\"msg\":\"Include/Exclude: "}), 0u);
  EXPECT_FALSE((*lists)->IsIncluded("192.0.2.1", 0));
  EXPECT_TRUE((*lists)->IsIncluded("10.1.1.1", 0));
}

TEST(InclExcl, AMissingFileAtStartIsLoggedAndFilledByTheFirstGoodRead) {
  CapturedLog f;
  TestFile file("");
  // The test file only lends a path that is free; nothing exists under the longer name until the
  // test writes it.
  const std::string path = file.path() + ".later";
  FakeClock clock;
  auto lists = InclExcl::New(*f.log, path, 20ms, clock);
  ASSERT_TRUE(lists.has_value());
  EXPECT_EQ(f.capture->Count({"\"level\":\"error\"", "Include/Exclude: open " + path}), 1u);
  EXPECT_TRUE((*lists)->IsIncluded("10.1.1.1", 0));
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the clock moves.
  std::ofstream(path) << "exclude: {cidr: [10.0.0.0/8]}\n";
  ASSERT_TRUE(clock.Step(20ms));
  // One completion is enough here: the failed first read logged its start but returned before the
  // closing line.
  ASSERT_TRUE(f.capture->WaitFor({"Include/Exclude: population from", "completed"}));
  EXPECT_FALSE((*lists)->IsIncluded("10.1.1.1", 0));
}

}  // namespace
}  // namespace ostrel::ipaddr::inclexcl
