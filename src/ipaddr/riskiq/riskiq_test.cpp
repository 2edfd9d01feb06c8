/*
 * Runs both enrichers against a local HTTP server that serves protobuf messages in the download's
 * wrapping: gzip, then Base64, then quotes. The first download happens inside NewAsn or NewIPRep,
 * so most tests can ask for answers at once. Refresh tests move a fake clock and then wait,
 * because the download itself runs on the enricher's own task. Log lines are captured and
 * compared, since failures of a factory or a refresh show only there. The last test puts both
 * enrichers into the address service.
 */
#include "ipaddr/riskiq/riskiq.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ipaddr/enrichipaddr/enrichipaddr.h"
#include "ipaddr/riskiq/download.h"
#include "proto/enrichment.pb.h"
#include "testing/fake_clock.h"
#include "testing/http/server.h"
#include "testing/log_capture.h"
#include "testing/riskiq/api.h"
#include "testing/userfile.h"
#include "utils/base64/base64.h"

namespace ostrel::ipaddr::riskiq {
namespace {

using namespace std::chrono_literals;
using record::Strings;
using record::Text;
using ostrel::testing::FakeClock;
using ostrel::testing::http::Server;
using ostrel::testing::CapturedLog;
using ::testing::HasSubstr;
using ::ostrel::utils::base64::EncodeBase64;
using ostrel::testing::riskiq::Body;
using ostrel::testing::riskiq::Gzip;

// One AS of a download. Without org the organisation field stays unset, which the enricher turns
// into "unknown".
struct System {
  uint32_t asn;
  std::optional<std::string> org;
  std::vector<std::string> cidrs;
};

riskiq_protobuf::AutonomousSystems Systems(const std::vector<System>& systems) {
  riskiq_protobuf::AutonomousSystems message;
  for (const System& s : systems) {
    auto* system = message.add_autonomous_systems();
    system->set_asn(s.asn);
    // The name is filled in, but the table takes its label from the organisation and the number,
    // never from this field.
    system->set_name("AS" + std::to_string(s.asn));
    if (s.org) system->set_organization(*s.org);
    for (const std::string& cidr : s.cidrs) system->add_cidrs(cidr);
  }
  return message;
}

// One threat list of a download. Without threat the type stays unset and comes back as an empty
// text.
struct List {
  std::string name;
  std::optional<std::string> threat;
  std::vector<std::string> cidrs;
};

riskiq_protobuf::Blocklists Lists(const std::vector<List>& lists) {
  riskiq_protobuf::Blocklists message;
  for (const List& l : lists) {
    auto* list = message.add_blocklists();
    list->set_name(l.name);
    if (l.threat) list->set_threat_type(*l.threat);
    for (const std::string& cidr : l.cidrs) {
      auto* entry = list->add_entries();
      entry->set_cidr(cidr);
      // Any fixed time will do: the tables do not keep it.
      entry->set_first_seen(1700000000);
    }
  }
  return message;
}

// The AS download of the examples: a /16 with an organisation, a /24
// inside it without, a network of AS 0, and entries that are no network.
const riskiq_protobuf::AutonomousSystems kSystems = Systems({
    {64500, "Example Net", {"45.33.0.0/16", "2600:3c00::/28"}},
    {64501, std::nullopt, {"45.33.10.0/24"}},
    {0, "Nobody", {"45.34.0.0/16"}},
    {64502, "Everything", {"0.0.0.0/0", "::/0"}},
    {64503, "Sloppy", {"46.2.2.2", "not a network", "46.3.0.0/16", "10.0.0.0/8"}},
});

// Covers the ways a listing can overlap: an address on two lists, a network listed twice by one
// list, an address also held by a listed network, and a /24 inside a /16. It also has a private
// address, an address in upper case and an entry that is neither address nor network.
const riskiq_protobuf::Blocklists kLists = Lists({
    {"Alpha", "botnet", {"45.33.10.7", "203.0.114.0/24", "198.51.99.0/24", "10.1.2.3"}},
    {"Beta", std::nullopt, {"45.33.10.7", "203.0.114.0/24", "203.0.114.0/24"}},
    {"Gamma", "scanner", {"203.0.114.9", "2001:DB8::1", "2a00:1450::1", "46.4.0.0/16"}},
    {"Delta", "spam", {"46.4.0.0/24", "bogus"}},
});

// A loopback server that answers every GET with `body` and `status`.
struct Api {
  Server server;
  // Status and body can be changed later through server, which is how tests make a following
  // download differ from the first.
  explicit Api(std::string body, int status = 200) {
    server.SetReplyBody(std::move(body));
    server.SetStatus(status);
  }
  // The server gives the same reply on whatever path is asked; the path matters only where a test
  // compares requests or log lines.
  std::string URL(std::string_view path = "/v2/netflow/as/download") {
    return "http://" + server.address() + std::string(path);
  }
};

// The settings of an enabled enricher (AsnOptions or IPRepOptions) that
// downloads from `url`.
template <typename Options>
Options EnabledAt(const std::string& url) {
  Options options;
  options.Enabled = true;
  options.URL = url;
  options.User = "api-user";
  options.Key = "s3cr3t-key";
  // Short compared with the default of 180, so a stuck exchange fails a test soon.
  options.Timeout = 10;
  return options;
}

AsnOptions AsnAt(const std::string& url) { return EnabledAt<AsnOptions>(url); }
IPRepOptions IPRepAt(const std::string& url) { return EnabledAt<IPRepOptions>(url); }

// Returns "<absent>" when there is no text under the key, so a case can expect a missing key with
// the same comparison as a value.
std::string Str(const AttrMap& attrs, record::Key key) {
  const Text* text = attrs.GetAs<Text>(key);
  return text != nullptr ? text->str() : "<absent>";
}

// Gives an empty vector when the key holds no list. From here on the plain name List means this
// function, which hides the struct of the same name.
std::vector<std::string> List(const AttrMap& attrs, record::Key key) {
  std::vector<std::string> out;
  if (const Strings* list = attrs.GetAs<Strings>(key)) {
    for (const Text& t : *list) out.push_back(t.str());
  }
  return out;
}

// Polls every 5 ms for at most 20 seconds of real time, whatever a test's fake clock says. The
// condition is tried before the deadline, so it runs at least once.
bool Eventually(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

// ---- answers ----

TEST(Asn, AnswersTheLongestNetworkAndItsSystem) {
  Api api(Body(kSystems));
  CapturedLog logs;
  auto asn = Asn::NewAsn(*logs.log, AsnAt(api.URL()));
  // The download is over when NewAsn returns, so no waiting is needed. The count also proves that
  // the junk entries did not fail the whole download.
  ASSERT_EQ(asn->Populations(), 1u);
  const struct {
    std::string_view address;
    std::string_view block;  // "<absent>": no key at all
    uint64_t asn;            // 0: no AS keys
    std::string_view org;
    std::string_view label;
  } cases[] = {
      {"45.33.10.7", "45.33.10.0/24", 64501, "unknown", "unknown (64501)"},
      {"45.33.10.1", "45.33.10.0/24", 64501, "unknown", "unknown (64501)"},
      {"45.33.99.1", "45.33.0.0/16", 64500, "Example Net", "Example Net (64500)"},
      {"2600:3c0f::1", "2600:3c00::/28", 64500, "Example Net", "Example Net (64500)"},
      // AS 0: the network alone.
      {"45.34.1.1", "45.34.0.0/16", 0, "", ""},
      // Only a /0 holds it, and a /0 never matches.
      {"46.1.1.1", "<absent>", 0, "", ""},
      {"2a00:1450::1", "<absent>", 0, "", ""},
      // The bare address and the junk were skipped, the system's network kept.
      {"46.2.2.2", "<absent>", 0, "", ""},
      {"46.3.0.1", "46.3.0.0/16", 64503, "Sloppy", "Sloppy (64503)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    const std::optional<AttrMap> got = asn->Fetch(c.address, 0);
    // Every address in the table is public, so there must be a map even where nothing matches; it
    // is then empty.
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(Str(*got, enrichipaddr::kRoutedBlock), c.block);
    // For AS 0 the organisation must stay out too, although the download names one ("Nobody").
    if (c.asn == 0) {
      EXPECT_FALSE(got->Contains(enrichipaddr::kAsAsn));
      EXPECT_FALSE(got->Contains(enrichipaddr::kAsOrg));
      EXPECT_FALSE(got->Contains(enrichipaddr::kAsLabel));
    } else {
      ASSERT_NE(got->GetAs<uint64_t>(enrichipaddr::kAsAsn), nullptr);
      EXPECT_EQ(*got->GetAs<uint64_t>(enrichipaddr::kAsAsn), c.asn);
      EXPECT_EQ(Str(*got, enrichipaddr::kAsOrg), c.org);
      EXPECT_EQ(Str(*got, enrichipaddr::kAsLabel), c.label);
    }
  }
  // Private and special addresses and texts that are no address get
  // nothing, even though the download lists 10.0.0.0/8.
  for (std::string_view address : {"10.1.2.3", "192.168.0.1", "127.0.0.1", "fe80::1", "router"}) {
    SCOPED_TRACE(address);
    const std::optional<AttrMap> got = asn->Fetch(address, 0);
    // Accepts either form of no answer, as callers gain nothing from both.
    EXPECT_TRUE(!got.has_value() || got->empty());
  }
}

TEST(IPRep, AnswersTheOwnListingElseOneContainingNetwork) {
  Api api(Body(kLists));
  CapturedLog logs;
  // No include/exclude path is set, so the filter has no lists and admits everything; the AS
  // number given to Fetch below changes nothing.
  auto rep = IPRep::NewIPRep(*logs.log, IPRepAt(api.URL("/v2/netflow/blocklist/download")));
  ASSERT_EQ(rep->Populations(), 1u);
  using V = std::vector<std::string>;
  const struct {
    std::string_view address;
    V feeds;  // empty: no answer
    V threats;
  } cases[] = {
      {"45.33.10.7", {"Alpha", "Beta"}, {"botnet", ""}},
      // Listed by itself and inside a listed network: its own listing only.
      {"203.0.114.9", {"Gamma"}, {"scanner"}},
      // One network, two lists, one of them twice.
      {"203.0.114.10", {"Alpha", "Beta", "Beta"}, {"botnet", "", ""}},
      {"198.51.99.200", {"Alpha"}, {"botnet"}},
      // The narrower of two containing networks answers, never both.
      {"46.4.0.9", {"Delta"}, {"spam"}},
      {"46.4.1.9", {"Gamma"}, {"scanner"}},
      // Listed in upper case: the canonical text does not find it.
      {"2001:db8::1", {}, {}},
      {"2a00:1450::1", {"Gamma"}, {"scanner"}},
      {"45.33.10.8", {}, {}},
      // Private: never answered, even when listed.
      {"10.1.2.3", {}, {}},
      {"not-an-ip", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    const std::optional<AttrMap> got = rep->Fetch(c.address, 64500);
    // Lists without a match must give no keys, so the comparisons below would have nothing to
    // read.
    if (c.feeds.empty()) {
      EXPECT_TRUE(!got.has_value() || got->empty());
      continue;
    }
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(List(*got, enrichipaddr::kThreatFeedName), c.feeds);
    // Compared in order, because the threat at one position belongs to the feed at the same
    // position: "botnet" to Alpha and the empty text to Beta.
    EXPECT_EQ(List(*got, enrichipaddr::kThreatName), c.threats);
  }
}

// Admits two networks and the addresses of AS 64510, then keeps out AS
// 64666 and one address inside an admitted network.
constexpr std::string_view kThreatLists =
    "include:\n"
    "  asn: [64510]\n"
    "  cidr: [45.33.0.0/16, 203.0.114.0/24, \"2a00:1450::/32\"]\n"
    "exclude:\n"
    "  asn: [64666]\n"
    "  cidr: [203.0.114.9]\n";

// Uses the same download as the test above, so each missing answer here for a listed address comes
// from the filter and not from the tables.
TEST(IPRep, AnswersOnlyForAddressesTheIncludeExcludeFileAdmits) {
  Api api(Body(kLists));
  CapturedLog logs;
  testing::TestFile lists(kThreatLists);
  IPRepOptions options = IPRepAt(api.URL("/v2/netflow/blocklist/download"));
  // The path has to be set before NewIPRep, which loads the filter once, ahead of the first
  // download.
  options.InclExclPath = lists.path();
  options.InclExclRefreshRate = 0;
  auto rep = IPRep::NewIPRep(*logs.log, options);
  ASSERT_EQ(rep->Populations(), 1u);
  using V = std::vector<std::string>;
  const struct {
    std::string_view address;
    uint64_t asn;
    V feeds;  // empty: no answer
  } cases[] = {
      {"45.33.10.7", 0, {"Alpha", "Beta"}},          // inside an included network
      {"45.33.10.7", 64666, {}},                      // excluded by its AS number
      {"203.0.114.10", 64500, {"Alpha", "Beta", "Beta"}},
      {"203.0.114.9", 64500, {}},                     // excluded by its own address
      {"2a00:1450::1", 0, {"Gamma"}},
      {"198.51.99.200", 0, {}},                       // listed, but not included
      {"198.51.99.200", 64510, {"Alpha"}},            // included by its AS number
      {"46.4.0.9", 64500, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.address) + " AS " + std::to_string(c.asn));
    const std::optional<AttrMap> got = rep->Fetch(c.address, c.asn);
    if (c.feeds.empty()) {
      EXPECT_TRUE(!got.has_value() || got->empty());
      continue;
    }
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(List(*got, enrichipaddr::kThreatFeedName), c.feeds);
  }
}

TEST(IPRep, AnUnreadableIncludeExcludeFileAdmitsEveryAddress) {
  Api api(Body(kLists));
  CapturedLog logs;
  testing::TestFile lists(kThreatLists);
  IPRepOptions options = IPRepAt(api.URL("/v2/netflow/blocklist/download"));
  // Names a file that does not exist next to one that does, so opening it must fail.
  options.InclExclPath = lists.path() + ".absent";
  options.InclExclRefreshRate = 0;
  auto rep = IPRep::NewIPRep(*logs.log, options);
  // Exactly one error line: the factory reports the failed load, and the replacement filter
  // without a path adds none.
  EXPECT_EQ(logs.capture->Count({"\"level\":\"error\"", "Include/Exclude: open "}), 1u);
  const std::optional<AttrMap> got = rep->Fetch("46.4.0.9", 0);
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(List(*got, enrichipaddr::kThreatFeedName), std::vector<std::string>{"Delta"});
}

// ---- downloads that fail keep the tables ----

TEST(Download, EveryFailureIsLoggedAndKeepsTheTables) {
  // One byte above the limit: 64 << 20 is 67108864, so this holds 67108865 bytes. Zeros compress
  // well, which keeps the body itself small.
  std::string zeros((size_t{64} << 20) + 1, '\0');
  const std::string tooBig = "\"" + EncodeBase64(Gzip(zeros)) + "\"";
  // Frees the 64 MiB before the cases run; only the compressed form is needed from here on.
  zeros.clear();
  zeros.shrink_to_fit();
  const std::string good = Body(kSystems);
  // The offset in the line-feed case is where the closing quote stands, as the added character
  // shifts it into the Base64 text. With 100 characters of Base64 a good body has 102, and 101 / 4
  // * 4 gives 100.
  const struct {
    std::string_view name;
    int status;
    std::string body;
    std::string line;  // the whole failure line
  } cases[] = {
      {"401 with a JSON error", 401, R"({"message":"Unauthorized"})",
       "RiskIQ ASNs: failed to initialize DB: RiskIQ ASNs: request to enrichment API failed: "
       "status 401"},
      // A good table under an error status is no table either.
      {"500 with a table", 500, good,
       "RiskIQ ASNs: failed to initialize DB: RiskIQ ASNs: request to enrichment API failed: "
       "status 500"},
      {"empty body", 200, "",
       "RiskIQ ASNs: failed to initialize DB: RiskIQ ASNs: failed to read the complete "
       "enrichment API response: body of 0 bytes holds no quoted text"},
      {"one byte", 200, "\"",
       "RiskIQ ASNs: failed to initialize DB: RiskIQ ASNs: failed to read the complete "
       "enrichment API response: body of 1 bytes holds no quoted text"},
      {"two bytes", 200, "\"\"",
       "RiskIQ ASNs: failed to initialize DB: RiskIQ ASNs: failed to decompress enrichment API "
       "response: gzip: empty input"},
      {"line feed after the closing quote", 200, good + "\n",
       "RiskIQ ASNs: failed to initialize DB: RiskIQ ASNs: failed to base64decode enrichment "
       "API response: illegal base64 data at input byte " +
           std::to_string((good.size() - 1) / 4 * 4)},
      {"Base64 of no gzip", 200, "\"" + EncodeBase64("not gzip at all") + "\"",
       "RiskIQ ASNs: failed to initialize DB: RiskIQ ASNs: failed to decompress enrichment API "
       "response: gzip: incorrect header check"},
      {"gzip of no protobuf", 200, "\"" + EncodeBase64(Gzip("\xff\xff\xff")) + "\"",
       "RiskIQ ASNs: failed to initialize DB: RiskIQ ASNs: failed to unmarshal protobuf: cannot "
       "parse invalid wire-format data"},
      {"decompresses past the limit", 200, tooBig,
       "RiskIQ ASNs: failed to initialize DB: RiskIQ ASNs: failed to decompress enrichment API "
       "response: gzip: decompressed size above the limit of 67108864 bytes"},
  };
  Api api(good);
  CapturedLog logs;
  AsnOptions options = AsnAt(api.URL());
  // Loads a good table first, so that each failing case below has something to lose.
  auto asn = Asn::NewAsn(*logs.log, options);
  ASSERT_EQ(asn->Populations(), 1u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    api.server.SetStatus(c.status);
    api.server.SetReplyBody(c.body);
    logs.capture->Clear();
    // Called directly, populate returns its error and does not log the outcome; that is done by
    // init.
    const auto outcome = asn->populate();
    ASSERT_FALSE(outcome.has_value());
    // Adds the prefix that a logged failure carries, so the expected text is the whole line as an
    // operator would read it.
    EXPECT_EQ("RiskIQ ASNs: failed to initialize DB: " + outcome.error(), c.line);
    // The count rises only after a table was swapped in, so an unchanged 1 means no case got that
    // far.
    EXPECT_EQ(asn->Populations(), 1u);
    // Asked after every case, not once at the end, so the case that damaged the table is the one
    // named in the trace.
    const std::optional<AttrMap> got = asn->Fetch("45.33.99.1", 0);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(Str(*got, enrichipaddr::kAsLabel), "Example Net (64500)");
  }
  // The first download's log: its start, its size, its outcome.
  api.server.SetStatus(401);
  api.server.SetReplyBody(R"({"message":"Unauthorized"})");
  logs.capture->Clear();
  // A refused first download still yields an enricher. It has nothing older to fall back on and
  // answers from the empty table of its constructor.
  auto failing = Asn::NewAsn(*logs.log, options);
  EXPECT_EQ(logs.capture->Count({"\"error\"", "RiskIQ ASNs: failed to initialize DB: RiskIQ ASNs: "
                                              "request to enrichment API failed: status 401"}),
            1u);
  const std::optional<AttrMap> got = failing->Fetch("45.33.99.1", 0);
  EXPECT_TRUE(!got.has_value() || got->empty());
}

// An empty message is a valid download, unlike an empty body, which fails. The old tables must
// therefore go, even though nothing replaces their entries.
TEST(Download, AnEmptyMessageEmptiesTheTables) {
  Api asnApi(Body(kSystems));
  Api repApi(Body(kLists));
  CapturedLog logs;
  auto asn = Asn::NewAsn(*logs.log, AsnAt(asnApi.URL()));
  auto rep = IPRep::NewIPRep(*logs.log, IPRepAt(repApi.URL()));
  // Makes sure there were answers before, as otherwise the checks at the end would prove nothing.
  ASSERT_FALSE(asn->Fetch("45.33.99.1", 0)->empty());
  ASSERT_TRUE(rep->Fetch("45.33.10.7", 0).has_value());
  // Zero bytes of protobuf: gzip of nothing.
  asnApi.server.SetReplyBody("\"" + EncodeBase64(Gzip("")) + "\"");
  repApi.server.SetReplyBody("\"" + EncodeBase64(Gzip("")) + "\"");
  ASSERT_TRUE(asn->populate().has_value());
  ASSERT_TRUE(rep->populate().has_value());
  // The two enrichers say "nothing found" differently: Asn with an empty map, IPRep with no value.
  EXPECT_TRUE(asn->Fetch("45.33.99.1", 0)->empty());
  EXPECT_FALSE(rep->Fetch("45.33.10.7", 0).has_value());
  EXPECT_FALSE(rep->Fetch("203.0.114.10", 0).has_value());
}

// A server that accepts and never answers ends the exchange at the time
// limit, or, with none, once it has sent nothing for the stall limit.
TEST(Download, AServerThatNeverAnswersEndsTheDownload) {
  Api api(Body(kSystems));
  api.server.SetHang(true);
  CapturedLog logs;
  // The last two numbers of an endpoint are the time limit and the stall limit. Each case sets one
  // of them to 1 as the limit that has to end the exchange; the other is 30 or, for the time
  // limit, 0 for none.
  const struct {
    std::string_view name;
    Endpoint endpoint;
  } cases[] = {
      {"time limit", {api.URL(), "u", "k", 1, 30}},
      {"no time limit, a stall limit", {api.URL(), "u", "k", 0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Download is called without an enricher, because the enrichers' options offer a time limit
    // but no stall limit.
    const auto got = Download(*logs.log, {"RiskIQ ASNs", "ASN"}, c.endpoint, kMaxDecompressed);
    ASSERT_FALSE(got.has_value());
    // Only the fixed beginning is compared; what follows depends on how the exchange ended.
    EXPECT_THAT(got.error(), HasSubstr("RiskIQ ASNs: request to enrichment API failed: "));
  }
}

TEST(Download, LogsTheStepsAndSizes) {
  const std::string body = Body(kLists);
  Api api(body);
  CapturedLog logs;
  auto rep = IPRep::NewIPRep(*logs.log, IPRepAt(api.URL("/v2/netflow/blocklist/download")));
  std::vector<std::string> msgs;
  for (const auto& line : logs.capture->Take()) msgs.push_back(line.level + " " + line.msg);
  // Its length is the size expected after decompression, as the server's body wraps these same
  // serialized bytes.
  const std::string message = kLists.SerializeAsString();
  // The lines must match in full and in this order, with no others between. The received size
  // leaves out the two quotes around the Base64 text, hence size() - 2, and "started" comes last
  // because the task begins after the first download.
  EXPECT_THAT(msgs, ::testing::ElementsAre(
                        "info RiskIQ Threats: Fetching Threat DB from enrichment API at " +
                            api.URL("/v2/netflow/blocklist/download"),
                        "info RiskIQ Threats: received enrichment API response: " +
                            std::to_string(body.size() - 2) + " bytes",
                        "debug RiskIQ Threats: decompressed enrichment API response: " +
                            std::to_string(message.size()) + " bytes",
                        "info RiskIQ Threats: DB successfully populated",
                        "info RiskIQ Threats: started"));
}

// ---- the request ----

TEST(Download, TheRequestCarriesBasicAuthenticationAndNoSecretIsLogged) {
  const struct {
    std::string_view name;
    std::string user;
    std::string key;
    std::string want;
  } cases[] = {
      {"user and key", "api-user", "s3cr3t-key", "Basic " + EncodeBase64("api-user:s3cr3t-key")},
      {"both empty", "", "", "Basic Og=="},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new server for each case, so that its request list holds the one download of this case.
    Api api(Body(kSystems));
    CapturedLog logs;
    AsnOptions options = AsnAt(api.URL());
    options.User = c.user;
    options.Key = c.key;
    auto asn = Asn::NewAsn(*logs.log, options);
    const auto requests = api.server.Requests();
    // One request only: the refresh period is far longer than the test, so the task adds none.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/v2/netflow/as/download");
    EXPECT_EQ(requests[0].Header("authorization"), c.want);
    EXPECT_TRUE(requests[0].body.empty());
  }
  // Credentials in the URL, a refused answer, a refresh: none of the log
  // lines holds the key, the password or the header made of them.
  Api api(R"({"message":"Unauthorized"})", 401);
  CapturedLog logs;
  FakeClock clock;
  // Puts credentials in the URL as well as in the options, so that both ways into a log line are
  // covered.
  AsnOptions options = AsnAt("http://url-user:url-pass@" + api.server.address() + "/as");
  auto asn = Asn::NewAsn(*logs.log, options, Tuning{.period = 20ms, .clock = &clock});
  // Time stands still on the fake clock until this step, which makes the first refresh due.
  ASSERT_TRUE(clock.Step(20ms));
  ASSERT_TRUE(logs.capture->WaitFor({"RiskIQ ASNs: refreshing from http://" + api.server.address()},
                                    1));
  // Two refusals: one from the first download, one from the refresh.
  ASSERT_TRUE(logs.capture->WaitFor({"status 401"}, 2));
  // Destroying the enricher stops its task, so the lines read below are complete.
  asn.reset();
  // The header is looked for too, since Base64 can be turned back into the key by anyone who reads
  // it.
  const std::string header = EncodeBase64("api-user:s3cr3t-key");
  for (const std::string& line : logs.capture->Lines()) {
    EXPECT_THAT(line, ::testing::Not(HasSubstr("s3cr3t-key")));
    EXPECT_THAT(line, ::testing::Not(HasSubstr("url-pass")));
    EXPECT_THAT(line, ::testing::Not(HasSubstr(header)));
  }
}

// ---- the refresh ----

TEST(Refresh, ANewDownloadReplacesTheTablesOnTheFixedRate) {
  Api api(Body(kSystems));
  CapturedLog logs;
  FakeClock clock;
  auto asn = Asn::NewAsn(*logs.log, AsnAt(api.URL()), Tuning{.period = 30ms, .clock = &clock});
  // Taken before the reply changes, to show that the /24 was in place and the later answer is new.
  EXPECT_EQ(Str(*asn->Fetch("45.33.10.1", 0), enrichipaddr::kRoutedBlock), "45.33.10.0/24");
  api.server.SetReplyBody(Body(Systems({{64999, "Moved", {"45.33.10.0/25"}}})));
  ASSERT_TRUE(clock.Step(30ms));
  // The step only makes the refresh due; the download runs on the task's thread, so the new answer
  // has to be waited for.
  ASSERT_TRUE(Eventually([&] {
    return Str(*asn->Fetch("45.33.10.1", 0), enrichipaddr::kAsLabel) == "Moved (64999)";
  }));
  // The /16 was in the first download only. That it is gone shows that a refresh replaces the
  // table and does not merge into it.
  EXPECT_TRUE(asn->Fetch("45.33.99.1", 0)->empty());
  // A failing refresh leaves the last table in place.
  api.server.SetStatus(503);
  // Counted first, so that the wait below asks for two further failures whatever was logged
  // before.
  const size_t failures = logs.capture->Count({"status 503"});
  // Two periods, two failures: one failed refresh must not keep the task from trying again.
  ASSERT_TRUE(clock.Step(30ms));
  ASSERT_TRUE(clock.Step(30ms));
  ASSERT_TRUE(logs.capture->WaitFor({"status 503"}, failures + 2));
  EXPECT_EQ(Str(*asn->Fetch("45.33.10.1", 0), enrichipaddr::kAsLabel), "Moved (64999)");
  // The line is written by run, once for each enricher; refreshes go through init and do not
  // repeat it.
  EXPECT_EQ(logs.capture->Count({"RiskIQ ASNs: started"}), 1u);
}

TEST(Refresh, ThePeriodComesFromTheSettingsAndIsAtLeastAnHour) {
  Api api(Body(kSystems));
  CapturedLog logs;
  const struct {
    int64_t minutes;
    std::chrono::nanoseconds tuned;
    std::chrono::nanoseconds want;
  } cases[] = {
      {1440, 0ns, 1440min},
      {60, 0ns, 60min},
      {59, 0ns, 60min},
      {0, 0ns, 60min},
      {-5, 0ns, 60min},
      {1440, 30ms, 30ms},
  };
  // Zero and negative settings end at the minimum of an hour, just like 59 minutes. The last case
  // shows that a tuned period of 30 ms passes below that minimum.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.minutes);
    AsnOptions asnOptions = AsnAt(api.URL());
    asnOptions.RefreshRate = c.minutes;
    IPRepOptions repOptions = IPRepAt(api.URL());
    repOptions.RefreshRate = c.minutes;
    // The enricher lives only for this expression: it downloads, starts its task, gives its period
    // and is destroyed, which stops the task.
    EXPECT_EQ(Asn::NewAsn(*logs.log, asnOptions, Tuning{.period = c.tuned})->RefreshRate(),
              c.want);
    EXPECT_EQ(IPRep::NewIPRep(*logs.log, repOptions, Tuning{.period = c.tuned})->RefreshRate(),
              c.want);
  }
}

TEST(Refresh, AnEnricherGoesAwayWhileItsDownloadHangs) {
  // No time limit, a server that stops answering: the refresh task's
  // exchange is aborted when the enricher is destroyed.
  Api api(Body(kSystems));
  CapturedLog logs;
  std::mutex mu;
  std::condition_variable cv;
  bool release = false;
  bool entered = false;
  FakeClock clock;
  AsnOptions options = AsnAt(api.URL());
  // Zero switches the time limit off, so only the stop request is left to end the hanging exchange
  // promptly.
  options.Timeout = 0;
  // The handler is not set yet, so this first download gets the normal reply and returns.
  auto asn = Asn::NewAsn(*logs.log, options, Tuning{.period = 10ms, .clock = &clock});
  ASSERT_EQ(asn->Populations(), 1u);
  // Reports that a request has arrived and then holds it without a reply until release is set.
  api.server.SetHandler([&](const testing::http::Received&) {
    std::unique_lock lock(mu);
    entered = true;
    cv.notify_all();
    cv.wait(lock, [&] { return release; });
    return std::optional<testing::http::Reply>{};
  });
  // The task must be waiting on the clock before time moves, so that the advance is what wakes it.
  ASSERT_TRUE(clock.AwaitWaiting(1));
  clock.Advance(10ms);
  {
    std::unique_lock lock(mu);
    // Without this wait the enricher could be destroyed before its request reached the server, and
    // no hanging exchange would be tested.
    ASSERT_TRUE(cv.wait_for(lock, 20s, [&] { return entered; }));
  }
  // Must return while release is still false. If stopping did not abort the exchange, the
  // destructor would wait for a reply that the handler is holding back.
  asn.reset();
  {
    std::lock_guard lock(mu);
    // Set under the lock and only after the enricher is gone; it lets the handler's thread finish.
    release = true;
  }
  cv.notify_all();
  // An exchange cut short by the shutdown is no failure to report.
  EXPECT_EQ(logs.capture->Count({"RiskIQ ASNs: failed to initialize DB"}), 0u);
}

// The URLs point to working servers, so the missing downloads and answers come from the Enabled
// setting alone.
TEST(Disabled, DownloadsNothingAndAnswersNothing) {
  Api api(Body(kSystems));
  CapturedLog logs;
  AsnOptions asnOptions = AsnAt(api.URL());
  asnOptions.Enabled = false;
  IPRepOptions repOptions = IPRepAt(api.URL());
  repOptions.Enabled = false;
  auto asn = Asn::NewAsn(*logs.log, asnOptions);
  auto rep = IPRep::NewIPRep(*logs.log, repOptions);
  std::vector<std::string> msgs;
  for (const auto& line : logs.capture->Take()) msgs.push_back(line.level + " " + line.msg);
  // These must be the only lines: neither a fetch nor a "started", because the factory returns
  // before init and run.
  EXPECT_THAT(msgs, ::testing::ElementsAre("info RiskIQ ASNs: not enabled",
                                           "info RiskIQ Threats: not enabled"));
  EXPECT_EQ(api.server.Count(), 0u);
  // The objects exist and can be asked; their tables are the empty ones made in the constructors.
  EXPECT_TRUE(!asn->Fetch("45.33.99.1", 0).has_value() || asn->Fetch("45.33.99.1", 0)->empty());
  EXPECT_FALSE(rep->Fetch("45.33.10.7", 0).has_value());
}

// ---- in the IP-address service ----

TEST(Service, AFlowAddressGetsItsRoutedBlockASLabelAndThreatLists) {
  Api asnApi(Body(kSystems));
  Api repApi(Body(kLists));
  CapturedLog logs;
  enrichipaddr::Options options;
  options.Logger = logs.log.get();
  const AsnOptions asnOptions = AsnAt(asnApi.URL());
  // Left changeable because serve captures it by reference: a later change of the path applies to
  // the next service built.
  IPRepOptions repOptions = IPRepAt(repApi.URL("/v2/netflow/blocklist/download"));
  // The service with both sources enabled, as start-up builds them.
  auto serve = [&] {
    enrichipaddr::Enrichers enrichers;
    enrichers.riskiqAsn = {Asn::NewAsn(*logs.log, asnOptions), true};
    enrichers.riskiqIPRep = {IPRep::NewIPRep(*logs.log, repOptions), true};
    return enrichipaddr::EnrichIPaddr::New(options, std::move(enrichers));
  };
  auto service = serve();
  ASSERT_TRUE(service.has_value());
  // Both first downloads were made before the service returned.
  EXPECT_EQ(asnApi.server.Count(), 1u);
  EXPECT_EQ(repApi.server.Count(), 1u);

  const AttrMap block = (*service)->Fetch("45.33.10.1");
  EXPECT_EQ(Str(block, enrichipaddr::kRoutedBlock), "45.33.10.0/24");
  EXPECT_EQ(Str(block, enrichipaddr::kAsLabel), "unknown (64501)");
  EXPECT_FALSE(block.Contains(enrichipaddr::kThreatName));

  const AttrMap listed = (*service)->Fetch("45.33.10.7");
  EXPECT_EQ(List(listed, enrichipaddr::kThreatFeedName), (std::vector<std::string>{"Alpha", "Beta"}));
  EXPECT_EQ(List(listed, enrichipaddr::kThreatName), (std::vector<std::string>{"botnet", ""}));

  // The AS number that the first phase found reaches the include/exclude
  // test of the threat lookup.
  testing::TestFile lists("exclude: {asn: [64501]}\n");
  // The service built before this keeps its own filter; only the one built next reads the file.
  repOptions.InclExclPath = lists.path();
  repOptions.InclExclRefreshRate = 0;
  auto excluding = serve();
  ASSERT_TRUE(excluding.has_value());
  const AttrMap kept_out = (*excluding)->Fetch("45.33.10.7");
  // Only the threat keys are withheld; the AS label found by the other enricher remains.
  EXPECT_EQ(Str(kept_out, enrichipaddr::kAsLabel), "unknown (64501)");
  EXPECT_FALSE(kept_out.Contains(enrichipaddr::kThreatName));
  EXPECT_FALSE(kept_out.Contains(enrichipaddr::kThreatFeedName));

  // Not in any download: the service's own fallback.
  const AttrMap other = (*service)->Fetch("46.1.1.1");
  EXPECT_EQ(Str(other, enrichipaddr::kAsLabel), "PUBLIC");
  EXPECT_FALSE(other.Contains(enrichipaddr::kRoutedBlock));
}

}  // namespace
}  // namespace ostrel::ipaddr::riskiq
