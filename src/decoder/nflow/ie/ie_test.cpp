/*
 * Checks the built-in element tables and their conversion into layout fields. The first group of
 * tests walks the rows themselves: how many each enterprise has, their order, their id ranges and
 * the PEN they carry. The second runs a list of element numbers through IpfixField or NetflowField
 * and compares the whole resulting field, then calls FieldFromEntry directly for cases the tables
 * cannot supply. The expected counts and texts are written out here, so a change to the table data
 * has to be matched in this file.
 */
#include "decoder/nflow/ie/ie.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace ostrel::decoder::nflow::templates {
// Readable failure messages for layout fields.
static void PrintTo(const Field& f, std::ostream* os) {
  *os << "{" << f.Length << ", " << f.PEN << ", " << f.Rev << ", \"" << f.Transform << "\", \""
      << f.Name << "\", \"" << f.Translate << "\", \"" << f.Enrich << "\"}";
}
}  // namespace ostrel::decoder::nflow::templates

namespace ostrel::decoder::nflow::ie {
namespace {

using templates::Field;

// ---- contents: how many elements each enterprise holds ----

struct EnterpriseCount {
  uint32_t enterprise;
  size_t count;
};

// The rows expected under each enterprise number, with IANA as 0. An enterprise added to or
// dropped from the IPFIX tables needs its pair changed here and the two totals in
// IpfixCountsPerEnterprise adjusted.
const std::vector<EnterpriseCount> kIpfixCounts = {
    {0, 460},    {9, 570},    {568, 2},     {637, 137},   {1916, 11},  {2428, 30},  {2636, 2},
    {3054, 46},  {5951, 173}, {6321, 370},  {6871, 237},  {6876, 31},  {8057, 81},  {8712, 43},
    {8741, 160}, {9789, 3},   {10704, 12},  {12276, 91},  {12326, 12}, {12559, 10}, {13745, 33},
    {15397, 67}, {16982, 63}, {21373, 2},   {25461, 2},   {26866, 66}, {32182, 1},  {32622, 12},
    {33610, 23}, {35566, 30}, {35632, 362}, {39499, 196}, {40842, 14}, {41916, 2},  {43874, 4},
    {44619, 17}, {44913, 9},  {45346, 24},  {45480, 27},  {47269, 1},  {47729, 86}, {51886, 9},
    {56506, 37},
};

// Collects the enterprises from the rows of both parts rather than through Enterprise(), so that
// one nobody listed shows up too.
std::set<uint32_t> EnterprisesOf(const IETable& table) {
  std::set<uint32_t> out;
  for (auto part : {table.First(), table.Second()}) {
    for (const ieRow& row : part) out.insert(row.enterprise);
  }
  return out;
}

TEST(IETableContents, IpfixCountsPerEnterprise) {
  size_t vendor_total = 0;
  std::set<uint32_t> listed;
  for (const auto& [enterprise, count] : kIpfixCounts) {
    EXPECT_EQ(IpfixIEs.Enterprise(enterprise).size(), count) << "enterprise " << enterprise;
    // The 460 IANA rows stay out of this sum, which covers the vendors' part alone.
    if (enterprise != 0) vendor_total += count;
    listed.insert(enterprise);
  }
  // The set drops repeats, so a number listed twice in kIpfixCounts would leave fewer than 43
  // here.
  EXPECT_EQ(listed.size(), 43u);  // IANA and 42 vendors
  EXPECT_EQ(vendor_total, 3108u);
  // No enterprise beyond the listed ones, and nothing under the reverse
  // enterprise 29305.
  EXPECT_EQ(EnterprisesOf(IpfixIEs), listed);
  EXPECT_TRUE(IpfixIEs.Enterprise(29305).empty());
}

TEST(IETableContents, NetflowHoldsOnlyEnterpriseZero) {
  // 1,523 is the 460 ids shared with IANA plus the 1,063 vendor numbers counted in IdRanges.
  EXPECT_EQ(NetflowIEs.Enterprise(0).size(), 1523u);
  EXPECT_EQ(EnterprisesOf(NetflowIEs), std::set<uint32_t>{0});
}

TEST(IETableContents, IdRanges) {
  auto iana = IpfixIEs.Enterprise(0);
  // front() and back() are undefined on an empty span, so the test must stop here if there are no
  // rows.
  ASSERT_FALSE(iana.empty());
  // The rows are in id order, so the first and last hold the lowest and highest id. The range has
  // gaps: 460 rows lie between 1 and 483, and 43 is one of the ids without a row.
  EXPECT_EQ(iana.front().id, 1);
  EXPECT_EQ(iana.back().id, 483);

  // The v9 table is the IANA ids plus 1,063 vendor numbers from 8192 to 65501.
  size_t vendor = 0;
  for (const ieRow& row : NetflowIEs.Enterprise(0)) {
    // 483 is the highest IANA id, so anything above it has to be a vendor number; the bounds below
    // show that none falls between 484 and 8191.
    if (row.id > 483) {
      ++vendor;
      EXPECT_GE(row.id, 8192);
      EXPECT_LE(row.id, 65501);
    } else {
      // Checks the ids alone, not the texts: the two tables may describe one id differently, as
      // they do for 188.
      EXPECT_NE(IpfixIEs.Find(0, row.id), nullptr) << "v9 id " << row.id << " not an IANA id";
    }
  }
  EXPECT_EQ(vendor, 1063u);
}

// Lookups binary-search the rows, and IPFIX looks up 15-bit ids: every part
// must be strictly sorted, and IPFIX ids must have the enterprise bit clear,
// which also proves that clearing it made no two elements collide.
TEST(IETableContents, RowsSortedUniqueAndIpfixIdsFifteenBit) {
  struct Case {
    const char* what;
    std::span<const ieRow> rows;
    bool fifteen_bit;
  };
  // The second part of NetflowIEs is empty, so it has no rows to check.
  const Case cases[] = {
      {"ipfix iana", IpfixIEs.First(), true},
      {"ipfix vendors", IpfixIEs.Second(), true},
      {"netflow", NetflowIEs.First(), false},
  };
  for (const Case& c : cases) {
    for (size_t i = 0; i < c.rows.size(); ++i) {
      const ieRow& row = c.rows[i];
      if (c.fifteen_bit) {
        // An IPFIX row with the top bit set could never be found, because IpfixField clears that
        // bit before it searches.
        EXPECT_LT(row.id, 0x8000) << c.what << " " << row.enterprise;
      }
      if (i > 0) {
        const ieRow& prev = c.rows[i - 1];
        // Strictly less, so a repeated key fails as well as a misplaced one. std::tie compares the
        // enterprise before the id, just as the lookups do.
        EXPECT_LT(std::tie(prev.enterprise, prev.id), std::tie(row.enterprise, row.id))
            << c.what << " at " << row.enterprise << "/" << row.id;
      }
      // No row of the tables is a reverse element, which is why ReverseEntryIsSkipped has to build
      // one by hand.
      EXPECT_FALSE(row.entry.Rev);
      EXPECT_FALSE(row.entry.Name.empty()) << c.what << " " << row.enterprise << "/" << row.id;
      EXPECT_FALSE(row.entry.Transform.empty());
    }
  }
}

TEST(IETableContents, PenOfEntries) {
  // Entries carry their table's enterprise, except the Barracuda elements
  // under 12326 which are defined under 10704.
  for (const ieRow& row : IpfixIEs.Second()) {
    // The enterprise a row is looked up by and the PEN its field receives are separate values:
    // element 8 under 12326 gives a field with PEN 10704.
    const uint32_t want = row.enterprise == 12326 ? 10704 : row.enterprise;
    EXPECT_EQ(row.entry.PEN, want) << row.enterprise << "/" << row.id;
  }
  for (const ieRow& row : IpfixIEs.First()) EXPECT_EQ(row.entry.PEN, 0u);
}

// ---- lookup and conversion into a layout field ----

enum class Proto { kIpfix, kNetflow };

// One lookup and the field it must give. `what` also becomes part of the test's name, so it must
// be unique and made of letters, digits and underscores. `enterprise` is not used for v9 cases.
struct LookupCase {
  const char* what;
  Proto proto;
  uint16_t id;  // IPFIX: the specifier's id as on the wire, with its enterprise bit
  uint32_t enterprise;
  uint16_t length;
  Field want;
};

// Spelled out member by member instead of calling FieldFromEntry(nullptr, length), so that the
// expectation does not rest on the code under test.
Field Skip(uint16_t length) {
  return Field{.Length = length,
               .PEN = 0,
               .Rev = false,
               .Transform = "skip",
               .Name = "",
               .Translate = "skip",
               .Enrich = ""};
}

// The expected field of an element that was found. Translate and Enrich default to empty, which
// differs from "skip": the element is still decoded under its name.
Field Make(uint16_t length, uint32_t pen, std::string_view transform, std::string_view name,
           std::string_view translate = "", std::string_view enrich = "") {
  return Field{.Length = length,
               .PEN = pen,
               .Rev = false,
               .Transform = transform,
               .Name = name,
               .Translate = translate,
               .Enrich = enrich};
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LookupCase; a failing case is then shown by its name.
void PrintTo(const LookupCase& c, std::ostream* os) {
  *os << c.what;
}

class Lookup : public testing::TestWithParam<LookupCase> {};

TEST_P(Lookup, GivesField) {
  const LookupCase& c = GetParam();
  // Calls the same functions a template decoder would, so the choice of table and the masking of
  // the id are tested along with the search.
  const Field got = c.proto == Proto::kIpfix ? IpfixField(c.id, c.enterprise, c.length)
                                             : NetflowField(c.id, c.length);
  EXPECT_EQ(got, c.want);
}

// Ids such as 188, 106 and 457 appear once per protocol because the two tables differ there. The
// masked numbers show the 15-bit rule: 32769 & 0x7FFF is 1, so that IPFIX case sends 0x8001 and
// finds row 1 of enterprise 2428. For v9 nothing is masked: 56701 finds its row, while 56701 &
// 0x7FFF, which is 23933, has none and is skipped.
const LookupCase kLookups[] = {
    {"ipfix_1", Proto::kIpfix, 1, 0, 4, Make(4, 0, "unsigned", "ruzu.in.bytes", "bytes_B")},
    {"ipfix_8_enrich", Proto::kIpfix, 8, 0, 4,
     Make(4, 0, "ipAddress", "ruzu.src", "ip_addr_nonzero", "ip_addr")},
    {"ipfix_34_enrich_only", Proto::kIpfix, 34, 0, 4,
     Make(4, 0, "unsigned", "ruzu.meter.packet_select.interval.packets", "", "packet_interval")},
    {"ipfix_variable_length_kept", Proto::kIpfix, 96, 0, 65535,
     Make(65535, 0, "string", "app.name", "string_nonempty")},
    {"ipfix_188", Proto::kIpfix, 188, 0, 1, Make(1, 0, "unsigned", "tcp.header.size", "bytes_B")},
    {"v9_188", Proto::kNetflow, 188, 0, 1, Make(1, 0, "unsigned", "tcp.header_size", "bytes_B")},
    {"ipfix_106", Proto::kIpfix, 106, 0, 8,
     Make(8, 0, "string", "cisco.app.version.ver", "string_nonempty")},
    {"v9_106", Proto::kNetflow, 106, 0, 8,
     Make(8, 0, "string", "cisco.app.version_name", "string_nonempty")},
    {"ipfix_347", Proto::kIpfix, 347, 0, 4,
     Make(4, 0, "unsigned", "evb.virt_station.netif", "if_index", "if_index")},
    {"v9_347", Proto::kNetflow, 347, 0, 4,
     Make(4, 0, "octetArray", "evb.virt_station.netif", "if_index")},
    {"ipfix_438", Proto::kIpfix, 438, 0, 4,
     Make(4, 0, "ipAddress", "iana.snmp.ipaddress", "snmp_ipaddress")},
    {"v9_438", Proto::kNetflow, 438, 0, 4, Make(4, 0, "ipAddress", "iana.snmp.ipaddress")},
    {"ipfix_457", Proto::kIpfix, 457, 0, 2,
     Make(2, 0, "unsigned", "http.resp", "http_status_code")},
    {"v9_457", Proto::kNetflow, 457, 0, 2,
     Make(2, 0, "unsigned", "http.resp.status", "http_status_code")},
    {"v9_iana_unchanged", Proto::kNetflow, 1, 0, 8,
     Make(8, 0, "unsigned", "ruzu.in.bytes", "bytes_B")},
    {"v9_vendor", Proto::kNetflow, 8192, 0, 4,
     Make(4, 0, "unsigned", "streamcore.wan.rndtrip.latency", "ticks_ms")},
    // v9 field types are 16-bit: the high numbers are not masked.
    {"v9_vendor_high_number", Proto::kNetflow, 56701, 0, 4,
     Make(4, 0, "string", "app.name", "string_nonempty")},
    {"v9_high_number_not_folded", Proto::kNetflow, 56701 & 0x7FFF, 0, 4, Skip(4)},
    {"ipfix_210_padding_found", Proto::kIpfix, 210, 0, 3,
     Make(3, 0, "skip", "ruzu.padding", "skip")},
    // The same id names different elements under different enterprises.
    {"ipfix_12235_cisco", Proto::kIpfix, 0x8000 | 12235, 9, 2,
     Make(2, 9, "unsigned", "cisco.app.sub_app.id")},
    {"ipfix_12235_velocloud", Proto::kIpfix, 0x8000 | 12235, 45346, 1,
     Make(1, 45346, "unsigned", "velocloud.path.route_type", "velocloud_policy_route_type")},
    {"ipfix_39499_118", Proto::kIpfix, 0x8000 | 118, 39499, 2,
     Make(2, 39499, "unsigned", "dns.answer.class", "dns_class")},
    {"ipfix_6871_176", Proto::kIpfix, 0x8000 | 176, 6871, 2,
     Make(2, 6871, "unsigned", "dns.flags", "dns_flags_aa")},
    {"ipfix_12326_pen_10704", Proto::kIpfix, 0x8000 | 8, 12326, 4,
     Make(4, 10704, "ipAddress", "ruzu.server", "ip_addr_nonzero", "ip_addr")},
    // Elements whose published ids carry the top bit are stored without it,
    // since the wire id is always read without the enterprise bit.
    {"mended_2428", Proto::kIpfix, 0x8000 | (32769 & 0x7FFF), 2428, 65535,
     Make(65535, 2428, "unsigned", "uninett.packet_length_hist", "bytes_B")},
    {"mended_40842", Proto::kIpfix, 0x8000 | (33024 & 0x7FFF), 40842, 1,
     Make(1, 40842, "unsigned", "a10.fwd.tuple_type", "a10_tuple_type")},
    {"mended_25461", Proto::kIpfix, 0x8000 | (56701 & 0x7FFF), 25461, 65535,
     Make(65535, 25461, "string", "app.name", "string_nonempty")},
    // Reverse elements, unknown ids and unknown enterprises are skipped.
    {"ipfix_reverse_enterprise", Proto::kIpfix, 0x8000 | 1, 29305, 8, Skip(8)},
    {"ipfix_reverse_variable", Proto::kIpfix, 0x8000 | 96, 29305, 65535, Skip(65535)},
    {"ipfix_unknown_iana_id", Proto::kIpfix, 43, 0, 4, Skip(4)},
    {"ipfix_unknown_high_id", Proto::kIpfix, 484, 0, 4, Skip(4)},
    {"ipfix_unknown_enterprise", Proto::kIpfix, 0x8000 | 1, 12345, 4, Skip(4)},
    {"ipfix_vendor_id_lacking", Proto::kIpfix, 0x8000 | 3, 32182, 4, Skip(4)},
    {"ipfix_vendor_number_not_ipfix", Proto::kIpfix, 8192, 0, 4, Skip(4)},
    {"v9_unknown_iana_gap", Proto::kNetflow, 43, 0, 2, Skip(2)},
    {"v9_unknown_vendor_gap", Proto::kNetflow, 8197, 0, 2, Skip(2)},
    {"v9_zero", Proto::kNetflow, 0, 0, 2, Skip(2)},
};

// Names each instance after its case, as in IE/Lookup.GivesField/ipfix_1, in place of a bare index
// that would shift when cases are inserted.
INSTANTIATE_TEST_SUITE_P(IE, Lookup, testing::ValuesIn(kLookups),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(FieldFromEntry, ReverseEntryIsSkipped) {
  // Every member is set to something a skip field does not have, so any value carried over from
  // the entry would fail the comparison, the PEN 29305 included.
  const ieEntry reverse{.PEN = 29305,
                        .Rev = true,
                        .Transform = "unsigned",
                        .Name = "ruzu.in.bytes",
                        .Translate = "bytes_B",
                        .Enrich = "x"};
  EXPECT_EQ(FieldFromEntry(&reverse, 8), Skip(8));
  // The length survives even without an entry, 65535 for variable length included: the decoder
  // still needs it to pass over the bytes.
  EXPECT_EQ(FieldFromEntry(nullptr, 65535), Skip(65535));
}

TEST(FieldFromEntry, FoundEntryKeepsAnnouncedLength) {
  const ieEntry* entry = IpfixIEs.Find(0, 2);
  // Without this stop, a missing row would show up below as an unexpected skip field and hide the
  // real cause.
  ASSERT_NE(entry, nullptr);
  // The table gives no length of its own: a 2-byte packet counter stays 2 bytes.
  EXPECT_EQ(FieldFromEntry(entry, 2), Make(2, 0, "unsigned", "ruzu.in.packets"));
  // A length of 0 is passed on as it is; the conversion does not judge lengths.
  EXPECT_EQ(FieldFromEntry(entry, 0), Make(0, 0, "unsigned", "ruzu.in.packets"));
}

}  // namespace
}  // namespace ostrel::decoder::nflow::ie
