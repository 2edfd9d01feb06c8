#pragma once

// Tables of the "netscaler" source that field translation reads. They are declared here and hold
// no rows yet: netscaler.cpp is to be generated with their rows.

#include "decoder/enum/enum.h"

namespace ostrel::decoder::enums::netscaler {

// Read by the translation kind "netscaler_appfw_auto_update".
extern const CodeTable AppfwProfileSigAutoUpdate;
// Read by the translation kind "netscaler_auth_type".
extern const CodeTable AuthType;
// Read by the translation kind "netscaler_embed_obj_type".
extern const CodeTable CoEmbedObjType;
// Read by the translation kind "netscaler_db_proto".
extern const CodeTable DbProto;
// Read by the translation kind "netscaler_db_req_type".
extern const CodeTable DbReqType;
// Read by the translation kind "netscaler_ica_access_type".
extern const CodeTable IcaAccessType;
// Read by the translation kind "netscaler_ica_channel_id".
extern const CodeTable IcaChannelID;
// Read by the translation kind "netscaler_ica_client_launcher".
extern const CodeTable IcaClientLauncher;
// Read by the translation kind "netscaler_ica_client_type".
extern const CodeTable IcaClientType;
// Read by the translation kind "netscaler_ica_launch_mechanism".
extern const CodeTable IcaLaunchMechanism;
// Read by the translation kind "netscaler_ica_sess_status".
extern const CodeTable IcaSessionStatus;
// Read by the translation kind "netscaler_ngs_app_type".
extern const CodeTable NgsAppType;
// Read by the translation kind "netscaler_auth_sso_method".
extern const CodeTable SsoAuthMethod;
// Read by the translation kind "netscaler_vpn_sess_logout_mode".
extern const CodeTable VPNSessionLogoutMode;
// Read by the translation kind "netscaler_vpn_sess_mode".
extern const CodeTable VPNSessionMode;
// Read by the translation kind "netscaler_device_type".
extern const CodeTable DeviceTypeOS;
// Read by the translation kind "netscaler_device_type".
extern const CodeTable DeviceTypeBrowser;

}  // namespace ostrel::decoder::enums::netscaler
