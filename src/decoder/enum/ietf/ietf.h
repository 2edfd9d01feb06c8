#pragma once

// Tables of the "ietf" source that field translation reads. They are declared here and hold no
// rows yet: ietf.cpp is to be generated with their rows.

#include "decoder/enum/enum.h"

namespace ostrel::decoder::enums::ietf {

// Read by the translation kind "bgp_route_valid".
extern const CodeTable BgpRouteValidState;
// Read by the translation kind "coap_content_format".
extern const CodeTable CoapContentFormat;
// Read by the translation kind "coap_type".
extern const CodeTable CoapMsgType;
// Read by the translation kinds "ip_dscp", "ip_tos". The reader takes `Label`.
extern const Detail Dscp;
// Read by the translation kind "ip_forwarding".
extern const CodeTable IPForwarding;
// Read by the translation kind "ntp_leap_indicator".
extern const CodeTable NtpLeapInd;
// Read by the translation kind "ntp_mode".
extern const CodeTable NtpProtoMode;
// Read by the translation kind "ntp_stratum".
extern const CodeTable NtpStratum;
// Read by the translation kind "radius_ingress_filters".
extern const CodeTable RadiusIngressFilters;
// Read by the translation kind "rtcp_xr_conceal_method".
extern const CodeTable RtcpXrConcealMethod;
// Read by the translation kind "slp_function".
extern const CodeTable SlpMsgType;
// Read by the translation kind "truthvalue".
extern const CodeTable SnmpV2TcTruthValue;
// Read by the translation kind "truthvalue_unk_false".
extern const CodeTable SnmpV2TcTruthValueUnkFalse;
// Read by the translation kind "tcp_rto_algo".
extern const CodeTable TCPRtoAlgo;
// Read by the translation kind "ip_tos". The reader takes `Label`.
extern const Detail Ecn;
// Read by the translation kind "ip_prec". The reader takes `Label`.
extern const Detail IPPrec;
// Read by the translation kind "vxlan_gpe_next_proto".
extern const CodeTable VxlanGpeNextProto;
// Read by the translation kind "coap_code".
extern const CodeTable CoapClass;
// Read by the translation kind "coap_code".
extern const CodeTable CoapReqMethod;
// Read by the translation kind "coap_code".
extern const CodeTable CoapRespCode;

}  // namespace ostrel::decoder::enums::ietf
