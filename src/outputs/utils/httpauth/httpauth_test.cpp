#include "outputs/utils/httpauth/httpauth.h"

#include <gtest/gtest.h>

namespace ostrel::outputs::utils::httpauth {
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

TEST(HTTPAuth, UserInformationOfAnAddressIsMasked) {
  EXPECT_EQ(UserInfo("http://admin:s3cret@127.0.0.1:9200/_bulk"), "admin:s3cret@");
  EXPECT_EQ(UserInfo("http://127.0.0.1:9200/a@b"), "");  // '@' past the host
  EXPECT_EQ(UserInfo("127.0.0.1:9200"), "");
  EXPECT_EQ(RedactUserInfo("Could not connect to http://admin:s3cret@127.0.0.1:1/ (admin:s3cret@)",
                           "http://admin:s3cret@127.0.0.1:1/_bulk"),
            "Could not connect to http://xxxxx@127.0.0.1:1/ (xxxxx@)");
  EXPECT_EQ(RedactUserInfo("plain", "http://127.0.0.1:1"), "plain");
}

}  // namespace
}  // namespace ostrel::outputs::utils::httpauth
