#pragma once

// Tables of the "iec" source that field translation reads. They are declared here and hold no rows
// yet: iec.cpp is to be generated with their rows.

#include "decoder/enum/enum.h"

namespace ostrel::decoder::enums::iec {

// Read by the translation kind "dlms_class".
extern const CodeTable DlmsClass;
// Read by the translation kind "iec104_asdu_type".
extern const CodeTable Iec104AsduType;
// Read by the translation kind "iec104_asdu_cot".
extern const CodeTable Iec104CotType;

}  // namespace ostrel::decoder::enums::iec
