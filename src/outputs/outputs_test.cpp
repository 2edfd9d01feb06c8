/*
 * Tests the fan-out at three levels: the functions that load settings, choose an encoder and size
 * pools; a writer or writerPool fed by hand; and a whole Outputs run against local HTTP servers.
 * FakeOutputs stands in for real outputs in the writer tests and records what arrives and in which
 * order. Since writers and outputs work on their own threads, the tests wait for a state with
 * Eventually or WaitFor, and use a short sleep where something must not happen. Log counts are
 * taken relative to an earlier count, or after a Clear, because the capture is shared between
 * tests.
 */
#include "outputs/outputs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "outputs/table.h"
#include "outputs/utils/entries/entries.h"
#include "testing/http/server.h"
#include "testing/log_capture.h"
#include "testing/loopback.h"
#include "testing/names.h"

namespace ostrel::outputs {
namespace {

using namespace ostrel::testing::names;
using Env = std::map<std::string, std::string>;

// What one output took, in the order taken across all outputs.
struct Taken {
  std::string name;
  // Null when the delivery carried encoded documents; holding the shared pointer keeps the records
  // alive for the comparison of addresses.
  SharedBatch batch;
  // The count the writer gave with the delivery, set for records and for encoded documents alike.
  size_t records = 0;
  std::string documents;
  // One string for each encoded batch in the run; empty for an output that takes just the count.
  std::vector<std::string> pieces;
};

// Where a record keeps its entries: moving a record keeps them there, a
// copy has its own.
const void* Storage(const Record& record) {
  // The record must have at least one entry, since the iterator is dereferenced to get the
  // address.
  return &*record.begin();
}

// The call's parentheses hold the commas of a braced list together, so a batch can be written
// inside EXPECT_EQ without the preprocessor splitting it into several arguments.
RecordBatch Batch(std::initializer_list<Record> records) {
  return RecordBatch(records);
}

// Answers as the table's output of that name does, and prepares nothing:
// the writers' work for an output is its own package's to test.
class Like final : public Output {
 public:
  // The name has to be one of the table's: real_ is set in the loop alone, and Name and
  // ChangesRecords go through it.
  explicit Like(std::string_view name) {
    // Loaded once, at the first construction, with no variable set; the later ones share it, so
    // building many fakes does not load the settings again.
    static Conf conf = *NewConf(decoder::nflow::Conf{}, envconf::MapLookup({}));
    for (const OutputEntry& entry : Table()) {
      if (entry.name != name) continue;
      real_ = entry.make(conf, 1);
      documents = entry.documents;
    }
  }
  std::string_view Name() const override { return real_->Name(); }
  bool ChangesRecords() const override { return real_->ChangesRecords(); }
  // Drops the queue it is given, because FakeOutputs takes from the queues on threads of its own.
  std::expected<void, StartFailure> Start(std::shared_ptr<OutputQueue>,
                                          const StartContext&) override {
    return {};
  }

 private:
  std::unique_ptr<Output> real_;

 public:
  // Copied from the table row, so that DeliverDocuments treats the fake as it would the real
  // output: pieces for stdout, a bare count for the monitor.
  Documents documents = Documents::kNeedsRecords;
};

// Outputs that take their records strictly in turn, one after the other in
// list order; a writer that skipped ahead would find nobody taking.
class FakeOutputs {
 public:
  // Starts one thread for each name. The number of deliveries taken so far decides whose turn it
  // is: with two outputs, output 0 takes at 0, 2 and 4, and output 1 at 1, 3 and 5.
  explicit FakeOutputs(const std::vector<std::string>& names) {
    for (size_t o = 0; o < names.size(); ++o) {
      auto stream = std::make_shared<OutputQueue>(0);
      likes.push_back(std::make_unique<Like>(names[o]));
      streams.push_back({names[o], stream, likes.back().get(), likes.back()->documents});
      // The name and the queue pointer are copied into the thread: names may be gone once the
      // constructor returns, and streams can still grow and move its elements while this thread
      // runs.
      tasks.emplace_back([this, o, n = names.size(), name = names[o], stream] {
        while (true) {
          {
            std::unique_lock lock(mutex);
            // The size is read under the mutex that guards taken, and stopped is part of the
            // condition so that a thread whose turn never comes can still leave.
            turn_changed.wait(lock, [&] { return stopped || taken.size() % n == o; });
            if (stopped) return;
          }
          // Waits without holding the mutex, so that Snapshot and the destructor can lock it while
          // no delivery is there.
          auto delivery = stream->Take();
          if (!delivery) return;
          std::lock_guard lock(mutex);
          taken.push_back(
              {name, delivery->batch, delivery->records, delivery->documents, delivery->pieces});
          // Wakes every waiting thread, because the next in turn may be any of them; the others
          // find the condition false and wait again.
          turn_changed.notify_all();
        }
      });
    }
  }
  // A thread can be waiting in two places, so two signals are needed: stopped with the notify ends
  // a wait for the turn, and closing the queue ends a Take. The joins must follow both, or they
  // would wait forever.
  ~FakeOutputs() {
    {
      std::lock_guard lock(mutex);
      stopped = true;
      turn_changed.notify_all();
    }
    for (auto& stream : streams) stream.stream->Close();
    for (auto& task : tasks) task.join();
  }
  // Returns a copy made under the lock, which the test can read while the threads go on adding to
  // taken.
  std::vector<Taken> Snapshot() {
    std::lock_guard lock(mutex);
    return taken;
  }

  std::vector<std::unique_ptr<Like>> likes;
  std::vector<OutputStream> streams;
  std::vector<std::thread> tasks;
  std::mutex mutex;
  std::condition_variable turn_changed;
  bool stopped = false;
  std::vector<Taken> taken;
};

// One set of enabled outputs and, for each of them, whether the records it gets must be a copy.
struct CopyCase {
  std::string name;
  std::vector<std::string> outputs;
  std::vector<bool> copied;  // per output, in list order
};

class CopyTest : public ::testing::TestWithParam<CopyCase> {};

// Sends one batch of three records through a writer and compares both values and addresses: the
// values must be equal for every output, while the address of the entries tells a copy from the
// batch that was put in.
TEST_P(CopyTest, ChangingOutputsGetTheirOwnCopyBesideOthers) {
  const CopyCase& c = GetParam();
  FakeOutputs outputs(c.outputs);
  auto records = std::make_shared<RecordQueue>(8);
  std::thread task([&] { writer(records, outputs.streams).Run(); });
  RecordBatch sent;
  std::vector<const void*> storage;
  for (uint64_t i = 0; i < 3; ++i) {
    sent.push_back(Record{{"ruzu.in.bytes", i}, {"n", i}});
  }
  // The queue gets this copy, so the addresses are noted from it and not from sent, which stays
  // behind untouched for comparing values.
  RecordBatch batch = sent;
  for (const Record& record : batch) storage.push_back(Storage(record));
  // The weight is the record count, 3 of the queue's 8.
  records->Put(std::move(batch), 3);
  // One batch makes one delivery for each output, so the number taken equals the number of outputs
  // when the writer is done.
  ASSERT_TRUE(Eventually([&] { return outputs.Snapshot().size() == c.outputs.size(); }));
  records->Close();
  task.join();
  const auto taken = outputs.Snapshot();
  for (size_t o = 0; o < c.outputs.size(); ++o) {
    const Taken& t = taken[o];
    EXPECT_EQ(t.name, c.outputs[o]);  // one output after the other
    ASSERT_EQ(t.batch->size(), sent.size());
    for (size_t r = 0; r < sent.size(); ++r) {
      EXPECT_EQ((*t.batch)[r], sent[r]) << c.outputs[o] << " record " << r;
      // Unequal addresses mean a copy, which must be so exactly where the case expects one.
      EXPECT_EQ(Storage((*t.batch)[r]) != storage[r], c.copied[o]) << c.outputs[o];
    }
  }
}

// Elasticsearch alone gets the batch itself although it changes records, since nobody else reads
// it; beside stdout it gets a copy. With nine outputs the copies go to elasticsearch, kafka,
// logzio and splunk, and the other five share the batch. Monitor and stdout change nothing, so two
// outputs alone are no reason to copy.
INSTANTIATE_TEST_SUITE_P(
    Outputs, CopyTest,
    ::testing::Values(CopyCase{"StdoutAlone", {"stdout"}, {false}},
                      CopyCase{"ElasticsearchAlone", {"elasticsearch"}, {false}},
                      CopyCase{
                          "ElasticsearchAndStdout", {"elasticsearch", "stdout"}, {true, false}},
                      CopyCase{"AllNine",
                               {"elasticsearch", "kafka", "logzio", "monitor", "riskiq", "splunk",
                                "cribl", "stdout", "opensearch"},
                               {true, true, true, false, false, true, false, false, false}},
                      CopyCase{"MonitorAndStdout", {"monitor", "stdout"}, {false, false}}),
    [](const auto& info) { return info.param.name; });

// The ten batches are in the queue before the pool starts, so this covers records that were
// waiting when Discard is called, while the next test covers those put afterwards.
TEST(Writer, WithNoOutputTakesAndDropsRecords) {
  auto records = std::make_shared<RecordQueue>(16);
  for (uint64_t i = 0; i < 10; ++i) records->Put(Batch({Record{{"n", i}}}));
  writerPool pool(2, records, {});
  pool.Run();
  EXPECT_TRUE(Eventually([&] { return records->Size() == 0; }));
}

TEST(Writer, WithNoOutputLaterRecordsAreLetGoWhereTheyArePut) {
  auto records = std::make_shared<RecordQueue>(1);
  writerPool pool(1, records, {});
  // Discard is called within Run, on this thread, so the puts below cannot come before it.
  pool.Run();
  // The queue holds one record, yet none of these waits for a writer.
  for (uint64_t i = 0; i < 10; ++i) EXPECT_TRUE(records->Put(Batch({Record{{"n", i}}})));
  EXPECT_EQ(records->Size(), 0u);
}

// Shows that a writer holds back while an output is busy: what it has not handed over keeps it
// from taking more, so later records stay in the record queue.
TEST(Writer, WaitsUntilTheOutputTookTheRecord) {
  auto records = std::make_shared<RecordQueue>(16);
  auto stream = std::make_shared<OutputQueue>(0);
  // The stream is given without an output, so Hand skips Prepare and passes the records on as they
  // are.
  std::thread task([&] { writer(records, {{"stdout", stream}}).Run(); });
  records->Put(Batch({Record{{"n", uint64_t{0}}}}));
  // The writer took the first record and holds it until the output takes it.
  ASSERT_TRUE(Eventually([&] { return records->Size() == 0 && stream->Size() == 1; }));
  // These two are put while the writer is still held by the first, and have to stay where they
  // are.
  for (uint64_t i = 1; i < 3; ++i) records->Put(Batch({Record{{"n", i}}}));
  // Leaves time for a writer that did not wait to empty the queue, which the next check would then
  // catch.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(records->Size(), 2u);
  auto first = stream->Take();
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(*first->batch, Batch({Record{{"n", uint64_t{0}}}}));
  EXPECT_EQ(first->records, 1u);
  // Only then does it take the next.
  EXPECT_TRUE(Eventually([&] { return records->Size() == 0; }));
  // Closing the record queue ends the writer's next take, and closing the stream would end a
  // hand-over still waiting, so the join returns.
  records->Close();
  stream->Close();
  task.join();
}

// Builds a batch in the form an encoder leaves behind: no records, just the text, their number and
// the encoded mark that sends it through DeliverDocuments.
record::DecodedBatch Encoded(std::string documents, size_t count) {
  record::DecodedBatch batch;
  batch.documents = std::move(documents);
  batch.count = count;
  batch.encoded = true;
  return batch;
}

// Four puts form three runs, because the two encoded batches in the middle are joined; with two
// outputs that makes six deliveries.
TEST(Writer, PrintedBatchesReachTheStandardOutputAsTextAndTheOthersAsACount) {
  FakeOutputs outputs({"monitor", "stdout"});
  auto records = std::make_shared<RecordQueue>(16);
  // Taken at once: a run of records, a run of printed batches, records.
  records->Put(Batch({Record{{"n", uint64_t{1}}}, Record{{"n", uint64_t{2}}}}), 2);
  records->Put(Encoded("{\"n\":3}\n", 1), 1);
  records->Put(Encoded("{\"n\":4}\n{\"n\":5}\n", 2), 2);
  records->Put(Batch({Record{{"n", uint64_t{6}}}}), 1);
  // The writer starts after the four puts, so that one take finds them together. Started earlier,
  // it might take the encoded batches separately and make more than six deliveries.
  std::thread task([&] { writer(records, outputs.streams).Run(); });
  ASSERT_TRUE(Eventually([&] { return outputs.Snapshot().size() == 6; }));
  records->Close();
  task.join();
  const auto taken = outputs.Snapshot();
  // A run goes to both outputs before the next run begins, hence the names alternate.
  const std::vector<std::string> names = {"monitor", "stdout",  "monitor",
                                          "stdout",  "monitor", "stdout"};
  for (size_t i = 0; i < taken.size(); ++i) EXPECT_EQ(taken[i].name, names[i]) << i;
  // The runs keep their order, each one delivery to every output.
  for (size_t o : {0, 1}) {
    ASSERT_NE(taken[o].batch, nullptr);
    EXPECT_EQ(*taken[o].batch, Batch({Record{{"n", uint64_t{1}}}, Record{{"n", uint64_t{2}}}}));
    EXPECT_EQ(taken[o].records, 2u);
    EXPECT_EQ(taken[2 + o].batch, nullptr);
    EXPECT_EQ(taken[2 + o].records, 3u);
    ASSERT_NE(taken[4 + o].batch, nullptr);
    EXPECT_EQ(*taken[4 + o].batch, Batch({Record{{"n", uint64_t{6}}}}));
  }
  // The monitor's row says kCountOnly, so its delivery brings the count of 3 and no text at all.
  EXPECT_EQ(taken[2].documents, "");
  EXPECT_TRUE(taken[2].pieces.empty());
  // Each datagram's text as it came, in order.
  EXPECT_EQ(taken[3].pieces, (std::vector<std::string>{"{\"n\":3}\n", "{\"n\":4}\n{\"n\":5}\n"}));
}

// Packed batches are not marked as encoded, so they fall into the same run as plain ones: four
// puts become one delivery for each of the two outputs, with 1 + 2 + 1 + 1 = 5 records.
TEST(Writer, PackedBatchesReachTheOutputsAsRecordsInTheirPlace) {
  FakeOutputs outputs({"monitor", "stdout"});
  auto records = std::make_shared<RecordQueue>(16);
  record::RecordPacker packer;
  // Packs a batch with the one packer shared by the calls.
  const auto packed = [&](RecordBatch batch) {
    record::DecodedBatch queued(std::move(batch));
    queued.Pack(packer);
    return queued;
  };
  // Taken at once: records, two packed batches, records.
  records->Put(Batch({Record{{"n", uint64_t{1}}}}), 1);
  records->Put(packed(Batch({Record{{"n", uint64_t{2}}}, Record{{"n", uint64_t{3}}}})), 2);
  records->Put(packed(Batch({Record{{"n", uint64_t{4}}}})), 1);
  records->Put(Batch({Record{{"n", uint64_t{5}}}}), 1);
  // As above, the writer starts last so that the four batches come in a single take; the count of
  // two deliveries depends on it.
  std::thread task([&] { writer(records, outputs.streams).Run(); });
  ASSERT_TRUE(Eventually([&] { return outputs.Snapshot().size() == 2; }));
  records->Close();
  task.join();
  const auto taken = outputs.Snapshot();
  ASSERT_EQ(taken.size(), 2u);
  // The numbers run from 1 to 5 in the order of the puts, so a packed batch that was unpacked late
  // or out of place would break the comparison.
  RecordBatch want;
  for (uint64_t n = 1; n <= 5; ++n) want.push_back(Record{{"n", n}});
  for (const Taken& t : taken) {
    ASSERT_NE(t.batch, nullptr) << t.name;
    EXPECT_EQ(*t.batch, want) << t.name;
    EXPECT_EQ(t.records, 5u) << t.name;
  }
}

// Loads settings for a set of enabled outputs, asks for the encoder and, where there is one, runs
// it on a small batch to see which output's form it writes.
TEST(EncoderAtDecode, OnlyForTheOneOutputThatTakesMoreThanACountWhenItHasOne) {
  struct Case {
    std::string name;
    Env env;
    bool encodes;
    // What the batch's documents are then: standard output's document, or
    // (empty) one entry of the output's own.
    std::string documents;
  };
  const Env kafka = {{"NV_RUZU_OUTPUT_KAFKA_ENABLE", "true"},
                     {"NV_RUZU_OUTPUT_KAFKA_BROKERS", "127.0.0.1:9092"}};
  const Env splunk = {{"NV_RUZU_OUTPUT_SPLUNK_HEC_ENABLE", "true"},
                      {"NV_RUZU_OUTPUT_SPLUNK_HEC_TOKEN", "tok"},
                      {"NV_RUZU_OUTPUT_SPLUNK_HEC_ADDRESSES", "127.0.0.1:8088"}};
  const Env logService = {{"NV_RUZU_OUTPUT_LOGZIO_ENABLE", "true"},
                          {"NV_RUZU_OUTPUT_LOGZIO_TOKEN", "tok"}};
  // insert leaves a key that is already in env alone; the sets joined here have no key in common,
  // so nothing is lost.
  const auto with = [](Env env, const Env& more) {
    env.insert(more.begin(), more.end());
    return env;
  };
  const Env standardOutput = {{"NV_RUZU_OUTPUT_STDOUT_ENABLE", "true"}};
  const Env monitor = {{"NV_RUZU_OUTPUT_MONITOR_ENABLE", "true"}};
  // The default format is the indented one.
  const std::string printed = "{\n    \"a\": {\n        \"c\": true\n    },\n    \"b\": 2\n}\n";
  // The encoder is missing for three reasons: no output takes more than a count (NoOutput,
  // MonitorAlone), two do (StdoutAndKafka, SplunkAndTheLogService), or the single one has no
  // encoder to offer with these settings (TheLogServiceAlone, ElasticsearchOnTheFramework). A
  // monitor beside the single output does not count against it.
  const std::vector<Case> cases = {
      {"NoOutput", {}, false, ""},
      {"StdoutAlone", standardOutput, true, printed},
      {"StdoutAndMonitor", with(standardOutput, monitor), true, printed},
      {"MonitorAlone", monitor, false, ""},
      {"StdoutAndKafka", with(standardOutput, kafka), false, ""},
      {"KafkaAlone", kafka, true, ""},
      {"SplunkAndMonitor", with(splunk, monitor), true, ""},
      {"SplunkAndTheLogService", with(splunk, logService), false, ""},
      // An output without an encoding of its own gets the records.
      {"TheLogServiceAlone", logService, false, ""},
      {"ElasticsearchOnTheFramework",
       {{"NV_RUZU_OUTPUT_ELASTICSEARCH_ENABLE", "true"},
        {"NV_RUZU_OUTPUT_ELASTICSEARCH_ENABLE_NEW", "true"}},
       false, ""},
      {"Elasticsearch", {{"NV_RUZU_OUTPUT_ELASTICSEARCH_ENABLE", "true"}}, true, ""},
  };
  for (const Case& c : cases) {
    auto conf = NewConf(decoder::nflow::Conf{}, envconf::MapLookup(c.env));
    ASSERT_TRUE(conf.has_value()) << c.name << ": " << conf.error();
    record::BatchEncoder encode = EncoderAtDecode(*conf);
    ASSERT_EQ(static_cast<bool>(encode), c.encodes) << c.name;
    if (!encode) continue;
    record::DecodedBatch batch(Batch({Record{{"b", uint64_t{2}}, {"a.c", true}}}));
    encode(batch);
    EXPECT_TRUE(batch.encoded) << c.name;
    // The encoder has to clear the records and leave their number in count, since the batch no
    // longer has anything else to count by.
    EXPECT_TRUE(batch.records.empty()) << c.name;
    EXPECT_EQ(batch.count, 1u) << c.name;
    if (!c.documents.empty()) {
      EXPECT_EQ(batch.documents, c.documents) << c.name;
    } else {
      // The entry's text belongs to the output's own tests; here one record has to give exactly
      // one entry.
      EXPECT_EQ(utils::entries::Count(batch.documents), 1u) << c.name;
    }
  }
}

// Covers the three branches: -3 with 5 cores falls back to (5 + 1) / 2 = 3, a setting of 9 is used
// even with 1 core, and one above the cap comes down to the cap.
TEST(WriterPoolSize, BelowOneIsHalfTheWorkersRoundedUp) {
  struct Case {
    int64_t setting, cores, size;
  };
  for (const Case& c : std::vector<Case>{{-3, 5, 3},
                                         {2, 5, 2},
                                         {0, 1, 1},
                                         {0, 3, 2},
                                         {0, 8, 4},
                                         {0, 7, 4},
                                         {9, 1, 9},
                                         {kMaxPoolSize, 1, kMaxPoolSize},
                                         {kMaxPoolSize + 1, 1, kMaxPoolSize},
                                         {100000, 1, kMaxPoolSize}}) {
    Conf conf = *NewConf(decoder::nflow::Conf{}, envconf::MapLookup({}));
    // Set on the loaded struct directly, so the value reaches SizePools without passing through
    // the loader.
    conf.Self->WriterPoolSize = c.setting;
    EXPECT_EQ(SizePools(conf, c.cores).writers, c.size) << c.setting << " with " << c.cores;
  }
}

// The pool sizes of every output that has a pool, and of the writers.
struct WantSizes {
  int64_t elasticsearch = 0;
  int64_t kafka = 0;
  int64_t logzio = 0;
  int64_t riskiq = 0;
  int64_t splunk = 0;
  int64_t cribl = 0;
  int64_t opensearch = 0;
  int64_t writers = 0;
};

// Settings with the sizes they must give and the warnings they must log, both checked by one call
// of SizePools.
struct PoolCase {
  std::string name;
  Env env;
  WantSizes want;  // with 6 processors
  std::vector<std::string> warned;  // the variables a warning names, in order
};

class PoolSizeTest : public ::testing::TestWithParam<PoolCase> {};

// Checks sizes and warnings together, as a capped size without its warning, or a warning for a
// disabled output, would be wrong on its own.
TEST_P(PoolSizeTest, AtMostTheCapWithAWarningForALargerSetting) {
  const PoolCase& c = GetParam();
  auto conf = NewConf(decoder::nflow::Conf{}, envconf::MapLookup(c.env));
  ASSERT_TRUE(conf.has_value()) << conf.error();
  auto& logs = LogCapture::Get();
  // Cleared after the settings are loaded, so the lines taken below come from SizePools.
  logs.Clear();
  const PoolSizes sizes = SizePools(*conf, 6);
  EXPECT_EQ(sizes.Of("elasticsearch"), c.want.elasticsearch);
  EXPECT_EQ(sizes.Of("kafka"), c.want.kafka);
  EXPECT_EQ(sizes.Of("logzio"), c.want.logzio);
  EXPECT_EQ(sizes.Of("riskiq"), c.want.riskiq);
  EXPECT_EQ(sizes.Of("splunk"), c.want.splunk);
  EXPECT_EQ(sizes.Of("cribl"), c.want.cribl);
  EXPECT_EQ(sizes.Of("opensearch"), c.want.opensearch);
  EXPECT_EQ(sizes.writers, c.want.writers);
  std::vector<std::string> warned;
  for (const auto& line : logs.Take()) {
    // Lines without this phrase are passed over; whatever has it must be at warn and is compared
    // in full.
    if (line.msg.find("is above the most") == std::string::npos) continue;
    EXPECT_EQ(line.level, "warn") << line.msg;
    warned.push_back(line.msg);
  }
  std::vector<std::string> want;
  for (const std::string& variable : c.warned) {
    // The writers' warning speaks of writers, the outputs' of workers, following the word
    // SizePools passes for each.
    const std::string tasks = variable == "NV_RUZU_OUTPUT_WRITER_POOL_SIZE" ? "writers" : "workers";
    // The 256 is written out and not taken from kMaxPoolSize, so a changed cap shows up here as a
    // changed message.
    want.push_back("Outputs: " + variable + " is above the most " + tasks + "; 256 " + tasks +
                   " are started");
  }
  // Compares the order as well: outputs as they stand in the table, then the writers.
  EXPECT_EQ(warned, want);
}

// Both outputs are enabled because SizePools warns about an output's setting only when that output
// is on.
const Env kSearchAndKafkaOn = {{"NV_RUZU_OUTPUT_ELASTICSEARCH_ENABLE", "true"},
                               {"NV_RUZU_OUTPUT_KAFKA_ENABLE", "true"},
                               {"NV_RUZU_OUTPUT_KAFKA_BROKERS", "127.0.0.1:9092"}};

// The sizes of the Elasticsearch and Kafka outputs and of the writers, the
// others at their defaults with 6 processors (Splunk, Cribl and OpenSearch
// default to 1).
WantSizes Sizes(int64_t elasticsearch, int64_t kafka, int64_t writers) {
  return WantSizes{.elasticsearch = elasticsearch, .kafka = kafka, .logzio = 1, .riskiq = 3,
                   .splunk = 1, .cribl = 1, .opensearch = 1, .writers = writers};
}

// Turns on the remaining outputs with a pool, so that the cases built on it can expect their
// warnings.
const Env kOthersOn = {{"NV_RUZU_OUTPUT_LOGZIO_ENABLE", "true"},
                       {"NV_RUZU_OUTPUT_LOGZIO_TOKEN", "t"},
                       {"NV_RUZU_OUTPUT_RISKIQ_ENABLE", "true"},
                       {"NV_RUZU_OUTPUT_RISKIQ_CUSTOMER_UUID", "0f8fad5b-d9cb-469f-a165-70867728950e"},
                       {"NV_RUZU_OUTPUT_RISKIQ_CUSTOMER_ENCRYPTION_KEY", "AAECAwQFBgcICQoLDA0ODw=="},
                       {"NV_RUZU_OUTPUT_SPLUNK_HEC_ENABLE", "true"},
                       {"NV_RUZU_OUTPUT_SPLUNK_HEC_TOKEN", "t"},
                       {"NV_RUZU_OUTPUT_CRIBL_ENABLE", "true"},
                       {"NV_RUZU_OUTPUT_CRIBL_TOKEN", "t"},
                       {"NV_RUZU_OUTPUT_OPENSEARCH_ENABLE", "true"}};

// A value in more replaces one already in env, unlike the insert used in the encoder test.
Env With(Env env, const Env& more) {
  for (const auto& [key, value] : more) env[key] = value;
  return env;
}

// With 6 processors, Kafka's -1 falls back to 6 and unset writers to 3. A setting of 256 is used
// without a warning and 257 is cut with one, so the limit itself is allowed. The writers' largest
// case is the highest int64_t, which must load and be cut like the others. Splunk, Cribl and
// OpenSearch get 1 when unset but 6 when set to 0, because their loaded default of 1 counts as a
// setting.
INSTANTIATE_TEST_SUITE_P(
    Outputs, PoolSizeTest,
    ::testing::Values(
        PoolCase{"Defaults", kSearchAndKafkaOn, Sizes(6, 6, 3), {}},
        PoolCase{"Set", With(kSearchAndKafkaOn, {{"NV_RUZU_OUTPUT_ELASTICSEARCH_POOL_SIZE", "3"},
                                                 {"NV_RUZU_OUTPUT_KAFKA_POOL_SIZE", "-1"},
                                                 {"NV_RUZU_OUTPUT_WRITER_POOL_SIZE", "9"}}),
                 Sizes(3, 6, 9), {}},
        PoolCase{"AtTheCap", With(kSearchAndKafkaOn, {{"NV_RUZU_OUTPUT_ELASTICSEARCH_POOL_SIZE", "256"},
                                                      {"NV_RUZU_OUTPUT_KAFKA_POOL_SIZE", "256"},
                                                      {"NV_RUZU_OUTPUT_WRITER_POOL_SIZE", "256"}}),
                 Sizes(256, 256, 256), {}},
        PoolCase{"Absurd",
                 With(kSearchAndKafkaOn,
                      {{"NV_RUZU_OUTPUT_ELASTICSEARCH_POOL_SIZE", "2147483648000"},
                       {"NV_RUZU_OUTPUT_KAFKA_POOL_SIZE", "2147483648000"},
                       {"NV_RUZU_OUTPUT_WRITER_POOL_SIZE", "9223372036854775807"}}),
                 Sizes(256, 256, 256),
                 {"NV_RUZU_OUTPUT_ELASTICSEARCH_POOL_SIZE", "NV_RUZU_OUTPUT_KAFKA_POOL_SIZE",
                  "NV_RUZU_OUTPUT_WRITER_POOL_SIZE"}},
        PoolCase{"OneAbove", With(kSearchAndKafkaOn, {{"NV_RUZU_OUTPUT_KAFKA_POOL_SIZE", "257"}}),
                 Sizes(6, 256, 3), {"NV_RUZU_OUTPUT_KAFKA_POOL_SIZE"}},
        // A disabled output starts nothing: its setting is not worth a word.
        PoolCase{"AbsurdButDisabled",
                 {{"NV_RUZU_OUTPUT_ELASTICSEARCH_POOL_SIZE", "2147483648000"},
                  {"NV_RUZU_OUTPUT_KAFKA_POOL_SIZE", "2147483648000"}},
                 Sizes(256, 256, 3), {}},
        // The other outputs' instance counts, which Splunk and Cribl also
        // take as the workers of each instance.
        PoolCase{"OtherOutputsAbsurd",
                 With(kOthersOn, {{"NV_RUZU_OUTPUT_LOGZIO_POOL_SIZE", "2147483648000"},
                                  {"NV_RUZU_OUTPUT_RISKIQ_POOL_SIZE", "2147483648000"},
                                  {"NV_RUZU_OUTPUT_SPLUNK_HEC_POOL_SIZE", "2147483648000"},
                                  {"NV_RUZU_OUTPUT_CRIBL_POOL_SIZE", "2147483648000"},
                                  {"NV_RUZU_OUTPUT_OPENSEARCH_POOL_SIZE", "2147483648000"}}),
                 WantSizes{.elasticsearch = 6, .kafka = 6, .logzio = 256, .riskiq = 256,
                           .splunk = 256, .cribl = 256, .opensearch = 256, .writers = 3},
                 {"NV_RUZU_OUTPUT_LOGZIO_POOL_SIZE", "NV_RUZU_OUTPUT_RISKIQ_POOL_SIZE",
                  "NV_RUZU_OUTPUT_SPLUNK_HEC_POOL_SIZE", "NV_RUZU_OUTPUT_CRIBL_POOL_SIZE",
                  "NV_RUZU_OUTPUT_OPENSEARCH_POOL_SIZE"}},
        PoolCase{"OtherOutputsDefaults", kOthersOn,
                 Sizes(6, 6, 3), {}},
        PoolCase{"OtherOutputsZero",
                 With(kOthersOn, {{"NV_RUZU_OUTPUT_LOGZIO_POOL_SIZE", "0"},
                                  {"NV_RUZU_OUTPUT_RISKIQ_POOL_SIZE", "0"},
                                  {"NV_RUZU_OUTPUT_SPLUNK_HEC_POOL_SIZE", "0"},
                                  {"NV_RUZU_OUTPUT_CRIBL_POOL_SIZE", "0"},
                                  {"NV_RUZU_OUTPUT_OPENSEARCH_POOL_SIZE", "0"}}),
                 WantSizes{.elasticsearch = 6, .kafka = 6, .logzio = 1, .riskiq = 3,
                           .splunk = 6, .cribl = 6, .opensearch = 6, .writers = 3},
                 {}}),
    [](const auto& info) { return info.param.name; });

// With 5 cores and no setting the writers number (5 + 1) / 2 = 3, counted by the line each logs
// when it begins.
TEST(Outputs, StartsTheRequestedNumberOfWriters) {
  auto& logs = LogCapture::Get();
  const size_t before = logs.Count({"Writer running"});
  Conf conf = *NewConf(decoder::nflow::Conf{}, envconf::MapLookup({}));
  auto records = std::make_shared<RecordQueue>(4);
  Outputs outputs(5, conf, std::make_shared<const decoder::nflow::Conf>(), records);
  ASSERT_TRUE(outputs.Run().has_value());
  EXPECT_TRUE(logs.WaitFor({"Writer running"}, before + 3));
  // Gives a fourth writer time to log, so that the exact count below means something.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(logs.Count({"Writer running"}), before + 3);
}

// Three outputs are enabled and a local server takes the OpenSearch template; the streams must
// follow the table, monitor before stdout before opensearch.
TEST(Outputs, RegistersEnabledOutputsInTheFixedOrder) {
  auto& logs = LogCapture::Get();
  logs.Clear();
  testing::http::Server store;
  Conf conf = *NewConf(decoder::nflow::Conf{},
                       envconf::MapLookup({{"NV_RUZU_OUTPUT_STDOUT_ENABLE", "true"},
                                           {"NV_RUZU_OUTPUT_MONITOR_ENABLE", "true"},
                                           {"NV_RUZU_OUTPUT_OPENSEARCH_ENABLE", "true"},
                                           {"NV_RUZU_OUTPUT_OPENSEARCH_ADDRESSES", store.address()}}));
  auto records = std::make_shared<RecordQueue>(4);
  Outputs outputs(2, conf, std::make_shared<const decoder::nflow::Conf>(), records);
  ASSERT_TRUE(outputs.Run().has_value());
  std::vector<std::string> names;
  for (const OutputStream& stream : outputs.outputStreams()) {
    names.push_back(stream.name);
    // Capacity 0 is what makes a writer wait until the output has taken the delivery.
    EXPECT_EQ(stream.stream->Capacity(), 0u);
  }
  EXPECT_THAT(names, ElementsAre("monitor", "stdout", "opensearch"));
  EXPECT_TRUE(logs.WaitFor({"stdout Output: running"}));
  EXPECT_TRUE(logs.WaitFor({"Monitor Output: running"}));
  // OpenSearch is built before Run returns: its template is in.
  EXPECT_GE(store.Count(), 1u);
  EXPECT_TRUE(logs.WaitFor({"OpenSearch Output: running"}));
}

// The interval is the largest int64_t. If adding it to the current time wrapped around, the first
// tick would lie in the past and the rate would be logged straight away.
TEST(Outputs, AMonitorIntervalBeyondTheClockDoesNotTickAtOnce) {
  auto& logs = LogCapture::Get();
  const size_t before = logs.Count({"Monitor Output: decoding rate: "});
  Conf conf =
      *NewConf(decoder::nflow::Conf{},
               envconf::MapLookup({{"NV_RUZU_OUTPUT_MONITOR_ENABLE", "true"},
                                   {"NV_RUZU_OUTPUT_MONITOR_INTERVAL", "9223372036854775807"}}));
  auto records = std::make_shared<RecordQueue>(4);
  Outputs outputs(1, conf, std::make_shared<const decoder::nflow::Conf>(), records);
  ASSERT_TRUE(outputs.Run().has_value());
  // A record goes through so that the monitor has something to count; once the queue is empty, 200
  // ms pass in which no rate line may appear.
  records->Put(Batch({Record{{"n", uint64_t{1}}}}));
  EXPECT_TRUE(Eventually([&] { return records->Size() == 0; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(logs.Count({"Monitor Output: decoding rate: "}), before);
}

// Follows the size 0 from the settings through SizePools, where it becomes the 6 cores, into the
// output's own settings. With the template turned off, Run succeeds although no server is set up
// for it.
TEST(Outputs, OpenSearchPoolSizeBelowOneBecomesTheWorkerCount) {
  Conf conf = *NewConf(decoder::nflow::Conf{},
                       envconf::MapLookup({{"NV_RUZU_OUTPUT_OPENSEARCH_ENABLE", "true"},
                                           {"NV_RUZU_OUTPUT_OPENSEARCH_INDEX_TEMPLATE_ENABLE", "false"},
                                           {"NV_RUZU_OUTPUT_OPENSEARCH_ADDRESSES", "127.0.0.1:1"},
                                           {"NV_RUZU_OUTPUT_OPENSEARCH_POOL_SIZE", "0"}}));
  auto records = std::make_shared<RecordQueue>(4);
  // The temporary is destroyed at the end of this statement, so its tasks have ended before the
  // size is read.
  ASSERT_TRUE(Outputs(6, conf, std::make_shared<const decoder::nflow::Conf>(), records).Run());
  // Outputs got a copy of conf, but the copy shares the OpenSearch settings through its
  // shared_ptr, so the size written there is visible here.
  EXPECT_EQ(conf.OpenSearch->PoolSize, 6);
}

struct LoadCase {
  std::string name;
  Env env;
  std::string error;  // empty: loads
};

class LoadTest : public ::testing::TestWithParam<LoadCase> {};

// Looks for part of the message, enough to tell which setting was refused without fixing the whole
// wording.
TEST_P(LoadTest, LoadsEveryOutputEnabledOrNot) {
  const LoadCase& c = GetParam();
  auto conf = NewConf(decoder::nflow::Conf{}, envconf::MapLookup(c.env));
  if (c.error.empty()) {
    EXPECT_TRUE(conf.has_value()) << conf.error();
  } else {
    ASSERT_FALSE(conf.has_value());
    EXPECT_THAT(conf.error(), HasSubstr(c.error));
  }
}

// The disabled outputs show that loading checks values even for outputs that will not start. A
// pool size of -1 is refused for Splunk, Logzio and Cribl but accepted for Kafka, where SizePools
// later replaces it with the default. The empty format and the zero interval are tried on enabled
// outputs.
INSTANTIATE_TEST_SUITE_P(
    Outputs, LoadTest,
    ::testing::Values(
        LoadCase{"Defaults", {}, ""},
        LoadCase{"DisabledSplunkNegativePool",
                 {{"NV_RUZU_OUTPUT_SPLUNK_HEC_POOL_SIZE", "-1"}},
                 "PoolSize"},
        LoadCase{
            "DisabledLogzioNegativePool", {{"NV_RUZU_OUTPUT_LOGZIO_POOL_SIZE", "-1"}}, "PoolSize"},
        LoadCase{
            "DisabledCriblNegativePool", {{"NV_RUZU_OUTPUT_CRIBL_POOL_SIZE", "-1"}}, "PoolSize"},
        LoadCase{"KafkaNegativePoolAllowed", {{"NV_RUZU_OUTPUT_KAFKA_POOL_SIZE", "-1"}}, ""},
        LoadCase{"WriterPoolNotANumber",
                 {{"NV_RUZU_OUTPUT_WRITER_POOL_SIZE", "x"}},
                 "NV_RUZU_OUTPUT_WRITER_POOL_SIZE"},
        LoadCase{"StdoutEnabledEmptyFormat",
                 {{"NV_RUZU_OUTPUT_STDOUT_ENABLE", "true"}, {"NV_RUZU_OUTPUT_STDOUT_FORMAT", ""}},
                 "Format"},
        LoadCase{
            "MonitorEnabledZeroInterval",
            {{"NV_RUZU_OUTPUT_MONITOR_ENABLE", "true"}, {"NV_RUZU_OUTPUT_MONITOR_INTERVAL", "0"}},
            "Interval"},
        LoadCase{"RiskiqEnableNotABool",
                 {{"NV_RUZU_OUTPUT_RISKIQ_ENABLE", "on"}},
                 "NV_RUZU_OUTPUT_RISKIQ_ENABLE"},
        // Elasticsearch is loaded before Kafka: its error is the one returned.
        LoadCase{
            "FirstErrorWins",
            {{"NV_RUZU_OUTPUT_ELASTICSEARCH_ENABLE", "x"}, {"NV_RUZU_OUTPUT_KAFKA_ENABLE", "y"}},
            "NV_RUZU_OUTPUT_ELASTICSEARCH_ENABLE"}),
    [](const auto& info) { return info.param.name; });

// A default of 0 leaves the choice to SizePools, while 1 is taken as it stands: with 6 processors
// Kafka gets 6 workers and Splunk 1.
TEST(Outputs, PoolSizeDefaults) {
  Conf conf = *NewConf(decoder::nflow::Conf{}, envconf::MapLookup({}));
  EXPECT_EQ(conf.Elasticsearch->PoolSize, 0);
  EXPECT_EQ(conf.Kafka->PoolSize, 0);
  EXPECT_EQ(conf.RiskIQ->PoolSize, 0);
  EXPECT_EQ(conf.Logzio->PoolSize, 1);
  EXPECT_EQ(conf.Splunk->PoolSize, 1);
  EXPECT_EQ(conf.Cribl->PoolSize, 1);
  EXPECT_EQ(conf.OpenSearch->PoolSize, 1);
  EXPECT_EQ(conf.Self->WriterPoolSize, 0);
  // No output is on by default, which the tests that load an empty environment rely on to run
  // writers alone.
  EXPECT_FALSE(conf.Elasticsearch->Enable || conf.Kafka->Enable || conf.Logzio->Enable ||
               conf.Monitor->Enable || conf.RiskIQ->Enable || conf.Splunk->Enable ||
               conf.Stdout->Enable || conf.Cribl->Enable || conf.OpenSearch->Enable);
}

// --- the table

TEST(Table, EveryOutputInTheFixedOrderAnsweringAsItsRowSays) {
  Conf conf = *NewConf(decoder::nflow::Conf{}, envconf::MapLookup({}));
  std::vector<std::string_view> names;
  std::vector<Documents> documents;
  for (const OutputEntry& entry : Table()) {
    names.push_back(entry.name);
    documents.push_back(entry.documents);
    // Built but not started, so this works for disabled outputs with nothing but default settings.
    const std::unique_ptr<Output> output = entry.make(conf, 1);
    EXPECT_EQ(output->Name(), entry.name);
    EXPECT_FALSE(entry.enabled(conf)) << entry.name;
  }
  EXPECT_THAT(names, ElementsAre("elasticsearch", "kafka", "logzio", "monitor", "riskiq", "splunk",
                                 "cribl", "stdout", "opensearch"));
  // The monitor counts, every other output takes the records themselves.
  constexpr auto kRecords = Documents::kNeedsRecords;
  // The fourth value belongs to the monitor, matching its place in the names above.
  EXPECT_THAT(documents, ElementsAre(kRecords, kRecords, kRecords, Documents::kCountOnly, kRecords,
                                     kRecords, kRecords, kRecords, kRecords));
}

// --- start failures

TEST(Outputs, AnOutputThatCannotStartIsReturnedAndNothingAfterItStarts) {
  auto& logs = LogCapture::Get();
  // Counted beforehand, as writers of earlier tests have logged the same line.
  const size_t writers = logs.Count({"Writer running"});
  // A CA file that holds no certificate: the OpenSearch client cannot be
  // built, so the output fails within Run.
  Conf conf = *NewConf(
      decoder::nflow::Conf{},
      envconf::MapLookup({{"NV_RUZU_OUTPUT_OPENSEARCH_ENABLE", "true"},
                          {"NV_RUZU_OUTPUT_OPENSEARCH_TLS_ENABLE", "true"},
                          {"NV_RUZU_OUTPUT_OPENSEARCH_TLS_CA_CERT_FILEPATH",
                           ostrel::testing::http::Certificates().noPem},
                          {"NV_RUZU_OUTPUT_OPENSEARCH_ADDRESSES", "127.0.0.1:1"}}));
  auto records = std::make_shared<RecordQueue>(4);
  Outputs outputs(2, conf, std::make_shared<const decoder::nflow::Conf>(), records);
  auto started = outputs.Run();
  ASSERT_FALSE(started.has_value());
  EXPECT_EQ(started.error().message, "Outputs: failed to initialize opensearch output");
  ASSERT_EQ(started.error().fields.size(), 2u);
  EXPECT_EQ(started.error().fields[0],
            (std::pair<std::string, std::string>{"code", "opensearch/cannot-initialize-output"}));
  EXPECT_EQ(started.error().fields[1].first, "reason");
  // The reason comes from building the client, so the test asks for some text and not for its
  // wording.
  EXPECT_FALSE(started.error().fields[1].second.empty());
  // Waits in case a writer was started after all and logs late.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(logs.Count({"Writer running"}), writers);
}

// --- the whole road, from the settings through the writers to a server

// The settings enable the output, the fan-out's writers prepare the records
// and the Cribl pool sends them. Real time: the worker waits its five
// seconds before the first batch.
TEST(CriblFanOut, EnabledBySettingsRecordsReachTheServer) {
  using record::Text;
  const auto flow = [](uint64_t n) {
    return Record{{"ruzu.seq_num", n}, {"l4.proto.name", Text("UDP")}};
  };
  // The expected line keeps the dotted names flat and has them sorted, so l4.proto.name comes
  // first although the record is built with ruzu.seq_num in front.
  const auto line = [](uint64_t n) {
    return R"({"_raw":{"l4.proto.name":"UDP","ruzu.seq_num":)" + std::to_string(n) + "}}";
  };
  ostrel::testing::http::Server server;
  auto conf = outputs::NewConf(decoder::nflow::Conf{},
                               envconf::MapLookup({{"NV_RUZU_OUTPUT_CRIBL_ENABLE", "true"},
                                                   {"NV_RUZU_OUTPUT_CRIBL_TOKEN", "tok"},
                                                   {"NV_RUZU_OUTPUT_CRIBL_TLS_ENABLE", "false"},
                                                   {"NV_RUZU_OUTPUT_CRIBL_BATCH_DEADLINE", "50"},
                                                   {"NV_RUZU_OUTPUT_CRIBL_ADDRESSES", server.address()}}));
  ASSERT_TRUE(conf.has_value()) << conf.error();
  auto records = std::make_shared<outputs::RecordQueue>(16);
  outputs::Outputs fanout(2, *conf, std::make_shared<const decoder::nflow::Conf>(), records);
  ASSERT_TRUE(fanout.Run());
  ASSERT_EQ(fanout.outputStreams().size(), 1u);
  EXPECT_EQ(fanout.outputStreams()[0].name, "cribl");
  // Both records go in as one batch and are expected back in a single request.
  records->Put(RecordBatch{flow(1), flow(2)}, 2);
  // The limit of 15 seconds leaves room for the five the worker waits at first.
  ASSERT_TRUE(server.WaitForRequests(1, std::chrono::seconds(15)));
  // The lines are joined by a newline, with none after the last.
  EXPECT_EQ(server.Requests().front().body, line(1) + "\n" + line(2));
  EXPECT_EQ(server.Requests().front().Header("Authorization"), "tok");
}

// A collector: events are acknowledged, an empty post (a health check) gets
// the collector's exact "No data" answer.
struct Collector {
  // An empty body is answered with 400 and everything else with 200, so a health check and an
  // event can be told apart by the reply.
  Collector() {
    server.SetHandler([](const ostrel::testing::http::Received& r) -> std::optional<ostrel::testing::http::Reply> {
      if (r.body.empty()) return ostrel::testing::http::Reply{400, R"({"text":"No data","code":5})"};
      return ostrel::testing::http::Reply{200, R"({"text":"Success","code":0})"};
    });
  }
  // Leaves out the empty posts, so that the number of events does not depend on how often the
  // collector was probed.
  std::vector<ostrel::testing::http::Received> Events() {
    std::vector<ostrel::testing::http::Received> events;
    for (ostrel::testing::http::Received& r : server.Requests()) {
      if (!r.body.empty()) events.push_back(std::move(r));
    }
    return events;
  }
  ostrel::testing::http::Server server;
};

// With the hosted log service beside: the settings enable both, the writers
// give each its own copy, and the CIM rewrite of one does not reach the
// other's documents. Real time: the workers wait their five seconds before
// the first batch.
TEST(SplunkFanOut, EnabledBySettingsBesideTheLogServiceEachGetsItsOwnRecords) {
  using record::IPAddr;
  using record::Strings;
  using record::Text;
  // Unlike any other text in the test, so that the search through the log lines at the end can
  // find it only if the token was logged.
  constexpr const char* kToken = "5c2a9e1f-hec-token";
  Collector collector;
  ostrel::testing::http::Server logService;
  auto conf = outputs::NewConf(
      decoder::nflow::Conf{},
      envconf::MapLookup({{"NV_RUZU_OUTPUT_SPLUNK_HEC_ENABLE", "true"},
                          {"NV_RUZU_OUTPUT_SPLUNK_HEC_TOKEN", kToken},
                          {"NV_RUZU_OUTPUT_SPLUNK_HEC_TLS_ENABLE", "false"},
                          {"NV_RUZU_OUTPUT_SPLUNK_HEC_CIM_ENABLE", "true"},
                          {"NV_RUZU_OUTPUT_SPLUNK_HEC_POOL_SIZE", "0"},
                          {"NV_RUZU_OUTPUT_SPLUNK_HEC_BATCH_DEADLINE", "50"},
                          {"NV_RUZU_OUTPUT_SPLUNK_HEC_ADDRESSES", collector.server.address()},
                          {"NV_RUZU_OUTPUT_LOGZIO_ENABLE", "true"},
                          {"NV_RUZU_OUTPUT_LOGZIO_TOKEN", "log-service-token"},
                          {"NV_RUZU_OUTPUT_LOGZIO_BATCH_DEADLINE", "50"},
                          {"NV_RUZU_OUTPUT_LOGZIO_ADDRESSES", logService.address()}}));
  ASSERT_TRUE(conf.has_value()) << conf.error();
  auto records = std::make_shared<outputs::RecordQueue>(16);
  outputs::Outputs fanout(2, *conf, std::make_shared<const decoder::nflow::Conf>(), records);
  ASSERT_TRUE(fanout.Run());
  ASSERT_EQ(fanout.outputStreams().size(), 2u);
  // The table has logzio before splunk, whatever the order of the settings above.
  EXPECT_EQ(fanout.outputStreams()[0].name, "logzio");
  EXPECT_EQ(fanout.outputStreams()[1].name, "splunk");
  // Has one field for each kind of change to look for: a name that is replaced, text that changes
  // case, a number that is rescaled and a list that is joined.
  Record flow{{"ruzu.src.ip.addr", IPAddr::V4(10, 0, 0, 1)},
              {"l4.proto.name", Text::Static("TCP")},
              {"ruzu.duration", uint64_t{1500}},
              {"tcp.flags.tags", Strings{"SYN", "ACK"}}};
  flow.Set("ruzu.end.timestamp", uint64_t{1700000000000});
  records->Put(RecordBatch{flow}, 1);
  // Waits for one event and not for one request, as a health check may arrive first.
  ASSERT_TRUE(Eventually([&] { return collector.Events().size() == 1; }, std::chrono::seconds(15)));
  ASSERT_TRUE(logService.WaitForRequests(1, std::chrono::seconds(15)));
  // The rewritten form: the address is now src_ip, TCP is transport in lower case, the duration of
  // 1500 has become 2 and the two flags are one string.
  EXPECT_EQ(
      collector.Events().front().body,
      R"({"event":{"duration":2,"ruzu.end.timestamp":1700000000000,"src_ip":"10.0.0.1","tcp_flag":"SYN,ACK","transport":"tcp"}})");
  // The same record as the log service sees it, with its first names and values: the duration is
  // still 1500 and the flags still a list. Names are nested at the dots, and @timestamp repeats
  // the end timestamp.
  EXPECT_EQ(
      logService.Requests().front().body,
      R"({"@timestamp":1700000000000,"l4":{"proto":{"name":"TCP"}},"ruzu":{"duration":1500,)"
      R"("end":{"timestamp":1700000000000},"src":{"ip":{"addr":"10.0.0.1"}}},"tcp":{"flags":{"tags":["SYN","ACK"]}}})");
  // Goes through everything captured so far, including lines of earlier tests, where the token
  // does not occur.
  for (const std::string& line : LogCapture::Get().Lines()) {
    EXPECT_EQ(line.find(kToken), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace ostrel::outputs
