/*
 * Tests the enricher against three kinds of resolver: a table in memory that counts its calls, the
 * real DNS client talking to dnsmasq, and the same client facing a server that does not answer.
 * The first checks the order in which name sources are tried, the second what reaches the wire,
 * the third deadlines and the bound on lookups in flight. Results are read from the "host.name"
 * attribute, and the captured log is checked along with them. The tests that need a server skip
 * themselves when it cannot start.
 */
#include "ipaddr/hostname/hostname.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <thread>
#include <vector>

#include "testing/dns.h"
#include "testing/log_capture.h"
#include "testing/userfile.h"

namespace ostrel::ipaddr::hostname {
namespace {

using namespace std::chrono_literals;
using record::Text;
using ostrel::testing::Dnsmasq;
using ostrel::testing::CapturedLog;
using ostrel::testing::SilentServer;
using ostrel::testing::TestFile;

// Answers from a table and counts what it was asked.
class FakeResolver : public Resolver {
 public:
  // The transparent comparator std::less<> lets find() take a string_view without building a
  // string.
  explicit FakeResolver(std::map<std::string, std::vector<std::string>, std::less<>> names)
      : names_(std::move(names)) {}
  // The only lookup method overridden; the inherited Begin calls it too, so lookups begun that way
  // would be counted as well.
  std::expected<std::vector<std::string>, std::string> LookupAddr(std::string_view address) override {
    ++asked_;
    auto found = names_.find(address);
    if (found == names_.end()) return std::unexpected("no name");
    return found->second;
  }
  int asked() const { return asked_; }

 private:
  std::map<std::string, std::vector<std::string>, std::less<>> names_;
  std::atomic<int> asked_{0};
};

// Runs Fetch and unpacks its single attribute. The bracketed results match no expected name, so a
// missing attribute fails the caller's comparison with a readable value.
std::string HostName(Enricher& enricher, std::string_view address, uint64_t asn = 0) {
  std::optional<enrichipaddr::AttrMap> attrs = enricher.Fetch(address, asn);
  EXPECT_TRUE(attrs.has_value());
  if (!attrs) return "<none>";
  EXPECT_EQ(attrs->size(), 1u);
  const Text* name = attrs->GetAs<Text>(enrichipaddr::kHostName);
  return name != nullptr ? name->str() : "<absent>";
}

TEST(Enricher, UserNamesThenAdmittedLookupsThenTheAddress) {
  CapturedLog f;
  TestFile names("10.0.0.1: gw\n192.0.2.1: excluded-but-named\n8.8.8.8: named\n");
  TestFile lists("exclude: {cidr: [192.0.2.0/24], asn: [64999]}\n");
  // The entries cover the name rules: several trailing dots, a second name to be ignored, a name
  // of dots alone, and a name for an excluded address that must not come back.
  const std::map<std::string, std::vector<std::string>, std::less<>> dns = {
      {"10.0.0.9", {"db.lab."}},
      {"8.8.4.4", {"dns.google...", "other.example."}},
      {"2001:4860::1", {"v6.example."}},
      {"192.0.2.5", {"never.example."}},
      {"1.1.1.1", {"."}},
  };
  struct Case {
    std::string name;
    bool enabled = true, resolvePrivate = true, resolvePublic = true;
    std::vector<std::tuple<std::string_view, uint64_t, std::string_view>> asks;  // address, AS, want
    // Resolver calls expected over all the asks of the case, which shows that kept-back addresses
    // were not looked up at all.
    int lookups;
  };
  const Case cases[] = {
      {"all on",
       true, true, true,
       {{"10.0.0.1", 0, "gw"},
        {"192.0.2.1", 0, "excluded-but-named"},
        {"10.0.0.9", 0, "db.lab"},
        {"8.8.4.4", 0, "dns.google"},
        {"2001:4860::1", 0, "v6.example"},
        {"1.1.1.1", 0, "1.1.1.1"},
        {"9.9.9.9", 0, "9.9.9.9"},
        {"192.0.2.5", 0, "192.0.2.5"},
        {"9.9.9.8", 64999, "9.9.9.8"},
        {"router-1", 0, "router-1"}},
       5},
      {"private off",
       true, false, true,
       {{"10.0.0.9", 0, "10.0.0.9"}, {"10.0.0.1", 0, "gw"}, {"8.8.4.4", 0, "dns.google"}},
       1},
      {"public off",
       true, true, false,
       {{"8.8.4.4", 0, "8.8.4.4"}, {"8.8.8.8", 0, "named"}, {"10.0.0.9", 0, "db.lab"}},
       1},
      {"both off",
       true, false, false,
       {{"8.8.4.4", 0, "8.8.4.4"}, {"10.0.0.9", 0, "10.0.0.9"}, {"10.0.0.1", 0, "gw"}},
       0},
      {"host names off",
       false, true, true,
       {{"8.8.4.4", 0, "8.8.4.4"}, {"10.0.0.1", 0, "gw"}},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto userDef = cidr2value::Mappings::New(*f.log, names.path(), 0ns);
    auto inclExcl = inclexcl::InclExcl::New(*f.log, lists.path(), 0ns);
    ASSERT_TRUE(userDef.has_value() && inclExcl.has_value());
    auto resolver = std::make_unique<FakeResolver>(dns);
    // Taken before the pointer is moved away; the object itself stays put and lives as long as the
    // enricher, which covers the count below.
    FakeResolver& asked = *resolver;
    Options options;
    options.Enabled = c.enabled;
    options.ResolvePrivate = c.resolvePrivate;
    options.ResolvePublic = c.resolvePublic;
    Enricher enricher(*f.log, options, std::move(*userDef), std::move(*inclExcl), std::move(resolver));
    for (const auto& [address, asn, want] : c.asks) {
      EXPECT_EQ(HostName(enricher, address, asn), want) << address;
    }
    EXPECT_EQ(asked.asked(), c.lookups);
  }
  EXPECT_GE(f.capture->Count({"\"level\":\"debug\"", "Hostname Enricher: found a user-defined name for 10.0.0.1"}), 1u);
  EXPECT_EQ(f.capture->Count({"\"level\":\"debug\"", "Hostname Enricher: 192.0.2.5 not included by includes/excludes"}), 1u);
  // The lists turn router-1 away before its text is parsed as an address.
  EXPECT_EQ(f.capture->Count({"\"level\":\"debug\"", "Hostname Enricher: router-1 not included by includes/excludes"}), 1u);
}

TEST(Enricher, StartsWhateverTheSwitchAndFailsOnlyOnItsSetUp) {
  CapturedLog f;
  TestFile names("10.0.0.1: gw\n");
  Options options;
  options.Enabled = false;
  options.UserDefPath = names.path();
  options.UserDefRefreshRate = 0;
  // Host names are off, so no resolver is set up, yet user-defined names still work.
  auto enricher = Enricher::New(*f.log, options);
  ASSERT_TRUE(enricher.has_value()) << enricher.error();
  EXPECT_EQ(HostName(**enricher, "10.0.0.1"), "gw");
  EXPECT_EQ(f.capture->Count({"\"level\":\"info\"", "\"msg\":\"Hostname Enricher: started\""}), 1u);
  // A missing user file is logged, not fatal.
  options.UserDefPath = names.path() + ".absent";
  options.InclExclPath = names.path() + ".absent";
  EXPECT_TRUE(Enricher::New(*f.log, options).has_value());
}

// The collector's own settings against dnsmasq: names without their
// trailing dot, and no query at all for what the switches keep back.
TEST(Enricher, LooksUpOnlyWhatTheSwitchesAllowAtTheConfiguredServer) {
  Dnsmasq server("127.0.0.2", {{"4.4.8.8.in-addr.arpa", "dns.example."},
                               {"9.0.0.10.in-addr.arpa", "db.lab.example"}});
  if (!server.why().empty()) GTEST_SKIP() << server.why();
  CapturedLog f;
  Options options;
  options.Enabled = true;
  options.Nameserver = server.ip();
  // Long enough that a machine busy with other work never turns an answer
  // into a miss.
  options.Timeout = 10000;
  options.ResolvePrivate = false;
  auto enricher = Enricher::New(*f.log, options);
  ASSERT_TRUE(enricher.has_value()) << enricher.error();
  EXPECT_EQ(HostName(**enricher, "8.8.4.4"), "dns.example");
  EXPECT_EQ(HostName(**enricher, "10.0.0.9"), "10.0.0.9");
  const std::string log = server.Log();
  EXPECT_NE(log.find("query[PTR] 4.4.8.8.in-addr.arpa"), std::string::npos) << log;
  EXPECT_EQ(log.find("10.in-addr.arpa"), std::string::npos) << log;

  options.ResolvePrivate = true;
  // The same address resolves once its switch is on, so the earlier result was due to the switch
  // and not to a missing record.
  auto both = Enricher::New(*f.log, options);
  ASSERT_TRUE(both.has_value()) << both.error();
  EXPECT_EQ(HostName(**both, "10.0.0.9"), "db.lab.example");
}

// Lookups that a silent server leaves unanswered: each gives the address at
// its deadline and is logged at warn; begun together, they are all in flight
// before the first is waited for, and those beyond the bound are refused.
TEST(Enricher, ASilentServerTimesLookupsOutTogetherAndEachIsLogged) {
  SilentServer server("127.0.53.8");
  if (!server.why().empty()) GTEST_SKIP() << server.why();
  CapturedLog f;
  Options options;
  options.Enabled = true;
  options.Timeout = 300;
  auto userDef = cidr2value::Mappings::New(*f.log, "", 0ns);
  auto inclExcl = inclexcl::InclExcl::New(*f.log, "", 0ns);
  // Built directly instead of through Enricher::New, which does not set the bound of 8 lookups in
  // flight.
  auto resolve = Resolve::New(server.ip(), std::chrono::milliseconds(options.Timeout), 53, 8);
  ASSERT_TRUE(userDef.has_value() && inclExcl.has_value() && resolve.has_value());
  // Taken before the move below, so that the test can still read the client's count of open
  // queries.
  const Resolve& client = **resolve;
  Enricher enricher(*f.log, options, std::move(*userDef), std::move(*inclExcl), std::move(*resolve));
  EXPECT_TRUE(enricher.Waits());

  std::vector<std::string> addresses;
  // Ten addresses against a bound of eight: the last two must be refused.
  for (int i = 0; i < 10; ++i) addresses.push_back("198.51.100." + std::to_string(i));
  std::vector<enrichipaddr::Begun> begun;
  for (const std::string& address : addresses) begun.push_back(enricher.Begin(address, 0));
  // All eight queries the bound lets out are at the server before anything waits.
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  // Sending happens on the resolver task, so arrival has to be polled for. Nothing has been taken
  // yet, which shows that Begin alone gets the queries out.
  while (server.received() < 8 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_EQ(server.received(), 8);
  for (size_t i = 0; i < begun.size(); ++i) {
    SCOPED_TRACE(addresses[i]);
    // Even a refused lookup comes back as `later`; the refusal shows only in Take.
    ASSERT_FALSE(begun[i].now.has_value());
    ASSERT_NE(begun[i].later, nullptr);
    // Deadlines run from Begin, so the eight timeouts pass together in about 300 ms, not one after
    // another in 2400 ms.
    std::optional<enrichipaddr::AttrMap> attrs = begun[i].later->Take();
    ASSERT_TRUE(attrs.has_value());
    const Text* name = attrs->GetAs<Text>(enrichipaddr::kHostName);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->str(), addresses[i]);
    const std::string want =
        i < 8 ? "Hostname Enricher: reverse lookup of " + addresses[i] + " timed out after 300 ms"
              : "Hostname Enricher: too many reverse lookups in flight, " + addresses[i] +
                    " not looked up";
    EXPECT_EQ(f.capture->Count({"\"level\":\"warn\"", "\"msg\":\"" + want + "\""}), 1u);
  }
  // The same through Fetch, once the client has given the others up too.
  while (client.Outstanding() != 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_EQ(HostName(enricher, "198.51.100.77"), "198.51.100.77");
  EXPECT_EQ(f.capture->Count({"\"level\":\"warn\"",
                              "reverse lookup of 198.51.100.77 timed out after 300 ms"}),
            1u);
}

}  // namespace
}  // namespace ostrel::ipaddr::hostname
