/*
 * Turns a credential pair into one header value.
 */
#include "utils/http/auth.h"

namespace ostrel::utils::http {

std::string BasicAuthorization(std::string_view username, std::string_view password) {
  std::string pair(username);
  // Added unconditionally: two empty strings still encode to "Og==".
  pair.push_back(':');
  pair.append(password);
  return "Basic " + EncodeBase64(pair);
}

}  // namespace ostrel::utils::http
