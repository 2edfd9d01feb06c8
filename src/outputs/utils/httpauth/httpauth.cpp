#include "outputs/utils/httpauth/httpauth.h"

namespace ostrel::outputs::utils::httpauth {

// "user:password@" of an address, or empty.
std::string UserInfo(std::string_view address) {
  const size_t scheme = address.find("://");
  if (scheme == std::string_view::npos) return "";
  const std::string_view rest = address.substr(scheme + 3);
  const size_t end = rest.find_first_of("/?#");
  const std::string_view authority = rest.substr(0, end);
  const size_t at = authority.rfind('@');
  if (at == std::string_view::npos) return "";
  return std::string(authority.substr(0, at + 1));
}

std::string RedactUserInfo(std::string text, std::string_view url) {
  const std::string info = UserInfo(url);
  if (info.empty()) return text;
  for (size_t at; (at = text.find(info)) != std::string::npos;) text.replace(at, info.size(), "xxxxx@");
  return text;
}

std::string BasicAuthorization(std::string_view username, std::string_view password) {
  std::string pair(username);
  pair.push_back(':');
  pair.append(password);
  return "Basic " + EncodeBase64(pair);
}

}  // namespace ostrel::outputs::utils::httpauth
