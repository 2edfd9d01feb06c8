#include "decoder/nflow/template/layouts.h"

#include <numeric>
#include <utility>

namespace ostrel::decoder::nflow::templates {
namespace {

// The fields are listed once; Size is always their sum.
Template Layout(std::vector<Field> fields) {
  Template layout;
  layout.Size = std::accumulate(fields.begin(), fields.end(), int64_t{0},
                                [](int64_t sum, const Field& f) { return sum + f.Length; });
  layout.Fields = std::move(fields);
  return layout;
}

Field Skip(uint16_t length) {
  return Field{length, 0, false, "skip", "", "skip", ""};
}

// Header fields are all unsigned; their kinds are never read.
Field H(uint16_t length, std::string_view name) {
  return Field{length, 0, false, "unsigned", name, "", ""};
}

Field R(uint16_t length, std::string_view transform, std::string_view name,
        std::string_view translate, std::string_view enrich) {
  return Field{length, 0, false, transform, name, translate, enrich};
}

std::vector<Field> Nf5HeaderFields() {
  return {H(2, "netflow.flows"),
          H(4, "ruzu.export.sysuptime"),
          H(4, "ruzu.export.timestamp"),
          Skip(4),  // residual nanoseconds
          H(4, "ruzu.seq_num"),
          H(1, "ruzu.export.engine.type.id"),
          H(1, "ruzu.export.engine.id"),
          H(2, "ruzu.sample")};  // 2-bit algorithm, 14-bit interval
}

std::vector<Field> With(std::vector<Field> fields, std::initializer_list<Field> more) {
  fields.insert(fields.end(), more);
  return fields;
}

// Offsets 0 to 35, shared by every flow record from v1 to v7: the
// addresses, the interfaces, the counts, the uptimes and the ports.
std::vector<Field> NfLeading() {
  return {R(4, "ipAddress", "ruzu.src", "ip_addr_nonzero", "ip_addr"),
          R(4, "ipAddress", "ruzu.dst", "ip_addr_nonzero", "ip_addr"),
          R(4, "ipAddress", "ruzu.next_hop", "ip_addr_nonzero", "ip_addr"),
          R(2, "unsigned", "ruzu.in.netif", "if_index", "if_index"),
          R(2, "unsigned", "ruzu.out.netif", "if_index", "if_index"),
          R(4, "unsigned", "ruzu.in.packets", "", ""),
          R(4, "unsigned", "ruzu.in.bytes", "bytes_B", ""),
          R(4, "unsigned", "ruzu.start.sysuptime", "ticks_ms", ""),
          R(4, "unsigned", "ruzu.end.sysuptime", "ticks_ms", ""),
          R(2, "unsigned", "ruzu.src.l4.port", "l4_port", "l4_port"),
          R(2, "unsigned", "ruzu.dst.l4.port", "l4_port", "l4_port")};
}

// Offsets 0 to 45, shared by the v5, v6 and v7 flow records.
std::vector<Field> Nf5Common() {
  return With(
      NfLeading(),
      {Skip(1), R(1, "unsigned", "tcp.flags", "tcp_flags", ""),
       R(1, "unsigned", "l4.proto", "l4_proto", ""), R(1, "unsigned", "ruzu.in.ip", "ip_tos", ""),
       R(2, "unsigned", "ruzu.src.as", "asn", ""), R(2, "unsigned", "ruzu.dst.as", "asn", ""),
       R(1, "unsigned", "ruzu.src", "ip_subnet_mask_size", "ip_subnet_mask_size"),
       R(1, "unsigned", "ruzu.dst", "ip_subnet_mask_size", "ip_subnet_mask_size")});
}

}  // namespace

const Template Nf1Header = Layout(
    {H(2, "netflow.flows"), H(4, "ruzu.export.sysuptime"), H(4, "ruzu.export.timestamp"), Skip(4)});

const Template Nf5Header = Layout(Nf5HeaderFields());
const Template Nf6Header = Layout(Nf5HeaderFields());

const Template Nf7Header =
    Layout({H(2, "netflow.flows"), H(4, "ruzu.export.sysuptime"), H(4, "ruzu.export.timestamp"),
            Skip(4), H(4, "ruzu.seq_num"), Skip(4)});  // reserved

const Template Nf9Header = Layout({Skip(2),  // record count
                                   H(4, "ruzu.export.sysuptime"), H(4, "ruzu.export.timestamp"),
                                   H(4, "ruzu.seq_num"), H(4, "ruzu.meter.observ.domain.id")});

const Template IpfixHeader = Layout({Skip(2),  // message length
                                     H(4, "ruzu.export.timestamp"), H(4, "ruzu.seq_num"),
                                     H(4, "ruzu.meter.observ.domain.id")});

// In v1 the protocol, type-of-service and TCP-flags bytes stand in that
// order; v5 and later put the TCP flags first.
const Template Nf1RuzuRecord =
    Layout(With(NfLeading(), {Skip(2), R(1, "unsigned", "l4.proto", "l4_proto", ""),
                              R(1, "unsigned", "ruzu.in.ip", "ip_tos", ""),
                              R(1, "unsigned", "tcp.flags", "tcp_flags", ""), Skip(7)}));

const Template Nf5RuzuRecord = Layout(With(Nf5Common(), {Skip(2)}));

// Encapsulation sizes and the peer next hop are passed over.
const Template Nf6RuzuRecord = Layout(With(Nf5Common(), {Skip(6)}));

// The 2-byte skip covers the v7 flags word.
const Template Nf7RuzuRecord = Layout(
    With(Nf5Common(),
         {Skip(2), R(4, "ipAddress", "cisco.shortcut_router", "ip_addr_nonzero", "ip_addr")}));

}  // namespace ostrel::decoder::nflow::templates
