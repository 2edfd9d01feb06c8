/*
 * Runs one table through both styles and compares the exact output bytes, quotes included.
 */
#include "utils/jsonescape/jsonescape.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace ostrel::utils::jsonescape {
namespace {

TEST(AppendQuoted, EachStyleEscapesWhatItMust) {
  // Both expected outputs belong to the same input; they differ only where a style has its own
  // rule, as for \b, < or U+2028.
  struct Case {
    std::string_view in;
    std::string_view log;
    std::string_view record;
  };
  using namespace std::string_view_literals;
  // The sv suffix on \0 keeps its length of 1; built from a plain char pointer, the view would end
  // at the NUL and be empty. Outputs holding raw bytes use ordinary literals, because \x is not
  // interpreted in a raw string.
  for (const Case& c : {
           Case{"plain", R"("plain")", R"("plain")"},
           Case{"", R"("")", R"("")"},
           Case{"a\"b\\c", R"("a\"b\\c")", R"("a\"b\\c")"},
           Case{"\n\r\t", R"("\n\r\t")", R"("\n\r\t")"},
           Case{"\b\f", R"("\u0008\u000c")", R"("\b\f")"},
           Case{"\x01\x1f"sv, R"("\u0001\u001f")", R"("\u0001\u001f")"},
           Case{"\0"sv, R"("\u0000")", R"("\u0000")"},
           Case{"<a>&", R"("<a>&")", R"("\u003ca\u003e\u0026")"},
           Case{"\x7f", "\"\x7f\"", "\"\x7f\""},
           Case{"\xc3\xa9", "\"\xc3\xa9\"", "\"\xc3\xa9\""},
           Case{"\xe2\x80\xa8|\xe2\x80\xa9", "\"\xe2\x80\xa8|\xe2\x80\xa9\"", R"("\u2028|\u2029")"},
           // Invalid UTF-8: a lone continuation byte, an overlong form, a
           // surrogate, beyond U+10FFFF, a cut sequence at the end.
           Case{"a\x80z", R"("a\ufffdz")", R"("a\ufffdz")"},
           Case{"\xc0\xaf", R"("\ufffd\ufffd")", R"("\ufffd\ufffd")"},
           Case{"\xed\xa0\x80", R"("\ufffd\ufffd\ufffd")", R"("\ufffd\ufffd\ufffd")"},
           Case{"\xf4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")",
                R"("\ufffd\ufffd\ufffd\ufffd")"},
           Case{"\xf0\x9f\x98", R"("\ufffd\ufffd\ufffd")", R"("\ufffd\ufffd\ufffd")"},
           Case{"\xf0\x9f\x98\x80", "\"\xf0\x9f\x98\x80\"", "\"\xf0\x9f\x98\x80\""},
       }) {
    // Starting from a non-empty string shows that the call appends rather than overwrites.
    std::string log = "x";
    AppendQuoted(log, c.in, Style::kLog);
    EXPECT_EQ(log, "x" + std::string(c.log)) << c.in;
    std::string record;
    AppendQuoted(record, c.in, Style::kRecord);
    EXPECT_EQ(record, c.record) << c.in;
  }
}

}  // namespace
}  // namespace ostrel::utils::jsonescape
