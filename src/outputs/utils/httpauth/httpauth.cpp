#include "outputs/utils/httpauth/httpauth.h"

#include <cstdint>

namespace ostrel::outputs::utils::httpauth {

std::string EncodeBase64(std::string_view in) {
  static constexpr std::string_view kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  size_t i = 0;
  for (; i + 2 < in.size(); i += 3) {
    const uint32_t n = (static_cast<uint8_t>(in[i]) << 16) | (static_cast<uint8_t>(in[i + 1]) << 8) |
                       static_cast<uint8_t>(in[i + 2]);
    for (int shift : {18, 12, 6, 0}) out.push_back(kAlphabet[(n >> shift) & 63]);
  }
  if (i < in.size()) {
    uint32_t n = static_cast<uint8_t>(in[i]) << 16;
    if (i + 1 < in.size()) n |= static_cast<uint8_t>(in[i + 1]) << 8;
    out.push_back(kAlphabet[(n >> 18) & 63]);
    out.push_back(kAlphabet[(n >> 12) & 63]);
    out.push_back(i + 1 < in.size() ? kAlphabet[(n >> 6) & 63] : '=');
    out.push_back('=');
  }
  return out;
}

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
