/*
 * Tests the address mapping through real files, checking both what Fetch returns and what is
 * logged. The cases cover precedence between entries, an empty path, files that cannot be used,
 * and re-reads. Where re-reads matter, a fake clock triggers them and the test waits for a log
 * line before it looks at the tables, because the log is its sign that the read has finished.
 */
#include "ipaddr/cidr2value/cidr2value.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "testing/fake_clock.h"
#include "testing/log_capture.h"
#include "testing/userfile.h"

namespace ostrel::ipaddr::cidr2value {
namespace {

using namespace std::chrono_literals;
using ostrel::testing::FakeClock;
using ostrel::testing::CapturedLog;
using ostrel::testing::TestFile;

// Holds nested networks, an address inside one of them, an address in upper case, unquoted and
// empty values, and a key that is no address.
constexpr std::string_view kMappings =
    "10.0.0.1: gw\n"
    "10.0.0.0/8: lab\n"
    "10.1.0.0/16: lab-one\n"
    "2001:db8::/32: v6-net\n"
    "2001:DB8::1: upper\n"
    "192.0.2.7: 42\n"
    "192.0.2.8: true\n"
    "192.0.2.9: ''\n"
    "router-1: nope\n";

TEST(Mappings, AddressEntriesWinAndNetworksMatchByPrefix) {
  CapturedLog f;
  TestFile file(kMappings);
  auto mappings = Mappings::New(*f.log, file.path(), 0ns);
  ASSERT_TRUE(mappings.has_value()) << mappings.error();
  struct Case {
    std::string_view address, want;
  };
  const Case cases[] = {
      {"10.0.0.1", "gw"},         // the address entry, though 10.0.0.0/8 holds it too
      {"10.9.9.9", "lab"},        // the network
      {"10.1.2.3", "lab-one"},    // the narrower of two networks
      {"192.0.2.1", ""},          // nothing
      {"2001:db8::1", "v6-net"},  // "2001:DB8::1" is another text: only the network matches
      {"2001:DB8::1", "upper"},   // the text as written
      {"192.0.2.7", ""},          // a number is no name
      {"192.0.2.8", ""},          // nor a boolean
      {"192.0.2.9", ""},          // the empty name is stored, and empty
      {"router-1", ""},           // neither an address nor a network: left out
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ((*mappings)->Fetch(c.address), c.want) << c.address;
  const std::string where = " in " + file.path() + " is not a string!";
  EXPECT_EQ(f.capture->Count({"\"level\":\"warn\"", "Provided value for 192.0.2.7", where}), 1u);
  EXPECT_EQ(f.capture->Count({"\"level\":\"warn\"", "Provided value for 192.0.2.8", where}), 1u);
  // The total shows that the empty string and the router-1 key raise no warning.
  EXPECT_EQ(f.capture->Count({"\"level\":\"warn\""}), 2u);
}

TEST(Mappings, NoPathMeansNoFileAndNoError) {
  CapturedLog f;
  // The period is above 0 on purpose: without a path New returns before it starts any re-reads, so
  // nothing is logged.
  auto mappings = Mappings::New(*f.log, "", 1ms);
  ASSERT_TRUE(mappings.has_value());
  EXPECT_EQ((*mappings)->Fetch("10.0.0.1"), "");
  EXPECT_TRUE(f.capture->Lines().empty());
}

TEST(Mappings, AFileThatCannotBeReadAtStartIsLoggedAndLeavesNoEntries) {
  struct Case {
    std::string_view name;
    std::string_view text;  // empty: the file is not there
    std::string_view logged;
  };
  const Case cases[] = {
      {"missing", "", "Failed to read user-defined values from "},
      {"a list", "- 10.0.0.1\n- gw\n", "Could not parse user-defined values in "},
      {"not YAML", "10.0.0.1: [gw\n", "Could not parse user-defined values in "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CapturedLog f;
    TestFile file(c.text);
    // An empty text stands for a missing file, reached by a path next to the real one that is
    // never created.
    const std::string path = c.text.empty() ? file.path() + ".absent" : file.path();
    auto mappings = Mappings::New(*f.log, path, 0ns);
    ASSERT_TRUE(mappings.has_value());
    EXPECT_EQ((*mappings)->Fetch("10.0.0.1"), "");
    // The path must follow the message prefix directly, so the entry has to name the right file as
    // well as the right kind of failure.
    EXPECT_EQ(f.capture->Count({"\"level\":\"error\"", std::string(c.logged) + path}), 1u)
        << ::testing::PrintToString(f.capture->Lines());
  }
}

TEST(Mappings, ARereadPicksUpAnEditAndAFailedOneKeepsTheTables) {
  CapturedLog f;
  TestFile file("10.0.0.1: gw\n");
  FakeClock clock;
  auto mappings = Mappings::New(*f.log, file.path(), 20ms, clock);
  ASSERT_TRUE(mappings.has_value());
  EXPECT_EQ(f.capture->Count({"\"level\":\"info\"", "IP/CIDR to values: started for " + file.path()}), 1u);
  EXPECT_EQ((*mappings)->Fetch("10.0.0.1"), "gw");

  file.Write("10.0.0.1: gw2\n10.0.0.2: other\n");
  ASSERT_TRUE(clock.Step(20ms));
  // The 2 counts the load made inside New and the one triggered by the step. Both are debug lines,
  // so the captured log must have that level enabled.
  ASSERT_TRUE(f.capture->WaitFor({"IP/CIDR to values: population from", "completed"}, 2));
  EXPECT_EQ((*mappings)->Fetch("10.0.0.1"), "gw2");
  EXPECT_EQ((*mappings)->Fetch("10.0.0.2"), "other");

  file.Write("- not a mapping\n");
  ASSERT_TRUE(clock.Step(20ms));
  // Waiting for the error first matters: otherwise the check below could pass simply because the
  // re-read had not happened yet.
  ASSERT_TRUE(f.capture->WaitFor({"\"level\":\"error\"", "Could not parse user-defined values in "}));
  EXPECT_EQ((*mappings)->Fetch("10.0.0.1"), "gw2");

  // A good read of an empty file empties the tables.
  file.Write("");
  // Counted before the step, so that the wait below is met by a new completed load and not by one
  // of the earlier ones.
  const size_t before = f.capture->Count({"population from", "completed"});
  ASSERT_TRUE(clock.Step(20ms));
  ASSERT_TRUE(f.capture->WaitFor({"population from", "completed"}, before + 1));
  EXPECT_EQ((*mappings)->Fetch("10.0.0.1"), "");
}

TEST(Mappings, APeriodOfZeroReadsOnce) {
  CapturedLog f;
  TestFile file("10.0.0.1: gw\n");
  auto mappings = Mappings::New(*f.log, file.path(), 0ns);
  ASSERT_TRUE(mappings.has_value());
  file.Write("10.0.0.1: changed\n");
  // Real time passes here to give an unwanted re-read the chance to show; the edited file must
  // stay unnoticed.
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ((*mappings)->Fetch("10.0.0.1"), "gw");
  EXPECT_EQ(f.capture->Count({"started for"}), 0u);
}

}  // namespace
}  // namespace ostrel::ipaddr::cidr2value
