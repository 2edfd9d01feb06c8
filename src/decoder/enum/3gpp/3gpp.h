#pragma once

// Tables of the "3gpp" source that field translation reads. They are declared here and hold no
// rows yet: 3gpp.cpp is to be generated with their rows.

#include "decoder/enum/enum.h"

namespace ostrel::decoder::enums::gpp3 {

// Read by the translation kind "3gpp_gtpv0_resp_cause".
extern const CodeTable GTP0Cause;
// Read by the translation kind "3gpp_gtp0_msg_type".
extern const CodeTable GTP0MsgType;
// Read by the translation kind "3gpp_gtpv1_resp_cause".
extern const CodeTable GTP1Cause;
// Read by the translation kind "3gpp_gtp1_msg_type".
extern const CodeTable GTP1MsgType;
// Read by the translation kind "3gpp_gtpv2_resp_cause".
extern const CodeTable GTP2Cause;
// Read by the translation kind "3gpp_gtp2_msg_type".
extern const CodeTable GTP2MsgType;
// Read by the translation kind "3gpp_gtp_proto_type".
extern const CodeTable GTPProtoType;
// Read by the translation kind "3gpp_rat_type".
extern const CodeTable RatType;
// Read by the translation kind "3gpp_uli".
extern const CodeTable UliType;

}  // namespace ostrel::decoder::enums::gpp3
