#include <string_view>

#include "decoder/nflow/enrich/communityid.h"
#include "decoder/nflow/enrich/enrich_steps.h"

namespace ostrel::decoder::nflow::enrich {
namespace {

constexpr uint64_t kFIN = 0x01;
constexpr uint64_t kPSH = 0x08;
constexpr uint64_t kACK = 0x10;
constexpr uint64_t kURG = 0x20;
constexpr uint64_t kNS = 0x100;

void WriteID(Record& record, Key key, uint16_t seed, const IPAddr& a, const IPAddr& b,
             uint64_t a_port, uint64_t b_port, uint64_t proto) {
  char buffer[kCommunityIDSize];
  const std::string_view id =
      CommunityID(seed, a.Span(), b.Span(), static_cast<uint16_t>(a_port),
                  static_cast<uint16_t>(b_port), static_cast<uint8_t>(proto), buffer);
  if (!id.empty()) record.Set(key, Text(id));
}

void CommunityIDStep(Record& record, uint16_t seed) {
  const IPAddr* src = record.GetAs<IPAddr>("ruzu.src.ip.addr");
  const IPAddr* dst = record.GetAs<IPAddr>("ruzu.dst.ip.addr");
  const uint64_t* proto = record.GetAs<uint64_t>("l4.proto.id");
  if (src == nullptr || dst == nullptr || proto == nullptr) return;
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
  if (sport == nullptr || dport == nullptr) return;
  WriteID(record, "ruzu.community.id", seed, *src, *dst, *sport, *dport, *proto);
}

// All flows between one client and one service of a server share it,
// whatever the client's port.
void ConversationIDStep(Record& record, uint16_t seed) {
  const IPAddr* client = record.GetAs<IPAddr>("ruzu.client.ip.addr");
  const IPAddr* server = record.GetAs<IPAddr>("ruzu.server.ip.addr");
  const uint64_t* proto = record.GetAs<uint64_t>("l4.proto.id");
  const uint64_t* port = record.GetAs<uint64_t>("ruzu.server.l4.port.id");
  if (client == nullptr || server == nullptr || proto == nullptr || port == nullptr) return;
  WriteID(record, "ruzu.conversation.id", seed, *client, *server, 0, *port, *proto);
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

void ApplyFlowIdentifiers(Record& record, const Conf& conf, uint64_t rate) {
  if (conf.EnrichCommunityIDEnable) CommunityIDStep(record, conf.EnrichCommunityIDSeed);
  if (conf.EnrichConversationIDEnable) ConversationIDStep(record, conf.EnrichConversationIDSeed);
  if (const uint64_t* flags = record.GetAs<uint64_t>("tcp.flags.bits")) {
    record.Set("l4.session.established",
               Text::Static(inferSessionEstablishmentFromTCPFlags(*flags, rate)));
  }
}

}  // namespace ostrel::decoder::nflow::enrich
