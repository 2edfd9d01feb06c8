/*
 * Feeds raw fields through the label kinds and compares the record that comes out with the one
 * expected, so a surplus key fails a test just as a wrong label does. Rows are run with their
 * built-in table where its content is known, and with a small fixture table put in by WithTable
 * where it is not. One test sweeps all rows of the plain pattern and works out its expectations
 * from each row's suffixes and gate; the others spell out keys, labels and gates literally. The
 * setting that keeps or drops codes is passed to each translation as text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "decoder/enum/fixture_table.h"
#include "decoder/enum/ieee/ieee.h"
#include "decoder/nflow/translate/handlers.h"
#include "decoder/nflow/translate/rows_testsupport.h"

namespace ostrel::decoder::nflow::translate {
namespace {

using testing::Case;
using testing::ExpectCases;
using testing::OwnSpans;
using testing::Raw;
using testing::RawBy;
using testing::Row;
using testing::Translated;
using testing::WithTable;

// The largest code a field can hold, used as a miss on built-in tables whatever rows they have.
// Its twenty digits also show that the number is printed unsigned and in full.
constexpr uint64_t kMax = UINT64_MAX;

// Small tables in the form of the real ones, for kinds whose tables hold no
// rows yet and for rows a real table could not show.
constexpr enums::fixture::Codes kOne{{{1, "one"}}};

// Code 0 has no row here, unlike in the table below.
constexpr enums::fixture::Codes kTruth{{{1, "true"}, {2, "false"}}};

// Two codes share the label "false", so the label alone does not tell 0 from 2. Code 3 is still a
// miss and gives "unknown (3)".
constexpr enums::fixture::Codes kTruthUnkFalse{{{0, "false"}, {1, "true"}, {2, "false"}}};

// Label and long text differ in both rows, so a handler that took the wrong one would be noticed.
// Code 1 is left out on purpose: it has to come out as the text "1", not as "unknown (1)".
constexpr enums::fixture::Details kDscp{{
    {0, "CS0", "Class Selector 0"},
    {46, "EF", "Expedited Forwarding"},
}};

// Rows for the codes that stand for "no value" too: they must still write
// nothing.
constexpr enums::fixture::Codes kDeviceOs{{{0, "None"}, {1, "Android"}, {65535, "Other"}}};

// The label "de" must not appear in the output; the kind writes the long text.
constexpr enums::fixture::Details kMcc{{{262, "de", "Germany"}}};

// Code 3 is the hit; code 4 is the miss, for which this kind writes nothing at all instead of an
// "unknown" text.
constexpr enums::fixture::Codes kMachine{{{3, "x86_64"}}};

// Serves to check the ".descr" key, which no other kind in these tests writes.
constexpr enums::fixture::Codes kEncrypt{{{1, "Encrypted"}}};

// The case looks up 2, the second row, so a lookup that stopped at the first row would fail.
constexpr enums::fixture::Codes kAnlType{{{1, "2G-Cell"}, {2, "3G-Cell"}}};

constexpr enums::fixture::Codes kScanMode{{{1, "Interlaced"}, {2, "Progressive"}}};

// Holding a row for 0 shows that this kind treats 0 as a state and does not skip it. Code 3 has no
// row: read as bits it would combine two flags, read as one code it is unknown.
constexpr enums::fixture::Codes kSessFlags{{{0, "Unknown"}, {1, "Established"}}};

// Makes a std::string, the type in which labels are expected. It also lets a setting held as a
// char pointer be compared by content, where comparing two pointers would compare addresses.
std::string Text(const char* s) {
  return std::string(s);
}

// Every kind of the plain pattern, whatever its table holds: a miss spells
// the code in decimal, a hit takes the label, the code is kept by the gate,
// and nothing is ever written under the field's own name.
TEST(LabelKinds, PlainPatternOnEveryRow) {
  // Counts the rows that were really checked. Without the total at the end, a filter that matched
  // no row would let the test pass with nothing tested.
  size_t plain = 0;
  for (const Handling& row : LabelRows()) {
    // The handler identifies the pattern, so rows under other suffixes such as ".state" are
    // included, and kinds with their own handler are left to the Variants test.
    if (row.handle != LabelPattern<Record>) continue;
    ++plain;
    SCOPED_TRACE(std::string(row.kind));
    // Pairs this row's handler, suffixes and gate with a table that knows only code 1, so hits and
    // misses are predictable for kinds whose own table may be empty or may change.
    const Handling& fixture = WithTable(row, kOne);
    // The keys follow the row: "f.name" for most kinds, "f.state" for "truthvalue". The suffixes
    // themselves are spelled out in the Variants test.
    const std::string label_key = "f" + std::string(row.suffixes[0]);
    const std::string id_key = "f" + std::string(row.suffixes[1]);
    struct Code {
      const Handling* row;
      uint64_t code;
      std::string label;
    };
    // Only the first code goes through the row's own table; the other three use the fixture. Code
    // 0 must give "unknown (0)", which sets this pattern apart from the kinds that skip 0.
    const Code codes[] = {
        {&row, kMax, "unknown (18446744073709551615)"},
        {&fixture, 300, "unknown (300)"},
        {&fixture, 0, "unknown (0)"},
        {&fixture, 1, "one"},
    };
    for (const Code& c : codes) {
      for (const char* keep : {"none", "default", "all"}) {
        Record want{{InternKey(label_key), c.label}};
        // The all gate keeps the code for "all" alone, the not-none gate for everything except
        // "none". Under "default" the two therefore differ: "dns_rcode" drops its code and "pen"
        // keeps it.
        const bool keeps = row.gate == Gate::kAll ? Text(keep) == "all" : Text(keep) != "none";
        if (keeps) want.Set(InternKey(id_key), c.code);
        EXPECT_EQ(Translated({RawBy(*c.row, "f", c.code)}, keep), want)
            << c.code << " under " << keep;
      }
    }
  }
  // 181 of the all gate, 3 of the not-none gate, 6 under other suffixes
  // and "vmware_sess_flags".
  EXPECT_EQ(plain, 191u);
}

// The identifier setting against the two gates, on kinds of real tables.
TEST(LabelKinds, KeepIdsByGate) {
  struct Gated {
    std::string_view kind;
    uint64_t code;
    std::string label;
  };
  // Code 0 for "icmp4_type" is a real value, so when the gate lets it through the record must hold
  // an id of 0 and not lose it as if it were empty.
  const Gated kinds[] = {
      {"dns_rcode", 3, "NXDOMAIN"},     // all gate
      {"icmp4_type", 0, "Echo Reply"},  // not-none gate
      {"pen", kMax, "unknown (18446744073709551615)"},
  };
  struct Setting {
    std::string keep;
    bool all_gate_keeps;
    bool not_none_keeps;
  };
  // Each row gives the outcome for both gates. "ALL" does not equal "all", so the all gate stays
  // shut, but it does not equal "none" either, so the not-none gate opens.
  const Setting settings[] = {
      {"none", false, false}, {"default", false, true},
      {"all", true, true},    {"ALL", false, true},  // the setting is compared exactly
      {"", false, true},
  };
  for (const Setting& s : settings) {
    for (const Gated& g : kinds) {
      // The expected column is picked by the gate found in the row itself, so this loop checks
      // what a gate does and not which gate a kind has.
      const bool keeps =
          Row(OwnSpans(), g.kind).gate == Gate::kAll ? s.all_gate_keeps : s.not_none_keeps;
      Record want{{"x.name", g.label}};
      if (keeps) want.Set("x.id", g.code);
      EXPECT_EQ(Translated({Raw("x", g.code, g.kind)}, s.keep), want) << g.kind << " " << s.keep;
    }
  }
  // Ties the kinds to their gates. A gate changed in the rows would also change the expectation in
  // the loop above, and only these lines would then fail.
  EXPECT_EQ(Row(OwnSpans(), "dns_rcode").gate, Gate::kAll);
  EXPECT_EQ(Row(OwnSpans(), "icmp4_type").gate, Gate::kNotNone);
  EXPECT_EQ(Row(OwnSpans(), "icmp6_type").gate, Gate::kNotNone);
  EXPECT_EQ(Row(OwnSpans(), "pen").gate, Gate::kNotNone);
}

// Covers the kinds that leave the plain pattern, with literal keys. The setting in a case is often
// the one that would expose a mistake: "all" where nothing may be written, "none" where the code
// must be written regardless.
TEST(LabelKinds, Variants) {
  const Handling& dscp = WithTable(Row(OwnSpans(), "ip_dscp"), kDscp);
  const Handling& truth = WithTable(Row(OwnSpans(), "truthvalue"), kTruth);
  const Handling& unk_false = WithTable(Row(OwnSpans(), "truthvalue_unk_false"), kTruthUnkFalse);
  const Handling& device_os = WithTable(Row(OwnSpans(), "nokia_device_os"), kDeviceOs);
  // The three device kinds skip the same two codes, so one table serves them all; having rows for
  // 0 and 65535, it proves that the skip comes before any label is used.
  const Handling& device_mfg = WithTable(Row(OwnSpans(), "nokia_device_mfg"), kDeviceOs);
  const Handling& device_type = WithTable(Row(OwnSpans(), "nokia_device_type"), kDeviceOs);
  const Handling& mcc = WithTable(Row(OwnSpans(), "3gpp_mcc"), kMcc);
  const Handling& machine = WithTable(Row(OwnSpans(), "sflow_host_machine_type"), kMachine);
  const Handling& encrypt = WithTable(Row(OwnSpans(), "msexch_encrypt"), kEncrypt);
  const Handling& forwarding = WithTable(Row(OwnSpans(), "ip_forwarding"), kOne);
  const Handling& domain = WithTable(Row(OwnSpans(), "libvirt_domain_state"), kOne);
  const Handling& anl = WithTable(Row(OwnSpans(), "nokia_anl_type"), kAnlType);
  const Handling& scan = WithTable(Row(OwnSpans(), "nokia_video_scan_mode"), kScanMode);
  const Handling& sess = WithTable(Row(OwnSpans(), "vmware_sess_flags"), kSessFlags);
  // A record with one unrelated key. Starting from it and expecting it back shows that a skipped
  // code neither adds a key nor clears what was there.
  const Record seeded{{"seed", uint64_t{1}}};

  // A case gives its title, the fields in order, the setting, the expected record and, where
  // needed, the record to start from.
  ExpectCases({
      // DSCP: a miss is the bare number.
      {"ip_dscp names EF",
       {RawBy(dscp, "ip.dscp", uint64_t{46})},
       "default",
       {{"ip.dscp.name", Text("EF")}}},
      {"ip_dscp without a name gives the digits",
       {RawBy(dscp, "ip.dscp", uint64_t{1})},
       "default",
       {{"ip.dscp.name", Text("1")}}},
      {"ip_dscp keeps the code under all",
       {RawBy(dscp, "ip.dscp", uint64_t{1})},
       "all",
       {{"ip.dscp.name", Text("1")}, {"ip.dscp.id", uint64_t{1}}}},
      {"ip_dscp 46 under all",
       {RawBy(dscp, "ip.dscp", uint64_t{46})},
       "all",
       {{"ip.dscp.name", Text("EF")}, {"ip.dscp.id", uint64_t{46}}}},
      {"ip_dscp of the real table misses as digits",
       {Raw("ip.dscp", kMax, "ip_dscp")},
       "none",
       {{"ip.dscp.name", Text("18446744073709551615")}}},

      // States under ".state" and ".value".
      {"truthvalue 1 is true",
       {RawBy(truth, "t", uint64_t{1})},
       "default",
       {{"t.state", Text("true")}}},
      {"truthvalue 7 is unknown",
       {RawBy(truth, "t", uint64_t{7})},
       "default",
       {{"t.state", Text("unknown (7)")}}},
      {"truthvalue keeps the code as .value",
       {RawBy(truth, "t", uint64_t{7})},
       "all",
       {{"t.state", Text("unknown (7)")}, {"t.value", uint64_t{7}}}},
      {"truthvalue through the built-in table",
       {Raw("t", uint64_t{1}, "truthvalue")},
       "default",
       {{"t.state", Text("true")}}},
      {"truthvalue_unk_false 0 is false",
       {RawBy(unk_false, "t", uint64_t{0})},
       "default",
       {{"t.state", Text("false")}}},
      {"truthvalue_unk_false 3 is unknown",
       {RawBy(unk_false, "t", uint64_t{3})},
       "all",
       {{"t.state", Text("unknown (3)")}, {"t.value", uint64_t{3}}}},
      {"ip_forwarding",
       {RawBy(forwarding, "ip.fwd", uint64_t{1})},
       "all",
       {{"ip.fwd.state", Text("one")}, {"ip.fwd.value", uint64_t{1}}}},
      {"libvirt_domain_state",
       {RawBy(domain, "vm", uint64_t{2})},
       "default",
       {{"vm.state", Text("unknown (2)")}}},
      {"msexch_encrypt writes .descr",
       {RawBy(encrypt, "enc", uint64_t{1})},
       "all",
       {{"enc.descr", Text("Encrypted")}, {"enc.id", uint64_t{1}}}},

      // Codes that write nothing at all.
      {"ruzu_end_reason 0 leaves the record",
       {Raw("end", uint64_t{0}, "ruzu_end_reason")},
       "all",
       seeded,
       seeded},
      {"ruzu_end_reason 1 is a label",
       {Raw("end", uint64_t{1}, "ruzu_end_reason")},
       "all",
       {{"end.name", Text("Idle Timeout")}, {"end.id", uint64_t{1}}}},
      {"ruzu_end_reason miss",
       {Raw("end", uint64_t{300}, "ruzu_end_reason")},
       "default",
       {{"end.name", Text("unknown (300)")}}},
      {"nokia_device_os 0 and 65535 leave the record",
       {RawBy(device_os, "os", uint64_t{0}), RawBy(device_os, "os", uint64_t{65535})},
       "all",
       seeded,
       seeded},
      {"nokia_device_mfg 0 and 65535 leave the record",
       {RawBy(device_mfg, "mfg", uint64_t{0}), RawBy(device_mfg, "mfg", uint64_t{65535})},
       "all",
       seeded,
       seeded},
      {"nokia_device_type 0 and 65535 leave the record",
       {RawBy(device_type, "dt", uint64_t{0}), RawBy(device_type, "dt", uint64_t{65535})},
       "all",
       seeded,
       seeded},
      {"nokia_device_os 1 and 65534",
       {RawBy(device_os, "os", uint64_t{1}), RawBy(device_os, "os2", uint64_t{65534})},
       "default",
       {{"os.name", Text("Android")}, {"os2.name", Text("unknown (65534)")}}},
      {"sflow_vlan_pcp 4294967295 leaves the record",
       {Raw("vlan.pcp", uint64_t{4294967295}, "sflow_vlan_pcp")},
       "all",
       seeded,
       seeded},
      {"sflow_vlan_pcp 4294967294 is unknown",
       {Raw("vlan.pcp", uint64_t{4294967294}, "sflow_vlan_pcp")},
       "default",
       {{"vlan.pcp.name", Text("unknown (4294967294)")}}},
      {"sflow_vlan_pcp takes the short label",
       {Raw("vlan.pcp", uint64_t{5}, "sflow_vlan_pcp")},
       "all",
       {{"vlan.pcp.name", Text("VO")}, {"vlan.pcp.id", uint64_t{5}}}},

      // The code always, the label only on a hit.
      {"http_status_code hit",
       {Raw("http.resp", uint64_t{404}, "http_status_code")},
       "none",
       {{"http.resp.status", uint64_t{404}}, {"http.resp.reason_phrase", Text("Not Found")}}},
      {"http_status_code miss writes only .status",
       {Raw("http.resp", uint64_t{299}, "http_status_code")},
       "all",
       {{"http.resp.status", uint64_t{299}}}},
      {"ip_version hit",
       {Raw("ip.version", uint64_t{6}, "ip_version")},
       "none",
       {{"ip.version.ver", uint64_t{6}}, {"ip.version.name", Text("IPv6")}}},
      {"ip_version miss writes only .ver",
       {Raw("ip.version", uint64_t{5}, "ip_version")},
       "all",
       {{"ip.version.ver", uint64_t{5}}}},
      {"sflow_host_machine_type hit",
       {RawBy(machine, "host", uint64_t{3})},
       "all",
       {{"host.arch", Text("x86_64")}}},
      {"sflow_host_machine_type miss leaves the record",
       {RawBy(machine, "host", uint64_t{4})},
       "all",
       seeded,
       seeded},

      // The country's name, and the code whatever the setting.
      {"3gpp_mcc under none",
       {RawBy(mcc, "mcc", uint64_t{262})},
       "none",
       {{"mcc.code", uint64_t{262}}, {"mcc.name", Text("Germany")}}},
      {"3gpp_mcc miss",
       {RawBy(mcc, "mcc", uint64_t{999})},
       "all",
       {{"mcc.code", uint64_t{999}}, {"mcc.name", Text("unknown (999)")}}},

      // SIP: reason phrase and status, the status by the not-none gate.
      {"sip_resp_code default",
       {Raw("sip", uint64_t{180}, "sip_resp_code")},
       "default",
       {{"sip.reason_phrase", Text("Ringing")}, {"sip.status", uint64_t{180}}}},
      {"sip_resp_code none",
       {Raw("sip", uint64_t{180}, "sip_resp_code")},
       "none",
       {{"sip.reason_phrase", Text("Ringing")}}},
      {"sip_resp_code miss",
       {Raw("sip", uint64_t{299}, "sip_resp_code")},
       "default",
       {{"sip.reason_phrase", Text("unknown (299)")}, {"sip.status", uint64_t{299}}}},

      // Labels of vendor tables that hold no rows yet.
      {"nokia_anl_type 2",
       {RawBy(anl, "anl", uint64_t{2})},
       "default",
       {{"anl.name", Text("3G-Cell")}}},
      {"nokia_video_scan_mode",
       {RawBy(scan, "a", uint64_t{1}), RawBy(scan, "b", uint64_t{2})},
       "default",
       {{"a.name", Text("Interlaced")}, {"b.name", Text("Progressive")}}},
      {"vmware_sess_flags 1 under all",
       {RawBy(sess, "sess", uint64_t{1})},
       "all",
       {{"sess.name", Text("Established")}, {"sess.id", uint64_t{1}}}},
      {"vmware_sess_flags 0 is a label too",
       {RawBy(sess, "sess", uint64_t{0})},
       "default",
       {{"sess.name", Text("Unknown")}}},
      {"vmware_sess_flags 3 is one code, not bits",
       {RawBy(sess, "sess", uint64_t{3})},
       "default",
       {{"sess.name", Text("unknown (3)")}}},
  });
}

// Fields are applied in order, and a later one replaces only the keys it writes. A plain field
// "dns.rcode" and a labelled one therefore coexist, since the label goes to "dns.rcode.name". A
// skipped code erases nothing: reason 2 followed by 0 leaves "Active Timeout".
TEST(LabelKinds, TheLaterFieldOfANameWins) {
  ExpectCases({
      {"same name and kind",
       {Raw("dns.rcode", uint64_t{3}, "dns_rcode"), Raw("dns.rcode", uint64_t{300}, "dns_rcode")},
       "all",
       {{"dns.rcode.name", Text("unknown (300)")}, {"dns.rcode.id", uint64_t{300}}}},
      {"a label kind leaves the field's own key of an earlier field",
       {Raw("dns.rcode", uint64_t{9}, ""), Raw("dns.rcode", uint64_t{0}, "dns_rcode")},
       "default",
       {{"dns.rcode", uint64_t{9}}, {"dns.rcode.name", Text("NOERROR")}}},
      {"a later code that writes nothing leaves the earlier label",
       {Raw("end", uint64_t{2}, "ruzu_end_reason"), Raw("end", uint64_t{0}, "ruzu_end_reason")},
       "default",
       {{"end.name", Text("Active Timeout")}}},
  });
}

// Elements whose transform gives bytes or text reach some label kinds; such
// a field writes nothing and the record stays whole.
TEST(LabelKinds, ValuesOfAnotherTypeWriteNothing) {
  const Record seeded{{"seed", uint64_t{1}}};
  // The list reaches each handler the label rows use, so a new handler should get a kind here as
  // well.
  const char* kinds[] = {"nat_addr_realm", "radius_acct_status", "ip_dscp",
                         "truthvalue",     "http_status_code",   "ip_version",
                         "3gpp_mcc",       "ruzu_end_reason",    "sflow_host_machine_type",
                         "sip_resp_code",  "vmware_sess_flags"};
  for (const char* kind : kinds) {
    // All three values look like 1, a code that "truthvalue" knows, so a handler that converted
    // them would write a label. Even a signed 1 is refused: a code has to be a uint64_t.
    for (const Value& value : {Value{Bytes{1}}, Value{Text("1")}, Value{int64_t{1}}}) {
      EXPECT_EQ(Translated({Raw("f", value, kind)}, "all", seeded), seeded) << kind;
    }
  }
}

}  // namespace
}  // namespace ostrel::decoder::nflow::translate
