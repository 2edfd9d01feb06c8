/*
 * Drives the decoder pool through real packet and record queues, mostly with a fake decoding
 * function whose result is set by the first two bytes of a datagram. Tests put datagrams in at one
 * end and check the order, weight and form of the batches that come out at the other, along with
 * the log lines for datagrams that are dropped. Pipeline bundles queues and pool for tests that
 * read plain records; tests that need an encoder, another decoder or control over closing build
 * the parts themselves. Decoding runs on other threads, so results are awaited with a time limit.
 */
#include "decoder/decoder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <map>
#include <stdexcept>

#include "testing/log_capture.h"
#include "testing/loopback.h"

namespace ostrel::decoder {
namespace {

using record::Record;
using record::RecordBatch;
using ostrel::testing::Eventually;
using ostrel::testing::LogCapture;

// The port can be chosen so that a test can recognise its own datagram in the log by the sender's
// address.
server::NetPacket Packet(std::vector<uint8_t> bytes, uint16_t port = 2055) {
  return server::NewNetPacket(server::UDPAddr{record::IPAddr::V4(192, 0, 2, 1), port, ""}, bytes,
                              static_cast<int64_t>(bytes.size()));
}

// A datagram {id, n} yields n records {"id": id, "seq": 0..n-1}; id 0xEE
// throws; id 0xDD yields nothing.
RecordBatch FakeDecode(std::span<const uint8_t> buffer, const server::UDPAddr&,
                       const nflow::Conf&, const nflow::cached::Components&) {
  // The exception reaches the catch in decodePacket, which logs it and lets the task go on. The
  // empty result below ends there too, without a log line or a queued batch.
  if (buffer[0] == 0xEE) throw std::out_of_range("read beyond the datagram");
  if (buffer[0] == 0xDD) return {};
  RecordBatch records;
  for (uint64_t i = 0; i < buffer[1]; ++i) {
    records.push_back(Record{{"id", uint64_t{buffer[0]}}, {"seq", i}});
  }
  return records;
}

// The packet queue gets as many consumers as the pool gets tasks, because the pool starts no more
// tasks than the queue has consumers.
struct Pipeline {
  explicit Pipeline(int64_t size, size_t record_capacity = 1 << 16, DecodeFn decode = FakeDecode)
      : packets(std::make_shared<server::PacketQueue>(1 << 12, size)),
        records(std::make_shared<RecordQueue>(record_capacity)),
        pool(std::make_shared<const nflow::Conf>(), nflow::cached::Components{}, size, packets,
             records, std::move(decode)) {
    pool.Run();
  }
  // The next record, from the batches in queue order.
  std::optional<Record> Next() {
    // Reads `records` directly, so it suits only batches that are neither printed nor packed. That
    // holds for its users: they have no encoder, and they either stay far below an eighth of the
    // default capacity (8,192 records) or use a queue too small to have a share.
    if (pending.empty()) {
      auto batch = records->TakeUntil(std::chrono::steady_clock::now() + std::chrono::seconds(5));
      if (!batch) return std::nullopt;
      // Stored backwards so that taking from the end gives the original order: records 0, 1, 2 are
      // kept as 2, 1, 0.
      pending.assign(batch->records.rbegin(), batch->records.rend());
    }
    Record record = std::move(pending.back());
    pending.pop_back();
    return record;
  }
  // Both queues are declared before the pool, so they are built before it and outlive it. The
  // pool's destructor closes them and then joins its tasks.
  std::shared_ptr<server::PacketQueue> packets;
  std::shared_ptr<RecordQueue> records;
  Pool pool;  // closes both queues when it goes
  std::vector<Record> pending;  // of the last batch taken, last first
};

// Dereferences without a check: the caller must first assert that there is a record, and the key
// must hold an unsigned 64-bit value.
uint64_t U(const std::optional<Record>& record, record::Key key) {
  return *record->GetAs<uint64_t>(key);
}

TEST(Pool, StartsTheGivenNumberOfTasks) {
  auto& logs = LogCapture::Get();
  // Lines logged before this test count towards the total, so the expectations are relative to
  // this number.
  const size_t before = logs.Count({"ruzu record decoder is running"});
  Pipeline pipeline(6);
  EXPECT_TRUE(logs.WaitFor({"ruzu record decoder is running"}, before + 6));
  // Leaves time for a surplus seventh task to show itself; the wait above ends as soon as six have
  // logged.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(logs.Count({"ruzu record decoder is running"}), before + 6);
}

TEST(Pool, RecordsOfOneDatagramKeepTheirOrder) {
  Pipeline pipeline(4);
  constexpr int kDatagrams = 40;
  constexpr int kFlows = 30;
  // The ids 1 to 40 stay clear of the two special ids, so each datagram yields its full 30
  // records.
  for (int id = 1; id <= kDatagrams; ++id) {
    pipeline.packets->Put(Packet({static_cast<uint8_t>(id), kFlows, 0}));
  }
  std::map<uint64_t, uint64_t> next_seq;
  for (int i = 0; i < kDatagrams * kFlows; ++i) {
    auto record = pipeline.Next();
    ASSERT_TRUE(record.has_value()) << "after " << i << " records";
    // With four tasks, datagrams may overtake one another, so the order is checked per id only. A
    // new id starts at 0 in the map, and each record must carry the next number.
    EXPECT_EQ(U(record, "seq"), next_seq[U(record, "id")]++) << "datagram " << U(record, "id");
  }
  EXPECT_EQ(next_seq.size(), static_cast<size_t>(kDatagrams));
}

TEST(Pool, AFaultInOneDatagramCostsThatDatagramOnly) {
  auto& logs = LogCapture::Get();
  const size_t before = logs.Count({"decoder: failed to decode packet"});
  // A single task handles all three datagrams, so the records of the third prove that the same
  // task survived the first two.
  Pipeline pipeline(1);
  pipeline.packets->Put(Packet({0xEE, 1}, 7777));
  pipeline.packets->Put(Packet({0xDD, 1}));
  pipeline.packets->Put(Packet({0x01, 2}));
  auto first = pipeline.Next();
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(U(first, "id"), 1u);
  ASSERT_TRUE(pipeline.Next().has_value());
  ASSERT_TRUE(logs.WaitFor({"decoder: failed to decode packet", "192.0.2.1:7777",
                            "read beyond the datagram", "decoder/decode-failure"},
                           before + 1));
  // Both records of the last datagram have been taken, so anything left would come from the faulty
  // or the empty one.
  EXPECT_EQ(pipeline.records->Size(), 0u);
}

TEST(Pool, ASenderWithoutAnIPAddressIsSkipped) {
  auto& logs = LogCapture::Get();
  const size_t before = logs.Count({"failed to resolve udp address", "decoder/invalid-address"});
  Pipeline pipeline(1);
  std::vector<uint8_t> bytes{0x02, 1};
  // A default address has a length of neither 4 nor 16 bytes, which decodePacket refuses before it
  // calls the decoding function.
  pipeline.packets->Put(server::NewNetPacket(server::UDPAddr{}, bytes, 2));
  pipeline.packets->Put(Packet({0x03, 1}));
  auto record = pipeline.Next();
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(U(record, "id"), 3u);
  // No waiting is needed: the only task logs the refusal before it turns to the datagram whose
  // record has just arrived.
  EXPECT_EQ(logs.Count({"failed to resolve udp address", "decoder/invalid-address"}), before + 1);
}

TEST(Pool, AFullRecordQueueHoldsTheTaskBeforeItTakesTheNextDatagram) {
  // An eighth of a capacity of 1 rounds down to 0, which switches off packing, so Next can read
  // the records as they are.
  Pipeline pipeline(1, /*record_capacity=*/1);
  for (uint8_t id = 1; id <= 3; ++id) pipeline.packets->Put(Packet({id, 1}));
  // The task took what was queued, put record 1 and waits to put the next.
  ASSERT_TRUE(
      Eventually([&] { return pipeline.records->Size() == 1 && pipeline.packets->Size() == 0; }));
  // A datagram that arrives now is not taken while the task waits.
  pipeline.packets->Put(Packet({4, 1}));
  // Gives the task time to take the fourth datagram if it were not held by the full queue.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(pipeline.packets->Size(), 1u);
  // Each record taken makes room for the next, so the task works through what it holds and then
  // fetches the fourth datagram.
  for (uint64_t id = 1; id <= 4; ++id) {
    auto record = pipeline.Next();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(U(record, "id"), id);
  }
  EXPECT_TRUE(Eventually([&] { return pipeline.packets->Size() == 0; }));
}

// Writes "id:seq" per record in place of the records.
void EncodeIds(record::DecodedBatch& batch) {
  for (const Record& record : batch.records) {
    batch.documents += std::to_string(*record.GetAs<uint64_t>("id")) + ":" +
                       std::to_string(*record.GetAs<uint64_t>("seq")) + "\n";
  }
  // Releasing the records leaves `count` alone, so the batch still reports how many it stood for.
  batch.records = {};
  batch.encoded = true;
}

TEST(Pool, AnEncoderQueuesEachDatagramAsItsTextWeighingItsRecordCount) {
  auto packets = std::make_shared<server::PacketQueue>(8, 1);
  // An eighth of 1,024 is 128, far above the five records queued here, so both datagrams are
  // printed.
  auto records = std::make_shared<RecordQueue>(1024);
  Pool pool(std::make_shared<const nflow::Conf>(), nflow::cached::Components{}, 1, packets, records,
            FakeDecode, EncodeIds);
  pool.Run();
  packets->Put(Packet({5, 3}));
  packets->Put(Packet({0xDD, 1}));  // no records: nothing is queued
  packets->Put(Packet({6, 2}));
  ASSERT_TRUE(Eventually([&] { return records->Size() == 2; }));
  // Size counts batches while weight counts records: two batches weigh 3 + 2 = 5, although neither
  // holds a record any more.
  EXPECT_EQ(records->Weight(), 5u);
  std::vector<record::DecodedBatch> taken;
  records->TakeBatch(taken, 16);
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_TRUE(taken[0].encoded);
  EXPECT_TRUE(taken[0].records.empty());
  EXPECT_EQ(taken[0].count, 3u);
  EXPECT_EQ(taken[0].documents, "5:0\n5:1\n5:2\n");
  EXPECT_EQ(taken[1].count, 2u);
  EXPECT_EQ(taken[1].documents, "6:0\n6:1\n");
}

TEST(Pool, ARecordQueueFillingUpGetsPackedRecordsRatherThanTheirText) {
  // Text is queued only while fewer than 16 / kBacklogShare records wait.
  auto packets = std::make_shared<server::PacketQueue>(8, 1);
  auto records = std::make_shared<RecordQueue>(16);
  Pool pool(std::make_shared<const nflow::Conf>(), nflow::cached::Components{}, 1, packets, records,
            FakeDecode, EncodeIds);
  pool.Run();
  for (uint8_t id = 1; id <= 4; ++id) packets->Put(Packet({id, 1}));
  // Nothing is taken until all four batches are in, because taking some would lower the weight
  // that decides their form.
  ASSERT_TRUE(Eventually([&] { return records->Size() == 4; }));
  std::vector<record::DecodedBatch> taken;
  records->TakeBatch(taken, 16);
  ASSERT_EQ(taken.size(), 4u);
  const size_t encoded = 16 / kBacklogShare;
  // The four datagrams meet a queue weight of 0, 1, 2 and 3. The limit is 16 / 8 = 2, so the first
  // two become text and the last two are packed.
  for (size_t i = 0; i < taken.size(); ++i) {
    EXPECT_EQ(taken[i].encoded, i < encoded) << i;
    EXPECT_EQ(taken[i].count, 1u);
    // Both forms leave `records` empty. RecordCount tells them apart: it still finds the record in
    // a packed batch and none in a printed one.
    EXPECT_TRUE(taken[i].records.empty()) << i;
    EXPECT_EQ(taken[i].IsPacked(), i >= encoded) << i;
    EXPECT_EQ(taken[i].RecordCount(), i < encoded ? 0u : 1u) << i;
  }
}

// Like FakeDecode, with the datagram's id in a base that its records share,
// and every third record hiding it.
RecordBatch DecodeWithBase(std::span<const uint8_t> buffer, const server::UDPAddr&,
                           const nflow::Conf&, const nflow::cached::Components&) {
  // The fields common to the datagram are frozen once, and each record below is built on that one
  // base and adds its own.
  const auto base = Record::Freeze(
      Record{{"id", uint64_t{buffer[0]}}, {"exporter", record::Text::Static("192.0.2.1")}});
  RecordBatch records;
  for (uint64_t i = 0; i < buffer[1]; ++i) {
    Record record(base);
    record.Set("seq", i);
    // Labels alternate between static and owned text so that packing has both kinds of storage to
    // bring back.
    record.Set("label", i % 2 == 0 ? record::Text::Static("even") : record::Text("an odd record, owned"));
    if (i % 3 == 2) record.Erase("exporter");
    records.push_back(std::move(record));
  }
  return records;
}

TEST(Pool, ABacklogQueuesRecordsPackedAndTheyComeBackInOrder) {
  // 64 / kBacklogShare = 8: the first datagram's 8 records go as they are,
  // the datagrams behind them packed.
  auto packets = std::make_shared<server::PacketQueue>(8, 1);
  auto records = std::make_shared<RecordQueue>(64);
  Pool pool(std::make_shared<const nflow::Conf>(), nflow::cached::Components{}, 1, packets, records,
            DecodeWithBase);
  pool.Run();
  packets->Put(Packet({1, 8}));
  for (uint8_t id = 2; id <= 5; ++id) packets->Put(Packet({id, 5}));
  ASSERT_TRUE(Eventually([&] { return records->Size() == 5; }));
  // The weight is 8 + 4 * 5 = 28, so packed batches weigh their record count just as plain ones
  // do.
  EXPECT_EQ(records->Weight(), 28u);
  std::vector<record::DecodedBatch> taken;
  records->TakeBatch(taken, 64);
  ASSERT_EQ(taken.size(), 5u);
  for (size_t i = 0; i < taken.size(); ++i) {
    EXPECT_EQ(taken[i].IsPacked(), i > 0) << i;
    EXPECT_EQ(taken[i].count, i == 0 ? 8u : 5u) << i;
  }
  RecordBatch all;
  // Gathers plain and packed batches alike into one list, in queue order, so that it can be
  // compared record by record.
  for (record::DecodedBatch& batch : taken) batch.MoveRecordsTo(all);
  RecordBatch want;
  for (uint8_t id = 1; id <= 5; ++id) {
    // Decoding the same bytes again gives the expected records, which have never been through the
    // queue.
    RecordBatch decoded = DecodeWithBase(std::vector<uint8_t>{id, id == 1 ? uint8_t{8} : uint8_t{5}},
                                         {}, nflow::Conf{}, {});
    std::move(decoded.begin(), decoded.end(), std::back_inserter(want));
  }
  ASSERT_EQ(all.size(), want.size());
  for (size_t r = 0; r < all.size(); ++r) {
    EXPECT_EQ(all[r], want[r]) << r;
    // Compares how the label is held as well as what it says, so a static text may not come back
    // as an owned copy.
    EXPECT_EQ(all[r].GetAs<record::Text>("label")->storage(),
              want[r].GetAs<record::Text>("label")->storage()) << r;
  }
  // Records of one datagram share their base again.
  EXPECT_EQ(all[8].SharedBaseOf(), all[12].SharedBaseOf());
  // Places 0 to 7 belong to the first datagram and 8 to 12 to the second; 13 begins the third,
  // which has a base of its own.
  EXPECT_NE(all[8].SharedBaseOf(), all[13].SharedBaseOf());
}

TEST(Pool, UsesTheDecodingEntryByDefault) {
  auto packets = std::make_shared<server::PacketQueue>(4, 1);
  auto records = std::make_shared<RecordQueue>(4);
  auto conf = std::make_shared<nflow::Conf>();
  conf->Netflow5Enable = false;  // a disabled version gives nothing
  // With no decoding function given, the decoder falls back to the real entry point.
  Pool pool(conf, nflow::cached::Components{}, 1, packets, records);
  pool.Run();
  std::vector<uint8_t> v5(24, 0);
  // A NetFlow version 5 header is 24 bytes long and starts with the version as a 16-bit big-endian
  // number, so the 5 goes into the second byte.
  v5[1] = 5;
  packets->Put(Packet(v5));
  EXPECT_TRUE(Eventually([&] { return packets->Size() == 0; }));
  // An empty packet queue shows only that the datagram was taken, so its decoding gets some time
  // before the record queue is checked.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(records->Size(), 0u);
}

TEST(Pool, TasksEndOnceTheQueuesAreClosed) {
  auto packets = std::make_shared<server::PacketQueue>(4, 2);
  auto records = std::make_shared<RecordQueue>(1);
  // Declared before the pool because the decoding function refers to it from the pool's threads.
  std::atomic<int> calls = 0;
  auto pool = std::make_unique<Pool>(
      std::make_shared<const nflow::Conf>(), nflow::cached::Components{}, 2, packets, records,
      [&](auto buffer, const auto& sender, const auto& conf, const auto& cached) {
        ++calls;
        return FakeDecode(buffer, sender, conf, cached);
      });
  pool->Run();
  // The three records go in as one batch although the capacity is 1, so the wait below looks for a
  // size of 1.
  packets->Put(Packet({1, 3}));
  ASSERT_TRUE(Eventually([&] { return records->Size() == 1; }));
  // Closing the packet queue ends a task waiting for datagrams, and closing the record queue ends
  // one waiting to put. The pool's destructor closes both again, so a second close must do no
  // harm.
  packets->Close();
  records->Close();
  // Both tasks end: waiting for them returns.
  auto joined = std::async(std::launch::async, [&] { pool.reset(); });
  EXPECT_EQ(joined.wait_for(std::chrono::seconds(5)), std::future_status::ready);
  // Two tasks were running, but the one datagram was decoded once.
  EXPECT_EQ(calls.load(), 1);
}

}  // namespace
}  // namespace ostrel::decoder
