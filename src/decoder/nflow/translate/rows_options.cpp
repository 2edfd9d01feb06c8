// IPv4 options, IPv6 extension headers, TCP options and the words whose bits
// split into named sub-fields.

#include "decoder/enum/iana/iana.h"
#include "decoder/nflow/translate/handlers.h"
#include "decoder/nflow/translate/rows.h"

namespace ostrel::decoder::nflow::translate {
namespace {

namespace iana = enums::iana;

// IPv4 options and IPv6 extension headers are numbered from the most
// significant bit of a 32-bit word, so the first option of the registry has
// the mask 0x80000000 and comes last.
constexpr Flag kIpv4Options[] = {
    {0x1, "UMP"},        {0x2, "QS"},           {0x4, "UNKNOWN"},      {0x8, "UNKNOWN"},
    {0x10, "UNKNOWN"},   {0x20, "UNKNOWN"},     {0x40, "EXP"},         {0x80, "UNKNOWN"},
    {0x100, "IMITD"},    {0x200, "EIP"},        {0x400, "TR"},         {0x800, "RTRALT"},
    {0x1000, "ADDEXT"},  {0x2000, "SDB"},       {0x4000, "NSAPA"},     {0x8000, "DPS"},
    {0x10000, "SID"},    {0x20000, "SSR"},      {0x40000, "ZSU"},      {0x80000, "MTUP"},
    {0x100000, "MTUR"},  {0x200000, "FINN"},    {0x400000, "VISA"},    {0x800000, "ENCODE"},
    {0x1000000, "EOOL"}, {0x2000000, "NOP"},    {0x4000000, "SEC"},    {0x8000000, "LSR"},
    {0x10000000, "TS"},  {0x20000000, "E-SEC"}, {0x40000000, "CIPSO"}, {0x80000000, "RR"},
};

constexpr Flag kIpv6ExtHeader[] = {
    {0x10000, "PAY"},    {0x20000, "AH"},     {0x40000, "ESP"},    {0x80000, "MOB"},
    {0x2000000, "FRA1"}, {0x4000000, "RH"},   {0x8000000, "FRA0"}, {0x10000000, "UNK"},
    {0x40000000, "HOP"}, {0x80000000, "DST"},
};

constexpr Handling Options(std::string_view kind, std::span<const Flag> flags) {
  Handling row{kind, FlagWord, {".bits", ".tags"}};
  row.flags = FlagTable{flags, BitsTiming::kAllGate};
  return row;
}

constinit const Handling kOptionRows[] = {
    Options("ipv4_options", kIpv4Options),
    Options("ipv6_ext_header", kIpv6ExtHeader),
    {"tcp_options", TcpOptions, {".bits", ".tags"}, LabelSource{&iana::TCPOpts, nullptr}},
    {"anonym_flags",
     AnonymFlags,
     {".bits", ".lor", ".pma", ".sc.id", ".sc.name"},
     LabelSource{&iana::IpfixAnonymSC, nullptr}},
    {"multicast_bits",
     MulticastBits,
     {".v4.rsvd", ".v6.transient", ".v6.scope.id", ".v6.scope.name"},
     LabelSource{&iana::MCastV6AddrScope, nullptr}},
};

}  // namespace

std::span<const Handling> OptionRows() {
  return kOptionRows;
}

}  // namespace ostrel::decoder::nflow::translate
