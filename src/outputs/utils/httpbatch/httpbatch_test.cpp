/*
 * Runs a real HTTPBatch on a thread of its own between two queues: records go in at one end, and
 * the joined batches are taken from the other. Small settings provoke one rule at a time:
 * separators, the byte bound, the flush interval, failing records or back-pressure. A batch sent
 * by the interval arrives after a real wait, so the tests wait longer for it than the interval
 * lasts. The pool test starts two batchers at once and therefore checks which records arrive, not
 * how they are grouped.
 */
#include "outputs/utils/httpbatch/httpbatch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// Cases name only the settings they change.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <set>

#include "testing/packets.h"

namespace ostrel::outputs::utils::httpbatch {
namespace {

using record::RecordBatch;
using record::Text;
using testing::LogCapture;

// The entry of a record is its "e" text; a record without one fails.
std::expected<std::string, std::string> EntryOf(const PreprocessRecordParams& p) {
  const Text* e = p.Record.GetAs<Text>("e");
  if (e == nullptr) return std::unexpected(std::string("no entry"));
  return e->str();
}

Record R(std::string_view e) { return Record{{"e", Text(e)}}; }

struct Batcher {
  explicit Batcher(Props props, size_t batchCapacity = 16) {
    props.RecordStreamIn = records;
    // The fixture and the batcher share this queue, so what Run puts here is what Next takes.
    props.BatchChan = batches = std::make_shared<BatchQueue>(batchCapacity);
    if (!props.PreprocessRecord) props.PreprocessRecord = EntryOf;
    batch = HTTPBatch::New(props);
    task = std::jthread([this](std::stop_token stop) { batch->Run(stop); });
  }
  // The queues are closed while the batcher's thread still runs; the members are destroyed, and
  // the thread joined, only after this body.
  ~Batcher() {
    records->Close();
    batches->Close();
  }
  // ASSERT_TRUE returns from the function it stands in, which must therefore return void. A
  // refused delivery ends Put and marks the test failed, but the calling test goes on.
  void Put(std::vector<Record> in) {
    auto shared = std::make_shared<RecordBatch>(std::move(in));
    ASSERT_TRUE(records->Put(Delivery{shared, shared->size(), {}, {}}));
  }
  std::optional<std::string> Next(std::chrono::milliseconds wait = std::chrono::seconds(5)) {
    return batches->TakeUntil(std::chrono::steady_clock::now() + wait);
  }

  std::shared_ptr<OutputQueue> records = std::make_shared<OutputQueue>(0);
  std::shared_ptr<BatchQueue> batches;
  std::unique_ptr<HTTPBatch> batch;
  // Declared last and so destroyed first: the jthread requests a stop and joins while the batcher
  // and the queues it uses still exist. A member declared below it would be gone before the thread
  // ends.
  std::jthread task;
};

Props Settings(int64_t maxBytes, int64_t flushMs, std::string prepend, std::string append) {
  return Props{.Origin = "test",
               .MaxBytes = maxBytes,
               .FlushInterval = flushMs,
               .Prepend = std::move(prepend),
               .Append = std::move(append)};
}

struct LayoutCase {
  std::string_view name;
  std::string prepend;
  std::string append;
  std::vector<std::string> entries;
  std::string want;
};

class LayoutTest : public ::testing::TestWithParam<LayoutCase> {};

// The byte bound of 1 MiB is out of reach here, so the entries leave together when the 100 ms
// interval ends.
TEST_P(LayoutTest, SeparatorsStandBetweenEntries) {
  const LayoutCase& c = GetParam();
  Batcher b(Settings(1 << 20, 100, c.prepend, c.append));
  std::vector<Record> in;
  for (const std::string& e : c.entries) in.push_back(R(e));
  b.Put(std::move(in));
  EXPECT_EQ(b.Next(), c.want);
}

// Every entry after the first stands between Prepend and Append. In "Both" that gives E1, then
// "\nE2\n", then "\nE3\n", hence the two line breaks in a row before E3.
INSTANTIATE_TEST_SUITE_P(
    HTTPBatch, LayoutTest,
    ::testing::Values(LayoutCase{"PrependOnly", "\n", "", {"E1", "E2", "E3"}, "E1\nE2\nE3"},
                      LayoutCase{"Both", "\n", "\n", {"E1", "E2", "E3"}, "E1\nE2\n\nE3\n"},
                      LayoutCase{"OneEntryIsBare", "\n", "\n", {"E1"}, "E1"}),
    [](const auto& info) { return std::string(info.param.name); });

// 60 bytes in the batch, then an entry of `n` bytes, with MaxBytes 100 and
// Prepend "\n": the batches that leave.
std::vector<std::string> AfterSixty(size_t n) {
  Batcher b(Settings(100, 300, "\n", ""));
  b.Put({R(std::string(60, 'a')), R(std::string(n, 'b'))});
  // The loop ends at the first 800 ms without a batch. That is well beyond the 300 ms flush
  // interval, so a remainder still in the buffer has had time to leave.
  std::vector<std::string> out;
  while (auto batch = b.Next(std::chrono::milliseconds(800))) out.push_back(*batch);
  return out;
}

// 60 bytes, 1 for the separator and 39 more make exactly 100, which still fits.
TEST(HTTPBatch, ABatchMayReachMaxBytesExactly) {
  EXPECT_THAT(AfterSixty(39), ::testing::ElementsAre(std::string(60, 'a') + "\n" + std::string(39, 'b')));
}

// 60 + 1 + 40 is 101, one byte too many. The second entry opens a new batch and so loses its
// separator.
TEST(HTTPBatch, AnEntryBeyondMaxBytesStartsTheNextBatchBare) {
  EXPECT_THAT(AfterSixty(40),
              ::testing::ElementsAre(std::string(60, 'a'), std::string(40, 'b')));
}

// The 25 bytes exceed the bound of 10 on their own. The entry is neither cut nor dropped: what was
// buffered leaves first, then the long entry by itself, and "def" does not join it.
TEST(HTTPBatch, AnEntryLongerThanMaxBytesLeavesAlone) {
  Batcher b(Settings(10, 300, "\n", ""));
  b.Put({R("abc"), R(std::string(25, 'x')), R("def")});
  EXPECT_EQ(b.Next(), "abc");
  EXPECT_EQ(b.Next(), std::string(25, 'x'));
  EXPECT_EQ(b.Next(), "def");
}

// The entry is as long as MaxBytes, but with the one-byte Prepend it comes to 11 against 10. It is
// logged as an overflow while nothing is buffered, and no empty batch may come out ahead of it.
TEST(HTTPBatch, AnOverflowOnAnEmptyBufferSendsNothingAndRestartsTheTicker) {
  auto& logs = LogCapture::Get();
  // Both counts are read before the batcher starts, so lines logged earlier by other tests do not
  // matter, only the difference.
  const size_t before = logs.Count({"HTTPBatch[test]: byte max has been exceeded"});
  const size_t resets = logs.Count({"HTTPBatch: Resetting ticker"});
  Batcher b(Settings(10, 200, "\n", ""));
  b.Put({R(std::string(10, 'x'))});
  EXPECT_EQ(b.Next(), std::string(10, 'x'));
  EXPECT_EQ(logs.Count({"HTTPBatch[test]: byte max has been exceeded"}), before + 1);
  EXPECT_EQ(logs.Count({"HTTPBatch: Resetting ticker"}), resets + 1);
}

TEST(HTTPBatch, APreprocessingErrorDropsThatRecordOnly) {
  auto& logs = LogCapture::Get();
  auto errors = std::make_shared<ErrorQueue>(4);
  Props props = Settings(1 << 20, 100, "\n", "");
  props.ErrChan = errors;
  Batcher b(props);
  // The middle record has no "e", so EntryOf fails for it. Its neighbours are joined with a single
  // separator, as if it had never been there.
  b.Put({R("E1"), Record{{"other", uint64_t{1}}}, R("E2")});
  EXPECT_EQ(b.Next(), "E1\nE2");
  EXPECT_EQ(errors->Take(), "preprocessing error - no entry");
  EXPECT_EQ(logs.Count({"HTTPBatch: preprocessing error - no entry"}), 1u);
}

TEST(HTTPBatch, ATickWithNothingSendsNothing) {
  // 150 ms cover several intervals of 20 ms, so more than one tick passes over an empty buffer.
  Batcher b(Settings(1 << 20, 20, "\n", ""));
  EXPECT_EQ(b.Next(std::chrono::milliseconds(150)), std::nullopt);
}

TEST(HTTPBatch, EntriesPreparedOnTheWriterAreBatchedLikeRecords) {
  Batcher b(Settings(1 << 20, 100, "\n", ""));
  auto shared = std::make_shared<RecordBatch>(RecordBatch{R("E1"), Record{{"x", uint64_t{1}}}, R("E2")});
  Delivery delivery{shared, shared->size(), {}, {}};
  WriterScratch scratch;
  // The preparation runs on the test's thread, as a writer would do it, and clears the delivery's
  // batch. From then on the batcher has only the prepared entries to work from.
  Preparer(EntryOf)(delivery, scratch);
  EXPECT_EQ(delivery.batch, nullptr);
  ASSERT_TRUE(b.records->Put(std::move(delivery)));
  EXPECT_EQ(b.Next(), "E1\nE2");
}

TEST(HTTPBatch, TheDefaultPreprocessorWritesTheFlatRecord) {
  // The keys are given out of order to show that the output sorts them. The dotted key stays one
  // flat key, and "<" is written as an escape.
  Record record{{"b.c", uint64_t{2}}, {"a", Text("x<y")}};
  const SetMetaDataFn none;
  jsonenc::RecordEncoder encoder;
  EXPECT_EQ(DefaultPreprocessRecord({record, none, encoder}), R"({"a":"x\u003cy","b.c":2})");
  // JSON has no form for NaN, so the whole record becomes an error instead of a partial object.
  Record nan{{"f", std::numeric_limits<double>::quiet_NaN()}};
  EXPECT_EQ(DefaultPreprocessRecord({nan, none, encoder}).error(),
            "error preprocessing record - json: unsupported value: NaN");
}

TEST(Pool, EveryRecordEndsUpInExactlyOneBatch) {
  auto records = std::make_shared<OutputQueue>(0);
  // At most 400 batches can arise, one per record, so this queue cannot fill up while nobody is
  // reading it yet.
  auto batches = std::make_shared<BatchQueue>(1000);
  Props props = Settings(64, 30, ",", "");
  props.RecordStreamIn = records;
  props.BatchChan = batches;
  props.PreprocessRecord = EntryOf;
  auto pool = Pool::NewPool("", 2, props);
  pool->Run();
  std::vector<std::jthread> writers;
  for (int w = 0; w < 4; ++w) {
    writers.emplace_back([&, w] {
      for (int i = 0; i < 50; ++i) {
        // Each writer has its own range of numbers: writer 2 at i = 7 sends 2014 and 2015. A
        // writer uses only 100 of its 1000 numbers, so no two records are alike.
        auto shared = std::make_shared<RecordBatch>(
            RecordBatch{R(std::to_string(w * 1000 + 2 * i)), R(std::to_string(w * 1000 + 2 * i + 1))});
        records->Put(Delivery{shared, 2, {}, {}});
      }
    });
  }
  // Clearing the vector joins the writers, so every record has been handed over before the
  // counting begins.
  writers.clear();
  // A multiset keeps duplicates. A record sent twice would help to reach 400 here but leave fewer
  // than 400 distinct values below.
  std::multiset<std::string> seen;
  while (seen.size() < 400) {
    auto batch = batches->TakeUntil(std::chrono::steady_clock::now() + std::chrono::seconds(5));
    ASSERT_TRUE(batch.has_value()) << seen.size();
    EXPECT_LE(batch->size(), 64u);
    // Splits at the commas. For "7,8" the pieces start at 0 and 2; the last one ends at the
    // batch's size, which moves the position to 4 and ends the loop.
    for (size_t at = 0; at <= batch->size();) {
      size_t comma = batch->find(',', at);
      if (comma == std::string::npos) comma = batch->size();
      seen.insert(batch->substr(at, comma - at));
      at = comma + 1;
    }
  }
  std::set<std::string> distinct(seen.begin(), seen.end());
  EXPECT_EQ(distinct.size(), 400u);
}

TEST(HTTPBatch, AFullBatchQueueHoldsTheRecordsBackAndLosesNothing) {
  // Each record is 4 bytes long and MaxBytes is 4, so two never share a batch and ten records make
  // ten batches.
  Batcher b(Settings(4, 10, "", ""), /*batchCapacity=*/2);
  std::atomic<int> put = 0;
  std::jthread writer([&] {
    for (int i = 0; i < 10; ++i) {
      b.Put({R("r" + std::to_string(i) + "__")});
      ++put;
    }
  });
  // Two batches fill the queue, one waits in the flush, one in hand: the
  // writer is held back.
  ASSERT_TRUE(testing::Eventually([&] { return b.batches->Size() == 2; }));
  // Gives the writer time to finish all ten puts if nothing held it back; the check after it would
  // then fail.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_LT(put.load(), 10);
  std::vector<std::string> got;
  while (got.size() < 10) {
    auto batch = b.Next();
    ASSERT_TRUE(batch.has_value());
    got.push_back(*batch);
  }
  // With a single batcher and a single writer, the order of the puts is also the order of the
  // batches.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(got[i], "r" + std::to_string(i) + "__");
}

}  // namespace
}  // namespace ostrel::outputs::utils::httpbatch
