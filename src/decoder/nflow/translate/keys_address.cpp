#include "decoder/enum/iana/iana.h"
#include "decoder/nflow/translate/direct.h"
#include "decoder/nflow/translate/handlers.h"

namespace ostrel::decoder::nflow::translate {
namespace {

// The first field that names an address wins, so a later element of the
// same name (a NAT form, a second template field) cannot replace it; the
// first address of the flow that gets this far sets the flow's IP version.
// An address of another width than 4 or 16 bytes, which no encoder takes,
// is written as its hexadecimal text and says nothing of the version.
template <typename Out>
void WriteAddress(Out& record, const Binding& bound, const IPAddr& addr) {
  if (addr.len != 4 && addr.len != 16) {
    SetUnchanged(record, bound.keys[0], addr);
    return;
  }
  record.Set(bound.keys[0], addr);
  if (!record.Contains(kIpVersionName)) NameIpVersion(record, addr.len == 4);
}

}  // namespace

template <typename Out>
void IpAddr(Out& record, const RawField& field, const Binding& bound, const TranslateSettings&) {
  const nflow::IPAddr* addr = get_if<nflow::IPAddr>(&field.value);
  if (addr == nullptr || record.Contains(bound.keys[0])) return;
  WriteAddress(record, bound, *addr);
}

OSTREL_TRANSLATE_BOTH_FORMS(IpAddr);

template <typename Out>
void IpAddrNonzero(Out& record, const RawField& field, const Binding& bound,
                   const TranslateSettings&) {
  const nflow::IPAddr* addr = get_if<nflow::IPAddr>(&field.value);
  if (addr == nullptr || record.Contains(bound.keys[0]) || Unspecified(*addr)) return;
  WriteAddress(record, bound, *addr);
}

OSTREL_TRANSLATE_BOTH_FORMS(IpAddrNonzero);

template <typename Out>
void Asn(Out& record, const RawField& field, const Binding& bound, const TranslateSettings&) {
  const uint64_t* as = AsUint(field);
  if (as == nullptr || *as == 0) return;
  const std::optional<enums::DetailEntry> entry = enums::iana::Asn.Lookup(*as);
  const std::string_view org = entry ? entry->Detail : std::string_view("unknown");
  record.Set(bound.keys[0], *as);
  record.Set(bound.keys[1], Text::Static(org));
  record.Set(bound.keys[2], NamedCode(org, *as));
}

OSTREL_TRANSLATE_BOTH_FORMS(Asn);

}  // namespace ostrel::decoder::nflow::translate
