/*
 * Checks how words and byte arrays of option bits turn into tag lists, numbers and labels. Each
 * case gives a description, the raw fields, the keep_ids setting and the expected record, and some
 * add a record to start from. Raw names the row by its kind, while RawBy takes a row directly,
 * which is how the case with a fixture table gets in. An empty expected record means that nothing
 * may be written.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decoder/enum/fixture_table.h"
#include "decoder/nflow/translate/rows_testsupport.h"

namespace ostrel::decoder::nflow::translate {
namespace {

using testing::ExpectCases;
using testing::OwnSpans;
using testing::Raw;
using testing::RawBy;
using testing::Row;
using testing::WithTable;

// Makes a std::string of the literal, so the expected value is built from a string and not from a
// char pointer.
std::string Text(const char* s) {
  return std::string(s);
}

// A stability-class table without the higher classes, for the miss text.
constinit const enums::fixture::Codes kClasses{{{0, "Undefined"}}};

// Tags come out from the lowest mask to the highest: 0x80000001 has bits 0 and 31 and gives UMP,
// then RR. 0x1E000000 is 0x2000000 + 0x4000000 + 0x8000000 + 0x10000000, hence NOP, SEC, LSR, TS.
// A word of 0 writes nothing, even under "all", but a nonzero word whose bits are not in the table
// still writes an empty list. The .bits key appears only under "all".
TEST(OptionKinds, IpOptionsAndExtensionHeaders) {
  ExpectCases({
      {"ipv4_options: the registry's first option comes last",
       {Raw("ip.v4.options", uint64_t{0x80000001}, "ipv4_options")},
       "default",
       {{"ip.v4.options.tags", Strings{"UMP", "RR"}}}},
      {"ipv4_options: unassigned positions each say UNKNOWN",
       {Raw("ip.v4.options", uint64_t{0x3C}, "ipv4_options")},
       "all",
       {{"ip.v4.options.bits", uint64_t{0x3C}},
        {"ip.v4.options.tags", Strings{"UNKNOWN", "UNKNOWN", "UNKNOWN", "UNKNOWN"}}}},
      {"ipv4_options: bits above 31 name nothing",
       {Raw("o", uint64_t{0x100000000}, "ipv4_options")},
       "default",
       {{"o.tags", Strings{}}}},
      {"ipv4_options 0", {Raw("o", uint64_t{0}, "ipv4_options")}, "all", {}},
      {"ipv4_options: a middle run",
       {Raw("o", uint64_t{0x1E000000}, "ipv4_options")},
       "none",
       {{"o.tags", Strings{"NOP", "SEC", "LSR", "TS"}}}},
      {"ipv6_ext_header: HOP, DST without .bits by default",
       {Raw("ip.v6.ext", uint64_t{0xC0000000}, "ipv6_ext_header")},
       "default",
       {{"ip.v6.ext.tags", Strings{"HOP", "DST"}}}},
      {"ipv6_ext_header: a reserved bit names nothing",
       {Raw("ip.v6.ext", uint64_t{0x1}, "ipv6_ext_header")},
       "all",
       {{"ip.v6.ext.bits", uint64_t{1}}, {"ip.v6.ext.tags", Strings{}}}},
      {"ipv6_ext_header: all ten",
       {Raw("e", uint64_t{0xDE0F0000}, "ipv6_ext_header")},
       "default",
       {{"e.tags", Strings{"PAY", "AH", "ESP", "MOB", "FRA1", "RH", "FRA0", "UNK", "HOP", "DST"}}}},
      {"ipv6_ext_header 0", {Raw("e", uint64_t{0}, "ipv6_ext_header")}, "all", {}},
  });
}

// An option kind is 8 times the byte index plus the bit, counted from the least significant. Bytes
// 0x3D 0x01 therefore set kinds 0, 2, 3, 4, 5 and 8; kinds 0 and 1 are never listed, which leaves
// five names. The .bits number reads the same bytes with the first as the most significant, here
// 0x3D01. An array with bytes but no listed kind gives an empty list, whereas an empty array gives
// no list at all.
TEST(OptionKinds, TcpOptions) {
  // Byte 10 with bit 7 is kind 10 * 8 + 7 = 87. Eleven bytes do not fit in a 64-bit number, so
  // .bits is 0 while the tags are still read.
  Bytes eleven(11, 0);
  eleven[10] = 0x80;
  // 32 bytes have one bit for each kind from 0 to 255. The last byte starts at 31 * 8 = 248, and
  // its bits 5 to 7 add up to the three highest kinds.
  Bytes last(32, 0);
  last[31] = 0xE0;  // kinds 253, 254, 255
  ExpectCases({
      {"one byte: kind 1 skipped, kind 2 named",
       {Raw("tcp.options", Bytes{0x06}, "tcp_options")},
       "all",
       {{"tcp.options.bits", uint64_t{6}}, {"tcp.options.tags", Strings{"Maximum Segment Size"}}}},
      {"bits from the least significant: 0x08 is kind 3",
       {Raw("tcp.options", Bytes{0x08}, "tcp_options")},
       "default",
       {{"tcp.options.tags", Strings{"Window Scale"}}}},
      {"the second byte starts at kind 8",
       {Raw("tcp.options", Bytes{0x00, 0x01}, "tcp_options")},
       "default",
       {{"tcp.options.tags", Strings{"Timestamps"}}}},
      {"several kinds in ascending order",
       {Raw("tcp.options", Bytes{0x3D, 0x01}, "tcp_options")},
       "all",
       {{"tcp.options.bits", uint64_t{0x3D01}},
        {"tcp.options.tags",
         Strings{"Maximum Segment Size", "Window Scale", "SACK Permitted", "SACK", "Timestamps"}}}},
      {"kinds past the table are reserved; more than 8 bytes give .bits 0",
       {Raw("tcp.options", eleven, "tcp_options")},
       "all",
       {{"tcp.options.bits", uint64_t{0}}, {"tcp.options.tags", Strings{"Reserved (87)"}}}},
      {"the table's own reserved text and the last kinds",
       {Raw("tcp.options", last, "tcp_options")},
       "default",
       {{"tcp.options.tags", Strings{"Experiment 1", "Experiment 2", "Reserved (255)"}}}},
      {"kind 31 of the table and 79 past it",
       {Raw("tcp.options", Bytes{0, 0, 0, 0x80, 0, 0, 0, 0, 0, 0x80}, "tcp_options")},
       "default",
       {{"tcp.options.tags", Strings{"Reserved (31)", "Reserved (79)"}}}},
      {"bytes all 0 give an empty list",
       {Raw("tcp.options", Bytes{0, 0, 0}, "tcp_options")},
       "default",
       {{"tcp.options.tags", Strings{}}}},
      {"only end-of-list and no-operation give an empty list",
       {Raw("tcp.options", Bytes{0x03}, "tcp_options")},
       "default",
       {{"tcp.options.tags", Strings{}}}},
      {"an empty array under all writes .bits 0 only",
       {Raw("tcp.options", Bytes{}, "tcp_options")},
       "all",
       {{"tcp.options.bits", uint64_t{0}}}},
      {"an empty array under default writes nothing",
       {Raw("tcp.options", Bytes{}, "tcp_options")},
       "default",
       {}},
      {"an unsigned value writes nothing",
       {Raw("tcp.options", uint64_t{6}, "tcp_options")},
       "all",
       {}},
  });
}

// Bits 0 and 1 are the stability class, bit 2 is .pma and bit 3 is .lor. 0xE is binary 1110, so
// the class is 2 and both flags are 1; 0x7 is 0111, which is class 3 with .pma only. Unlike the IP
// option words, 0 is decoded and not skipped.
TEST(OptionKinds, AnonymisationFlags) {
  // Holds a class number from before the run. Under "default" the key must be gone afterwards, so
  // leaving it unwritten is not enough: an old number could contradict the new name.
  const Record seeded{{"a.sc.id", uint64_t{3}}};
  // The usual table names all four values of the two-bit class, so a miss can only be shown with a
  // shorter one. Here class 3 gives "unknown (3)" instead of "Stable".
  const Handling& short_table = WithTable(Row(OwnSpans(), "anonym_flags"), kClasses);
  ExpectCases({
      {"0 is decoded like any word",
       {Raw("a", uint64_t{0}, "anonym_flags")},
       "default",
       {{"a.lor", uint64_t{0}}, {"a.pma", uint64_t{0}}, {"a.sc.name", Text("Undefined")}}},
      {"0xE under all",
       {Raw("a", uint64_t{0xE}, "anonym_flags")},
       "all",
       {{"a.bits", uint64_t{14}},
        {"a.lor", uint64_t{1}},
        {"a.pma", uint64_t{1}},
        {"a.sc.id", uint64_t{2}},
        {"a.sc.name", Text("Exporter-Collector Pair")}}},
      {"bits 4 and up are ignored",
       {Raw("a", uint64_t{0xFFF1}, "anonym_flags")},
       "none",
       {{"a.lor", uint64_t{0}}, {"a.pma", uint64_t{0}}, {"a.sc.name", Text("Session")}}},
      {"an earlier class number goes unless all",
       {Raw("a", uint64_t{0x7}, "anonym_flags")},
       "default",
       {{"a.lor", uint64_t{0}}, {"a.pma", uint64_t{1}}, {"a.sc.name", Text("Stable")}},
       seeded},
      {"a class the table lacks",
       {RawBy(short_table, "a", uint64_t{0x3})},
       "all",
       {{"a.bits", uint64_t{3}},
        {"a.lor", uint64_t{0}},
        {"a.pma", uint64_t{0}},
        {"a.sc.id", uint64_t{3}},
        {"a.sc.name", Text("unknown (3)")}}},
      {"bytes write nothing", {Raw("a", Bytes{0xE}, "anonym_flags")}, "all", {}},
  });
}

// Bit 0 is the IPv4 flag, bit 3 the transient flag, and the scope is the value shifted right by 4.
// 0x28 gives transient 1 and scope 2. The scope is not masked to four bits: 0x1E9 gives 0x1E = 30,
// which has no name. A value of 0 writes nothing, but 1 is decoded and reports scope 0 as unknown.
TEST(OptionKinds, MulticastBits) {
  // The seeded scope 5 equals the scope of 0x50, the value it is used with. The key is still
  // expected to go, so removal depends on the setting and not on a changed number.
  const Record seeded{{"m.v6.scope.id", uint64_t{5}}};
  ExpectCases({
      {"0x28 under all",
       {Raw("m", uint64_t{0x28}, "multicast_bits")},
       "all",
       {{"m.v4.rsvd", uint64_t{0}},
        {"m.v6.transient", uint64_t{1}},
        {"m.v6.scope.id", uint64_t{2}},
        {"m.v6.scope.name", Text("Link-Local")}}},
      {"0x28 under default",
       {Raw("m", uint64_t{0x28}, "multicast_bits")},
       "default",
       {{"m.v4.rsvd", uint64_t{0}},
        {"m.v6.transient", uint64_t{1}},
        {"m.v6.scope.name", Text("Link-Local")}}},
      {"0 writes nothing", {Raw("m", uint64_t{0}, "multicast_bits")}, "all", {}},
      {"only the IPv4 flag: scope 0 is unknown",
       {Raw("m", uint64_t{1}, "multicast_bits")},
       "none",
       {{"m.v4.rsvd", uint64_t{1}},
        {"m.v6.transient", uint64_t{0}},
        {"m.v6.scope.name", Text("unknown (0)")}}},
      {"global scope",
       {Raw("m", uint64_t{0xE0}, "multicast_bits")},
       "default",
       {{"m.v4.rsvd", uint64_t{0}},
        {"m.v6.transient", uint64_t{0}},
        {"m.v6.scope.name", Text("Global")}}},
      {"a wider value keeps its high bits in the scope",
       {Raw("m", uint64_t{0x1E9}, "multicast_bits")},
       "all",
       {{"m.v4.rsvd", uint64_t{1}},
        {"m.v6.transient", uint64_t{1}},
        {"m.v6.scope.id", uint64_t{0x1E}},
        {"m.v6.scope.name", Text("unknown (30)")}}},
      {"an earlier scope number goes unless all",
       {Raw("m", uint64_t{0x50}, "multicast_bits")},
       "default",
       {{"m.v4.rsvd", uint64_t{0}},
        {"m.v6.transient", uint64_t{0}},
        {"m.v6.scope.name", Text("Site-Local")}},
       seeded},
  });
}

}  // namespace
}  // namespace ostrel::decoder::nflow::translate
