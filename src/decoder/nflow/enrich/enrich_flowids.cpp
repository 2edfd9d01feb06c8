#include <string_view>

#include "decoder/nflow/enrich/communityid.h"
#include "decoder/nflow/enrich/enrich_steps.h"
#include "decoder/nflow/enrich/sha1_short.h"

namespace ostrel::decoder::nflow::enrich {
namespace {

constexpr uint64_t kFIN = 0x01;
constexpr uint64_t kPSH = 0x08;
constexpr uint64_t kACK = 0x10;
constexpr uint64_t kURG = 0x20;
constexpr uint64_t kNS = 0x100;

CommunityIDInput InputOf(uint16_t seed, const IPAddr& a, const IPAddr& b, uint64_t a_port,
                         uint64_t b_port, uint64_t proto) {
  return CommunityIDInputOf(seed, a.Span(), b.Span(), static_cast<uint16_t>(a_port),
                            static_cast<uint16_t>(b_port), static_cast<uint8_t>(proto));
}

// What the Community ID hashes, or nothing when the flow lacks an endpoint,
// the protocol or its ports.
CommunityIDInput CommunityIDStep(const Record& record, uint16_t seed) {
  const IPAddr* src = record.GetAs<IPAddr>("ruzu.src.ip.addr");
  const IPAddr* dst = record.GetAs<IPAddr>("ruzu.dst.ip.addr");
  const uint64_t* proto = record.GetAs<uint64_t>("l4.proto.id");
  if (src == nullptr || dst == nullptr || proto == nullptr) return {};
  const uint64_t* sport;
  const uint64_t* dport;
  // A flow with a source port is read by its ports alone, never as ICMP.
  if (const Value* src_port = record.Get("ruzu.src.l4.port.id")) {
    sport = get_if<uint64_t>(src_port);
    dport = record.GetAs<uint64_t>("ruzu.dst.l4.port.id");
  } else {
    sport = record.GetAs<uint64_t>("icmp.type.id");
    dport = record.GetAs<uint64_t>("icmp.code.id");
  }
  if (sport == nullptr || dport == nullptr) return {};
  return InputOf(seed, *src, *dst, *sport, *dport, *proto);
}

// All flows between one client and one service of a server share it,
// whatever the client's port.
CommunityIDInput ConversationIDStep(const Record& record, uint16_t seed) {
  const IPAddr* client = record.GetAs<IPAddr>("ruzu.client.ip.addr");
  const IPAddr* server = record.GetAs<IPAddr>("ruzu.server.ip.addr");
  const uint64_t* proto = record.GetAs<uint64_t>("l4.proto.id");
  const uint64_t* port = record.GetAs<uint64_t>("ruzu.server.l4.port.id");
  if (client == nullptr || server == nullptr || proto == nullptr || port == nullptr) return {};
  return InputOf(seed, *client, *server, 0, *port, *proto);
}

void WriteID(Record& record, Key key, const uint8_t (&digest)[kSha1Size]) {
  char buffer[kCommunityIDSize];
  record.Set(key, Text(FormatCommunityID(digest, buffer)));
}

}  // namespace

std::string_view inferSessionEstablishmentFromTCPFlags(uint64_t flags, uint64_t rate) {
  if (rate == 0 || flags == 0) return "undetermined";
  if ((flags & (kACK | kFIN | kPSH | kURG | kNS)) != 0) return "true";
  // A sampled flow may have missed the packets that carried the answer.
  if (rate > 1) return "undetermined";
  switch (flags) {
    case 2:
    case 4:
    case 6:
    case 194:
    case 198:
      return "false";
    default:
      return "undetermined";
  }
}

// The hashes below refuse a longer input, leaving their digests unwritten;
// an identifier's input never is one.
static_assert(sizeof(CommunityIDInput::bytes) <= kSha1ShortMax);

void ApplyFlowIdentifiers(Record& record, const Conf& conf, uint64_t rate) {
  // Neither identifier reads what the other writes: both inputs are taken
  // first, and a record that has both hashes them in one pass.
  CommunityIDInput community;
  CommunityIDInput conversation;
  if (conf.EnrichCommunityIDEnable) community = CommunityIDStep(record, conf.EnrichCommunityIDSeed);
  if (conf.EnrichConversationIDEnable) {
    conversation = ConversationIDStep(record, conf.EnrichConversationIDSeed);
  }
  uint8_t community_digest[kSha1Size];
  uint8_t conversation_digest[kSha1Size];
  if (community.size != 0 && conversation.size != 0) {
    Sha1ShortPair(community.span(), conversation.span(), community_digest, conversation_digest);
  } else if (community.size != 0) {
    Sha1Short(community.span(), community_digest);
  } else if (conversation.size != 0) {
    Sha1Short(conversation.span(), conversation_digest);
  }
  if (community.size != 0) WriteID(record, "ruzu.community.id", community_digest);
  if (conversation.size != 0) WriteID(record, "ruzu.conversation.id", conversation_digest);
  if (const uint64_t* flags = record.GetAs<uint64_t>("tcp.flags.bits")) {
    record.Set("l4.session.established",
               Text::Static(inferSessionEstablishmentFromTCPFlags(*flags, rate)));
  }
}

}  // namespace ostrel::decoder::nflow::enrich
