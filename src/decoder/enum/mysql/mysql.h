#pragma once

// Tables of the "mysql" source that field translation reads. They are declared here and hold no
// rows yet: mysql.cpp is to be generated with their rows.

#include "decoder/enum/enum.h"

namespace ostrel::decoder::enums::mysql {

// Key: the MySQL error number in decimal ("1"). Read by the translation kind "mysql_error_code".
extern const TextTable ErrorCode;

}  // namespace ostrel::decoder::enums::mysql
