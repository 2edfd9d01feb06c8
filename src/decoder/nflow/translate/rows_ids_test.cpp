/*
 * Checks the kinds that write no label, in three groups. Dropped kinds must leave the record as it
 * was, identifier-only kinds must keep the value under every setting, and gated kinds must keep it
 * only where the setting, and for some a nonzero unsigned value, allows. The second test walks the
 * row table itself and counts what it finds, while the others name their kinds by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "decoder/nflow/translate/handlers.h"
#include "decoder/nflow/translate/handlers.h"
#include "decoder/nflow/translate/rows_testsupport.h"

namespace ostrel::decoder::nflow::translate {
namespace {

using testing::Case;
using testing::ExpectCases;
using testing::Raw;
using testing::Translated;

constexpr const char* kSettings[] = {"none", "default", "all"};

// Dropped kinds leave nothing, whatever the value and the setting.
TEST(IdKinds, DroppedKindsWriteNothing) {
  const char* kinds[] = {"skip",
                         "cisco_acl_id",
                         "flowmon_acl_id",
                         "obis_codes",
                         "cisco_app_id",
                         "bgp_community_ext",
                         "bgp_community_ext_list",
                         "bgp_community_large",
                         "bgp_community_large_list",
                         "bgp_community_list"};
  // A record that is not empty at the start shows more than an empty one: a dropped field must
  // neither add its own key nor disturb what is already there.
  const Record seeded{{"ruzu.in.sec.acl", uint64_t{9}}};
  for (const char* kind : kinds) {
    // Covers an ordinary number, zero, bytes and a text, since dropping must not depend on the
    // value's type.
    for (const Value& value :
         {Value{uint64_t{7}}, Value{uint64_t{0}}, Value{Bytes{1, 2, 3}}, Value{std::string("x")}}) {
      for (const char* keep : kSettings) {
        EXPECT_EQ(Translated({Raw("ruzu.in.sec.acl.id", value, kind)}, keep, seeded), seeded)
            << kind << " " << keep;
      }
    }
  }
}

// Identifier-only kinds keep the value as it came, under every setting.
TEST(IdKinds, IdentifierOnlyKindsAlwaysKeepTheValue) {
  // Counts the rows that pass the filter, so that the loops can't succeed by checking too few rows
  // or none.
  size_t kept = 0;
  for (const Handling& row : IdRows()) {
    // The handler is tested first, so the suffix is read only for rows that use Keep; dropped rows
    // have no suffix. The suffix test then leaves out sflow_host_container_index, which writes
    // ".index" and has its own case below.
    if (row.handle != Keep || row.suffixes[0] != ".id") continue;
    ++kept;
    for (const char* keep : kSettings) {
      for (const Value& value : {Value{uint64_t{3}}, Value{uint64_t{0}}}) {
        // Zero is kept like 3, unlike in the kinds handled by KeepNonzeroGated.
        EXPECT_EQ(Translated({Raw("f", value, row.kind)}, keep), (Record{{"f.id", value}}))
            << row.kind << " " << keep;
      }
    }
  }
  // Has to change together with the table whenever an identifier-only row is added or removed.
  EXPECT_EQ(kept, 39u);
}

TEST(IdKinds, Cases) {
  // An identifier from before the translation, which a vrf_id of 0 must not overwrite or remove.
  const Record seeded{{"ruzu.in.vrf.id", uint64_t{4}}};
  // Two rules meet in the gated cases. The gate decides by setting: vrf_id passes under "default"
  // and "all", the other gated kinds only under "all". The handler then decides by value: the
  // nonzero kinds write nothing for 0, and vrf_id also nothing for the text "5", while
  // cisco_fw_event_ext keeps both 0 and the text "x". So ruzu_meter_class 5 is lost under
  // "default" to the gate, and ruzu_meter_class 0 under "all" to the value.
  ExpectCases({
      {"cisco_pfr_state keeps 3 under none",
       {Raw("cisco.pfr.state", uint64_t{3}, "cisco_pfr_state")},
       "none",
       {{"cisco.pfr.state.id", uint64_t{3}}}},
      {"epp_resp_result_code keeps a text as text",
       {Raw("epp.resp.result.code", std::string("1000"), "epp_resp_result_code")},
       "default",
       {{"epp.resp.result.code.id", std::string("1000")}}},
      {"sflow_host_container_index writes .index",
       {Raw("device.entity.container", uint64_t{7}, "sflow_host_container_index")},
       "none",
       {{"device.entity.container.index", uint64_t{7}}}},
      {"the later field of a name wins",
       {Raw("app.proto", uint64_t{7}, "ndpi_app_proto"),
        Raw("app.proto", uint64_t{91}, "ndpi_app_proto")},
       "default",
       {{"app.proto.id", uint64_t{91}}}},

      // vrf_id: the not-none gate, and 0 is no VRF.
      {"vrf_id 5 under default",
       {Raw("ruzu.in.vrf", uint64_t{5}, "vrf_id")},
       "default",
       {{"ruzu.in.vrf.id", uint64_t{5}}}},
      {"vrf_id 5 under all",
       {Raw("ruzu.in.vrf", uint64_t{5}, "vrf_id")},
       "all",
       {{"ruzu.in.vrf.id", uint64_t{5}}}},
      {"vrf_id 5 under none", {Raw("ruzu.in.vrf", uint64_t{5}, "vrf_id")}, "none", {}},
      {"vrf_id 0 under all leaves an earlier identifier",
       {Raw("ruzu.in.vrf", uint64_t{0}, "vrf_id")},
       "all",
       seeded,
       seeded},

      // The all gate.
      {"ruzu_meter_class 5 under all",
       {Raw("ruzu.meter.class", uint64_t{5}, "ruzu_meter_class")},
       "all",
       {{"ruzu.meter.class.id", uint64_t{5}}}},
      {"ruzu_meter_class 5 under default",
       {Raw("ruzu.meter.class", uint64_t{5}, "ruzu_meter_class")},
       "default",
       {}},
      {"ruzu_meter_class 0 under all",
       {Raw("ruzu.meter.class", uint64_t{0}, "ruzu_meter_class")},
       "all",
       {}},
      {"cisco_fw_zonepair 9 under all",
       {Raw("cisco.fw.zonepair", uint64_t{9}, "cisco_fw_zonepair")},
       "all",
       {{"cisco.fw.zonepair.id", uint64_t{9}}}},
      {"cisco_fw_zonepair 0 under all",
       {Raw("cisco.fw.zonepair", uint64_t{0}, "cisco_fw_zonepair")},
       "all",
       {}},
      {"cisco_sdwan_drop_cause 2 under default",
       {Raw("cisco.sdwan.drop_cause", uint64_t{2}, "cisco_sdwan_drop_cause")},
       "default",
       {}},
      {"cisco_sdwan_drop_cause 2 under all",
       {Raw("cisco.sdwan.drop_cause", uint64_t{2}, "cisco_sdwan_drop_cause")},
       "all",
       {{"cisco.sdwan.drop_cause.id", uint64_t{2}}}},
      {"cisco_fw_event_ext keeps 0 under all",
       {Raw("sec.action", uint64_t{0}, "cisco_fw_event_ext")},
       "all",
       {{"sec.action.id", uint64_t{0}}}},
      {"cisco_fw_event_ext under default",
       {Raw("sec.action", uint64_t{0}, "cisco_fw_event_ext")},
       "default",
       {}},
      {"cisco_fw_event_ext under none",
       {Raw("sec.action", uint64_t{4}, "cisco_fw_event_ext")},
       "none",
       {}},
      {"cisco_fw_event_ext takes any value",
       {Raw("sec.action", std::string("x"), "cisco_fw_event_ext")},
       "all",
       {{"sec.action.id", std::string("x")}}},
      {"an unsigned gated kind given a text writes nothing",
       {Raw("ruzu.in.vrf", std::string("5"), "vrf_id")},
       "all",
       {}},
  });
}

}  // namespace
}  // namespace ostrel::decoder::nflow::translate
