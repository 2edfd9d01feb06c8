/*
 * Checks how a field's bytes become a typed value, how a layout drives the cursor through a
 * record, and how the fields gather into a Record. The cases are tables: Transform takes one value
 * at a time, ReadCases lists whole layouts with the values, warning and final cursor position
 * expected. Each layout case runs through both forms of decodeRawFields, plain and bound, which
 * must agree. Log lines are compared as well, through the shared LogCapture, so it is cleared
 * before the reads whose lines are checked.
 */
#include "decoder/nflow/wire/fields.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "decoder/nflow/decode/testsupport.h"

namespace ostrel::decoder::nflow::wire {
namespace {

// The decoders' test kit.
namespace testing = decode::testing;

using templates::Field;
using templates::Template;
using testing::Hex;
using testing::Line;
using testing::LogCapture;

// Two lengths are markers and not sizes: 65535 has a length byte in front of the value, 65534 a
// 4-byte length word and padding behind the value.
Field F(uint16_t length, std::string_view transform, std::string_view name = "f",
        std::string_view translate = "", std::string_view enrich = "") {
  return Field{length, 0, false, transform, name, translate, enrich};
}

// The parentheses pick the count-and-value constructor; braces would list elements, as Bytes{1, 2}
// does in the cases below.
Bytes Repeat(uint8_t b, size_t n) {
  return Bytes(n, b);
}

// Every row goes through the same call, with the field's length set to the number of bytes given.
// Empty input is a valid row for most transforms and gives the zero or empty value of the type.
TEST(Transform, TurnsBytesIntoTypedValues) {
  struct Case {
    std::string_view transform;
    std::string_view hex;
    Value want;
  };
  // A sign is taken only at widths of 1, 2, 4 and 8 bytes, so FF is -1 while five bytes of FF stay
  // positive. A float of an odd width is widened to 64 bits first: 01 becomes the double whose
  // bits are 1. In the string row 20 00 61 00 20 the ends are spaces, so no NUL is trimmed; the
  // spaces then go and the two NULs stay. The expected string needs its explicit length 3, since
  // it starts with a NUL.
  const Case cases[] = {
      {"unsigned", "FF FF FF", uint64_t{16'777'215}},
      {"unsigned", "01 02 03 04 05 06 07 08", uint64_t{0x0102030405060708}},
      {"unsigned", "01 02 03 04 05 06 07 08 09", uint64_t{0}},  // more than 8 bytes
      {"unsigned", "", uint64_t{0}},
      {"boolean", "02", uint64_t{2}},  // IPFIX false stays a number
      {"signed", "FF", int64_t{-1}},
      {"signed", "FF FE", int64_t{-2}},
      {"signed", "FF FF FF", int64_t{16'777'215}},  // 3 bytes are never negative
      {"signed", "FF FF FF FF", int64_t{-1}},
      {"signed", "FF FF FF FF FF", int64_t{0xFF'FFFF'FFFF}},
      {"signed", "FF FF FF FF FF FF FF FF", int64_t{-1}},
      {"signed", "80 00 00 00 00 00 00 00 00", int64_t{0}},
      {"float", "3F 80 00 00", 1.0},
      {"float", "3F F0 00 00 00 00 00 00", 1.0},
      {"float", "C0 49 0F DB", static_cast<double>(-3.14159274f)},
      {"float", "01", std::bit_cast<double>(uint64_t{1})},
      {"float", "", 0.0},
      {"ipAddress", "C0 00 02 01", IPAddr::V4(192, 0, 2, 1)},
      {"ipAddress", "", IPAddr{}},
      {"macAddress", "00 1B 21 3A 4F 5E", std::string("00:1b:21:3a:4f:5e")},
      {"macAddress", "AB", std::string("ab")},
      {"macAddress", "", std::string()},
      // NULs are trimmed first, then the spaces they uncovered.
      {"string", "00 20 61 62 20 00", std::string("ab")},
      {"string", "20 00 61 00 20", std::string("\0a\0", 3)},
      {"string", "61 62 63 00 00 00", std::string("abc")},
      {"string", "09 61 09", std::string("\ta\t")},
      {"string", "", std::string()},
      {"octetArray", "01 02", Bytes{1, 2}},
      {"Unsigned", "01", Bytes{1}},  // transforms match case-sensitively
      {"", "", Bytes{}},
  };
  for (const Case& c : cases) {
    const Bytes bytes = Hex(c.hex);
    // The transform and hex are printed on failure to tell which row it was, as the rows have no
    // names.
    EXPECT_EQ(Transform(bytes, F(static_cast<uint16_t>(bytes.size()), c.transform)), c.want)
        << c.transform << " " << c.hex;
  }
}

// One reading of a layout: the fields collected, the warning, and where the
// cursor ends.
struct ReadCase {
  std::string name;
  std::vector<Field> fields;
  Bytes input;
  // Pairs and not a map, so that a case can expect the same name twice.
  std::vector<std::pair<std::string, Value>> want;  // in layout order
  // When set, exactly this one line is expected and no field at all, not even those read before
  // the failure; when empty, the log must stay empty.
  std::optional<std::string> warning;
  // A failing field still uses up the input: with 2 bytes left and 4 wanted, the cursor ends
  // behind those 2.
  size_t end;  // cursor position afterwards
};

std::vector<ReadCase> ReadCases() {
  // FF escapes to the 2-byte length 01 2C, which is 300. With the 300 bytes of body and the one
  // byte of the next field, the input is 3 + 300 + 1 = 304 bytes long.
  Bytes long_value = Hex("FF 01 2C");
  Bytes body = Repeat(0xAB, 300);
  long_value.insert(long_value.end(), body.begin(), body.end());
  long_value.push_back(0x09);

  // Padded lengths round up before the check against what is left. A length of 5 takes 8 bytes, so
  // that case ends at 4 + 8 + 1 = 13, and the cut-short word 00 05 reports 8 bytes. FF FF FF FF
  // rounds up to 4294967296, which no longer fits 32 bits. In the float case the left-out values
  // still move the cursor: 8 + 4 + 8 + 4 + 4 + 1 = 29.
  return {
      {"absent variable-length field reads nothing more",
       {F(65535, "unsigned", "a"), F(1, "unsigned", "b")},
       Hex("00 07"),
       {{"b", uint64_t{7}}},
       std::nullopt,
       2},
      {"length byte 255 escapes to a 2-byte length",
       {F(65535, "octetArray", "a"), F(1, "unsigned", "b")},
       long_value,
       {{"a", body}, {"b", uint64_t{9}}},
       std::nullopt,
       304},
      {"an escaped length of 0 collects the value of no bytes",
       {F(65535, "unsigned", "a"), F(1, "unsigned", "b")},
       Hex("FF 00 00 05"),
       {{"a", uint64_t{0}}, {"b", uint64_t{5}}},
       std::nullopt,
       4},
      {"a plain length byte",
       {F(65535, "string", "a")},
       Hex("02 68 69 FF"),
       {{"a", std::string("hi")}},
       std::nullopt,
       3},
      {"padded length rounds up to a multiple of 4 and the padding is trimmed",
       {F(65534, "string", "a"), F(1, "unsigned", "b")},
       Hex("00 00 00 05 61 62 63 64 65 00 00 00 01"),
       {{"a", std::string("abcde")}, {"b", uint64_t{1}}},
       std::nullopt,
       13},
      {"padded length of a multiple of 4 reads no padding",
       {F(65534, "octetArray", "a"), F(1, "unsigned", "b")},
       Hex("00 00 00 04 01 02 03 04 02"),
       {{"a", Bytes{1, 2, 3, 4}}, {"b", uint64_t{2}}},
       std::nullopt,
       9},
      {"a fixed length of 0 collects the value of no bytes",
       {F(0, "signed", "a"), F(0, "string", "b"), F(0, "ipAddress", "c"), F(1, "unsigned", "d")},
       Hex("03"),
       {{"a", int64_t{0}}, {"b", std::string()}, {"c", IPAddr{}}, {"d", uint64_t{3}}},
       std::nullopt,
       1},
      {"skip fields are passed over and collect nothing",
       {F(2, "skip", "", "skip"), F(1, "unsigned", "a")},
       Hex("AA BB 04"),
       {{"a", uint64_t{4}}},
       std::nullopt,
       3},
      {"a field longer than what remains drops the whole layout",
       {F(2, "unsigned", "a"), F(2, "unsigned", "b"), F(4, "unsigned", "c")},
       Hex("00 01 00 02 00 03"),
       {},
       "decoder: field length to transform (4 bytes) longer than remaining unprocessed data (2 "
       "bytes)!",
       6},
      {"a skip beyond the end is silent; the next field then fails",
       {F(10, "skip", "", "skip"), F(1, "unsigned", "a")},
       Hex("01 02 03 04"),
       {},
       "decoder: field length to transform (1 bytes) longer than remaining unprocessed data (0 "
       "bytes)!",
       4},
      {"a trailing skip beyond the end is silent",
       {F(1, "unsigned", "a"), F(10, "skip", "", "skip")},
       Hex("01 02 03"),
       {{"a", uint64_t{1}}},
       std::nullopt,
       3},
      {"a variable-length field with no byte left collects nothing",
       {F(1, "unsigned", "a"), F(65535, "unsigned", "b")},
       Hex("01"),
       {{"a", uint64_t{1}}},
       std::nullopt,
       1},
      {"an escape with one length byte left takes that byte's value",
       {F(65535, "octetArray", "a")},
       Hex("FF 03"),
       {},
       "decoder: field length to transform (3 bytes) longer than remaining unprocessed data (0 "
       "bytes)!",
       2},
      {"a padded length word cut short takes what is there",
       {F(65534, "octetArray", "a")},
       Hex("00 05"),
       {},
       "decoder: field length to transform (8 bytes) longer than remaining unprocessed data (0 "
       "bytes)!",
       2},
      {"a huge padded length fails without reading",
       {F(65534, "octetArray", "a")},
       Hex("FF FF FF FF 00"),
       {},
       "decoder: field length to transform (4294967296 bytes) longer than remaining unprocessed "
       "data (1 bytes)!",
       5},
      {"a float that is not a number or is infinite is left out",
       {F(8, "float", "nan64"), F(4, "float", "inf32"), F(8, "float", "neginf64"),
        F(4, "float", "nan32"), F(4, "float", "max32"), F(1, "unsigned", "b")},
       Hex("7FF8000000000001 7F800000 FFF0000000000000 FFC00000 7F7FFFFF 05"),
       {{"max32", static_cast<double>(std::numeric_limits<float>::max())}, {"b", uint64_t{5}}},
       std::nullopt,
       29},
      {"numbers of every width and addresses of both sizes, read whole",
       {F(1, "unsigned", "u1"), F(2, "unsigned", "u2"), F(3, "unsigned", "u3"),
        F(4, "unsigned", "u4"), F(8, "unsigned", "u8"), F(2, "boolean", "b2"), F(2, "signed", "s2"),
        F(4, "ipAddress", "v4"), F(16, "ipAddress", "v6"), F(2, "skip", "gap"),
        F(1, "unsigned", "last")},
       Hex("81 8203 838281 84838281 8887868584838281 0002 FFFE C0000201"
           "20010DB8000000000000000000000001 EEEE 07 99"),
       {{"u1", uint64_t{0x81}},
        {"u2", uint64_t{0x8203}},
        {"u3", uint64_t{0x838281}},
        {"u4", uint64_t{0x84838281}},
        {"u8", uint64_t{0x8887868584838281}},
        {"b2", uint64_t{2}},
        {"s2", int64_t{-2}},
        {"v4", IPAddr::V4(192, 0, 2, 1)},
        {"v6", IPAddr(Hex("20010DB8000000000000000000000001"))},
        {"last", uint64_t{7}}},
       std::nullopt,
       45},
      {"the same name twice is listed twice",
       {F(1, "unsigned", "a"), F(1, "unsigned", "a")},
       Hex("01 02"),
       {{"a", uint64_t{1}}, {"a", uint64_t{2}}},
       std::nullopt,
       2},
  };
}

TEST(DecodeRawFields, ReadsTheMarkedLengthsAndDropsShortLayouts) {
  for (const ReadCase& c : ReadCases()) {
    SCOPED_TRACE(c.name);
    // Lines left by an earlier case would otherwise be compared with this one's.
    LogCapture::Get().Clear();
    Template layout;
    layout.Fields = c.fields;
    Cursor cursor(c.input);
    const RawFields got = decodeRawFields(cursor, layout);
    // Must stop the test on a mismatch, because the loop below indexes both lists by the same
    // position.
    ASSERT_EQ(got.size(), c.want.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].name, c.want[i].first);
      EXPECT_EQ(got[i].value, c.want[i].second);
      EXPECT_FALSE(got[i].rev);
    }
    EXPECT_EQ(cursor.Position(), c.end);
    std::vector<Line> want_lines;
    if (c.warning) want_lines.push_back(testing::Warn(*c.warning));
    EXPECT_EQ(LogCapture::Get().Take(), want_lines);

    // A bound layout reads the same.
    LogCapture::Get().Clear();
    Cursor again(c.input);
    // Starts with an entry that is not in the layout: the call has to replace the contents of the
    // list, and an append would show in the size check below.
    RawFields bound{RawField{"stale", uint64_t{1}, false, {}, "", "", nullptr}};
    // The result is false exactly in the cases that expect a warning. The temporary BoundLayout
    // ends with this statement, so the loop below compares the bindings with null and does not
    // follow them.
    EXPECT_EQ(decodeRawFields(again, BoundLayout(layout), bound), !c.warning.has_value());
    ASSERT_EQ(bound.size(), got.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(bound[i].name, got[i].name);
      EXPECT_EQ(bound[i].value, got[i].value);
      EXPECT_NE(bound[i].binding, nullptr);
    }
    EXPECT_EQ(again.Position(), c.end);
    EXPECT_EQ(LogCapture::Get().Take(), want_lines);
  }
}

// The translate and enrich texts must arrive in the raw fields as the layout has them, an empty
// one staying empty, since decoding itself does not act on them here.
TEST(DecodeRawFields, CarriesTheKindsOfTheLayout) {
  Template layout;
  layout.Fields = {F(4, "ipAddress", "ruzu.src", "ip_addr_nonzero", "ip_addr"),
                   F(1, "unsigned", "l4.proto", "l4_proto", "")};
  const Bytes input = Hex("0A 00 00 01 06");
  Cursor cursor(input);
  const RawFields got = decodeRawFields(cursor, layout);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].translate, "ip_addr_nonzero");
  EXPECT_EQ(got[0].enrich, "ip_addr");
  EXPECT_EQ(got[1].translate, "l4_proto");
  EXPECT_EQ(got[1].enrich, "");
}

TEST(DecodeFields, KeepsTheLastValueOfANameAndFailsEmpty) {
  Template layout;
  layout.Fields = {F(1, "unsigned", "a"), F(2, "skip", "", "skip"), F(1, "unsigned", "a"),
                   F(1, "unsigned", "b")};
  {
    // Read in turn: a is 1, FF FF is skipped, a becomes 2, b is 3. The 04 belongs to no field and
    // stays in the cursor.
    const Bytes input = Hex("01 FF FF 02 03 04");
    Cursor cursor(input);
    const Record got = decodeFields(cursor, layout);
    EXPECT_EQ(got, (Record{{"a", uint64_t{2}}, {"b", uint64_t{3}}}));
    EXPECT_EQ(cursor.Remaining(), 1u);
  }
  {
    LogCapture::Get().Clear();
    // One byte short: nothing is left for b, so the values of a already read are dropped too and
    // the record comes back empty.
    const Bytes input = Hex("01 FF FF 02");
    Cursor cursor(input);
    EXPECT_TRUE(decodeFields(cursor, layout).empty());
    EXPECT_TRUE(cursor.Empty());
    EXPECT_EQ(LogCapture::Get().Take(),
              std::vector<Line>{testing::Warn(
                  "decoder: field length to transform (1 bytes) longer than remaining "
                  "unprocessed data (0 bytes)!")});
  }
}

}  // namespace
}  // namespace ostrel::decoder::nflow::wire
