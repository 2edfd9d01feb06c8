/*
 * Checks the enrichment pass from outside: a record and its raw fields are built by hand, caches
 * or an address service are filled with known answers, Enrich runs, and the keys left in the
 * record are compared. The option-data and frame tests go through Enrich alone, while two of the
 * address tests call enrichIPaddr directly to fix the mode and prefix. The later tests cover state
 * that outlives one record: what a thread remembers from earlier records, and a frozen base that
 * several records of a datagram share. Expected results are mostly tables of cases, each run on a
 * fresh record so that no case can pass on another's keys.
 */
#include "decoder/nflow/enrich/enrich.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "decoder/nflow/enrich/enrich_testsupport.h"
#include "testing/fake_clock.h"

namespace ostrel::decoder::nflow::enrich {
namespace {

namespace eip = ipaddr::enrichipaddr;
using ostrel::testing::FakeClock;

// The same address as kExporter below, in the form the caches are keyed by; records carry the text
// form. The two must stay equal, or the names stored for this exporter would not be found and VRF
// 3 would read "unlearned (3)" instead of "blue".
const net::IPAddr kExporterIP = net::IPAddr::V4(192, 0, 2, 7);

using testing::Raw;

// Gives "<absent>" for a missing key and also for a value that is not a text, so a check against
// "<absent>" does not tell the two apart. Use Contains where the difference matters.
std::string S(const Record& record, Key key) {
  const Text* text = record.GetAs<Text>(key);
  return text != nullptr ? text->str() : "<absent>";
}

constexpr std::string_view kExporter = "192.0.2.7";

// The least a record needs here: the exporter's address, which ties option data to its sender.
// Size checks below count this key.
Record Flow() {
  return Record{{"ruzu.export.ip.addr", kExporter}};
}

// --- the seven option-data tags -----------------------------------------

TEST(EnrichOptionData, ZeroRulesFallbacksAndAnnouncedNames) {
  struct Case {
    std::string_view name;
    RawField field;
    std::string_view want;  // "<absent>" for no key
  };
  // Zero ends in one of three ways: no key at all (VRF, meter class, zone pair, drop cause), the
  // fixed "Non-SGT", or the event table's "Ignore". Other values take the announced name first,
  // then the table for events, then "unlearned (n)": event 1001 is "mine", 1002 comes from the
  // table, and 5000 is in neither. The text "3" gets no name although VRF 3 is announced, so it is
  // the value's type that stops it.
  const Case cases[] = {
      {"vrf 0 writes nothing", Raw("ruzu.in.vrf", uint64_t{0}, "vrf_id"), "<absent>"},
      {"vrf unlearned", Raw("ruzu.in.vrf", uint64_t{17}, "vrf_id"), "unlearned (17)"},
      {"vrf announced", Raw("ruzu.out.vrf", uint64_t{3}, "vrf_id"), "blue"},
      {"meter class 0", Raw("ruzu.meter.class", uint64_t{0}, "ruzu_meter_class"), "<absent>"},
      {"zone pair 0", Raw("cisco.fw.zonepair", uint64_t{0}, "cisco_fw_zonepair"), "<absent>"},
      {"drop cause 0", Raw("cisco.sdwan.drop_cause", uint64_t{0}, "cisco_sdwan_drop_cause"),
       "<absent>"},
      {"drop cause", Raw("cisco.sdwan.drop_cause", uint64_t{9}, "cisco_sdwan_drop_cause"),
       "unlearned (9)"},
      {"sgt 0 is Non-SGT though announced",
       Raw("cisco.trustsec.src", uint64_t{0}, "cisco_trustsec_sgt"), "Non-SGT"},
      {"sgt announced", Raw("cisco.trustsec.dst", uint64_t{5}, "cisco_trustsec_sgt"), "guests"},
      {"event 0 from the table", Raw("sec.action", uint64_t{0}, "cisco_fw_event_ext"), "Ignore"},
      {"event 1002 from the table", Raw("sec.action", uint64_t{1002}, "cisco_fw_event_ext"),
       "Denied Egress ACL"},
      {"event 5000 unlearned", Raw("sec.action", uint64_t{5000}, "cisco_fw_event_ext"),
       "unlearned (5000)"},
      {"event announced over the table", Raw("sec.action", uint64_t{1001}, "cisco_fw_event_ext"),
       "mine"},
      {"a text value is left alone", Raw("ruzu.in.vrf", Value("3"), "vrf_id"), "<absent>"},
  };
  cached::Components components;
  // These four entries are everything that is announced. The one for SGT 0 is there to lose: the
  // zero rule has to come before the cache, or the case would read "zero".
  components.Vrf->Store({kExporterIP, 3}, "blue");
  components.CiscoTrustSecSgt->Store({kExporterIP, 0}, "zero");
  components.CiscoTrustSecSgt->Store({kExporterIP, 5}, "guests");
  components.CiscoFwEventExt->Store({kExporterIP, 1001}, "mine");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Record record = Flow();
    Enrich(record, {&c.field, 1}, Conf{}, components);
    EXPECT_EQ(S(record, InternKey(std::string(c.field.name) + ".name")), c.want);
  }
}

// The life of an announced name includes its last second: at 14400 seconds it still wins, at 14401
// the table's name is back. The first check also shows that reading a name does not renew it,
// since one second later it is gone.
TEST(EnrichOptionData, AnAnnouncedEventNameExpiresBackToTheTable) {
  FakeClock clock;
  cached::Components components;
  // The cache is replaced by one on the fake clock before anything is stored, so the entry's age
  // is counted on the clock the test moves.
  components.CiscoFwEventExt = cached::optiondata::NewCiscoFwEventExt(clock);
  components.CiscoFwEventExt->Store({kExporterIP, 1001}, "announced");
  const RawField field = Raw("sec.action", uint64_t{1001}, "cisco_fw_event_ext");
  // Enriches a new record on each call, so the answer reflects the cache at the clock's present
  // time and not a name written earlier.
  auto name = [&] {
    Record record = Flow();
    Enrich(record, {&field, 1}, Conf{}, components);
    return S(record, "sec.action.name");
  };
  clock.Advance(std::chrono::seconds(14400));
  EXPECT_EQ(name(), "announced");
  clock.Advance(std::chrono::seconds(1));
  EXPECT_EQ(name(), "Denied Ingress ACL");
}

// The session id arrives as bytes and is looked up as lowercase hex text: 0x0a, 0xff becomes
// "0aff". What is found goes in under its own key, not under the field's name, and the egress id
// 0x01, which has no entry, adds nothing, not even an "unlearned" text.
TEST(EnrichOptionData, OverlaySessionAttributesAreCopiedUnderTheirOwnKeys) {
  cached::Components components;
  components.CiscoSdwanTlocOverlaySess->Store({kExporterIP, "0aff"},
                                              Record{{"cisco.sdwan.tloc.color", "gold"}});
  const RawField fields[] = {
      Raw("cisco.sdwan.overlay_sess_id.ingress", Bytes{0x0a, 0xff},
          "cisco_sdwan_tloc_overlay_sess"),
      Raw("cisco.sdwan.overlay_sess_id.egress", Bytes{0x01}, "cisco_sdwan_tloc_overlay_sess"),
  };
  Record record = Flow();
  Enrich(record, fields, Conf{}, components);
  EXPECT_EQ(S(record, "cisco.sdwan.tloc.color"), "gold");
  EXPECT_EQ(record.size(), 3u);  // the exporter, the one attribute and the sampling interval
}

// --- the frame ---------------------------------------------------------

TEST(EnrichFrame, TheGateLeavesTheRecordAsTranslated) {
  // The gate comes before everything, the drop list included: "ruzu.in.bytes" is listed for
  // dropping and still stays. Comparing with a full copy also catches additions, such as the
  // sampling interval or the event's name.
  Conf conf;
  conf.EnrichEnable = false;
  conf.DropFields = {"ruzu.in.bytes"};
  Record record = Flow();
  record.Set("l4.proto.id", uint64_t{6});
  record.Set("ruzu.in.bytes", uint64_t{10});
  const Record before = record;
  const RawField field = Raw("sec.action", uint64_t{1001}, "cisco_fw_event_ext");
  Enrich(record, {&field, 1}, conf, cached::Components{});
  EXPECT_EQ(record, before);
}

TEST(EnrichFrame, IdentifiersAndDropFieldsGoLast) {
  struct Case {
    std::string_view keep_ids;
    bool proto_id_stays;
  };
  // "default" removes the numeric identifiers just as "none" does; of the three settings only
  // "all" keeps them.
  for (const Case c : {Case{"none", false}, Case{"default", false}, Case{"all", true}}) {
    SCOPED_TRACE(c.keep_ids);
    Conf conf;
    conf.TranslateKeepIDs = c.keep_ids;
    conf.Resolve();
    conf.DropFields = {"", "sec.action.name", "ruzu.in.bytes"};
    Record record = Flow();
    record.Set("l4.proto.id", uint64_t{6});
    record.Set("icmp.type.id", uint64_t{8});
    record.Set("ruzu.in.bytes", uint64_t{10});
    const RawField field = Raw("sec.action", uint64_t{0}, "cisco_fw_event_ext");
    Enrich(record, {&field, 1}, conf, cached::Components{});
    EXPECT_EQ(record.Contains("l4.proto.id"), c.proto_id_stays);
    EXPECT_EQ(record.Contains("icmp.type.id"), c.proto_id_stays);
    EXPECT_FALSE(record.Contains("ruzu.in.bytes"));
    EXPECT_FALSE(record.Contains("sec.action.name"));  // written by a step, then dropped
  }
}

// --- address attributes ---------------------------------------------------

// A service whose every answer is `attrs` beside the fallback AS attributes.
class Fixed : public eip::Source {
 public:
  explicit Fixed(eip::AttrMap attrs) : attrs_(std::move(attrs)) {}
  // Ignores the address asked for and hands out a copy each time, so the source stays usable for
  // any number of lookups.
  std::optional<eip::AttrMap> Fetch(std::string_view, uint64_t) override { return attrs_; }

 private:
  eip::AttrMap attrs_;
};

// Puts the source in the metadata slot and turns on nothing else. With an empty map, whatever the
// service still answers is its own fallback, which several tests below rely on. Ownership of the
// source passes to the service, and the returned components carry that.
cached::Components WithService(eip::AttrMap attrs) {
  eip::Options options;
  eip::Enrichers enrichers;
  enrichers.metadata.enabled = true;
  enrichers.metadata.source = std::make_unique<Fixed>(std::move(attrs));
  cached::Components components;
  components.EnrichIPaddr = *eip::EnrichIPaddr::New(std::move(options), std::move(enrichers));
  return components;
}

// One attribute of each kind the modes treat differently. A plain known name is joined to the
// prefix with a dot ("as.asn" under "ruzu.dst" gives "ruzu.dst.as.asn"), a name that starts with a
// dot is appended as it is (".site" gives "ruzu.dst.site"), and "customer.id" is written without a
// prefix.
const eip::AttrMap kAttrs{
    {"as.asn", uint64_t{15169}},
    {"as.org", "Google"},
    {"as.label", "Google (15169)"},
    {"host.name", "r1"},
    {"geo.city.name", "Paris"},
    {"vlan.tag.id", uint64_t{10}},
    {"isInternal", true},
    {"geo.loc.coord", "0.0,0.0"},
    {"sec.threat.name", Strings{"x"}},
    {"ip.routed_block", "8.8.4.0/24"},
    {".site", "dc1"},
    {".gw.ip.addr", "10.0.0.1"},
    {"customer.id", uint64_t{7}},
};

TEST(EnrichIPaddr, EachModeWritesItsAttributes) {
  struct Case {
    std::string_view name;
    IPaddrMode mode;
    Key prefix;
    std::vector<std::string_view> present;
    std::vector<std::string_view> absent;
  };
  // Exporter mode is given an empty prefix and still writes under "ruzu.export". The endpoint
  // takes the widest set, next hop leaves out the city, the internal flag and the threats, and the
  // exporter leaves out the AS number, VLAN and routed block as well. The coordinates "0.0,0.0"
  // are left out even for an endpoint, although its city is written.
  const Case cases[] = {
      {"exporter",
       IPaddrMode::kExporter,
       {},
       {"ruzu.export.host.name", "ruzu.export.geo.city.name", "ruzu.export.site", "customer.id"},
       {"ruzu.export.as.asn", "ruzu.export.vlan.tag.id", "ruzu.export.isInternal",
        "ruzu.export.ip.routed_block", "ruzu.export.sec.threat.name", "ruzu.export.geo.loc.coord"}},
      {"endpoint",
       IPaddrMode::kEndpoint,
       "ruzu.dst",
       {"ruzu.dst.as.asn", "ruzu.dst.host.name", "ruzu.dst.isInternal", "ruzu.dst.vlan.tag.id",
        "ruzu.dst.sec.threat.name", "ruzu.dst.ip.routed_block", "ruzu.dst.geo.city.name",
        "ruzu.dst.site", "ruzu.dst.gw.ip.addr"},
       {"ruzu.dst.geo.loc.coord"}},
      {"next hop",
       IPaddrMode::kNexthop,
       "bgp.next_hop",
       {"bgp.next_hop.as.asn", "bgp.next_hop.vlan.tag.id", "bgp.next_hop.host.name",
        "bgp.next_hop.ip.routed_block"},
       {"bgp.next_hop.geo.city.name", "bgp.next_hop.isInternal", "bgp.next_hop.sec.threat.name"}},
  };
  cached::Components components = WithService(kAttrs);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Record record;
    enrichIPaddr(*components.EnrichIPaddr, "8.8.4.4", c.mode, c.prefix, record, Conf{});
    for (std::string_view key : c.present) EXPECT_TRUE(record.Contains(key)) << key;
    for (std::string_view key : c.absent) EXPECT_FALSE(record.Contains(key)) << key;
  }
  Record record;
  enrichIPaddr(*components.EnrichIPaddr, "8.8.4.4", IPaddrMode::kEndpoint, "ruzu.dst", record,
               Conf{});
  const IPAddr* gw = record.GetAs<IPAddr>("ruzu.dst.gw.ip.addr");
  ASSERT_NE(gw, nullptr);
  EXPECT_EQ(gw->len, 16);  // IPv4 in its mapped form
  EXPECT_EQ(gw->bytes[15], 1);
}

TEST(EnrichIPaddr, TheASPreferenceKeepsFlowValuesOverPlaceholders) {
  struct Case {
    std::string_view name;
    std::string_view address;  // public: a real AS from the source; private: the fallback
    bool with_source;
    std::string_view pref;
    uint64_t want_asn;
  };
  const Case cases[] = {
      {"lookup replaces", "8.8.4.4", true, "lookup", 15169},
      {"ruzu keeps", "8.8.4.4", true, "ruzu", 64500},
      {"placeholder 0 keeps under lookup", "10.0.0.1", false, "lookup", 64500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cached::Components components = c.with_source
                                        ? WithService(eip::AttrMap{{"as.asn", uint64_t{15169}}})
                                        : WithService(eip::AttrMap{});
    Conf conf;
    conf.EnrichAsnPref = c.pref;
    Record record{{"ruzu.src.as.asn", uint64_t{64500}}};
    enrichIPaddr(*components.EnrichIPaddr, c.address, IPaddrMode::kEndpoint, "ruzu.src", record,
                 conf);
    EXPECT_EQ(*record.GetAs<uint64_t>("ruzu.src.as.asn"), c.want_asn);
  }
  // A record without AS keys gets even the placeholders; 0.0.0.0 nothing.
  cached::Components components = WithService(eip::AttrMap{});
  Record record;
  enrichIPaddr(*components.EnrichIPaddr, "10.0.0.1", IPaddrMode::kEndpoint, "ruzu.src", record,
               Conf{});
  EXPECT_EQ(S(record, "ruzu.src.as.label"), "PRIVATE");
  EXPECT_EQ(S(record, "ruzu.src.host.name"), "10.0.0.1");
  Record untouched;
  // The unspecified address is passed over entirely, without even the host name that repeats the
  // address.
  enrichIPaddr(*components.EnrichIPaddr, "0.0.0.0", IPaddrMode::kNexthop, "ruzu.next_hop",
               untouched, Conf{});
  EXPECT_TRUE(untouched.empty());
}

TEST(EnrichIPaddr, AddressFieldsGiveLocalityAndServerHints) {
  cached::Components components = WithService(eip::AttrMap{});
  struct Case {
    std::string_view name;
    std::vector<RawField> fields;
    std::string_view locality;
    std::string_view server;
  };
  // One public endpoint makes the flow public, and the order of the fields must not matter: a
  // private address seen after a public one does not turn it back. A multicast destination counts
  // as private and marks the destination as server. With no ports or protocol in these records,
  // that is the only server hint they can give. "tunnel.src" is public, yet sets no locality
  // because it is not an endpoint's name.
  const Case cases[] = {
      {"private and public",
       {Raw("ruzu.src", IPAddr::V4(10, 0, 0, 1), "ip_addr"),
        Raw("ruzu.dst", IPAddr::V4(8, 8, 4, 4), "ip_addr")},
       "public",
       "<absent>"},
      {"public first",
       {Raw("ruzu.dst", IPAddr::V4(8, 8, 4, 4), "ip_addr"),
        Raw("ruzu.src", IPAddr::V4(10, 0, 0, 1), "ip_addr")},
       "public",
       "<absent>"},
      {"both private",
       {Raw("ruzu.src", IPAddr::V4(10, 0, 0, 1), "ip_addr"),
        Raw("ruzu.dst", IPAddr::V4(192, 168, 1, 1), "ip_addr")},
       "private",
       "<absent>"},
      {"multicast destination",
       {Raw("ruzu.dst", IPAddr::V4(224, 0, 0, 251), "ip_addr")},
       "private",
       "destination"},
      {"other names are passed over",
       {Raw("tunnel.src", IPAddr::V4(8, 8, 8, 8), "ip_addr")},
       "<absent>",
       "<absent>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Record record = Flow();
    Enrich(record, c.fields, Conf{}, components);
    EXPECT_EQ(S(record, "ruzu.locality"), c.locality);
    EXPECT_EQ(S(record, "ruzu.isServer"), c.server);
  }
}

// Records of one template differ in the keys translation gave them and in
// the way the pass goes (which side serves, ICMP, names from the exporter):
// enriched one after another, each on the heels of the others, every record
// ends as it does enriched alone, its keys in the same order.
TEST(EnrichFrame, RecordsEnrichedInTurnEndAsEachAlone) {
  cached::Components components = WithService(eip::AttrMap{});
  // All records share one base and so one template id, which makes whatever the pass remembers
  // from one of them a candidate for the next.
  const Record::SharedBase base = Record::Freeze(
      Record{{"ruzu.export.ip.addr", kExporter}, {"ruzu.template.id", uint64_t{256}}});
  // Inside this test the name hides the Flow() function above; records come from `make` instead.
  // An empty port means neither key nor raw field, while a port of 0 is present with the value
  // zero, and the ICMP flows cover both.
  struct Flow {
    std::string_view name;
    IPAddr src, dst;
    std::optional<uint64_t> sport, dport;
    uint64_t proto;
    std::string_view proto_name;
    std::optional<uint64_t> flags;
    bool exporter_roles;  // the exporter named client and server
  };
  const IPAddr a = IPAddr::V4(10, 0, 0, 1);
  const IPAddr b = IPAddr::V4(10, 200, 3, 4);
  const IPAddr pub = IPAddr::V4(8, 8, 4, 4);
  // The order is part of the test. The second flow swaps the addresses of the first but keeps its
  // shape, the third moves the service port 443 to the source, and the last repeats the first
  // after all the other shapes have passed. Flags of 2 are SYN alone, a connection opening; 0x18
  // is PSH with ACK, which is not.
  const Flow flows[] = {
      {"to a server", a, b, 40000, 443, 6, "TCP", std::nullopt, false},
      {"to a server again", b, a, 40001, 443, 6, "TCP", std::nullopt, false},
      {"from a server", a, b, 443, 40000, 6, "TCP", std::nullopt, false},
      {"udp", a, pub, 5353, 53, 17, "UDP", std::nullopt, false},
      {"icmp without ports", a, b, std::nullopt, std::nullopt, 1, "ICMP", std::nullopt, false},
      {"icmp with zero ports", a, b, 0, 0, 1, "ICMP", std::nullopt, false},
      {"no destination port", a, b, 40000, std::nullopt, 6, "TCP", std::nullopt, false},
      {"an opening", a, b, 40000, 40001, 6, "TCP", 2, false},
      {"flags", a, b, 40000, 443, 6, "TCP", 0x18, false},
      {"named by the exporter", a, b, 40000, 443, 6, "TCP", std::nullopt, true},
      {"to a server at last", a, b, 40000, 443, 6, "TCP", std::nullopt, false},
  };
  // Record and raw fields are built together because the pass reads both: each raw address or port
  // has its translated key in the record. `fields` is appended to, so it must be empty on entry.
  const auto make = [&](const Flow& f, std::vector<RawField>& fields) {
    Record record(base);
    const Key side_src = f.exporter_roles ? Key("ruzu.client") : Key("ruzu.src");
    const Key side_dst = f.exporter_roles ? Key("ruzu.server") : Key("ruzu.dst");
    fields.push_back(Raw(side_src, f.src, "ip_addr"));
    fields.push_back(Raw(side_dst, f.dst, "ip_addr"));
    record.Set(f.exporter_roles ? "ruzu.client.ip.addr" : "ruzu.src.ip.addr", f.src);
    record.Set(f.exporter_roles ? "ruzu.server.ip.addr" : "ruzu.dst.ip.addr", f.dst);
    if (f.sport) {
      record.Set("ruzu.src.l4.port.id", *f.sport);
      fields.push_back(Raw("ruzu.src.l4.port", *f.sport, "l4_port"));
    }
    if (f.dport) {
      record.Set("ruzu.dst.l4.port.id", *f.dport);
      fields.push_back(Raw("ruzu.dst.l4.port", *f.dport, "l4_port"));
    }
    record.Set("l4.proto.id", f.proto);
    record.Set("l4.proto.name", Text::Static(f.proto_name));
    if (f.flags) record.Set("tcp.flags.bits", *f.flags);
    // Names the source as server although the destination port is 443, so the exporter's word and
    // the ports point to different sides. The addresses of such a flow are under client and
    // server, while its ports stay under source and destination.
    if (f.exporter_roles) record.Set("ruzu.isServer", Text::Static("source"));
    record.Set("ruzu.in.bytes", uint64_t{1500});
    record.Set("ruzu.in.packets", uint64_t{3});
    return record;
  };
  using Entries = std::vector<std::pair<std::string, Value>>;
  // A list in iteration order, so that comparing two of them checks the order of the keys as well
  // as their values. The keys are copied into strings and do not depend on the record living on.
  const auto entries = [](const Record& record) {
    Entries out;
    for (const auto& [key, value] : record) out.emplace_back(std::string(key), value);
    return out;
  };
  const Conf conf;
  std::vector<Entries> alone;
  // Each thread is joined before the next starts, so `alone` has one writer at a time and alone[i]
  // is the result for flows[i].
  for (const Flow& f : flows) {
    // A task of its own has met no record before.
    std::thread([&] {
      std::vector<RawField> fields;
      Record record = make(f, fields);
      Enrich(record, fields, conf, components);
      alone.push_back(entries(record));
    }).join();
  }
  // These records all run on the test's own thread, which keeps what it learned. From the second
  // round on every shape has been met before, and the first flow now follows the last one, a
  // neighbour it did not have in round 0.
  for (int round = 0; round < 3; ++round) {
    for (size_t i = 0; i < std::size(flows); ++i) {
      SCOPED_TRACE(std::string(flows[i].name) + ", round " + std::to_string(round));
      std::vector<RawField> fields;
      Record record = make(flows[i], fields);
      Enrich(record, fields, conf, components);
      EXPECT_EQ(entries(record), alone[i]);
      for (const auto& [key, value] : alone[i]) {
        // Iteration and lookup are separate ways into a record, so a key that is listed must also
        // be found by its text, with the same value.
        const Value* found = std::as_const(record).Get(key);  // a key of another address
        EXPECT_TRUE(found != nullptr && *found == value) << key;
      }
      EXPECT_FALSE(record.Contains("l4.proto.id"));
    }
  }
}

// A host-name source that names every address after itself, and gives the
// datagram's sender a site.
class Naming : public eip::Source {
 public:
  std::optional<eip::AttrMap> Fetch(std::string_view address, uint64_t) override {
    eip::AttrMap attrs{{"host.name", "name-of-" + std::string(address)}};
    // Only the datagram's sender gets a site, so a site on a record that names another exporter
    // could only have leaked from the base.
    if (address == kExporter) attrs.Set(".site", "dc1");
    return attrs;
  }
};

TEST(EnrichExporter, TheBaseCarriesTheSendersAttributesAndAFlowNamingAnotherGetsItsOwn) {
  eip::Options options;
  eip::Enrichers enrichers;
  enrichers.hostname.enabled = true;
  enrichers.hostname.source = std::make_unique<Naming>();
  cached::Components components;
  components.EnrichIPaddr = *eip::EnrichIPaddr::New(std::move(options), std::move(enrichers));
  const Conf conf;

  // The datagram's exporter, as the decoders give it.
  Scratch scratch;
  // `scratch`, `conf` and `components` are declared earlier and so outlive the datagram's
  // enrichment, which is passed to each Enrich call below.
  DatagramEnrichment datagram(conf, components, net::IPAddr::V4(192, 0, 2, 7), kExporter, scratch);
  Record base = Flow();
  // Has to run before the base is frozen, since from then on the records share it and put their
  // own keys on top.
  datagram.Exporter(base);
  EXPECT_EQ(S(base, "ruzu.export.host.name"), "name-of-192.0.2.7");
  const Record::SharedBase shared = Record::Freeze(std::move(base));

  Record same(shared);
  Enrich(same, {}, conf, components, datagram);
  EXPECT_EQ(S(same, "ruzu.export.host.name"), "name-of-192.0.2.7");
  EXPECT_EQ(S(same, "ruzu.export.site"), "dc1");
  // Nothing of the exporter is repeated per record; the sampling interval
  // is the record's own.
  EXPECT_EQ(same.OwnSize(), 1u);
  EXPECT_NE(same.Get("ruzu.meter.packet_select.interval.packets"), nullptr);

  // Translation wrote the exporter's address from the flow (an exporter
  // address element) and a key the exporter step writes.
  Record other(shared);
  other.Set("ruzu.export.ip.addr", "198.51.100.1");
  Enrich(other, {}, conf, components, datagram);
  EXPECT_EQ(S(other, "ruzu.export.host.name"), "name-of-198.51.100.1");
  EXPECT_FALSE(other.Contains("ruzu.export.site"));

  Record renamed(shared);
  // The exporter is the same, but the record's own key now hides the base's host name. The result
  // must be what the exporter step would write on the record itself, so the looked-up name wins
  // over the flow's.
  renamed.Set("ruzu.export.host.name", "from-the-flow");
  Enrich(renamed, {}, conf, components, datagram);
  EXPECT_EQ(S(renamed, "ruzu.export.host.name"), "name-of-192.0.2.7");

  // With enrichment off the base gets nothing.
  Conf off;
  off.EnrichEnable = false;
  DatagramEnrichment none(off, components, net::IPAddr::V4(192, 0, 2, 7), kExporter, scratch);
  Record plain = Flow();
  none.Exporter(plain);
  // Just the exporter's address that Flow() put in.
  EXPECT_EQ(plain.size(), 1u);
}

}  // namespace
}  // namespace ostrel::decoder::nflow::enrich
