#include <string_view>

#include "decoder/nflow/enrich/access.h"
#include "decoder/nflow/enrich/communityid.h"
#include "decoder/nflow/enrich/enrich_steps.h"
#include "decoder/nflow/enrich/sha1_short.h"

namespace ostrel::decoder::nflow::enrich {
namespace {

// The bits of a record's TCP flags.
enum TcpFlag : uint64_t {
  kFIN = 0x01,
  kSYN = 0x02,
  kRST = 0x04,
  kPSH = 0x08,
  kACK = 0x10,
  kURG = 0x20,
  kECE = 0x40,
  kCWR = 0x80,
  kNS = 0x100,
};

void InputOf(CommunityIDInput& input, uint16_t seed, const IPAddr& a, const IPAddr& b,
             uint64_t a_port, uint64_t b_port, uint64_t proto) {
  FillCommunityIDInput(input, seed, a.Span(), b.Span(), static_cast<uint16_t>(a_port),
                       static_cast<uint16_t>(b_port), static_cast<uint8_t>(proto));
}

// What the Community ID hashes, into `input`, which stays empty when the
// flow lacks an endpoint, the protocol (`proto`, read once for both
// identifiers) or its ports. The inputs are filled where the pass keeps
// them, never returned: each is 41 bytes.
template <typename A>
void CommunityIDStep(const A& a, uint16_t seed, const uint64_t* proto, CommunityIDInput& input) {
  const IPAddr* src = a.template As<IPAddr>(a.At(Name::kSrcIPAddr));
  const IPAddr* dst = a.template As<IPAddr>(a.At(Name::kDstIPAddr));
  if (src == nullptr || dst == nullptr || proto == nullptr) return;
  const uint64_t* sport;
  const uint64_t* dport;
  // A flow with a source port is read by its ports alone, never as ICMP.
  if (const Value* src_port = a.Get(a.At(Name::kSrcPortID))) {
    sport = get_if<uint64_t>(src_port);
    dport = a.template As<uint64_t>(a.At(Name::kDstPortID));
  } else {
    sport = a.template As<uint64_t>(a.At(Name::kIcmpTypeID));
    dport = a.template As<uint64_t>(a.At(Name::kIcmpCodeID));
  }
  if (sport == nullptr || dport == nullptr) return;
  InputOf(input, seed, *src, *dst, *sport, *dport, *proto);
}

// All flows between one client and one service of a server share it,
// whatever the client's port.
template <typename A>
void ConversationIDStep(const A& a, uint16_t seed, const uint64_t* proto, CommunityIDInput& input) {
  const IPAddr* client = a.template As<IPAddr>(a.At(Name::kClientIPAddr));
  const IPAddr* server = a.template As<IPAddr>(a.At(Name::kServerIPAddr));
  const uint64_t* port = a.template As<uint64_t>(a.At(Name::kServerPortID));
  if (client == nullptr || server == nullptr || proto == nullptr || port == nullptr) return;
  InputOf(input, seed, *client, *server, 0, *port, *proto);
}

// The text is written where the record keeps it: a record's identifiers
// are two of the few texts too long to be inline, so they take their room
// from `texts` where there is one. Inline: a call for each would cost a
// fifth of what it does.
template <typename A>
[[gnu::always_inline]] inline void WriteID(A& a, Name name, const uint8_t (&digest)[kSha1Size],
                                           record::TextPool* texts) {
  const auto fill = [&digest](char* at) { FormatCommunityIDTo(digest, at); };
  a.Set(a.At(name), texts != nullptr ? Text::Build(kCommunityIDSize, fill, *texts)
                                     : Text::Build(kCommunityIDSize, fill));
}

}  // namespace

std::string_view inferSessionEstablishmentFromTCPFlags(uint64_t flags, uint64_t rate) {
  if (rate == 0 || flags == 0) return "undetermined";
  if ((flags & (kACK | kFIN | kPSH | kURG | kNS)) != 0) return "true";
  // A sampled flow may have missed the packets that carried the answer.
  if (rate > 1) return "undetermined";
  switch (flags) {
    case kSYN:
    case kRST:
    case kSYN | kRST:
    case kSYN | kECE | kCWR:
    case kSYN | kRST | kECE | kCWR:
      return "false";
    default:
      return "undetermined";
  }
}

// An identifier's input always fits the one block of its digest.
static_assert(CommunityIDInput::kMost <= kSha1ShortMax);

template <typename A>
void ApplyFlowIdentifiers(A& a, const Conf& conf, uint64_t rate, record::TextPool* texts) {
  // Neither identifier reads what the other writes: both inputs are taken
  // first, and a record that has both hashes them in one pass.
  CommunityIDInput community;
  CommunityIDInput conversation;
  const uint64_t* proto = a.ProtoID();
  if (conf.EnrichCommunityIDEnable) {
    CommunityIDStep(a, conf.EnrichCommunityIDSeed, proto, community);
  }
  if (conf.EnrichConversationIDEnable) {
    ConversationIDStep(a, conf.EnrichConversationIDSeed, proto, conversation);
  }
  uint8_t community_digest[kSha1Size];
  uint8_t conversation_digest[kSha1Size];
  if (community.size != 0 && conversation.size != 0) {
    Sha1PaddedPair(community.bytes, community.size, conversation.bytes, conversation.size,
                   community_digest, conversation_digest);
  } else if (community.size != 0) {
    Sha1Padded(community.bytes, community.size, community_digest);
  } else if (conversation.size != 0) {
    Sha1Padded(conversation.bytes, conversation.size, conversation_digest);
  }
  if (community.size != 0) WriteID(a, Name::kCommunityID, community_digest, texts);
  if (conversation.size != 0) WriteID(a, Name::kConversationID, conversation_digest, texts);
  if (const uint64_t* flags = a.template As<uint64_t>(a.At(Name::kTcpFlags))) {
    a.Set(a.At(Name::kSessionEstablished),
          Text::Static(inferSessionEstablishmentFromTCPFlags(*flags, rate)));
  }
}
template void ApplyFlowIdentifiers(SearchAccess&, const Conf&, uint64_t, record::TextPool*);
template void ApplyFlowIdentifiers(PlannedAccess&, const Conf&, uint64_t, record::TextPool*);

void ApplyFlowIdentifiers(Record& record, const Conf& conf, uint64_t rate) {
  SearchAccess a(record);
  ApplyFlowIdentifiers(a, conf, rate, nullptr);
}

}  // namespace ostrel::decoder::nflow::enrich
