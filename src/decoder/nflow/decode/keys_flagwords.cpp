#include <algorithm>
#include <bit>
#include <optional>
#include <span>
#include <string_view>

#include "decoder/nflow/decode/kinds.h"

namespace ostrel::decoder::nflow::decode::kinds {
namespace {

// When a flag word writes its mask under ".bits".
enum class BitsTiming : uint8_t {
  kFirst,    // under "all", before the value is looked at (also for 0)
  kAllGate,  // under "all", for a non-zero value
  kAlways,   // always, for a non-zero value
};

// How an entry of a flag table tests the word.
enum class Test : uint8_t {
  kAny,   // some bit of the mask is set
  kAll,   // every bit of the mask is set
  kNone,  // no bit of the mask is set
};

// One entry of a flag table. Entries that share a non-zero `group` stand
// next to each other and exclude each other: the first that applies is
// named and the rest of the group is passed over.
struct Flag {
  uint64_t mask;
  std::string_view name;
  Test test = Test::kAny;
  uint8_t group = 0;
};

bool Applies(const Flag& flag, uint64_t value) {
  const uint64_t set = value & flag.mask;
  switch (flag.test) {
    case Test::kAny:
      return set != 0;
    case Test::kAll:
      return set == flag.mask;
    case Test::kNone:
      return set == 0;
  }
  return false;
}

// The names of the entries of `flags` that apply to `value`, in table order.
Strings Names(uint64_t value, std::span<const Flag> flags) {
  Strings names;
  names.reserve(std::min<size_t>(std::popcount(value), flags.size()));
  for (size_t i = 0; i < flags.size(); ++i) {
    const Flag& flag = flags[i];
    if (!Applies(flag, value)) continue;
    names.push_back(Text::Static(flag.name));
    if (flag.group != 0) {
      while (i + 1 < flags.size() && flags[i + 1].group == flag.group) ++i;
    }
  }
  return names;
}

// The flag-list procedure: ".bits" by the timing (the word itself, or
// `fixed_bits` for the kinds that carry one flag of a wider word), then, for
// a non-zero word, ".tags" = the names that apply, possibly none. A value
// that is not an unsigned integer writes nothing. Returns the word when it
// was non-zero and named, so that callers can add their own keys.
const uint64_t* FlagList(Record& record, const RawField& field, const Binding& bound,
                         const TranslateSettings& settings, BitsTiming timing,
                         std::span<const Flag> flags,
                         std::optional<int64_t> fixed_bits = std::nullopt) {
  const uint64_t* value = AsUint(field);
  if (value == nullptr) return nullptr;
  const auto write_bits = [&] {
    if (fixed_bits) {
      record.Set(bound.keys[0], *fixed_bits);
    } else {
      record.Set(bound.keys[0], *value);
    }
  };
  if (timing == BitsTiming::kFirst && settings.keep_all) write_bits();
  if (*value == 0) return nullptr;
  if (timing == BitsTiming::kAlways || (timing == BitsTiming::kAllGate && settings.keep_all)) {
    write_bits();
  }
  record.Set(bound.keys[1], Names(*value, flags));
  return value;
}

// --- Flag tables, each in output order -------------------------------------

constexpr Flag kVxlanFlags[] = {
    {0x1, "OAM"}, {0x2, "BUM Traffic"}, {0x4, "Next Protocol"}, {0x8, "Valid VNI"}};

constexpr Flag kFragFlags[] = {{0x20, "MF"}, {0x40, "DF"}};

// The flag bits of an IPv4 header, shifted down from the top of the
// flags-and-offset word; 0x4 is the reserved bit.
constexpr Flag kIpFragFlags[] = {{0x1, "MF"}, {0x2, "DF"}};

constexpr Flag kLacpState[] = {
    {0x1, "LACP Activity"}, {0x2, "LACP Timeout"},  {0x4, "Aggregation"}, {0x8, "Synchronization"},
    {0x10, "Collecting"},   {0x20, "Distributing"}, {0x40, "Defaulted"},  {0x80, "Expired"},
};

// The DNS header flags shifted so that CD is bit 0.
constexpr Flag kDnsFlags[] = {
    {0x1, "CD"}, {0x2, "AD"}, {0x4, "Z"}, {0x8, "RA"}, {0x10, "RD"}, {0x20, "TC"}, {0x40, "AA"},
};
constexpr Flag kDnsFlagsAa[] = {{0x1, "AA"}};
constexpr Flag kDnsExtFlags[] = {{0x8000, "DO"}};
constexpr Flag kDnsExtFlagDo[] = {{0x1, "DO"}};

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

// IPv4 options and IPv6 extension headers are numbered from the most
// significant bit of a 32-bit word, so the first option of the registry has
// the mask 0x80000000 and comes last.
constexpr Flag kIpv4Options[] = {
    {0x1, "UMP"},        {0x2, "QS"},           {0x4, "UNKNOWN"},      {0x8, "UNKNOWN"},
    {0x10, "UNKNOWN"},   {0x20, "UNKNOWN"},     {0x40, "EXP"},         {0x80, "UNKNOWN"},
    {0x100, "IMITD"},    {0x200, "EIP"},        {0x400, "TR"},         {0x800, "RTRALT"},
    {0x1000, "ADDEXT"},  {0x2000, "SDB"},       {0x4000, "NSAPA"},     {0x8000, "DPS"},
    {0x10000, "SID"},    {0x20000, "SSR"},      {0x40000, "ZSU"},      {0x80000, "MTUP"},
    {0x100000, "MTUR"},  {0x200000, "FINN"},    {0x400000, "VISA"},    {0x800000, "ENCODE"},
    {0x1000000, "EOOL"}, {0x2000000, "NOP"},    {0x4000000, "SEC"},    {0x8000000, "LSR"},
    {0x10000000, "TS"},  {0x20000000, "E-SEC"}, {0x40000000, "CIPSO"}, {0x80000000, "RR"},
};

constexpr Flag kIpv6ExtHeader[] = {
    {0x10000, "PAY"},    {0x20000, "AH"},     {0x40000, "ESP"},    {0x80000, "MOB"},
    {0x2000000, "FRA1"}, {0x4000000, "RH"},   {0x8000000, "FRA0"}, {0x10000000, "UNK"},
    {0x40000000, "HOP"}, {0x80000000, "DST"},
};

// The TCP and HTTP flow flags of a NetScaler. The two HTTP fields are
// alternatives: the version in bits 16 and 17 (both set for HTTP 2.0) and
// the end of the exchange in bits 26 to 28 (all three set for an abort).
constexpr uint8_t kHttpVersion = 1;
constexpr uint8_t kHttpEnd = 2;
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
constexpr int64_t kDoBit = 0x8000;

// The absolute key of the VXLAN version.
constexpr Key kVxlanVersion = "vxlan.version.ver";

}  // namespace

void VxlanFlags(Record& record, const RawField& field, const Binding& bound,
                const TranslateSettings& settings) {
  if (const uint64_t* value =
          FlagList(record, field, bound, settings, BitsTiming::kAlways, kVxlanFlags)) {
    record.Set(kVxlanVersion, (*value & 0x30) >> 4);
  }
}

void FragFlags(Record& record, const RawField& field, const Binding& bound,
               const TranslateSettings& settings) {
  FlagList(record, field, bound, settings, BitsTiming::kFirst, kFragFlags);
}

void IpFragFlags(Record& record, const RawField& field, const Binding& bound,
                 const TranslateSettings& settings) {
  FlagList(record, field, bound, settings, BitsTiming::kFirst, kIpFragFlags);
}

void LacpState(Record& record, const RawField& field, const Binding& bound,
               const TranslateSettings& settings) {
  FlagList(record, field, bound, settings, BitsTiming::kAllGate, kLacpState);
}

void DnsFlags(Record& record, const RawField& field, const Binding& bound,
              const TranslateSettings& settings) {
  FlagList(record, field, bound, settings, BitsTiming::kAllGate, kDnsFlags);
}

void DnsFlagsAa(Record& record, const RawField& field, const Binding& bound,
                const TranslateSettings& settings) {
  FlagList(record, field, bound, settings, BitsTiming::kAllGate, kDnsFlagsAa, kAaBit);
}

void DnsExtFlags(Record& record, const RawField& field, const Binding& bound,
                 const TranslateSettings& settings) {
  FlagList(record, field, bound, settings, BitsTiming::kAllGate, kDnsExtFlags);
}

void DnsExtFlagDo(Record& record, const RawField& field, const Binding& bound,
                  const TranslateSettings& settings) {
  FlagList(record, field, bound, settings, BitsTiming::kAllGate, kDnsExtFlagDo, kDoBit);
}

void Iec104ApciCntrlFormat(Record& record, const RawField& field, const Binding& bound,
                           const TranslateSettings& settings) {
  FlagList(record, field, bound, settings, BitsTiming::kAllGate, kIec104ApciCntrlFormat);
}

void MysqlCapabilityFlags(Record& record, const RawField& field, const Binding& bound,
                          const TranslateSettings& settings) {
  FlagList(record, field, bound, settings, BitsTiming::kAllGate, kMysqlCapabilityFlags);
}

void FlowmonHttpMethodMask(Record& record, const RawField& field, const Binding& bound,
                           const TranslateSettings&) {
  const uint64_t* value = AsUint(field);
  if (value == nullptr) return;
  record.Set(bound.keys[0], *value);
  if (*value == 0) return;
  record.Set(bound.name, Names(*value, kFlowmonHttpMethods));
}

void Ipv4Options(Record& record, const RawField& field, const Binding& bound,
                 const TranslateSettings& settings) {
  FlagList(record, field, bound, settings, BitsTiming::kAllGate, kIpv4Options);
}

void Ipv6ExtHeader(Record& record, const RawField& field, const Binding& bound,
                   const TranslateSettings& settings) {
  FlagList(record, field, bound, settings, BitsTiming::kAllGate, kIpv6ExtHeader);
}

void NetscalerRuzuFlags(Record& record, const RawField& field, const Binding& bound,
                        const TranslateSettings& settings) {
  FlagList(record, field, bound, settings, BitsTiming::kFirst, kNetscalerRuzuFlags);
}

void NetscalerIcFlags(Record& record, const RawField& field, const Binding& bound,
                      const TranslateSettings& settings) {
  FlagList(record, field, bound, settings, BitsTiming::kFirst, kNetscalerIcFlags);
}

void NetscalerIcNostoreFlags(Record& record, const RawField& field, const Binding& bound,
                             const TranslateSettings& settings) {
  FlagList(record, field, bound, settings, BitsTiming::kFirst, kNetscalerIcNostoreFlags);
}

void NetscalerEmbedObjFeoFlags(Record& record, const RawField& field, const Binding& bound,
                               const TranslateSettings& settings) {
  FlagList(record, field, bound, settings, BitsTiming::kFirst, kNetscalerEmbedObjFeoFlags);
}

void NetscalerIcaFlags(Record& record, const RawField& field, const Binding& bound,
                       const TranslateSettings& settings) {
  FlagList(record, field, bound, settings, BitsTiming::kFirst, kNetscalerIcaFlags);
}

void NetscalerAccessInsightFlags(Record& record, const RawField& field, const Binding& bound,
                                 const TranslateSettings& settings) {
  FlagList(record, field, bound, settings, BitsTiming::kFirst, kNetscalerAccessInsightFlags);
}

void NetscalerAppflowFeatures(Record& record, const RawField& field, const Binding& bound,
                              const TranslateSettings& settings) {
  FlagList(record, field, bound, settings, BitsTiming::kFirst, kNetscalerAppflowFeatures);
}

void NetscalerVideoOptimizeAppFlags(Record& record, const RawField& field, const Binding& bound,
                                    const TranslateSettings& settings) {
  FlagList(record, field, bound, settings, BitsTiming::kFirst, kNetscalerVideoOptimizeAppFlags);
}

void NetscalerAppfwProfileFlags(Record& record, const RawField& field, const Binding& bound,
                                const TranslateSettings& settings) {
  FlagList(record, field, bound, settings, BitsTiming::kFirst, kNetscalerAppfwProfileFlags);
}

}  // namespace ostrel::decoder::nflow::decode::kinds
