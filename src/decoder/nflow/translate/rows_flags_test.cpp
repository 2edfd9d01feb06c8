/*
 * Checks how flag kinds turn one unsigned word into a number under ".bits" and a list of names
 * under ".tags". Each test builds a field from a name, a value and a kind, translates it under a
 * keep setting ("none", "default" or "all") and compares the resulting record, or single keys of
 * it, with the expected one. The first test covers when ".bits" is written, the second the names
 * and their order, the third kinds with other keys or input of the wrong type, and the last the
 * NetScaler words, where several bits can decide one name together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decoder/nflow/translate/rows_testsupport.h"

namespace ostrel::decoder::nflow::translate {
namespace {

using testing::ExpectCases;
using testing::Raw;
using testing::Translated;

// A flag word under each setting: what ".bits" and ".tags" hold.
struct Word {
  std::string kind;
  uint64_t value;
  // In the order the kind writes them. An empty list means that the key is present with no names,
  // not that it is absent.
  Strings tags;
};

// The ".bits" timing of each flag word: "always", "first" (under "all",
// also for 0) or the all gate.
TEST(FlagWords, BitsFollowTheirTiming) {
  struct Timing {
    std::string kind;
    // Only "always" and "first" are compared by name below; "gate" stands for the rest, where
    // ".bits" appears only under "all" and only for a nonzero word.
    std::string timing;
  };
  const Timing timings[] = {
      {"vxlan_flags", "always"},
      {"frag_flags", "first"},
      {"ip_frag_flags", "first"},
      {"lacp_state", "gate"},
      {"dns_flags", "gate"},
      {"dns_ext_flags", "gate"},
      {"iec104_apci_cntrl_format", "gate"},
      {"mysql_capability_flags", "gate"},
      {"ipv4_options", "gate"},
      {"ipv6_ext_header", "gate"},
      {"netscaler_ruzu_flags", "first"},
      {"netscaler_ic_flags", "first"},
      {"netscaler_ic_nostore_flags", "first"},
      {"netscaler_embed_obj_feo_flags", "first"},
      {"netscaler_ica_flags", "first"},
      {"netscaler_access_insight_flags", "first"},
      {"netscaler_appflow_features", "first"},
      {"netscaler_video_optimize_app_flags", "first"},
      {"netscaler_appfw_profile_flags", "first"},
  };
  for (const Timing& t : timings) {
    for (const char* keep : {"none", "default", "all"}) {
      SCOPED_TRACE(t.kind + " under " + keep);
      // Compared as a string, since == on two char pointers would compare addresses.
      const bool all = std::string(keep) == "all";
      // A word with no named bit: bits 62 and 63 name nothing in any table.
      const uint64_t unnamed = 0xC000000000000000;
      const Record zero = Translated({Raw("w", uint64_t{0}, t.kind)}, keep);
      const Record some = Translated({Raw("w", unnamed, t.kind)}, keep);
      // Zero stops these kinds before their tags, and also before an "always" number: vxlan_flags
      // 0 gives an empty record even under "all". Only the "first" kinds write ahead of that stop,
      // so frag_flags 0 under "all" gives w.bits 0 and nothing else.
      const Record zero_want =
          t.timing == "first" && all ? Record{{"w.bits", uint64_t{0}}} : Record{};
      EXPECT_EQ(zero, zero_want);
      // A word without the cache bits is a cache miss.
      Record want{{"w.tags", t.kind == "netscaler_ic_flags" ? Strings{"Miss"} : Strings{}}};
      // For a nonzero word "first" and "gate" look the same: both give the number only under
      // "all". So frag_flags under "default" expects w.tags alone, while vxlan_flags expects
      // w.bits under each setting.
      if (t.timing == "always" || all) want.Set("w.bits", unnamed);
      // The version key does not start with the field's name "w". Bits 4 and 5 of this word are
      // clear, so the version is 0, and it is still written because the word itself is not 0.
      if (t.kind == "vxlan_flags") want.Set("vxlan.version.ver", uint64_t{0});
      EXPECT_EQ(some, want);
    }
  }
}

TEST(FlagWords, TagsInTableOrder) {
  // MF and DF come from 0x60 in frag_flags but from 0x3 in ip_frag_flags, so the two kinds can't
  // share a table. lacp_state 0x3D is 0011 1101: bit 1 is clear, which leaves out LACP Timeout.
  // mysql_capability_flags 0x1000201 sets bits 0, 9 and 24, while 0x2000000 is bit 25, one past
  // the last named bit, and names nothing.
  const Word words[] = {
      {"vxlan_flags", 0xF, {"OAM", "BUM Traffic", "Next Protocol", "Valid VNI"}},
      {"frag_flags", 0x60, {"MF", "DF"}},
      {"frag_flags", 0x1F, {}},
      {"ip_frag_flags", 0x3, {"MF", "DF"}},
      {"ip_frag_flags", 0x4, {}},
      {"lacp_state",
       0x3D,
       {"LACP Activity", "Aggregation", "Synchronization", "Collecting", "Distributing"}},
      {"lacp_state",
       0xFF,
       {"LACP Activity", "LACP Timeout", "Aggregation", "Synchronization", "Collecting",
        "Distributing", "Defaulted", "Expired"}},
      {"dns_flags", 0x7F, {"CD", "AD", "Z", "RA", "RD", "TC", "AA"}},
      {"dns_flags", 0x50, {"RD", "AA"}},
      {"dns_ext_flags", 0x8000, {"DO"}},
      {"dns_ext_flags", 0x7FFF, {}},
      {"iec104_apci_cntrl_format", 0x3, {}},
      {"iec104_apci_cntrl_format", 0x43, {"TESTFR_act"}},
      {"iec104_apci_cntrl_format",
       0xFC,
       {"STARTDT_act", "STARTDT_con", "STOPDT_act", "STOPDT_con", "TESTFR_act", "TESTFR_con"}},
      {"mysql_capability_flags", 0x2000000, {}},
      {"mysql_capability_flags",
       0x1000201,
       {"CLIENT_LONG_PASSWORD", "CLIENT_PROTOCOL_41", "CLIENT_DEPRECATE_EOF"}},
      {"mysql_capability_flags", 0x8000, {"CLIENT_SECURE_CONNECTION"}},
  };
  for (const Word& w : words) {
    SCOPED_TRACE(w.kind);
    // Under "all" a nonzero word has its number whatever the kind's timing, so both keys can be
    // read below.
    const Record got = Translated({Raw("w", w.value, w.kind)}, "all");
    // Ends the test if the list is absent, before the next line dereferences the pointer. An
    // expected empty list needs the key as well.
    ASSERT_NE(got.GetAs<Strings>("w.tags"), nullptr);
    EXPECT_EQ(*got.GetAs<Strings>("w.tags"), w.tags) << std::hex << w.value;
    // The number is the whole word, unnamed bits included: dns_ext_flags 0x7FFF has no names but
    // keeps its value.
    EXPECT_EQ(*got.GetAs<uint64_t>("w.bits"), w.value);
  }
  // All 25 capability bits, in bit order.
  const Record mysql = Translated({Raw("w", uint64_t{0x1FFFFFF}, "mysql_capability_flags")});
  ASSERT_NE(mysql.GetAs<Strings>("w.tags"), nullptr);
  const Strings& names = *mysql.GetAs<Strings>("w.tags");
  // 0x1FFFFFF sets bits 0 to 24, so the index of a name is its bit number. The size is asserted
  // first because the indexes 14 and 21 below rely on it.
  ASSERT_EQ(names.size(), 25u);
  EXPECT_EQ(names.front(), "CLIENT_LONG_PASSWORD");
  EXPECT_EQ(names[14], "CLIENT_RESERVED");
  EXPECT_EQ(names[21], "CLIENT_PLUGIN_AUTH_LENENC_CLIENT_DATA");
  EXPECT_EQ(names.back(), "CLIENT_DEPRECATE_EOF");
}

TEST(FlagWords, OwnKeys) {
  // Starting record for the case where a method mask of 0 must leave an earlier method in place.
  const Record seeded{{"http.req.method", std::string("GET")}};
  // Each case gives a title, the fields, the keep setting, the expected record and, if needed, a
  // starting record. The VXLAN version is the word shifted right by 4 and cut to two bits: 0x28
  // gives 2 and 0x38 gives 3. With 0x18 and then 0x2C the second field's version, 2, remains. For
  // a single DNS flag ".bits" is the flag's place, 64 for AA, even when the value is 2 and no name
  // follows. Method mask 0x44 is 0x4 for GET plus 0x40 for POST; 0xFFF adds bit 11, which has no
  // name.
  ExpectCases({
      {"tcp_flags of the frame: 0x12 is SYN, ACK",
       {Raw("tcp.flags", uint64_t{0x12}, "tcp_flags")},
       "default",
       {{"tcp.flags.bits", uint64_t{18}}, {"tcp.flags.tags", Strings{"SYN", "ACK"}}}},
      {"tcp_flags 0 writes nothing", {Raw("tcp.flags", uint64_t{0}, "tcp_flags")}, "all", {}},

      // VXLAN: the version from bits 4 and 5, under an absolute key.
      {"vxlan_flags 0x28",
       {Raw("vxlan.flags", uint64_t{0x28}, "vxlan_flags")},
       "default",
       {{"vxlan.flags.bits", uint64_t{40}},
        {"vxlan.flags.tags", Strings{"Valid VNI"}},
        {"vxlan.version.ver", uint64_t{2}}}},
      {"vxlan_flags 0x38 has version 3",
       {Raw("x", uint64_t{0x38}, "vxlan_flags")},
       "none",
       {{"x.bits", uint64_t{0x38}},
        {"x.tags", Strings{"Valid VNI"}},
        {"vxlan.version.ver", uint64_t{3}}}},
      {"vxlan_flags 0 writes no version", {Raw("x", uint64_t{0}, "vxlan_flags")}, "all", {}},
      {"a second vxlan_flags field sets the version again",
       {Raw("a", uint64_t{0x18}, "vxlan_flags"), Raw("b", uint64_t{0x2C}, "vxlan_flags")},
       "default",
       {{"a.bits", uint64_t{0x18}},
        {"a.tags", Strings{"Valid VNI"}},
        {"b.bits", uint64_t{0x2C}},
        {"b.tags", Strings{"Next Protocol", "Valid VNI"}},
        {"vxlan.version.ver", uint64_t{2}}}},

      // One DNS flag carried as 0 or 1, with its place in the wider word.
      {"dns_flags_aa 1 under all",
       {Raw("dns.aa", uint64_t{1}, "dns_flags_aa")},
       "all",
       {{"dns.aa.bits", int64_t{64}}, {"dns.aa.tags", Strings{"AA"}}}},
      {"dns_flags_aa 2 under all",
       {Raw("dns.aa", uint64_t{2}, "dns_flags_aa")},
       "all",
       {{"dns.aa.bits", int64_t{64}}, {"dns.aa.tags", Strings{}}}},
      {"dns_flags_aa 1 under default",
       {Raw("dns.aa", uint64_t{1}, "dns_flags_aa")},
       "default",
       {{"dns.aa.tags", Strings{"AA"}}}},
      {"dns_flags_aa 0", {Raw("dns.aa", uint64_t{0}, "dns_flags_aa")}, "all", {}},
      {"dns_ext_flag_do 1 under all",
       {Raw("dns.do", uint64_t{1}, "dns_ext_flag_do")},
       "all",
       {{"dns.do.bits", int64_t{32768}}, {"dns.do.tags", Strings{"DO"}}}},
      {"dns_ext_flag_do 1 under none",
       {Raw("dns.do", uint64_t{1}, "dns_ext_flag_do")},
       "none",
       {{"dns.do.tags", Strings{"DO"}}}},

      // Flowmon's HTTP methods: the mask beside, the list under the name.
      {"flowmon_http_method_mask 0x44",
       {Raw("http.req.method", uint64_t{0x44}, "flowmon_http_method_mask")},
       "none",
       {{"http.req.method_mask", uint64_t{0x44}}, {"http.req.method", Strings{"GET", "POST"}}}},
      {"flowmon_http_method_mask 0 keeps an earlier method",
       {Raw("http.req.method", uint64_t{0}, "flowmon_http_method_mask")},
       "none",
       {{"http.req.method", std::string("GET")}, {"http.req.method_mask", uint64_t{0}}},
       seeded},
      {"flowmon_http_method_mask with all eleven and an unnamed bit",
       {Raw("m", uint64_t{0xFFF}, "flowmon_http_method_mask")},
       "all",
       {{"m_mask", uint64_t{0xFFF}},
        {"m", Strings{"CONNECT", "DELETE", "GET", "HEAD", "ICP_QUERY", "OPTIONS", "POST", "PURGE",
                      "PUT", "TRACE", "PUSH"}}}},
      {"flowmon_http_method_mask with no named bit",
       {Raw("m", uint64_t{0x800}, "flowmon_http_method_mask")},
       "default",
       {{"m_mask", uint64_t{0x800}}, {"m", Strings{}}}},

      // A value that is not an unsigned integer writes nothing, also where
      // ".bits" would come first.
      {"frag_flags given bytes", {Raw("f", Bytes{0x40}, "frag_flags")}, "all", {}},
      {"netscaler_ica_flags given a text",
       {Raw("f", std::string("4"), "netscaler_ica_flags")},
       "all",
       {}},
      {"flowmon_http_method_mask given bytes",
       {Raw("m", Bytes{4}, "flowmon_http_method_mask")},
       "all",
       {}},
  });
}

TEST(FlagWords, NetScaler) {
  // In netscaler_ruzu_flags, 0x30000 covers a two-bit number and not two flags: 1, 2 and 3 name
  // HTTP 1.0, 1.1 and 2.0. The end of the exchange also reads bits together: 0xC000000 ends in
  // HTTP Chunked, but 0x1C000000, with one more bit, in HTTP ABORT. Either of 0x40000000 and
  // 0x80000000 brings "NetScaler to Server", which is listed once when both are set. In
  // netscaler_ic_flags a hit outranks a revalidation, so 3 gives Hit alone. For
  // netscaler_appfw_profile_flags, 0x3FFFFF sets the 22 named bits and 0x400000 is the first one
  // past them.
  const Word words[] = {
      {"netscaler_ruzu_flags", 0x3, {"Window Scaling Option", "Selective-Acknowledgement Option"}},
      {"netscaler_ruzu_flags", 0x4, {"Netscaler Window Scale"}},
      {"netscaler_ruzu_flags", 0x3C, {"Netscaler Window Scale"}},
      {"netscaler_ruzu_flags", 0x240, {"Window Scale Value"}},
      {"netscaler_ruzu_flags", 0x800, {"MSS"}},
      {"netscaler_ruzu_flags", 0x40000000, {"NetScaler to Client", "NetScaler to Server"}},
      {"netscaler_ruzu_flags", 0x80000000, {"Server to NetScaler", "NetScaler to Server"}},
      {"netscaler_ruzu_flags",
       0xC0000000,
       {"NetScaler to Client", "Server to NetScaler", "NetScaler to Server"}},
      {"netscaler_ruzu_flags", 0x2000000, {}},
      {"netscaler_ruzu_flags", 0x20000000, {}},
      {"netscaler_ruzu_flags", 0x400000000, {}},
      {"netscaler_ruzu_flags", 0x2000000000, {}},
      {"netscaler_ruzu_flags", 0x4010000, {"HTTP 1.0", "HTTP FIN", "HTTP Chunked"}},
      // The version: one of three.
      {"netscaler_ruzu_flags", 0x10000, {"HTTP 1.0"}},
      {"netscaler_ruzu_flags", 0x20000, {"HTTP 1.1"}},
      {"netscaler_ruzu_flags", 0x30000, {"HTTP 2.0"}},
      // The end of the exchange: one of three, after FIN and the length.
      {"netscaler_ruzu_flags", 0x10000000, {"HTTP Brotli"}},
      {"netscaler_ruzu_flags", 0x14000000, {"HTTP FIN", "HTTP Brotli"}},
      {"netscaler_ruzu_flags",
       0xC000000,
       {"HTTP FIN", "HTTP Content-Encoding Content-Length", "HTTP Chunked"}},
      {"netscaler_ruzu_flags",
       0x1C000000,
       {"HTTP FIN", "HTTP Content-Encoding Content-Length", "HTTP ABORT"}},
      {"netscaler_ruzu_flags",
       0x1B00000000,
       {"NetScaler Response Before Request", "HTTP END", "Cache Bypass with CR",
        "HTTP Request Received by CR vServer"}},
      {"netscaler_ruzu_flags",
       0x1FC0000,
       {"PUSH Flag", "Client-Side Measurements", "NetScaler Generated Response", "Caching",
        "DOS Protection", "Surge Connect", "SSL Connection"}},
      {"netscaler_ruzu_flags",
       0xE000,
       {"Netscaler Endpoint Mode", "TCP Buffering Mode", "Compression"}},

      // Cache results: a miss is neither a hit nor a revalidation.
      {"netscaler_ic_flags", 0x1, {"Hit"}},
      {"netscaler_ic_flags", 0x2, {"Revalidation"}},
      {"netscaler_ic_flags", 0x3, {"Hit"}},
      {"netscaler_ic_flags", 0x4, {"Miss", "Compressed Response"}},
      {"netscaler_ic_flags", 0x5, {"Hit", "Compressed Response"}},
      {"netscaler_ic_flags", 0x8, {"Miss"}},

      {"netscaler_ic_nostore_flags",
       0x7F,
       {"Configured Cache Policy", "Bad Response Size", "Configured MinHit", "Cache Bypass",
        "Poll Every Time", "Memory Errors", "Cache Internal Errors"}},
      {"netscaler_ic_nostore_flags", 0x80, {}},
      {"netscaler_embed_obj_feo_flags",
       0x1F,
       {"Data Inlined", "Data Moved", "Domain Sharded", "Cache Extended", "Import to Link"}},
      {"netscaler_ica_flags", 0x3, {}},
      {"netscaler_ica_flags", 0xE00, {}},
      {"netscaler_ica_flags",
       0x31FC,
       {"MSI Enabled", "MSI Secondary", "Seamless Session", "ICA Compression Disabled",
        "Session GUID from XA/XD", "EUEM Enabled on Session", "Client Supports EUEM",
        "WanOpt on Client-Side", "WanOpt on Server-Side"}},
      {"netscaler_access_insight_flags",
       0x7,
       {"Last Authentication", "Pre-Authentication", "Post-Authentication"}},
      {"netscaler_appflow_features", 0x3, {"Cache Redirection"}},
      {"netscaler_video_optimize_app_flags", 0x3, {"ABR", "Video Optimization"}},
      {"netscaler_appfw_profile_flags", 0x2800, {"SQL", "XSS"}},
      {"netscaler_appfw_profile_flags", 0x3FFFFF, {"BUFFEROVERFLOW", "CONTENT_TYPE",
                                                   "COOKIE",         "CSRF_TAG",
                                                   "DENYURL",        "FIELDCONSISTENCY",
                                                   "FIELDFORMAT",    "MAX_UPLOADS",
                                                   "REFERER_HEADER", "SAFECOMMERCE",
                                                   "SAFEOBJECT",     "SQL",
                                                   "STARTURL",       "XSS",
                                                   "XMLDOS",         "XMLFORMAT",
                                                   "XMLSQL",         "XMLWSI",
                                                   "XMLXSS",         "XML_ATTACHMENT",
                                                   "XML_SOAPFAULT",  "XML_VALIDATION"}},
      {"netscaler_appfw_profile_flags", 0x400000, {}},
  };
  for (const Word& w : words) {
    SCOPED_TRACE(w.kind);
    // The parentheses around the record keep the comma inside its braces from splitting the
    // macro's arguments. Comparing the whole record also shows that these kinds write no ".bits"
    // under "default".
    EXPECT_EQ(Translated({Raw("ns", w.value, w.kind)}, "default"), (Record{{"ns.tags", w.tags}}))
        << std::hex << "0x" << w.value;
  }
}

}  // namespace
}  // namespace ostrel::decoder::nflow::translate
