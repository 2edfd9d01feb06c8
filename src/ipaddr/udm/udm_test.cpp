/*
 * Checks the metadata source from the outside: each test writes a small YAML file, builds a
 * Metadata over it with New and compares what Fetch returns and what reaches the captured log.
 * Most pass a period of 0, so the tables stay as New read them. The last one drives re-reads with
 * a fake clock and has to wait for their effects, since it does not see when a re-read ends.
 */
#include "ipaddr/udm/udm.h"

#include <gtest/gtest.h>

#include <chrono>

#include "testing/fake_clock.h"
#include "testing/log_capture.h"
#include "testing/names.h"
#include "testing/userfile.h"

namespace ostrel::ipaddr::udm {
namespace {

using namespace std::chrono_literals;
using namespace ostrel::testing::names;
using ostrel::testing::TestFile;

constexpr std::string_view kLayered =
    "10.0.0.0/8: {name: corp, tags: [a]}\n"
    "10.1.0.0-10.1.255.255: {tags: [b], vlan: 20}\n"
    "10.1.2.3: {name: db, tags: [c], internal: true}\n";

AttrMap Map(std::initializer_list<AttrMap::Entry> entries) { return AttrMap(entries); }

// Covers the merge between layers: later layers replace the name, while tags collect in the order
// network, range, address.
TEST(Metadata, LayersAddressOverRangeOverNetworkWithTagsAddingUp) {
  CapturedLog f;
  TestFile file(kLayered);
  auto metadata = Metadata::New(*f.log, true, file.path(), 0ns);
  ASSERT_TRUE(metadata.has_value()) << metadata.error();
  struct Case {
    std::string_view address;
    std::optional<AttrMap> want;
  };
  const Case cases[] = {
      {"10.1.2.3", Map({{"ip.subnet.name", Text("db")},
                        {"ip.subnet.tags", Strings{"a", "b", "c"}},
                        {"vlan.tag.id", uint64_t{20}},
                        {"isInternal", true}})},
      {"10.1.9.9", Map({{"ip.subnet.name", Text("corp")},
                        {"ip.subnet.tags", Strings{"a", "b"}},
                        {"vlan.tag.id", uint64_t{20}}})},
      {"10.2.0.1", Map({{"ip.subnet.name", Text("corp")}, {"ip.subnet.tags", Strings{"a"}}})},
      {"::ffff:10.1.2.3",  // not the address's text, but in the range and the network
       Map({{"ip.subnet.name", Text("corp")},
            {"ip.subnet.tags", Strings{"a", "b"}},
            {"vlan.tag.id", uint64_t{20}}})},
      {"11.0.0.1", std::nullopt},
      {"router-1", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    std::optional<AttrMap> got = (*metadata)->Fetch(c.address, 0);
    // Asserted before the values are compared, so that `c.want` is known to hold one when `got`
    // does.
    ASSERT_EQ(got.has_value(), c.want.has_value());
    if (got) {
      EXPECT_EQ(*got, *c.want);
    }
  }
  // Each of the three entries yields attributes, so none is reported as empty.
  EXPECT_TRUE(f.capture->Matching({"\"level\":\"warn\""}).empty());
}

TEST(Metadata, RangesAndKeysOfNoKnownForm) {
  CapturedLog f;
  // One key form per line: reversed ends, a single address, spaces round the dash, two dashes,
  // ends of different families, an upper-case address, and a network that contains that address.
  TestFile file(
      "10.0.0.9-10.0.0.1: {name: backwards}\n"
      "10.0.1.5-10.0.1.5: {name: one}\n"
      "10.0.2.0 - 10.0.2.9: {name: spaced}\n"
      "10.0.3.0-10.0.3.5-10.0.3.9: {name: three}\n"
      "10.0.4.0-::ffff:10.0.4.9: {name: mixed}\n"
      "2001:DB8::1: {name: upper}\n"
      "2001:db8::/32: {name: v6}\n");
  auto metadata = Metadata::New(*f.log, true, file.path(), 0ns);
  ASSERT_TRUE(metadata.has_value()) << metadata.error();
  auto name = [&](std::string_view address) {
    std::optional<AttrMap> got = (*metadata)->Fetch(address, 0);
    const Text* text = got ? got->GetAs<Text>("ip.subnet.name") : nullptr;
    return text != nullptr ? text->str() : "";
  };
  // The reversed range is stored, but no address lies both at or above .9 and at or below .1.
  EXPECT_EQ(name("10.0.0.5"), "");
  EXPECT_EQ(name("10.0.1.5"), "one");
  // One past a range whose two ends are equal, which holds just that single address.
  EXPECT_EQ(name("10.0.1.6"), "");
  EXPECT_EQ(name("10.0.2.5"), "");
  EXPECT_EQ(name("10.0.3.5"), "");
  EXPECT_EQ(name("10.0.4.5"), "mixed");
  EXPECT_EQ(name("2001:db8::1"), "v6");  // the address entry is another text
  // Keys that fit no form are dropped silently; the warning is kept for entries that yield no
  // attributes.
  EXPECT_TRUE(f.capture->Lines().empty()) << ::testing::PrintToString(f.capture->Lines());
}

// Free metadata keeps its keys as written and takes its value types from the YAML.
TEST(Metadata, FreeMetadataKeepsItsKeysAndTypes) {
  CapturedLog f;
  TestFile file(
      "192.0.2.1:\n"
      "  internal: true\n"
      "  metadata:\n"
      "    isInternal: false\n"
      "    .geo.city.name: Springfield\n"
      "    .gw.ip.addr: 10.0.0.1\n"
      "    customer.id: 42\n"
      "    offset: -7\n"
      "    ratio: 0.5\n"
      "    quoted: '42'\n"
      "    ports: [80, 443]\n"
      "    owners: [ops, 7]\n"
      "    contact: {team: net, phone: {desk: '100'}}\n"
      "    nothing: ~\n");
  auto metadata = Metadata::New(*f.log, true, file.path(), 0ns);
  ASSERT_TRUE(metadata.has_value()) << metadata.error();
  std::optional<AttrMap> got = (*metadata)->Fetch("192.0.2.1", 0);
  ASSERT_TRUE(got.has_value());
  // The free isInternal replaces the true set by "internal", because metadata is written last. The
  // quoted 42 stays text while the bare one is a signed integer, the 7 in "owners" turns to text
  // beside "ops", and "nothing" leaves no key.
  EXPECT_EQ(*got, Map({{"isInternal", false},
                       {".geo.city.name", Text("Springfield")},
                       {".gw.ip.addr", Text("10.0.0.1")},
                       {"customer.id", int64_t{42}},
                       {"offset", int64_t{-7}},
                       {"ratio", 0.5},
                       {"quoted", Text("42")},
                       {"ports", Uints{80, 443}},
                       {"owners", Strings{"ops", "7"}},
                       {"contact.team", Text("net")},
                       {"contact.phone.desk", Text("100")}}));
}

TEST(Metadata, AnEntryThatYieldsNothingIsLeftOutWithAWarning) {
  CapturedLog f;
  // Three ways to yield nothing: members whose values write no key, a null entry, and a member the
  // mapping does not read.
  TestFile file("10.0.0.1: {internal: false, vlan: 0, name: ''}\n10.0.0.2:\n10.0.0.3: {other: x}\n");
  auto metadata = Metadata::New(*f.log, true, file.path(), 0ns);
  ASSERT_TRUE(metadata.has_value()) << metadata.error();
  for (const char* address : {"10.0.0.1", "10.0.0.2", "10.0.0.3"}) {
    EXPECT_FALSE((*metadata)->Fetch(address, 0).has_value());
    // Exactly one warning per address, naming it; the load itself still succeeds.
    EXPECT_EQ(f.capture->Count({"\"level\":\"warn\"",
                                std::string("IP Metadata Enricher: no metadata values loaded for ") + address}),
              1u);
  }
}

// An empty document is null rather than a mapping, and is accepted with no warning because there
// is no entry to warn about.
TEST(Metadata, AnEmptyFileIsAGoodReadWithNothingInIt) {
  CapturedLog f;
  TestFile file("");
  auto metadata = Metadata::New(*f.log, false, file.path(), 0ns);
  ASSERT_TRUE(metadata.has_value()) << metadata.error();
  EXPECT_FALSE((*metadata)->Fetch("10.0.0.1", 0).has_value());
  EXPECT_TRUE(f.capture->Lines().empty());
}

// Documents that cannot be decoded: at start they fail New.
constexpr std::string_view kMalformed[] = {
    "- 10.0.0.1\n",
    "10.0.0.1: {vlan: twenty}\n",
    "10.0.0.1: {vlan: -3}\n",
    "10.0.0.1: {internal: maybe}\n",
    "10.0.0.1: {tags: a}\n",
    "10.0.0.1: {metadata: [a]}\n",
    "10.0.0.1: just-a-text\n",
    "10.0.0.1: {name: [x\n",
};

// New must return an error both for text that fails to parse or map and for a file that is not
// there.
TEST(Metadata, AFileThatCannotBeReadOrDecodedFailsTheStart) {
  for (std::string_view text : kMalformed) {
    SCOPED_TRACE(text);
    CapturedLog f;
    TestFile file(text);
    auto metadata = Metadata::New(*f.log, false, file.path(), 0ns);
    ASSERT_FALSE(metadata.has_value());
    // The same prefix, with the file's path, is expected for each text, whether the YAML itself is
    // broken, as with the unclosed "[x", or only a member has the wrong type.
    EXPECT_TRUE(metadata.error().starts_with(
        "IP Metadata Enricher: Could not parse user-defined metadata values in " + file.path() + ": "))
        << metadata.error();
  }
  CapturedLog f;
  TestFile file("");
  auto missing = Metadata::New(*f.log, false, file.path() + ".absent", 0ns);
  ASSERT_FALSE(missing.has_value());
  // A failed read is reported by Load with "open" and the path, without the label, so only the
  // path is looked for.
  EXPECT_NE(missing.error().find(file.path() + ".absent"), std::string::npos) << missing.error();
}

TEST(Metadata, ARereadPicksUpAnEditAndAMalformedOneKeepsTheTables) {
  CapturedLog f;
  TestFile file("10.0.0.1: {name: first}\n");
  FakeClock clock;
  auto metadata = Metadata::New(*f.log, true, file.path(), 20ms, clock);
  ASSERT_TRUE(metadata.has_value()) << metadata.error();
  EXPECT_EQ(f.capture->Count({"\"level\":\"info\"", "IP Metadata Enricher: started"}), 1u);
  // Fetches anew on each call, so it shows the tables in force at that moment.
  auto name = [&] {
    std::optional<AttrMap> got = (*metadata)->Fetch("10.0.0.1", 0);
    const Text* text = got ? got->GetAs<Text>("ip.subnet.name") : nullptr;
    return text != nullptr ? text->str() : "";
  };
  // No clock step is needed here: New has loaded the file before it returns.
  EXPECT_EQ(name(), "first");

  file.Write("10.0.0.1: {name: second}\n");
  ASSERT_TRUE(clock.Step(20ms));
  // The step does not tell when the re-read has finished, so the answer is polled against real
  // time, for at most 10 seconds. The check after the loop is what fails on a timeout.
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (name() != "second" && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(5ms);
  }
  EXPECT_EQ(name(), "second");

  // The entry with "vlan: twenty", which is valid YAML but is refused while the entry is mapped.
  file.Write(kMalformed[1]);
  ASSERT_TRUE(clock.Step(20ms));
  // Waiting for the error proves that the bad file was read; without it, the check below could
  // pass before the re-read had happened.
  ASSERT_TRUE(f.capture->WaitFor(
      {"\"level\":\"error\"", "IP Metadata Enricher: Could not parse user-defined metadata values in "}));
  EXPECT_EQ(name(), "second");
  // Two steps give at least two refresh lines, the failed re-read included.
  EXPECT_GE(f.capture->Count({"\"level\":\"debug\"", "IP Metadata Enricher: refreshing from " + file.path()}), 2u);
}

}  // namespace
}  // namespace ostrel::ipaddr::udm
