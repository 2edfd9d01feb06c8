/*
 * Binds the address, AS-number, BGP community and route-distinguisher kinds to their handlers;
 * three of the rows also carry the IANA AS table.
 */
#include "decoder/enum/iana/iana.h"
#include "decoder/nflow/translate/handlers.h"
#include "decoder/nflow/translate/rows.h"

namespace ostrel::decoder::nflow::translate {
namespace {

namespace iana = enums::iana;

constexpr LabelSource kAsn{nullptr, &iana::Asn};

// A suffix's position becomes its index in Binding::keys, so reordering a list changes which key
// its handler finds there.
constinit const Handling kRows[] = {
    {"ip_addr", IpAddr, {".ip.addr"}},
    {"sflow_asn", SflowAsn, {".asn", ".org", ".label"}, kAsn},
    {"asn_hops", AsnHops, {".asn", ".org", ".label"}, kAsn},
    {"bgp_community", BgpCommunity, {".id", ".name"}},
    {"bgp_communities", BgpCommunities, {".id", ".name"}},
    {"mpls_ip_vpn_route_dist",
     MplsIpVpnRouteDist,
     {".type.id", ".subfield", ".as.asn", ".as.org", ".ip.addr"},
     kAsn},
};

}  // namespace

std::span<const Handling> AddressRows() {
  return kRows;
}

}  // namespace ostrel::decoder::nflow::translate
