#include "record/record.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace ostrel::record {
namespace {

using Position = Record::Position;

TEST(Record, SetReplacesAndKeepsInsertionOrder) {
  Record record;
  record.Set("b", uint64_t{1});
  record.Set("a", std::string("x"));
  record.Set("b", uint64_t{2});
  ASSERT_EQ(record.size(), 2u);
  EXPECT_EQ(record.begin()->first, "b");
  EXPECT_EQ(*record.GetAs<uint64_t>("b"), 2u);
  EXPECT_EQ(record.GetAs<int64_t>("b"), nullptr);
}

TEST(Record, SetIfAbsentKeepsTheFirstValue) {
  Record record;
  EXPECT_TRUE(record.SetIfAbsent("k", uint64_t{1}));
  EXPECT_FALSE(record.SetIfAbsent("k", uint64_t{2}));
  EXPECT_EQ(*record.GetAs<uint64_t>("k"), 1u);
}

// A record made of parts is searchable from the start, whether its key
// filter was made from its keys or taken from a record made before it; the
// one before is asked only when it holds the very same keys.
TEST(Record, ARecordOfPartsFindsItsKeys) {
  using Entries = std::vector<Record::Entry>;
  const Entries keys = {{"ruzu.src.ip.addr", uint64_t{1}}, {"ruzu.dst.ip.addr", uint64_t{2}}};
  const Record same = Record::FromParts(nullptr, 0, keys);
  const Record other = Record::FromParts(nullptr, 0, Entries{{"another.key", uint64_t{3}}});
  const Record longer = Record::FromParts(
      nullptr, 0, Entries{keys[0], keys[1], {"third.key", uint64_t{4}}});
  for (const Record* like : {static_cast<const Record*>(nullptr), &same, &other, &longer}) {
    const Record record = Record::FromParts(nullptr, 0, keys, like);
    for (const auto& [key, value] : keys) {
      const Value* found = record.Get(key.view());
      ASSERT_NE(found, nullptr) << key.view();
      EXPECT_EQ(*found, value);
    }
    EXPECT_EQ(record.Get("another.key"), nullptr);
    EXPECT_EQ(record.Get("third.key"), nullptr);
  }
}

// Records made one after another through one memo of their keys: each
// finds its own keys and none of the others', whether its keys are those
// of the record before it, fewer, more or others; the memo counts a change
// exactly when they are not the same as the one before's.
TEST(Record, RecordsOfPartsThroughOneMemoFindTheirOwnKeys) {
  using Entries = std::vector<Record::Entry>;
  const Entries pair = {{"ruzu.src.ip.addr", uint64_t{1}}, {"ruzu.dst.ip.addr", uint64_t{2}}};
  const Entries other = {{"another.key", uint64_t{3}}};
  const Entries longer = {pair[0], pair[1], {"third.key", uint64_t{4}}};
  const Entries none;
  // Keys that differ from another list's of as many only in one place: the
  // last of an odd count, the second of a pair.
  const Entries other_last = {pair[0], pair[1], {"another.key", uint64_t{5}}};
  const Entries other_second = {pair[0], {"third.key", uint64_t{6}}};
  struct Step {
    const Entries* keys;
    bool changed;
  };
  const Step order[] = {{&pair, true},   {&pair, false}, {&other, true},
                        {&pair, true},   {&longer, true}, {&pair, true},
                        {&none, true},   {&other, true}, {&other, false},
                        {&longer, true}, {&other_last, true}, {&other_last, false},
                        {&pair, true},   {&other_second, true}, {&pair, true}};
  const Key all[] = {"ruzu.src.ip.addr", "ruzu.dst.ip.addr", "another.key", "third.key"};
  Record::KeysMemo memo;
  for (size_t i = 0; i < std::size(order); ++i) {
    const Entries& keys = *order[i].keys;
    const uint64_t changes = memo.Changes();
    const Record record = Record::FromParts(nullptr, 0, keys, memo);
    EXPECT_EQ(memo.Changes() != changes, order[i].changed) << "record " << i;
    for (const Key key : all) {
      const auto held = std::find_if(keys.begin(), keys.end(),
                                     [key](const Record::Entry& e) { return e.first == key; });
      const Value* found = record.Get(key);
      if (held == keys.end()) {
        EXPECT_EQ(found, nullptr) << "record " << i << ": " << key;
      } else {
        ASSERT_NE(found, nullptr) << "record " << i << ": " << key;
        EXPECT_EQ(*found, held->second);
      }
    }
  }
}

TEST(Record, EraseAndEquality) {
  Record a{{"x", uint64_t{1}}, {"y", true}};
  Record b{{"y", true}, {"x", uint64_t{1}}};
  EXPECT_EQ(a, b);
  EXPECT_TRUE(a.Erase("x"));
  EXPECT_FALSE(a.Erase("x"));
  EXPECT_FALSE(a == b);
}

TEST(Record, ErasingMovesTheEntriesBehindWithWhatTheyOwn) {
  // Values that own heap memory behind the erased one, and one erased that
  // owns some itself: each is freed once (a sanitizer build tells), and the
  // rest read back in order.
  const std::string long_text(40, 'x');
  for (const size_t erased : {size_t{0}, size_t{2}, size_t{5}, size_t{19}}) {
    SCOPED_TRACE(erased);
    std::vector<Key> keys;
    Record record;
    for (size_t i = 0; i < 20; ++i) {
      keys.push_back(InternKey("erase.k" + std::to_string(i)));
      if (i % 3 == 0) {
        record.Set(keys[i], Text(long_text + std::to_string(i)));
      } else if (i % 3 == 1) {
        record.Set(keys[i], Strings{Text(long_text), Text("short")});
      } else {
        record.Set(keys[i], uint64_t{i});
      }
    }
    ASSERT_TRUE(record.Erase(keys[erased]));
    ASSERT_EQ(record.size(), 19u);
    size_t i = 0;
    for (const auto& [key, value] : record) {
      if (i == erased) ++i;
      EXPECT_EQ(key, keys[i]);
      if (i % 3 == 0) {
        EXPECT_EQ(*get_if<Text>(&value), long_text + std::to_string(i));
      } else if (i % 3 == 1) {
        EXPECT_EQ(get_if<Strings>(&value)->front(), long_text);
      }
      ++i;
    }
    EXPECT_FALSE(record.Contains(keys[erased]));
    EXPECT_TRUE(record.Contains(keys[erased == 19 ? 18 : 19]));
  }
}

// Many keys, keys alike in length and in their first and last eight bytes,
// short and empty keys: each is found, replaced and never held twice,
// through copies, erasing and clearing.
TEST(Record, KeysStayDistinctHoweverAlike) {
  std::vector<std::string> texts = {"", "a", "ab", "abcdefg", "abcdefgh"};
  for (int i = 0; i < 300; ++i) {
    texts.push_back("ruzu.src." + std::to_string(i) + ".addr");
    texts.push_back("ruzu.src.ip.ad" + std::to_string(i % 10) + "x.v4.addr");  // same edges
  }
  std::vector<Key> keys;
  for (const std::string& t : texts) keys.push_back(InternKey(t));
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());

  Record record;
  for (size_t i = 0; i < keys.size(); ++i) record.Set(keys[i], uint64_t{i});
  ASSERT_EQ(record.size(), keys.size());
  for (size_t i = 0; i < keys.size(); ++i) {
    // A key built anew, not the interned view, must find the same entry.
    const std::string copy(keys[i]);
    ASSERT_NE(record.GetAs<uint64_t>(copy), nullptr) << copy;
    EXPECT_EQ(*record.GetAs<uint64_t>(copy), i);
    record.Set(copy, uint64_t{i + 1});
    EXPECT_FALSE(record.SetIfAbsent(copy, uint64_t{0}));
  }
  EXPECT_EQ(record.size(), keys.size());
  EXPECT_EQ(record.Get("ruzu.src.999.addr"), nullptr);

  Record copy = record;
  copy.Set("only.in.the.copy", true);
  EXPECT_FALSE(record.Contains("only.in.the.copy"));
  EXPECT_TRUE(copy.Contains("only.in.the.copy"));

  EXPECT_TRUE(record.Erase(keys[7]));
  EXPECT_FALSE(record.Contains(keys[7]));
  record.Set(keys[7], uint64_t{70});
  EXPECT_EQ(*record.GetAs<uint64_t>(keys[7]), 70u);
  EXPECT_EQ(record.size(), keys.size());

  record.clear();
  EXPECT_FALSE(record.Contains(keys[7]));
  EXPECT_TRUE(record.SetIfAbsent(keys[7], uint64_t{1}));
  EXPECT_EQ(record.size(), 1u);
}

// An entry packs its key's address and length into one word; keys too long
// for that are held another way and must read back the same.
TEST(Record, KeysOfEveryLengthReadBackAsTheyWereSet) {
  static const std::string kLong(70'000, 'k');
  static const std::string kText = "ruzu.src.ip.addr and more";
  struct Case {
    std::string_view name;
    Key key;
  };
  const Case cases[] = {
      {"empty", Key()},
      {"short", "a.b"},
      {"a view inside a longer text", Key(kText).substr(0, 16)},
      {"just short enough", Key(kLong).substr(0, 65'534)},
      {"the first long length", Key(kLong).substr(0, 65'535)},
      {"long", Key(kLong)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Record record;
    record.Set("before", uint64_t{1});
    record.Set(c.key, uint64_t{2});
    record.Set(c.key, uint64_t{3});  // found again, not added twice
    ASSERT_EQ(record.size(), 2u);
    ASSERT_NE(record.GetAs<uint64_t>(c.key), nullptr);
    EXPECT_EQ(*record.GetAs<uint64_t>(c.key), 3u);
    const auto& entry = *std::next(record.begin());
    EXPECT_EQ(entry.first.size(), c.key.size());
    EXPECT_EQ(entry.first.data(), c.key.data());  // the key's own bytes, not a copy
    EXPECT_TRUE(entry.first == c.key);
    const Record copy = record;
    EXPECT_EQ(copy, record);
    EXPECT_TRUE(record.Erase(c.key));
    EXPECT_FALSE(record.Contains(c.key));
  }
}

// A long run of mixed operations on records of up to a few hundred keys,
// with and without a shared base, checked after each step against a plain
// list of (key, value) in insertion order: the record finds what the list
// holds, nothing else, and iterates in the same order, however many keys
// were added, erased from the middle, set again or moved away.
TEST(Record, MatchesAnInsertionOrderedListThroughAnyOperations) {
  std::vector<Key> keys;
  for (int i = 0; i < 240; ++i) {
    keys.push_back(InternKey("ruzu.k" + std::to_string(i % 7) + "." + std::to_string(i) + ".v"));
  }
  const Record kBaseRecord{{keys[0], uint64_t{100}}, {keys[1], uint64_t{101}},
                           {keys[2], uint64_t{102}}};
  const Record::SharedBase base = Record::Freeze(kBaseRecord);

  for (const bool with_base : {false, true}) {
    std::mt19937 random(with_base ? 7 : 11);
    std::vector<std::pair<Key, uint64_t>> model;
    Record record;
    if (with_base) {
      record = Record(base);
      for (const auto& [key, value] : kBaseRecord) model.emplace_back(key, *get_if<uint64_t>(&value));
    }
    auto in_model = [&](Key key) {
      return std::find_if(model.begin(), model.end(), [key](const auto& e) { return e.first == key; });
    };
    for (int step = 0; step < 20000; ++step) {
      // A key built anew half the time, so that lookups cannot rely on the
      // interned view.
      const Key interned = keys[random() % (step < 10000 ? keys.size() : 60)];
      const std::string fresh(interned);
      const Key key = random() % 2 == 0 ? interned : Key(fresh);
      const uint64_t value = random();
      switch (random() % 6) {
        case 0:
        case 1:
          record.Set(interned, value);
          if (auto at = in_model(key); at != model.end()) {
            at->second = value;
          } else {
            model.emplace_back(interned, value);
          }
          break;
        case 2:
          EXPECT_EQ(record.SetIfAbsent(interned, value), in_model(key) == model.end());
          if (in_model(key) == model.end()) model.emplace_back(interned, value);
          break;
        case 3: {
          const bool there = in_model(key) != model.end();
          EXPECT_EQ(record.Erase(key), there);
          if (there) model.erase(in_model(key));
          break;
        }
        case 4: {
          const Value* found = std::as_const(record).Get(key);
          const auto at = in_model(key);
          ASSERT_EQ(found != nullptr, at != model.end()) << key;
          if (found != nullptr) {
            EXPECT_EQ(*get_if<uint64_t>(found), at->second) << key;
          }
          break;
        }
        case 5:
          if (random() % 50 == 0) {
            Record moved(std::move(record));
            EXPECT_TRUE(record.empty());  // NOLINT: a moved-from record is empty and usable
            record.Set(keys[5], uint64_t{1});
            EXPECT_EQ(record.size(), 1u);
            record = std::move(moved);
          } else if (Value* found = record.Get(key)) {
            *found = value;
            in_model(key)->second = value;
          }
          break;
      }
      ASSERT_EQ(record.size(), model.size()) << "step " << step;
    }
    for (const auto& [key, value] : model) {
      const uint64_t* found = record.GetAs<uint64_t>(std::string(key));
      ASSERT_NE(found, nullptr) << key;
      EXPECT_EQ(*found, value) << key;
    }
    // Without a base the order is the list's; with one, a base key that was
    // set or read for change moved to the end, so only the keys agree.
    std::vector<Key> order;
    for (const auto& entry : record) order.push_back(entry.first);
    std::vector<Key> expected;
    for (const auto& entry : model) expected.push_back(entry.first);
    if (with_base) {
      std::sort(order.begin(), order.end());
      std::sort(expected.begin(), expected.end());
    }
    EXPECT_EQ(order, expected);
  }
}

TEST(InternKey, EqualTextsShareOneStableCopy) {
  std::string built = "ruzu.in.";
  built += "bytes";
  Key first = InternKey(built);
  built.assign("overwritten");
  Key second = InternKey("ruzu.in.bytes");
  EXPECT_EQ(first, "ruzu.in.bytes");
  EXPECT_EQ(first.data(), second.data());
}

TEST(IPAddr, KeepsOddLengthsForEncodersToRefuse) {
  const uint8_t five[5] = {1, 2, 3, 4, 5};
  IPAddr odd(five);
  EXPECT_EQ(odd.len, 5);
  EXPECT_EQ(odd.Span().size(), 5u);
  EXPECT_EQ(IPAddr(std::span<const uint8_t>(five, 4)), IPAddr::V4(1, 2, 3, 4));
  EXPECT_FALSE(IPAddr(std::span<const uint8_t>(five, 4)) == odd);
}

// --- Text -------------------------------------------------------------------

TEST(Text, HoldsShortTextsInlineBorrowsOnlyWhenToldAndCopiesTheRest) {
  static constexpr std::string_view kLabel = "a label of a table, longer than fifteen bytes";
  const std::string fifteen(15, 'f');
  const std::string sixteen(16, 's');
  struct Case {
    std::string_view name;
    Text text;
    std::string want;
    Text::Storage storage;
  };
  const Case cases[] = {
      {"empty", Text(), "", Text::Storage::kInline},
      {"from a literal", Text("TCP"), "TCP", Text::Storage::kInline},
      {"15 bytes stay inline", Text(fifteen), fifteen, Text::Storage::kInline},
      {"16 bytes are copied out", Text(sixteen), sixteen, Text::Storage::kOwned},
      {"a view is copied", Text(std::string_view(sixteen)), sixteen, Text::Storage::kOwned},
      {"static short", Text::Static("IPv4"), "IPv4", Text::Storage::kStatic},
      {"static long", Text::Static(kLabel), std::string(kLabel), Text::Storage::kStatic},
      {"static empty", Text::Static(""), "", Text::Storage::kStatic},
      {"built", Text::Build(17, [](char* out) { std::fill_n(out, 17, 'b'); }), std::string(17, 'b'),
       Text::Storage::kOwned},
      {"built short", Text::Build(2, [](char* out) { out[0] = 'o', out[1] = 'k'; }), "ok",
       Text::Storage::kInline},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.text.view(), c.want);
    EXPECT_EQ(c.text.size(), c.want.size());
    EXPECT_EQ(c.text.storage(), c.storage);
    EXPECT_TRUE(c.text == c.want);
    EXPECT_TRUE(c.text == std::string_view(c.want));
    EXPECT_TRUE(c.text == c.want.c_str());
    EXPECT_FALSE(c.text == c.want + "x");

    Text copy = c.text;
    EXPECT_EQ(copy, c.text);
    EXPECT_EQ(copy.storage(), c.storage);
    // An owned text is copied again; a borrowed one keeps pointing at the
    // table; an inline one lives in the copy.
    if (c.storage == Text::Storage::kStatic) {
      EXPECT_EQ(copy.data(), c.text.data());
    } else if (!c.want.empty()) {
      EXPECT_NE(copy.data(), c.text.data());
    }
    copy = Text("reassigned");
    EXPECT_EQ(copy, "reassigned");
    EXPECT_EQ(c.text.view(), c.want);

    Text moved = Text(c.text);
    Text target = std::move(moved);
    EXPECT_EQ(target, c.want);
    EXPECT_TRUE(moved.empty());  // NOLINT: the moved-from state is part of the contract
  }
  EXPECT_EQ(Text::Static(kLabel).data(), kLabel.data());
}

TEST(Text, CopiesDoNotFollowTheirSource) {
  std::string source = "a text long enough to leave the value";
  const Text owned(source);
  std::string short_source = "short";
  const Text inline_text(short_source);
  source.assign(source.size(), 'x');
  short_source.assign("SHORT");
  EXPECT_EQ(owned, "a text long enough to leave the value");
  EXPECT_EQ(inline_text, "short");
}

// A text given as the words of its bytes holds those bytes up to its size,
// whatever the words hold past it, and copies as any inline text.
TEST(Text, InlineOfWordsHoldsTheBytesUpToItsSize) {
  const char bytes[16] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h',
                          'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p'};
  uint64_t low;
  uint64_t high;
  std::memcpy(&low, bytes, 8);
  std::memcpy(&high, bytes + 8, 8);
  for (size_t size = 0; size <= Text::kInlineMax; ++size) {
    const Text text = Text::InlineOfWords(low, high, size);
    EXPECT_EQ(text.storage(), Text::Storage::kInline);
    EXPECT_EQ(text, std::string_view(bytes, size));
    const Text copy = text;
    EXPECT_EQ(copy, std::string_view(bytes, size));
  }
}

TEST(Text, OrdersAsItsBytes) {
  EXPECT_LT(Text("abc"), Text("abd"));
  EXPECT_LT(Text("ab"), Text("abc"));
  EXPECT_LT(Text(std::string(20, 'a')), Text::Static("b"));
  EXPECT_EQ(Text(std::string(20, 'a')), Text(std::string(20, 'a')));
}

// --- TextPool ---------------------------------------------------------------

Text Filled(size_t size, char c, TextPool& pool) {
  return Text::Build(size, [&](char* at) { std::fill_n(at, size, c); }, pool);
}

TEST(TextPool, PoolsTextsTooLongToBeInlineAndNotTooLongForASlab) {
  TextPool pool;
  struct Case {
    std::string_view name;
    size_t size;
    Text::Storage storage;
    bool pooled;
  };
  const Case cases[] = {
      {"empty", 0, Text::Storage::kInline, false},
      {"15 bytes stay inline", 15, Text::Storage::kInline, false},
      {"16 bytes", 16, Text::Storage::kOwned, true},
      {"an identifier", 30, Text::Storage::kOwned, true},
      {"the longest pooled", TextPool::kMostPooled, Text::Storage::kOwned, true},
      {"longer is owned", TextPool::kMostPooled + 1, Text::Storage::kOwned, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Text text = Filled(c.size, 'p', pool);
    EXPECT_EQ(text.view(), std::string(c.size, 'p'));
    EXPECT_EQ(text.storage(), c.storage);
    EXPECT_EQ(text.Pooled(), c.pooled);
    // Copies of a pooled text share its bytes, and read the same.
    const Text copy = text;
    EXPECT_EQ(copy, text);
    EXPECT_EQ(copy.Pooled(), c.pooled);
    if (c.pooled) {
      EXPECT_EQ(copy.data(), text.data());
    }
  }
}

TEST(TextPool, TextsKeepTheirBytesWhateverGoesBeforeThem) {
  // Enough texts for several slabs, each of its own bytes, held in texts,
  // their copies, values and records that go in an order of their own, on
  // this thread and another, some after the pool itself.
  std::vector<Text> texts;
  std::vector<Value> values;
  std::vector<Record> records;
  {
    TextPool pool;
    for (size_t i = 0; i < 4 * TextPool::kSlabBytes / 30; ++i) {
      texts.push_back(Filled(16 + i % 40, static_cast<char>('a' + i % 26), pool));
      if (i % 3 == 0) values.emplace_back(texts.back());
      if (i % 5 == 0) records.push_back(Record{{"id", texts.back()}});
    }
  }
  const auto want = [](size_t i) { return std::string(16 + i % 40, static_cast<char>('a' + i % 26)); };
  std::mt19937 random(7);
  std::vector<size_t> order(texts.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::shuffle(order.begin(), order.end(), random);
  // Half the texts go first, out of order; what holds copies still reads them.
  for (size_t n = 0; n < order.size() / 2; ++n) texts[order[n]] = Text();
  for (size_t i = 0; i < values.size(); ++i) {
    ASSERT_NE(values[i].If<Text>(), nullptr);
    EXPECT_EQ(values[i].If<Text>()->view(), want(3 * i)) << i;
  }
  const std::vector<Record> copies = records;
  records.clear();
  for (size_t i = 0; i < copies.size(); ++i) {
    EXPECT_EQ(copies[i].GetAs<Text>("id")->view(), want(5 * i)) << i;
  }
  // The rest are let go on another thread, as an output lets go of records.
  std::thread other([moved = std::move(texts)]() mutable { moved.clear(); });
  other.join();
  values.clear();
}

// --- Value ------------------------------------------------------------------

TEST(Value, HoldsEachTypeAndComparesByTypeAndValue) {
  const uint8_t v6[16] = {0x20, 0x01, 0x0d, 0xb8};
  const std::vector<Value> values = {
      Value(uint64_t{4}),
      Value(int64_t{4}),
      Value(4.0),
      Value(4.0f),
      Value(true),
      Value(Text("4")),
      Value(IPAddr::V4(10, 0, 0, 4)),
      Value(IPAddr(v6)),
      Value(Strings{"a", Text::Static("b"), Text(std::string(30, 'c'))}),
      Value(Uints{1, 2, 3}),
      Value(Bytes{0, 1, 2}),
  };
  for (size_t i = 0; i < values.size(); ++i) {
    SCOPED_TRACE(i);
    const Value copy = values[i];
    EXPECT_EQ(copy, values[i]);
    for (size_t j = 0; j < values.size(); ++j) {
      if (i != j) {
        EXPECT_FALSE(values[i] == values[j]) << j;
      }
    }
  }
  EXPECT_EQ(*get_if<uint64_t>(&values[0]), 4u);
  EXPECT_EQ(get_if<int64_t>(&values[0]), nullptr);
  EXPECT_TRUE(holds_alternative<float>(values[3]));
  EXPECT_EQ(*get_if<Text>(&values[5]), "4");
  EXPECT_EQ(get_if<IPAddr>(&values[7])->len, 16);
  EXPECT_EQ(get_if<Strings>(&values[8])->at(2), std::string(30, 'c'));
  EXPECT_EQ(visit([](const auto& v) { return sizeof v; }, values[9]), sizeof(Uints));
  // Other integer types widen by their signedness, as std::variant would.
  EXPECT_TRUE(holds_alternative<int64_t>(Value(-1)));
  EXPECT_TRUE(holds_alternative<uint64_t>(Value(uint16_t{1})));
  // A std::string or a literal is a text, copied.
  EXPECT_EQ(*get_if<Text>(&static_cast<const Value&>(Value(std::string("s")))), "s");
  EXPECT_TRUE(holds_alternative<Text>(Value("literal")));
}

// An address read in place is the value of the same address made the
// usual way, of either family.
TEST(Value, AddressAtHoldsTheAddressOfItsBytes) {
  const uint8_t v6[16] = {0x20, 1, 0xd, 0xb8, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0xff};
  const uint8_t v4[4] = {192, 0, 2, 255};
  const Value four = Value::AddressAt<4>(v4);
  const Value sixteen = Value::AddressAt<16>(v6);
  EXPECT_EQ(four, Value(IPAddr(std::span<const uint8_t>(v4))));
  EXPECT_EQ(sixteen, Value(IPAddr(std::span<const uint8_t>(v6))));
  ASSERT_NE(get_if<IPAddr>(&four), nullptr);
  EXPECT_EQ(get_if<IPAddr>(&four)->String(), "192.0.2.255");
  EXPECT_EQ(get_if<IPAddr>(&sixteen)->String(), "2001:db8:102:304:506:708:90a:bff");
}

TEST(Value, ListsAreCopiedWholeAndMovedByTheirPointer) {
  Value original(Strings{"x", "y"});
  Value copy = original;
  get_if<Strings>(&copy)->push_back("z");
  EXPECT_EQ(get_if<Strings>(&original)->size(), 2u);
  EXPECT_EQ(get_if<Strings>(&copy)->size(), 3u);

  const Strings* list = get_if<Strings>(&original);
  Value moved = std::move(original);
  EXPECT_EQ(get_if<Strings>(&moved), list);
  original = Value(Bytes{9});  // a moved-from value takes a new one
  EXPECT_EQ(*get_if<Bytes>(&original), Bytes{9});

  Value text(Text(std::string(40, 't')));
  text = copy;  // a list replaces an owned text
  EXPECT_EQ(text, copy);
  text = text;  // NOLINT: self-assignment keeps the value
  EXPECT_EQ(text, copy);
}

// Values of a shared list read its one list, and copies share it too; a
// change through a value's pointer is made in a list of the value's own.
// The list lives as long as any of them, the holder gone or not, wherever
// they end.
TEST(SharedStrings, ValuesShareOneListUntilOneIsChanged) {
  std::vector<Value> values;
  const Strings* list = nullptr;
  {
    SharedStrings shared(Strings{"a", "bb"});
    list = &shared.list();
    values.push_back(shared.Take());
    values.push_back(shared.Take());
    values.push_back(values[0]);  // a copy
    Value assigned(uint64_t{1});
    assigned = values[1];
    values.push_back(assigned);
  }
  for (const Value& value : values) {
    EXPECT_EQ(get_if<Strings>(&value), list);
    EXPECT_EQ(value, Value(Strings{"a", "bb"}));
  }

  Strings* own = get_if<Strings>(&values[1]);  // not const: made its own
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, list);
  own->push_back("c");
  EXPECT_EQ(*get_if<Strings>(&values[1]), (Strings{"a", "bb", "c"}));
  EXPECT_EQ(*std::as_const(values[0]).If<Strings>(), (Strings{"a", "bb"}));

  Value moved = std::move(values[0]);
  EXPECT_EQ(std::as_const(moved).If<Strings>(), list);
  std::thread([&] { values.clear(); }).join();  // ends the others elsewhere
  EXPECT_EQ(*std::as_const(moved).If<Strings>(), (Strings{"a", "bb"}));
}

// The boxes of freed lists are given to the next lists made on the thread
// that freed them: lists still held keep their own, on whichever thread
// they are made and freed.
TEST(Value, ListsMadeAfterOthersEndedKeepTheirOwnElements) {
  std::vector<Value> held;
  std::vector<Value> want;  // the same values, made and kept apart
  const auto both = [&](auto&& make, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
      held.emplace_back(make(i));
      want.push_back(held.back());
    }
  };
  const auto strings = [](size_t i) {
    return Strings{Text(std::to_string(i)), Text(std::string(20 + i % 7, 'x'))};
  };
  const auto drop = [&](size_t n) {  // from the front, more than a thread keeps
    held.erase(held.begin(), held.begin() + static_cast<ptrdiff_t>(n));
    want.erase(want.begin(), want.begin() + static_cast<ptrdiff_t>(n));
  };
  for (size_t round = 0; round < 3; ++round) {
    both(strings, round * 40, round * 40 + 40);
    drop(25);
  }
  std::thread([&] {
    drop(5);  // their boxes go to this thread
    both([](size_t i) { return Uints{i, i + 1}; }, 0, 3);
  }).join();
  both([](size_t i) { return Bytes(i + 1, 0xAB); }, 0, 3);
  ASSERT_EQ(held.size(), want.size());
  for (size_t i = 0; i < held.size(); ++i) {
    EXPECT_EQ(held[i], want[i]) << i;
  }
}

// A value tells by a byte of its own whether its end or a copy has more to
// do than its words; a text changed through its pointer may come to own
// its bytes, and its copies must then copy them.
TEST(Value, ATextChangedInPlaceIsCopiedAndFreedAsItIsHeld) {
  const std::string long_text(40, 'l');
  struct Case {
    const char* name;
    Text before;
    Text after;
  };
  TextPool pool;
  const auto pooled = [&pool](std::string_view s) {
    return Text::Build(s.size(), [s](char* at) { std::memcpy(at, s.data(), s.size()); }, pool);
  };
  const Case cases[] = {
      {"inline to owned", Text("short"), Text(long_text)},
      {"borrowed to owned", Text::Static("borrowed"), Text(long_text)},
      {"inline to pooled", Text("short"), pooled(long_text)},
      {"owned to inline", Text(long_text), Text("short")},
      {"pooled to borrowed", pooled(long_text), Text::Static("borrowed")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Record record;
    record.Set("k", c.before);
    *get_if<Text>(record.Get("k")) = c.after;
    Record copy = record;
    const Text& mine = *record.GetAs<Text>("k");
    const Text& theirs = *copy.GetAs<Text>("k");
    EXPECT_EQ(theirs, c.after);
    if (c.after.Owned()) {
      EXPECT_NE(theirs.data(), mine.data()) << "an owned text is copied, not shared";
    } else {
      EXPECT_EQ(theirs.storage(), c.after.storage());
    }
    record.clear();  // the copy keeps what it holds
    EXPECT_EQ(theirs, c.after);
  }
}

TEST(IPAddr, ClampsTheLengthOfLongFields) {
  const std::vector<uint8_t> raw(300, 7);
  const IPAddr ip(raw);
  EXPECT_EQ(ip.len, 255);
  EXPECT_EQ(ip.Span().size(), 16u);
  EXPECT_EQ(IPAddr().Span().size(), 0u);
}

// --- The shared base --------------------------------------------------------

// Every case runs the same steps on a record that starts from a frozen base
// and on a flat record with the same keys: the two must read alike, through
// every verb.
TEST(Record, ASharedBaseReadsAsAFlatRecord) {
  const Record kBase{{"ruzu.export.ip.addr", Text("192.0.2.1")},
                     {"ruzu.export.l4.port.id", uint64_t{2055}},
                     {"ruzu.export.type", Text::Static("netflow")},
                     {"ruzu.seq_num", uint64_t{7}},
                     {"ruzu.export.list", Uints{1, 2}}};
  struct Case {
    std::string_view name;
    std::function<void(Record&)> steps;
  };
  const Case cases[] = {
      {"untouched", [](Record&) {}},
      {"own keys added",
       [](Record& r) {
         r.Set("ruzu.in.bytes", uint64_t{10});
         r.Set("l4.proto.name", Text::Static("TCP"));
       }},
      {"a base key set", [](Record& r) { r.Set("ruzu.seq_num", uint64_t{8}); }},
      {"a base key set twice",
       [](Record& r) {
         r.Set("ruzu.seq_num", uint64_t{8});
         r.Set("ruzu.seq_num", Text("nine"));
       }},
      {"a base key erased", [](Record& r) { EXPECT_TRUE(r.Erase("ruzu.export.type")); }},
      {"a base key erased twice",
       [](Record& r) {
         EXPECT_TRUE(r.Erase("ruzu.export.type"));
         EXPECT_FALSE(r.Erase("ruzu.export.type"));
       }},
      {"erased, then set again",
       [](Record& r) {
         r.Erase("ruzu.export.type");
         r.Set("ruzu.export.type", Text::Static("ipfix"));
       }},
      {"set, then erased",
       [](Record& r) {
         r.Set("ruzu.seq_num", uint64_t{8});
         EXPECT_TRUE(r.Erase("ruzu.seq_num"));
         EXPECT_FALSE(r.Contains("ruzu.seq_num"));
       }},
      {"set if absent on a base key",
       [](Record& r) { EXPECT_FALSE(r.SetIfAbsent("ruzu.seq_num", uint64_t{0})); }},
      {"set if absent after an erase",
       [](Record& r) {
         r.Erase("ruzu.seq_num");
         EXPECT_TRUE(r.SetIfAbsent("ruzu.seq_num", uint64_t{1}));
       }},
      {"changed through Get",
       [](Record& r) {
         *r.Get("ruzu.export.l4.port.id") = uint64_t{9995};
         get_if<Uints>(r.Get("ruzu.export.list"))->push_back(3);
       }},
      {"changed through iteration",
       [](Record& r) {
         for (auto& [key, value] : r) {
           if (key == "ruzu.seq_num") value = uint64_t{70};
         }
       }},
      {"every base key erased",
       [](Record& r) {
         for (Key key : {"ruzu.export.ip.addr", "ruzu.export.l4.port.id", "ruzu.export.type",
                         "ruzu.seq_num", "ruzu.export.list"}) {
           r.Erase(key);
         }
       }},
      {"cleared",
       [](Record& r) {
         r.clear();
         r.Set("only", true);
       }},
  };
  const Record::SharedBase base = Record::Freeze(kBase);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Record shared(base);
    Record flat = kBase;
    c.steps(shared);
    c.steps(flat);

    EXPECT_EQ(shared, flat);
    EXPECT_EQ(flat, shared);
    EXPECT_EQ(shared.size(), flat.size());
    EXPECT_EQ(shared.empty(), flat.empty());
    size_t seen = 0;
    for (const auto& [key, value] : std::as_const(shared)) {
      ++seen;
      ASSERT_NE(flat.Get(key), nullptr) << key;
      EXPECT_EQ(*flat.Get(key), value) << key;
    }
    EXPECT_EQ(seen, flat.size());
    for (const auto& [key, value] : kBase) {
      EXPECT_EQ(shared.Contains(key), flat.Contains(key)) << key;
    }
    // The frozen base itself never changes.
    EXPECT_EQ(Record(base), kBase);
  }
}

TEST(Record, RecordsOfOneBaseAndTheirCopiesChangeApart) {
  const Record::SharedBase base =
      Record::Freeze(Record{{"a", uint64_t{1}}, {"b", Text("bee")}, {"c", Strings{"x"}}});
  Record first(base);
  Record second(base);
  first.Set("a", uint64_t{2});
  get_if<Strings>(first.Get("c"))->push_back("y");
  second.Erase("b");
  Record copy = first;
  copy.Set("b", Text("copy"));
  copy.Erase("a");

  EXPECT_EQ(first, (Record{{"a", uint64_t{2}}, {"b", Text("bee")}, {"c", Strings{"x", "y"}}}));
  EXPECT_EQ(second, (Record{{"a", uint64_t{1}}, {"c", Strings{"x"}}}));
  EXPECT_EQ(copy, (Record{{"b", Text("copy")}, {"c", Strings{"x", "y"}}}));
  EXPECT_EQ(Record(base), (Record{{"a", uint64_t{1}}, {"b", Text("bee")}, {"c", Strings{"x"}}}));
  // Only what a record changed is its own.
  EXPECT_EQ(second.OwnSize(), 0u);
  EXPECT_EQ(first.OwnSize(), 2u);
}

// --- Appends by position ----------------------------------------------------

// Copies appended together (AppendCopies) read as the same Sets one by
// one would: values of the base and of the record's own, with and without
// work to do, with the room made before or not (the values they copy then
// move), and none at all. A copy is the record's own: what it owns is
// copied, not shared, and outlives its source.
TEST(Record, AppendedCopiesReadAsTheSetsOfThem) {
  const std::string long_text(40, 'o');
  TextPool pool;
  const Text pooled = Text::Build(
      long_text.size(), [&](char* at) { std::memcpy(at, long_text.data(), long_text.size()); },
      pool);
  const Record kBase{{"base.number", uint64_t{7}},
                     {"base.owned", Text(long_text)},
                     {"base.list", Strings{"x", Text(long_text)}}};
  const Record::SharedBase base = Record::Freeze(kBase);
  // The record's own entries; the copies are of these, then of the base's,
  // each under its key with "copy." before it.
  const std::vector<Record::Entry> own = {{"own.inline", Text("short")},
                                          {"own.borrowed", Text::Static("borrowed")},
                                          {"own.owned", Text(long_text)},
                                          {"own.pooled", pooled},
                                          {"own.ip", IPAddr::V4(192, 0, 2, 1)},
                                          {"own.uints", Uints{1, 2, 3}}};
  struct Case {
    const char* name;
    size_t copies;  // of the sources in order: own first, then base
    bool room;      // made before the values were pointed to
  };
  const Case cases[] = {
      {"none", 0, true},          {"none without room", 0, false},
      {"one", 1, true},           {"every own one", own.size(), true},
      {"own and base", own.size() + kBase.size(), true},
      {"own and base, growing", own.size() + kBase.size(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No spare room: appending grows the entries.
    Record record = Record::FromParts(base, 0, own);
    std::vector<Position> sources;
    for (size_t i = 0; i < own.size(); ++i) sources.push_back(static_cast<Position>(i));
    for (size_t i = 0; i < kBase.size(); ++i) sources.push_back(Record::BaseAt(i));
    sources.resize(c.copies);
    if (c.room) record.ReserveFor(c.copies);
    const bool grows = record.OwnCapacity() < record.OwnSize() + c.copies;
    EXPECT_EQ(grows, !c.room && c.copies > 0);

    Record expected = record;
    std::vector<std::string> targets;
    std::vector<Record::Entry::CopyOf> copies;
    std::array<uint64_t, 2> marks{};
    const Record::Entry* const own_entries = record.OwnEntries().data();
    const Record::Entry* const base_entries = record.BaseEntries().data();
    for (const Position from : sources) {
      const Record::Entry& source =
          from >= 0 ? own_entries[from] : base_entries[static_cast<size_t>(-2 - from)];
      const Key target = InternKey("copy." + std::string(source.first.view()));
      targets.emplace_back(target);
      copies.push_back({target, &source.second});
      const Record::HashedKey hashed(target);
      marks[0] |= hashed.marks[0];
      marks[1] |= hashed.marks[1];
      expected.Set(target, source.second);
    }
    const size_t before = record.OwnSize();
    EXPECT_EQ(record.AppendCopies(copies, marks), static_cast<Position>(before));
    EXPECT_EQ(record, expected);
    ASSERT_EQ(record.OwnSize(), before + c.copies);
    // Every copied key is found (its filter bits are set), in its place.
    for (size_t i = 0; i < targets.size(); ++i) {
      EXPECT_EQ(record.Locate(targets[i]), static_cast<Position>(before + i)) << targets[i];
    }
    EXPECT_EQ(record.Get("copy.absent"), nullptr);
    // What a copy owns is its own: the sources go, the copies stay.
    for (size_t i = 0; i < targets.size(); ++i) {
      const Text* text = record.GetAs<Text>(targets[i]);
      const Record::Entry& source = sources[i] >= 0
                                        ? record.OwnEntries()[static_cast<size_t>(sources[i])]
                                        : record.BaseEntries()[static_cast<size_t>(-2 - sources[i])];
      if (text != nullptr && text->Owned()) {
        EXPECT_NE(text->data(), source.second.If<Text>()->data()) << targets[i];
      }
    }
    for (const Record::Entry& entry : own) record.Erase(entry.first);
    for (const auto& [key, value] : kBase) record.Erase(key);
    for (size_t i = 0; i < targets.size(); ++i) {
      EXPECT_EQ(*record.Get(targets[i]), *expected.Get(targets[i])) << targets[i];
    }
  }
}

// Entries from elsewhere appended together (AppendAll): each a copy, found
// by its key, the sources left as they were.
TEST(Record, EntriesAppendedTogetherAreCopies) {
  const std::string long_text(40, 'r');
  const std::vector<Record::Entry> entries = {{"range.number", uint64_t{1}},
                                              {"range.owned", Text(long_text)},
                                              {"range.list", Strings{"a", Text(long_text)}}};
  std::array<uint64_t, 2> marks{};
  for (const Record::Entry& entry : entries) {
    const Record::HashedKey hashed(entry.first);
    marks[0] |= hashed.marks[0];
    marks[1] |= hashed.marks[1];
  }
  for (const size_t n : {size_t{0}, size_t{1}, entries.size()}) {
    SCOPED_TRACE(n);
    Record record{{"first", uint64_t{0}}};
    Record expected = record;
    for (size_t i = 0; i < n; ++i) expected.Set(entries[i].first, entries[i].second);
    EXPECT_EQ(record.AppendAll({entries.data(), n}, marks), Position{1});
    EXPECT_EQ(record, expected);
    for (size_t i = 0; i < n; ++i) {
      EXPECT_EQ(record.Locate(entries[i].first), static_cast<Position>(1 + i));
    }
    if (n == entries.size()) {
      EXPECT_NE(record.GetAs<Text>("range.owned")->data(), entries[1].second.If<Text>()->data());
      EXPECT_NE(record.GetAs<Strings>("range.list"), entries[2].second.If<Strings>());
    }
  }
  EXPECT_EQ(*entries[1].second.If<Text>(), long_text);
  EXPECT_EQ(*entries[2].second.If<Strings>(), (Strings{"a", Text(long_text)}));
}

TEST(Record, IteratesTheVisibleBaseThenItsOwnEntries) {
  Record record(Record::Freeze(Record{{"a", uint64_t{1}}, {"b", uint64_t{2}}, {"c", uint64_t{3}}}));
  record.Set("own", uint64_t{4});
  record.Set("b", uint64_t{20});
  record.Erase("a");
  std::vector<std::string> keys;
  for (const auto& entry : std::as_const(record)) keys.emplace_back(entry.first);
  EXPECT_EQ(keys, (std::vector<std::string>{"c", "own", "b"}));
}

// Up to 64 base keys are shared, hidden one by one to the last; a larger
// base is copied into the record.
TEST(Record, SharesABaseOfUpTo64Keys) {
  for (const size_t n : {size_t{1}, size_t{63}, size_t{64}, size_t{65}, size_t{100}}) {
    SCOPED_TRACE(n);
    Record flat;
    std::vector<Key> keys;
    for (size_t i = 0; i < n; ++i) {
      keys.push_back(InternKey("base.key." + std::to_string(i)));
      flat.Set(keys.back(), uint64_t{i});
    }
    Record record(Record::Freeze(flat));
    EXPECT_EQ(record.OwnSize(), n > Record::kMaxSharedBase ? n : 0u);
    EXPECT_EQ(record, flat);
    EXPECT_TRUE(record.Erase(keys.back()));
    EXPECT_FALSE(record.Contains(keys.back()));
    EXPECT_EQ(record.size(), n - 1);
    if (n > 1) {
      record.Set(keys.front(), Text("first"));
      EXPECT_EQ(record.size(), n - 1);
      EXPECT_EQ(*record.GetAs<Text>(keys.front()), "first");
      EXPECT_EQ(*record.GetAs<uint64_t>(keys[n - 2]), n - 2);
    }
    // Freezing a record that has a base freezes what it shows.
    Record again(Record::Freeze(record));
    EXPECT_EQ(again, record);
  }
}

// A pass over a record as a test drives it: a list of operations on keys,
// with what each answered written down, so that a record that follows
// paths and one that does not can be held side by side.
enum class Op { kSet, kSetIfAbsent, kErase, kGet, kGetMut, kAddIfAbsent, kIterate };
struct Operation {
  Op op;
  Key key;
  uint64_t value;
};

std::vector<std::string> RunPass(Record& record, const std::vector<Operation>& pass) {
  std::vector<std::string> answers;
  for (const auto& [op, key, value] : pass) {
    switch (op) {
      case Op::kSet:
        record.Set(key, value);
        break;
      case Op::kSetIfAbsent:
        answers.push_back(record.SetIfAbsent(key, value) ? "set" : "kept");
        break;
      case Op::kErase:
        answers.push_back(record.Erase(key) ? "erased" : "absent");
        break;
      case Op::kGet: {
        const uint64_t* found = std::as_const(record).GetAs<uint64_t>(key);
        answers.push_back(found != nullptr ? std::to_string(*found) : "none");
        break;
      }
      case Op::kGetMut:
        if (Value* found = record.Get(key)) *found = value;
        break;
      case Op::kAddIfAbsent:
        if (!record.Contains(key)) record.AddAbsent(key, value);
        break;
      case Op::kIterate:
        // Changing values through the iterators moves the base into the
        // record's own entries, which no key operation does.
        for (auto& entry : record) {
          if (auto* number = get_if<uint64_t>(&entry.second)) ++*number;
        }
        break;
    }
  }
  return answers;
}

std::vector<std::pair<std::string, uint64_t>> Entries(const Record& record) {
  std::vector<std::pair<std::string, uint64_t>> entries;
  for (const auto& [key, value] : record) {
    const uint64_t* number = get_if<uint64_t>(&value);
    entries.emplace_back(std::string(key), number != nullptr ? *number : ~uint64_t{0});
  }
  return entries;
}

TEST(KeyPaths, AFollowingRecordEndsAsOneThatSearchesEveryKey) {
  std::vector<Key> keys;
  for (int i = 0; i < 48; ++i) keys.push_back(InternKey("paths.k" + std::to_string(i) + ".id"));
  const Record::SharedBase base =
      Record::Freeze(Record{{keys[0], uint64_t{1}}, {keys[1], uint64_t{2}}, {keys[2], uint64_t{3}}});

  // One pass that every record takes, as far as its branch point; there
  // records go one of a few ways, and some take a way no other took.
  std::mt19937 random(5);
  const auto some_pass = [&](size_t length) {
    std::vector<Operation> pass;
    for (size_t i = 0; i < length; ++i) {
      pass.push_back({static_cast<Op>(random() % 6), keys[random() % keys.size()], random() % 1000});
    }
    return pass;
  };
  const std::vector<Operation> common = some_pass(120);
  std::vector<std::vector<Operation>> ways;
  for (int w = 0; w < 3; ++w) ways.push_back(some_pass(60));

  struct Case {
    std::string_view name;
    size_t start_keys;  // own keys before the pass: a layout each
    bool with_base;
    size_t branch;      // where the record leaves the common pass
    int way;            // which way it takes there; -1 for one of its own
    bool iterate;       // moves its base mid-way
    bool and_on = false;  // goes on past its way's end with the second way
  };
  const Case cases[] = {
      {"the common pass", 4, true, 120, 0, false},
      {"the common pass again", 4, true, 120, 0, false},
      {"the second way", 4, true, 120, 1, false},
      {"the first way again", 4, true, 120, 0, false},
      {"the second way again", 4, true, 120, 1, false},
      {"an early branch", 4, true, 30, 2, false},
      {"a way of its own", 4, true, 80, -1, false},
      {"another layout", 6, true, 120, 0, false},
      {"no base", 4, false, 120, 0, false},
      {"the base moved mid-way", 4, true, 120, 0, true},
      {"past where the first way ended", 4, true, 120, 0, false, true},
      {"the common pass at last", 4, true, 120, 0, false},
  };
  KeyPaths paths;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Operation> pass(common.begin(), common.begin() + static_cast<ptrdiff_t>(c.branch));
    const std::vector<Operation> own_way = some_pass(40);
    const std::vector<Operation>& way = c.way < 0 ? own_way : ways[static_cast<size_t>(c.way)];
    if (c.iterate) pass.push_back({Op::kIterate, {}, 0});
    pass.insert(pass.end(), way.begin(), way.end());
    if (c.and_on) pass.insert(pass.end(), ways[1].begin(), ways[1].end());

    const auto fresh = [&] {
      Record record = c.with_base ? Record(base) : Record();
      for (size_t k = 0; k < c.start_keys; ++k) record.Set(keys[40 + k], uint64_t{k});
      return record;
    };
    Record searched = fresh();
    Record following = fresh();
    const std::vector<std::string> want = RunPass(searched, pass);
    following.Follow(paths);
    EXPECT_EQ(RunPass(following, pass), want);
    following.Unfollow();
    EXPECT_EQ(Entries(following), Entries(searched));
    // Lookups after the pass find what is there and only that.
    for (const Key key : keys) {
      EXPECT_EQ(following.Contains(key), searched.Contains(key)) << key;
      EXPECT_EQ(following.Contains(std::string(key)), searched.Contains(key)) << key;
    }
    following.Set(keys[47], uint64_t{7});
    searched.Set(keys[47], uint64_t{7});
    EXPECT_EQ(Entries(following), Entries(searched));
  }

  // A pass taken before is taken again without a search.
  const uint64_t searched_before = paths.Searched();
  for (int round = 0; round < 3; ++round) {
    for (const int way : {0, 1}) {
      std::vector<Operation> pass = common;
      pass.insert(pass.end(), ways[static_cast<size_t>(way)].begin(),
                  ways[static_cast<size_t>(way)].end());
      Record record(base);
      for (size_t k = 0; k < 4; ++k) record.Set(keys[40 + k], uint64_t{k});
      record.Follow(paths);
      RunPass(record, pass);
      EXPECT_TRUE(record.PathMark());
      record.Unfollow();
    }
  }
  EXPECT_EQ(paths.Searched(), searched_before);
}

TEST(KeyPaths, StayWithinTheirBounds) {
  // More layouts than are kept, and passes longer than a tree holds: the
  // records still end as they would, and the paths stop growing.
  KeyPaths paths;
  std::vector<Key> keys;
  for (int i = 0; i < 64; ++i) keys.push_back(InternKey("bound.k" + std::to_string(i)));
  std::mt19937 random(9);
  for (int n = 0; n < 40; ++n) {
    std::vector<Operation> pass;
    for (int i = 0; i < 600; ++i) {
      pass.push_back({static_cast<Op>(random() % 6), keys[random() % keys.size()], random() % 100});
    }
    Record searched;
    searched.Set(keys[n % 16], uint64_t{1});
    Record following = searched;
    const std::vector<std::string> want = RunPass(searched, pass);
    following.Follow(paths);
    ASSERT_EQ(RunPass(following, pass), want);
    following.Unfollow();
    ASSERT_EQ(Entries(following), Entries(searched));
  }
  EXPECT_LE(paths.Layouts(), KeyPaths::kMaxLayouts);
  EXPECT_LE(paths.Steps(), KeyPaths::kMaxLayouts * KeyPaths::kMaxSteps);
}

TEST(KeyPaths, KeepTheLimitsTheyAreGivenAndTellLayoutsApartByTheirMark) {
  KeyPaths paths(KeyPaths::Limits{.layouts = 3, .steps = 40, .first_steps = 8});
  std::vector<Key> keys;
  for (int i = 0; i < 24; ++i) keys.push_back(InternKey("limit.k" + std::to_string(i)));
  // Records that start alike, told apart by five layout marks, each of
  // which writes its keys in an order of its own, longer than a tree holds.
  const int marks[5] = {};
  std::mt19937 random(4);
  for (int n = 0; n < 30; ++n) {
    const int layout = n % 5;
    std::vector<Operation> pass;
    for (int i = 0; i < 50; ++i) {
      pass.push_back({Op::kSet, keys[(i * (layout + 1)) % keys.size()], random() % 100});
    }
    Record searched;
    Record following = searched;
    const std::vector<std::string> want = RunPass(searched, pass);
    following.Follow(paths, &marks[layout]);
    ASSERT_EQ(RunPass(following, pass), want);
    following.Unfollow();
    ASSERT_EQ(Entries(following), Entries(searched));
    EXPECT_LE(paths.Layouts(), 3u);
    EXPECT_LE(paths.Steps(), 3u * 40u);
  }
  // Two marks over the same start keys make two layouts.
  KeyPaths two;
  for (int layout = 0; layout < 2; ++layout) {
    Record record;
    record.Follow(two, &marks[layout]);
    record.Set(keys[0], uint64_t{1});
    record.Unfollow();
  }
  EXPECT_EQ(two.Layouts(), 2u);
}

}  // namespace
}  // namespace ostrel::record
