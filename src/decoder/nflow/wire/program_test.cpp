// A layout compiled into a program gives a record the entries that reading
// its fields and translating them straight into entries gives, in the same
// order; layouts whose fields it could not know from the bytes alone do not
// compile.

#include "decoder/nflow/wire/program.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "decoder/nflow/decode/testsupport.h"
#include "decoder/nflow/ie/ie.h"
#include "decoder/nflow/translate/rows_testsupport.h"

namespace ostrel::decoder::nflow::wire {
namespace {

using decode::testing::Hex;
using templates::Field;
using translate::testing::KeepIds;

Field V9(uint16_t type, uint16_t length) { return ie::NetflowField(type, length); }
Field Own(uint16_t length, std::string_view transform, std::string_view name,
          std::string_view kind = "", std::string_view enrich = "") {
  return Field{length, 0, false, transform, name, kind, enrich};
}

templates::Template Layout(std::vector<Field> fields) {
  templates::Template layout;
  layout.Fields = std::move(fields);
  return layout;
}

// Entries in order, each "key = value".
std::vector<std::string> Listing(const std::vector<Record::Entry>& entries) {
  // Compares by printed form: the lines keep the order and any repeated key, so a program that
  // writes the right entries in another order still fails, while two values that print alike count
  // as equal.
  std::vector<std::string> lines;
  for (const Record::Entry& entry : entries) {
    std::ostringstream line;
    line << entry.first << " = ";
    PrintTo(entry.second, &line);
    lines.push_back(line.str());
  }
  return lines;
}

// Runs two paths over the same bytes for each case: decodeRawFields followed by TranslateDirect
// gives the expected entries, and DirectProgram::Run gives the ones under test. Both get the same
// version_named flag and resolved settings, so a difference comes from the path alone.
TEST(DirectProgram, WritesWhatTheFieldsTranslatedStraightWrite) {
  // Addresses, ports, protocol, counters and uptimes: the load of a v9
  // exporter.
  const std::vector<Field> flow = {V9(8, 4),  V9(12, 4), V9(7, 2),  V9(11, 2), V9(4, 1),
                                   V9(1, 4),  V9(2, 4),  V9(22, 4), V9(21, 4)};
  // Must match the widths in flow: 4+4+2+2+1+4+4+4+4 is 29 bytes, 21 in the first literal and 8 in
  // the second. Adding a field means adding its bytes here, or the size check in the loop ends the
  // test.
  const std::string flow_bytes =
      "0A 00 00 01  C6 33 64 07  9C 40  01 BB  06  00 00 05 DC  00 00 00 0A"
      "05 24 D3 E0  05 25 BE 58";
  // The kinds that go through their handlers beside the common ones: flags,
  // type of service, interfaces, AS numbers, masks, a next hop.
  const std::vector<Field> codes = {V9(4, 1),  V9(6, 1),  V9(5, 1),  V9(10, 4), V9(14, 4),
                                    V9(16, 4), V9(17, 4), V9(9, 1),  V9(13, 1), V9(15, 4)};
  const std::string codes_bytes =
      "FD 12 B8 00 00 00 03 00 00 00 00 00 00 3B 41 00 00 00 00 18 00 00 00 00 00";
  struct Case {
    std::string_view name;
    std::vector<Field> fields;
    std::string hex;
    bool version_named = false;
    Conf conf = KeepIds("default");
  };
  // In the odd-width case the fields take 3+2+5+3+6+2, so 21 bytes, and its three-byte ipAddress
  // is shorter than an address of either IP version; the case after it swaps numbers and addresses
  // between kinds that expect the other. Both paths have to agree on such input too, not just on
  // well-formed flows.
  const Case cases[] = {
      {"an IPv4 flow", flow, flow_bytes},
      {"durations in seconds", flow, flow_bytes, false, KeepIds("default", "sec")},
      {"durations in microseconds", flow, flow_bytes, false, KeepIds("all", "us")},
      {"a base that names the IP version", flow, flow_bytes, true},
      {"an IPv6 flow from an unspecified source on port 0",
       {V9(27, 16), V9(28, 16), V9(7, 2), V9(11, 2), V9(4, 1)},
       "00000000 00000000 00000000 00000000  20010DB8 00000000 00000000 00000001"
       "00 00  00 35  11"},
      {"a source of 0.0.0.0 mapped into IPv6, then an IPv4 destination",
       {V9(27, 16), V9(12, 4)},
       "00000000 00000000 0000FFFF 00000000  C6 33 64 07"},
      {"a protocol without a label",
       {V9(4, 1), V9(7, 2)},
       "FE 00 16",
       false,
       KeepIds("all")},
      {"codes kept under all", codes, codes_bytes, false, KeepIds("all")},
      {"codes under default", codes, codes_bytes},
      {"codes dropped under none", codes, codes_bytes, false, KeepIds("none")},
      {"fields read other than in place: odd widths, text, skipped bytes",
       {Own(3, "unsigned", "ruzu.in.bytes"), Own(2, "skip", "ruzu.pad"),
        Own(5, "string", "ruzu.app.name"), Own(3, "ipAddress", "ruzu.src", "ip_addr"),
        Own(6, "macAddress", "ruzu.in.src.mac.addr"), Own(2, "unsigned", "ruzu.dst.l4.port",
                                                          "l4_port")},
       "01 02 03  FF FF  68 74 74 70 00  0A 00 00  00 1B 21 3A 4F 5E  00 50"},
      {"numbers where the kinds take addresses, and the other way round",
       {Own(2, "unsigned", "ruzu.src", "ip_addr"), Own(4, "ipAddress", "ruzu.src.l4.port",
                                                        "l4_port"),
        Own(4, "ipAddress", "ruzu.duration", "ticks_ms"), Own(16, "ipAddress", "ruzu.next_hop")},
       "00 01  0A 00 00 01  0A 00 00 02  20010DB8 00000000 00000000 00000002"},
      {"signed and boolean values", {Own(2, "signed", "ruzu.duration", "ticks_ms"),
                                     Own(1, "boolean", "ruzu.flag")},
       "FF FE 01"},
      {"eight-byte counters and labels",
       {Own(8, "unsigned", "ruzu.in.bytes"), Own(8, "unsigned", "l4.proto", "l4_proto"),
        Own(8, "unsigned", "ruzu.end.sysuptime", "ticks_ms")},
       "01 02 03 04 05 06 07 08  00 00 00 00 00 00 00 11  00 00 00 00 00 00 10 00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BoundLayout layout(Layout(c.fields));
    const DirectProgram* program = layout.Program();
    ASSERT_NE(program, nullptr);
    const Bytes bytes = Hex(c.hex);
    // Run receives a bare pointer and no length, so a case with too few bytes would have it read
    // past the buffer; the size is checked first.
    ASSERT_EQ(bytes.size(), layout.FixedBytes());

    RawFields fields;
    Cursor cursor(bytes);
    ASSERT_TRUE(decodeRawFields(cursor, layout, fields));
    std::vector<Record::Entry> want;
    translate::TranslateDirect(want, fields, c.version_named, c.conf.resolved);
    std::vector<Record::Entry> got;
    program->Run(bytes.data(), got, c.version_named, c.conf.resolved);
    EXPECT_EQ(Listing(got), Listing(want));
  }
}

TEST(DirectProgram, CompilesOnlyLayoutsWhoseFieldsTheBytesTell) {
  struct Case {
    std::string_view name;
    std::vector<Field> fields;
    bool compiles;
  };
  // A length of 0xFFFF is the IPFIX mark for variable length: the record itself then holds the
  // size, so the offsets of later fields are not fixed. In the last case either V9(1, 4) would
  // compile alone; the repeated name is what stops it.
  const Case cases[] = {
      {"fixed fields of direct kinds", {V9(8, 4), V9(7, 2)}, true},
      {"a field of variable length", {V9(8, 4), Own(0xFFFF, "string", "ruzu.app.name")}, false},
      {"a float, which a value that is not a number leaves out",
       {V9(8, 4), Own(4, "float", "ruzu.ratio")},
       false},
      {"a kind without a direct form", {V9(8, 4), Own(4, "ipAddress", "ruzu.export", "ip_addr_string")},
       false},
      {"two fields of one name", {V9(1, 4), V9(1, 4)}, false},
  };
  for (const Case& c : cases) {
    const BoundLayout layout(Layout(c.fields));
    EXPECT_EQ(layout.Program() != nullptr, c.compiles) << c.name;
  }
}

TEST(DirectProgram, FindsTheNumbersTheRawFieldsHold) {
  // Field offsets are 0, 4, 7 and 9, with 11 bytes in all. The skipped field still takes up its
  // two bytes, so ruzu.in.bytes is read at offset 9 and gives 7; without that it would be read
  // from the AA AA padding.
  const BoundLayout layout(Layout({Own(4, "signed", "ruzu.start.sysuptime"),
                                   Own(3, "unsigned", "ruzu.end.sysuptime"),
                                   Own(2, "skip", "ruzu.pad"), Own(2, "unsigned", "ruzu.in.bytes")}));
  const DirectProgram* program = layout.Program();
  ASSERT_NE(program, nullptr);
  const Bytes bytes = Hex("FF FF FF FE  01 02 03  AA AA  00 07");
  struct Case {
    std::string_view name;
    std::optional<uint64_t> last;
    std::optional<uint64_t> first;
  };
  // Each name occurs at most once in the layout, so the first and last lookups expect the same
  // number. An empty expectation covers a signed field, a skipped one and a name the layout lacks.
  const Case cases[] = {
      {"ruzu.start.sysuptime", std::nullopt, std::nullopt},  // signed: not an unsigned number
      {"ruzu.end.sysuptime", uint64_t{0x010203}, uint64_t{0x010203}},
      {"ruzu.in.bytes", uint64_t{7}, uint64_t{7}},  // behind a skipped field
      {"ruzu.pad", std::nullopt, std::nullopt},
      {"ruzu.out.bytes", std::nullopt, std::nullopt},
  };
  const auto value = [&bytes](const std::optional<DirectProgram::UintField>& field) {
    return field ? std::optional(DirectProgram::Read(bytes.data(), *field)) : std::nullopt;
  };
  for (const Case& c : cases) {
    EXPECT_EQ(value(DirectProgram::LastUint(layout, c.name)), c.last) << c.name;
    EXPECT_EQ(value(DirectProgram::FirstUint(layout, c.name)), c.first) << c.name;
  }
}

// Enrichment reads only the fields of an enrichment kind: for those, the
// fields read record after record, and from one layout to another, are
// those the layout's reader gives each record.
TEST(EnrichedFields, ReadTheValuesEnrichmentReadsOfEachRecord) {
  const BoundLayout first(Layout({V9(8, 4), Own(2, "skip", "ruzu.pad"), V9(7, 2), V9(1, 4),
                                  V9(12, 4), V9(11, 2), V9(10, 2)}));
  const BoundLayout second(Layout({V9(11, 2), V9(1, 4), V9(12, 4)}));
  // A text the records before owned gives way to the next one's.
  const BoundLayout third(Layout({Own(20, "string", "ruzu.note", "", "ip_addr"), V9(8, 4)}));
  ASSERT_NE(first.Program(), nullptr);
  ASSERT_NE(second.Program(), nullptr);
  ASSERT_NE(third.Program(), nullptr);
  // With no enriched field the value comparisons at the end of the loop would never run for this
  // layout, and the test would pass without checking them.
  ASSERT_FALSE(first.Enriched().empty());
  struct Case {
    const BoundLayout* layout;
    std::string_view bytes;
  };
  // The order matters: first twice in a row reuses the reader on one layout, second and then first
  // again changes layouts, and the two records of third hold different 20-byte texts, so a text
  // left over from the earlier record would show.
  const Case cases[] = {
      {&first, "0A 00 00 01  AA AA  9C 40  00 00 05 DC  C6 33 64 07  01 BB  00 03"},
      {&first, "C0 A8 01 02  BB BB  00 35  00 00 00 01  08 08 08 08  D4 31  00 07"},
      {&second, "00 50  00 00 00 09  0A 0B 0C 0D"},
      {&first, "0A 00 00 03  CC CC  00 00  00 00 00 02  0A 00 00 04  00 00  00 00"},
      {&third, "61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61  0A 00 00 05"},
      {&third, "62 62 62 62 62 62 62 62 62 62 62 62 62 62 62 62 62 62 62 62  0A 00 00 06"},
  };
  // One reader serves all records, while want is built afresh each time; a reader made inside the
  // loop would hide values carried over from an earlier record or layout.
  EnrichedFields enriched;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const Bytes bytes = Hex(c.bytes);
    ASSERT_EQ(bytes.size(), c.layout->FixedBytes()) << i;
    Cursor cursor(bytes);
    RawFields want;
    ASSERT_TRUE(decodeRawFields(cursor, *c.layout, want));
    // The span is a view, so it is compared within this round, before the next Read on the same
    // reader.
    const std::span<const RawField> got = enriched.Read(*c.layout, bytes);
    ASSERT_EQ(got.size(), want.size()) << i;
    for (size_t f = 0; f < want.size(); ++f) {
      EXPECT_EQ(got[f].name, want[f].name) << i << " " << f;
      EXPECT_EQ(got[f].enrich, want[f].enrich) << i << " " << f;
      // Names and enrichment kinds have to agree for every field, but a value counts only where
      // the kind is set. Other fields still take a slot in the span, so index f means the same
      // field on both sides.
      if (!want[f].enrich.empty()) {
        EXPECT_EQ(got[f].value, want[f].value) << i << " " << f;
      }
    }
  }
}

}  // namespace
}  // namespace ostrel::decoder::nflow::wire
