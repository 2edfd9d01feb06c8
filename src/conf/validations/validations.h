#pragma once

// The extra field rules that settings records use in their rule lists. Each
// passes an empty text (the setting is optional) except `NotEmpty`. Rules
// about texts fail on fields of any other type, except `NotEmpty`, which
// only refuses the empty text.

#include "envconf/envconf.h"

namespace ostrel::conf::validations {

// "ip_if_set": empty, or an IPv4 or IPv6 address text.
extern const envconf::FieldValidation IPIfSet;
// "dir_if_set": empty, or the path of an existing directory.
extern const envconf::FieldValidation DirIfSet;
// "file_if_set": empty, or an existing path that is not a directory.
extern const envconf::FieldValidation FileIfSet;
// "multi_port": empty, or comma-separated base-10 integers (optional sign,
// no blanks) from 0 to 65535.
extern const envconf::FieldValidation MultiPort;
// "not_empty": not the empty text.
extern const envconf::FieldValidation NotEmpty;

}  // namespace ostrel::conf::validations
