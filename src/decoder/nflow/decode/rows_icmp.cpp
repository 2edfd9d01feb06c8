/*
 * Ties the kinds of ICMP, precedence, forwarding, MPLS and layer-2 fields to the handler that
 * writes them, the suffixes of their record keys and, where one is needed, a label table. The rows
 * are constant data that IcmpRows lends out as a span.
 */
#include "decoder/enum/iana/iana.h"
#include "decoder/enum/ietf/ietf.h"
#include "decoder/nflow/decode/keys_more.h"
#include "decoder/nflow/decode/rows_more.h"

namespace ostrel::decoder::nflow::decode {
namespace {

namespace iana = enums::iana;
namespace ietf = enums::ietf;
namespace h = handlers;

// Suffix i becomes key slot i: a field x of kind icmp4_type_code gets x.code.name in slot 0 and
// x.type.id in slot 3, so the order must match the handler.
constinit const Handling kRows[] = {
    {"icmp4_code", h::KeepAsIs, {".id"}},
    {"icmp6_code", h::KeepAsIs, {".id"}},
    {"icmp4_type_code", h::Icmp4TypeCode, {".code.name", ".type.name", ".code.id", ".type.id"}},
    {"icmp6_type_code", h::Icmp6TypeCode, {".code.name", ".type.name", ".code.id", ".type.id"}},
    Label("ip_prec", ietf::IPPrec),
    {"forwarding_status",
     h::ForwardingStatus,
     {".reason.name", ".status.name", ".reason.id", ".status.id"}},
    {"mpls_label_stack", h::MplsLabelStack, {".s.id", ".exp", ".label.value"}},
    {"layer2_segment_id",
     h::Layer2SegmentId,
     {".encap.type.name", ".encap.type.id"},
     {&iana::IpfixL2OverlayNetEncap}},
    Label("vxlan_gpe_next_proto", ietf::VxlanGpeNextProto),
    {"pwire_cntrl_word",
     h::PwireCntrlWord,
     {".seq_num", ".size", ".frag_flags.bits", ".flags.bits"}},
};

}  // namespace

std::span<const Handling> IcmpRows() {
  return kRows;
}

}  // namespace ostrel::decoder::nflow::decode
