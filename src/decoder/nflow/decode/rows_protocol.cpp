/*
 * Ties CoAP, DNS, TLS, database-error and host-status kinds to handlers, key suffixes and label
 * tables, lent out by ProtocolRows as a span.
 */
#include "decoder/enum/iana/iana.h"
#include "decoder/enum/sflow/sflow.h"
#include "decoder/nflow/decode/keys_more.h"
#include "decoder/nflow/decode/rows_more.h"

namespace ostrel::decoder::nflow::decode {
namespace {

namespace iana = enums::iana;
namespace sflow = enums::sflow;
namespace h = handlers;

// A label source holds a CodeTable pointer, then a Detail pointer. HostOsName goes in the second,
// hence the leading nullptr; a table alone in braces fills the first. A CoAP code has its class in
// the top 3 bits and a detail in the lower 5, so 0x45 is 2.05, a response.
constinit const Handling kRows[] = {
    {"coap_code",
     h::CoapCode,
     {".class.name", ".class.id", ".req.method.name", ".req.method.id", ".resp.code.name",
      ".resp.code.id"}},
    {"dns_class_txt", h::DnsTxt, {".name"}},
    {"dns_type_txt", h::DnsTxt, {".name"}},
    Label("dnssec_algo_type", iana::DNSSecAlgo),
    Label("dnssec_digest_type", iana::DNSSecDigest),
    Label("tls_ec_point_format", iana::TLSECPointFormats),
    Label("tls_handshake_type", iana::TLSHandshakeType),
    {"tls_sign_algo", h::LabelOrUnchanged, {".name", ".id"}, {&iana::TLSSignAlgo}},
    {"tls_version", h::TlsVersion, {".ver"}},
    {"mysql_error_code", h::MysqlErrorCode, {".name", ".code"}},
    {"pgsql_error_code", h::PgsqlErrorCode, {".name", ".code"}},
    {"tds_error_code", h::KeepAsIs, {".code"}},
    {"sflow_host_os_name",
     h::SflowHostOsName,
     {".family", ".distro"},
     {nullptr, &sflow::HostOsName}},
    {"sflow_if_status", h::SflowIfStatus, {}, {&sflow::IfStatus}},
};

}  // namespace

std::span<const Handling> ProtocolRows() {
  return kRows;
}

}  // namespace ostrel::decoder::nflow::decode
