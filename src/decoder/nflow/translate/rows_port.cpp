/*
 * Ties port, application, interface and biflow kinds to their handlers and key suffixes; app_id
 * and biflow_direction also carry an IANA label table. Rows with an empty suffix list leave the
 * choice of keys to the handler. PortRows returns a view of the static array, so nothing is
 * copied.
 */
#include "decoder/enum/iana/iana.h"
#include "decoder/nflow/translate/handlers.h"
#include "decoder/nflow/translate/rows.h"

namespace ostrel::decoder::nflow::translate {
namespace {

namespace iana = enums::iana;

constinit const Handling kRows[] = {
    {"tcp_l4_port", TcpL4Port, {".id", ".name"}},
    {"udp_l4_port", UdpL4Port, {".id", ".name"}},
    {"app_id", AppId, {".class.id", ".class.name", ".id"}, {&iana::IpfixClassEngineID}},
    {"cubro_app_id", CubroAppId, {".id", ".name"}},
    {"viptela_app_id", ViptelaAppId, {".id", ".name"}},
    {"cognitix_dpi_class", CognitixDpiClass, {}},
    {"cognitix_dpi_ssl_class", CognitixDpiClass, {}},
    {"sflow_netif_format_value", SflowNetifFormatValue, {}},
    {"sflow_netif_format_value_expand", SflowNetifFormatValueExpand, {}},
    {"biflow_direction", BiflowDirection, {".name", ".id"}, {&iana::IpfixBiflowDirection}},
};

}  // namespace

std::span<const Handling> PortRows() {
  return kRows;
}

}  // namespace ostrel::decoder::nflow::translate
