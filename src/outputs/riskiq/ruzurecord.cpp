/*
 * Turns a flow record into the message to be sent, and the message into bytes at the end of a
 * buffer. fillRuzuRecord gathers the attributes through the getters, which fall back to a second
 * key or a fixed value where the first choice is missing. isPrivateRecord judges the filled
 * message, not the record, so it has to follow the fill. AppendEncoded comes last. Nothing is kept
 * between calls: message and buffer belong to the caller.
 */
#include "outputs/riskiq/ruzurecord.h"

#include <array>
#include <span>

#include "utils/iptext/iptext.h"
#include "utils/iputils/iputils.h"
#include "utils/jsonescape/jsonescape.h"

namespace ostrel::outputs::riskiq {
namespace {

using record::IPAddr;
using record::Key;
using record::Text;

// Using 0 for this would not do, as 0 is HOPOPT.
constexpr uint32_t kUnknownProtocol = 256;  // one above the largest protocol number

// Indexed by Direction.
constexpr std::array<Key, 2> kAddrKeys = {"ruzu.src.ip.addr", "ruzu.dst.ip.addr"};
// getIP uses one index for this table and kAddrKeys, so both must keep the enum's order.
constexpr std::array<Key, 2> kNatKeys = {"ruzu.src.nat.ip.addr", "ruzu.dst.nat.ip.addr"};
constexpr std::array<Key, 2> kPortKeys = {"ruzu.src.l4.port.id", "ruzu.dst.l4.port.id"};
// Indexed by Moment.
constexpr std::array<Key, 2> kTimestampKeys = {"ruzu.start.timestamp", "ruzu.end.timestamp"};
constexpr std::array<Key, 2> kSysuptimeKeys = {"ruzu.start.sysuptime", "ruzu.end.sysuptime"};

struct Protocol {
  std::string_view name;
  uint32_t number;
};
// Spelling and case count: "TCP" gives 6, while "tcp" is not found and ends as 256.
constexpr Protocol kProtocols[] = {
    {"HOPOPT", 0}, {"ICMP", 1},   {"IGMP", 2},       {"TCP", 6},       {"UDP", 17},
    {"DCCP", 33},  {"GRE", 47},   {"IPv6-ICMP", 58}, {"EIGRP", 88},    {"OSPFIGP", 89},
    {"PIM", 103},  {"VRRP", 112}, {"SCTP", 132},     {"UDPLite", 136},
};

// Null means absent or of another type, which lets callers tell a missing value from a stored 0.
const uint64_t* Uint(const Record& record, Key key) {
  return record.GetAs<uint64_t>(key);
}

uint64_t UintOr0(const Record& record, Key key) {
  const uint64_t* value = Uint(record, key);
  return value != nullptr ? *value : 0;
}

// Presence decides, not size: an "in" of 0 beside an "out" of 500 gives 0.
uint64_t InElseOut(const Record& record, Key in, Key out) {
  const uint64_t* value = Uint(record, in);
  return value != nullptr ? *value : UintOr0(record, out);
}

// Only 4- and 16-byte addresses have a text and a network.
bool AppendIfPublic(const Record& record, Key key, std::string& out) {
  const IPAddr* addr = record.GetAs<IPAddr>(key);
  if (addr == nullptr || (addr->len != 4 && addr->len != 16)) return false;
  if (ostrel::utils::iputils::IsPrivate(addr->Span())) return false;
  return ostrel::utils::iptext::AppendIP(out, addr->Span());
}

// Steps over one sequence at a time; a length of 0 marks an invalid one. Empty text is valid.
bool ValidUTF8(std::string_view text) {
  while (!text.empty()) {
    const size_t length = ostrel::utils::jsonescape::Utf8SequenceLength(text);
    if (length == 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

}  // namespace

void getIP(Direction direction, const Record& record, std::string& out) {
  const auto at = static_cast<size_t>(direction);
  // Needed because AppendIfPublic only appends; it also leaves "" when neither address qualifies.
  out.clear();
  if (!AppendIfPublic(record, kAddrKeys[at], out)) AppendIfPublic(record, kNatKeys[at], out);
}

uint32_t getPort(Direction direction, const Record& record) {
  return static_cast<uint32_t>(UintOr0(record, kPortKeys[static_cast<size_t>(direction)]));
}

uint64_t getTimestamp(Moment moment, std::optional<Unit> precision, const Record& record) {
  const auto at = static_cast<size_t>(moment);
  const uint64_t* value = Uint(record, kTimestampKeys[at]);
  // Used only when the timestamp is missing; a timestamp of 0 is still taken.
  if (value == nullptr) value = Uint(record, kSysuptimeKeys[at]);
  if (value == nullptr) return 0;
  return ostrel::utils::timeutils::TimeTicksConv(*value, precision, Unit::kMs);
}

uint32_t getProtocol(const Record& record) {
  // The number wins even if the name disagrees, and an id of 0 counts as present.
  if (const uint64_t* id = Uint(record, "l4.proto.id")) return static_cast<uint32_t>(*id);
  if (const Text* name = record.GetAs<Text>("l4.proto.name")) {
    for (const Protocol& protocol : kProtocols) {
      if (protocol.name == name->view()) return protocol.number;
    }
  }
  return kUnknownProtocol;
}

uint64_t getBytes(const Record& record) {
  return InElseOut(record, "ruzu.in.bytes", "ruzu.out.bytes");
}

uint64_t getPackets(const Record& record) {
  return InElseOut(record, "ruzu.in.packets", "ruzu.out.packets");
}

uint32_t getTCPFlags(const Record& record) {
  return static_cast<uint32_t>(UintOr0(record, "tcp.flags.bits"));
}

std::string_view getCommunityID(const Record& record) {
  const Text* id = record.GetAs<Text>("ruzu.community.id");
  // The view does not own its text, so use it while the record is unchanged.
  return id != nullptr ? id->view() : std::string_view();
}

void fillRuzuRecord(const Record& record, std::optional<Unit> precision, RuzuRecord& message) {
  message.Clear();
  message.set_starttimestamp(getTimestamp(Moment::kStart, precision, record));
  message.set_endtimestamp(getTimestamp(Moment::kEnd, precision, record));
  message.set_bytes(getBytes(record));
  message.set_packets(getPackets(record));
  // Written straight into the message's own string, which avoids a temporary for each address.
  getIP(Direction::kSrc, record, *message.mutable_srcip());
  message.set_srcport(getPort(Direction::kSrc, record));
  getIP(Direction::kDst, record, *message.mutable_dstip());
  message.set_dstport(getPort(Direction::kDst, record));
  message.set_tcpflags(getTCPFlags(record));
  message.set_protocol(getProtocol(record));
  const std::string_view community = getCommunityID(record);
  message.mutable_communityid()->assign(community.data(), community.size());
}

bool isPrivateRecord(const RuzuRecord& message) {
  return message.srcip().empty() && message.dstip().empty();
}

std::expected<void, std::string> AppendEncoded(const RuzuRecord& message, std::string& out) {
  // The addresses are always ASCII; the Community ID comes from the record.
  if (!ValidUTF8(message.communityid())) {
    return std::unexpected("string field communityId contains invalid UTF-8");
  }
  // Also caches the sizes that the serializing call below relies on, so the message must not
  // change in between. With 100 bytes in `out` and a size of 40, the encoding fills bytes 100 to
  // 139.
  const size_t size = message.ByteSizeLong();
  const size_t at = out.size();
  out.resize(at + size);
  message.SerializeWithCachedSizesToArray(reinterpret_cast<uint8_t*>(out.data() + at));
  return {};
}

}  // namespace ostrel::outputs::riskiq
