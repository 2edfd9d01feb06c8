// The frame's own rows: the default handling and the kinds of the fixed
// NetRuzu layouts.

#include "decoder/enum/iana/iana.h"
#include "decoder/nflow/translate/handlers.h"
#include "decoder/nflow/translate/rows.h"

namespace ostrel::decoder::nflow::translate {
namespace {

namespace iana = enums::iana;
using utils::timeutils::Unit;

constexpr Flag kTcpFlags[] = {
    {0x1, "FIN"},  {0x2, "SYN"},  {0x4, "RST"},  {0x8, "PSH"},  {0x10, "ACK"},
    {0x20, "URG"}, {0x40, "ECE"}, {0x80, "CWR"}, {0x100, "NS"},
};

constinit const Handling kHandlings[] = {
    // The empty kind: the value unchanged under the field's own name.
    Named("", StoreUnchanged),

    // Enumeration labels.
    Label("l4_proto", iana::IPProto, Gate::kNotNone),

    // Addresses and AS numbers.
    {"ip_addr_nonzero", IpAddrNonzero, {".ip.addr"}},
    {"asn", Asn, {".asn", ".org", ".label"}},

    // Text and address formats.
    {"ip_subnet_mask_size", IpSubnetMaskSize, {".ip.subnet.mask_size"}},

    // Ports and interfaces.
    {"l4_port", L4Port, {".id"}},
    {"if_index", IfIndex, {".index", ".name"}},

    // Bytes are already bytes: any value passes unchanged.
    Named("bytes_B", StoreUnchanged),

    // Durations, in the duration precision.
    Named("ticks_ms", Duration, {.unit = Unit::kMs}),

    // Flag lists.
    {"tcp_flags", FlagWord, {".bits", ".tags"}, {}, Gate::kAll, {kTcpFlags, BitsTiming::kAlways}},

    // Type of service.
    {"ip_tos", IpTos, {".ecn.id", ".ecn.name", ".dscp.id", ".dscp.name"}},
};

}  // namespace

std::span<const Handling> Handlings() {
  return kHandlings;
}

}  // namespace ostrel::decoder::nflow::translate
