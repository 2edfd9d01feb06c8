#pragma once

// Tables of the "a10" source that field translation reads. They are declared here and hold no rows
// yet: a10.cpp is to be generated with their rows.

#include "decoder/enum/enum.h"

namespace ostrel::decoder::enums::a10 {

// Read by the translation kind "a10_cgn_ruzu_direction".
extern const CodeTable CgnRuzuDirection;
// Read by the translation kind "a10_fw_deny_reset".
extern const CodeTable FwDenyReset;
// Read by the translation kind "a10_tuple_type".
extern const CodeTable TupleType;

}  // namespace ostrel::decoder::enums::a10
