#include "utils/http/auth.h"

#include <gtest/gtest.h>

namespace ostrel::utils::http {
namespace {

struct BasicCase {
  std::string_view name;
  std::string_view user, password;
  std::string_view want;
};

TEST(HTTPAuth, BasicAuthorizationEncodesUserColonPassword) {
  const BasicCase cases[] = {
      {"Defaults", "admin", "quelt", "Basic YWRtaW46cXVlbHQ="},
      // Both empty still send a header: the empty user, the colon, nothing.
      {"BothEmpty", "", "", "Basic Og=="},
      {"NoPadding", "ab", "cdef", "Basic YWI6Y2RlZg=="},
      {"ColonInPassword", "u", "p:w", "Basic dTpwOnc="},
      {"HighBytes", "\xc3\xa9", "\xff", "Basic w6k6/w=="},
  };
  for (const BasicCase& c : cases) {
    EXPECT_EQ(BasicAuthorization(c.user, c.password), c.want) << c.name;
  }
}

}  // namespace
}  // namespace ostrel::utils::http
