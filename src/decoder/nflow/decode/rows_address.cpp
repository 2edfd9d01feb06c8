/*
 * Supplies the translation rows for addresses, AS numbers, BGP communities and MPLS route
 * distinguishers, each pairing a kind with its handler and key suffixes; rows that resolve AS
 * numbers also carry a label source.
 */
#include "decoder/enum/iana/iana.h"
#include "decoder/nflow/decode/keys_more.h"
#include "decoder/nflow/decode/rows_more.h"

namespace ostrel::decoder::nflow::decode {
namespace {

namespace iana = enums::iana;
namespace h = handlers;

constexpr LabelSource kAsn{nullptr, &iana::Asn};

// constinit guarantees initialization before any dynamic initializer runs, so a span over the rows
// is usable even during start-up.
constinit const Handling kRows[] = {
    {"ip_addr", h::IpAddr, {".ip.addr"}},
    {"sflow_asn", h::SflowAsn, {".asn", ".org", ".label"}, kAsn},
    {"asn_hops", h::AsnHops, {".asn", ".org", ".label"}, kAsn},
    {"bgp_community", h::BgpCommunity, {".id", ".name"}},
    {"bgp_communities", h::BgpCommunities, {".id", ".name"}},
    {"mpls_ip_vpn_route_dist",
     h::MplsIpVpnRouteDist,
     {".type.id", ".subfield", ".as.asn", ".as.org", ".ip.addr"},
     kAsn},
};

}  // namespace

std::span<const Handling> AddressRows() {
  return kRows;
}

}  // namespace ostrel::decoder::nflow::decode
