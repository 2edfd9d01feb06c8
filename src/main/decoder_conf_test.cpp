// The decoder settings as start-up takes them: each enabled MaxMind database
// test-opened, its failure refused as an invalid setting.

#include "main/decoder_conf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <utility>

#include "testing/log_capture.h"
#include "testing/mmdb.h"

namespace ostrel::main {
namespace {

using ::testing::HasSubstr;
using Env = std::map<std::string, std::string>;

// Passes the map as the lookup in place of LoadDecoderConf's default, the process environment, so
// each test states the variables it depends on.
std::expected<decoder::nflow::Conf, std::string> Load(const Env& env) {
  return LoadDecoderConf(envconf::MapLookup(env));
}

// Owns a fresh temporary directory of database files: the constructor fills it and the destructor
// deletes it with all its content, so a path from Path() is good only while the instance lives.
class Files {
 public:
  Files() {
    // mkdtemp replaces the six X characters in place, hence the writable string, and returns a
    // pointer into that same buffer; dir_ copies the text before `pattern` goes away.
    std::string pattern = std::filesystem::temp_directory_path() / "ostrel-nflow-XXXXXX";
    dir_ = mkdtemp(pattern.data());
    // Databases with no network: the check reads only what a file declares.
    std::filesystem::create_directories(Path("maxmind"));
    // This name and the ASN one below are those the settings derive from the settings path when no
    // database path is given, so renaming them breaks ChecksBothDatabasesUnderTheSettingsPath.
    ostrel::testing::mmdb::WriteFile(Path("maxmind/GeoLite2-City.mmdb"), {"GeoLite2-City"}, {});
    ostrel::testing::mmdb::WriteFile(Path("maxmind/GeoLite2-ASN.mmdb"), {"GeoLite2-ASN"}, {});
    // A well-formed database whose declared type is not a known one: it gets past the reading and
    // is refused for its type, unlike not.mmdb, which is no database at all.
    ostrel::testing::mmdb::WriteFile(Path("unknown.mmdb"), {"Example-Things"}, {});
    Write("not.mmdb", "city,country\n");
  }
  ~Files() { std::filesystem::remove_all(dir_); }
  const std::string& dir() const { return dir_; }
  std::string Path(std::string_view name) const { return dir_ + "/" + std::string(name); }

 private:
  void Write(std::string_view name, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(Path(name)).parent_path());
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }
  std::string dir_;
};

// A database that does not open refuses the settings, its path named.
TEST(DecoderConf, MissingDatabasesAreRefused) {
  // Each case enables a single lookup, so the error can come from that one only. The first path is
  // derived from the settings path, the second is absolute and given outright.
  const std::pair<Env, std::string> cases[] = {
      {{{"NV_RUZU_DECODER_ENRICH_MAXMIND_GEOIP_ENABLE", "true"},
        {"NV_RUZU_DECODER_SETTINGS_PATH", "/nonexistent-ostrel"}},
       "/nonexistent-ostrel/maxmind/GeoLite2-City.mmdb"},
      {{{"NV_RUZU_DECODER_ENRICH_MAXMIND_ASN_ENABLE", "true"},
        {"NV_RUZU_DECODER_ENRICH_MAXMIND_ASN_PATH", "/nonexistent-ostrel/asn.mmdb"}},
       "/nonexistent-ostrel/asn.mmdb"},
  };
  for (const auto& [env, path] : cases) {
    auto conf = Load(env);
    // ASSERT rather than EXPECT, because error() may not be called on a result that holds a value.
    ASSERT_FALSE(conf.has_value()) << path;
    EXPECT_THAT(conf.error(), HasSubstr(path));
  }
}

// One row of the table below. `name` becomes the suffix of the test's name, where gtest accepts
// only letters, digits and underscores.
struct MaxmindCase {
  std::string name;
  bool enabled;
  std::string file;  // under the fixture's directory; "" is the empty path
  bool ok;
};

class MaxmindTest : public ::testing::TestWithParam<MaxmindCase> {};

TEST_P(MaxmindTest, OpensEnabledDatabasesOnly) {
  const MaxmindCase& c = GetParam();
  Files files;
  // The empty path has to stay empty: Path("") would give the fixture's directory with a slash
  // after it, which is the Directory case instead.
  const std::string path = c.file.empty() ? "" : files.Path(c.file);
  auto result = validateMaxmindGeoIP(c.enabled, path);
  EXPECT_EQ(result.has_value(), c.ok) << (result ? "" : result.error());
  if (!result) {
    EXPECT_THAT(result.error(), HasSubstr(path));
  }
}

// DisabledMissing passes with the very file that fails in Missing, since nothing is opened when
// the lookup is off. The function is not told which lookup a path serves, so an ASN database is
// accepted for the City lookup too.
INSTANTIATE_TEST_SUITE_P(
    Main, MaxmindTest,
    ::testing::Values(MaxmindCase{"Valid", true, "maxmind/GeoLite2-City.mmdb", true},
                      MaxmindCase{"Missing", true, "missing.mmdb", false},
                      MaxmindCase{"NotADatabase", true, "not.mmdb", false},
                      MaxmindCase{"UnknownType", true, "unknown.mmdb", false},
                      MaxmindCase{"AsnDatabaseForEitherLookup", true, "maxmind/GeoLite2-ASN.mmdb",
                                  true},
                      MaxmindCase{"Directory", true, "maxmind", false},
                      MaxmindCase{"DisabledMissing", false, "missing.mmdb", true},
                      MaxmindCase{"EnabledEmptyPath", true, "", true}),
    [](const auto& info) { return info.param.name; });

TEST(DecoderConf, ChecksBothDatabasesUnderTheSettingsPath) {
  Files files;
  auto conf = Load({{"NV_RUZU_DECODER_SETTINGS_PATH", files.dir()},
                    {"NV_RUZU_DECODER_ENRICH_MAXMIND_GEOIP_ENABLE", "true"},
                    {"NV_RUZU_DECODER_ENRICH_MAXMIND_ASN_ENABLE", "true"}});
  ASSERT_TRUE(conf.has_value()) << conf.error();
  EXPECT_EQ(conf->EnrichMaxmindAsnPath, files.dir() + "/maxmind/GeoLite2-ASN.mmdb");

  // The City database is good here, so the failure shows that the check goes on to the second one.
  // The relative "not.mmdb" is resolved against the settings path, as the full path in the error
  // proves.
  auto bad_asn = Load({{"NV_RUZU_DECODER_SETTINGS_PATH", files.dir()},
                       {"NV_RUZU_DECODER_ENRICH_MAXMIND_GEOIP_ENABLE", "true"},
                       {"NV_RUZU_DECODER_ENRICH_MAXMIND_ASN_ENABLE", "true"},
                       {"NV_RUZU_DECODER_ENRICH_MAXMIND_ASN_PATH", "not.mmdb"}});
  ASSERT_FALSE(bad_asn.has_value());
  EXPECT_THAT(bad_asn.error(), HasSubstr(files.Path("not.mmdb")));

  auto unknown_city = Load({{"NV_RUZU_DECODER_SETTINGS_PATH", files.dir()},
                            {"NV_RUZU_DECODER_ENRICH_MAXMIND_GEOIP_ENABLE", "true"},
                            {"NV_RUZU_DECODER_ENRICH_MAXMIND_GEOIP_PATH", "unknown.mmdb"}});
  ASSERT_FALSE(unknown_city.has_value());
  // Compared whole, so both the path and the type as the file declares it must stay in the
  // message.
  EXPECT_EQ(unknown_city.error(),
            files.Path("unknown.mmdb") + ": unknown database type \"Example-Things\"");
}

// The drop line is logged while the settings are read, and the databases are opened only after
// that, so a start that fails on a database has logged it already.
TEST(DecoderConf, DropLinesComeBeforeTheDatabaseCheckFails) {
  auto& logs = ostrel::testing::LogCapture::Get();
  // The capture is shared through Get(), so lines left by an earlier test would upset the count of
  // exactly one.
  logs.Clear();
  auto conf = Load({{"NV_RUZU_DECODER_ENRICH_MAXMIND_GEOIP_ENABLE", "true"},
                    {"NV_RUZU_DECODER_ENRICH_MAXMIND_GEOIP_PATH", "/nonexistent-ostrel.mmdb"},
                    {"NV_RUZU_DECODER_ENRICH_DROP_FIELDS", "ruzu.in.bytes"}});
  EXPECT_FALSE(conf.has_value());
  EXPECT_EQ(logs.Count({"Field to Drop: ruzu.in.bytes"}), 1u);
}

}  // namespace
}  // namespace ostrel::main
