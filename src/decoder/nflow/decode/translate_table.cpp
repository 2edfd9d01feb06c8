// The one table from translation kind to handling. A kind that is not here
// is written by the default handling (its value unchanged under the field's
// name); a new kind is one more row.

#include "decoder/enum/iana/iana.h"
#include "decoder/nflow/decode/handling.h"
#include "decoder/nflow/decode/keys.h"

namespace ostrel::decoder::nflow::decode {
namespace {

namespace iana = enums::iana;

constinit const Handling kHandlings[] = {
    // The empty kind: the value unchanged under the field's own name.
    {"", StoreUnchanged, {}},

    // Enumeration labels.
    Label("l4_proto", iana::IPProto, Gate::kNotNone),

    // Addresses and AS numbers.
    {"ip_addr_nonzero", keys::IpAddrNonzero, {".ip.addr"}},
    {"asn", keys::Asn, {".asn", ".org", ".label"}},

    // Text and address formats.
    {"ip_subnet_mask_size", keys::IpSubnetMaskSize, {".ip.subnet.mask_size"}},

    // Ports and interfaces.
    {"l4_port", keys::L4Port, {".id"}},
    {"if_index", keys::IfIndex, {".index", ".name"}},

    // Numeric scaling: written under the field's own name.
    {"bytes_B", keys::BytesB, {}},

    // Durations, in the duration precision.
    {"ticks_ms", keys::TicksMs, {}},

    // Flag lists.
    {"tcp_flags", keys::TcpFlags, {".bits", ".tags"}},

    // Type of service.
    {"ip_tos", keys::IpTos, {".ecn.id", ".ecn.name", ".dscp.id", ".dscp.name"}},
};

}  // namespace

std::span<const Handling> Handlings() {
  return kHandlings;
}

}  // namespace ostrel::decoder::nflow::decode
