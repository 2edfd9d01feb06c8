#include "decoder/nflow/decode/keys_more.h"

namespace ostrel::decoder::nflow::decode::handlers {
namespace {

constexpr Key kIpVersionVer = "ip.version.ver";
constexpr Key kIpVersionName = "ip.version.name";

}  // namespace

// The first field that names an address wins, so a later element of the
// same name (a NAT form, a second template field) cannot replace it; the
// first address of the flow that gets this far sets the flow's IP version.
void IpAddr(Record& record, const RawField& field, const Binding& bound, const TranslateSettings&) {
  const nflow::IPAddr* addr = get_if<nflow::IPAddr>(&field.value);
  if (addr == nullptr || record.Contains(bound.keys[0])) return;
  record.Set(bound.keys[0], *addr);
  if (record.Contains(kIpVersionName)) return;
  if (addr->len == 4) {
    record.Set(kIpVersionVer, int64_t{4});
    record.Set(kIpVersionName, Text::Static("IPv4"));
  } else if (addr->len == 16) {
    record.Set(kIpVersionVer, int64_t{6});
    record.Set(kIpVersionName, Text::Static("IPv6"));
  }
}

}  // namespace ostrel::decoder::nflow::decode::handlers
