#pragma once

// Credentials of the HTTP outputs: the Basic authentication header.

#include <string>
#include <string_view>

#include "utils/base64/base64.h"

namespace ostrel::utils::http {

// Standard Base64 with "=" padding.
using ::ostrel::utils::base64::EncodeBase64;

// "Basic " and the Base64 of "<username>:<password>"; both may be empty.
std::string BasicAuthorization(std::string_view username, std::string_view password);

}  // namespace ostrel::utils::http
