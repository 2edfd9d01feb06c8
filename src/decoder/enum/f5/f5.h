#pragma once

// Tables of the "f5" source that field translation reads. They are declared here and hold no rows
// yet: f5.cpp is to be generated with their rows.

#include "decoder/enum/enum.h"

namespace ostrel::decoder::enums::f5 {

// Read by the translation kind "f5_record_type".
extern const CodeTable RecordType;

}  // namespace ostrel::decoder::enums::f5
