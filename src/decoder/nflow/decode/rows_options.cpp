// IPv4 options, IPv6 extension headers, TCP options and the words whose bits
// split into named sub-fields.

#include "decoder/enum/iana/iana.h"
#include "decoder/nflow/decode/kinds.h"
#include "decoder/nflow/decode/rows.h"

namespace ostrel::decoder::nflow::decode {
namespace {

namespace iana = enums::iana;

constinit const Handling kOptionRows[] = {
    {"ipv4_options", kinds::Ipv4Options, {".bits", ".tags"}},
    {"ipv6_ext_header", kinds::Ipv6ExtHeader, {".bits", ".tags"}},
    {"tcp_options", kinds::TcpOptions, {".bits", ".tags"}, LabelSource{&iana::TCPOpts, nullptr}},
    {"anonym_flags",
     kinds::AnonymFlags,
     {".bits", ".lor", ".pma", ".sc.id", ".sc.name"},
     LabelSource{&iana::IpfixAnonymSC, nullptr}},
    {"multicast_bits",
     kinds::MulticastBits,
     {".v4.rsvd", ".v6.transient", ".v6.scope.id", ".v6.scope.name"},
     LabelSource{&iana::MCastV6AddrScope, nullptr}},
};

}  // namespace

std::span<const Handling> OptionRows() {
  return kOptionRows;
}

}  // namespace ostrel::decoder::nflow::decode
