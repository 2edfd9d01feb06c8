#include "outputs/utils/jsonenc/jsonenc.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "utils/jsonescape/jsonescape.h"

namespace ostrel::outputs::utils::jsonenc {
namespace {

using record::Bytes;
using record::InternKey;
using record::IPAddr;
using record::Key;
using record::Strings;
using record::Text;
using record::Uints;
using record::Value;
using ::ostrel::utils::maputils::DotMapToNest;

struct Encoded {
  bool ok = false;
  std::string text;  // the document, or the error text
  ErrorKind kind = ErrorKind::kEncode;
};

// Encodes through the direct path and through DotMapToNest + AppendNested,
// and checks that both give the same bytes or the same error.
Encoded Encode(const Record& record, Format format) {
  RecordEncoder encoder;
  std::string fast;
  auto got = encoder.Append(fast, record, format);

  auto nested = DotMapToNest(record);
  std::string slow;
  if (!nested.has_value()) {
    EXPECT_FALSE(got.has_value()) << "direct path accepted what DotMapToNest refused";
    if (got.has_value()) return {true, fast};
    EXPECT_EQ(got.error().kind, ErrorKind::kUnfold);
    EXPECT_EQ(got.error().text, nested.error());
    EXPECT_EQ(fast, "");
    return {false, got.error().text, got.error().kind};
  }
  auto slow_got = AppendNested(slow, *nested, format);
  EXPECT_EQ(got.has_value(), slow_got.has_value());
  if (got.has_value() && slow_got.has_value()) {
    EXPECT_EQ(fast, slow);
    return {true, fast};
  }
  if (!got.has_value() && !slow_got.has_value()) {
    EXPECT_EQ(got.error().kind, ErrorKind::kEncode);
    EXPECT_EQ(slow_got.error().kind, ErrorKind::kEncode);
    EXPECT_EQ(got.error().text, slow_got.error().text);
    EXPECT_EQ(fast, "");
    EXPECT_EQ(slow, "");
    return {false, got.error().text, got.error().kind};
  }
  return {};
}

std::string Compact(const Record& record) {
  Encoded e = Encode(record, Format::kCompact);
  EXPECT_TRUE(e.ok) << e.text;
  return e.text;
}

std::string Pretty(const Record& record) {
  Encoded e = Encode(record, Format::kPretty);
  EXPECT_TRUE(e.ok) << e.text;
  return e.text;
}

TEST(Encode, UnfoldsDottedKeys) {
  const Record r{{"ruzu.in.bytes", uint64_t{100}}, {"ruzu.out.bytes", uint64_t{7}}};
  EXPECT_EQ(Compact(r), R"({"ruzu":{"in":{"bytes":100},"out":{"bytes":7}}})"
                        "\n");
  EXPECT_EQ(Pretty(r),
            "{\n"
            "    \"ruzu\": {\n"
            "        \"in\": {\n"
            "            \"bytes\": 100\n"
            "        },\n"
            "        \"out\": {\n"
            "            \"bytes\": 7\n"
            "        }\n"
            "    }\n"
            "}\n");
}

TEST(Encode, PrettyArraysAndEmptyContainers) {
  const Record r{
      {"x.tags", Strings{"a", "b"}}, {"x.none", Strings{}}, {"ids", Uints{1, 2}}, {"z", true}};
  EXPECT_EQ(Pretty(r),
            "{\n"
            "    \"ids\": [\n"
            "        1,\n"
            "        2\n"
            "    ],\n"
            "    \"x\": {\n"
            "        \"none\": [],\n"
            "        \"tags\": [\n"
            "            \"a\",\n"
            "            \"b\"\n"
            "        ]\n"
            "    },\n"
            "    \"z\": true\n"
            "}\n");
  EXPECT_EQ(Compact(r), R"({"ids":[1,2],"x":{"none":[],"tags":["a","b"]},"z":true})"
                        "\n");
  EXPECT_EQ(Compact({}), "{}\n");
  EXPECT_EQ(Pretty({}), "{}\n");
}

TEST(AppendNested, EmptyNestedObject) {
  NestedMap map;
  map.emplace("a", NestedValue{NestedMap{}});
  std::string out;
  ASSERT_TRUE(AppendNested(out, map, Format::kPretty).has_value());
  EXPECT_EQ(out, "{\n    \"a\": {}\n}\n");
  out.clear();
  ASSERT_TRUE(AppendNested(out, map, Format::kCompact).has_value());
  EXPECT_EQ(out, "{\"a\":{}}\n");
}

// Keys sort in byte order at every level; the direct path must agree with
// sorting each level, whatever the record's own order.
TEST(Encode, KeyOrder) {
  struct Case {
    std::string_view name;
    Record in;
    std::string_view want;
  };
  const std::vector<Case> cases = {
      {"dash sorts after the nested member",
       {{"a-b", uint64_t{1}}, {"a.b", uint64_t{2}}, {"a.a", uint64_t{3}}},
       R"({"a":{"a":3,"b":2},"a-b":1})"},
      {"prefix names",
       {{"ab.c", uint64_t{1}}, {"a.c", uint64_t{2}}, {"a0", uint64_t{3}}, {"a/", uint64_t{4}}},
       R"({"a":{"c":2},"a/":4,"a0":3,"ab":{"c":1}})"},
      {"capitals first",
       {{"b", uint64_t{1}}, {"B", uint64_t{2}}, {"a", uint64_t{3}}},
       R"({"B":2,"a":3,"b":1})"},
      {"bytes above 0x7f last",
       {{"\xc3\xa9.x", uint64_t{1}}, {"z", uint64_t{2}}, {"e", uint64_t{3}}},
       "{\"e\":3,\"z\":2,\"\xc3\xa9\":{\"x\":1}}"},
      {"control byte before dot-joined names",
       {{"a\x01", uint64_t{1}}, {"a.b", uint64_t{2}}},
       R"({"a":{"b":2},"a\u0001":1})"},
      {"empty parts apart",
       {{"a..b", uint64_t{1}}, {"a.c", uint64_t{2}}, {".a", uint64_t{3}}, {"b.", uint64_t{4}}},
       R"({"":{"a":3},"a":{"":{"b":1},"c":2},"b":{"":4}})"},
      {"deep then shallow",
       {{"a.b.c.d", uint64_t{1}}, {"a.e", uint64_t{2}}, {"a.b.f", uint64_t{3}}, {"g", uint64_t{4}}},
       R"({"a":{"b":{"c":{"d":1},"f":3},"e":2},"g":4})"},
      {"escaped key", {{"a<b.c", uint64_t{1}}}, R"({"a\u003cb":{"c":1}})"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Compact(c.in), std::string(c.want) + "\n") << c.name;
    Pretty(c.in);
  }
}

TEST(AppendFlat, KeysAsTheyAreInByteOrderBesideTheNestedForm) {
  RecordEncoder encoder;
  // "a-b" < "a.b" in byte order, while unfolded "a" (holding "b") comes
  // first; one encoder keeps the two forms of the same keys apart.
  const Record record{{"a.b", uint64_t{1}}, {"a-b", uint64_t{2}}, {"a.b.c-", Strings{"x"}}};
  for (int round = 0; round < 2; ++round) {
    std::string flat = "[";
    ASSERT_TRUE(encoder.AppendFlat(flat, record).has_value());
    EXPECT_EQ(flat, R"([{"a-b":2,"a.b":1,"a.b.c-":["x"]})");
    std::string nested;
    EXPECT_FALSE(encoder.Append(nested, record, Format::kCompact).has_value());
    EXPECT_EQ(nested, "");
  }
  std::string out = "kept";
  const Record bad{{"f", std::numeric_limits<double>::quiet_NaN()}};
  ASSERT_FALSE(encoder.AppendFlat(out, bad).has_value());
  EXPECT_EQ(out, "kept");
}

TEST(Encode, UnfoldConflictsGiveDotMapToNestErrors) {
  struct Case {
    std::string_view name;
    Record in;
    std::string_view want;
  };
  const std::vector<Case> cases = {
      {"value first",
       {{"ruzu.in", uint64_t{1}}, {"ruzu.in.bytes", uint64_t{2}}},
       "key=ruzu.in is not an object"},
      {"map first",
       {{"ruzu.in.bytes", uint64_t{2}}, {"ruzu.in", uint64_t{1}}},
       "key=ruzu.in already exists"},
      {"conflict among others",
       {{"a.x", uint64_t{1}}, {"a-b", uint64_t{2}}, {"a", uint64_t{3}}, {"a.y", uint64_t{4}}},
       "key=a already exists"},
      {"empty part", {{"a.", uint64_t{1}}, {"a..b", uint64_t{2}}}, "key=a. is not an object"},
      {"empty part taken", {{"a..b", uint64_t{1}}, {"a.", uint64_t{2}}}, "key=a. already exists"},
      {"empty key", {{"", uint64_t{1}}, {".a", uint64_t{2}}}, "key= is not an object"},
      // The conflict is reported even when a value could not be encoded.
      {"conflict and NaN",
       {{"n", std::nan("")}, {"a", uint64_t{1}}, {"a.b", uint64_t{2}}},
       "key=a is not an object"},
  };
  for (const auto& c : cases) {
    for (Format f : {Format::kCompact, Format::kPretty}) {
      Encoded e = Encode(c.in, f);
      EXPECT_FALSE(e.ok) << c.name;
      EXPECT_EQ(e.kind, ErrorKind::kUnfold) << c.name;
      EXPECT_EQ(e.text, c.want) << c.name;
    }
  }
}

// A record {"s": text} prints the text as given here between the quotes.
TEST(Encode, Strings) {
  struct Case {
    std::string_view in;
    std::string_view want;
  };
  const Case cases[] = {
      {"plain", "plain"},
      {"", ""},
      {"a<b", "a\\u003cb"},
      {"<>&", "\\u003c\\u003e\\u0026"},
      {"\"\\", "\\\"\\\\"},
      {"/", "/"},
      {"\n\r\t\b\f", "\\n\\r\\t\\b\\f"},
      {std::string_view("\x00\x01\x1f", 3), "\\u0000\\u0001\\u001f"},
      {"\x0b\x1a", "\\u000b\\u001a"},
      {"\x7f", "\x7f"},
      {"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80"},
      {"a\xe2\x80\xa8z\xe2\x80\xa9", "a\\u2028z\\u2029"},
      // A valid U+FFFD is text like any other.
      {"\xef\xbf\xbd", "\xef\xbf\xbd"},
      // Every byte of an invalid sequence is replaced by itself.
      {"\xff", "\\ufffd"},
      {"\x80x", "\\ufffdx"},
      {"a\xc3", "a\\ufffd"},
      {"\xe2\x82", "\\ufffd\\ufffd"},
      {"\xf0\x9f\x98", "\\ufffd\\ufffd\\ufffd"},
      {"\xc0\xaf", "\\ufffd\\ufffd"},
      {"\xc1\xbf", "\\ufffd\\ufffd"},
      {"\xe0\x80\x80", "\\ufffd\\ufffd\\ufffd"},
      {"\xf0\x80\x80\x80", "\\ufffd\\ufffd\\ufffd\\ufffd"},
      {"\xed\xa0\x80", "\\ufffd\\ufffd\\ufffd"},
      {"\xed\x9f\xbf", "\xed\x9f\xbf"},
      {"\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},
      {"\xf4\x90\x80\x80", "\\ufffd\\ufffd\\ufffd\\ufffd"},
      {"\xf5\x80", "\\ufffd\\ufffd"},
      {"\xc3\x28", "\\ufffd("},
  };
  for (const auto& c : cases) {
    const Record r{{"s", std::string(c.in)}};
    EXPECT_EQ(Compact(r), "{\"s\":\"" + std::string(c.want) + "\"}\n") << c.want;
  }
  // Lists of texts are escaped the same way.
  EXPECT_EQ(Compact({{"l", Strings{"a<b", "\xff"}}}), R"({"l":["a\u003cb","\ufffd"]})"
                                                      "\n");
}

TEST(Encode, Floats) {
  struct Case {
    Value in;
    std::string_view want;
  };
  const Case cases[] = {
      {0.0, "0"},
      {-0.0, "-0"},
      {1.0, "1"},
      {-1.5, "-1.5"},
      {0.1, "0.1"},
      {100.0, "100"},
      {123456.789, "123456.789"},
      {9007199254740993.0, "9007199254740992"},
      {1e20, "100000000000000000000"},
      // Shortest digits padded with zeros, not the exact binary value.
      {9.999999999999999e20, "999999999999999900000"},
      {1e21, "1e+21"},
      {-1e21, "-1e+21"},
      {1.2345e22, "1.2345e+22"},
      {1e100, "1e+100"},
      {DBL_MAX, "1.7976931348623157e+308"},
      {0.00001, "0.00001"},
      {0.000123, "0.000123"},
      {1e-6, "0.000001"},
      {1.5e-6, "0.0000015"},
      {9.99e-7, "9.99e-7"},
      {1e-7, "1e-7"},
      {-1e-7, "-1e-7"},
      {1e-10, "1e-10"},
      {1e-100, "1e-100"},
      {5e-324, "5e-324"},
      // 32-bit floats: their own shortest digits and thresholds.
      {0.1f, "0.1"},
      {1.1f, "1.1"},
      {-2.5f, "-2.5"},
      {0.0f, "0"},
      {16777216.0f, "16777216"},
      {1e20f, "100000000000000000000"},
      {1e21f, "1e+21"},
      {std::nextafter(1e21f, 0.0f), "999999950000000000000"},
      {FLT_MAX, "3.4028235e+38"},
      {1e-6f, "0.000001"},
      {1e-7f, "1e-7"},
      {1e-45f, "1e-45"},
  };
  for (const auto& c : cases) {
    const Record r{{"f", c.in}};
    EXPECT_EQ(Compact(r), "{\"f\":" + std::string(c.want) + "}\n") << c.want;
  }
}

TEST(Encode, OtherValues) {
  struct Case {
    Value in;
    std::string_view want;
  };
  const uint8_t v6[16] = {0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  const uint8_t mapped[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 192, 168, 1, 1};
  const Case cases[] = {
      {uint64_t{0}, "0"},
      {std::numeric_limits<uint64_t>::max(), "18446744073709551615"},
      {std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
      {int64_t{-1}, "-1"},
      {true, "true"},
      {false, "false"},
      {IPAddr(), R"("")"},
      {IPAddr::V4(10, 0, 0, 1), R"("10.0.0.1")"},
      {IPAddr(v6), R"("2001:db8::1")"},
      {IPAddr(mapped), R"("192.168.1.1")"},
      {Bytes{}, R"("")"},
      {Bytes{0}, R"("AA==")"},
      {Bytes{0, 1}, R"("AAE=")"},
      {Bytes{0, 1, 2}, R"("AAEC")"},
      {Bytes{'f', 'o', 'o', 'b', 'a', 'r'}, R"("Zm9vYmFy")"},
      {Bytes{0xff, 0xfe, 0xfd, 0xfc}, R"("//79/A==")"},
      {Strings{}, "[]"},
      {Uints{}, "[]"},
      {Uints{0, 18446744073709551615u}, "[0,18446744073709551615]"},
  };
  for (const auto& c : cases) {
    const Record r{{"v", c.in}};
    EXPECT_EQ(Compact(r), "{\"v\":" + std::string(c.want) + "}\n") << c.want;
  }
}

TEST(Encode, ValuesWithoutJsonForm) {
  const std::vector<uint8_t> five(5, 1);
  const std::vector<uint8_t> twenty(20, 1);
  struct Case {
    Value in;
    std::string_view want;
  };
  const Case cases[] = {
      {std::numeric_limits<double>::quiet_NaN(), "json: unsupported value: NaN"},
      {std::numeric_limits<double>::infinity(), "json: unsupported value: +Inf"},
      {-std::numeric_limits<double>::infinity(), "json: unsupported value: -Inf"},
      {std::numeric_limits<float>::quiet_NaN(), "json: unsupported value: NaN"},
      {-std::numeric_limits<float>::infinity(), "json: unsupported value: -Inf"},
      {IPAddr(five), "json: invalid IP address of 5 bytes"},
      // Only 16 of the 20 bytes are kept; the length still refuses it.
      {IPAddr(twenty), "json: invalid IP address of 20 bytes"},
  };
  for (const auto& c : cases) {
    // The bad value sits deep among good ones, after some output was made.
    const Record r{{"a.b", uint64_t{1}}, {"a.c.bad", c.in}, {"z", uint64_t{2}}};
    for (Format f : {Format::kCompact, Format::kPretty}) {
      Encoded e = Encode(r, f);
      EXPECT_FALSE(e.ok) << c.want;
      EXPECT_EQ(e.kind, ErrorKind::kEncode) << c.want;
      EXPECT_EQ(e.text, c.want);
    }
  }
}

TEST(RecordEncoder, AppendsToCallersBufferAndLeavesItOnError) {
  RecordEncoder encoder;
  std::string out = "previous\n";
  ASSERT_TRUE(encoder.Append(out, {{"a", uint64_t{1}}}, Format::kCompact).has_value());
  EXPECT_EQ(out, "previous\n{\"a\":1}\n");

  const std::string before = out;
  auto bad = encoder.Append(out, {{"a", uint64_t{1}}, {"b", std::nan("")}}, Format::kCompact);
  ASSERT_FALSE(bad.has_value());
  EXPECT_EQ(out, before);
  auto conflict = encoder.Append(out, {{"a", uint64_t{1}}, {"a.b", uint64_t{2}}}, Format::kPretty);
  ASSERT_FALSE(conflict.has_value());
  EXPECT_EQ(conflict.error().kind, ErrorKind::kUnfold);
  EXPECT_EQ(out, before);

  // Reused after errors and with records of other sizes.
  out.clear();
  ASSERT_TRUE(encoder.Append(out, {{"x.y", uint64_t{3}}}, Format::kCompact).has_value());
  ASSERT_TRUE(encoder.Append(out, {}, Format::kCompact).has_value());
  EXPECT_EQ(out, "{\"x\":{\"y\":3}}\n{}\n");
}

TEST(AppendNested, LeavesBufferOnError) {
  auto nested = DotMapToNest(Record{{"a.b", std::nan("")}});
  ASSERT_TRUE(nested.has_value());
  std::string out = "keep";
  auto got = AppendNested(out, *nested, Format::kPretty);
  ASSERT_FALSE(got.has_value());
  EXPECT_EQ(got.error().kind, ErrorKind::kEncode);
  EXPECT_EQ(out, "keep");
}

// Records built from a small alphabet of parts hit empty parts, shared
// prefixes, names that differ only after a dot or a dash, and conflicts; both
// paths must agree on each.
TEST(Encode, RandomRecordsAgreeWithNestedPath) {
  const std::string_view parts[] = {"a", "b", "a-b", "", "ab", "a.", "\xc3\xa9", "<"};
  std::mt19937 rng(7);
  int failures = 0;
  for (int round = 0; round < 3000; ++round) {
    Record r;
    const int keys = static_cast<int>(rng() % 7);
    for (int k = 0; k < keys; ++k) {
      std::string key;
      const int depth = 1 + static_cast<int>(rng() % 4);
      for (int d = 0; d < depth; ++d) {
        if (d > 0) key.push_back('.');
        key.append(parts[rng() % std::size(parts)]);
      }
      Value v;
      switch (rng() % 4) {
        case 0:
          v = uint64_t{rng()};
          break;
        case 1:
          v = std::string(parts[rng() % std::size(parts)]);
          break;
        case 2:
          v = Uints(rng() % 3, 5);
          break;
        default:
          v = static_cast<double>(rng()) / 7.0;
      }
      r.Set(InternKey(key), std::move(v));
    }
    for (Format f : {Format::kCompact, Format::kPretty}) {
      if (!Encode(r, f).ok) ++failures;
    }
    if (::testing::Test::HasFailure()) {
      ADD_FAILURE() << "round " << round;
      return;
    }
  }
  // Both outcomes were exercised.
  EXPECT_GT(failures, 100);
  EXPECT_LT(failures, 5000);
}

// One encoder keeps the shape of the key lists it has seen: records of more
// key lists than it keeps, in both formats, with values that change and
// sometimes have no JSON form, must still read as the nested path writes them.
TEST(RecordEncoder, ReusedAcrossKeyListsAgreesWithNestedPath) {
  std::vector<std::vector<Key>> key_lists;
  for (int list = 0; list < 12; ++list) {
    std::vector<Key> keys;
    for (int k = 0; k <= list % 5; ++k) {
      keys.push_back(InternKey("ruzu." + std::to_string(k % 3) + ".k" + std::to_string(list) + "." +
                               std::to_string(k) + (k % 2 == 0 ? ".x" : "")));
    }
    key_lists.push_back(std::move(keys));
  }
  std::mt19937 rng(11);
  RecordEncoder encoder;
  for (int round = 0; round < 2000; ++round) {
    const auto& keys = key_lists[rng() % key_lists.size()];
    Record r;
    for (Key key : keys) {
      switch (rng() % 5) {
        case 0:
          r.Set(key, std::nan(""));
          break;
        case 1:
          r.Set(key, std::string("v<") + std::to_string(rng() % 100));
          break;
        case 2:
          r.Set(key, Uints(rng() % 3, 7));
          break;
        default:
          r.Set(key, uint64_t{rng()});
      }
    }
    const Format format = rng() % 2 == 0 ? Format::kCompact : Format::kPretty;
    std::string want;
    auto nested = DotMapToNest(r);
    ASSERT_TRUE(nested.has_value());
    const bool ok = AppendNested(want, *nested, format).has_value();
    std::string got = "before\n";
    const auto appended = encoder.Append(got, r, format);
    ASSERT_EQ(appended.has_value(), ok) << "round " << round;
    EXPECT_EQ(got, "before\n" + want) << "round " << round;
  }
}

// The values of a shared base are written into the layout once per base,
// and the records on it write only their own. A record must never show
// another base's values, a base value without a JSON form must fail every
// record on it (and leave the output as it was) without spoiling the next
// base, and base values longer than the pieces between values (long texts,
// lists, pretty nesting) must come out whole.
TEST(RecordEncoder, BaseValuesWrittenOncePerBase) {
  const Key a = InternKey("ruzu.export.ip.addr");
  const Key b = InternKey("ruzu.export.host.name");
  const Key c = InternKey("ruzu.src.as.org");
  const Key d = InternKey("ruzu.export.version.labels");
  const auto base_of = [&](Value ip, Value name, Value labels) {
    return Record::Freeze(Record{{a, std::move(ip)}, {b, std::move(name)}, {d, std::move(labels)}});
  };
  const std::string long_name(200, 'n');
  const auto plain = base_of(IPAddr::V4(192, 0, 2, 1), "edge", Strings{"x"});
  const auto other = base_of(IPAddr::V4(192, 0, 2, 2), "core", Strings{"y", "z"});
  const auto longer = base_of(IPAddr::V4(198, 51, 100, 7), long_name, Strings(9, Text(long_name)));
  const auto nan = base_of(IPAddr::V4(192, 0, 2, 3), std::nan(""), Strings{});
  IPAddr five = IPAddr::V4(192, 0, 2, 4);
  five.len = 5;
  const auto bad_ip = base_of(five, "edge", Strings{});
  const Record::SharedBase* sequence[] = {&plain, &plain, &other, &longer, &plain, &nan, &nan,
                                          &other, &bad_ip, &longer, &plain};
  for (Format format : {Format::kCompact, Format::kPretty}) {
    RecordEncoder reused;
    uint64_t n = 0;
    for (size_t i = 0; i < std::size(sequence); ++i) {
      Record r(*sequence[i]);
      r.Set(c, "Example " + std::to_string(++n));
      const Encoded want = Encode(r, format);
      std::string got = "before\n";
      const auto appended = reused.Append(got, r, format);
      ASSERT_EQ(appended.has_value(), want.ok) << "record " << i;
      if (want.ok) {
        EXPECT_EQ(got, "before\n" + want.text) << "record " << i;
      } else {
        EXPECT_EQ(appended.error().text, want.text) << "record " << i;
        EXPECT_EQ(got, "before\n") << "record " << i;
      }
    }
  }
}

}  // namespace
}  // namespace ostrel::outputs::utils::jsonenc

namespace ostrel::outputs::utils::jsonenc {
namespace {

// Texts are checked and copied a word at a time: every byte that needs an
// escape must be found at every place in texts of every length around the
// word sizes, and a text without one must come out whole; both as a text
// of its own (inline up to 15 bytes) and as one borrowed from a table,
// which the shorter ones read in words and halves rather than whole.
TEST(Encode, StringsEscapedAtEveryPlace) {
  const std::string_view specials[] = {"\"", "\\", "<", ">", "&", "\n", "\x1f",
                                       "\x80", "\xff", "\xc3\xa9", "\xe2\x80\xa8"};
  // Bytes next to the escaped ones in value: none of them needs an escape.
  const std::string_view neighbours = "!#$%'()*+,-./;=?@[]^_`{|}~\x7f 09AZaz";
  for (size_t n = 0; n <= 40; ++n) {
    std::string plain;
    for (size_t i = 0; i < n; ++i) plain.push_back(neighbours[i % neighbours.size()]);
    EXPECT_EQ(Compact({{"s", plain}}), "{\"s\":\"" + plain + "\"}\n") << n;
    EXPECT_EQ(Compact({{"s", Text::Static(plain)}}), "{\"s\":\"" + plain + "\"}\n") << n;
    for (std::string_view special : specials) {
      for (size_t at = 0; at + special.size() <= n; ++at) {
        std::string text = plain;
        text.replace(at, special.size(), special);
        // Compact checks the bytes against the nested path's escaper.
        Compact({{"s", text}});
        // A borrowed text goes both paths' short way: it is checked
        // against the shared escaper instead.
        std::string quoted;
        ::ostrel::utils::jsonescape::AppendQuoted(quoted, text,
                                                   ::ostrel::utils::jsonescape::Style::kRecord);
        EXPECT_EQ(Compact({{"s", Text::Static(text)}}), "{\"s\":" + quoted + "}\n");
        if (::testing::Test::HasFailure()) {
          ADD_FAILURE() << "length " << n << ", escape at " << at;
          return;
        }
      }
    }
  }
}

TEST(Encode, IntegersAtEveryDigitCount) {
  std::vector<uint64_t> unsigned_values = {0, std::numeric_limits<uint64_t>::max()};
  std::vector<int64_t> signed_values = {std::numeric_limits<int64_t>::min(),
                                        std::numeric_limits<int64_t>::max()};
  for (uint64_t p = 1; p <= 1'000'000'000'000'000'000ULL; p *= 10) {
    for (uint64_t v : {p - 1, p, p + 1, 2 * p - 1, 9 * p}) {
      unsigned_values.push_back(v);
      signed_values.push_back(static_cast<int64_t>(v));
      signed_values.push_back(-static_cast<int64_t>(v));
    }
  }
  unsigned_values.push_back(10'000'000'000'000'000'000ULL);
  for (uint64_t v : unsigned_values) {
    EXPECT_EQ(Compact({{"n", v}}), "{\"n\":" + std::to_string(v) + "}\n");
  }
  for (int64_t v : signed_values) {
    EXPECT_EQ(Compact({{"n", v}}), "{\"n\":" + std::to_string(v) + "}\n");
  }
}

TEST(Encode, Ipv4AddressesEveryOctetWidth) {
  for (int v = 0; v < 256; ++v) {
    const auto o = static_cast<uint8_t>(v);
    const auto w = static_cast<uint8_t>(255 - v);
    const std::string want = std::to_string(v) + "." + std::to_string(255 - v) + "." +
                             std::to_string(v) + "." + std::to_string(255 - v);
    EXPECT_EQ(Compact({{"ip", IPAddr::V4(o, w, o, w)}, {"z", "after"}}),
              "{\"ip\":\"" + want + "\",\"z\":\"after\"}\n");
  }
}

// An encoder remembers the layout of the key lists it saw. A layout reused
// for a record of other keys would print one record's values under another's
// names: records of the same key count but other keys, and of the same keys
// in another order, each come out as a fresh encoder prints them.
TEST(RecordEncoder, ReusedLayoutOnlyForTheSameKeysInTheSameOrder) {
  const Key a = InternKey("ruzu.src.ip.addr");
  const Key b = InternKey("ruzu.dst.ip.addr");
  const Key c = InternKey("l4.proto.name");
  const Key d = InternKey("ruzu.src.l4.port.id");
  // Equal text at another address: the same key to JSON.
  static const std::string kCopyOfA = "ruzu.src.ip.addr";
  const Key a_copy = kCopyOfA;
  // Longer lists are compared a few keys at a time: a key told apart in the
  // middle of them and at their end.
  std::vector<Key> more;
  for (const char* key : {"in.bytes", "in.packets", "out.bytes", "out.packets", "vlan.id"}) {
    more.push_back(InternKey(key));
  }
  static const std::string kCopyOfOutBytes = "out.bytes";
  const Key other = InternKey("tcp.flags.bits");
  struct Case {
    std::string_view name;
    std::vector<Key> keys;
  };
  const Case cases[] = {
      {"first", {a, b, c}},
      {"same count, one key other", {a, b, d}},
      {"same keys, other order", {c, a, b}},
      {"same keys, swapped pair", {b, a, c}},
      {"first again", {a, b, c}},
      {"a key of equal text elsewhere", {a_copy, b, c}},
      {"one key fewer", {a, b}},
      {"one key more", {a, b, c, d}},
      {"first again, after others", {a, b, c}},
      {"nine keys, the seventh of equal text elsewhere",
       {a, b, c, d, more[0], more[1], Key(kCopyOfOutBytes), more[3], more[4]}},
  };
  // Nine keys, then each of them other in turn, each time after the nine;
  // so too for twenty-one keys, which take every step of the comparison
  // (eight at a time twice, then four, then one).
  const std::vector<Key> nine = {a, b, c, d, more[0], more[1], more[2], more[3], more[4]};
  const std::vector<Key> twenty_one = [&] {
    std::vector<Key> keys = nine;
    for (int i = 0; keys.size() < 21; ++i) keys.push_back(InternKey("extra." + std::to_string(i)));
    return keys;
  }();
  std::vector<Case> all(std::begin(cases), std::end(cases));
  for (const std::vector<Key>* keys : {&nine, &twenty_one}) {
    for (size_t i = 0; i < keys->size(); ++i) {
      all.push_back({"all keys", *keys});
      all.push_back({"all keys, one other", *keys});
      all.back().keys[i] = other;
    }
  }
  for (Format format : {Format::kCompact, Format::kPretty}) {
    RecordEncoder reused;
    uint64_t n = 0;
    for (const auto& c : all) {
      Record r;
      for (Key key : c.keys) r.Set(key, ++n);
      std::string want;
      RecordEncoder fresh;
      ASSERT_TRUE(fresh.Append(want, r, format).has_value()) << c.name;
      std::string got;
      ASSERT_TRUE(reused.Append(got, r, format).has_value()) << c.name;
      EXPECT_EQ(got, want) << c.name;
    }
  }
}

// Records of one layout are written from their entries where they lie: in
// the shared base they start from (some of its entries hidden) or in their
// own. Each record must read as the nested path writes it, whatever the
// records before it left in the encoder, and a document whose long texts
// and lists outgrow the room the one before took must come out whole.
TEST(RecordEncoder, ReusedAcrossBasesHiddenEntriesAndGrowingValues) {
  const Key a = InternKey("ruzu.export.ip.addr");
  const Key b = InternKey("ruzu.export.type");
  const Key c = InternKey("ruzu.src.as.org");
  const Key d = InternKey("l4.proto.name");
  const auto base_of = [](std::initializer_list<Record::Entry> entries) {
    return Record::Freeze(Record(entries));
  };
  const std::string long_text(300, 'x');
  const auto base1 = base_of({{a, IPAddr::V4(192, 0, 2, 1)}, {b, "netflow"}});
  const auto base2 = base_of({{a, IPAddr::V4(192, 0, 2, 2)}, {b, "ipfix"}});
  struct Case {
    std::string_view name;
    Record record;
  };
  const auto on = [](const Record::SharedBase& base, std::initializer_list<Record::Entry> own) {
    Record r(base);
    for (const auto& [key, value] : own) r.Set(key, value);
    return r;
  };
  Record hidden = on(base1, {{c, "Example"}, {d, "TCP"}});
  hidden.Erase(b);
  Record replaced = on(base1, {{c, "Example"}, {d, "TCP"}});
  replaced.Set(a, uint64_t{7});
  Case cases[] = {
      {"on a base", on(base1, {{c, "Example"}, {d, "TCP"}})},
      {"the same keys on another base", on(base2, {{c, "Other"}, {d, "UDP"}})},
      {"the same keys, none from a base",
       Record{{a, IPAddr::V4(192, 0, 2, 3)}, {b, "sflow"}, {c, "Own"}, {d, "ICMP"}}},
      {"a base entry hidden", std::move(hidden)},
      {"a base entry replaced", std::move(replaced)},
      {"long texts and lists after short ones",
       on(base2, {{c, long_text}, {d, Strings(40, Text(long_text))}})},
      {"on a base again", on(base1, {{c, "Example"}, {d, "TCP"}})},
      {"long values on the first base", on(base1, {{c, Uints(200, 18446744073709551615u)},
                                                   {d, Bytes(500, 0xfb)}})},
  };
  for (Format format : {Format::kCompact, Format::kPretty}) {
    RecordEncoder reused;
    std::string got = "before\n";
    std::string want = got;
    for (const auto& c : cases) {
      auto nested = DotMapToNest(c.record);
      ASSERT_TRUE(nested.has_value()) << c.name;
      ASSERT_TRUE(AppendNested(want, *nested, format).has_value()) << c.name;
      ASSERT_TRUE(reused.Append(got, c.record, format).has_value()) << c.name;
      EXPECT_EQ(got, want) << c.name;
    }
  }
}

}  // namespace
}  // namespace ostrel::outputs::utils::jsonenc
