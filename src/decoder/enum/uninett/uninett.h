#pragma once

// Tables of the "uninett" source that field translation reads. They are declared here and hold no
// rows yet: uninett.cpp is to be generated with their rows.

#include "decoder/enum/enum.h"

namespace ostrel::decoder::enums::uninett {

// Read by the translation kind "uninett_conn_direction".
extern const CodeTable ConnDirection;
// Read by the translation kind "uninett_service".
extern const CodeTable Service;

}  // namespace ostrel::decoder::enums::uninett
