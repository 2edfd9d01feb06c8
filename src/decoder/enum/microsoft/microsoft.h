#pragma once

// Tables of the "microsoft" source that field translation reads. They are declared here and hold
// no rows yet: microsoft.cpp is to be generated with their rows.

#include "decoder/enum/enum.h"

namespace ostrel::decoder::enums::microsoft {

// Read by the translation kind "msexch_encrypt".
extern const CodeTable ExchEncrypt;
// Read by the translation kind "smb2_cmd".
extern const CodeTable Smb2Cmd;
// Read by the translation kind "smb_cmd".
extern const CodeTable SmbCmd;
// Read by the translation kind "smb_resource_type".
extern const CodeTable SmbResourceType;
// Read by the translation kind "tds_packet_type".
extern const CodeTable TdsPacketType;
// Read by the translation kind "tds_resp_type".
extern const CodeTable TdsRespType;
// Read by the translation kind "tds_transact_req_type".
extern const CodeTable TdsTransactReqType;

}  // namespace ostrel::decoder::enums::microsoft
