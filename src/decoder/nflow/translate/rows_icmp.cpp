/*
 * Ties kinds for ICMP, IP precedence, forwarding status, MPLS, layer 2 segments and control words
 * to the handler that splits or labels the value, with the key suffixes for its parts and, for
 * some, a table of names.
 */
#include "decoder/enum/iana/iana.h"
#include "decoder/enum/ietf/ietf.h"
#include "decoder/nflow/translate/handlers.h"
#include "decoder/nflow/translate/rows.h"

namespace ostrel::decoder::nflow::translate {
namespace {

namespace iana = enums::iana;
namespace ietf = enums::ietf;

constinit const Handling kRows[] = {
    {"icmp4_code", Keep, {".id"}},
    {"icmp6_code", Keep, {".id"}},
    {"icmp4_type_code", Icmp4TypeCode, {".code.name", ".type.name", ".code.id", ".type.id"}},
    {"icmp6_type_code", Icmp6TypeCode, {".code.name", ".type.name", ".code.id", ".type.id"}},
    Label("ip_prec", ietf::IPPrec),
    {"forwarding_status",
     ForwardingStatus,
     {".reason.name", ".status.name", ".reason.id", ".status.id"}},
    {"mpls_label_stack", MplsLabelStack, {".s.id", ".exp", ".label.value"}},
    {"layer2_segment_id",
     Layer2SegmentId,
     {".encap.type.name", ".encap.type.id"},
     {&iana::IpfixL2OverlayNetEncap}},
    Label("vxlan_gpe_next_proto", ietf::VxlanGpeNextProto),
    {"pwire_cntrl_word",
     PwireCntrlWord,
     {".seq_num", ".size", ".frag_flags.bits", ".flags.bits"}},
};

}  // namespace

// The span points into a constant array with static storage, so it stays valid for the whole run.
std::span<const Handling> IcmpRows() {
  return kRows;
}

}  // namespace ostrel::decoder::nflow::translate
