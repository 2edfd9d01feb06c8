#pragma once

// Tables of the "vmware" source that field translation reads. They are declared here and hold no
// rows yet: vmware.cpp is to be generated with their rows.

#include "decoder/enum/enum.h"

namespace ostrel::decoder::enums::vmware {

// Read by the translation kind "vmware_alg_ruzu_type".
extern const CodeTable AlgRuzuType;
// Read by the translation kind "vmware_alg_type".
extern const CodeTable AlgType;
// Read by the translation kind "vmware_ruzu_dir".
extern const CodeTable RuzuDirection;
// Read by the translation kind "vmware_tun_type".
extern const CodeTable TunnelType;
// Read by the translation kind "vmware_sess_flags".
extern const CodeTable SessFlags;
// Read by the translation kind "vmware_vds_iface_attr".
extern const CodeTable VdsIfAttr;

}  // namespace ostrel::decoder::enums::vmware
