/*
 * Checks what the vendor rows write, one field at a time. Fixed takes a shipped row and puts small
 * fixture tables in place of the built-in ones, the parameterized test runs it on a field named v,
 * and the resulting record is compared with the expected one. A separate test runs two rows with
 * their own tables, and the last one checks the rows of six groups for the properties that RowOf
 * and Bind rely on.
 */
#include <gtest/gtest.h>

#include <set>

#include "decoder/enum/fixture_table.h"
#include "decoder/nflow/translate/handlers.h"
#include "decoder/nflow/translate/rows_testsupport.h"

namespace ostrel::decoder::nflow::translate {
namespace {

using testing::Row;
using testing::RunField;
using testing::WithTable;

// Code 0 has a label of its own, so the zero case shows that 0 is looked up and not taken as an
// absent value. Code 9 is left out and must give the fallback text.
constinit const enums::fixture::Codes kLink{{
    {0, "N/A"},
    {1, "Fixed"},
    {2, "Load Balance"},
    {3, "Replicate"},
}};

// The entry carries a short label and a longer description; the case for code 1 expects the label,
// CFE.
constinit const enums::fixture::Details kFe{{{1, "CFE", "client-side SteelHead"}}};

// Codes 1 and 3 are in this table and in kApps under different labels, so a mix-up of the two
// halves shows: 3 and 1 must give Linux and PNAgent, where swapped halves would give Windows and
// Chrome. Code 0 is in neither table.
constinit const enums::fixture::Codes kOs{{{1, "Windows"}, {3, "Linux"}}};

constinit const enums::fixture::Codes kApps{{{1, "PNAgent"}, {3, "Chrome"}, {5, "Safari"}}};

constinit const enums::fixture::Texts kPlatforms{{
    {"lin", "Linux"},
    {"osx", "Darwin"},
    {"win", "Windows"},
}};

// These codes rise with severity while the expected event.severity.code falls: 0 gives 5, 2 gives
// 2 and 3 gives 1. For code 4, which has no entry, no event.severity key is expected at all.
constinit const enums::fixture::Codes kSeverity{{
    {0, "Notice"},
    {1, "Low"},
    {2, "Medium"},
    {3, "High"},
}};

// The row of this kind names no table that WithTable could replace, so the fixtures go in through
// the handler's With form, wrapped in the signature that a row's handle needs.
void DeviceWithFixtures(Record& record, const RawField& field, const Binding& bound,
                        const TranslateSettings&) {
  NetscalerDeviceTypeWith(record, field, bound, kOs, kApps);
}
void PlatformWithFixture(Record& record, const RawField& field, const Binding& bound,
                         const TranslateSettings&) {
  ZiftenPlatformWith(record, field, bound, kPlatforms);
}

// The row of `kind`, reading the fixtures: no vendor table is filled yet.
Handling Fixed(std::string_view kind) {
  // Works on a copy, so the shipped rows stay as they are. The suffixes are kept, which means the
  // cases still test the real keys; a kind not named below runs exactly as shipped.
  Handling row = Row(VendorRows(), kind);
  if (kind == "velocloud_policy_link_select_type") row = WithTable(row, kLink);
  if (kind == "riverbed_fe_type") row = WithTable(row, kFe);
  if (kind == "cognitix_log_sev") row = WithTable(row, kSeverity);
  if (kind == "netscaler_device_type") row.handle = DeviceWithFixtures;
  if (kind == "ziften_platform") row.handle = PlatformWithFixture;
  return row;
}

using Case = testing::KindCase;

class VendorKinds : public ::testing::TestWithParam<Case> {};

TEST_P(VendorKinds, Write) {
  const Case& c = GetParam();
  const Handling row = Fixed(c.kind);
  // The whole record is compared, so a key too many fails as well as a missing one; an empty
  // expectation means that the field must write nothing.
  EXPECT_EQ(RunField(row, "v", c.value, c.keep_ids), c.want);
}

constexpr uint64_t Device(uint64_t os, uint64_t app) {
  // The shift binds tighter than the OR: Device(3, 1) is 3 * 16777216 + 1 = 50331649. An app of
  // 2^24 or more would run into the os part. A plain 5 therefore has os 0 and app 5.
  return os << 24 | app;
}

// The fourth member is the keep_ids setting: the code beside a label is expected under all but not
// under default or none, while the cce_id and sgt values must appear even under none. The first
// member becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, VendorKinds,
    ::testing::Values(
        Case{"link_policy_zero",
             "velocloud_policy_link_select_type",
             uint64_t{0},
             "default",
             {{"v.name", std::string("N/A")}}},
        Case{"link_policy_unknown_under_all",
             "velocloud_policy_link_select_type",
             uint64_t{9},
             "all",
             {{"v.name", std::string("unknown (9)")}, {"v.id", uint64_t{9}}}},
        Case{"fe_type_takes_the_label",
             "riverbed_fe_type",
             uint64_t{1},
             "default",
             {{"v.name", std::string("CFE")}}},
        Case{"device_linux_pnagent",
             "netscaler_device_type",
             Device(3, 1),
             "all",
             {{"v.os.name", std::string("Linux")}, {"v.app.name", std::string("PNAgent")}}},
        Case{"device_windows_chrome",
             "netscaler_device_type",
             Device(1, 3),
             "default",
             {{"v.os.name", std::string("Windows")}, {"v.app.name", std::string("Chrome")}}},
        Case{"device_below_two_to_the_24",
             "netscaler_device_type",
             uint64_t{5},
             "default",
             {{"v.os.name", std::string("unknown (0)")}, {"v.app.name", std::string("Safari")}}},
        Case{"device_zero",
             "netscaler_device_type",
             uint64_t{0},
             "default",
             {{"v.os.name", std::string("unknown (0)")},
              {"v.app.name", std::string("unknown (0)")}}},
        Case{"platform_replaces_the_text",
             "ziften_platform",
             std::string("lin"),
             "default",
             {{"v", std::string("Linux")}}},
        Case{"platform_is_case_sensitive",
             "ziften_platform",
             std::string("LIN"),
             "default",
             {{"v", std::string("unknown (LIN)")}}},
        Case{"platform_number_writes_nothing", "ziften_platform", uint64_t{1}, "default", {}},
        Case{"severity_medium",
             "cognitix_log_sev",
             uint64_t{2},
             "default",
             {{"event.severity.code", int64_t{2}},
              {"event.severity.level", std::string("critical")},
              {"v.level", std::string("Medium")}}},
        Case{"severity_notice_under_all",
             "cognitix_log_sev",
             uint64_t{0},
             "all",
             {{"event.severity.code", int64_t{5}},
              {"event.severity.level", std::string("notice")},
              {"v.level", std::string("Notice")},
              {"v.code", uint64_t{0}}}},
        Case{"severity_high",
             "cognitix_log_sev",
             uint64_t{3},
             "none",
             {{"event.severity.code", int64_t{1}},
              {"event.severity.level", std::string("alert")},
              {"v.level", std::string("High")}}},
        Case{"severity_unknown",
             "cognitix_log_sev",
             uint64_t{4},
             "all",
             {{"v.level", std::string("unknown (4)")}, {"v.code", uint64_t{4}}}},
        Case{"class_cce_under_none",
             "cisco_c3pl_class_cce_id",
             uint64_t{7},
             "none",
             {{"v.cce_id", uint64_t{7}}}},
        Case{"policy_cce_of_any_type",
             "cisco_c3pl_policy_cce_id",
             Bytes{1},
             "none",
             {{"v.cce_id", Bytes{1}}}},
        Case{"sgt_under_none",
             "cisco_trustsec_sgt",
             uint64_t{12},
             "none",
             {{"v.sgt", uint64_t{12}}}},
        Case{"tloc_hex",
             "cisco_sdwan_tloc_overlay_sess",
             Bytes{0x0A, 0xFF, 0x00},
             "default",
             {{"v", std::string("0aff00")}}},
        Case{"tloc_eight_bytes",
             "cisco_sdwan_tloc_overlay_sess",
             Bytes{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF},
             "default",
             {{"v", std::string("0123456789abcdef")}}},
        Case{"tloc_empty",
             "cisco_sdwan_tloc_overlay_sess",
             Bytes{},
             "default",
             {{"v", std::string("")}}}),
    [](const auto& info) { return info.param.name; });

// The rows as shipped read the built-in vendor tables.
TEST(VendorKinds, BuiltInTablesGiveTheirLabels) {
  EXPECT_EQ(RunField(Row(VendorRows(), "cognitix_log_sev"), "cognitix.severity", uint64_t{2}),
            (Record{{"event.severity.code", int64_t{2}},
                    {"event.severity.level", std::string("critical")},
                    {"cognitix.severity.level", std::string("Medium")}}));
  EXPECT_EQ(RunField(Row(VendorRows(), "ziften_platform"), "os.family", std::string("lin")),
            (Record{{"os.family", std::string("Linux")}}));
}

// Every row of the six groups: a handling, a kind no other row has.
TEST(MoreRows, KindsAreUniqueAndHandled) {
  std::set<std::string_view> kinds;
  for (auto rows :
       {AddressRows(), PortRows(), IcmpRows(), MobileRows(), ProtocolRows(), VendorRows()}) {
    for (const Handling& row : rows) {
      EXPECT_NE(row.handle, nullptr) << row.kind;
      EXPECT_FALSE(row.kind.empty());
      // RowOf keeps the first row of a kind and ignores later ones without a word, so a repeated
      // kind would leave one row without effect.
      EXPECT_TRUE(kinds.insert(row.kind).second) << "twice: " << row.kind;
      // Bind appends the suffix to the name with nothing in between: v and .sgt give v.sgt, but
      // sgt without its dot would give vsgt. Empty slots are allowed and yield no key.
      for (std::string_view suffix : row.suffixes) {
        EXPECT_TRUE(suffix.empty() || suffix.front() == '.') << row.kind << " " << suffix;
      }
    }
  }
  // Counts the distinct kinds of the six groups together, 11 of them from VendorRows, so adding or
  // removing a row in one of these groups means changing this number too.
  EXPECT_EQ(kinds.size(), 57u);
}

}  // namespace
}  // namespace ostrel::decoder::nflow::translate
