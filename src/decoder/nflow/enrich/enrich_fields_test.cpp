// The per-field blocks of ports, applications, interfaces, version parts
// and host processor counters, run through the enrichment pass.

#include "decoder/nflow/enrich/enrich_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decoder/nflow/enrich/enrich.h"
#include "decoder/nflow/enrich/enrich_testsupport.h"
#include "decoder/nflow/enrich/binding.h"
#include "decoder/nflow/enrich/names.h"
#include "decoder/nflow/enrich/scratch.h"
#include "decoder/nflow/bound/enrichment.h"

namespace ostrel::decoder::nflow::enrich {
namespace {

constexpr std::string_view kExporter = "192.0.2.7";

using testing::Raw;

std::string S(const Record& record, Key key) {
  const Value* value = record.Get(key);
  if (value == nullptr) return "<absent>";
  if (const Text* text = get_if<Text>(value)) return text->str();
  if (const uint64_t* number = get_if<uint64_t>(value)) return "#" + std::to_string(*number);
  return "<other>";
}

Record Flow(std::initializer_list<Record::Entry> more = {}) {
  Record record{{"ruzu.export.ip.addr", kExporter}};
  for (const auto& [key, value] : more) record.Set(key, value);
  return record;
}

// --- ports -----------------------------------------------------------------

// The passes read a port tag's protocol key through the names of the
// steps: a tag added to one table and not the other would read another key.
TEST(EnrichPorts, EveryPortTagHasItsProtocolAmongTheNames) {
  const auto tags = bound::PortTags();
  ASSERT_EQ(tags.size(), static_cast<size_t>(Name::kPortProtocolLast) -
                             static_cast<size_t>(Name::kPortProtocol) + 1);
  for (size_t i = 0; i < tags.size(); ++i) {
    EXPECT_EQ(KeyOf(static_cast<Name>(static_cast<size_t>(Name::kPortProtocol) + i)),
              tags[i].protocol)
        << tags[i].tag;
  }
}

TEST(EnrichPorts, NamesAndIdentifiersByProtocol) {
  struct Case {
    std::string_view name;
    Record record;
    RawField field;
    std::vector<std::pair<Key, std::string>> want;
    bool src_named = false, dst_named = false;  // after the block, both starting false
  };
  const Case cases[] = {
      {"tcp 22", Flow({{"l4.proto.name", "TCP"}, {"ruzu.dst.l4.port.id", uint64_t{22}}}),
       Raw("ruzu.dst.l4.port", uint64_t{22}, "l4_port"),
       {{"ruzu.dst.l4.port.name", "ssh (TCP/22)"}, {"ruzu.dst.l4.port.id", "#22"}}, false, true},
      {"tcp 0 has no service", Flow({{"l4.proto.name", "TCP"}}),
       Raw("ruzu.dst.l4.port", uint64_t{0}, "l4_port"),
       {{"ruzu.dst.l4.port.name", "TCP/0"}}},
      {"source port named", Flow({{"l4.proto.name", "UDP"}}),
       Raw("ruzu.src.l4.port", uint64_t{53}, "l4_port"),
       {{"ruzu.src.l4.port.name", "dns (UDP/53)"}}, true, false},
      {"icmp port 0 drops its id", Flow({{"l4.proto.name", "ICMP"}, {"ruzu.src.l4.port.id", uint64_t{0}}}),
       Raw("ruzu.src.l4.port", uint64_t{0}, "l4_port"),
       {{"ruzu.src.l4.port.name", "<absent>"}, {"ruzu.src.l4.port.id", "<absent>"}}},
      {"icmp port 771 changes nothing",
       Flow({{"l4.proto.name", "ICMP"}, {"ruzu.dst.l4.port.id", uint64_t{771}}}),
       Raw("ruzu.dst.l4.port", uint64_t{771}, "l4_port"),
       {{"ruzu.dst.l4.port.name", "<absent>"}, {"ruzu.dst.l4.port.id", "#771"}}},
      {"only the exact text ICMP skips", Flow({{"l4.proto.name", "IPv6-ICMP"}}),
       Raw("ruzu.dst.l4.port", uint64_t{0}, "l4_port"), {{"ruzu.dst.l4.port.name", "IPv6-ICMP/0"}}},
      {"nat port names ICMP too", Flow({{"ruzu.nat.l4.proto.name", "ICMP"}}),
       Raw("ruzu.src.nat.l4.port", uint64_t{0}, "f5_nat_l4_port"),
       {{"ruzu.src.nat.l4.port.name", "ICMP/0"}}},
      {"tunnel port skips ICMP", Flow({{"tunnel.l4.proto.name", "ICMP"}}),
       Raw("tunnel.dst.l4.port", uint64_t{5}, "tunnel_l4_port"),
       {{"tunnel.dst.l4.port.name", "<absent>"}}},
      {"vendor port reads its own protocol", Flow({{"l4.proto.name", "UDP"}, {"vmware.tenant.l4.proto.name", "TCP"}}),
       Raw("vmware.tenant.dst.l4.port", uint64_t{443}, "vmware_tenant_l4_port"),
       {{"vmware.tenant.dst.l4.port.name", "https (TCP/443)"}}},
      {"no protocol: port 0 drops its id", Flow({{"ruzu.dst.l4.port.id", uint64_t{0}}}),
       Raw("ruzu.dst.l4.port", uint64_t{0}, "l4_port"),
       {{"ruzu.dst.l4.port.name", "<absent>"}, {"ruzu.dst.l4.port.id", "<absent>"}}},
      {"protocol not a text: passed over",
       Flow({{"l4.proto.name", uint64_t{6}}, {"ruzu.dst.l4.port.id", uint64_t{0}}}),
       Raw("ruzu.dst.l4.port", uint64_t{0}, "l4_port"),
       {{"ruzu.dst.l4.port.name", "<absent>"}, {"ruzu.dst.l4.port.id", "#0"}}},
      {"port as text: passed over", Flow({{"l4.proto.name", "TCP"}}),
       Raw("ruzu.server.l4.port.name", Text("https"), "l4_port"),
       {{"ruzu.server.l4.port.name.name", "<absent>"}}},
  };
  const cached::Components components;
  const Conf conf;
  for (const Case& c : cases) {
    Record record = c.record;
    bool src = false, dst = false;
    EnrichField(record, c.field, conf, components, src, dst);
    for (const auto& [key, want] : c.want) EXPECT_EQ(S(record, key), want) << c.name << ": " << key;
    EXPECT_EQ(src, c.src_named) << c.name;
    EXPECT_EQ(dst, c.dst_named) << c.name;
  }
}

// A port the service table does not name is written as its number, at
// every length of number (a protocol of no table names none).
TEST(EnrichPorts, UnnamedPortsByTheirNumber) {
  const cached::Components components;
  const Conf conf;
  for (const uint64_t port : {uint64_t{7}, uint64_t{10}, uint64_t{99}, uint64_t{100},
                              uint64_t{909}, uint64_t{1000}, uint64_t{9999}, uint64_t{10000},
                              uint64_t{54321}, uint64_t{65535}, uint64_t{65536},
                              uint64_t{4294967296}}) {
    Record record = Flow({{"l4.proto.name", "NOPROTO"}});
    bool src = false, dst = false;
    EnrichField(record, Raw("ruzu.src.l4.port", port, "l4_port"), conf, components, src, dst);
    EXPECT_EQ(S(record, "ruzu.src.l4.port.name"), "NOPROTO/" + std::to_string(port));
    EXPECT_FALSE(src) << port;
  }
}

// One task remembers the rows of the few protocols it met lately. Ports of
// more protocols than it keeps, in turns that make it forget and find each
// again, and of protocols that differ in one byte or in length, are named
// as a task that never met one names them.
TEST(EnrichPorts, AManyProtocolTaskNamesPortsAsAFreshOne) {
  struct Case {
    std::string_view proto;
    uint64_t port;
    std::string_view want;
  };
  const Case cases[] = {
      {"TCP", 22, "ssh (TCP/22)"},         {"UDP", 53, "dns (UDP/53)"},
      {"TCP", 54321, "TCP/54321"},         {"UDP", 54321, "UDP/54321"},
      {"SCTP", 80, "http (SCTP/80)"},      {"DCCP", 1021, "exp1 (DCCP/1021)"},
      {"TCQ", 22, "TCQ/22"},               {"TC", 22, "TC/22"},
      {"T", 7, "T/7"},                     {"ICMPV6XY", 65535, "ICMPV6XY/65535"},
      {"TCP", 443, "https (TCP/443)"},     {"SCTPX", 80, "SCTPX/80"},
      {"UDP", 0, "UDP/0"},                 {"SCTP", 9, "discard (SCTP/9)"},
      {"TCP", 65536, "TCP/65536"},         {"NINEBYTES", 22, "NINEBYTES/22"},
      {"UDP", 22, "ssh (UDP/22)"},         {"SCTP", 22, "ssh (SCTP/22)"},
      {"TCP", 22, "ssh (TCP/22)"},
      // Every count of digits, and the longest numbered name held inline.
      {"TCQ", 10, "TCQ/10"},               {"TCQ", 99, "TCQ/99"},
      {"TCQ", 100, "TCQ/100"},             {"TC", 9999, "TC/9999"},
      {"TC", 10000, "TC/10000"},           {"ABCDEFGH", 12345, "ABCDEFGH/12345"},
  };
  const cached::Components components;
  const Conf conf;
  Scratch kept;
  // Twice round, then the other way round.
  std::vector<Case> order(std::begin(cases), std::end(cases));
  order.insert(order.end(), std::begin(cases), std::end(cases));
  order.insert(order.end(), std::rbegin(cases), std::rend(cases));
  for (const Case& c : order) {
    const RawField field = Raw("ruzu.dst.l4.port", c.port, "l4_port");
    Record record = Flow({{"l4.proto.name", Text(c.proto)}});
    bool src = false, dst = false;
    EnrichField(record, field, BindingOf(field), conf, components, kept, src, dst);
    EXPECT_EQ(S(record, "ruzu.dst.l4.port.name"), c.want) << c.proto << " " << c.port;
    EXPECT_EQ(dst, c.want.find(" (") != std::string_view::npos) << c.proto << " " << c.port;
  }
}

// The names a task keeps are a few: past them, and wherever two ports
// share a place, a port is named as by a task that never met one.
TEST(EnrichPorts, MorePortsThanATaskKeepsAreNamedAsByAFreshOne) {
  const cached::Components components;
  const Conf conf;
  Scratch kept;
  for (int round = 0; round < 2; ++round) {
    for (uint64_t port = 0; port < 1100; ++port) {
      for (const std::string_view proto : {"TCP", "UDP"}) {
        const RawField field = Raw("ruzu.src.l4.port", port, "l4_port");
        Record fresh = Flow({{"l4.proto.name", Text(proto)}});
        bool fresh_src = false, fresh_dst = false;
        EnrichField(fresh, field, conf, components, fresh_src, fresh_dst);
        Record record = Flow({{"l4.proto.name", Text(proto)}});
        bool src = false, dst = false;
        EnrichField(record, field, BindingOf(field), conf, components, kept, src, dst);
        ASSERT_EQ(S(record, "ruzu.src.l4.port.name"), S(fresh, "ruzu.src.l4.port.name"))
            << proto << " " << port;
        ASSERT_EQ(src, fresh_src) << proto << " " << port;
      }
    }
  }
}

TEST(EnrichPorts, TheLastDestinationFieldDecidesWhetherItIsNamed) {
  const cached::Components components;
  const Conf conf;
  Record record = Flow({{"l4.proto.name", "TCP"}});
  bool src = false, dst = false;
  EnrichField(record, Raw("ruzu.dst.l4.port", uint64_t{22}, "l4_port"), conf, components, src, dst);
  EXPECT_TRUE(dst);
  EnrichField(record, Raw("ruzu.dst.l4.port", uint64_t{0}, "l4_port"), conf, components, src, dst);
  EXPECT_FALSE(dst);
  // An ICMP-skipped or unnamed-protocol field leaves the flags as they are.
  EnrichField(record, Raw("ruzu.dst.l4.port", uint64_t{22}, "l4_port"), conf, components, src, dst);
  record.Erase("l4.proto.name");
  EnrichField(record, Raw("ruzu.dst.l4.port", uint64_t{0}, "l4_port"), conf, components, src, dst);
  EXPECT_TRUE(dst);
  EXPECT_FALSE(src);
}

// --- version parts ----------------------------------------------------------------

TEST(EnrichOsVersion, JoinsThePartsAsFarAsTheyGo) {
  struct Case {
    std::string_view name;
    Record record;
    std::string version;
    std::vector<Key> left;  // version keys still in the record
  };
  const Case cases[] = {
      {"three parts",
       Record{{"nokia.device.os.version.1", uint64_t{1}},
              {"nokia.device.os.version.2", uint64_t{2}},
              {"nokia.device.os.version.3", uint64_t{3}}},
       "1.2.3",
       {}},
      {"second missing", Record{{"nokia.device.os.version.1", uint64_t{7}}, {"nokia.device.os.version.3", uint64_t{3}}},
       "7", {"nokia.device.os.version.3"}},
      {"first missing", Record{{"nokia.device.os.version.2", uint64_t{2}}}, "<absent>",
       {"nokia.device.os.version.2"}},
      {"second not a number",
       Record{{"nokia.device.os.version.1", uint64_t{4}}, {"nokia.device.os.version.2", "x"}}, "4",
       {"nokia.device.os.version.2"}},
  };
  const cached::Components components;
  const Conf conf;
  for (const Case& c : cases) {
    Record record = c.record;
    Enrich(record, std::vector{Raw("nokia.device.os.version.1", uint64_t{0}, "nokia_device_os_ver")},
           conf, components);
    EXPECT_EQ(S(record, "device.os.version.ver"), c.version) << c.name;
    size_t left = 0;
    for (Key key : {"nokia.device.os.version.1", "nokia.device.os.version.2",
                    "nokia.device.os.version.3"}) {
      left += record.Contains(key);
    }
    EXPECT_EQ(left, c.left.size()) << c.name;
    for (Key key : c.left) EXPECT_TRUE(record.Contains(key)) << c.name << ": " << key;
  }
}

// --- applications -----------------------------------------------------------------

TEST(EnrichApps, IdentifierFetchesTheApplicationOfTheExporter) {
  struct Case {
    std::string_view name;
    Value value;
    std::string want;  // "app.name"
  };
  const Case cases[] = {
      {"miss names it by engine", Bytes{0x0d, 0x00, 0x01, 0xc5}, "PANA-L7 (453)"},
      {"announced", Bytes{0x0d, 0x00, 0x00, 0x50}, "web"},
      {"engine 20", Bytes{0x14, 0, 0, 0, 9, 0x0c}, "PANA-L7-PEN (PEN 9 - 12)"},
      {"3..0 adds nothing", Bytes{0x03, 0x00, 0x00}, "<absent>"},
      {"22..0 adds nothing", Bytes{0x16, 0x00}, "<absent>"},
      {"zero adds nothing", Bytes{0x00}, "<absent>"},
      {"empty adds nothing", Bytes{}, "<absent>"},
      {"nine bytes add nothing", Bytes{0x0d, 0, 0, 0, 0, 0, 0, 0, 1}, "<absent>"},
      {"not bytes", uint64_t{13}, "<absent>"},
  };
  cached::Components components;
  components.App->Store({std::string(kExporter), ParseAppID(Bytes{0x0d, 0x00, 0x00, 0x50})},
                        Record{{"app.name", "web"}, {"app.descr", "the web"}});
  const Conf conf;
  for (const Case& c : cases) {
    Record record = Flow();
    Enrich(record, std::vector{Raw("app", c.value, "app_id")}, conf, components);
    EXPECT_EQ(S(record, "app.name"), c.want) << c.name;
  }
  // Cached attributes replace what translation wrote under the same key;
  // another exporter's records do not see them.
  Record record = Flow({{"app.name", "from translation"}});
  Enrich(record, std::vector{Raw("app", Bytes{0x0d, 0x00, 0x00, 0x50}, "app_id")}, conf, components);
  EXPECT_EQ(S(record, "app.name"), "web");
  EXPECT_EQ(S(record, "app.descr"), "the web");
  Record other{{"ruzu.export.ip.addr", "192.0.2.8"}};
  Enrich(other, std::vector{Raw("app", Bytes{0x0d, 0x00, 0x00, 0x50}, "app_id")}, conf, components);
  EXPECT_EQ(S(other, "app.name"), "PANA-L7 (80)");
}

// --- interfaces ----------------------------------------------------------------

TEST(EnrichInterfaces, TheThreeTagsCopyTheFiveAttributes) {
  struct Case {
    std::string_view name;
    RawField field;
    std::string keep_ids = "default";
    bool get_attrs = true;
    std::vector<std::pair<Key, std::string>> want;
  };
  const Case cases[] = {
      {"if_index", Raw("ruzu.in.netif", uint64_t{7}, "if_index"), "default", true,
       {{"ruzu.in.netif.name", "ge-7"},
        {"ruzu.in.netif.alias", "core"},
        {"ruzu.in.netif.descr", "GigabitEthernet7"},
        {"ruzu.in.netif.type.name", "Ethernet CSMA/CD"},
        {"ruzu.in.netif.bandwidth.bw", "#1000000000"},
        {"ruzu.in.netif.type.id", "<absent>"},
        {"ruzu.in.netif.mtu", "<absent>"}}},
      {"keeping every id copies the type code", Raw("ruzu.out.netif", uint64_t{7}, "if_index"), "all",
       true, {{"ruzu.out.netif.type.id", "#6"}}},
      {"switched off", Raw("ruzu.in.netif", uint64_t{7}, "if_index"), "default", false,
       {{"ruzu.in.netif.name", "<absent>"}}},
      {"unknown interface", Raw("ruzu.in.netif", uint64_t{8}, "if_index"), "default", true,
       {{"ruzu.in.netif.name", "index: 8"}, {"ruzu.in.netif.descr", "<absent>"}}},
      {"index 0", Raw("ruzu.in.netif", uint64_t{0}, "if_index"), "default", true,
       {{"ruzu.in.netif.name", "index: 0"}}},
      {"a field named netif", Raw("netif", uint64_t{7}, "if_index"), "default", true,
       {{"netif.name", "ge-7"}, {"netif.alias", "core"}}},
      {"not a number", Raw("ruzu.in.netif", Text("7"), "if_index"), "default", true,
       {{"ruzu.in.netif.name", "<absent>"}}},
      {"sflow word, format 0", Raw("in", uint64_t{7}, "sflow_netif_format_value"), "default", true,
       {{"ruzu.in.netif.name", "ge-7"}, {"ruzu.in.netif.bandwidth.bw", "#1000000000"}}},
      {"sflow word, format 2", Raw("out", uint64_t{0x80000003}, "sflow_netif_format_value"), "default",
       true, {{"ruzu.out.netif.name", "<absent>"}}},
      {"sflow word, widest index", Raw("out", uint64_t{0x3FFFFFFF}, "sflow_netif_format_value"),
       "default", true, {{"ruzu.out.netif.name", "index: 1073741823"}}},
      {"expanded, format 0", Raw("in", uint64_t{7}, "sflow_netif_format_value_expand"), "all", true,
       {{"ruzu.in.netif.name", "ge-7"}, {"ruzu.in.netif.type.id", "#6"}}},
      {"expanded, format 1", Raw("in", (uint64_t{1} << 32) | 7, "sflow_netif_format_value_expand"),
       "default", true, {{"ruzu.in.netif.name", "<absent>"}}},
  };
  for (const Case& c : cases) {
    cached::Components components;
    components.Netif->Store({std::string(kExporter), 7},
                            Record{{"netif.name", "ge-7"},
                                   {"netif.alias", "core"},
                                   {"netif.descr", "GigabitEthernet7"},
                                   {"netif.type.id", uint64_t{6}},
                                   {"netif.type.name", "Ethernet CSMA/CD"},
                                   {"netif.bandwidth.bw", uint64_t{1000000000}},
                                   {"netif.mtu", uint64_t{1500}}});
    Conf conf;
    conf.TranslateKeepIDs = c.keep_ids;
    conf.EnrichNetifGetAttrs = c.get_attrs;
    conf.Resolve();
    Record record = Flow();
    Enrich(record, std::vector{c.field}, conf, components);
    for (const auto& [key, want] : c.want) EXPECT_EQ(S(record, key), want) << c.name << ": " << key;
  }
}

// --- host processor counters ----------------------------------------------------------

int host_cpu_calls = 0;
void CountHostCpu(Record& record, const Conf&) {
  ++host_cpu_calls;
  record.Set("cpu.idle.pct", 90.0);
}

TEST(EnrichHostCpu, TheTagRunsTheSharesOncePerField) {
  const HostCpuEnricher before = EnrichHostCpu;
  EnrichHostCpu = CountHostCpu;
  const cached::Components components;
  const Conf conf;
  Record record = Flow({{"cpu.idle.ticks", uint64_t{900}}});
  Enrich(record,
         std::vector{Raw("cpu.idle.ticks", uint64_t{900}, "sflow_host_cpu"),
                     Raw("cpu.user.ticks", uint64_t{100}, "")},
         conf, components);
  EXPECT_EQ(host_cpu_calls, 1);
  EXPECT_TRUE(record.Contains("cpu.idle.pct"));
  EnrichHostCpu = before;
}

}  // namespace
}  // namespace ostrel::decoder::nflow::enrich
