#include "outputs/utils/httpauth/httpauth.h"

namespace ostrel::outputs::utils::httpauth {

std::string BasicAuthorization(std::string_view username, std::string_view password) {
  std::string pair(username);
  pair.push_back(':');
  pair.append(password);
  return "Basic " + EncodeBase64(pair);
}

}  // namespace ostrel::outputs::utils::httpauth
