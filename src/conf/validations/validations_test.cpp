/*
 * Tests the field rules at two levels. A table first calls each rule's function directly on a
 * text, using a temporary directory and file for the path rules. A small settings record then goes
 * through the real loader, which shows that the tags in its rule lists find the rules and that
 * failures are reported in the loader's wording.
 */
#include "conf/validations/validations.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace ostrel::conf::validations {
namespace {

using envconf::FieldLevel;
using envconf::FieldValidation;

// Builds a text field by hand and calls the rule on it, so neither a loader nor an environment
// takes part.
bool Passes(const FieldValidation& rule, std::string_view text) {
  return rule.Fn(FieldLevel{"Field", envconf::Kind::kString, text, ""});
}

// A directory with one file in it, removed at the end of the test.
class TempTree : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the generated name over the X characters, so the pattern has to be a writable
    // array and not a pointer to a literal.
    char pattern[] = "/tmp/envconf_validations_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
    file_ = dir_ + "/settings.yml";
    std::ofstream(file_) << "x: 1\n";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string dir_;
  std::string file_;
};

struct Case {
  const FieldValidation* rule;
  // Owned text, because the path cases are put together at run time from the temporary directory.
  std::string text;
  bool pass;
};

TEST_F(TempTree, EachRuleAcceptsWhatItNames) {
  const std::string missing = dir_ + "/missing";
  // The port cases pin both sides of the limit (65535 and 65536) and include a number too long for
  // 64 bits, which must fail and not wrap round into range.
  const Case cases[] = {
      {&IPIfSet, "", true},
      {&IPIfSet, "8.8.8.8", true},
      {&IPIfSet, "::1", true},
      {&IPIfSet, "::ffff:10.0.0.1", true},
      {&IPIfSet, "dns.local", false},
      {&IPIfSet, "1.2.3.256", false},
      {&IPIfSet, "1.2.3.04", false},
      {&IPIfSet, " 8.8.8.8", false},
      {&IPIfSet, "fe80::1%eth0", false},
      {&DirIfSet, "", true},
      {&DirIfSet, dir_, true},
      {&DirIfSet, file_, false},
      {&DirIfSet, missing, false},
      {&FileIfSet, "", true},
      {&FileIfSet, file_, true},
      {&FileIfSet, dir_, false},
      {&FileIfSet, missing, false},
      {&MultiPort, "", true},
      {&MultiPort, "9995", true},
      {&MultiPort, "0", true},
      {&MultiPort, "65535", true},
      {&MultiPort, "9995,2055,9995", true},
      {&MultiPort, "+5", true},
      {&MultiPort, "65536", false},
      {&MultiPort, "-1", false},
      {&MultiPort, "9995,", false},
      {&MultiPort, ",9995", false},
      {&MultiPort, "9995,,2055", false},
      {&MultiPort, "9995, 2055", false},
      {&MultiPort, " 9995", false},
      {&MultiPort, "0x10", false},
      {&MultiPort, "+", false},
      {&MultiPort, "99999999999999999999999", false},
      {&NotEmpty, "x", true},
      {&NotEmpty, " ", true},
      {&NotEmpty, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule->Tag + " \"" + c.text + "\"");
    EXPECT_EQ(Passes(*c.rule, c.text), c.pass);
  }
}

// Rule lists name a rule by this text and error messages repeat it, so a changed tag breaks every
// list that uses the old one.
TEST(Validations, TagsAreTheNamesUsedInRuleLists) {
  EXPECT_EQ(IPIfSet.Tag, "ip_if_set");
  EXPECT_EQ(DirIfSet.Tag, "dir_if_set");
  EXPECT_EQ(FileIfSet.Tag, "file_if_set");
  EXPECT_EQ(MultiPort.Tag, "multi_port");
  EXPECT_EQ(NotEmpty.Tag, "not_empty");
}

// The rules as the listener settings use them.
struct Listener {
  std::string UDPPort;
  std::string Path;
};

TEST_F(TempTree, WorkThroughTheLoader) {
  // The port has a default and the path has an empty one, so an empty environment loads: "9995"
  // meets both port rules and the empty path meets its optional rule.
  static const auto kFields = envconf::Fields<Listener>(
      "Conf",
      envconf::F(&Listener::UDPPort, "UDPPort", "NV_RUZU_TEST_UDP_PORT", "9995",
                 "multi_port,not_empty"),
      envconf::F(&Listener::Path, "Path", "NV_RUZU_TEST_PATH", "", "dir_if_set"));
  struct LoaderCase {
    std::map<std::string, std::string> env;
    std::string want;  // empty: loads
  };
  // A variable set to empty does not fall back to the default. In the last case the port therefore
  // passes multi_port, which accepts empty text, and fails on not_empty; the path's error follows
  // on its own line, in field order.
  const LoaderCase cases[] = {
      {{}, ""},
      {{{"NV_RUZU_TEST_UDP_PORT", "9995,2055"}, {"NV_RUZU_TEST_PATH", dir_}}, ""},
      {{{"NV_RUZU_TEST_UDP_PORT", "9995, 2055"}},
       "Key: 'Conf.UDPPort' Error:Field validation for 'UDPPort' failed on the 'multi_port' tag"},
      {{{"NV_RUZU_TEST_UDP_PORT", ""}, {"NV_RUZU_TEST_PATH", file_}},
       "Key: 'Conf.UDPPort' Error:Field validation for 'UDPPort' failed on the 'not_empty' tag\n"
       "Key: 'Conf.Path' Error:Field validation for 'Path' failed on the 'dir_if_set' tag"},
  };
  for (const LoaderCase& c : cases) {
    SCOPED_TRACE(c.want);
    const auto got =
        envconf::NewConf(kFields, {MultiPort, NotEmpty, DirIfSet}, envconf::MapLookup(c.env));
    if (c.want.empty()) {
      EXPECT_TRUE(got.has_value()) << got.error();
    } else {
      ASSERT_FALSE(got.has_value());
      EXPECT_EQ(got.error(), c.want);
    }
  }
}

}  // namespace
}  // namespace ostrel::conf::validations
