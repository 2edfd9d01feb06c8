/*
 * Checks how NewConf turns variable texts into a filled record or an error text. Each section
 * pairs a plain struct with a table made by Fields, which ties members to a name, a variable, a
 * default and a rule list; the tests then pass that table to NewConf with a lookup and compare the
 * record or the message. All but one of them look variables up in a map, so they do not depend on
 * the process environment. Together they pin an order of reporting: an empty variable name comes
 * before conversion errors, conversion errors before rule failures, and field rules before rules
 * on the whole record. TypeError and RuleLine build the expected messages, which must match to the
 * character.
 */
#include "envconf/envconf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace ostrel::envconf {
namespace {

using ::testing::HasSubstr;

// Joins the names in unescaped, so it fits only names without quotes, backslashes or control
// characters; the test with such names spells its message out. The two spaces after the dash
// belong to the message, because callers compare with EXPECT_EQ.
std::string TypeError(std::string_view field, std::string_view var, std::string_view kind) {
  return "invalid value -  config field: \"" + std::string(field) + "\", env var: \"" +
         std::string(var) + "\", valid value type: \"" + std::string(kind) + "\"";
}

// The "Conf." prefix is fixed, so a table whose errors are compared with this line must pass
// "Conf" as the first argument of Fields. No newline is added: callers with several failures join
// the lines themselves.
std::string RuleLine(std::string_view field, std::string_view tag) {
  return "Key: 'Conf." + std::string(field) + "' Error:Field validation for '" +
         std::string(field) + "' failed on the '" + std::string(tag) + "' tag";
}

// ---------------------------------------------------------------------------
// Conversion of texts by field type.

struct Typed {
  bool Bool = false;
  int8_t I8 = 0;
  int16_t I16 = 0;
  int32_t I32 = 0;
  int64_t I64 = 0;
  // Has the same C++ type as I64, so the member type alone cannot tell the two apart. The
  // kPlainInt flag in the table is what makes an error say "int" instead of "int64".
  int64_t Int = 0;
  uint8_t U8 = 0;
  uint16_t U16 = 0;
  uint32_t U32 = 0;
  uint64_t U64 = 0;
  // Like Int, needs kPlainInt in the table to be reported as "uint" and not "uint64".
  uint64_t Uint = 0;
  float F32 = 0;
  double F64 = 0;
  std::string Text;
  // Present for the one case that expects a set list variable to fail with the kind "slice".
  std::vector<int64_t> List;
};

// Each variable is NV_RUZU_TEST_ plus the field name in capitals; VarOf relies on this, so a new
// field must follow it. No field has a default, so a test that sets one variable leaves the others
// at their initial values and sees no errors from them.
const Table<Typed>& TypedFields() {
  static const auto kFields =
      Fields<Typed>("Conf", F(&Typed::Bool, "Bool", "NV_RUZU_TEST_BOOL", kNone, ""),
                    F(&Typed::I8, "I8", "NV_RUZU_TEST_I8", kNone, ""),
                    F(&Typed::I16, "I16", "NV_RUZU_TEST_I16", kNone, ""),
                    F(&Typed::I32, "I32", "NV_RUZU_TEST_I32", kNone, ""),
                    F(&Typed::I64, "I64", "NV_RUZU_TEST_I64", kNone, ""),
                    F(&Typed::Int, "Int", "NV_RUZU_TEST_INT", kNone, "", kPlainInt),
                    F(&Typed::U8, "U8", "NV_RUZU_TEST_U8", kNone, ""),
                    F(&Typed::U16, "U16", "NV_RUZU_TEST_U16", kNone, ""),
                    F(&Typed::U32, "U32", "NV_RUZU_TEST_U32", kNone, ""),
                    F(&Typed::U64, "U64", "NV_RUZU_TEST_U64", kNone, ""),
                    F(&Typed::Uint, "Uint", "NV_RUZU_TEST_UINT", kNone, "", kPlainInt),
                    F(&Typed::F32, "F32", "NV_RUZU_TEST_F32", kNone, ""),
                    F(&Typed::F64, "F64", "NV_RUZU_TEST_F64", kNone, ""),
                    F(&Typed::Text, "Text", "NV_RUZU_TEST_TEXT", kNone, ""),
                    F(&Typed::List, "List", "NV_RUZU_TEST_LIST", kNone, ""));
  return kFields;
}

using Scalar = std::variant<bool, int64_t, uint64_t, double, std::string>;

// The value of the field that `field` names, widened.
Scalar Read(const Typed& conf, std::string_view field) {
  // The order of the checks does not matter, but the widened type does: a variant holding int64_t
  // never equals one holding uint64_t, even for the same number. Wanted values must therefore be
  // written as int64_t{...} for signed fields and uint64_t{...} for unsigned ones.
  if (field == "Bool") return conf.Bool;
  if (field == "I8") return int64_t{conf.I8};
  if (field == "I16") return int64_t{conf.I16};
  if (field == "I32") return int64_t{conf.I32};
  if (field == "I64") return conf.I64;
  if (field == "Int") return conf.Int;
  if (field == "U8") return uint64_t{conf.U8};
  if (field == "U16") return uint64_t{conf.U16};
  if (field == "U32") return uint64_t{conf.U32};
  if (field == "U64") return conf.U64;
  if (field == "Uint") return conf.Uint;
  if (field == "F32") return double{conf.F32};
  if (field == "F64") return conf.F64;
  // Any name not matched above ends here, so a new field without its own line would be read as
  // Text. "List" has no line either, which is fine while its only case expects an error and never
  // reaches Read.
  return conf.Text;
}

// Rebuilds the variable name used in TypedFields: "Uint" gives "NV_RUZU_TEST_UINT".
std::string VarOf(std::string_view field) {
  std::string var = "NV_RUZU_TEST_";
  // toupper is undefined for negative values other than EOF, hence the cast to unsigned char
  // before the call.
  for (char c : field)
    var.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  return var;
}

// The views do not own their text. They point at string literals in kConvertCases, which live for
// the whole run; a temporary std::string in a row would leave them dangling.
struct ConvertCase {
  std::string_view field;
  std::string_view text;
  std::optional<Scalar> want;  // nullopt: a conversion error naming `kind`
  // Stays empty in rows that convert, where it is not read.
  std::string_view kind = "";
};

// Taken from numeric_limits because the lowest value has no direct literal: the minus sign is
// applied to 9223372036854775808, which does not fit int64_t.
constexpr int64_t kI64Min = std::numeric_limits<int64_t>::min();
constexpr int64_t kI64Max = std::numeric_limits<int64_t>::max();
constexpr uint64_t kU64Max = std::numeric_limits<uint64_t>::max();

// Integers take their base from the prefix: "010" is octal 8, and "08" fails because 8 is no octal
// digit. An underscore may stand between digits or right after a prefix, so "0x_1F" is 31 but
// "1__0" and "1_" fail. Unsigned fields accept a plus sign but no minus, not even in "-0". Floats
// that are too small become 0, as with "1e-400", while too large ones fail; hexadecimal floats
// need an exponent, so "0x1p-2" is 0.25 and "0x1" is an error.
const ConvertCase kConvertCases[] = {
    // Base prefixes and digit separators.
    {"I64", "0x400", int64_t{1024}},
    {"I64", "0X400", int64_t{1024}},
    {"I64", "010", int64_t{8}},
    {"I64", "0o17", int64_t{15}},
    {"I64", "0O17", int64_t{15}},
    {"I64", "0b101", int64_t{5}},
    {"I64", "0B1", int64_t{1}},
    {"I64", "1_000", int64_t{1000}},
    {"I64", "0x_1F", int64_t{31}},
    {"I64", "0_7", int64_t{7}},
    {"I64", "0", int64_t{0}},
    {"I64", "00", int64_t{0}},
    {"I64", "-0x10", int64_t{-16}},
    {"I64", "+7", int64_t{7}},
    {"I64", "-9223372036854775808", kI64Min},
    {"I64", "9223372036854775807", kI64Max},
    {"I64", "9223372036854775808", std::nullopt, "int64"},
    {"I64", "-9223372036854775809", std::nullopt, "int64"},
    {"I64", "", std::nullopt, "int64"},
    {"I64", " 1", std::nullopt, "int64"},
    {"I64", "1 ", std::nullopt, "int64"},
    {"I64", "_1", std::nullopt, "int64"},
    {"I64", "1_", std::nullopt, "int64"},
    {"I64", "1__0", std::nullopt, "int64"},
    {"I64", "0x", std::nullopt, "int64"},
    {"I64", "0x_", std::nullopt, "int64"},
    {"I64", "08", std::nullopt, "int64"},
    {"I64", "0b2", std::nullopt, "int64"},
    {"I64", "1.0", std::nullopt, "int64"},
    {"I64", "1e3", std::nullopt, "int64"},
    {"I64", "--1", std::nullopt, "int64"},
    {"I64", "-", std::nullopt, "int64"},
    {"I64", "12abc", std::nullopt, "int64"},
    // Widths.
    {"I8", "127", int64_t{127}},
    {"I8", "-128", int64_t{-128}},
    {"I8", "128", std::nullopt, "int8"},
    {"I8", "-129", std::nullopt, "int8"},
    {"I16", "32767", int64_t{32767}},
    {"I16", "32768", std::nullopt, "int16"},
    {"I32", "-2147483648", int64_t{-2147483648LL}},
    {"I32", "2147483648", std::nullopt, "int32"},
    {"Int", "0x10", int64_t{16}},
    {"Int", "x", std::nullopt, "int"},
    {"U8", "255", uint64_t{255}},
    {"U8", "+1", uint64_t{1}},
    {"U8", "256", std::nullopt, "uint8"},
    {"U8", "-1", std::nullopt, "uint8"},
    {"U8", "-0", std::nullopt, "uint8"},
    {"U16", "65535", uint64_t{65535}},
    {"U16", "70000", std::nullopt, "uint16"},
    {"U32", "4294967295", uint64_t{4294967295u}},
    {"U32", "4294967296", std::nullopt, "uint32"},
    {"U64", "18446744073709551615", kU64Max},
    {"U64", "0xFFFFFFFFFFFFFFFF", kU64Max},
    {"U64", "18446744073709551616", std::nullopt, "uint64"},
    {"Uint", "-5", std::nullopt, "uint"},
    // Booleans: six spellings each, nothing else.
    {"Bool", "1", true},
    {"Bool", "t", true},
    {"Bool", "T", true},
    {"Bool", "TRUE", true},
    {"Bool", "true", true},
    {"Bool", "True", true},
    {"Bool", "0", false},
    {"Bool", "f", false},
    {"Bool", "F", false},
    {"Bool", "FALSE", false},
    {"Bool", "false", false},
    {"Bool", "False", false},
    {"Bool", "yes", std::nullopt, "bool"},
    {"Bool", "TRue", std::nullopt, "bool"},
    {"Bool", "2", std::nullopt, "bool"},
    {"Bool", "", std::nullopt, "bool"},
    // Floats, decimal and hexadecimal.
    {"F64", "1.5", 1.5},
    {"F64", "-2.5e3", -2500.0},
    {"F64", ".5", 0.5},
    {"F64", "5.", 5.0},
    {"F64", "1_000.5", 1000.5},
    {"F64", "0x1p-2", 0.25},
    {"F64", "0x1.8p1", 3.0},
    {"F64", "-Inf", -HUGE_VAL},
    {"F64", "1e-400", 0.0},
    {"F64", "1e400", std::nullopt, "float64"},
    {"F64", "0x1", std::nullopt, "float64"},
    {"F64", "1e", std::nullopt, "float64"},
    {"F64", "abc", std::nullopt, "float64"},
    {"F64", "", std::nullopt, "float64"},
    {"F32", "0.1", double{0.1f}},
    {"F32", "3.4e38", double{3.4e38f}},
    {"F32", "3.5e38", std::nullopt, "float32"},
    // Texts are taken as they stand.
    {"Text", "", std::string("")},
    {"Text", "  a b,c=d ", std::string("  a b,c=d ")},
    // Lists cannot be converted.
    {"List", "1,2", std::nullopt, "slice"},
};

TEST(EnvconfConvert, ConvertsEachTypeOrNamesItsKind) {
  for (const ConvertCase& c : kConvertCases) {
    // Names the row in any failure message. It matters because a failing ASSERT leaves the whole
    // test, so the rows after it do not run.
    SCOPED_TRACE(std::string(c.field) + " = \"" + std::string(c.text) + "\"");
    const std::string var = VarOf(c.field);
    // Only the variable under test is present, so any error must come from this row's text.
    const auto got = NewConf(TypedFields(), {}, MapLookup({{var, std::string(c.text)}}));
    if (!c.want) {
      ASSERT_FALSE(got.has_value());
      EXPECT_EQ(got.error(), TypeError(c.field, var, c.kind));
      continue;
    }
    ASSERT_TRUE(got.has_value()) << got.error();
    // Variants compare the held type first and then the value. Floats are compared exactly, which
    // works for F32 because the wanted value is also rounded to float before widening: "0.1" must
    // equal double{0.1f}, not 0.1.
    EXPECT_EQ(Read(*got, c.field), *c.want);
  }
}

// Kept out of kConvertCases because NaN does not equal itself, so the EXPECT_EQ there could not
// succeed.
TEST(EnvconfConvert, NaNIsAFloat) {
  const auto got = NewConf(TypedFields(), {}, MapLookup({{"NV_RUZU_TEST_F64", "NaN"}}));
  ASSERT_TRUE(got.has_value()) << got.error();
  EXPECT_TRUE(std::isnan(got->F64));
}

// The message is written out in full instead of being built by TypeError, so a slip in that helper
// cannot hide a change of the text.
TEST(EnvconfConvert, ErrorTextIsExact) {
  const auto got = NewConf(TypedFields(), {}, MapLookup({{"NV_RUZU_TEST_U16", "70000"}}));
  ASSERT_FALSE(got.has_value());
  EXPECT_EQ(got.error(),
            "invalid value -  config field: \"U16\", env var: \"NV_RUZU_TEST_U16\", valid value "
            "type: \"uint16\"");
}

TEST(EnvconfConvert, ErrorTextQuotesNamesWithEscapes) {
  struct Conf {
    bool Flag = false;
  };
  static const auto kFields =
      Fields<Conf>("Conf", F(&Conf::Flag, "Fl\"ag\xC3\xA4", "NV_RUZU_\t\x01\xFF\\", kNone, ""));
  // "on" is none of the accepted boolean spellings, so the load fails and both odd names end up in
  // the message. The lookup key must hold the same raw bytes as the table entry.
  const auto got = NewConf(kFields, {}, MapLookup({{"NV_RUZU_\t\x01\xFF\\", "on"}}));
  ASSERT_FALSE(got.has_value());
  // Quotes and backslashes gain a backslash, the tab becomes \t, and the control byte and the byte
  // 0xFF, which is not valid UTF-8, become lower-case \x escapes. The two bytes C3 A4 form a valid
  // character and stay as they are.
  EXPECT_EQ(got.error(),
            "invalid value -  config field: \"Fl\\\"ag\xC3\xA4\", env var: "
            "\"NV_RUZU_\\t\\x01\\xff\\\\\", valid value type: \"bool\"");
}

// ---------------------------------------------------------------------------
// Where a field's text comes from.

struct Sourced {
  std::string WithDefault;
  std::string EmptyDefault;
  // The non-empty initial value shows whether the loader wrote to the member: it must survive when
  // there is neither a variable nor a default.
  std::string NoDefault = "kept";
  int64_t Number = 0;
  // Starts as true so that the default "false" causes a visible change.
  bool Flag = true;
  std::string NoVariable = "kept";
};

// An empty string and kNone mean different things here: "" as a default is a text that gets used,
// while kNone says there is no default, or no variable at all.
const Table<Sourced>& SourcedFields() {
  static const auto kFields = Fields<Sourced>(
      "Conf", F(&Sourced::WithDefault, "WithDefault", "NV_RUZU_TEST_WITH_DEFAULT", "dflt", ""),
      F(&Sourced::EmptyDefault, "EmptyDefault", "NV_RUZU_TEST_EMPTY_DEFAULT", "", ""),
      F(&Sourced::NoDefault, "NoDefault", "NV_RUZU_TEST_NO_DEFAULT", kNone, ""),
      F(&Sourced::Number, "Number", "NV_RUZU_TEST_NUMBER", "5", ""),
      F(&Sourced::Flag, "Flag", "NV_RUZU_TEST_FLAG", "false", ""),
      F(&Sourced::NoVariable, "NoVariable", kNone, "ignored", ""));
  return kFields;
}

TEST(EnvconfSources, DefaultsApplyOnlyToUnsetVariables) {
  const auto got = NewConf(SourcedFields(), {}, MapLookup({}));
  ASSERT_TRUE(got.has_value()) << got.error();
  EXPECT_EQ(got->WithDefault, "dflt");
  EXPECT_EQ(got->EmptyDefault, "");
  // Unset without a default, and without a variable at all (its default is
  // never read): the field keeps the value of a fresh record.
  EXPECT_EQ(got->NoDefault, "kept");
  // A default is a text and goes through the same conversion as a variable: "5" becomes 5.
  EXPECT_EQ(got->Number, 5);
  EXPECT_FALSE(got->Flag);
  EXPECT_EQ(got->NoVariable, "kept");
}

// A variable that is set but empty counts as set, and its empty text is converted. That is fine
// for a string field but an error for a number or a boolean, even though both have usable
// defaults.
TEST(EnvconfSources, EmptyVariableBeatsTheDefault) {
  struct Case {
    std::map<std::string, std::string> env;
    std::string want_error;  // empty: loads, WithDefault is "" and Number 9
  };
  // In the last row the map sorts NV_RUZU_TEST_FLAG before NV_RUZU_TEST_NUMBER, yet Number is
  // expected in the error, so the order of the table decides and not that of the map.
  const Case cases[] = {
      {{{"NV_RUZU_TEST_WITH_DEFAULT", ""}, {"NV_RUZU_TEST_NUMBER", "9"}}, ""},
      {{{"NV_RUZU_TEST_NUMBER", ""}}, TypeError("Number", "NV_RUZU_TEST_NUMBER", "int64")},
      {{{"NV_RUZU_TEST_FLAG", ""}}, TypeError("Flag", "NV_RUZU_TEST_FLAG", "bool")},
      // Of two unconvertible variables the earlier field is reported.
      {{{"NV_RUZU_TEST_FLAG", "x"}, {"NV_RUZU_TEST_NUMBER", "x"}},
       TypeError("Number", "NV_RUZU_TEST_NUMBER", "int64")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want_error);
    const auto got = NewConf(SourcedFields(), {}, MapLookup(c.env));
    if (c.want_error.empty()) {
      ASSERT_TRUE(got.has_value()) << got.error();
      EXPECT_EQ(got->WithDefault, "");
      EXPECT_EQ(got->Number, 9);
    } else {
      ASSERT_FALSE(got.has_value());
      EXPECT_EQ(got.error(), c.want_error);
    }
  }
}

// The default "big" is no integer, but building the table with it succeeds. The fault appears when
// NewConf has to use the default, and a set variable such as "3" hides it.
TEST(EnvconfSources, BadDefaultFailsOnlyWhenUsed) {
  struct Conf {
    int64_t Size = 0;
  };
  static const auto kFields =
      Fields<Conf>("Conf", F(&Conf::Size, "Size", "NV_RUZU_TEST_SIZE", "big", ""));
  const auto unset = NewConf(kFields, {}, MapLookup({}));
  ASSERT_FALSE(unset.has_value());
  EXPECT_EQ(unset.error(), TypeError("Size", "NV_RUZU_TEST_SIZE", "int64"));
  const auto set = NewConf(kFields, {}, MapLookup({{"NV_RUZU_TEST_SIZE", "3"}}));
  ASSERT_TRUE(set.has_value()) << set.error();
  EXPECT_EQ(set->Size, 3);
}

TEST(EnvconfSources, ReadsTheProcessEnvironment) {
  const char* kVar = "NV_RUZU_TEST_ENVCONF_PROCESS_ENV";
  struct Conf {
    std::string Value;
  };
  static const auto kFields = Fields<Conf>("Conf", F(&Conf::Value, "Value", kVar, "dflt", ""));
  // The variable could be inherited from the environment of the test run, so it is cleared before
  // the default is checked.
  ASSERT_EQ(::unsetenv(kVar), 0);
  // With no lookup passed, NewConf reads the process environment.
  EXPECT_EQ(NewConf(kFields)->Value, "dflt");
  // Sets the variable to an empty text, which differs from unsetting it: the default "dflt" must
  // not return. The last argument, 1, lets setenv overwrite an existing value.
  ASSERT_EQ(::setenv(kVar, "", 1), 0);
  EXPECT_EQ(NewConf(kFields)->Value, "");
  ASSERT_EQ(::setenv(kVar, "from env", 1), 0);
  EXPECT_EQ(NewConf(kFields)->Value, "from env");
  ::unsetenv(kVar);
}

// ---------------------------------------------------------------------------
// Built-in rules.

struct Ruled {
  // Other fields' rules refer to this one by the name "Enable", so renaming it in the table means
  // changing those rule lists too.
  bool Enable = false;
  std::string Format;
  int64_t Interval = 0;
  std::string Level;
  std::string User;
  std::string Key;
  std::string Name;
  uint8_t Version = 0;
  int64_t Percent = 0;
  std::string Address;
  uint16_t Port = 0;
  double Ratio = 0;
  // Has neither variable nor default, so it is always empty, and its required_with=Enable rule
  // fails whenever Enable is true. This is why each case that turns Enable on also expects a line
  // for Unset.
  std::string Unset;
};

// The defaults satisfy all rules, so an empty environment loads and each case changes only what it
// tests. Commas separate rules and spaces separate the words of a parameter; '' in the oneof list
// of Format stands for the empty text, which lets an empty Format pass while Enable is false. A
// false boolean counts as absent for required_with, as a zero number does for required_if.
const Table<Ruled>& RuledFields() {
  static const auto kFields = Fields<Ruled>(
      "Conf", F(&Ruled::Enable, "Enable", "NV_RUZU_TEST_ENABLE", "false", ""),
      F(&Ruled::Format, "Format", "NV_RUZU_TEST_FORMAT", "json_pretty",
        "required_if=Enable true,oneof=json_pretty json ''"),
      F(&Ruled::Interval, "Interval", "NV_RUZU_TEST_INTERVAL", "300",
        "required_if=Enable true,min=0"),
      F(&Ruled::Level, "Level", "NV_RUZU_TEST_LEVEL", "info", "required,oneof=debug info warn"),
      F(&Ruled::User, "User", "NV_RUZU_TEST_USER", "", ""),
      F(&Ruled::Key, "Key", "NV_RUZU_TEST_KEY", "", "required_with=User"),
      F(&Ruled::Name, "Name", "NV_RUZU_TEST_NAME", "ab", "min=2,max=4"),
      F(&Ruled::Version, "Version", "NV_RUZU_TEST_VERSION", "2", "oneof=1 2"),
      F(&Ruled::Percent, "Percent", "NV_RUZU_TEST_PERCENT", "100", "oneof=0 1 100", kPlainInt),
      F(&Ruled::Address, "Address", "NV_RUZU_TEST_ADDRESS", "0.0.0.0", "required,ip"),
      F(&Ruled::Port, "Port", "NV_RUZU_TEST_PORT", "161", "max=1000"),
      F(&Ruled::Ratio, "Ratio", "NV_RUZU_TEST_RATIO", "0.5", "min=0,max=1"),
      F(&Ruled::Unset, "Unset", kNone, kNone, "required_with=Enable"));
  return kFields;
}

TEST(EnvconfRules, ReportsTheFirstFailingRuleOfEachField) {
  struct Case {
    std::map<std::string, std::string> env;
    std::vector<std::string> want;  // lines of the error; empty: loads
  };
  // Rules see converted values: "T" satisfies "Enable true", and "0x64" is 100, which is in "0 1
  // 100". For Name with max=4, four two-byte characters make 8 bytes but length 4 and pass, while
  // one more "x" makes 5 and fails.
  const Case cases[] = {
      {{}, {}},
      // required_if only binds when the other field has that value.
      {{{"NV_RUZU_TEST_ENABLE", "true"}, {"NV_RUZU_TEST_FORMAT", ""}},
       {RuleLine("Format", "required_if"), RuleLine("Unset", "required_with")}},
      {{{"NV_RUZU_TEST_FORMAT", ""}}, {}},
      {{{"NV_RUZU_TEST_FORMAT", "xml"}}, {RuleLine("Format", "oneof")}},
      {{{"NV_RUZU_TEST_ENABLE", "T"}, {"NV_RUZU_TEST_INTERVAL", "0"}},
       {RuleLine("Interval", "required_if"), RuleLine("Unset", "required_with")}},
      {{{"NV_RUZU_TEST_INTERVAL", "0"}}, {}},
      {{{"NV_RUZU_TEST_INTERVAL", "-1"}}, {RuleLine("Interval", "min")}},
      // Rules run in order: the empty level fails required, not oneof.
      {{{"NV_RUZU_TEST_LEVEL", ""}}, {RuleLine("Level", "required")}},
      {{{"NV_RUZU_TEST_LEVEL", "verbose"}}, {RuleLine("Level", "oneof")}},
      {{{"NV_RUZU_TEST_USER", "u"}}, {RuleLine("Key", "required_with")}},
      {{{"NV_RUZU_TEST_USER", "u"}, {"NV_RUZU_TEST_KEY", "k"}}, {}},
      // Lengths count characters, not bytes.
      {{{"NV_RUZU_TEST_NAME", "a"}}, {RuleLine("Name", "min")}},
      {{{"NV_RUZU_TEST_NAME", "abcde"}}, {RuleLine("Name", "max")}},
      {{{"NV_RUZU_TEST_NAME", "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F"}}, {}},
      {{{"NV_RUZU_TEST_NAME", "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9Fx"}}, {RuleLine("Name", "max")}},
      // oneof compares numbers as numbers.
      {{{"NV_RUZU_TEST_VERSION", "1"}}, {}},
      {{{"NV_RUZU_TEST_VERSION", "3"}}, {RuleLine("Version", "oneof")}},
      {{{"NV_RUZU_TEST_PERCENT", "0x64"}}, {}},
      {{{"NV_RUZU_TEST_PERCENT", "50"}}, {RuleLine("Percent", "oneof")}},
      {{{"NV_RUZU_TEST_ADDRESS", "::1"}}, {}},
      {{{"NV_RUZU_TEST_ADDRESS", "10.1.2.3"}}, {}},
      {{{"NV_RUZU_TEST_ADDRESS", "1.2.3.256"}}, {RuleLine("Address", "ip")}},
      {{{"NV_RUZU_TEST_ADDRESS", "dns.local"}}, {RuleLine("Address", "ip")}},
      {{{"NV_RUZU_TEST_ADDRESS", ""}}, {RuleLine("Address", "required")}},
      {{{"NV_RUZU_TEST_PORT", "1000"}}, {}},
      {{{"NV_RUZU_TEST_PORT", "1001"}}, {RuleLine("Port", "max")}},
      {{{"NV_RUZU_TEST_RATIO", "1.5"}}, {RuleLine("Ratio", "max")}},
      {{{"NV_RUZU_TEST_RATIO", "-0.1"}}, {RuleLine("Ratio", "min")}},
      // Every failing field, in field order, one line each.
      {{{"NV_RUZU_TEST_RATIO", "2"}, {"NV_RUZU_TEST_FORMAT", "xml"}, {"NV_RUZU_TEST_LEVEL", "x"}},
       {RuleLine("Format", "oneof"), RuleLine("Level", "oneof"), RuleLine("Ratio", "max")}},
  };
  for (const Case& c : cases) {
    std::string want;
    // Puts the newline before every line but the first, so the text has no trailing newline. A
    // case with no lines leaves it empty, which the check below takes as "must load".
    for (const std::string& line : c.want) want += (want.empty() ? "" : "\n") + line;
    SCOPED_TRACE(want);
    const auto got = NewConf(RuledFields(), {}, MapLookup(c.env));
    if (want.empty()) {
      EXPECT_TRUE(got.has_value()) << got.error();
    } else {
      ASSERT_FALSE(got.has_value());
      EXPECT_EQ(got.error(), want);
    }
  }
}

// Format comes earlier in the table and breaks its oneof rule, but only Port is reported: one
// failed conversion ends the load before rule failures are listed.
TEST(EnvconfRules, ConversionErrorsComeBeforeRules) {
  const auto got = NewConf(RuledFields(), {},
                           MapLookup({{"NV_RUZU_TEST_FORMAT", "xml"}, {"NV_RUZU_TEST_PORT", "x"}}));
  ASSERT_FALSE(got.has_value());
  EXPECT_EQ(got.error(), TypeError("Port", "NV_RUZU_TEST_PORT", "uint16"));
}

// ---------------------------------------------------------------------------
// Extra rules given to the loader.

struct Extra {
  std::string Code;
  int64_t Count = 0;
};

// The text is tested before it is used, so a field that yields none fails the rule. param is what
// follows the equals sign: for "prefix=ab-" it is "ab-", so "ab-1" passes and "cd-1" fails.
bool HasPrefix(const FieldLevel& field) {
  const auto text = field.Text();
  return text && text->starts_with(field.param);
}

// The tag must equal the word before the equals sign in a rule list, here "prefix".
const FieldValidation kPrefix{"prefix", HasPrefix};

TEST(EnvconfExtraRules, RegisteredRulesJoinTheBuiltIns) {
  static const auto kFields =
      Fields<Extra>("Conf", F(&Extra::Code, "Code", "NV_RUZU_TEST_CODE", "ab-1", "prefix=ab-"),
                    F(&Extra::Count, "Count", "NV_RUZU_TEST_COUNT", "0", "min=0"));
  // Judges the whole converted record and names the field and tag to report; they come out in the
  // same form as a failed field rule. Comparing with != 0 also catches negative odd counts, since
  // -3 % 2 is -1.
  const StructValidation<Extra> even_count{[](const Extra& conf) {
    std::vector<FieldError> errors;
    if (conf.Count % 2 != 0) errors.push_back({"Count", "even"});
    return errors;
  }};

  struct Case {
    std::string name;
    std::map<std::string, std::string> env;
    std::vector<Validation<Extra>> validations;
    std::string want;  // the error; empty: loads
  };
  // Count defaults to 0, which is even and meets min=0, so it adds no error unless a case sets it.
  // In the last case two functions share the tag "prefix"; the second accepts everything, so "x"
  // loads, which it would not under HasPrefix.
  const Case cases[] = {
      {"passes", {}, {kPrefix}, ""},
      {"fails with its tag",
       {{"NV_RUZU_TEST_CODE", "cd-1"}},
       {kPrefix},
       RuleLine("Code", "prefix")},
      {"record rule after field rules",
       {{"NV_RUZU_TEST_CODE", "x"}, {"NV_RUZU_TEST_COUNT", "3"}},
       {kPrefix, even_count},
       RuleLine("Code", "prefix") + "\n" + RuleLine("Count", "even")},
      {"later registration of a tag wins",
       {{"NV_RUZU_TEST_CODE", "x"}},
       {kPrefix, FieldValidation{"prefix", [](const FieldLevel&) { return true; }}},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto got = NewConf(kFields, c.validations, MapLookup(c.env));
    if (c.want.empty()) {
      EXPECT_TRUE(got.has_value()) << got.error();
    } else {
      ASSERT_FALSE(got.has_value());
      EXPECT_EQ(got.error(), c.want);
    }
  }
}

// The default "ab" satisfies prefix=a and no variable is set, so an error can only stem from the
// list of validations.
TEST(EnvconfExtraRules, BadRegistrationsAreErrors) {
  static const auto kFields =
      Fields<Extra>("Conf", F(&Extra::Code, "Code", "NV_RUZU_TEST_CODE", "ab", "prefix=a"));
  struct Case {
    std::string name;
    std::vector<Validation<Extra>> validations;
    std::string want;  // part of the error
  };
  // The rows with an empty tag and with "a,b" leave "prefix" unregistered as well, yet the error
  // must still mention the faulty registration. A comma cannot be part of a tag because it
  // separates the rules of a list.
  const Case cases[] = {
      {"unregistered tag", {}, "undefined validation tag \"prefix\""},
      {"empty tag", {FieldValidation{"", HasPrefix}}, "tag cannot be empty"},
      {"no function", {FieldValidation{"prefix", nullptr}}, "has no function"},
      {"reserved character", {FieldValidation{"a,b", HasPrefix}}, "reserved character"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto got = NewConf(kFields, c.validations, MapLookup({}));
    ASSERT_FALSE(got.has_value());
    EXPECT_THAT(got.error(), HasSubstr(c.want));
  }
}

// ---------------------------------------------------------------------------
// Faults of a declaration are errors of the load, never crashes.

struct Declared {
  bool Flag = false;
  int64_t Number = 0;
  std::string Text;
  std::vector<std::string> List;
};

// An empty variable name is a fault, unlike kNone, which declares a field without a variable.
TEST(EnvconfDeclaration, EmptyVariableNameIsAShapeError) {
  static const auto kFields =
      Fields<Declared>("Conf", F(&Declared::Number, "Number", "NV_RUZU_TEST_NUMBER", "", ""),
                       F(&Declared::Text, "Text", "", "x", ""));
  // Reported before the unconvertible default of the earlier field.
  const auto got = NewConf(kFields, {}, MapLookup({}));
  ASSERT_FALSE(got.has_value());
  EXPECT_EQ(got.error(), "conf field must include a value for the \"env\" tag - field: \"Text\"");
}

TEST(EnvconfDeclaration, BadRuleListsAreReported) {
  struct Case {
    std::string name;
    Table<Declared> table;
    std::string want;  // part of the error
  };
  // Every default here converts, so the error must come from the rule list or the repeated name.
  // required_if takes pairs of field and value, so "Flag" alone is incomplete, and "maybe" is
  // refused because it does not convert to a boolean. The trailing comma in "required," leaves an
  // empty second rule. In the last row two different members share the name "Text", which would
  // make a rule that refers to it ambiguous.
  const Case cases[] = {
      {"required_if names no field",
       Fields<Declared>(
           "Conf", F(&Declared::Text, "Text", "NV_RUZU_TEST_TEXT", "", "required_if=Missing true")),
       "no field \"Missing\""},
      {"required_if without a value",
       Fields<Declared>("Conf", F(&Declared::Flag, "Flag", "NV_RUZU_TEST_FLAG", "true", ""),
                        F(&Declared::Text, "Text", "NV_RUZU_TEST_TEXT", "", "required_if=Flag")),
       "pairs"},
      {"required_if with a value of the wrong type",
       Fields<Declared>(
           "Conf", F(&Declared::Flag, "Flag", "NV_RUZU_TEST_FLAG", "true", ""),
           F(&Declared::Text, "Text", "NV_RUZU_TEST_TEXT", "", "required_if=Flag maybe")),
       "\"maybe\" is not a value of field \"Flag\""},
      {"min that is no number",
       Fields<Declared>("Conf",
                        F(&Declared::Number, "Number", "NV_RUZU_TEST_NUMBER", "1", "min=abc")),
       "invalid parameter \"abc\" of the 'min' rule"},
      {"min on a boolean",
       Fields<Declared>("Conf", F(&Declared::Flag, "Flag", "NV_RUZU_TEST_FLAG", "true", "min=1")),
       "'min' rule"},
      {"oneof on a boolean",
       Fields<Declared>("Conf",
                        F(&Declared::Flag, "Flag", "NV_RUZU_TEST_FLAG", "true", "oneof=true")),
       "'oneof' rule"},
      {"oneof word that is no number",
       Fields<Declared>("Conf",
                        F(&Declared::Number, "Number", "NV_RUZU_TEST_NUMBER", "1", "oneof=1 two")),
       "\"two\" is not a number"},
      {"unknown tag",
       Fields<Declared>("Conf", F(&Declared::Text, "Text", "NV_RUZU_TEST_TEXT", "", "requird")),
       "field \"Conf.Text\": undefined validation tag \"requird\""},
      {"empty rule",
       Fields<Declared>("Conf", F(&Declared::Text, "Text", "NV_RUZU_TEST_TEXT", "", "required,")),
       "empty rule"},
      {"rule on a list",
       Fields<Declared>("Conf", F(&Declared::List, "List", kNone, kNone, "required")),
       "a list field cannot have rules"},
      {"field declared twice",
       Fields<Declared>("Conf", F(&Declared::Text, "Text", "NV_RUZU_TEST_A", "", ""),
                        F(&Declared::Number, "Text", "NV_RUZU_TEST_B", "1", "")),
       "declared twice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Building the faulty tables above raises no error of its own; the fault is returned by this
    // call.
    const auto got = NewConf(c.table, {}, MapLookup({}));
    ASSERT_FALSE(got.has_value());
    EXPECT_THAT(got.error(), HasSubstr(c.want));
  }
}

// A list field is allowed as long as it has no variable to convert and no rules. It keeps its
// initial value, and the fields after it still load.
TEST(EnvconfDeclaration, ListWithoutVariableIsLeftAlone) {
  static const auto kFields =
      Fields<Declared>("Conf", F(&Declared::List, "List", kNone, kNone, ""),
                       F(&Declared::Text, "Text", "NV_RUZU_TEST_TEXT", "x", ""));
  const auto got = NewConf(kFields, {}, MapLookup({}));
  ASSERT_TRUE(got.has_value()) << got.error();
  EXPECT_TRUE(got->List.empty());
  EXPECT_EQ(got->Text, "x");
}

}  // namespace
}  // namespace ostrel::envconf
