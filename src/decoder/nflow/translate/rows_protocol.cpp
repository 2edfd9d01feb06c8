/*
 * Ties protocol-specific kinds to the handler, key suffixes and label table that translate them,
 * and hands the rows out as one read-only span.
 */
#include "decoder/enum/iana/iana.h"
#include "decoder/enum/sflow/sflow.h"
#include "decoder/nflow/translate/handlers.h"
#include "decoder/nflow/translate/rows.h"

namespace ostrel::decoder::nflow::translate {
namespace {

namespace iana = enums::iana;
namespace sflow = enums::sflow;

constinit const Handling kRows[] = {
    {"coap_code",
     CoapCode,
     {".class.name", ".class.id", ".req.method.name", ".req.method.id", ".resp.code.name",
      ".resp.code.id"}},
    {"dns_class_txt", DnsTxt, {".name"}},
    {"dns_type_txt", DnsTxt, {".name"}},
    Label("dnssec_algo_type", iana::DNSSecAlgo),
    Label("dnssec_digest_type", iana::DNSSecDigest),
    Label("tls_ec_point_format", iana::TLSECPointFormats),
    Label("tls_handshake_type", iana::TLSHandshakeType),
    {"tls_sign_algo", LabelOrUnchanged, {".name", ".id"}, {&iana::TLSSignAlgo}},
    {"tls_version", TlsVersion, {".ver"}},
    {"mysql_error_code", MysqlErrorCode, {".name", ".code"}},
    {"pgsql_error_code", PgsqlErrorCode, {".name", ".code"}},
    {"tds_error_code", Keep, {".code"}},
    {"sflow_host_os_name",
     SflowHostOsName,
     {".family", ".distro"},
     {nullptr, &sflow::HostOsName}},
    {"sflow_if_status", SflowIfStatus, {}, {&sflow::IfStatus}},
};

}  // namespace

// The span views static storage, so bindings may keep pointers to its rows.
std::span<const Handling> ProtocolRows() {
  return kRows;
}

}  // namespace ostrel::decoder::nflow::translate
