/*
 * Tests how Translate walks its fields, how label kinds write a name and a code, how the settings
 * gate the code, and which keys the kinds for addresses, ports, flags and the like produce. Most
 * tests go through Translated with unbound fields; the gate test builds its own rows and bindings
 * and attaches them to the field. Expectations that depend on an enumeration table are read from
 * that table at run time, so they hold whether it is filled or empty. Settings are written as text
 * into a Conf, which is resolved before it reaches Translate.
 */
#include "decoder/nflow/translate/translate.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "decoder/enum/fixture_table.h"
#include "decoder/enum/iana/iana.h"
#include "decoder/enum/ietf/ietf.h"
#include "decoder/nflow/translate/handlers.h"

namespace ostrel::decoder::nflow::translate {
namespace {

// Resolve follows the assignment so that the Conf handed out reflects the new text. A caller that
// changes another setting afterwards has to resolve again, as WriteTheirKeys does for the
// duration.
Conf WithKeepIds(std::string keep) {
  Conf conf;
  conf.TranslateKeepIDs = std::move(keep);
  conf.Resolve();
  return conf;
}

// The enrich tag matters to if_index, which adds its placeholder name only when the tag is
// "if_index" too; most other rows leave it empty.
RawField Raw(Key name, Value value, std::string_view translate, std::string_view enrich = "") {
  return RawField{name, std::move(value), false, {}, translate, enrich, nullptr};
}

// The seed is copied, translated into and returned, so one seed can serve both as input and as
// expectation.
Record Translated(std::vector<RawField> fields, const Conf& conf = Conf{}, Record seed = {}) {
  Translate(seed, fields, conf);
  return seed;
}

// The first IP protocol number that the protocol table lacks, so that the
// miss cases hold however full the table is.
uint64_t UnknownProto() {
  // Stops at the first gap: 0 for an empty table, 2 for one that holds just 0 and 1. The search is
  // not limited to the 8 bits of a real protocol number, so a table full up to 255 gives 256.
  uint64_t code = 0;
  while (enums::iana::IPProto.Contains(code)) ++code;
  return code;
}

TEST(TranslateFrame, EmptyListLeavesTheRecordAlone) {
  // The seed is not empty, since otherwise a Translate that cleared its record would pass as well.
  const Record seed{{"ruzu.export.ip.addr", std::string("192.0.2.1")}};
  EXPECT_EQ(Translated({}, Conf{}, seed), seed);
}

// The text of a kind is matched exactly, without folding case or trimming blanks. A kind that is
// not found behaves like the empty one, and bytes and addresses keep their type.
TEST(TranslateFrame, UnknownKindsStoreTheValueUnchanged) {
  struct Case {
    std::string_view kind;
    Value value;
  };
  const Case cases[] = {
      {"", uint64_t{7}},          {"no_such_kind", std::string("text")},
      {"L4_proto", uint64_t{6}},   // differs from a kind only in case
      {"l4_proto ", uint64_t{6}},  // or by a trailing blank
      {"", Bytes{1, 2}},          {"", IPAddr::V4(10, 0, 0, 1)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Translated({Raw("some.field", c.value, c.kind)}), (Record{{"some.field", c.value}}))
        << '"' << c.kind << '"';
  }
}

TEST(TranslateFrame, LaterFieldsOverwriteEarlierKeys) {
  const Record got = Translated({Raw("x", uint64_t{1}, ""), Raw("x", uint64_t{2}, "")});
  EXPECT_EQ(got, (Record{{"x", uint64_t{2}}}));

  // The same rule for a kind with two keys: the miss has to replace both the label and the code of
  // protocol 6. Writing the code only on a hit would leave 6 beside the label of another number.
  const uint64_t unknown = UnknownProto();
  const Record labels =
      Translated({Raw("l4.proto", uint64_t{6}, "l4_proto"), Raw("l4.proto", unknown, "l4_proto")});
  EXPECT_EQ(*labels.GetAs<Text>("l4.proto.name"), UnknownLabel(unknown));
  EXPECT_EQ(*labels.GetAs<uint64_t>("l4.proto.id"), unknown);
}

// The largest code takes 20 digits; formatted as a signed number it would read -1.
TEST(LabelPattern, MissesSpellTheCodeInDecimal) {
  EXPECT_EQ(UnknownLabel(0), "unknown (0)");
  EXPECT_EQ(UnknownLabel(300), "unknown (300)");
  EXPECT_EQ(UnknownLabel(UINT64_MAX), "unknown (18446744073709551615)");
}

// The first field stores 17 under the bare name and the second writes only below it; if the label
// kind also wrote the bare name, 6 would replace the 17.
TEST(LabelPattern, NeverWritesTheFieldsOwnName) {
  const Record got =
      Translated({Raw("l4.proto", uint64_t{17}, ""), Raw("l4.proto", uint64_t{6}, "l4_proto")});
  EXPECT_EQ(*got.GetAs<uint64_t>("l4.proto"), 17u);
  EXPECT_TRUE(got.Contains("l4.proto.name"));
}

TEST(LabelPattern, HitTakesTheLabelOfTheTable) {
  // Without a row for 6 there is no label to compare with, so the test is skipped rather than
  // failed.
  const std::optional<enums::DetailEntry> tcp = enums::iana::IPProto.Lookup(6);
  if (!tcp) GTEST_SKIP() << "the protocol table has no rows yet";
  EXPECT_EQ(*Translated({Raw("l4.proto", uint64_t{6}, "l4_proto")}).GetAs<Text>("l4.proto.name"),
            tcp->Label);
}

// A label row over `table`, as the generated rows write one.
constexpr Handling Label(std::string_view kind, const enums::CodeTable& table, Gate gate) {
  // The order of the suffixes is the order of the keys in a Binding: the label's key first, the
  // code's second. A binding built by hand has to keep to it.
  return Handling{kind, LabelPattern, {".name", ".id"}, LabelSource::Of(table), gate};
}

// The two gates over the three settings, on a label kind of each gate.
TEST(IdentifierRetention, GatesFollowTheSetting) {
  // Static storage gives the table an address that a constant expression may use, which lets the
  // constexpr rows below refer to it. Its single row makes code 1 a hit and code 2 a miss.
  static constexpr enums::fixture::Codes kTable{{{1, "one"}}};
  static constexpr Handling kAllGate = Label("test_all_gate", kTable, Gate::kAll);
  static constexpr Handling kNotNone = Label("test_not_none", kTable, Gate::kNotNone);
  struct Case {
    std::string keep;
    bool all_gate_keeps;
    bool not_none_keeps;
  };
  // Under "default" the two gates part: kNotNone keeps the code and kAll does not. A text that
  // matches no setting, like "ALL", acts as "default" and not as "none".
  const Case cases[] = {
      {"none", false, false},
      {"default", false, true},
      {"all", true, true},
      {"ALL", false, true},  // compared exactly
  };
  for (const Case& c : cases) {
    const Conf conf = WithKeepIds(c.keep);
    for (const Handling* h : {&kAllGate, &kNotNone}) {
      // These kinds are not in the real table, so looking them up by text would end in the default
      // handling. The binding makes Translate use the local row; it is a local object and has to
      // outlive the call.
      Binding bound{h, "f", {"f.name", "f.id"}};
      // The gate must not depend on whether the table knows the code, so a hit and a miss are both
      // tried.
      for (uint64_t code : {uint64_t{1}, uint64_t{2}}) {
        Record record;
        RawField field = Raw("f", code, h->kind);
        field.binding = &bound;
        Translate(record, std::span(&field, 1), conf);
        const bool keeps = h == &kAllGate ? c.all_gate_keeps : c.not_none_keeps;
        EXPECT_EQ(*record.GetAs<Text>("f.name"), code == 1 ? "one" : "unknown (2)");
        EXPECT_EQ(record.Contains("f.id"), keeps) << c.keep << " " << h->kind;
        // The count catches a key other than the two looked at above.
        EXPECT_EQ(record.size(), keeps ? 2u : 1u);
      }
    }
  }
}

TEST(TranslateTable, KindsAreUniqueAndBindBuildsTheirKeys) {
  std::set<std::string_view> seen;
  for (const Handling& h : Handlings()) {
    // Two rows of the same kind would leave it open which of them a lookup by text finds.
    EXPECT_TRUE(seen.insert(h.kind).second) << h.kind;
    EXPECT_NE(h.handle, nullptr) << h.kind;
  }
  // The empty kind is the row to which Bind falls back for an unknown kind, as the last check of
  // this test shows, so it has to exist.
  EXPECT_TRUE(seen.contains(""));

  const Binding* bound = Bind("ruzu.src", "asn");
  EXPECT_EQ(bound->handling->kind, "asn");
  EXPECT_EQ(bound->keys[0], "ruzu.src.asn");
  EXPECT_EQ(bound->keys[2], "ruzu.src.label");
  // Fresh strings have other addresses than the literals above, so this passes only if the pair is
  // found by its characters.
  EXPECT_EQ(Bind(std::string("ruzu.src"), std::string("asn")), bound);  // one per pair
  EXPECT_EQ(Bind("ruzu.src", "no such kind")->handling->kind, "");
}

// Exactly the cases of the key handlings these layouts use.
struct KeyCase {
  // Also steers the test: WriteTheirKeys computes `want` for the rows whose name starts with
  // "ip_tos", so renaming one of them changes what is checked.
  std::string name;
  std::vector<RawField> fields;
  // Rows are filled by position, so a row that gives `want` has to spell out this setting even
  // when it is the default.
  std::string keep = "default";
  Record want;
  Record seed = {};
  std::string duration = "ms";
};

// The rows are built at run time because some expectations depend on what the enumeration tables
// hold.
std::vector<KeyCase> KeyCases() {
  const IPAddr v4 = IPAddr::V4(192, 0, 2, 1);
  const IPAddr zero4 = IPAddr::V4(0, 0, 0, 0);
  uint8_t v6_bytes[16] = {0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  const IPAddr v6(v6_bytes);
  const IPAddr zero6(std::span<const uint8_t>(Bytes(16, 0)));
  uint8_t mapped_zero[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0};
  const IPAddr zero_mapped(mapped_zero);
  // Neither 4 nor 16 bytes, so it belongs to no IP version.
  const uint8_t five[5] = {1, 2, 3, 4, 5};
  const IPAddr odd(five);

  // Uses the organisation the table gives, or the text "unknown" when it has no row, so the case
  // holds in both states.
  const std::optional<enums::DetailEntry> as_entry = enums::iana::Asn.Lookup(15169);
  const std::string org = as_entry ? std::string(as_entry->Detail) : "unknown";
  // The search begins at the 16-bit numbers set aside for private use, where a registered
  // organisation is unlikely, and moves on while the table knows the number.
  uint64_t unknown_as = 64512;
  while (enums::iana::Asn.Contains(unknown_as)) ++unknown_as;

  // The version keys belong to the whole record, so the first non-zero address sets them and later
  // fields leave them alone. Flags 0x12 are 0x02 + 0x10, SYN and ACK; 0x200 lies above the ninth
  // named bit, so its tags are an empty list rather than a missing key. Under "sec", 1500 ms is
  // 1.5 and gives 2, while 1499 gives 1. The empty expectations of the two ip_tos rows are filled
  // in by WriteTheirKeys.
  return {
      // Addresses.
      {"ip_addr_nonzero writes the address and the flow's version",
       {Raw("ruzu.src", v4, "ip_addr_nonzero")},
       "default",
       {{"ruzu.src.ip.addr", v4},
        {"ip.version.ver", int64_t{4}},
        {"ip.version.name", std::string("IPv4")}}},
      {"ip_addr_nonzero skips 0.0.0.0, :: and the mapped 0.0.0.0",
       {Raw("ruzu.src", zero4, "ip_addr_nonzero"), Raw("ruzu.dst", zero6, "ip_addr_nonzero"),
        Raw("ruzu.next_hop", zero_mapped, "ip_addr_nonzero")},
       "default",
       {}},
      {"the first address of a name wins",
       {Raw("ruzu.src", v4, "ip_addr_nonzero"), Raw("ruzu.src", v6, "ip_addr_nonzero")},
       "default",
       {{"ruzu.src.ip.addr", v4},
        {"ip.version.ver", int64_t{4}},
        {"ip.version.name", std::string("IPv4")}}},
      {"a zero address does not take the name from a later one",
       {Raw("ruzu.src", zero4, "ip_addr_nonzero"), Raw("ruzu.src", v6, "ip_addr_nonzero")},
       "default",
       {{"ruzu.src.ip.addr", v6},
        {"ip.version.ver", int64_t{6}},
        {"ip.version.name", std::string("IPv6")}}},
      {"the first address sets the version, later ones keep it",
       {Raw("ruzu.src", v6, "ip_addr_nonzero"), Raw("ruzu.dst", v4, "ip_addr_nonzero")},
       "default",
       {{"ruzu.src.ip.addr", v6},
        {"ruzu.dst.ip.addr", v4},
        {"ip.version.ver", int64_t{6}},
        {"ip.version.name", std::string("IPv6")}}},
      {"a version already seeded stays",
       {Raw("ruzu.src", v6, "ip_addr_nonzero")},
       "default",
       {{"ip.version.ver", int64_t{4}},
        {"ip.version.name", std::string("IPv4")},
        {"ruzu.src.ip.addr", v6}},
       {{"ip.version.ver", int64_t{4}}, {"ip.version.name", std::string("IPv4")}}},
      // No encoder takes an address of 5 bytes: its hex text keeps the record.
      {"an address of another length is its hex text and sets no version",
       {Raw("ruzu.src", odd, "ip_addr_nonzero")},
       "default",
       {{"ruzu.src.ip.addr", std::string("0102030405")}}},
      {"an address kind given a number writes nothing",
       {Raw("ruzu.src", uint64_t{1}, "ip_addr_nonzero")},
       "default",
       {}},

      // AS numbers.
      {"asn writes the number, the organisation and the label",
       {Raw("ruzu.src.as", uint64_t{15169}, "asn")},
       "none",
       {{"ruzu.src.as.asn", uint64_t{15169}},
        {"ruzu.src.as.org", org},
        {"ruzu.src.as.label", org + " (15169)"}}},
      {"asn names an unknown number unknown",
       {Raw("ruzu.dst.as", unknown_as, "asn")},
       "default",
       {{"ruzu.dst.as.asn", unknown_as},
        {"ruzu.dst.as.org", std::string("unknown")},
        {"ruzu.dst.as.label", "unknown (" + std::to_string(unknown_as) + ")"}}},
      {"asn 0 writes nothing", {Raw("ruzu.src.as", uint64_t{0}, "asn")}, "all", {}},

      // Prefix lengths.
      {"ip_subnet_mask_size writes a non-zero length",
       {Raw("ruzu.src", uint64_t{24}, "ip_subnet_mask_size"),
        Raw("ruzu.dst", uint64_t{0}, "ip_subnet_mask_size")},
       "default",
       {{"ruzu.src.ip.subnet.mask_size", uint64_t{24}}}},

      // Ports and interfaces.
      {"l4_port keeps the port whatever the setting",
       {Raw("ruzu.src.l4.port", uint64_t{443}, "l4_port", "l4_port"),
        Raw("ruzu.dst.l4.port", uint64_t{0}, "l4_port", "l4_port")},
       "none",
       {{"ruzu.src.l4.port.id", uint64_t{443}}}},
      {"if_index writes the index and, for enrichment, a placeholder name",
       {Raw("ruzu.in.netif", uint64_t{3}, "if_index", "if_index"),
        Raw("ruzu.out.netif", uint64_t{0}, "if_index", "if_index")},
       "default",
       {{"ruzu.in.netif.index", uint64_t{3}},
        {"ruzu.in.netif.name", std::string("index: 3")},
        {"ruzu.out.netif.index", uint64_t{0}},
        {"ruzu.out.netif.name", std::string("index: 0")}}},
      {"if_index under none writes only the placeholder",
       {Raw("ruzu.in.netif", uint64_t{3}, "if_index", "if_index")},
       "none",
       {{"ruzu.in.netif.name", std::string("index: 3")}}},
      {"if_index with another enrich tag writes only the index",
       {Raw("ruzu.in.netif", uint64_t{3}, "if_index", "")},
       "default",
       {{"ruzu.in.netif.index", uint64_t{3}}}},

      // Bytes and durations.
      {"bytes_B passes any value",
       {Raw("ruzu.in.bytes", uint64_t{1500}, "bytes_B"), Raw("x", std::string("t"), "bytes_B")},
       "default",
       {{"ruzu.in.bytes", uint64_t{1500}}, {"x", std::string("t")}}},
      {"ticks_ms in ms",
       {Raw("ruzu.start.sysuptime", uint64_t{1500}, "ticks_ms")},
       "default",
       {{"ruzu.start.sysuptime", uint64_t{1500}}}},
      {"ticks_ms in sec rounds halves away from zero",
       {Raw("a", uint64_t{1500}, "ticks_ms"), Raw("b", uint64_t{2500}, "ticks_ms"),
        Raw("c", uint64_t{1499}, "ticks_ms")},
       "default",
       {{"a", uint64_t{2}}, {"b", uint64_t{3}}, {"c", uint64_t{1}}},
       {},
       "sec"},
      {"ticks_ms in us",
       {Raw("a", uint64_t{1500}, "ticks_ms")},
       "default",
       {{"a", uint64_t{1'500'000}}},
       {},
       "us"},
      {"ticks_ms takes a non-negative signed count and drops a negative one",
       {Raw("a", int64_t{7}, "ticks_ms"), Raw("b", int64_t{-7}, "ticks_ms")},
       "default",
       {{"a", uint64_t{7}}}},

      // TCP flags.
      {"tcp_flags names the set bits in order",
       {Raw("tcp.flags", uint64_t{0x12}, "tcp_flags")},
       "default",
       {{"tcp.flags.bits", uint64_t{18}}, {"tcp.flags.tags", Strings{"SYN", "ACK"}}}},
      {"tcp_flags with all nine bits",
       {Raw("tcp.flags", uint64_t{0x1FF}, "tcp_flags")},
       "none",
       {{"tcp.flags.bits", uint64_t{0x1FF}},
        {"tcp.flags.tags", Strings{"FIN", "SYN", "RST", "PSH", "ACK", "URG", "ECE", "CWR", "NS"}}}},
      {"tcp_flags with no named bit gives an empty list",
       {Raw("tcp.flags", uint64_t{0x200}, "tcp_flags")},
       "default",
       {{"tcp.flags.bits", uint64_t{512}}, {"tcp.flags.tags", Strings{}}}},
      {"tcp_flags 0 writes nothing", {Raw("tcp.flags", uint64_t{0}, "tcp_flags")}, "all", {}},

      // Type of service; the two tables may not be filled, so the cases pick
      // codes and compare with what the tables say.
      {"ip_tos keeps only the names by default",
       {Raw("ruzu.in.ip", uint64_t{0xB8}, "ip_tos")},
       "default",
       {}},
      {"ip_tos keeps the codes under all",
       {Raw("ruzu.in.ip", uint64_t{0xB9}, "ip_tos")},
       "all",
       {}},

      // Protocol: the not-none gate.
      {"l4_proto keeps the code by default",
       {Raw("l4.proto", UnknownProto(), "l4_proto")},
       "default",
       {{"l4.proto.name", UnknownLabel(UnknownProto())}, {"l4.proto.id", UnknownProto()}}},
      {"l4_proto under none writes only the label",
       {Raw("l4.proto", UnknownProto(), "l4_proto")},
       "none",
       {{"l4.proto.name", UnknownLabel(UnknownProto())}}},
  };
}

// A code without a row becomes its bare decimal text here, such as "46", not the "unknown (46)" of
// the label pattern.
std::string TosName(const enums::Detail& table, uint64_t code) {
  const std::optional<enums::DetailEntry> entry = table.Lookup(code);
  return entry ? std::string(entry->Label) : std::to_string(code);
}

TEST(KeyHandlings, WriteTheirKeys) {
  // Each row is copied because the ip_tos rows get their expectation inside the loop.
  for (KeyCase c : KeyCases()) {
    SCOPED_TRACE(c.name);
    if (c.name.starts_with("ip_tos")) {
      // The low two bits are the ecn code and the upper six the dscp code: 0xB8 is 184, giving 0
      // and 46; 0xB9 gives 1 and 46. The pointer is used without a check, so these rows must hold
      // a uint64_t.
      const uint64_t tos = *get_if<uint64_t>(&c.fields[0].value);
      c.want = {{"ruzu.in.ip.ecn.name", TosName(enums::ietf::Ecn, tos & 3)},
                {"ruzu.in.ip.dscp.name", TosName(enums::ietf::Dscp, tos >> 2)}};
      // Both codes need "all"; under "default" only the names stay, unlike l4_proto, which keeps
      // its code there.
      if (c.keep == "all") {
        c.want.Set("ruzu.in.ip.ecn.id", tos & 3);
        c.want.Set("ruzu.in.ip.dscp.id", tos >> 2);
      }
    }
    Conf conf = WithKeepIds(c.keep);
    conf.DurationPrecision = c.duration;
    // WithKeepIds resolved the Conf before the duration was set, so it is resolved once more.
    conf.Resolve();
    EXPECT_EQ(Translated(c.fields, conf, c.seed), c.want);
  }
}

TEST(KeyHandlings, IpTosRemovesCodesOfAnEarlierFieldUnlessAll) {
  const std::vector<RawField> fields = {Raw("ruzu.in.ip", uint64_t{0xB9}, "ip_tos"),
                                        Raw("ruzu.in.ip", uint64_t{0x04}, "ip_tos")};
  // Stands for a code written before these fields are translated. Merely not writing the key would
  // leave this 9 in place, so the check below passes only if ip_tos erases it.
  Record seeded{{"ruzu.in.ip.ecn.id", uint64_t{9}}};
  const Record got = Translated(fields, WithKeepIds("default"), seeded);
  EXPECT_FALSE(got.Contains("ruzu.in.ip.ecn.id"));
  EXPECT_FALSE(got.Contains("ruzu.in.ip.dscp.id"));
  const Record all = Translated(fields, WithKeepIds("all"));
  // Under "all" the second field overwrites the first: 0x04 splits into 0 and 1, where 0xB9 had
  // given 1 and 46.
  EXPECT_EQ(*all.GetAs<uint64_t>("ruzu.in.ip.ecn.id"), 0u);
  EXPECT_EQ(*all.GetAs<uint64_t>("ruzu.in.ip.dscp.id"), 1u);
}

}  // namespace
}  // namespace ostrel::decoder::nflow::translate
