/*
 * Runs WithoutUserInfo over a table of addresses, with and without a scheme, and checks that the
 * user information goes and the rest stays.
 */
#include "net/userinfo.h"

#include <gtest/gtest.h>

#include <string_view>

namespace ostrel::net {
namespace {

struct Case {
  std::string_view name;
  std::string_view address;
  std::string_view want;
};

TEST(WithoutUserInfo, LeavesTheAddressWithoutUserAndPassword) {
  // "p@ss" shows why the last "@" counts: a cut at the first would leave "ss@host:1" and with it
  // part of the password.
  const Case cases[] = {
      {"URL", "http://dave:pw@127.0.0.1:9200/_bulk", "http://127.0.0.1:9200/_bulk"},
      {"HostAndPort", "dave:pw@127.0.0.1:9200", "127.0.0.1:9200"},
      {"UserAlone", "https://dave@[::1]:8088", "https://[::1]:8088"},
      {"AtInThePassword", "http://dave:p@ss@host:1?token=t", "http://host:1?token=t"},
      {"QueryKept", "dave:pw@host:8070?token=t", "host:8070?token=t"},
      {"EmptyPassword", "http://dave:@host", "http://host"},
      // An "@" past the host belongs to the path or the query.
      {"AtInThePath", "http://127.0.0.1:9200/a@b", "http://127.0.0.1:9200/a@b"},
      {"AtInTheQuery", "host:1?mail=a@b", "host:1?mail=a@b"},
      {"SchemeInTheQuery", "host:1/x?next=http://dave:pw@other", "host:1/x?next=http://dave:pw@other"},
      {"NoUserInfo", "http://127.0.0.1:9200", "http://127.0.0.1:9200"},
      {"Bare", "127.0.0.1:9200", "127.0.0.1:9200"},
      {"Empty", "", ""},
  };
  // EXPECT_EQ lets the remaining rows run after a mismatch, and the row's name tells which one
  // failed.
  for (const Case& c : cases) EXPECT_EQ(WithoutUserInfo(c.address), c.want) << c.name;
}

}  // namespace
}  // namespace ostrel::net
