// Tests of the tables filled from offline copies of the public registries:
// the key sets they must hold exactly, the forms every row must keep, and the
// rows whose labels are fixed whatever the registries say.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "decoder/enum/iana/iana.h"
#include "decoder/enum/table_check.h"

namespace ostrel::decoder::enums::iana {
namespace {

using namespace tablecheck;

// An inclusive run of codes; `step` 2 takes every other code.
struct Span {
  // Both ends belong to the run, so a single code is written with first equal to last, as in
  // {0x006f, 0x006f}.
  uint64_t first;
  // With a step above 1 this end is produced only when it lies a whole number of steps from first.
  // {0x0021, 0x0035, 2} does reach 0x0035, ten steps up, and so gives eleven codes.
  uint64_t last;
  // Must stay above zero, because Expand adds it to move on and would otherwise loop forever. The
  // default of 1 lets plain runs leave it out.
  uint64_t step = 1;
};

// Turns a short list of runs into the full ascending list of codes. Duplicates are kept: if two
// runs overlapped, the shared code would appear twice, and the size check in the key-set tests
// would show it.
std::vector<uint64_t> Expand(std::initializer_list<Span> spans) {
  std::vector<uint64_t> out;
  for (const Span& s : spans) {
    // The end is tested before each push, so a run whose first exceeds its last adds nothing.
    // {0x0001, 0x0005, 2} pushes 1, 3 and 5, then stops at 7.
    for (uint64_t c = s.first; c <= s.last; c += s.step) out.push_back(c);
  }
  // Sorting lets the runs be written in whatever order reads best, while the result can still be
  // compared element by element with a table's rows.
  std::sort(out.begin(), out.end());
  return out;
}

// Collects the codes in stored row order and deliberately does not sort them. Compared with the
// sorted output of Expand, the result therefore checks the table's ascending order and its lack of
// repeated codes as well as its contents.
std::vector<uint64_t> Keys(const CodeTable& table) {
  std::vector<uint64_t> out;
  for (const CodeLabel& row : table.rows()) out.push_back(row.code);
  return out;
}

// Decimal digits without a sign, a leading zero or a blank.
bool IsDecimal(std::string_view s, size_t max_digits = 5) {
  // The single digit "0" passes, while "00" and "0443" fail, so each number has just one accepted
  // spelling. The length limit also keeps the later conversion in ToNumber far from overflow.
  if (s.empty() || s.size() > max_digits || (s.size() > 1 && s[0] == '0')) return false;
  // The explicit range check does not depend on the locale and is well defined for negative char
  // values, which std::isdigit is not.
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Expects text that has already passed IsDecimal, since it checks neither the characters nor
// overflow. "443" builds up as 4, 44, 443. Ten digits, the longest form accepted in these tests,
// still fit easily in 64 bits.
uint64_t ToNumber(std::string_view s) {
  uint64_t n = 0;
  for (char c : s) n = n * 10 + static_cast<uint64_t>(c - '0');
  return n;
}

// ---------------------------------------------------------------- key sets

struct KeySetCase {
  // Shown in failure messages and also used as the key into the map of expected counts, so the two
  // spellings must agree.
  const char* name;
  // Held by reference, so the case reads the table itself and the table must outlive the case.
  const CodeTable& table;
  // Must be in ascending order, which Expand provides, because it is compared position by position
  // with the output of Keys.
  std::vector<uint64_t> want;
};

// Compares each table's codes with a list written out here as runs, so a code that is added,
// dropped, repeated or moved makes the test fail. A deliberate change to a table's keys needs both
// its runs and its count below updated.
TEST(RegistryKeySetTest, CodeTablesHoldExactlyTheirListedKeys) {
  const KeySetCase cases[] = {
      {"TLSCipherSuites", TLSCipherSuites,
       Expand({{0x0000, 0x001B},
               {0x001E, 0x0046},
               {0x0067, 0x006D},
               {0x0084, 0x00C7},
               {0x00FF, 0x00FF},
               {0x1301, 0x1305},
               {0x5600, 0x5600},
               {0xC001, 0xC0B5},
               {0xC100, 0xC106},
               {0xCCA8, 0xCCAE},
               {0xD001, 0xD004}})},
      {"DhcpOption", DhcpOption,
       Expand({{0, 83},
               {85, 95},
               {97, 101},
               {108, 109},
               {112, 114},
               {116, 125},
               {128, 146},
               {150, 159},
               {161, 161},
               {175, 177},
               {208, 213},
               {220, 221},
               {255, 255}})},
      {"Dhcp6OptionCode", Dhcp6OptionCode, Expand({{0, 9}, {11, 34}, {36, 137}, {143, 143}})},
      {"RadiusAttrType", RadiusAttrType,
       Expand({{1, 16}, {18, 20}, {22, 53}, {55, 92}, {94, 190}, {241, 246}})},
      {"AaaCmdCode", AaaCmdCode,
       Expand({{1, 13},
               {21, 34},
               {40, 45},
               {50, 52},
               {254, 255},
               {257, 258},
               {260, 260},
               {262, 262},
               {265, 265},
               {268, 268},
               {271, 272},
               {274, 275},
               {280, 280},
               {282, 288},
               {314, 330},
               {8388608, 8388736},
               {16777214, 16777215}})},
      {"PppDllProto", PppDllProto,
       Expand({{0x0001, 0x0005, 2}, {0x0021, 0x0035, 2}, {0x0039, 0x005d, 2}, {0x0061, 0x0069, 2},
               {0x006f, 0x006f},    {0x0073, 0x0073},    {0x00c1, 0x00c1},    {0x00fb, 0x00fd, 2},
               {0x0201, 0x020d, 2}, {0x0211, 0x0213, 2}, {0x0231, 0x0235, 2}, {0x0281, 0x0289, 2},
               {0x2063, 0x2069, 2}, {0x4001, 0x400b, 2}, {0x4021, 0x4027, 2}, {0x405b, 0x405d, 2},
               {0x8021, 0x802b, 2}, {0x8031, 0x8035, 2}, {0x803d, 0x805d, 2}, {0x806f, 0x806f},
               {0x8073, 0x8073},    {0x80c1, 0x80c1},    {0x80fb, 0x80fd, 2}, {0x8207, 0x820d, 2},
               {0x8235, 0x8235},    {0x8281, 0x8281},    {0x8285, 0x8289, 2}, {0xc021, 0xc02d, 2},
               {0xc05b, 0xc05b},    {0xc081, 0xc081},    {0xc223, 0xc229, 2}, {0xc26f, 0xc26f},
               {0xc281, 0xc283, 2}, {0xc481, 0xc481}})},
      {"Charset", Charset,
       Expand({{3, 106}, {109, 119}, {1000, 1021}, {2000, 2109}, {2250, 2260}})},
  };
  // Totals stated separately from the runs, so a slip in a run is caught as an error in the
  // expectation and not blamed on the table. For Charset the runs give 104 + 11 + 22 + 110 + 11 =
  // 258.
  const std::map<std::string_view, size_t> counts = {
      {"TLSCipherSuites", 350}, {"DhcpOption", 157}, {"Dhcp6OptionCode", 137},
      {"RadiusAttrType", 192},  {"AaaCmdCode", 204}, {"PppDllProto", 133},
      {"Charset", 258}};
  // Both checks are non-fatal, so one bad table does not hide the results of those after it. A
  // case without an entry in counts makes at() throw, which fails the test.
  for (const KeySetCase& c : cases) {
    EXPECT_EQ(c.want.size(), counts.at(c.name)) << c.name << ": the expected list itself";
    EXPECT_EQ(Keys(c.table), c.want) << c.name;
  }
}

// Gathers the port part of the keys that belong to one protocol, as text and not as numbers, so an
// odd spelling such as a leading zero would still show up as a difference.
std::set<std::string> ProtocolPorts(std::string_view proto) {
  std::set<std::string> out;
  for (const TextLabel& row : ServiceNames.rows()) {
    const std::string_view key = ServiceNames.Key(row);
    // The colon must follow the protocol word directly; otherwise a protocol whose name merely
    // begins with the same letters would be counted too.
    if (key.starts_with(proto) && key.substr(proto.size()).starts_with(':')) {
      // The extra 1 skips the colon, so "SCTP:443" yields "443".
      out.emplace(key.substr(proto.size() + 1));
    }
  }
  return out;
}

// Gives the expected ports the same textual form that ProtocolPorts returns. Both sides are sets
// of strings, so they sort alike, with "1021" before "9", and compare without regard to row order.
std::set<std::string> Decimals(const std::vector<uint64_t>& codes) {
  std::set<std::string> out;
  for (uint64_t c : codes) out.insert(std::to_string(c));
  return out;
}

// SCTP and DCCP have few enough ports to list in full. TCP and UDP are instead covered by the
// rules on row form, the highest-port checks and sample rows further down.
TEST(RegistryKeySetTest, SctpAndDccpServiceKeysAreTheListedPorts) {
  const std::vector<uint64_t> sctp =
      Expand({{9, 9},         {20, 22},       {80, 80},       {179, 179},     {443, 443},
              {1021, 1022},   {1167, 1167},   {1720, 1720},   {2049, 2049},   {2225, 2225},
              {2904, 2905},   {2944, 2945},   {3097, 3097},   {3565, 3565},   {3863, 3864},
              {3868, 3868},   {4333, 4333},   {4502, 4502},   {4739, 4740},   {5060, 5061},
              {5090, 5091},   {5215, 5215},   {5445, 5445},   {5672, 5672},   {5675, 5675},
              {5868, 5868},   {5910, 5913},   {6704, 6706},   {6970, 6970},   {7626, 7626},
              {7728, 7728},   {8471, 8471},   {9082, 9082},   {9084, 9084},   {9900, 9902},
              {11997, 11999}, {14001, 14001}, {20049, 20049}, {25471, 25471}, {29118, 29118},
              {29168, 29169}, {30100, 30100}, {36412, 36412}, {36422, 36424}, {36443, 36444},
              {36462, 36462}});
  const std::vector<uint64_t> dccp =
      Expand({{9, 9}, {1021, 1022}, {1113, 1113}, {4556, 4556}, {5004, 5005}, {6514, 6514}});
  // These totals check the lists above before the table is judged by them. They are fatal because
  // a comparison against a wrong list would tell nothing about the table.
  ASSERT_EQ(sctp.size(), 68u);
  ASSERT_EQ(dccp.size(), 8u);
  EXPECT_EQ(ProtocolPorts("SCTP"), Decimals(sctp));
  EXPECT_EQ(ProtocolPorts("DCCP"), Decimals(dccp));
}

// The targets of the operators that code a target plus an action digit.
std::vector<uint64_t> Targets(std::initializer_list<Span> spans) {
  // Works like Expand but always moves by 10 and ignores the span's own step. The gap leaves the
  // last digit free for the caller to add the action.
  std::vector<uint64_t> out;
  for (Span s : spans) {
    // Each last must end in the same digit as its first to be included: {64530, 64550} gives
    // 64530, 64540 and 64550.
    for (uint64_t c = s.first; c <= s.last; c += 10) out.push_back(c);
  }
  return out;
}

// Rebuilds the complete set of expected community keys from the numbering patterns of each
// operator, as "as:value" text. The blocks below do not overlap, so the sizes they contribute add
// up to the total that the test asserts; a new block that repeats a key would add less than its
// own count.
std::set<std::string> StatedCommunityKeys() {
  std::set<std::string> keys;
  // Writes plain decimals without padding, which is the only form the lookup tests accept:
  // "174:10" is found and "174:010" is not.
  auto add = [&keys](uint64_t as, uint64_t value) {
    keys.insert(std::to_string(as) + ":" + std::to_string(value));
  };
  for (uint64_t v : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 666, 65281, 65282, 65283, 65284}) add(65535, v);
  for (auto [as, v] : std::vector<std::pair<uint64_t, uint64_t>>{{513, 11344},
                                                                 {513, 21357},
                                                                 {577, 130},
                                                                 {577, 140},
                                                                 {1239, 66},
                                                                 {1239, 70},
                                                                 {1239, 80},
                                                                 {1239, 90},
                                                                 {1239, 100},
                                                                 {1239, 110},
                                                                 {1270, 80},
                                                                 {1270, 120},
                                                                 {1290, 150},
                                                                 {1290, 999},
                                                                 {2914, 470},
                                                                 {6461, 1001}}) {
    add(as, v);
  }
  // Four AS numbers share one scheme of eleven values, which makes 44 keys.
  for (uint64_t as : {701, 702, 703, 14551}) {
    for (uint64_t v : {1, 2, 3, 20, 30, 80, 90, 100, 110, 120, 9999}) add(as, v);
  }
  for (uint64_t v : {10, 70, 120, 125, 135, 140, 990, 991, 3000, 3001, 3002, 3003}) add(174, v);
  // Each base takes three consecutive values, so 960 gives 174:960, 174:961 and 174:962.
  for (uint64_t base : {940, 950, 960, 970, 980}) {
    for (uint64_t d = 0; d < 3; ++d) add(174, base + d);
  }
  for (uint64_t base : {21000, 21100, 21200, 21300, 21400}) {
    add(174, base);
    add(174, base + 1);
  }
  for (uint64_t v = 22001; v <= 22043; ++v) add(174, v);
  for (uint64_t t :
       Targets({{64520, 64520}, {64530, 64550}, {64570, 64610}, {64630, 64660}, {64680, 64810}})) {
    // In the stated rows the digit 0 to 3 is a number of prepends and 9 means do not announce,
    // which is why 4 to 8 are left out. Target 64530 with digit 1 gives 209:64531, "prepend 209
    // once to ATT 7018". The 27 targets make 135 keys.
    for (uint64_t d : {0, 1, 2, 3, 9}) add(209, t + d);
  }
  // These three targets stop at digit 3 and have no 9, so they cannot join the list above. The
  // stated rows confirm it by expecting no entry for 209:64979.
  for (uint64_t t : {64970, 64980, 64990}) {
    for (uint64_t d = 0; d < 4; ++d) add(209, t + d);
  }
  for (uint64_t v : {0, 70, 80, 90, 209, 888, 999, 41010}) add(209, v);
  for (uint64_t t : Targets({{30000, 30000},
                             {30100, 30100},
                             {30340, 30840},
                             {30860, 30920},
                             {30940, 30940},
                             {30960, 30990},
                             {31470, 32000},
                             {39700, 39750},
                             {39830, 39890},
                             {39950, 39960},
                             {39980, 39980}})) {
    // The runs above hold 135 targets, so this loop alone adds 675 keys, more than half of the
    // whole set.
    for (uint64_t d : {0, 1, 2, 3, 9}) add(1273, t + d);
  }
  for (uint64_t v : {666, 70, 80, 90}) add(1273, v);
  for (uint64_t t :
       Targets({{2000, 2000}, {2520, 2540}, {2560, 2590}, {2630, 2640}, {2690, 2700}, {2730, 2750},
                {2840, 2840}, {2870, 2880}, {5000, 5000}, {5500, 5500}, {5520, 5540}, {5560, 5590},
                {5630, 5630}, {5660, 5660}, {5690, 5700}, {5730, 5740}, {5780, 5780}, {5870, 5880},
                {7000, 7000}, {7540, 7540}, {7560, 7580}, {7690, 7690}, {7740, 7740}, {7840, 7840},
                {7870, 7880}, {7940, 7940}})) {
    // Adds 47 targets times five digits, 235 keys. Target 2520 gives 1299:2520, "Prepend 0x to
    // NTT/2914", up to 1299:2529, "Do NOT announce NTT/2914".
    for (uint64_t d : {0, 1, 2, 3, 9}) add(1299, t + d);
  }
  add(1299, 50);
  add(1299, 150);
  return keys;
}

TEST(RegistryKeySetTest, BgpCommunitiesHoldEveryStatedCodePointAndNoOther) {
  const std::set<std::string> want = StatedCommunityKeys();
  // Checks the generated expectation before it is used. Because the set merges repeats, a mistyped
  // run that collides with another lowers this number.
  ASSERT_EQ(want.size(), 1226u);
  std::set<std::string> have;
  for (const TextLabel& row : BgpCommunities.rows()) have.emplace(BgpCommunities.Key(row));
  // Set equality works in both directions: it reports a key missing from the table as well as one
  // that nobody listed.
  EXPECT_EQ(have, want);
}

// ---------------------------------------------------------------- row forms

// The protocol word of every key is the IPProto label of its protocol.
TEST(RegistryFormTest, EveryServiceNameRowRepeatsItsKeyInTheLabel) {
  // Ties three things together for each service row: the protocol word in the key, the port in the
  // key, and the tail of the label that repeats both. It then checks the length and hyphens of the
  // name that is left.
  std::set<std::string_view> protocols;
  // The words come from the IPProto table and not from literals, so a renamed protocol label there
  // fails here before it breaks keys built from it. The numbers are the IP protocol numbers of
  // TCP, UDP, DCCP and SCTP.
  for (uint64_t proto : {6, 17, 33, 132}) protocols.insert(IPProto.Lookup(proto)->Label);
  EXPECT_EQ(protocols, (std::set<std::string_view>{"TCP", "UDP", "DCCP", "SCTP"}));
  // The only ports allowed above 49151, where the dynamic range begins. They are accepted for TCP
  // alone, so UDP:62078 must stay absent.
  const std::set<uint64_t> high_tcp = {49895, 49896, 49897, 50070, 50470, 50599, 61000, 62078};
  std::map<std::string_view, uint64_t> highest;
  for (const TextLabel& row : ServiceNames.rows()) {
    const std::string_view key = ServiceNames.Key(row);
    const std::string_view label = ServiceNames.Label(row);
    const size_t colon = key.find(':');
    // Has to be fatal: the substr calls below rely on a real colon position, and npos + 1 would
    // wrap to 0.
    ASSERT_NE(colon, std::string_view::npos) << key;
    const std::string_view proto = key.substr(0, colon);
    const std::string_view port = key.substr(colon + 1);
    ASSERT_TRUE(protocols.contains(proto)) << key;
    // Guards ToNumber, which trusts its input. Five digits can still reach 99999, so the range is
    // checked separately after the conversion.
    ASSERT_TRUE(IsDecimal(port)) << key;
    const uint64_t n = ToNumber(port);
    ASSERT_GE(n, 1u) << key;
    ASSERT_LE(n, 65535u) << key;
    if (n > 49151) {
      EXPECT_TRUE(proto == "TCP" && high_tcp.contains(n)) << key;
    }
    // A protocol seen for the first time starts from 0, because operator[] creates a zero entry.
    // The view used as map key compares by content, so the literal "TCP" finds the same entry
    // later.
    highest[proto] = std::max(highest[proto], n);
    // Rebuilds the ending the label must have; for key "TCP:443" it is " (TCP/443)", which leaves
    // "https" as the name.
    const std::string tail = " (" + std::string(proto) + "/" + std::string(port) + ")";
    // Fatal because the next line subtracts the tail's size from the label's size, which would
    // wrap around for a shorter label.
    ASSERT_TRUE(label.ends_with(tail)) << key << " -> " << label;
    const std::string_view name = label.substr(0, label.size() - tail.size());
    EXPECT_GE(name.size(), 2u) << key;
    // The limit is met exactly by "Escale (Newton Dock)", which has 20 characters.
    EXPECT_LE(name.size(), 20u) << key;
    EXPECT_NE(name.front(), '-') << key;
    EXPECT_NE(name.back(), '-') << key;
    EXPECT_EQ(name.find("--"), std::string_view::npos) << key;
  }
  // Pins the highest port of each protocol, so rows lost from the end of a protocol's range are
  // noticed even though the loop above only judges rows that exist.
  EXPECT_EQ(highest["TCP"], 62078u);
  EXPECT_EQ(highest["UDP"], 48653u);
  EXPECT_EQ(highest["SCTP"], 36462u);
  EXPECT_EQ(highest["DCCP"], 6514u);
}

// The exceptions are whole labels, port and protocol included, so an exception covers one row
// only. "Escale (Newton Dock) (UDP/3679)" is listed while its TCP counterpart, "escale
// (TCP/3679)", must pass the ordinary rule.
TEST(RegistryFormTest, ServiceNamesUseLowerCaseSaveTheListedNames) {
  // Names with upper case or other characters; every other name is lower-case
  // letters, digits and hyphens.
  const std::set<std::string_view> exceptions = {"CAIlic (TCP/216)",
                                                 "CAIlic (UDP/216)",
                                                 "tnETOS (TCP/377)",
                                                 "tnETOS (UDP/377)",
                                                 "dsETOS (TCP/378)",
                                                 "dsETOS (UDP/378)",
                                                 "warmspotMgmt (TCP/1074)",
                                                 "warmspotMgmt (UDP/1074)",
                                                 "XSIP-network (TCP/1354)",
                                                 "XSIP-network (UDP/1354)",
                                                 "iRAPP (TCP/4073)",
                                                 "iRAPP (UDP/4073)",
                                                 "MaxumSP (TCP/4179)",
                                                 "MaxumSP (UDP/4179)",
                                                 "prRegister (TCP/4457)",
                                                 "prRegister (UDP/4457)",
                                                 "PS-Server (TCP/7215)",
                                                 "PS-Capture-Pro (TCP/7216)",
                                                 "Escale (Newton Dock) (UDP/3679)",
                                                 "edi_service (UDP/34567)"};
  size_t seen = 0;
  for (const TextLabel& row : ServiceNames.rows()) {
    const std::string_view label = ServiceNames.Label(row);
    if (exceptions.contains(label)) {
      ++seen;
      continue;
    }
    // Searching from the right cuts at the protocol and port part, even if a name itself contains
    // a bracket.
    const std::string_view name = label.substr(0, label.rfind(" ("));
    const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
      return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
    // Needed beside the first test, because all_of accepts an empty name and one made only of
    // digits or hyphens.
    const bool has_letter =
        std::any_of(name.begin(), name.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    EXPECT_TRUE(plain && has_letter) << ServiceNames.Key(row) << " -> " << label;
  }
  // Fails when a listed exception no longer occurs in the table, which keeps the list from
  // collecting stale entries.
  EXPECT_EQ(seen, exceptions.size());
}

// Checks the form of keys and the characters of labels, independently of which communities are
// listed.
TEST(RegistryFormTest, CommunityKeysAreTwoPlainDecimalHalves) {
  for (const TextLabel& row : BgpCommunities.rows()) {
    const std::string_view key = BgpCommunities.Key(row);
    const size_t colon = key.find(':');
    ASSERT_NE(colon, std::string_view::npos) << key;
    EXPECT_TRUE(IsDecimal(key.substr(0, colon)) && IsDecimal(key.substr(colon + 1))) << key;
    // Five digits allow values up to 99999, so the 16-bit limit on the second half needs its own
    // check.
    EXPECT_LE(ToNumber(key.substr(colon + 1)), 65535u) << key;
    for (char c : BgpCommunities.Label(row)) {
      // Labels are limited to letters, digits and the few marks listed. A tab, a quote or a
      // non-ASCII byte is reported with its key.
      const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      std::string_view(" &(),-./:=_").find(c) != std::string_view::npos;
      EXPECT_TRUE(ok) << key << " holds '" << c << "'";
    }
  }
}

// Labels outside the list must be bare lower-case letters and digits. The listed ones are compared
// exactly, including the trailing blank in "concord ", so trimming labels anywhere on the way into
// the table would fail here.
TEST(RegistryFormTest, PenLabelsAreLowerCaseLettersAndDigitsSaveTheListedOnes) {
  // Numbers whose label keeps a blank, "+" or "." as stated.
  const std::map<uint64_t, std::string_view> stated = {{149, "concord "},
                                                       {760, "pandacom "},
                                                       {32849, "activebroadband "},
                                                       {4976, "agent++"},
                                                       {12551, "ce+t"},
                                                       {7800, "premier network"},
                                                       {42868, "association of american railroads"},
                                                       {49267, "government of western australia"}};
  for (const DetailRow& row : Pen.rows()) {
    const DetailEntry e = Pen.Entry(row);
    // The longest listed label, "association of american railroads", has exactly 33 characters.
    EXPECT_LE(e.Label.size(), 33u) << row.code;
    // A listed number is compared in full and then skips the character rule, which its blank, plus
    // sign or similar mark would fail.
    if (auto it = stated.find(row.code); it != stated.end()) {
      EXPECT_EQ(e.Label, it->second) << row.code;
      continue;
    }
    const bool plain = std::all_of(e.Label.begin(), e.Label.end(), [&](char c) {
      // Number 2415 alone may contain a dot; the lambda captures the row to tell it apart.
      return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || (row.code == 2415 && c == '.');
    });
    EXPECT_TRUE(plain) << row.code << " -> \"" << e.Label << "\"";
  }
  // Confirms that the special case for 2415 is still needed. If its label lost the dot, this fails
  // and the exemption can go.
  EXPECT_NE(Pen.Lookup(2415)->Label.find('.'), std::string_view::npos);
}

// The registry of an AS number's block, or "" in the 16-bit range.
std::string_view BlockRegistry(uint64_t as) {
  // Both ends of each range are included. Numbers in the gaps between blocks also give "", for
  // example 131071 and 399839, and the test below uses that to reject them.
  if (as >= 131072 && as <= 146845) return "APNIC";
  if (as >= 196608 && as <= 213403) return "RIPE";
  if (as >= 262144 && as <= 272457) return "LACNIC";
  if (as >= 327683 && as <= 328883) return "AFRINIC";
  // Two separate ranges, so 399839 to 401305 belong to no block and must not appear in the table.
  if ((as >= 393216 && as <= 399838) || (as >= 401306 && as <= 401308)) return "ARIN";
  return "";
}

// The registry suffix of an identifier ("COGC-ARIN" -> "ARIN",
// "ORG-CT1-AP-APNIC" -> "APNIC"), or "" for one without.
std::string_view Suffix(std::string_view ident) {
  for (std::string_view reg : {"-ARIN", "-RIPE", "-APNIC", "-LACNIC", "-AFRINIC"}) {
    // The added 1 drops the hyphen: "COGC-ARIN" has 9 characters and the suffix 5, so the result
    // starts at index 5 and is "ARIN". The returned view points into the caller's text and is
    // valid only as long as that text.
    if (ident.ends_with(reg)) return ident.substr(ident.size() - reg.size() + 1);
  }
  return "";
}

// Sorts each label into one of four forms, each with its own rule: "@del-" with its own number,
// "@family-", the single "AS_TRANS", and identifiers that end in a registry name. Labels starting
// with "@aut-" fall into the last group.
TEST(RegistryFormTest, AsnRowsLieInTheAllowedRangesWithConsistentIdentifiers) {
  // Remembers the detail first seen for each label, so later rows with that label can be compared
  // with it.
  std::map<std::string_view, std::string_view> detail_of;
  for (const DetailRow& row : Asn.rows()) {
    const uint64_t as = row.code;
    const DetailEntry e = Asn.Entry(row);
    // Numbers up to 64495 are allowed without belonging to a block; above that a row must lie in
    // one of the blocks. This rules out 64496 up to 131071, and 0.
    ASSERT_TRUE((as >= 1 && as <= 64495) || !BlockRegistry(as).empty()) << as;
    EXPECT_LE(e.Label.size(), 19u) << as;
    // One identifier, one organisation.
    auto [it, fresh] = detail_of.emplace(e.Label, e.Detail);
    EXPECT_TRUE(fresh || it->second == e.Detail) << as << " " << e.Label;
    if (e.Label.starts_with("@del-")) {
      // The label must contain the row's own number, as in "@del-2497" for AS 2497, and the detail
      // merely repeats it.
      EXPECT_EQ(e.Label, "@del-" + std::to_string(as));
      EXPECT_EQ(e.Detail, e.Label) << as;
    } else if (e.Label.starts_with("@family-")) {
      // Here the detail must differ from the label, as with "@family-6664", whose detail is "China
      // Mobile".
      EXPECT_NE(e.Detail, e.Label) << as;
    } else if (e.Label == "AS_TRANS") {
      // 23456 is the number reserved to stand in for 32-bit AS numbers towards 16-bit speakers.
      // Its label has no registry suffix, so it needs a branch ahead of the suffix check.
      EXPECT_EQ(as, 23456u);
    } else {
      EXPECT_FALSE(Suffix(e.Label).empty()) << as << " " << e.Label;
      // A block's rows carry that block's registry.
      if (!BlockRegistry(as).empty()) {
        EXPECT_EQ(Suffix(e.Label), BlockRegistry(as)) << as;
      }
    }
  }
}

// An "@aut-" label names one AS number on behalf of an organisation and may be shared by several
// rows. AS 1237 carries "@aut-17579-APNIC", so row 17579 must exist with the same label and the
// same detail, "KISTI".
TEST(RegistryFormTest, AutIdentifiersNameAnAsNumberOfTheSameOrganisation) {
  size_t aut = 0;
  for (const DetailRow& row : Asn.rows()) {
    const DetailEntry e = Asn.Entry(row);
    if (!e.Label.starts_with("@aut-")) continue;
    ++aut;
    const std::string_view rest = e.Label.substr(5);
    // Takes the digits up to the next hyphen: "17579-APNIC" gives "17579".
    const std::string_view number = rest.substr(0, rest.find('-'));
    // Ten digits are allowed here because a 32-bit AS number can be that long; the default of five
    // would already refuse 146845.
    ASSERT_TRUE(IsDecimal(number, 10)) << e.Label;
    const std::optional<DetailEntry> named = Asn.Lookup(ToNumber(number));
    // Fatal, since the lines below read through the optional.
    ASSERT_TRUE(named.has_value()) << row.code << " " << e.Label;
    EXPECT_EQ(named->Label, e.Label) << row.code;
    EXPECT_EQ(named->Detail, e.Detail) << row.code;
  }
  // Keeps the test from passing without checking anything, should the "@aut-" prefix vanish from
  // the table.
  EXPECT_GT(aut, 0u);
}

// Checks the spelling of the suite names and that no two codes share one. The two totals at the
// end notice a changed name that still fits the permitted characters.
TEST(RegistryFormTest, TlsSuiteLabelsKeepTheRegistryForm) {
  std::set<std::string_view> labels;
  size_t anon = 0;
  size_t without_with = 0;
  for (const CodeLabel& row : TLSCipherSuites.rows()) {
    const std::string_view label = TLSCipherSuites.Label(row);
    EXPECT_TRUE(label.starts_with("TLS_")) << row.code;
    EXPECT_TRUE(labels.insert(label).second) << "label twice: " << label;
    std::string rest(label);
    if (rest.find("anon") != std::string::npos) {
      ++anon;
      // "anon" is the one lower-case part allowed, so it is raised in a copy before the upper-case
      // check. Only its first occurrence is replaced; a second one would fail the check.
      rest.replace(rest.find("anon"), 4, "ANON");
    }
    EXPECT_TRUE(std::all_of(rest.begin(), rest.end(), [](char c) {
      return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    })) << label;
    // Counts names that do not follow the key exchange, "_WITH_", cipher pattern, such as
    // "TLS_AES_128_GCM_SHA256" and "TLS_EMPTY_RENEGOTIATION_INFO_SCSV".
    if (label.find("_WITH_") == std::string_view::npos) ++without_with;
  }
  EXPECT_EQ(anon, 27u);
  EXPECT_EQ(without_with, 11u);
}

TEST(RegistryFormTest, PppControlProtocolsHaveTheirPartnerInTheTable) {
  for (const CodeLabel& row : PppDllProto.rows()) {
    // PPP protocol numbers have an odd low byte and an even high byte; this line and the next test
    // one bit each. 0xc021 passes, with 0x21 odd and 0xc0 even.
    EXPECT_EQ(row.code % 2, 1u) << row.code;
    EXPECT_EQ((row.code >> 8) % 2, 0u) << row.code;
    EXPECT_LE(row.code, 0xFFFFu) << row.code;
    // The bounds cover the control protocols that sit 0x8000 above their network protocol: 0x8021
    // needs 0x0021 and 0x8289 needs 0x0289. Codes from 0xc021 up are outside, as many have no such
    // partner; 0xc223 would ask for 0x4223, which the table does not hold.
    if (row.code >= 0x8021 && row.code <= 0x8289) {
      EXPECT_TRUE(PppDllProto.Contains(row.code - 0x8000)) << std::hex << row.code;
    }
  }
}

// ---------------------------------------------------------------- stated rows

TEST(RegistryStatedRowTest, TextKeysMatchExactly) {
  // Cases with kNone expect no entry. They show that keys are matched literally: a lower-case
  // protocol, a leading zero, a blank on either side or a slash in place of the colon must all
  // miss.
  const TextCase cases[] = {
      {"ServiceNames", ServiceNames, "TCP:443", "https (TCP/443)"},
      {"ServiceNames", ServiceNames, "tcp:443", kNone},
      {"ServiceNames", ServiceNames, "TCP:0443", kNone},
      {"ServiceNames", ServiceNames, "TCP: 443", kNone},
      {"ServiceNames", ServiceNames, "TCP:443 ", kNone},
      {"ServiceNames", ServiceNames, "UDP:62078", kNone},
      {"ServiceNames", ServiceNames, "TCP:62078", "apple-lockdownd (TCP/62078)"},
      {"ServiceNames", ServiceNames, "TCP:49000", "matahari (TCP/49000)"},
      {"ServiceNames", ServiceNames, "UDP:48653", "robotraconteur (UDP/48653)"},
      {"ServiceNames", ServiceNames, "SCTP:36462", "xw-control (SCTP/36462)"},
      {"ServiceNames", ServiceNames, "DCCP:6514", "syslog-tls (DCCP/6514)"},
      {"ServiceNames", ServiceNames, "TCP:53", "dns (TCP/53)"},
      {"ServiceNames", ServiceNames, "UDP:6063", "x11 (UDP/6063)"},
      {"ServiceNames", ServiceNames, "IPv6-ICMP:53", kNone},
      {"ServiceNames", ServiceNames, "UDP:443", "https (UDP/443)"},
      {"ServiceNames", ServiceNames, "SCTP:443", "https (SCTP/443)"},
      {"ServiceNames", ServiceNames, "DCCP:443", kNone},
      {"ServiceNames", ServiceNames, "TCP:0", kNone},
      {"ServiceNames", ServiceNames, "TCP/443", kNone},
      {"ServiceNames", ServiceNames, "UDP:3679", "Escale (Newton Dock) (UDP/3679)"},
      {"ServiceNames", ServiceNames, "TCP:3679", "escale (TCP/3679)"},
      {"ServiceNames", ServiceNames, "TCP:465", "smtps (TCP/465)"},
      {"ServiceNames", ServiceNames, "UDP:465", "igmpv3lite (UDP/465)"},
      {"ServiceNames", ServiceNames, "TCP:514", "shell (TCP/514)"},
      {"ServiceNames", ServiceNames, "UDP:514", "syslog (UDP/514)"},
      {"ServiceNames", ServiceNames, "UDP:2055", "netflow (UDP/2055)"},
      {"ServiceNames", ServiceNames, "UDP:34567", "edi_service (UDP/34567)"},
      {"ServiceNames", ServiceNames, "IPv6-ICMP:0", kNone},
      {"BgpCommunities", BgpCommunities, "174:10", "Set customer route local preference to 10"},
      {"BgpCommunities", BgpCommunities, "174:22021", "Croatia (locally Hrvatska)"},
      {"BgpCommunities", BgpCommunities, "65535:65281", "NO_EXPORT"},
      {"BgpCommunities", BgpCommunities, "1299:2520", "Prepend 0x to NTT/2914"},
      {"BgpCommunities", BgpCommunities, "1299:5520", "Prepend 0x to NTT/2914"},
      {"BgpCommunities", BgpCommunities, "1299:2529", "Do NOT announce NTT/2914"},
      {"BgpCommunities", BgpCommunities, "1273:31961", "Prepend 1x to Telia AS1299"},
      {"BgpCommunities", BgpCommunities, "209:64531", "prepend 209 once to ATT 7018"},
      {"BgpCommunities", BgpCommunities, "209:64971", "prepend once to EST peers"},
      {"BgpCommunities", BgpCommunities, "14551:1", "prepend the Verizon AS 14551 one time"},
      {"BgpCommunities", BgpCommunities, "209:64979", kNone},
      {"BgpCommunities", BgpCommunities, "209:64560", kNone},
      {"BgpCommunities", BgpCommunities, "3356:100", kNone},
      {"BgpCommunities", BgpCommunities, "0:0", kNone},
      {"BgpCommunities", BgpCommunities, "174:010", kNone},
      {"BgpCommunities", BgpCommunities, " 174:10", kNone},
      {"BgpCommunities", BgpCommunities, "65535:666", "BLACKHOLE"},
      {"BgpCommunities", BgpCommunities, "703:9999",
       "blackhole the route at Verizon network edge devices"},
      {"BgpCommunities", BgpCommunities, "174:962",
       "Set localpref to 10 upon entering AP Region from other regions of the Cogent backbone"},
      {"BgpCommunities", BgpCommunities, "174:10 ", kNone},
  };
  // FailedCases is expected to give back an empty text, so whatever it does return appears in the
  // failure message.
  EXPECT_EQ(tablecheck::FailedCases(cases), "");
  // Two different targets may carry the same wording, so equal labels under different keys are
  // intended. That both keys exist is established by the key-set test.
  EXPECT_EQ(BgpCommunities.Lookup("1273:39710"), BgpCommunities.Lookup("1273:39740"));
}

TEST(RegistryStatedRowTest, AppleFacetimeRunNamesEveryPortOfItsOwn) {
  // Covers the 20 UDP ports from 3478 to 3497. The expected label is rebuilt for each, so a row
  // that copied its neighbour's port number would fail.
  for (int port = 3478; port <= 3497; ++port) {
    const std::string key = "UDP:" + std::to_string(port);
    EXPECT_EQ(ServiceNames.Lookup(key), "apple-facetime (UDP/" + std::to_string(port) + ")") << key;
  }
}

TEST(RegistryStatedRowTest, DetailTablesKeepTheStatedRows) {
  // Rows with a fifth value state the detail as well as the label; those without state only the
  // label. Many numbers sit at the edges of the allowed ranges, such as 64495 and 64496, or 401308
  // and 401309, so a range that grows or shrinks by one is noticed.
  const DetailCase cases[] = {
      {"Asn", Asn, 23456, "AS_TRANS", "AS_TRANS"},
      {"Asn", Asn, 174, "COGC-ARIN", "Cogent Communications"},
      {"Asn", Asn, 3356, "LPL-141-ARIN", "Level 3 Parent, LLC"},
      {"Asn", Asn, 17579, "@aut-17579-APNIC", "KISTI"},
      {"Asn", Asn, 9231, "@family-6664", "China Mobile"},
      {"Asn", Asn, 6664, "ORG-IA34-RIPE", "Telecom Italia S.p.A."},
      {"Asn", Asn, 64495, "ORG-TB89-RIPE"},
      {"Asn", Asn, 213403, "ORG-KL259-RIPE", "Kairos Ltd."},
      {"Asn", Asn, 146845, "@aut-146845-APNIC",
       "Shanghai Longjing Information Technology Co., Ltd"},
      {"Asn", Asn, 272457, "@aut-272457-LACNIC"},
      {"Asn", Asn, 328883, "ORG-DTBK1-AFRINIC", "Diamond Trust Bank Kenya Limited"},
      {"Asn", Asn, 64512, kNone},
      {"Asn", Asn, 64496, kNone},
      {"Asn", Asn, 399839, kNone},
      {"Asn", Asn, 4200000000, kNone},
      {"Asn", Asn, 15169, "GOGL-ARIN", "Google LLC"},
      {"Asn", Asn, 36040, "GOGL-ARIN", "Google LLC"},
      {"Asn", Asn, 2497, "@del-2497", "@del-2497"},
      {"Asn", Asn, 1237, "@aut-17579-APNIC", "KISTI"},
      {"Asn", Asn, 131072, "ORG-ARAD1-AP-APNIC", "APNIC Research and Development"},
      {"Asn", Asn, 401308, "NAL-110-ARIN", "Nomad Air, LLC"},
      {"Asn", Asn, 0, kNone},
      {"Asn", Asn, 65535, kNone},
      {"Asn", Asn, 131071, kNone},
      {"Asn", Asn, 401309, kNone},
      {"Asn", Asn, 4294967295, kNone},
      {"Pen", Pen, 149, "concord "},
      {"Pen", Pen, 760, "pandacom "},
      {"Pen", Pen, 0, "iana", "IANA"},
      // The label "dovrinka" of enterprise 35566 is fixed; its display name is ours.
      {"Pen", Pen, 35566, "dovrinka"},
      {"Pen", Pen, 8072, "netsnmp", "net-snmp"},
      {"Pen", Pen, 56351, "vaf", "vaf co."},
      {"Pen", Pen, 56507, kNone},
      {"Pen", Pen, 8, kNone},
      {"Pen", Pen, 1000, "iana", "Internet Assigned Numbers Authority"},
      {"Pen", Pen, 9, "cisco", "Cisco"},
      {"Pen", Pen, 53683, "cisco", "Cisco"},
      {"Pen", Pen, 26484, "cisco", "Cisco (Arch Rock)"},
      {"Pen", Pen, 5951, "citrix", "Netscaler"},
      {"Pen", Pen, 56506, "antrea", "Antrea"},
      {"Pen", Pen, 13, kNone},
  };
  EXPECT_EQ(tablecheck::FailedCases(cases), "");
  // The Pen keys are not listed in full in these tests, so the total stands in for that: a row
  // gained or lost fails here even if no stated row is touched.
  EXPECT_EQ(Pen.size(), 2375u);
}

TEST(RegistryStatedRowTest, CodeTablesKeepTheStatedRows) {
  // Mixes first and last codes of runs with codes just outside them. 0x1002F is 0x002F plus
  // 0x10000, so a lookup that cut the code to 16 bits would wrongly find
  // "TLS_RSA_WITH_AES_128_CBC_SHA". Trailing blanks, as in "NAS-Reboot-Response ", are part of the
  // expected label.
  const CodeCase cases[] = {
      {"TLSCipherSuites", TLSCipherSuites, 0x002F, "TLS_RSA_WITH_AES_128_CBC_SHA"},
      {"TLSCipherSuites", TLSCipherSuites, 0xC02F, "TLS_ECDHE_RSA_WITH_AES_128_GCM_SHA256"},
      {"TLSCipherSuites", TLSCipherSuites, 0x1301, "TLS_AES_128_GCM_SHA256"},
      {"TLSCipherSuites", TLSCipherSuites, 0xD004, "TLS_ECDHE_PSK_WITH_AES_128_CCM_SHA256"},
      {"TLSCipherSuites", TLSCipherSuites, 0xD005, kNone},
      {"TLSCipherSuites", TLSCipherSuites, 0x0A0A, kNone},
      {"TLSCipherSuites", TLSCipherSuites, 0x1002F, kNone},
      {"TLSCipherSuites", TLSCipherSuites, 255, "TLS_EMPTY_RENEGOTIATION_INFO_SCSV"},
      {"TLSCipherSuites", TLSCipherSuites, 0x001C, kNone},
      {"DhcpOption", DhcpOption, 128, "TFTP Server"},
      {"DhcpOption", DhcpOption, 150, "TFTP Server"},
      {"DhcpOption", DhcpOption, 151, "status-code"},
      {"DhcpOption", DhcpOption, 0, "Pad"},
      {"DhcpOption", DhcpOption, 255, "End"},
      {"DhcpOption", DhcpOption, 84, kNone},
      {"DhcpOption", DhcpOption, 96, kNone},
      {"DhcpOption", DhcpOption, 160, kNone},
      {"DhcpOption", DhcpOption, 254, kNone},
      {"Dhcp6OptionCode", Dhcp6OptionCode, 143, "OPTION-IPv6_Address-ANDSF"},
      {"Dhcp6OptionCode", Dhcp6OptionCode, 3, "IA_NA"},
      {"Dhcp6OptionCode", Dhcp6OptionCode, 10, kNone},
      {"Dhcp6OptionCode", Dhcp6OptionCode, 35, kNone},
      {"Dhcp6OptionCode", Dhcp6OptionCode, 138, kNone},
      {"Dhcp6OptionCode", Dhcp6OptionCode, 144, kNone},
      {"RadiusAttrType", RadiusAttrType, 50, "Acct-Multi-Session-Id "},
      {"RadiusAttrType", RadiusAttrType, 101, "Error-Cause Attribute"},
      {"RadiusAttrType", RadiusAttrType, 190, "WLAN-RF-Band"},
      {"RadiusAttrType", RadiusAttrType, 246, "Extended-Attribute-6"},
      {"RadiusAttrType", RadiusAttrType, 17, kNone},
      {"RadiusAttrType", RadiusAttrType, 191, kNone},
      {"RadiusAttrType", RadiusAttrType, 247, kNone},
      {"AaaCmdCode", AaaCmdCode, 27, "NAS-Reboot-Response "},
      {"AaaCmdCode", AaaCmdCode, 257, "CER/CEA"},
      {"AaaCmdCode", AaaCmdCode, 330, "NAT-Control (NCR/NCA)"},
      {"AaaCmdCode", AaaCmdCode, 8388608, "WIMAX-HRPD-SFF"},
      {"AaaCmdCode", AaaCmdCode, 8388736, "Event-Reporting (ERR/ERA)"},
      {"AaaCmdCode", AaaCmdCode, 16777215, "Experimental"},
      {"AaaCmdCode", AaaCmdCode, 16777213, kNone},
      {"AaaCmdCode", AaaCmdCode, 256, kNone},
      {"AaaCmdCode", AaaCmdCode, 8388737, kNone},
      {"AaaCmdCode", AaaCmdCode, 16777214, "Experimental"},
      {"PppDllProto", PppDllProto, 0x0021, "IPv4"},
      {"PppDllProto", PppDllProto, 0x8021, "Internet Protocol Control Protocol"},
      {"PppDllProto", PppDllProto, 0x0213, "OSCP"},
      {"PppDllProto", PppDllProto, 0xc481, "Proprietary Node ID Authentication Protocol"},
      {"PppDllProto", PppDllProto, 0x0211, "OSCP"},
      {"PppDllProto", PppDllProto, 0x0020, kNone},
      {"Charset", Charset, 106, "UTF-8"},
      {"Charset", Charset, 19, "Extended_UNIX_Code_Fixed_Width_for_Japanese"},
      {"Charset", Charset, 2260, "CP50220"},
      {"Charset", Charset, 107, kNone},
      {"Charset", Charset, 108, kNone},
  };
  EXPECT_EQ(tablecheck::FailedCases(cases), "");
}

}  // namespace
}  // namespace ostrel::decoder::enums::iana
