// The user applications file: what it maps, and the texts start-up stops
// with when it is unreadable, not YAML of its shape, or keyed by a non-address.

#include "decoder/nflow/cached/apps/appuserdef_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <fstream>
#include <string>

namespace ostrel::decoder::nflow::cached::apps {
namespace {

class AppsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the X's in place, so the pattern must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/ostrel-apps-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Each call truncates the same file, so a case sees only its own text. The temporary stream is
  // destroyed at the end of its statement, which flushes and closes the file before the path is
  // returned.
  std::string Write(const std::string& text) {
    const std::string path = (dir_ / "apps_user_defined.yml").string();
    std::ofstream(path) << text;
    return path;
  }

  std::filesystem::path dir_;
};

// The last address has no ports, which must not fail the load or disturb the other two entries.
TEST_F(AppsFile, NamesByAddressAsWrittenAndPort) {
  auto apps = NewAppUserDef(true, Write("10.1.2.3:\n  8443: billing\n  9000: metrics\n"
                                        "2001:DB8::1:\n  443: upper-case key\n"
                                        "192.0.2.9:\n"));
  ASSERT_TRUE(apps) << apps.error();
  const AppUserDef& table = **apps;
  EXPECT_EQ(table.Fetch("10.1.2.3", 8443), "billing");
  EXPECT_EQ(table.Fetch("10.1.2.3", 9000), "metrics");
  EXPECT_EQ(table.Fetch("10.1.2.3", 80), "");
  EXPECT_EQ(table.Fetch("10.1.2.4", 8443), "");
  // Keys are compared as written: records carry the lower-case form.
  EXPECT_EQ(table.Fetch("2001:db8::1", 443), "");
  EXPECT_EQ(table.Fetch("2001:DB8::1", 443), "upper-case key");
}

// The path names a file that is never created, so success shows that the disabled branch returns
// before reading.
TEST_F(AppsFile, DisabledReadsNothing) {
  auto apps = NewAppUserDef(false, (dir_ / "missing.yml").string());
  ASSERT_TRUE(apps);
  EXPECT_TRUE((*apps)->empty());
}

TEST_F(AppsFile, BadFilesStopWithTheirText) {
  struct Case {
    std::string_view name;
    std::optional<std::string> text;  // none: no file at all
    std::string want_prefix;
  };
  const Case cases[] = {
      {"missing", std::nullopt, "Could not read user defined apps: open "},
      {"not YAML", "10.1.2.3: [unclosed\n", "Could not read user defined apps: yaml-cpp: error"},
      {"a list", "- 10.1.2.3\n", "Could not read user defined apps: "},
      {"ports not a mapping", "10.1.2.3: billing\n", "Could not read user defined apps: "},
      {"port not a number", "10.1.2.3:\n  https: billing\n", "Could not read user defined apps: "},
      {"name not a scalar", "10.1.2.3:\n  443: [a, b]\n", "Could not read user defined apps: "},
      {"key not an address", "10.1.2.3:\n  443: a\nbilling.example:\n  443: b\n",
       "Provided user defined app key (billing.example) is not an IP address!"},
  };
  for (const Case& c : cases) {
    const std::string path =
        c.text ? Write(*c.text) : (dir_ / "does-not-exist.yml").string();
    auto apps = NewAppUserDef(true, path);
    // Ends the test on an unexpected success, because error() must not be called on an expected
    // that holds a value.
    ASSERT_FALSE(apps) << c.name;
    EXPECT_TRUE(apps.error().starts_with(c.want_prefix)) << c.name << ": " << apps.error();
    // This message is built wholly from the key, so it can be compared in full.
    if (c.name == "key not an address") {
      EXPECT_EQ(apps.error(), c.want_prefix);
    }
  }
}

// A path that names a directory stops start-up as a missing file does,
// instead of giving an empty table.
TEST_F(AppsFile, ADirectoryIsNoFile) {
  const std::string missing = (dir_ / "absent.yml").string();
  const std::string directory = (dir_ / "apps.d").string();
  std::filesystem::create_directory(directory);
  const std::pair<std::string, std::string> cases[] = {
      {missing, "Could not read user defined apps: open " + missing + ": No such file or directory"},
      {directory, "Could not read user defined apps: read " + directory + ": Is a directory"},
  };
  // Both texts are compared whole: the path must appear, and the failing step is open for the
  // absent file but read for the directory, which can be opened.
  for (const auto& [path, want] : cases) {
    auto apps = NewAppUserDef(true, path);
    ASSERT_FALSE(apps) << path;
    EXPECT_EQ(apps.error(), want);
  }
}

}  // namespace
}  // namespace ostrel::decoder::nflow::cached::apps
