#include "net/userinfo.h"

namespace ostrel::net {

std::string WithoutUserInfo(std::string_view address) {
  // A "://" counts as the scheme's only before the path, the query and the
  // fragment; one inside a query ("?next=http://a@b") is no scheme.
  size_t start = address.find("://");
  if (start == std::string_view::npos || address.find_first_of("/?#") < start) {
    start = 0;
  } else {
    start += 3;
  }
  const size_t end = address.find_first_of("/?#", start);
  const std::string_view authority =
      address.substr(start, end == std::string_view::npos ? address.npos : end - start);
  // A password may hold "@" itself: the host follows the last one.
  const size_t at = authority.rfind('@');
  if (at == std::string_view::npos) return std::string(address);
  std::string out(address.substr(0, start));
  out.append(address.substr(start + at + 1));
  return out;
}

}  // namespace ostrel::net
