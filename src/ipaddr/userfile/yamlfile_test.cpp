/*
 * Exercises scalar typing, the limits of the integer conversions, and error reporting for
 * documents and files. Scalars are parsed as the value of a key "v" in a small document, so
 * yaml-cpp's own tagging of quoted and plain text is part of what is tested.
 */
#include "ipaddr/userfile/yamlfile.h"

#include <gtest/gtest.h>

namespace ostrel::ipaddr::userfile {
namespace {

TEST(Scalars, ResolveByTheCoreSchemaAndQuotedAreTexts) {
  struct Case {
    std::string_view yaml;  // the value of "v"
    ScalarType type;
  };
  const Case cases[] = {
      {"", ScalarType::kNull},          {"~", ScalarType::kNull},
      {"null", ScalarType::kNull},      {"true", ScalarType::kBool},
      {"False", ScalarType::kBool},     {"yes", ScalarType::kString},
      {"42", ScalarType::kInt},         {"-5", ScalarType::kInt},
      {"0x1F", ScalarType::kInt},       {"0o17", ScalarType::kInt},
      {"1.5", ScalarType::kFloat},      {"-.5e3", ScalarType::kFloat},
      {".inf", ScalarType::kFloat},     {"'42'", ScalarType::kString},
      {"\"true\"", ScalarType::kString}, {"AS64512", ScalarType::kString},
      {"10.0.0.1", ScalarType::kString}, {"1e", ScalarType::kString},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.yaml);
    auto doc = ParseDocument("v: " + std::string(c.yaml) + "\n");
    ASSERT_TRUE(doc.has_value()) << doc.error();
    EXPECT_EQ(TypeOf((*doc)["v"]), c.type);
  }
}

TEST(Scalars, IntegersWithinTheirRange) {
  auto value = [](std::string_view text) {
    YAML::Node document = *ParseDocument("v: " + std::string(text));
    // A YAML node shares ownership of its tree, so the returned one stays valid after `document`
    // is gone.
    return YAML::Node(document["v"]);
  };
  // The largest uint64_t, then one past it.
  EXPECT_EQ(UintOf(value("18446744073709551615")), uint64_t{18446744073709551615ULL});
  EXPECT_EQ(UintOf(value("18446744073709551616")), std::nullopt);
  EXPECT_EQ(UintOf(value("-5")), std::nullopt);
  EXPECT_EQ(UintOf(value("'5'")), std::nullopt);
  EXPECT_EQ(UintOf(value("0x10")), uint64_t{16});
  // The lowest int64_t is accepted although its magnitude, 9223372036854775808, is refused without
  // the sign.
  EXPECT_EQ(IntOf(value("-9223372036854775808")), INT64_MIN);
  EXPECT_EQ(IntOf(value("9223372036854775808")), std::nullopt);
  EXPECT_EQ(FloatOf(value("2.5")), 2.5);
  EXPECT_EQ(BoolOf(value("TRUE")), true);
  EXPECT_EQ(BoolOf(value("1")), std::nullopt);
}

TEST(Documents, ErrorsSayWhere) {
  // The sequence is never closed, so the parser must fail and name a position.
  auto broken = ParseDocument("a: [1\n");
  ASSERT_FALSE(broken.has_value());
  EXPECT_NE(broken.error().find("line"), std::string::npos) << broken.error();
  EXPECT_TRUE(ParseDocument("")->IsNull());
  EXPECT_FALSE(ReadFile("/nonexistent/ostrel/file.yml").has_value());
  EXPECT_EQ(*MakeAbsolute("/etc//norvane/../norvane/./x.yml"), "/etc/norvane/x.yml");
}

}  // namespace
}  // namespace ostrel::ipaddr::userfile
