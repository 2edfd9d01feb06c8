/*
 * Runs a table of transform texts through ParseTransform and compares each result with the kind
 * listed beside it.
 */
#include "decoder/nflow/template/template.h"

#include <gtest/gtest.h>

#include <string_view>

namespace ostrel::decoder::nflow::templates {
namespace {

TEST(ParseTransform, MatchesExactTexts) {
  struct Case {
    std::string_view text;
    TransformKind want;
  };
  // "sign" and "skip " would catch a switch to prefix matching or trimming.
  const Case cases[] = {
      {"unsigned", TransformKind::kUnsigned},
      {"boolean", TransformKind::kBoolean},
      {"signed", TransformKind::kSigned},
      {"float", TransformKind::kFloat},
      {"ipAddress", TransformKind::kIpAddress},
      {"macAddress", TransformKind::kMacAddress},
      {"string", TransformKind::kString},
      {"skip", TransformKind::kSkip},
      // Everything else is raw bytes, including near misses in case or length.
      {"octetArray", TransformKind::kBytes},
      {"", TransformKind::kBytes},
      {"Unsigned", TransformKind::kBytes},
      {"ipaddress", TransformKind::kBytes},
      {"skip ", TransformKind::kBytes},
      {"sign", TransformKind::kBytes},
  };
  // EXPECT_EQ does not stop the loop, so one run reports every mismatching row; the quotes make
  // the empty text and a trailing space visible.
  for (const Case& c : cases) EXPECT_EQ(ParseTransform(c.text), c.want) << '"' << c.text << '"';
}

}  // namespace
}  // namespace ostrel::decoder::nflow::templates
