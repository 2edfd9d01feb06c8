/*
 * Runs the mobile rows on single values and compares the resulting record with an expected one, so
 * a case with an empty expectation checks that nothing is written. MobileKinds takes its row
 * through Fixed, which swaps small fixture tables into three of the rows; one further test reads
 * the built-in time zone table instead. TimezoneOffsets calls the offset formatter directly,
 * without a record. NatSubscribers starts from a record that already has a source address, to show
 * which inputs replace it.
 */
#include <gtest/gtest.h>

#include "decoder/enum/fixture_table.h"
#include "decoder/nflow/translate/handlers.h"
#include "decoder/nflow/translate/rows_testsupport.h"

namespace ostrel::decoder::nflow::translate {
namespace {

using testing::Mapped;
using testing::Row;
using testing::RunField;
using testing::V6;
using testing::WithTable;

// Only two types are listed, so type 7 in uli_unknown_type misses the table and gives "unknown
// (7)".
constinit const enums::fixture::Codes kUli{{{0, "CGI"}, {130, "TAI and ECGI"}}};

// Covers the four values that two bits can take, so no time zone case can end in the miss text.
constinit const enums::fixture::Codes kDst{{
    {0, "No DST"},
    {1, "+1h DST"},
    {2, "+2h DST"},
    {3, "Reserved"},
}};

// Code 2 is left out on purpose of the miss case: session_unknown_leaves_the_server expects
// "unknown (2)".
constinit const enums::fixture::Codes kDir{{{0, "Initiator"}, {1, "Responder"}}};

// The tables these kinds read are not filled yet; fixtures stand in.
const Handling& Fixed(std::string_view kind) {
  // The patched rows are static, so references to them stay valid after the call. All three are
  // built on the first call, whichever kind is asked for.
  static const Handling uli = WithTable(Row(MobileRows(), "3gpp_uli"), kUli);
  static const Handling tz = WithTable(Row(MobileRows(), "nokia_3gpp_timezone"), kDst);
  static const Handling dir = WithTable(Row(MobileRows(), "nokia_aa_sess_dir"), kDir);
  // A kind with a fixture must be matched here as well as built above; otherwise it falls through
  // to the row with its own table. The plain kinds 3gpp_mnc and 3gpp_plmn take that last path.
  if (kind == "3gpp_uli") return uli;
  if (kind == "nokia_3gpp_timezone") return tz;
  if (kind == "nokia_aa_sess_dir") return dir;
  return Row(MobileRows(), kind);
}

// One run of one field. The name becomes part of the test name, so it must be unique and made of
// letters, digits and underscores. The expected record is the complete one after the run, which
// includes seed entries that survive.
struct Case {
  std::string name;
  std::string_view kind;
  Value value;
  // Decides whether the numeric key is written beside a label: session_responder under "all"
  // expects mobile.id, session_initiator under "default" does not. The 3gpp_mnc and 3gpp_plmn rows
  // write their value even under "none".
  std::string_view keep_ids;
  Record seed;
  Record want;
};

class MobileKinds : public ::testing::TestWithParam<Case> {};

TEST_P(MobileKinds, Write) {
  const Case& c = GetParam();
  // The field name is the prefix of the suffixes in the row, so ".code" becomes mobile.code. The
  // session direction also writes ruzu.isServer, which does not depend on that prefix.
  EXPECT_EQ(RunField(Fixed(c.kind), "mobile", c.value, c.keep_ids, c.seed), c.want);
}

// In the time zone cases the bits from 8 up count quarter hours and the two lowest bits select the
// DST label. 0x1602 has 0x16 = 22 quarters, which is 5 hours and 30 minutes, and DST code 2. 767
// is 0x2FF: 2 quarters give "+0:30", code 3 gives "Reserved", and bits 2 to 7 have no effect. For
// 3gpp_uli the first byte is the type and the rest goes to .loc.info, while .type.id holds the
// whole value with the type byte included.
INSTANTIATE_TEST_SUITE_P(
    Cases, MobileKinds,
    ::testing::Values(
        Case{"mnc_under_none",
             "3gpp_mnc",
             uint64_t{15},
             "none",
             {},
             {{"mobile.code", uint64_t{15}}}},
        Case{"plmn_under_none",
             "3gpp_plmn",
             Bytes{0x62, 0xF2, 0x10},
             "none",
             {},
             {{"mobile.id", Bytes{0x62, 0xF2, 0x10}}}},
        Case{"uli_type_alone",
             "3gpp_uli",
             Bytes{130},
             "default",
             {},
             {{"mobile.type.name", std::string("TAI and ECGI")}, {"mobile.loc.info", Bytes{}}}},
        Case{"uli_whole_value_under_all",
             "3gpp_uli",
             Bytes{130, 1, 2},
             "all",
             {},
             {{"mobile.type.name", std::string("TAI and ECGI")},
              {"mobile.type.id", Bytes{130, 1, 2}},
              {"mobile.loc.info", Bytes{1, 2}}}},
        Case{"uli_unknown_type",
             "3gpp_uli",
             Bytes{7, 9},
             "default",
             {},
             {{"mobile.type.name", std::string("unknown (7)")}, {"mobile.loc.info", Bytes{9}}}},
        Case{"uli_no_bytes", "3gpp_uli", Bytes{}, "all", {}, {}},
        Case{"timezone_whole_hours",
             "nokia_3gpp_timezone",
             uint64_t{0x0801},
             "default",
             {},
             {{"mobile.offset", std::string("+2")}, {"mobile.dst", std::string("+1h DST")}}},
        Case{"timezone_half_hour",
             "nokia_3gpp_timezone",
             uint64_t{0x1602},
             "all",
             {},
             {{"mobile.offset", std::string("+5:30")}, {"mobile.dst", std::string("+2h DST")}}},
        Case{"timezone_zero",
             "nokia_3gpp_timezone",
             uint64_t{3},
             "default",
             {},
             {{"mobile.offset", std::string("+0")}, {"mobile.dst", std::string("Reserved")}}},
        Case{"timezone_below_an_hour",
             "nokia_3gpp_timezone",
             uint64_t{767},
             "default",
             {},
             {{"mobile.offset", std::string("+0:30")}, {"mobile.dst", std::string("Reserved")}}},
        Case{"timezone_quarter_hours",
             "nokia_3gpp_timezone",
             uint64_t{0x2D00},
             "default",
             {},
             {{"mobile.offset", std::string("+11:15")}, {"mobile.dst", std::string("No DST")}}},
        Case{"session_initiator",
             "nokia_aa_sess_dir",
             uint64_t{0},
             "default",
             {},
             {{"ruzu.isServer", std::string("destination")},
              {"mobile.name", std::string("Initiator")}}},
        Case{"session_responder",
             "nokia_aa_sess_dir",
             uint64_t{1},
             "all",
             {},
             {{"ruzu.isServer", std::string("source")},
              {"mobile.name", std::string("Responder")},
              {"mobile.id", uint64_t{1}}}},
        Case{"session_unknown_leaves_the_server",
             "nokia_aa_sess_dir",
             uint64_t{2},
             "all",
             {{"ruzu.isServer", std::string("destination")}},
             {{"ruzu.isServer", std::string("destination")},
              {"mobile.name", std::string("unknown (2)")},
              {"mobile.id", uint64_t{2}}}}),
    [](const auto& info) { return info.param.name; });

// The built-in table has a row for each value of the two lowest bits.
TEST(MobileKinds, TimezoneDstFromTheBuiltInTable) {
  // Takes the row without a fixture, so DST code 1 gives the built-in label "0" and not "+1h DST".
  // The offset is computed from the value and is the same "+2" as with the fixture.
  EXPECT_EQ(RunField(Row(MobileRows(), "nokia_3gpp_timezone"), "nokia.timezone", uint64_t{0x0801}),
            (Record{{"nokia.timezone.offset", std::string("+2")},
                    {"nokia.timezone.dst", std::string("0")}}));
}

// The value is the raw field word, not a number of hours: 0x01FF drops its low byte, leaves 1
// quarter hour and gives "+0:15".
struct OffsetCase {
  uint64_t value;
  std::string want;
};

class TimezoneOffsets : public ::testing::TestWithParam<OffsetCase> {};

// Hours read as a floating-point number switch to the exponent form at a
// million.
TEST_P(TimezoneOffsets, Text) {
  EXPECT_EQ(TimezoneOffset(GetParam().value), GetParam().want);
}

// 3999996 quarters are 999999 hours, the last plain form; 4000006 quarters are 1000001 hours and 2
// quarters, hence "+1.000001e+06:30". The largest value leaves 2^56 - 1 quarters, or 2^54 - 1
// hours and 45 minutes. A double cannot hold that odd hour count and rounds it to 2^54, which is
// the number in the expected text.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimezoneOffsets,
    ::testing::Values(OffsetCase{0, "+0"}, OffsetCase{0x01FF, "+0:15"}, OffsetCase{252 << 8, "+63"},
                      OffsetCase{uint64_t{3999996} << 8, "+999999"},
                      OffsetCase{uint64_t{4000000} << 8, "+1e+06"},
                      OffsetCase{uint64_t{4000006} << 8 | 1, "+1.000001e+06:30"},
                      OffsetCase{~uint64_t{0}, "+1.8014398509481984e+16:45"}));

struct NatCase {
  std::string name;
  Value value;
  Record want;
};

class NatSubscribers : public ::testing::TestWithParam<NatCase> {};

TEST_P(NatSubscribers, TypeAndInsideAddress) {
  // The address is there beforehand so that a text without a usable address can be seen to leave
  // it alone, while a good one replaces it.
  const Record seed{{"ruzu.src.ip.addr", IPAddr::V4(192, 0, 2, 99)}};
  EXPECT_EQ(RunField(Row(MobileRows(), "nokia_nat_sub_string"), "nokia.nat.sub_string",
                     GetParam().value, "default", seed),
            GetParam().want);
}

// Builds the expected record. The text is expected under the field's own name in each case, and
// without a source argument the seed address is expected back, so the default here must equal the
// seed in the test.
Record NatWant(Value text, std::optional<std::string> type = std::nullopt,
               std::optional<IPAddr> src = std::nullopt) {
  Record want{{"nokia.nat.sub_string", std::move(text)},
              {"ruzu.src.ip.addr", src.value_or(IPAddr::V4(192, 0, 2, 99))}};
  // Asks whether a type was passed, not whether it has any characters, so an empty type still
  // expects the key.
  if (type) want.Set("nat.type.name", *type);
  return want;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NatSubscribers,
    ::testing::Values(
        NatCase{"ipv4", std::string("nat44@10.0.0.7"),
                NatWant(std::string("nat44@10.0.0.7"), "nat44", Mapped(10, 0, 0, 7))},
        NatCase{"ipv6_with_empty_type", std::string("@2001:db8::1"),
                NatWant(std::string("@2001:db8::1"), "",
                        V6({0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}))},
        NatCase{"ends_with_the_at", std::string("nat44@"), NatWant(std::string("nat44@"), "nat44")},
        NatCase{"not_an_address", std::string("nat44@10.0.0.256"),
                NatWant(std::string("nat44@10.0.0.256"), "nat44")},
        NatCase{"address_with_blank", std::string("nat44@ 10.0.0.7"),
                NatWant(std::string("nat44@ 10.0.0.7"), "nat44")},
        NatCase{"two_ats", std::string("a@b@10.0.0.1"), NatWant(std::string("a@b@10.0.0.1"))},
        NatCase{"no_at", std::string("10.0.0.1"), NatWant(std::string("10.0.0.1"))},
        NatCase{"number_is_kept_only", uint64_t{7}, NatWant(uint64_t{7})}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ostrel::decoder::nflow::translate
