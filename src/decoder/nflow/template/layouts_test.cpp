/*
 * Pins the fixed header and record layouts to literal sizes, offsets and field kinds, so that an
 * edit to a shared field list shows up as a failure. One test checks the totals, and a second uses
 * At() to turn a byte offset into a field and compares what stands there. The last two cover
 * relations between layouts: a name used twice in one record, and the fields that v6 and v7 take
 * over from v5. The tables are locals of the test bodies, so the layouts are read only after
 * static initialisation is over.
 */
#include "decoder/nflow/template/layouts.h"

#include <gtest/gtest.h>

#include <string_view>

namespace ostrel::decoder::nflow::templates {
namespace {

// The field that starts at `offset`, or nullptr when none does.
const Field* At(const Template& layout, int offset) {
  // Start of the field under test, kept as a running sum of the lengths before it. In the v5
  // record it goes 0, 4, 8, 12, 14, so offset 12 finds the input interface, while 13 falls inside
  // that field and gives nullptr.
  int at = 0;
  for (const Field& f : layout.Fields) {
    // Compared before the length is added, so offset 0 finds the first field and an offset equal
    // to the layout's size finds none.
    if (at == offset) return &f;
    at += f.Length;
  }
  return nullptr;
}

// Layout() derives Size from the same lengths that are summed here, so a dropped field would lower
// both alike. Only the literal catches that: for the v5 record it is 36 leading bytes, 10 common
// ones and a 2-byte skip, 48 in all.
TEST(Layouts, SizeIsTheSumOfTheFieldLengths) {
  struct Case {
    std::string_view name;
    const Template* layout;
    int64_t size;
  };
  const Case cases[] = {
      {"Nf1Header", &Nf1Header, 14},         {"Nf5Header", &Nf5Header, 22},
      {"Nf6Header", &Nf6Header, 22},         {"Nf7Header", &Nf7Header, 22},
      {"Nf9Header", &Nf9Header, 18},         {"IpfixHeader", &IpfixHeader, 14},
      {"Nf1RuzuRecord", &Nf1RuzuRecord, 48}, {"Nf5RuzuRecord", &Nf5RuzuRecord, 48},
      {"Nf6RuzuRecord", &Nf6RuzuRecord, 52}, {"Nf7RuzuRecord", &Nf7RuzuRecord, 52},
  };
  for (const Case& c : cases) {
    int64_t sum = 0;
    for (const Field& f : c.layout->Fields) {
      sum += f.Length;
      EXPECT_EQ(f.PEN, 0u) << c.name;
      EXPECT_FALSE(f.Rev) << c.name;
      // A skipped stretch has no name and says "skip" as its translation too, not just as its
      // transform.
      if (f.Transform == "skip") {
        EXPECT_EQ(f.Name, "") << c.name;
        EXPECT_EQ(f.Translate, "skip") << c.name;
      }
    }
    EXPECT_EQ(c.layout->Size, c.size) << c.name;
    EXPECT_EQ(sum, c.size) << c.name;
    // Layout() never assigns Option, so this holds the value a fresh Template starts with.
    EXPECT_EQ(c.layout->Option, 0u) << c.name;
  }
}

// Where a field stands and what it carries; a mix-up of two bytes in a
// record layout silently swaps two record keys.
TEST(Layouts, FieldsStandAtTheirOffsets) {
  struct Case {
    const Template* layout;
    std::string_view layout_name;
    int offset;
    uint16_t length;
    std::string_view transform, name, translate, enrich;
  };
  // The v1 and v5 rows around offset 38 guard the differing byte order. In v1 a 2-byte skip at 36
  // is followed by protocol 38, type of service 39 and flags 40; in v5 a 1-byte skip is followed
  // by flags 37 and protocol 38.
  const Case cases[] = {
      {&Nf1Header, "v1 header", 0, 2, "unsigned", "netflow.flows", "", ""},
      {&Nf1Header, "v1 header", 6, 4, "unsigned", "ruzu.export.timestamp", "", ""},
      {&Nf1Header, "v1 header", 10, 4, "skip", "", "skip", ""},
      {&Nf5Header, "v5 header", 14, 4, "unsigned", "ruzu.seq_num", "", ""},
      {&Nf5Header, "v5 header", 18, 1, "unsigned", "ruzu.export.engine.type.id", "", ""},
      {&Nf5Header, "v5 header", 19, 1, "unsigned", "ruzu.export.engine.id", "", ""},
      {&Nf5Header, "v5 header", 20, 2, "unsigned", "ruzu.sample", "", ""},
      {&Nf6Header, "v6 header", 20, 2, "unsigned", "ruzu.sample", "", ""},
      {&Nf7Header, "v7 header", 14, 4, "unsigned", "ruzu.seq_num", "", ""},
      {&Nf7Header, "v7 header", 18, 4, "skip", "", "skip", ""},
      {&Nf9Header, "v9 header", 0, 2, "skip", "", "skip", ""},
      {&Nf9Header, "v9 header", 2, 4, "unsigned", "ruzu.export.sysuptime", "", ""},
      {&Nf9Header, "v9 header", 14, 4, "unsigned", "ruzu.meter.observ.domain.id", "", ""},
      {&IpfixHeader, "ipfix header", 2, 4, "unsigned", "ruzu.export.timestamp", "", ""},
      {&IpfixHeader, "ipfix header", 6, 4, "unsigned", "ruzu.seq_num", "", ""},
      {&Nf1RuzuRecord, "v1 record", 36, 2, "skip", "", "skip", ""},
      {&Nf1RuzuRecord, "v1 record", 38, 1, "unsigned", "l4.proto", "l4_proto", ""},
      {&Nf1RuzuRecord, "v1 record", 39, 1, "unsigned", "ruzu.in.ip", "ip_tos", ""},
      {&Nf1RuzuRecord, "v1 record", 40, 1, "unsigned", "tcp.flags", "tcp_flags", ""},
      {&Nf1RuzuRecord, "v1 record", 41, 7, "skip", "", "skip", ""},
      {&Nf5RuzuRecord, "v5 record", 0, 4, "ipAddress", "ruzu.src", "ip_addr_nonzero", "ip_addr"},
      {&Nf5RuzuRecord, "v5 record", 12, 2, "unsigned", "ruzu.in.netif", "if_index", "if_index"},
      {&Nf5RuzuRecord, "v5 record", 16, 4, "unsigned", "ruzu.in.packets", "", ""},
      {&Nf5RuzuRecord, "v5 record", 20, 4, "unsigned", "ruzu.in.bytes", "bytes_B", ""},
      {&Nf5RuzuRecord, "v5 record", 24, 4, "unsigned", "ruzu.start.sysuptime", "ticks_ms", ""},
      {&Nf5RuzuRecord, "v5 record", 34, 2, "unsigned", "ruzu.dst.l4.port", "l4_port", "l4_port"},
      {&Nf5RuzuRecord, "v5 record", 36, 1, "skip", "", "skip", ""},
      {&Nf5RuzuRecord, "v5 record", 37, 1, "unsigned", "tcp.flags", "tcp_flags", ""},
      {&Nf5RuzuRecord, "v5 record", 38, 1, "unsigned", "l4.proto", "l4_proto", ""},
      {&Nf5RuzuRecord, "v5 record", 40, 2, "unsigned", "ruzu.src.as", "asn", ""},
      {&Nf5RuzuRecord, "v5 record", 44, 1, "unsigned", "ruzu.src", "ip_subnet_mask_size",
       "ip_subnet_mask_size"},
      {&Nf5RuzuRecord, "v5 record", 45, 1, "unsigned", "ruzu.dst", "ip_subnet_mask_size",
       "ip_subnet_mask_size"},
      {&Nf5RuzuRecord, "v5 record", 46, 2, "skip", "", "skip", ""},
      {&Nf6RuzuRecord, "v6 record", 45, 1, "unsigned", "ruzu.dst", "ip_subnet_mask_size",
       "ip_subnet_mask_size"},
      {&Nf6RuzuRecord, "v6 record", 46, 6, "skip", "", "skip", ""},
      {&Nf7RuzuRecord, "v7 record", 46, 2, "skip", "", "skip", ""},
      {&Nf7RuzuRecord, "v7 record", 48, 4, "ipAddress", "cisco.shortcut_router", "ip_addr_nonzero",
       "ip_addr"},
  };
  for (const Case& c : cases) {
    const Field* f = At(*c.layout, c.offset);
    // Has to be an ASSERT, since the lines below dereference f. A missing offset therefore ends
    // the test, and later rows go unchecked.
    ASSERT_NE(f, nullptr) << c.layout_name << " @" << c.offset;
    EXPECT_EQ(f->Length, c.length) << c.layout_name << " @" << c.offset;
    EXPECT_EQ(f->Transform, c.transform) << c.layout_name << " @" << c.offset;
    EXPECT_EQ(f->Name, c.name) << c.layout_name << " @" << c.offset;
    EXPECT_EQ(f->Translate, c.translate) << c.layout_name << " @" << c.offset;
    EXPECT_EQ(f->Enrich, c.enrich) << c.layout_name << " @" << c.offset;
  }
}

// The source address at offset 0 and its mask length at offset 44 share one name and differ in
// their translation kind. Code that looks fields up by name alone would mix them up.
TEST(Layouts, V5RecordNamesTheSourceTwice) {
  int addresses = 0;
  int masks = 0;
  for (const Field& f : Nf5RuzuRecord.Fields) {
    // The match is on the full name, so "ruzu.src.as" and "ruzu.src.l4.port" are passed over.
    if (f.Name != "ruzu.src") continue;
    if (f.Translate == "ip_addr_nonzero") ++addresses;
    if (f.Translate == "ip_subnet_mask_size") ++masks;
  }
  EXPECT_EQ(addresses, 1);
  EXPECT_EQ(masks, 1);
}

TEST(Layouts, V6AndV7RecordsShareTheV5Fields) {
  for (const Template* layout : {&Nf6RuzuRecord, &Nf7RuzuRecord}) {
    // The v5 record has 20 fields, and the last is its own trailing skip, which v6 and v7 replace.
    // The other 19 must match, and this bound keeps the indexing below within the longer layouts.
    ASSERT_GT(layout->Fields.size(), Nf5RuzuRecord.Fields.size() - 1);
    for (size_t i = 0; i + 1 < Nf5RuzuRecord.Fields.size(); ++i) {
      EXPECT_EQ(layout->Fields[i], Nf5RuzuRecord.Fields[i]) << i;
    }
  }
  EXPECT_EQ(Nf5Header, Nf6Header);
}

}  // namespace
}  // namespace ostrel::decoder::nflow::templates
