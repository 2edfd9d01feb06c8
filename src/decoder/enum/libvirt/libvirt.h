#pragma once

// Tables of the "libvirt" source that field translation reads. They are declared here and hold no
// rows yet: libvirt.cpp is to be generated with their rows.

#include "decoder/enum/enum.h"

namespace ostrel::decoder::enums::libvirt {

// Read by the translation kind "libvirt_domain_state".
extern const CodeTable DomainState;

}  // namespace ostrel::decoder::enums::libvirt
