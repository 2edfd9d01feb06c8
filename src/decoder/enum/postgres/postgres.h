#pragma once

// Tables of the "postgres" source that field translation reads. They are declared here and hold no
// rows yet: postgres.cpp is to be generated with their rows.

#include "decoder/enum/enum.h"

namespace ostrel::decoder::enums::postgres {

// Key: a five-character SQLSTATE ("00000"). Read by the translation kind "pgsql_error_code".
extern const TextTable ErrorCode;

}  // namespace ostrel::decoder::enums::postgres
