/*
 * Checks that records come back from packing and unpacking unchanged, including their shared
 * bases, hidden base entries, entry order, key addresses and the way each text is held. A seeded
 * generator builds bases and records from a fixed set of keys, and a test packs them in batches
 * and compares the results entry by entry. Two further tests use hand-picked values and bases,
 * where the expected encoding or reference count can be worked out.
 */
#include "record/packed.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "record/packed_testsupport.h"

namespace ostrel::record {
namespace {

using testing::ExpectSame;
using testing::Holdings;

// Texts that live as long as the process, for borrowed values.
const std::vector<std::string>& StaticPool() {
  // The vector is allocated once and never freed or changed, so a borrowed text's address stays
  // good. Packing stores that address instead of the characters.
  static const auto* pool = new std::vector<std::string>{
      "",  "TCP", "https (TCP/443)", "exactly sixteen!", "fifteen bytes..", std::string(300, 'L')};
  return *pool;
}

// A random record generator over every value kind and every way a text is
// held, with the lengths around the inline limit and the odd addresses.
class Model {
 public:
  explicit Model(uint64_t seed) : rng_(seed) {
    for (int i = 0; i < 40; ++i) keys_.push_back(InternKey("model.key." + std::to_string(i)));
    keys_.push_back("ruzu.literal.key");
    keys_.push_back(InternKey(""));
    // A key too long for an entry's word is held through a copy of its view.
    keys_.push_back(InternKey(std::string(70000, 'k')));
  }

  Key AnyKey() { return keys_[Pick(keys_.size())]; }

  Text AnyText() {
    const std::vector<std::string>& pool = StaticPool();
    switch (Pick(7)) {
      case 0:
        return Text::Static(pool[Pick(pool.size())]);
      case 1:
        return Text("");
      case 2:
        return Text(std::string(15, 'i'));  // the longest inline
      case 3:
        return Text(std::string(16, 'o'));  // the shortest owned
      case 4:
        // Lengths run from 0 to 399, crossing both the inline limit and 128, where the varint
        // length grows to two bytes.
        return Text(std::string(Pick(400), static_cast<char>('a' + Pick(26))));
      case 5:
        // The explicit count of 10 keeps the bytes after the nul; without it the string would end
        // at "nul".
        return Text(std::string("nul\0inside", 10));
      default:
        return Text(std::string(Pick(16), 'x'));
    }
  }

  Value AnyValue() {
    // 243 is the last value held in the tag byte itself (12 + 243 = 255); 244 needs the kUint tag
    // and a varint.
    static const uint64_t kUints[] = {0, 1, 127, 128, 242, 243, 244, 255, 256, 1u << 31,
                                      std::numeric_limits<uint64_t>::max()};
    // Zigzag turns -64 into 127, which fits one varint byte, and 64 into 128, which needs two.
    static const int64_t kInts[] = {0, -1, 1, -64, 64, std::numeric_limits<int64_t>::min(),
                                    std::numeric_limits<int64_t>::max()};
    switch (Pick(10)) {
      case 0:
        return Pick(2) == 0 ? Value(kUints[Pick(std::size(kUints))]) : Value(uint64_t{rng_()});
      case 1:
        return Pick(2) == 0 ? Value(kInts[Pick(std::size(kInts))])
                            : Value(static_cast<int64_t>(rng_()));
      case 2: {
        // Dividing a random integer gives a finite number, never a NaN, which would compare
        // unequal to itself and fail a correct round trip.
        const double v = static_cast<double>(static_cast<int64_t>(rng_())) / 1e3;
        return Pick(4) == 0 ? Value(-std::numeric_limits<double>::infinity()) : Value(v);
      }
      case 3:
        return Value(static_cast<float>(static_cast<int32_t>(rng_())) / 7.0f);
      case 4:
        return Value(Pick(2) == 0);
      case 5: {
        // Lengths other than 4 and 16 are included because the length byte is packed as it stands,
        // and the reader sets it before asking Span() how many bytes follow.
        static const uint8_t kLengths[] = {4, 16, 0, 3, 5, 17, 255};
        IPAddr ip;
        ip.len = kLengths[Pick(std::size(kLengths))];
        for (uint8_t& b : ip.bytes) b = static_cast<uint8_t>(rng_());
        return Value(ip);
      }
      case 6:
        return Value(AnyText());
      case 7: {
        Strings items(Pick(5));
        for (Text& item : items) item = AnyText();
        return Value(std::move(items));
      }
      case 8: {
        Uints items(Pick(5));
        // The shift stays within 0 to 63, as a 64-bit shift must, and spreads the items over
        // varints of one to ten bytes.
        for (uint64_t& item : items) item = rng_() >> Pick(64);
        return Value(std::move(items));
      }
      default: {
        Bytes bytes(Pick(40));
        for (uint8_t& b : bytes) b = static_cast<uint8_t>(rng_());
        return Value(std::move(bytes));
      }
    }
  }

  Record::SharedBase AnyBase() {
    Record base;
    // A key may be drawn twice, so the base can end up with fewer entries than draws. The two
    // arguments are evaluated in an unspecified order, so one seed may give different records
    // under another compiler.
    for (size_t n = 1 + Pick(12); n > 0; --n) base.Set(AnyKey(), AnyValue());
    return Record::Freeze(std::move(base));
  }

  // A record from `base` (or none) that sets and erases keys, some of them
  // the base's.
  Record AnyRecord(const Record::SharedBase& base) {
    Record record(base);
    // With zero draws the record has no own entries, a case Pack never marks as having the same
    // keys.
    for (size_t n = Pick(30); n > 0; --n) {
      const Key key = AnyKey();
      if (Pick(8) == 0) {
        record.Erase(key);
      } else {
        record.Set(key, AnyValue());
      }
    }
    return record;
  }

  // Gives 0 to n - 1; `n` must not be zero. Each call advances the shared generator, so an added
  // call changes everything drawn after it.
  size_t Pick(size_t n) { return static_cast<size_t>(rng_() % n); }

 private:
  std::mt19937_64 rng_;
  std::vector<Key> keys_;
};

TEST(PackedRecords, UnpackingGivesTheSameRecordsInOrder) {
  Model model(20261216);
  // One packer serves every round, so its scratch buffer still holds bytes of earlier batches past
  // the part in use.
  RecordPacker packer;
  for (int round = 0; round < 300; ++round) {
    const Record::SharedBase base = model.Pick(4) == 0 ? nullptr : model.AnyBase();
    const Record::SharedBase other = model.AnyBase();
    RecordBatch records;
    for (size_t n = 1 + model.Pick(40); n > 0; --n) {
      const size_t which = model.Pick(10);
      if (which < 4 && !records.empty()) {
        // The keys of the record before, as a datagram's records mostly are.
        Record next = records.back();
        // The loop walks the stored record while changing its copy, so the span it reads stays
        // valid.
        for (const RecordEntry& entry : records.back().OwnEntries()) {
          next.Set(entry.first, model.AnyValue());
        }
        records.push_back(std::move(next));
        continue;
      }
      // A draw of 4 means no base, 5 the other base, and the rest the round's base, which may
      // itself be null. A first record drawn below 4 also lands here.
      records.push_back(model.AnyRecord(which == 4 ? nullptr : which == 5 ? other : base));
    }
    const PackedRecords packed = packer.Pack(records);
    ASSERT_EQ(packed.size(), records.size());
    // Starting with a record in place shows that unpacking appends. The first packed record never
    // repeats keys, so it does not take them from this one.
    RecordBatch unpacked{Record{{"before", uint64_t{1}}}};
    packed.UnpackInto(unpacked);
    ASSERT_EQ(unpacked.size(), records.size() + 1);
    EXPECT_EQ(unpacked[0], (Record{{"before", uint64_t{1}}})) << "appended after what was there";
    for (size_t r = 0; r < records.size(); ++r) {
      ExpectSame(unpacked[r + 1], records[r], "round " + std::to_string(round) + " record " +
                                                  std::to_string(r));
    }
    // A form may be unpacked again.
    RecordBatch again;
    packed.UnpackInto(again);
    ASSERT_EQ(again.size(), records.size());
    EXPECT_EQ(again.back(), records.back());
  }
}

TEST(PackedRecords, EdgeValuesComeBackExactly) {
  struct Case {
    std::string_view name;
    Value value;
  };
  const std::string sixteen(16, 's');
  const Case cases[] = {
      {"zero", Value(uint64_t{0})},
      {"largest small number", Value(uint64_t{243})},
      {"first number past the tag", Value(uint64_t{244})},
      {"largest unsigned", Value(std::numeric_limits<uint64_t>::max())},
      {"smallest signed", Value(std::numeric_limits<int64_t>::min())},
      {"minus one", Value(int64_t{-1})},
      {"negative zero", Value(-0.0)},
      {"infinity", Value(std::numeric_limits<double>::infinity())},
      {"smallest float", Value(std::numeric_limits<float>::denorm_min())},
      {"false", Value(false)},
      {"true", Value(true)},
      {"IPv4", Value(IPAddr::V4(10, 0, 0, 1))},
      {"empty text", Value(Text(""))},
      {"empty borrowed text", Value(Text::Static(""))},
      {"sixteen bytes", Value(Text(sixteen))},
      {"borrowed list item", Value(Strings{Text::Static(StaticPool()[2]), Text("x")})},
      {"empty list", Value(Strings{})},
      {"empty numbers", Value(Uints{})},
      {"empty bytes", Value(Bytes{})},
  };
  RecordPacker packer;
  for (const Case& c : cases) {
    const Record record{{"v", c.value}};
    RecordBatch unpacked;
    // The packed form is a temporary, gone after this statement, so the checks below read records
    // that must stand without it.
    packer.Pack({&record, 1}).UnpackInto(unpacked);
    ASSERT_EQ(unpacked.size(), 1u) << c.name;
    const Value* got = unpacked[0].Get("v");
    ASSERT_NE(got, nullptr) << c.name;
    EXPECT_EQ(got->kind(), c.value.kind()) << c.name;
    EXPECT_TRUE(*got == c.value) << c.name;
    EXPECT_EQ(Holdings(*got), Holdings(c.value)) << c.name;
    // -0.0 == 0.0 holds, so the equality check above cannot see a lost sign; the sign bit can.
    if (const double* d = get_if<double>(got)) {
      EXPECT_EQ(std::signbit(*d), c.name == "negative zero");
    }
  }
}

TEST(PackedRecords, KeepsOneReferencePerDistinctBaseAndNoRecord) {
  auto a = Record::Freeze(Record{{"export.ip", IPAddr::V4(192, 0, 2, 1)}, {"export.port", 2055}});
  auto b = Record::Freeze(Record{{"export.ip", IPAddr::V4(192, 0, 2, 2)}});
  RecordBatch records;
  for (int i = 0; i < 40; ++i) {
    // Indexes 2, 5, 8 and so on use `b`. The first record makes `a` reference 1, `b` becomes 2 at
    // index 2, and later switches must find these again rather than add more.
    Record record(i % 3 == 2 ? b : a);
    record.Set("seq", uint64_t(i));
    if (i == 7) record.Erase("export.port");
    records.push_back(std::move(record));
  }
  records.push_back(Record{{"alone", true}});
  RecordPacker packer;
  const PackedRecords packed = packer.Pack(records);
  // Drops the records' own references, so the counts below cover just the local pointer and the
  // packed form.
  records.clear();
  EXPECT_EQ(a.use_count(), 2);  // here and in the packed form
  EXPECT_EQ(b.use_count(), 2);
  RecordBatch unpacked;
  packed.UnpackInto(unpacked);
  ASSERT_EQ(unpacked.size(), 41u);
  EXPECT_EQ(unpacked[2].SharedBaseOf(), b);
  EXPECT_EQ(unpacked[3].SharedBaseOf(), a);
  // The erased key belongs to the base, so it is hidden by record 7's mask alone; record 9 shares
  // that base and still shows it.
  EXPECT_FALSE(unpacked[7].Contains("export.port"));
  EXPECT_TRUE(unpacked[9].Contains("export.port"));
  EXPECT_EQ(unpacked[40].SharedBaseOf(), nullptr);
}

}  // namespace
}  // namespace ostrel::record
