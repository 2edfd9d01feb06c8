#pragma once

// Credentials of the HTTP outputs: the Basic authentication header, and
// keeping the user information of an address out of texts that are logged.

#include <string>
#include <string_view>

#include "utils/base64/base64.h"

namespace ostrel::outputs::utils::httpauth {

// Standard Base64 with "=" padding.
using ::ostrel::utils::base64::EncodeBase64;

// "Basic " and the Base64 of "<username>:<password>"; both may be empty.
std::string BasicAuthorization(std::string_view username, std::string_view password);

// "user:password@" of an absolute address ("http://user:password@host"), or
// empty.
std::string UserInfo(std::string_view address);

// `text` with the user information ("user:password@") of `url` masked.
std::string RedactUserInfo(std::string text, std::string_view url);

}  // namespace ostrel::outputs::utils::httpauth
