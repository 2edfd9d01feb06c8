// Sampling, the TCP SYN rule and the client and server roles, through
// whole enrichment passes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decoder/nflow/enrich/enrich.h"
#include "decoder/nflow/enrich/enrich_steps.h"
#include "decoder/nflow/enrich/service_ports.h"

namespace ostrel::decoder::nflow::enrich {
namespace {

// One task's scratch for every case, as a decoder task keeps it.
Scratch& TestScratch() {
  // What the scratch remembered in one case is still there in the next, so the tests also run on
  // copy plans left by records with other keys.
  static Scratch scratch;
  return scratch;
}

// Serves both as the record's exporter address and as the key under which rates are stored; the
// two have to match for a rate to be found.
constexpr std::string_view kExporter = "192.0.2.10";
const IPAddr kSrc = IPAddr::V4(10, 0, 0, 1);
const IPAddr kDst = IPAddr::V4(10, 0, 0, 2);

// Returns a marker instead of an empty text, so that a missing key cannot pass for one that holds
// "".
std::string S(const Record& record, Key key) {
  const Text* text = record.GetAs<Text>(key);
  return text != nullptr ? text->str() : "<absent>";
}

// A missing counter reads as UINT64_MAX, which no test expects, so it stays distinct from a
// counter that is really 0.
uint64_t U(const Record& record, Key key) {
  const uint64_t* value = record.GetAs<uint64_t>(key);
  return value != nullptr ? *value : UINT64_MAX;
}

Conf KeepAll() {
  Conf conf;
  conf.TranslateKeepIDs = "all";
  conf.Resolve();
  return conf;
}

// The record's own interval of 100 is the rate, so 1500 bytes become 150000 and 3 packets 300. The
// source counter and the running total stay as they were, and so does the text "12", because only
// uint64_t values are multiplied.
TEST(Sampling, TheRateScalesTheEightCountersOnly) {
  Record record{{"ruzu.export.ip.addr", kExporter},
                {"ruzu.meter.packet_select.interval.packets", uint64_t{100}},
                {"ruzu.in.bytes", uint64_t{1500}},
                {"ruzu.in.packets", uint64_t{3}},
                {"ruzu.out.bytes", uint64_t{0}},
                {"ruzu.server.l4.packets", uint64_t{2}},
                {"ruzu.src.bytes", uint64_t{7}},
                {"ruzu.in.bytes_total", uint64_t{9}},
                {"ruzu.client.l4.bytes", "12"}};
  Enrich(record, {}, KeepAll(), cached::Components{});
  EXPECT_EQ(U(record, "ruzu.in.bytes"), 150000u);
  EXPECT_EQ(U(record, "ruzu.in.packets"), 300u);
  EXPECT_EQ(U(record, "ruzu.out.bytes"), 0u);
  EXPECT_EQ(U(record, "ruzu.server.l4.packets"), 200u);
  EXPECT_EQ(U(record, "ruzu.src.bytes"), 7u);
  EXPECT_EQ(U(record, "ruzu.in.bytes_total"), 9u);
  EXPECT_EQ(S(record, "ruzu.client.l4.bytes"), "12");
  EXPECT_EQ(U(record, "ruzu.meter.packet_select.interval.packets"), 100u);
  EXPECT_EQ(U(record, "ruzu.bytes"), 150000u);  // totals see the scaled counters
}

TEST(Sampling, WhereTheRateComesFrom) {
  struct Case {
    std::string_view name;
    // A Value, so that a case can also give the interval as a text.
    std::optional<Value> interval;   // the flow's own
    std::optional<uint64_t> stored;  // learnt from options data
    uint64_t want;
  };
  // The last case separates the rate from the scaling: an announced 0 is written to the record,
  // yet the bytes stay at 2.
  const Case cases[] = {
      {"nothing known", std::nullopt, std::nullopt, 1},
      {"interval 0 and nothing known", Value(uint64_t{0}), std::nullopt, 1},
      {"the file's rate", std::nullopt, std::nullopt, 1000},
      {"options override the file", std::nullopt, 512, 512},
      {"the flow's own beats the cache", Value(uint64_t{64}), 512, 64},
      {"an interval of another type is absent", Value("64"), std::nullopt, 1000},
      {"options announcing 0", std::nullopt, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for each case, so that no rate stored for the exporter carries over to the next.
    cached::Components components;
    // The case names steer the setup: a name containing "file" or "another type" gets the file's
    // rate of 1000. Renaming a case can therefore change what it tests.
    const bool file = c.name.find("file") != std::string_view::npos ||
                      c.name.find("another type") != std::string_view::npos;
    if (file) components.SampleRate->StoreNoExpire(kExporter, 1000);
    // Stored after the file's rate, so in the case that has both, 512 has to win over 1000.
    if (c.stored) components.SampleRate->Store(kExporter, *c.stored);
    Record record{{"ruzu.export.ip.addr", kExporter}, {"ruzu.in.bytes", uint64_t{2}}};
    if (c.interval) record.Set("ruzu.meter.packet_select.interval.packets", *c.interval);
    Enrich(record, {}, KeepAll(), components);
    EXPECT_EQ(U(record, "ruzu.meter.packet_select.interval.packets"), c.want);
    // Starting from 2 bytes, a rate of 512 gives 1024 and a rate of 64 gives 128; rates 0 and 1
    // leave 2.
    EXPECT_EQ(U(record, "ruzu.in.bytes"), c.want > 1 ? 2 * c.want : 2);
  }
}

// 2^63 times 2 is 2^64, which wraps to 0 in a uint64_t. In the second half a rate of 1000 is
// stored, but a record without an exporter address has nothing to look it up by and gets rate 1.
TEST(Sampling, ScalingWrapsAndAnExporterlessRecordIsUnsampled) {
  Record record{{"ruzu.meter.packet_select.interval.packets", uint64_t{2}},
                {"ruzu.in.bytes", uint64_t{1} << 63}};
  Enrich(record, {}, KeepAll(), cached::Components{});
  EXPECT_EQ(U(record, "ruzu.in.bytes"), 0u);
  cached::Components components;
  components.SampleRate->StoreNoExpire(kExporter, 1000);
  Record no_exporter{{"ruzu.in.bytes", uint64_t{5}}};
  Enrich(no_exporter, {}, KeepAll(), components);
  EXPECT_EQ(U(no_exporter, "ruzu.meter.packet_select.interval.packets"), 1u);
  EXPECT_EQ(U(no_exporter, "ruzu.in.bytes"), 5u);
}

TEST(TCPSynRule, MarksTheDestinationOfUnsampledOpenings) {
  struct Case {
    uint64_t flags, rate;
    std::string_view want;
  };
  // 4 is RST alone and 18 is SYN with ACK, neither of which marks a side. The last two rows show
  // that the rate must be exactly 1: at 10 and at 0 a plain SYN decides nothing.
  const Case cases[] = {
      {2, 1, "destination"}, {6, 1, "destination"}, {194, 1, "destination"},
      {198, 1, "destination"}, {4, 1, ""}, {18, 1, ""}, {0, 1, ""}, {2, 10, ""}, {2, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "flags " << c.flags << " rate " << c.rate);
    EXPECT_EQ(inferServerFromTCPFlags(c.flags, c.rate), c.want);
  }
  // The rule replaces what the per-field step wrote.
  Conf conf = KeepAll();
  // With expansion off the client and server step cannot decide a side of its own, so the value
  // read below comes from the SYN rule.
  conf.EnrichExpandClisrv = false;
  // No interval and no exporter address are given, so the rate comes out as 1, which the rule
  // requires.
  Record record{{"tcp.flags.bits", uint64_t{2}}, {"ruzu.isServer", "source"}};
  Enrich(record, {}, conf, cached::Components{});
  EXPECT_EQ(S(record, "ruzu.isServer"), "destination");
}

TEST(ServicePorts, TheTableKeepsTheTellingRows) {
  struct Case {
    uint64_t proto, port;
    uint32_t want;
  };
  // A weight of 0 covers several situations: a port without a row, a protocol without a table such
  // as 47, and numbers out of range such as protocol 300 or port 70000, which are turned away
  // before any array is indexed.
  const Case cases[] = {
      {6, 443, 100},  {6, 22, 100},   {6, 51000, 0},  {6, 8, 0},      {6, 1024, 0},
      {6, 1025, 2},   {6, 135, 8},    {6, 1, 70},     {6, 68, 12},    {17, 68, 100},
      {6, 62078, 81}, {17, 62078, 0}, {6, 994, 85},   {17, 994, 0},   {6, 2049, 96},
      {17, 9995, 15}, {17, 9092, 2},  {6, 9092, 80},  {6, 6889, 45},  {6, 65444, 2},
      {17, 52591, 2}, {33, 9, 100},   {33, 6514, 40}, {132, 3565, 20}, {132, 2049, 80},
      {47, 80, 0},    {300, 80, 0},   {6, 70000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.proto << "/" << c.port);
    EXPECT_EQ(ServicePortWeight(c.proto, c.port), c.want);
  }
  // Counting the rows shows a lost or added one even where no case above looks it up. These totals
  // have to change together with the table.
  size_t per_proto[256] = {};
  for (const ServicePort& row : kServicePorts) ++per_proto[row.proto];
  EXPECT_EQ(per_proto[6], 6006u);
  EXPECT_EQ(per_proto[17], 5647u);
  EXPECT_EQ(per_proto[33], 2u);
  EXPECT_EQ(per_proto[132], 21u);
}

// The two flags say whether a port has a service name. They are handed straight to the step, so
// the tie-breaks can be tested without any name look-up.
struct Side {
  std::string_view name;
  uint64_t proto, sport, dport;
  bool src_named, dst_named;
  std::string_view want;
};

// The cases go down the tie-breaks in order. 443 weighs 100 against 0 for 51000, so weight
// decides. At equal weights a named destination wins even if the source is named too. Without
// names the lower port serves, and equal ports fall to the destination. Protocol 47 has no
// weights, so 80 against 50000 is settled by port alone.
TEST(ClientServer, TheServerIsDecidedByWeightThenNameThenPort) {
  const Side cases[] = {
      {"https destination", 6, 51000, 443, false, false, "destination"},
      {"https source", 6, 443, 51000, false, false, "source"},
      {"equal weights, named destination", 6, 443, 80, true, true, "destination"},
      {"equal weights, named source only", 6, 443, 80, true, false, "source"},
      {"unlisted, lower destination port", 6, 40003, 40002, false, false, "destination"},
      {"unlisted, higher destination port", 6, 40002, 40003, false, false, "source"},
      {"equal ports", 6, 40002, 40002, false, false, "destination"},
      {"GRE has no table", 47, 80, 50000, false, false, "source"},
  };
  for (const Side& c : cases) {
    SCOPED_TRACE(c.name);
    Record record{{"ruzu.src.ip.addr", kSrc}, {"ruzu.dst.ip.addr", kDst},
                  {"l4.proto.id", c.proto},  {"ruzu.src.l4.port.id", c.sport},
                  {"ruzu.dst.l4.port.id", c.dport}};
    ApplyClientServer(record, true, c.src_named, c.dst_named, TestScratch());
    EXPECT_EQ(S(record, "ruzu.isServer"), c.want);
  }
}

// Port 443 outweighs 51000, so the destination serves: its keys are copied to the server's prefix
// and the source's to the client's. The key that is nothing but the prefix is copied as well, with
// an empty rest.
TEST(ClientServer, ExpansionCopiesSourceAndDestinationOntoTheRoles) {
  Record record{{"ruzu.export.ip.addr", kExporter}, {"ruzu.src.ip.addr", kSrc},
                {"ruzu.dst.ip.addr", kDst},         {"l4.proto.id", uint64_t{6}},
                {"ruzu.src.l4.port.id", uint64_t{51000}}, {"ruzu.dst.l4.port.id", uint64_t{443}},
                {"ruzu.dst.as.label", "Example (64500)"}, {"ruzu.src.", "odd but copied"},
                {"ruzu.client.host.name", "kept"}};
  Enrich(record, {}, KeepAll(), cached::Components{});
  EXPECT_EQ(S(record, "ruzu.isServer"), "destination");
  EXPECT_EQ(*record.GetAs<IPAddr>("ruzu.client.ip.addr"), kSrc);
  EXPECT_EQ(*record.GetAs<IPAddr>("ruzu.server.ip.addr"), kDst);
  EXPECT_EQ(U(record, "ruzu.server.l4.port.id"), 443u);
  EXPECT_EQ(U(record, "ruzu.client.l4.port.id"), 51000u);
  EXPECT_EQ(S(record, "ruzu.server.as.label"), "Example (64500)");
  EXPECT_EQ(S(record, "ruzu.client."), "odd but copied");
  // There is no source host name to copy over it, so the client's own value must survive the
  // expansion.
  EXPECT_EQ(S(record, "ruzu.client.host.name"), "kept");
  EXPECT_EQ(*record.GetAs<IPAddr>("ruzu.src.ip.addr"), kSrc);  // the source keys stay
  EXPECT_TRUE(record.Contains("ruzu.conversation.id"));
}

// When the exporter names client and server, the copying runs from the roles to source and
// destination, and the expand flag plays no part, which is why it is false in the first two calls.
TEST(ClientServer, CasesThatCopyNothingOrTheOtherWay) {
  // Case A: client and server named by the exporter.
  Record a{{"ruzu.client.ip.addr", kSrc}, {"ruzu.server.ip.addr", kDst},
           {"ruzu.isServer", "source"},  {"ruzu.src.ip.addr", IPAddr::V4(9, 9, 9, 9)},
           {"ruzu.client.l4.bytes", uint64_t{5}}};
  ApplyClientServer(a, false, false, false, TestScratch());
  EXPECT_EQ(*a.GetAs<IPAddr>("ruzu.src.ip.addr"), kDst);
  EXPECT_EQ(*a.GetAs<IPAddr>("ruzu.dst.ip.addr"), kSrc);
  // All keys under the client's prefix move across, not just the address, so the client's bytes
  // end up with the destination.
  EXPECT_EQ(U(a, "ruzu.dst.l4.bytes"), 5u);
  Record a_dst{{"ruzu.client.ip.addr", kSrc}, {"ruzu.server.ip.addr", kDst},
               {"ruzu.isServer", "destination"}};
  ApplyClientServer(a_dst, false, false, false, TestScratch());
  EXPECT_EQ(*a_dst.GetAs<IPAddr>("ruzu.src.ip.addr"), kSrc);
  EXPECT_EQ(*a_dst.GetAs<IPAddr>("ruzu.dst.ip.addr"), kDst);

  struct Case {
    std::string_view name;
    Record in;
    bool expand;
  };
  // Each case stops at a different check. A client without a server ends the step although both
  // addresses are there and expansion is on. A side of another type counts as present, so no new
  // one is decided, but it names neither side and nothing is copied.
  const Case unchanged[] = {
      {"client without server, no expansion either",
       {{"ruzu.client.ip.addr", kSrc}, {"ruzu.src.ip.addr", kSrc}, {"ruzu.dst.ip.addr", kDst},
        {"ruzu.isServer", "source"}},
       true},
      {"client and server without a side",
       {{"ruzu.client.ip.addr", kSrc}, {"ruzu.server.ip.addr", kDst}}, true},
      {"expansion off",
       {{"ruzu.src.ip.addr", kSrc}, {"ruzu.dst.ip.addr", kDst}, {"l4.proto.id", uint64_t{6}},
        {"ruzu.src.l4.port.id", uint64_t{51000}}, {"ruzu.dst.l4.port.id", uint64_t{443}}},
       false},
      {"no destination address",
       {{"ruzu.src.ip.addr", kSrc}, {"ruzu.isServer", "source"}}, true},
      {"no protocol: nothing decided",
       {{"ruzu.src.ip.addr", kSrc}, {"ruzu.dst.ip.addr", kDst},
        {"ruzu.src.l4.port.id", uint64_t{51000}}, {"ruzu.dst.l4.port.id", uint64_t{443}}},
       true},
      {"a side of another type",
       {{"ruzu.src.ip.addr", kSrc}, {"ruzu.dst.ip.addr", kDst}, {"ruzu.isServer", uint64_t{1}}},
       true},
  };
  for (const Case& c : unchanged) {
    SCOPED_TRACE(c.name);
    Record record = c.in;
    ApplyClientServer(record, c.expand, false, false, TestScratch());
    // Compares whole records, so a newly written ruzu.isServer would fail the case just as a
    // copied key would.
    EXPECT_EQ(record, c.in);
  }
  // A side already known (a multicast destination) is copied without ports.
  Record known{{"ruzu.src.ip.addr", kSrc}, {"ruzu.dst.ip.addr", kDst},
               {"ruzu.isServer", "destination"}};
  // Neither protocol nor ports are given: with the side already in the record, the weights are not
  // consulted and the addresses alone are copied.
  ApplyClientServer(known, true, false, false, TestScratch());
  EXPECT_EQ(*known.GetAs<IPAddr>("ruzu.server.ip.addr"), kDst);
  EXPECT_EQ(*known.GetAs<IPAddr>("ruzu.client.ip.addr"), kSrc);
}

// The copies append their targets in the order of their sources, the
// server's first; a target the record already holds keeps its place. The
// same whether the record has room for the copies or must grow.
TEST(ClientServer, CopiesKeepTheOrderOfTheirSources) {
  for (const bool room : {false, true}) {
    for (const bool held : {false, true}) {
      SCOPED_TRACE(std::string(room ? "room" : "no room") + (held ? ", client label held" : ""));
      Record record;
      // Room for all the appended keys lets the copies read their sources in place. Without it an
      // append may move the entries, so the values have to be taken out first.
      if (room) record.reserve(32);
      record.Set("ruzu.src.ip.addr", kSrc);
      record.Set("ruzu.dst.ip.addr", kDst);
      record.Set("l4.proto.id", uint64_t{6});
      record.Set("ruzu.src.l4.port.id", uint64_t{51000});
      record.Set("ruzu.dst.l4.port.id", uint64_t{443});
      // Set between the ports and the labels, to give the key a place that differs from where an
      // append would put it.
      if (held) record.Set("ruzu.client.as.label", "old");
      record.Set("ruzu.src.as.label", "A");
      record.Set("ruzu.dst.as.label", "B");
      ApplyClientServer(record, true, false, false, TestScratch());

      std::vector<std::string> keys;
      for (const auto& [key, value] : std::as_const(record)) keys.emplace_back(key.view());
      std::vector<std::string> want = {"ruzu.src.ip.addr", "ruzu.dst.ip.addr", "l4.proto.id",
                                       "ruzu.src.l4.port.id", "ruzu.dst.l4.port.id"};
      if (held) want.emplace_back("ruzu.client.as.label");
      // ruzu.isServer comes before every copy because the side is decided first. The destination
      // serves, so the server's keys follow as one group and the client's after them.
      for (const char* key : {"ruzu.src.as.label", "ruzu.dst.as.label", "ruzu.isServer",
                              "ruzu.server.ip.addr", "ruzu.server.l4.port.id",
                              "ruzu.server.as.label", "ruzu.client.ip.addr",
                              "ruzu.client.l4.port.id"}) {
        want.emplace_back(key);
      }
      // The source's label is the last of the source keys, so its copy is appended at the very end
      // when the record did not hold it before.
      if (!held) want.emplace_back("ruzu.client.as.label");
      EXPECT_EQ(keys, want);
      // The key order alone would not show whether "old" was replaced: a held target keeps its
      // place but must take the new value.
      EXPECT_EQ(S(record, "ruzu.client.as.label"), "A");
      EXPECT_EQ(S(record, "ruzu.server.as.label"), "B");
    }
  }
}

}  // namespace
}  // namespace ostrel::decoder::nflow::enrich
