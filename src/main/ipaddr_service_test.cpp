// The service with the enrichers it builds itself from its options: the
// user metadata applied last, the host names from their user file, and the
// start-up failures with the label of their step.

#include <gtest/gtest.h>

#include "main/ipaddr_service.h"
#include "testing/log_capture.h"
#include "testing/userfile.h"

namespace ostrel::main {
namespace {

using ipaddr::enrichipaddr::AttrMap;
using ipaddr::enrichipaddr::kAsAsn;
using ipaddr::enrichipaddr::kAsLabel;
using ipaddr::enrichipaddr::kAsOrg;
using ipaddr::enrichipaddr::kHostName;
using ipaddr::enrichipaddr::kIsInternal;
using ipaddr::enrichipaddr::kSubnetName;
using ipaddr::enrichipaddr::kSubnetTags;
using ipaddr::enrichipaddr::kVlanTagID;
using ostrel::testing::LogCapture;
using ostrel::testing::TestFile;
using record::Strings;
using record::Text;

// Member order matters: `log` is built from `capture`, so `capture` comes first. The options hold
// only a plain pointer to the logger, so the fixture must be declared before the service, to be
// destroyed after it.
struct Fixture {
  std::shared_ptr<LogCapture> capture = std::make_shared<LogCapture>();
  std::shared_ptr<logger::Logger> log = LogCapture::LoggerTo(capture);
  IPaddrSettings options;
  Fixture() {
    options.Service.Logger = log.get();
    // Host names from the user file only: no lookup is ever sent, and the
    // one server named is on loopback.
    options.Hostname.Enabled = true;
    options.Hostname.Nameserver = "127.0.53.9";
    options.Hostname.ResolvePrivate = false;
    options.Hostname.ResolvePublic = false;
  }
};

TEST(Enrichers, UserMetadataIsAppliedLastAndHostNamesComeFromTheirFile) {
  Fixture f;
  TestFile metadata(
      "10.0.0.0/8: {name: corp, tags: [a]}\n"
      "10.1.0.0-10.1.255.255: {tags: [b], vlan: 20}\n"
      "10.1.2.3:\n"
      "  name: db\n"
      "  tags: [c]\n"
      "  internal: true\n"
      "  metadata: {.host.name: db-primary, .as.org: Lab, .site: north, owner: ops}\n");
  TestFile names("10.0.0.1: gw\n10.0.0.0/8: lab\n");
  f.options.Metadata = {true, metadata.path(), 0};
  f.options.Hostname.UserDefPath = names.path();
  f.options.Hostname.UserDefRefreshRate = 0;
  auto service = NewIPaddrService(f.options);
  ASSERT_TRUE(service.has_value()) << service.error();

  const AttrMap db = (*service)->Fetch("10.1.2.3");
  // The whole map is compared, so an extra attribute fails the test as a missing one does. No AS
  // source is switched on here: AS number 0 and the PRIVATE label accompany a private address, and
  // only the organisation is taken from the metadata.
  EXPECT_EQ(db, AttrMap({{kAsAsn, uint64_t{0}},
                         {kAsOrg, Text("Lab")},
                         {kAsLabel, Text("PRIVATE")},
                         {kHostName, Text("db-primary")},
                         {kSubnetName, Text("db")},
                         {kSubnetTags, Strings{"a", "b", "c"}},
                         {kVlanTagID, uint64_t{20}},
                         {kIsInternal, true},
                         {".site", Text("north")},
                         {"owner", Text("ops")}}));
  // The single address "gw" wins over the /8 that also covers it, while the subnet name falls back
  // to "corp", the one metadata entry that matches.
  const AttrMap gw = (*service)->Fetch("10.0.0.1");
  EXPECT_EQ(gw.GetAs<Text>(kHostName)->str(), "gw");
  EXPECT_EQ(gw.GetAs<Text>(kSubnetName)->str(), "corp");
  EXPECT_EQ((*service)->Fetch("10.9.9.9").GetAs<Text>(kHostName)->str(), "lab");
  // In neither file, and with lookups off: the address itself serves as the host name.
  EXPECT_EQ((*service)->Fetch("192.0.2.1").GetAs<Text>(kHostName)->str(), "192.0.2.1");
}

TEST(Enrichers, DisabledMetadataIsReadButNeverAsked) {
  Fixture f;
  TestFile metadata("10.1.2.3: {name: db}\n");
  f.options.Metadata = {false, metadata.path(), 0};
  // The settings are passed by value, so f.options keeps its logger and host-name options for the
  // two further starts below.
  auto service = NewIPaddrService(f.options);
  ASSERT_TRUE(service.has_value()) << service.error();
  EXPECT_FALSE((*service)->Fetch("10.1.2.3").Contains(kSubnetName));

  // A path set to a missing file fails the start, enabled or not.
  f.options.Metadata = {false, metadata.path() + ".absent", 0};
  auto missing = NewIPaddrService(f.options);
  ASSERT_FALSE(missing.has_value());
  EXPECT_TRUE(missing.error().starts_with("IP Metadata Enricher initialization failed: ")) << missing.error();
  EXPECT_NE(missing.error().find(metadata.path() + ".absent"), std::string::npos) << missing.error();

  // Valid YAML, but the vlan is a word where a number is needed, so the failure comes from parsing
  // the values and not from opening the file.
  TestFile malformed("10.1.2.3: {vlan: twenty}\n");
  f.options.Metadata = {true, malformed.path(), 0};
  auto refused = NewIPaddrService(f.options);
  ASSERT_FALSE(refused.has_value());
  // The label appears twice: NewEnrichers puts the name of its step before an error that already
  // begins with the enricher's own name.
  EXPECT_TRUE(refused.error().starts_with(
      "IP Metadata Enricher initialization failed: IP Metadata Enricher: Could not parse "
      "user-defined metadata values in " + malformed.path() + ": "))
      << refused.error();
}

}  // namespace
}  // namespace ostrel::main
