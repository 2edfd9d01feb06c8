#pragma once

// Tables of the "lancope" source that field translation reads. They are declared here and hold no
// rows yet: lancope.cpp is to be generated with their rows.

#include "decoder/enum/enum.h"

namespace ostrel::decoder::enums::lancope {

// Read by the translation kind "lancope_app_id".
extern const CodeTable App;
// Read by the translation kind "lancope_initiator". The reader takes `Label`.
extern const Detail Initiator;

}  // namespace ostrel::decoder::enums::lancope
