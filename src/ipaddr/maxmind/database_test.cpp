/*
 * Exercises Database on files written into a fresh temporary directory per test. A parameterised
 * test opens one file per case and compares either the kind flags or the refusal text. Two further
 * tests look addresses up through an open database: one at the edges of an IPv4 and an IPv6
 * network, the other after the file has been overwritten under it. Both read the AS number back
 * from the returned entry, so a wrong record shows up as a wrong number.
 */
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

// The case name is more than a label: with no type given, "Directory" and "Missing" choose what is
// put at the path, so renaming either case changes what it tests.
TEST_P(DatabaseOpen, KnowsTheTypeItDeclares) {
  const OpenCase& c = GetParam();
  ostrel::testing::TempDir dir;
  const std::string path = dir / "db.mmdb";
  if (!c.type.empty()) {
    mmdb::WriteFile(path, {c.type},
                    {{"81.2.69.0/24", mmdb::Map{{"autonomous_system_number", uint32_t{1}}}}});
  } else if (c.name == "Directory") {
    std::filesystem::create_directory(path);
  } else if (c.name != "Missing") {
    std::ofstream(path, std::ios::binary) << c.bytes;
  }
  auto db = Database::Open(path);
  ASSERT_EQ(db.has_value(), c.ok) << (db ? "" : db.error().reason);
  if (!db) {
    // A refusal has to carry the path as well as the cause, since the reason is what a caller gets
    // to log.
    EXPECT_THAT(db.error().reason, HasSubstr(path + ": "));
    EXPECT_THAT(db.error().reason, HasSubstr(c.reason));
    return;
  }
  EXPECT_EQ((*db)->kind().type, c.type);
  EXPECT_EQ((*db)->kind().asn, c.asn);
  EXPECT_EQ((*db)->kind().city, c.city);
}

// The last argument turns each case name into part of the test's name, so names must be unique and
// free of spaces and punctuation.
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
        OpenCase{"Missing", "", "", false, "No such file or directory"},
        OpenCase{"Directory", "", "", false, "Is a directory"}),
    [](const auto& info) { return info.param.name; });

TEST(Database, LooksUpIPv4AndIPv6AddressesInOneTree) {
  ostrel::testing::TempDir dir;
  const std::string path = dir / "db.mmdb";
  mmdb::WriteFile(path, {"GeoLite2-ASN"},
                  {{"81.2.69.0/24", mmdb::Map{{"autonomous_system_number", uint32_t{1}}}},
                   {"2a02:cf40::/32", mmdb::Map{{"autonomous_system_number", uint32_t{2}}}}});
  auto db = Database::Open(path);
  ASSERT_TRUE(db.has_value()) << db.error().reason;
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
    // Two layers: the outer one fails only when the search itself failed, while an address in no
    // network is a success holding an empty optional.
    ASSERT_TRUE(found.has_value()) << found.error();
    ASSERT_EQ(found->has_value(), c.want != 0);
    if (!*found) continue;
    MMDB_entry_s entry = **found;
    MMDB_entry_data_s data;
    ASSERT_EQ(MMDB_get_value(&entry, &data, "autonomous_system_number", nullptr), MMDB_SUCCESS);
    EXPECT_EQ(data.uint32, c.want);
  }
  // Three bytes are neither an IPv4 nor an IPv6 address, which must be an error and not "not
  // found".
  EXPECT_FALSE((*db)->Lookup(std::vector<uint8_t>{1, 2, 3}).has_value());
}

// The database is read into memory of its own: the file truncated and
// written over in place under it changes nothing a lookup reads (a mapping
// of the file would fault past its new end).
TEST(Database, OutlivesItsFileTruncatedAndWrittenInPlace) {
  ostrel::testing::TempDir dir;
  const std::string path = dir / "db.mmdb";
  mmdb::WriteFile(path, {"GeoLite2-ASN"},
                  {{"81.2.69.0/24", mmdb::Map{{"autonomous_system_number", uint32_t{7}}}}});
  auto db = Database::Open(path);
  ASSERT_TRUE(db.has_value()) << db.error().reason;
  const Database::Identity read = (*db)->identity();
  // Each temporary stream closes at the end of its statement, so the file is first cut to zero
  // bytes and then refilled in place, keeping its inode.
  std::ofstream(path, std::ios::binary | std::ios::trunc).flush();
  std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(100, '\xff');
  for (int i = 0; i < 3; ++i) {
    auto found = (*db)->Lookup(std::vector<uint8_t>{81, 2, 69, 1});
    ASSERT_TRUE(found.has_value() && found->has_value());
    MMDB_entry_s entry = **found;
    MMDB_entry_data_s data;
    ASSERT_EQ(MMDB_get_value(&entry, &data, "autonomous_system_number", nullptr), MMDB_SUCCESS);
    EXPECT_EQ(data.uint32, 7u);
  }
  // The same file, written since: another identity.
  auto again = Database::Open(path);
  ASSERT_FALSE(again.has_value());
  // An unsure identity matches none, so without this check the inequality below could hold for the
  // wrong reason.
  EXPECT_FALSE(again.error().identity.unsure);
  // With the inode equal, the difference has to come from another field, such as size or
  // modification time.
  EXPECT_EQ(again.error().identity.ino, read.ino);
  EXPECT_FALSE(again.error().identity == read);
}

}  // namespace
}  // namespace ostrel::ipaddr::maxmind
