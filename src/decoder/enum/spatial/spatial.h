#pragma once

// Tables of the "spatial" source that field translation reads. They are declared here and hold no
// rows yet: spatial.cpp is to be generated with their rows.

#include "decoder/enum/enum.h"

namespace ostrel::decoder::enums::spatial {

// Read by the translation kind "crs_code". The reader takes `Label`.
extern const Detail CrsCode;

}  // namespace ostrel::decoder::enums::spatial
