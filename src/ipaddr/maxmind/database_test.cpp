#include "ipaddr/maxmind/database.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "testing/mmdb.h"
#include "testing/temp_dir.h"

namespace ostrel::ipaddr::maxmind {
namespace {

namespace mmdb = ostrel::testing::mmdb;
using ::testing::HasSubstr;

struct OpenCase {
  std::string name;
  std::string type;  // of a database written for the case; empty: `bytes` as they are
  std::string bytes;
  bool ok;
  std::string reason;  // a part of the error
  bool asn = false, city = false;
};

class DatabaseOpen : public ::testing::TestWithParam<OpenCase> {};

TEST_P(DatabaseOpen, KnowsTheTypeItDeclares) {
  const OpenCase& c = GetParam();
  ostrel::testing::TempDir dir;
  const std::string path = dir / "db.mmdb";
  if (!c.type.empty()) {
    mmdb::WriteFile(path, {c.type},
                    {{"81.2.69.0/24", mmdb::Map{{"autonomous_system_number", uint32_t{1}}}}});
  } else if (c.name != "Missing") {
    std::ofstream(path, std::ios::binary) << c.bytes;
  }
  auto db = Database::Open(path);
  ASSERT_EQ(db.has_value(), c.ok) << (db ? "" : db.error());
  if (!db) {
    EXPECT_THAT(db.error(), HasSubstr(path + ": "));
    EXPECT_THAT(db.error(), HasSubstr(c.reason));
    return;
  }
  EXPECT_EQ((*db)->kind().type, c.type);
  EXPECT_EQ((*db)->kind().asn, c.asn);
  EXPECT_EQ((*db)->kind().city, c.city);
}

INSTANTIATE_TEST_SUITE_P(
    Maxmind, DatabaseOpen,
    ::testing::Values(
        OpenCase{"Asn", "GeoLite2-ASN", "", true, "", true, false},
        OpenCase{"Isp", "GeoIP2-ISP", "", true, "", true, false},
        OpenCase{"City", "GeoLite2-City", "", true, "", false, true},
        OpenCase{"RegionalCity", "GeoIP2-City-Europe", "", true, "", false, true},
        OpenCase{"Country", "GeoIP2-Country", "", true, "", false, true},
        OpenCase{"KnownWithNeither", "GeoIP2-Domain", "", true, "", false, false},
        OpenCase{"UnknownType", "Example-Things", "", false,
                 "unknown database type \"Example-Things\""},
        OpenCase{"TypeIsCaseSensitive", "geolite2-city", "", false, "unknown database type"},
        OpenCase{"NotADatabase", "", "city,country\n", false, "MaxMind DB"},
        OpenCase{"Empty", "", "", false, ""},
        OpenCase{"Missing", "", "", false, "No such file or directory"}),
    [](const auto& info) { return info.param.name; });

TEST(Database, LooksUpIPv4AndIPv6AddressesInOneTree) {
  ostrel::testing::TempDir dir;
  const std::string path = dir / "db.mmdb";
  mmdb::WriteFile(path, {"GeoLite2-ASN"},
                  {{"81.2.69.0/24", mmdb::Map{{"autonomous_system_number", uint32_t{1}}}},
                   {"2a02:cf40::/32", mmdb::Map{{"autonomous_system_number", uint32_t{2}}}}});
  auto db = Database::Open(path);
  ASSERT_TRUE(db.has_value()) << db.error();
  struct Case {
    std::vector<uint8_t> address;
    uint32_t want;  // 0: not found
  };
  for (const Case& c : std::vector<Case>{
           {{81, 2, 69, 255}, 1},
           {{81, 2, 70, 0}, 0},
           {{0x2a, 0x02, 0xcf, 0x40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 2},
           {{0x2a, 0x02, 0xcf, 0x41, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 0},
       }) {
    auto found = (*db)->Lookup(c.address);
    ASSERT_TRUE(found.has_value()) << found.error();
    ASSERT_EQ(found->has_value(), c.want != 0);
    if (!*found) continue;
    MMDB_entry_s entry = **found;
    MMDB_entry_data_s data;
    ASSERT_EQ(MMDB_get_value(&entry, &data, "autonomous_system_number", nullptr), MMDB_SUCCESS);
    EXPECT_EQ(data.uint32, c.want);
  }
  EXPECT_FALSE((*db)->Lookup(std::vector<uint8_t>{1, 2, 3}).has_value());
}

}  // namespace
}  // namespace ostrel::ipaddr::maxmind
