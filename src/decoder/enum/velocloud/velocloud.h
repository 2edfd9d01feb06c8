#pragma once

// Tables of the "velocloud" source that field translation reads. They are declared here and hold
// no rows yet: velocloud.cpp is to be generated with their rows.

#include "decoder/enum/enum.h"

namespace ostrel::decoder::enums::velocloud {

// Read by the translation kind "velocloud_policy_traffic_type".
extern const CodeTable TrafficType;
// Read by the translation kind "velocloud_ruzu_path_type".
extern const CodeTable RuzuPath;
// Read by the translation kind "velocloud_interface_type".
extern const CodeTable InterfaceType;
// Read by the translation kind "velocloud_vc_priority".
extern const CodeTable Priority;
// Read by the translation kind "velocloud_policy_route_type".
extern const CodeTable RouteType;
// Read by the translation kind "velocloud_policy_link_select_type".
extern const CodeTable LinkPolicy;

}  // namespace ostrel::decoder::enums::velocloud
