#include "outputs/stdout/stdout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "testing/conf_case.h"
#include "testing/log_capture.h"
#include "testing/loopback.h"

namespace ostrel::outputs::stdout {
namespace {

using record::Record;
using ostrel::testing::LogCapture;
using ::testing::HasSubstr;

struct PrintCase {
  std::string name;
  Record record;
  std::string format;
  std::string document;  // empty: nothing is printed
  std::string error;     // the error line's message and code when nothing is printed
};

class PrintTest : public ::testing::TestWithParam<PrintCase> {};

TEST_P(PrintTest, WritesOneDocumentOrLogsWhyNot) {
  const PrintCase& c = GetParam();
  std::vector<std::string> written;
  Stdout output(c.format, std::make_shared<RecordQueue>(0),
                [&](std::string_view document) { written.emplace_back(document); });
  auto& logs = LogCapture::Get();
  logs.Clear();
  output.Print(c.record);
  if (c.document.empty()) {
    EXPECT_TRUE(written.empty());
    EXPECT_EQ(logs.Count({c.error}), 1u) << c.error;
  } else {
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0], c.document);
    EXPECT_TRUE(logs.Lines().empty());
  }
}

const Record kBytes{{"ruzu.in.bytes", uint64_t{100}}, {"ruzu.out.bytes", uint64_t{7}}};

INSTANTIATE_TEST_SUITE_P(
    Stdout, PrintTest,
    ::testing::Values(
        PrintCase{"Compact", kBytes, "json",
                  R"({"ruzu":{"in":{"bytes":100},"out":{"bytes":7}}})"
                  "\n",
                  ""},
        PrintCase{"EmptyFormatIsCompact", kBytes, "",
                  R"({"ruzu":{"in":{"bytes":100},"out":{"bytes":7}}})"
                  "\n",
                  ""},
        PrintCase{"Pretty", kBytes, "json_pretty",
                  "{\n"
                  "    \"ruzu\": {\n"
                  "        \"in\": {\n"
                  "            \"bytes\": 100\n"
                  "        },\n"
                  "        \"out\": {\n"
                  "            \"bytes\": 7\n"
                  "        }\n"
                  "    }\n"
                  "}\n",
                  ""},
        PrintCase{"HtmlCharactersEscaped", Record{{"a", std::string("a<b>&")}}, "json",
                  "{\"a\":\"a\\u003cb\\u003e\\u0026\"}\n", ""},
        PrintCase{
            "ValueAndObjectUnderOneName",
            Record{{"ruzu.in", uint64_t{1}}, {"ruzu.in.bytes", uint64_t{2}}}, "json", "",
            R"("msg":"stdout Output: failed to convert record from dot map to nested map","code":"stdout/dot-map-to-nest-failure")"},
        PrintCase{
            "NotANumber", Record{{"x", std::nan("")}}, "json", "",
            R"("msg":"stdout Output: failed to encode record to json","code":"stdout/json-encoding-failure")"}),
    [](const auto& info) { return info.param.name; });

TEST(Stdout, PrintsEveryRecordOfItsQueueInOrder) {
  auto queue = std::make_shared<RecordQueue>(0);
  std::mutex mutex;
  std::string written;
  auto output = std::make_shared<Stdout>("json", queue, [&](std::string_view documents) {
    std::lock_guard lock(mutex);
    written += documents;
  });
  std::thread task([output] { output->Run(); });
  for (uint64_t i = 0; i < 3; ++i) {
    auto batch = std::make_shared<record::RecordBatch>();
    batch->push_back(Record{{"n", i}});
    if (i == 1) batch->push_back(Record{{"n", uint64_t{10}}});
    ASSERT_TRUE(queue->Put(Delivery{batch, batch->size(), {}, {}}));
  }
  queue->Close();
  task.join();
  EXPECT_EQ(written, "{\"n\":0}\n{\"n\":1}\n{\"n\":10}\n{\"n\":2}\n");
}

TEST(Stdout, PrintsWhatTheWritersPreparedBesideWhatTheyDidNot) {
  auto queue = std::make_shared<RecordQueue>(0);
  std::string written;
  auto output = std::make_shared<Stdout>("json", queue,
                                         [&](std::string_view documents) { written += documents; });
  auto& logs = LogCapture::Get();
  logs.Clear();
  // Prepared on a writer's thread: the documents travel, the records stay.
  auto first = std::make_shared<record::RecordBatch>();
  first->push_back(Record{{"n", uint64_t{1}}});
  first->push_back(Record{{"x", std::nan("")}});
  first->push_back(Record{{"a.b", std::string("<")}});
  Delivery prepared{first, first->size(), {}, {}};
  std::thread([&, prepare = output->Preparer()] {
    WriterScratch scratch;
    prepare(prepared, scratch);
  }).join();
  EXPECT_EQ(prepared.batch, nullptr);
  EXPECT_EQ(prepared.records, 3u);
  EXPECT_EQ(prepared.documents, "{\"n\":1}\n{\"a\":{\"b\":\"\\u003c\"}}\n");
  EXPECT_EQ(logs.Count({"stdout Output: failed to encode record to json"}), 1u);

  std::thread task([output] { output->Run(); });
  ASSERT_TRUE(queue->Put(std::move(prepared)));
  auto second = std::make_shared<record::RecordBatch>(1, Record{{"n", uint64_t{2}}});
  ASSERT_TRUE(queue->Put(Delivery{second, 1, {}, {}}));
  queue->Close();
  task.join();
  EXPECT_EQ(written, "{\"n\":1}\n{\"a\":{\"b\":\"\\u003c\"}}\n{\"n\":2}\n");
}

TEST(Stdout, PrintsTheDecodersTextsInTheirOrderAmongRecords) {
  auto queue = std::make_shared<RecordQueue>(0);
  std::string written;
  auto output = std::make_shared<Stdout>("json", queue,
                                         [&](std::string_view documents) { written += documents; });
  std::thread task([output] { output->Run(); });
  // A text large enough to be written as it came sits between small ones.
  const std::string large = "{\"big\":\"" + std::string(kFlushBytes / 8, 'x') + "\"}\n";
  auto first = std::make_shared<record::RecordBatch>(1, Record{{"n", uint64_t{1}}});
  ASSERT_TRUE(queue->Put(Delivery{first, 1, {}, {}}));
  ASSERT_TRUE(queue->Put(Delivery{nullptr, 4, {}, {"{\"n\":2}\n", large, "{\"n\":3}\n{\"n\":4}\n"}}));
  auto last = std::make_shared<record::RecordBatch>(1, Record{{"n", uint64_t{5}}});
  ASSERT_TRUE(queue->Put(Delivery{last, 1, {}, {}}));
  queue->Close();
  task.join();
  EXPECT_EQ(written, "{\"n\":1}\n{\"n\":2}\n" + large + "{\"n\":3}\n{\"n\":4}\n{\"n\":5}\n");
}

TEST(Stdout, WritesWholeDocumentsOnceTheQueueIsEmpty) {
  auto queue = std::make_shared<RecordQueue>(0);
  std::mutex mutex;
  std::vector<std::string> writes;
  auto output = std::make_shared<Stdout>("json", queue, [&](std::string_view documents) {
    std::lock_guard lock(mutex);
    writes.emplace_back(documents);
  });
  std::thread task([output] { output->Run(); });
  // A lone batch is written at once, not held back to fill the buffer.
  auto batch = std::make_shared<record::RecordBatch>();
  batch->push_back(Record{{"n", uint64_t{1}}});
  batch->push_back(Record{{"x", std::nan("")}});  // has no JSON form: skipped whole
  batch->push_back(Record{{"n", uint64_t{2}}});
  ASSERT_TRUE(queue->Put(Delivery{batch, batch->size(), {}, {}}));
  ASSERT_TRUE(ostrel::testing::Eventually([&] {
    std::lock_guard lock(mutex);
    return !writes.empty();
  }));
  queue->Close();
  task.join();
  EXPECT_EQ(writes, (std::vector<std::string>{"{\"n\":1}\n{\"n\":2}\n"}));
}

TEST(Stdout, ABufferFullOfDocumentsIsWrittenBeforeMoreAreEncoded) {
  auto queue = std::make_shared<RecordQueue>(0);
  std::vector<size_t> sizes;
  std::string written;
  auto output = std::make_shared<Stdout>("json", queue, [&](std::string_view documents) {
    sizes.push_back(documents.size());
    written += documents;
  });
  std::thread task([output] { output->Run(); });
  const std::string text(1000, 'a');
  auto batch = std::make_shared<record::RecordBatch>();
  for (int i = 0; i < 3000; ++i) batch->push_back(Record{{"t", text}});
  ASSERT_TRUE(queue->Put(Delivery{batch, batch->size(), {}, {}}));
  queue->Close();
  task.join();
  const std::string document = "{\"t\":\"" + text + "\"}\n";
  ASSERT_EQ(written.size(), 3000 * document.size());
  ASSERT_GE(sizes.size(), 2u);
  for (size_t size : sizes) {
    EXPECT_EQ(size % document.size(), 0u);  // whole documents only
    EXPECT_LT(size, kFlushBytes + document.size());
  }
}

// A take of deliveries that all waited for the output before it ran: what
// each write carried, text by text.
struct TakeCase {
  std::string name;
  std::vector<Delivery> deliveries;
  std::vector<std::vector<std::string>> writes;
};

Delivery Pieces(std::vector<std::string> pieces) {
  return Delivery{nullptr, pieces.size(), {}, std::move(pieces)};
}

Delivery Records(std::vector<uint64_t> ns) {
  auto batch = std::make_shared<record::RecordBatch>();
  for (uint64_t n : ns) batch->push_back(Record{{"n", n}});
  return Delivery{batch, batch->size(), {}, {}};
}

// `count` documents of `size` bytes each, told apart by their letter.
std::vector<std::string> Documents(size_t count, size_t size) {
  std::vector<std::string> documents;
  for (size_t i = 0; i < count; ++i) {
    documents.push_back("{\"t\":\"" + std::string(size - 9, static_cast<char>('a' + i)) + "\"}\n");
  }
  return documents;
}

// Documents(count, size) from `from` to `to`, as one text.
std::string Joined(size_t count, size_t size, size_t from, size_t to) {
  std::string joined;
  for (const std::string& document : Documents(count, size)) joined += document;
  return joined.substr(from * size, (to - from) * size);
}

// Texts `from` to `to` of `texts`.
std::vector<std::string> Some(const std::vector<std::string>& texts, size_t from, size_t to) {
  return {texts.begin() + static_cast<std::ptrdiff_t>(from),
          texts.begin() + static_cast<std::ptrdiff_t>(to)};
}

class TakeTest : public ::testing::TestWithParam<TakeCase> {};

TEST_P(TakeTest, WritesLongTextsAsTheyCameAndCopiesShortOnesBesideTheOthers) {
  const TakeCase& c = GetParam();
  auto queue = std::make_shared<RecordQueue>(0);
  std::vector<std::vector<std::string>> writes;
  std::vector<const char*> seen;  // where each written text lay
  auto output = std::make_shared<Stdout>(
      "json", queue, DocumentsWriter([&](std::span<const std::string_view> texts) {
        writes.emplace_back(texts.begin(), texts.end());
        for (std::string_view text : texts) seen.push_back(text.data());
      }));
  // Every delivery waits before the output takes, so that one take gets them all.
  std::vector<const char*> pieces;  // where the large texts that came encoded lie
  std::vector<std::thread> putters;
  for (size_t i = 0; i < c.deliveries.size(); ++i) {
    Delivery delivery = c.deliveries[i];
    for (const std::string& piece : delivery.pieces) {
      if (piece.size() >= kWrittenAsTheyCameFrom) pieces.push_back(piece.data());
    }
    putters.emplace_back([&queue, delivery = std::move(delivery)]() mutable {
      EXPECT_TRUE(queue->Put(std::move(delivery)));
    });
    ASSERT_TRUE(ostrel::testing::Eventually([&] { return queue->Size() == i + 1; }));
  }
  std::thread task([output] { output->Run(); });
  for (auto& putter : putters) putter.join();
  queue->Close();
  task.join();
  EXPECT_EQ(writes, c.writes);
  // A large text is not copied on the way: it is written from where it came.
  for (const char* piece : pieces) EXPECT_THAT(seen, ::testing::Contains(piece));
}

INSTANTIATE_TEST_SUITE_P(
    Stdout, TakeTest,
    ::testing::Values(
        TakeCase{"OneWriteForAllATakeBrings",
                 {Pieces({"{\"n\":\"first piece\"}\n", "{\"n\":\"second piece\"}\n"}),
                  Records({3, 4})},
                 {{"{\"n\":\"first piece\"}\n{\"n\":\"second piece\"}\n{\"n\":3}\n{\"n\":4}\n"}}},
        TakeCase{"EncodedHereOnBothSidesOfALargeTextThatCameEncoded",
                 {Records({1}), Pieces({"{\"t\":\"" + std::string(kFlushBytes / 8, 'm') + "\"}\n"}),
                  Records({2})},
                 {{"{\"n\":1}\n", "{\"t\":\"" + std::string(kFlushBytes / 8, 'm') + "\"}\n",
                   "{\"n\":2}\n"}}},
        TakeCase{"ABufferFullGoesOutBeforeTheNextDelivery",
                 {Pieces({"{\"t\":\"" + std::string(kFlushBytes, 'x') + "\"}\n"}),
                  Pieces({"{\"n\":\"after the full one\"}\n"})},
                 {{"{\"t\":\"" + std::string(kFlushBytes, 'x') + "\"}\n"},
                  {"{\"n\":\"after the full one\"}\n"}}},
        // Not a full write and a small rest: ten eighths less a little
        // are two writes of five.
        TakeCase{"ATakeOfMoreThanABufferIsSharedEvenlyAmongItsWrites",
                 {Pieces(Documents(10, kFlushBytes / 8 - 64))},
                 {Some(Documents(10, kFlushBytes / 8 - 64), 0, 5),
                  Some(Documents(10, kFlushBytes / 8 - 64), 5, 10)}},
        // A text just long enough is a piece of its own; one byte shorter,
        // it is copied behind the documents encoded before it.
        TakeCase{"ATextIsCopiedOnlyBelowTheSizeWrittenAsItCame",
                 {Records({1}), Pieces(Documents(1, kWrittenAsTheyCameFrom - 1)), Records({2}),
                  Pieces(Documents(1, kWrittenAsTheyCameFrom))},
                 {{"{\"n\":1}\n" + Joined(1, kWrittenAsTheyCameFrom - 1, 0, 1) + "{\"n\":2}\n",
                   Joined(1, kWrittenAsTheyCameFrom, 0, 1)}}}),
    [](const auto& info) { return info.param.name; });

using testing::LoadCase;

OSTREL_CONF_TEST(LoadCase, NewConf)

INSTANTIATE_TEST_SUITE_P(
    Stdout, ConfTest,
    ::testing::Values(
        LoadCase{"Defaults", {}, true},
        LoadCase{"EnabledEmptyFormat",
                 {{"NV_RUZU_OUTPUT_STDOUT_ENABLE", "true"}, {"NV_RUZU_OUTPUT_STDOUT_FORMAT", ""}},
                 false},
        LoadCase{"DisabledEmptyFormat", {{"NV_RUZU_OUTPUT_STDOUT_FORMAT", ""}}, true},
        LoadCase{"UnknownFormat", {{"NV_RUZU_OUTPUT_STDOUT_FORMAT", "xml"}}, false},
        LoadCase{"Compact",
                 {{"NV_RUZU_OUTPUT_STDOUT_ENABLE", "1"}, {"NV_RUZU_OUTPUT_STDOUT_FORMAT", "json"}},
                 true},
        LoadCase{"BadBool", {{"NV_RUZU_OUTPUT_STDOUT_ENABLE", "yes"}}, false}),
    testing::ParamName());

TEST(Stdout, TheDecodersEncodingPrintsWhatTheWritersPreparationPrints) {
  auto& logs = LogCapture::Get();
  for (const std::string format : {"json", "json_pretty", ""}) {
    const record::RecordBatch records = {
        Record{{"ruzu.in.bytes", uint64_t{64}},
               {"ruzu.src.ip.addr", record::IPAddr::V4(10, 0, 0, 1)}},
        Record{{"x", std::nan("")}},  // no JSON form: logged and left out
        Record{{"l4.proto.name", std::string("TCP & <UDP>")},
               {"tags", record::Strings{"a", "b"}}},
    };
    auto queue = std::make_shared<RecordQueue>(0);
    Stdout output(format, queue, [](std::string_view) {});
    Delivery prepared{std::make_shared<record::RecordBatch>(records), records.size(), {}, {}};
    WriterScratch scratch;
    output.Preparer()(prepared, scratch);

    logs.Clear();
    record::DecodedBatch batch(records);
    std::thread([&, encode = Stdout::Encoder(format)] { encode(batch); }).join();
    EXPECT_EQ(batch.documents, prepared.documents) << format;
    EXPECT_EQ(logs.Count({"stdout Output: failed to encode record to json"}), 1u) << format;
    EXPECT_TRUE(batch.encoded);
    EXPECT_TRUE(batch.records.empty());
    EXPECT_EQ(batch.count, 3u);
  }
}

// The decoders' documents wait in the record queue: a batch of small
// records after one with a record of a long text keeps about its own bytes,
// not the room that the long text needed.
TEST(Stdout, DecodersDocumentsKeepLittleMoreThanTheirBytes) {
  const auto encode = Stdout::Encoder("json");
  std::thread([&] {
    record::DecodedBatch large(
        record::RecordBatch{{{"s", std::string(1 << 20, 'x')}}});
    encode(large);
    ASSERT_EQ(large.documents.size(), (1u << 20) + 9);
    for (int round = 0; round < 3; ++round) {
      record::RecordBatch records;
      for (uint64_t i = 0; i < 40; ++i) records.push_back({{"ruzu.in.bytes", i}});
      record::DecodedBatch small(std::move(records));
      encode(small);
      EXPECT_EQ(small.count, 40u);
      EXPECT_LE(small.documents.capacity(), small.documents.size() * 2 + 4096) << round;
      EXPECT_TRUE(small.documents.starts_with("{\"ruzu\":{\"in\":{\"bytes\":0}}}\n"));
    }
  }).join();
}

// One decoder task encodes batch after batch, of few records and of many,
// of few keys and of many: each batch's documents read as a fresh encoder
// writes them, and keep little more room than their bytes.
TEST(Stdout, TheDecodersEncodingPrintsEachBatchWhateverCameBefore) {
  const auto wide = [](uint64_t n) {
    Record record;
    for (uint64_t key = 0; key < 60; ++key) {
      record.Set(record::InternKey("ruzu.key" + std::to_string(key) + ".id"), n + key);
    }
    return record;
  };
  const auto batch_of = [](size_t count, const std::function<Record(uint64_t)>& make) {
    record::RecordBatch records;
    for (uint64_t i = 0; i < count; ++i) records.push_back(make(i));
    return records;
  };
  const auto narrow = [](uint64_t n) { return Record{{"ruzu.in.bytes", n}}; };
  const std::vector<record::RecordBatch> batches = {
      batch_of(40, narrow), batch_of(1, wide), batch_of(1, wide),   batch_of(2, wide),
      batch_of(40, wide),   batch_of(1, wide), batch_of(1, narrow), batch_of(40, narrow),
  };
  const auto encode = Stdout::Encoder("json");
  std::thread([&] {
    for (size_t i = 0; i < batches.size(); ++i) {
      std::string want;
      utils::jsonenc::RecordEncoder fresh;
      for (const Record& record : batches[i]) {
        ASSERT_TRUE(fresh.Append(want, record, utils::jsonenc::Format::kCompact).has_value());
      }
      record::DecodedBatch batch(batches[i]);
      encode(batch);
      EXPECT_EQ(batch.documents, want) << "batch " << i;
      EXPECT_LE(batch.documents.capacity(), batch.documents.size() * 2 + 4096) << "batch " << i;
    }
  }).join();
}

// The texts that the decoders printed and standard output wrote go back to
// the decoder tasks, which fill them again where they are; a text with far
// more room than a batch's documents take is not what the batch keeps.
TEST(Stdout, TheDecodersFillTheTextsStandardOutputWrote) {
  const auto batch_of = [](size_t count) {
    record::RecordBatch records;
    for (uint64_t i = 0; i < count; ++i) records.push_back({{"s", std::string(1000, 'x')}});
    return record::DecodedBatch(std::move(records));
  };
  auto buffers = std::make_shared<DocumentBuffers>();
  const auto encode = Stdout::Encoder("json", buffers);
  std::thread([&] {
    // Nothing written yet: the batch's documents are a text of their own,
    // which standard output gives back once written.
    record::DecodedBatch first = batch_of(40);
    encode(first);
    const std::string want = first.documents;
    auto queue = std::make_shared<RecordQueue>(0);
    std::string written;
    auto output = std::make_shared<Stdout>(
        "json", queue,
        DocumentsWriter([&](std::span<const std::string_view> texts) {
          for (const std::string_view text : texts) written += text;
        }),
        buffers);
    std::thread task([output] { output->Run(); });
    ASSERT_TRUE(queue->Put(Delivery{nullptr, 40, {}, {std::move(first.documents)}}));
    queue->Close();
    task.join();
    EXPECT_EQ(written, want);
    EXPECT_GE(buffers->Take().capacity(), want.size());

    // A text with room for the batch, and not far more, is filled where it
    // is and carried.
    std::string back;
    back.reserve(want.size() + want.size() / 2);
    const char* fits = back.data();
    buffers->Give(std::move(back));  // answers the Take above
    record::DecodedBatch batch = batch_of(40);
    encode(batch);
    EXPECT_EQ(batch.documents, want);
    EXPECT_EQ(batch.documents.data(), fits);

    // A text of far more room is turned down: the documents are copied out
    // at their size, and the text stays kept without answering the Take;
    // the copy answers it when it comes back, so a Take still open keeps
    // its own answer.
    back = std::move(batch.documents);
    back.reserve(1 << 20);
    const char* roomy = back.data();
    buffers->Give(std::move(back));  // answers the encoding's Take
    record::DecodedBatch small = batch_of(1);
    encode(small);
    EXPECT_EQ(small.documents, want.substr(0, want.size() / 40));
    EXPECT_NE(small.documents.data(), roomy);
    std::string open = buffers->Take();
    EXPECT_EQ(open.data(), roomy);
    buffers->Give(std::move(small.documents));  // answers the small one's Take
    buffers->Give(std::move(open));             // answers its own
    EXPECT_EQ(buffers->Take().data(), roomy);
  }).join();
}

TEST(DocumentBuffers, KeepsNoMoreTextsThanWereTaken) {
  DocumentBuffers buffers;
  std::string text(4096, 'x');
  buffers.Give(std::move(text));  // never taken: not kept
  EXPECT_EQ(buffers.Take().capacity(), std::string().capacity());
  std::string again(4096, 'x');
  buffers.Give(std::move(again));  // answers the Take above: kept, emptied
  const std::string kept = buffers.Take();
  EXPECT_TRUE(kept.empty());
  EXPECT_GE(kept.capacity(), 4096u);
}

TEST(Stdout, DefaultFormatIsPretty) {
  auto conf = NewConf(envconf::MapLookup({}));
  ASSERT_TRUE(conf.has_value());
  EXPECT_FALSE((*conf)->Enable);
  EXPECT_EQ((*conf)->Format, "json_pretty");
}

}  // namespace
}  // namespace ostrel::outputs::stdout
