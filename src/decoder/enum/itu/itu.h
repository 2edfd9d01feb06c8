#pragma once

// Tables of the "itu" source that field translation reads. They are declared here and hold no rows
// yet: itu.cpp is to be generated with their rows.

#include "decoder/enum/enum.h"

namespace ostrel::decoder::enums::itu {

// Read by the translation kind "3gpp_mcc". The reader takes `Detail`.
extern const Detail Mcc;

}  // namespace ostrel::decoder::enums::itu
