// The flag words: a mask turned into the names of its set bits, beside the
// mask itself; each row carries its flag table and the timing of its
// ".bits" key. "tcp_flags" is the frame's own row.

#include "decoder/nflow/translate/handlers.h"
#include "decoder/nflow/translate/rows.h"

namespace ostrel::decoder::nflow::translate {
namespace {

// --- Flag tables, each in output order -------------------------------------

constexpr Flag kVxlanFlags[] = {
    {0x1, "OAM"}, {0x2, "BUM Traffic"}, {0x4, "Next Protocol"}, {0x8, "Valid VNI"}};

// The same two flags as in kIpFragFlags, but left where they sit in the header's upper
// flags-and-offset byte: 0x20 >> 5 is 0x1 and 0x40 >> 5 is 0x2. The tables are not
// interchangeable, since 0x40 matches nothing in the shifted one.
constexpr Flag kFragFlags[] = {{0x20, "MF"}, {0x40, "DF"}};

// The flag bits of an IPv4 header, shifted down from the top of the
// flags-and-offset word; 0x4 is the reserved bit.
constexpr Flag kIpFragFlags[] = {{0x1, "MF"}, {0x2, "DF"}};

// Names come out in table order, lowest bit first. A state of 0x3D, for instance, reads LACP
// Activity, Aggregation, Synchronization, Collecting, Distributing.
constexpr Flag kLacpState[] = {
    {0x1, "LACP Activity"}, {0x2, "LACP Timeout"},  {0x4, "Aggregation"}, {0x8, "Synchronization"},
    {0x10, "Collecting"},   {0x20, "Distributing"}, {0x40, "Defaulted"},  {0x80, "Expired"},
};

// The DNS header flags shifted so that CD is bit 0.
constexpr Flag kDnsFlags[] = {
    {0x1, "CD"}, {0x2, "AD"}, {0x4, "Z"}, {0x8, "RA"}, {0x10, "RD"}, {0x20, "TC"}, {0x40, "AA"},
};
// For a field that carries AA alone, in bit 0. Its row writes kAaBit as .bits, so the mask still
// shows AA where kDnsFlags has it.
constexpr Flag kDnsFlagsAa[] = {{0x1, "AA"}};
constexpr Flag kDnsExtFlags[] = {{0x8000, "DO"}};
// DO alone, again in bit 0; the mask written for it is kDoBit.
constexpr Flag kDnsExtFlagDo[] = {{0x1, "DO"}};

// The two lowest bits have no entry: in the control octet they mark the frame format, so they get
// no tag.
constexpr Flag kIec104ApciCntrlFormat[] = {
    {0x4, "STARTDT_act"}, {0x8, "STARTDT_con"}, {0x10, "STOPDT_act"},
    {0x20, "STOPDT_con"}, {0x40, "TESTFR_act"}, {0x80, "TESTFR_con"},
};

constexpr Flag kMysqlCapabilityFlags[] = {
    {0x1, "CLIENT_LONG_PASSWORD"},
    {0x2, "CLIENT_FOUND_ROWS"},
    {0x4, "CLIENT_LONG_FLAG"},
    {0x8, "CLIENT_CONNECT_WITH_DB"},
    {0x10, "CLIENT_NO_SCHEMA"},
    {0x20, "CLIENT_COMPRESS"},
    {0x40, "CLIENT_ODBC"},
    {0x80, "CLIENT_LOCAL_FILES"},
    {0x100, "CLIENT_IGNORE_SPACE"},
    {0x200, "CLIENT_PROTOCOL_41"},
    {0x400, "CLIENT_INTERACTIVE"},
    {0x800, "CLIENT_SSL"},
    {0x1000, "CLIENT_IGNORE_SIGPIPE"},
    {0x2000, "CLIENT_TRANSACTIONS"},
    {0x4000, "CLIENT_RESERVED"},
    {0x8000, "CLIENT_SECURE_CONNECTION"},
    {0x10000, "CLIENT_MULTI_STATEMENTS"},
    {0x20000, "CLIENT_MULTI_RESULTS"},
    {0x40000, "CLIENT_PS_MULTI_RESULTS"},
    {0x80000, "CLIENT_PLUGIN_AUTH"},
    {0x100000, "CLIENT_CONNECT_ATTRS"},
    {0x200000, "CLIENT_PLUGIN_AUTH_LENENC_CLIENT_DATA"},
    {0x400000, "CLIENT_CAN_HANDLE_EXPIRED_PASSWORDS"},
    {0x800000, "CLIENT_SESSION_TRACK"},
    {0x1000000, "CLIENT_DEPRECATE_EOF"},
};

constexpr Flag kFlowmonHttpMethods[] = {
    {0x1, "CONNECT"},    {0x2, "DELETE"},   {0x4, "GET"},    {0x8, "HEAD"},
    {0x10, "ICP_QUERY"}, {0x20, "OPTIONS"}, {0x40, "POST"},  {0x80, "PURGE"},
    {0x100, "PUT"},      {0x200, "TRACE"},  {0x400, "PUSH"},
};

// The TCP and HTTP flow flags of a NetScaler. The two HTTP fields are
// alternatives: the version in bits 16 and 17 (both set for HTTP 2.0) and
// the end of the exchange in bits 26 to 28 (all three set for an abort).
constexpr uint8_t kHttpVersion = 1;
// Zero would mean no group at all. The number only has to differ from the other groups of the same
// table; kCacheResult below reuses 1.
constexpr uint8_t kHttpEnd = 2;
// In each group the entry that needs all bits must stand first. 0x30000 matches HTTP 2.0 and the
// rest of the group is passed over; with HTTP 1.0 ahead of it, that word would read as 1.0.
// 0x20000 fails the first two tests and gives HTTP 1.1. The entries 0x3C, 0x3C0 and 0x1C00 cover
// several bits and are named once any of them is set; the number held in those bits is not part of
// the tag.
constexpr Flag kNetscalerRuzuFlags[] = {
    {0x1, "Window Scaling Option"},
    {0x2, "Selective-Acknowledgement Option"},
    {0x3C, "Netscaler Window Scale"},
    {0x3C0, "Window Scale Value"},
    {0x1C00, "MSS"},
    {0x2000, "Netscaler Endpoint Mode"},
    {0x4000, "TCP Buffering Mode"},
    {0x8000, "Compression"},
    {0x30000, "HTTP 2.0", Test::kAll, kHttpVersion},
    {0x10000, "HTTP 1.0", Test::kAny, kHttpVersion},
    {0x20000, "HTTP 1.1", Test::kAny, kHttpVersion},
    {0x40000, "PUSH Flag"},
    {0x80000, "Client-Side Measurements"},
    {0x100000, "NetScaler Generated Response"},
    {0x200000, "Caching"},
    {0x400000, "DOS Protection"},
    {0x800000, "Surge Connect"},
    {0x1000000, "SSL Connection"},
    {0x4000000, "HTTP FIN"},
    {0x8000000, "HTTP Content-Encoding Content-Length"},
    {0x1C000000, "HTTP ABORT", Test::kAll, kHttpEnd},
    {0x10000000, "HTTP Brotli", Test::kAny, kHttpEnd},
    {0xC000000, "HTTP Chunked", Test::kAny, kHttpEnd},
    {0x40000000, "NetScaler to Client"},
    {0x80000000, "Server to NetScaler"},
    {0xC0000000, "NetScaler to Server"},
    {0x100000000, "NetScaler Response Before Request"},
    {0x200000000, "HTTP END"},
    {0x800000000, "Cache Bypass with CR"},
    {0x1000000000, "HTTP Request Received by CR vServer"},
};

// Integrated-cache results: a word with neither the hit nor the
// revalidation bit is a miss.
constexpr uint8_t kCacheResult = 1;
// The group covers the two lowest bits only, and 0x4 is tested independently of it. So 0x4 gives
// Miss and Compressed Response, 0x5 gives Hit and Compressed Response, and 0x3 gives just Hit,
// because Revalidation is passed over once Hit applies.
constexpr Flag kNetscalerIcFlags[] = {
    {0x3, "Miss", Test::kNone, kCacheResult},
    {0x1, "Hit", Test::kAny, kCacheResult},
    {0x2, "Revalidation", Test::kAny, kCacheResult},
    {0x4, "Compressed Response"},
};

constexpr Flag kNetscalerIcNostoreFlags[] = {
    {0x1, "Configured Cache Policy"}, {0x2, "Bad Response Size"},
    {0x4, "Configured MinHit"},       {0x8, "Cache Bypass"},
    {0x10, "Poll Every Time"},        {0x20, "Memory Errors"},
    {0x40, "Cache Internal Errors"},
};

constexpr Flag kNetscalerEmbedObjFeoFlags[] = {
    {0x1, "Data Inlined"},   {0x2, "Data Moved"},      {0x4, "Domain Sharded"},
    {0x8, "Cache Extended"}, {0x10, "Import to Link"},
};

constexpr Flag kNetscalerIcaFlags[] = {
    {0x4, "MSI Enabled"},
    {0x8, "MSI Secondary"},
    {0x10, "Seamless Session"},
    {0x20, "ICA Compression Disabled"},
    {0x40, "Session GUID from XA/XD"},
    {0x80, "EUEM Enabled on Session"},
    {0x100, "Client Supports EUEM"},
    {0x1000, "WanOpt on Client-Side"},
    {0x2000, "WanOpt on Server-Side"},
};

constexpr Flag kNetscalerAccessInsightFlags[] = {
    {0x1, "Last Authentication"}, {0x2, "Pre-Authentication"}, {0x4, "Post-Authentication"}};

constexpr Flag kNetscalerAppflowFeatures[] = {{0x1, "Cache Redirection"}};

constexpr Flag kNetscalerVideoOptimizeAppFlags[] = {{0x1, "ABR"}, {0x2, "Video Optimization"}};

constexpr Flag kNetscalerAppfwProfileFlags[] = {
    {0x1, "BUFFEROVERFLOW"},
    {0x2, "CONTENT_TYPE"},
    {0x4, "COOKIE"},
    {0x8, "CSRF_TAG"},
    {0x10, "DENYURL"},
    {0x20, "FIELDCONSISTENCY"},
    {0x40, "FIELDFORMAT"},
    {0x80, "MAX_UPLOADS"},
    {0x100, "REFERER_HEADER"},
    {0x200, "SAFECOMMERCE"},
    {0x400, "SAFEOBJECT"},
    {0x800, "SQL"},
    {0x1000, "STARTURL"},
    {0x2000, "XSS"},
    {0x4000, "XMLDOS"},
    {0x8000, "XMLFORMAT"},
    {0x10000, "XMLSQL"},
    {0x20000, "XMLWSI"},
    {0x40000, "XMLXSS"},
    {0x80000, "XML_ATTACHMENT"},
    {0x100000, "XML_SOAPFAULT"},
    {0x200000, "XML_VALIDATION"},
};

// Where the single DNS flags sit in their wider words.
constexpr int64_t kAaBit = 0x40;
// Equal to the DO mask in kDnsExtFlags, so the single-flag field and the whole word show DO at the
// same place in .bits.
constexpr int64_t kDoBit = 0x8000;

// Builds a row with the .bits and .tags keys. It is constexpr because kFlagRows is constinit and
// must be filled at compile time. Pass `fixed_bits` only for a field cut out of a wider word;
// otherwise the word itself is the mask.
constexpr Handling Flags(std::string_view kind, std::span<const Flag> flags, BitsTiming timing,
                         std::optional<int64_t> fixed_bits = std::nullopt,
                         HandleFn handle = FlagWord) {
  Handling row{kind, handle, {".bits", ".tags"}};
  row.flags = FlagTable{flags, timing, fixed_bits};
  return row;
}

// The method names go under the field's own name, the mask beside it.
constexpr Handling MethodMask(std::string_view kind, std::span<const Flag> flags) {
  // The suffix has no dot, so a field called "http.method" would get "http.method_mask" next to it
  // and not a key below it. Names follow table order: a mask of 0x44 is GET, then POST.
  Handling row{kind, FlowmonHttpMethodMask, {"_mask"}};
  row.flags = FlagTable{flags};
  // Needed because the names are stored under the bare field name: a layout where another field
  // writes below that name has to learn of the clash when it binds the row.
  row.writes_name = true;
  return row;
}

constexpr BitsTiming kFirst = BitsTiming::kFirst;
constexpr BitsTiming kAllGate = BitsTiming::kAllGate;
constexpr BitsTiming kAlways = BitsTiming::kAlways;

// The timing decides what a zero word leaves behind. Under "all", a kFirst row writes .bits even
// for 0, while a kAllGate row does so only for a non-zero word; vxlan_flags writes its mask under
// every setting, but not for 0. For example, dns_flags_aa with value 1 under "all" gives .bits 64
// and the tag AA.
constinit const Handling kFlagRows[] = {
    Flags("vxlan_flags", kVxlanFlags, kAlways, std::nullopt, VxlanFlags),
    Flags("frag_flags", kFragFlags, kFirst),
    Flags("ip_frag_flags", kIpFragFlags, kFirst),
    Flags("lacp_state", kLacpState, kAllGate),
    Flags("dns_flags", kDnsFlags, kAllGate),
    Flags("dns_flags_aa", kDnsFlagsAa, kAllGate, kAaBit),
    Flags("dns_ext_flags", kDnsExtFlags, kAllGate),
    Flags("dns_ext_flag_do", kDnsExtFlagDo, kAllGate, kDoBit),
    Flags("iec104_apci_cntrl_format", kIec104ApciCntrlFormat, kAllGate),
    Flags("mysql_capability_flags", kMysqlCapabilityFlags, kAllGate),
    MethodMask("flowmon_http_method_mask", kFlowmonHttpMethods),

    // NetScaler.
    Flags("netscaler_ruzu_flags", kNetscalerRuzuFlags, kFirst),
    Flags("netscaler_ic_flags", kNetscalerIcFlags, kFirst),
    Flags("netscaler_ic_nostore_flags", kNetscalerIcNostoreFlags, kFirst),
    Flags("netscaler_embed_obj_feo_flags", kNetscalerEmbedObjFeoFlags, kFirst),
    Flags("netscaler_ica_flags", kNetscalerIcaFlags, kFirst),
    Flags("netscaler_access_insight_flags", kNetscalerAccessInsightFlags, kFirst),
    Flags("netscaler_appflow_features", kNetscalerAppflowFeatures, kFirst),
    Flags("netscaler_video_optimize_app_flags", kNetscalerVideoOptimizeAppFlags, kFirst),
    Flags("netscaler_appfw_profile_flags", kNetscalerAppfwProfileFlags, kFirst),
};

}  // namespace

// The span refers to static storage, so callers may keep pointers to the rows.
std::span<const Handling> FlagRows() {
  return kFlagRows;
}

}  // namespace ostrel::decoder::nflow::translate
