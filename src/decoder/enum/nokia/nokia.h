#pragma once

// Tables of the "nokia" source that field translation reads. They are declared here and hold no
// rows yet: nokia.cpp is to be generated with their rows.

#include "decoder/enum/enum.h"

namespace ostrel::decoder::enums::nokia {

// Read by the translation kind "nokia_aa_record_type".
extern const CodeTable AaRecordType;
// Read by the translation kind "nokia_aa_subscriber_tether_state".
extern const CodeTable AaSubscriberTetherState;
// Read by the translation kind "nokia_aa_subscriber_type".
extern const CodeTable AaSubscriberType;
// Read by the translation kind "nokia_anl_congest_state".
extern const CodeTable AnlCongestionState;
// Read by the translation kind "nokia_anl_type".
extern const CodeTable AnlType;
// Read by the translation kind "nokia_device_mfg".
extern const CodeTable DeviceMfg;
// Read by the translation kind "nokia_device_os".
extern const CodeTable DeviceOS;
// Read by the translation kind "nokia_device_type".
extern const CodeTable DeviceType;
// Read by the translation kind "nokia_ip_family".
extern const CodeTable IPFamily;
// Read by the translation kind "nokia_mos_ref".
extern const CodeTable MOSRef;
// Read by the translation kind "nokia_rat_type".
extern const CodeTable RatType;
// Read by the translation kind "nokia_roam_state".
extern const CodeTable RoamState;
// Read by the translation kind "nokia_rt_delay_src".
extern const CodeTable RTDelaySrc;
// Read by the translation kind "nokia_video_scan_mode".
extern const CodeTable VideoScanMode;
// Read by the translation kind "nokia_3gpp_timezone".
extern const CodeTable TimezoneDST;
// Read by the translation kind "nokia_aa_sess_dir".
extern const CodeTable AaSessionDirection;

}  // namespace ostrel::decoder::enums::nokia
