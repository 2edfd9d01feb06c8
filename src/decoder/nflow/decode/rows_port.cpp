/*
 * Ties port, application, interface and direction kinds to handlers, key suffixes and label
 * tables; PortRows lends the constant rows out as a span.
 */
#include "decoder/enum/iana/iana.h"
#include "decoder/nflow/decode/keys_more.h"
#include "decoder/nflow/decode/rows_more.h"

namespace ostrel::decoder::nflow::decode {
namespace {

namespace iana = enums::iana;
namespace h = handlers;

// Both cognitix kinds run the same handler, so a change to it reaches both. The app_id and
// biflow_direction rows name a label table here; the others pass none.
constinit const Handling kRows[] = {
    {"tcp_l4_port", h::TcpL4Port, {".id", ".name"}},
    {"udp_l4_port", h::UdpL4Port, {".id", ".name"}},
    {"app_id", h::AppId, {".class.id", ".class.name", ".id"}, {&iana::IpfixClassEngineID}},
    {"cubro_app_id", h::CubroAppId, {".id", ".name"}},
    {"viptela_app_id", h::ViptelaAppId, {".id", ".name"}},
    {"cognitix_dpi_class", h::CognitixDpiClass, {}},
    {"cognitix_dpi_ssl_class", h::CognitixDpiClass, {}},
    {"sflow_netif_format_value", h::SflowNetifFormatValue, {}},
    {"sflow_netif_format_value_expand", h::SflowNetifFormatValueExpand, {}},
    {"biflow_direction", h::BiflowDirection, {".name", ".id"}, {&iana::IpfixBiflowDirection}},
};

}  // namespace

std::span<const Handling> PortRows() {
  return kRows;
}

}  // namespace ostrel::decoder::nflow::decode
