#pragma once

// The Kafka output: every record as one message on the configured topic,
// the record's dotted keys unfolded into nested JSON as the value and the
// text of one record field (the exporter's address by default) as the key,
// so that an exporter's records stay in one partition. Each instance has its
// own asynchronous producer; a message the producer reports as failed is put
// back up to three times.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <expected>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "logger/logger.h"
#include "outputs/kafka/conf.h"
#include "outputs/kafka/config.h"
#include "outputs/kafka/producer.h"
#include "outputs/utils/delivery/delivery.h"
#include "outputs/utils/delivery/output.h"
#include "outputs/utils/jsonenc/jsonenc.h"
#include "record/batch.h"
#include "record/record.h"

namespace ostrel::outputs::kafka {

// The most messages, and bytes of them, that one instance holds at once: in
// the producer, awaiting a report, or waiting for a re-send. Past either the
// instance takes no further record, which holds the writers back.
inline constexpr size_t kMaxHeldMessages = 16384;
inline constexpr size_t kMaxHeldBytes = 16u << 20;
// How often a message is put back after a failure report before it is given up.
inline constexpr int kMaxResends = 3;

struct Options {
  const logger::Logger* Logger = nullptr;  // null: the process-wide logger
  std::unique_ptr<kafka::Producer> Producer;  // null: New creates one
};

// The message value of `record`: its keys unfolded into nested objects, as
// compact JSON. Fails with the unfolding's or the encoding's error text.
std::expected<void, std::string> preprocessRecord(utils::jsonenc::RecordEncoder& encoder,
                                                  const record::Record& record,
                                                  std::string& value);
// The message of `record` as one entry the decoders make for the output
// alone (see utils/entries): its value, its length ahead in four bytes, then
// 1 and the key's text when the record has the partition key, else 0.
// Fails as preprocessRecord does, leaving `out` as it was.
std::expected<void, std::string> appendMessageEntry(utils::jsonenc::RecordEncoder& encoder,
                                                    const record::Record& record,
                                                    std::string_view partitionKey,
                                                    std::string& out);
// The entries of messages made by the decoders, for the output alone.
record::BatchEncoder EncoderAtDecode(const Conf& conf);

// Appends the default text form of a record value: a text as it is, numbers
// in decimal, an address as its text, a list in square brackets with blanks
// between the elements.
void AppendKeyText(std::string& out, const record::Value& value);

// Counts what an instance holds, in messages and bytes, and makes the
// producing task wait while it is at either bound.
class Holdings {
 public:
  // Waits for room for `count` more messages of `bytes` in all; false once
  // stopped. More than either bound alone gets in when nothing else is
  // held.
  bool Acquire(size_t bytes, size_t count = 1);
  void Release(size_t bytes, size_t count = 1);
  // Ends every wait, now and later.
  void Stop();
  // The messages held now.
  size_t Held();

 private:
  std::mutex mu_;
  std::condition_variable changed_;
  size_t messages_ = 0;  // guarded by mu_
  size_t bytes_ = 0;     // guarded by mu_
  bool stopped_ = false;  // guarded by mu_
};

// Puts failed messages back on the producer's input from a task of its own,
// so that the task that drains the reports never waits on the input.
class RetryMessenger {
 public:
  // `giveUp` is called for a message that is not sent again.
  RetryMessenger(Producer* producer, std::function<void(std::unique_ptr<Message>)> giveUp,
                 std::function<void(std::unique_ptr<Message>, std::string_view)> refused);
  ~RetryMessenger() { Stop(); }

  // Queues `message` for a re-send, or gives it up when it was re-sent
  // kMaxResends times already. Never waits on the producer.
  void sendMessage(std::unique_ptr<Message> message);
  void Run();
  // Ends the task; messages still queued are given up.
  void Stop();

 private:
  void resend(std::stop_token stop);

  Producer* producer_;
  std::function<void(std::unique_ptr<Message>)> giveUp_;
  std::function<void(std::unique_ptr<Message>, std::string_view)> refused_;
  std::mutex mu_;
  std::condition_variable_any queued_;
  // Guarded by mu_. Bounded by what the instance may hold: each message in
  // it is counted in the instance's Holdings.
  std::deque<std::unique_ptr<Message>> retries_;
  std::jthread task_;
};

class Kafka final : public ReportHandler {
 public:
  // Uses the producer of `options`, or creates one (with newAsyncProducer)
  // and returns that error.
  static std::expected<std::unique_ptr<Kafka>, std::string> New(
      std::shared_ptr<const Conf> conf, std::shared_ptr<OutputQueue> recordStreamIn,
      Options options = {});
  Kafka(const Kafka&) = delete;
  Kafka& operator=(const Kafka&) = delete;
  // Closes the record queue (which all instances of a pool share) and stops
  // the tasks; messages not yet sent are dropped.
  ~Kafka() override;

  // Logs "Kafka Output: running", starts the tasks and returns.
  void Run();

  void onSuccess(std::unique_ptr<Message> message, int32_t partition, int64_t offset) override;
  void onFailure(std::unique_ptr<Message> message, std::string_view reason) override;

  // The messages not yet reported as sent nor given up.
  size_t Held() { return holdings_.Held(); }

  // The message of `record` with the value `value`, built in `reused` when
  // one is given, whose buffers are kept.
  std::unique_ptr<Message> generateProducerMessage(const record::Record& record,
                                                   std::string_view value,
                                                   std::unique_ptr<Message> reused = nullptr) const;

 private:
  Kafka(std::shared_ptr<const Conf> conf, std::shared_ptr<OutputQueue> recordStreamIn,
        const logger::Logger* logger, std::unique_ptr<Producer> producer);

  void produceMessages();
  // A message done with, from `spare` (refilled from recycled_ when empty);
  // null when there is none.
  std::unique_ptr<Message> spareMessage(std::vector<std::unique_ptr<Message>>& spare);
  // Hands `message` to the producer once the instance has room for it;
  // false once the instance stops.
  bool hand(std::unique_ptr<Message> message);
  // The same for the messages of `batch`, all at once; it is left empty.
  bool handAll(std::vector<std::unique_ptr<Message>>& batch);
  void readProducerOutputs(std::stop_token stop);
  void release(std::unique_ptr<Message> message);
  // Releases the messages reported as sent during the last poll at once.
  void releaseSent();

  std::shared_ptr<const Conf> conf_;
  std::shared_ptr<OutputQueue> recordStreamIn_;
  const logger::Logger* logger_;
  std::unique_ptr<Producer> producer_;
  std::string topic_;
  std::string partitionKey_;
  Holdings holdings_;
  std::atomic<bool> stopping_{false};
  // Messages done with, kept for their buffers: a record's message is then
  // built without allocating. At most kMaxRecycled, of small values only.
  static constexpr size_t kMaxRecycled = 512;
  static constexpr size_t kMaxRecycledValue = 4096;
  std::mutex recycledMu_;
  std::vector<std::unique_ptr<Message>> recycled_;  // guarded by recycledMu_
  // Reported as sent during the current poll, released when it returns;
  // the reporting task's own.
  std::vector<std::unique_ptr<Message>> sent_;
  std::vector<Producer::Refusal> refused_;  // produceMessages' own
  RetryMessenger retryMessenger_;
  utils::jsonenc::RecordEncoder encoder_;  // produceMessages' own
  std::jthread producing_;
  std::jthread reading_;
};

// The output's instances, built and started by the fan-out.
class Pool {
 public:
  Pool(std::shared_ptr<const Conf> conf, int64_t size, std::shared_ptr<OutputQueue> recordStreamIn,
       Options options = {})
      : conf_(std::move(conf)),
        size_(size),
        recordStreamIn_(std::move(recordStreamIn)),
        options_(std::move(options)) {}

  // Creates and starts `size` instances, each with its own producer; a
  // producer or an instance that cannot be created is returned, the
  // instances started before it left running.
  std::expected<void, StartFailure> Run();

 private:
  std::shared_ptr<const Conf> conf_;
  int64_t size_;
  std::shared_ptr<OutputQueue> recordStreamIn_;
  Options options_;
  std::vector<std::unique_ptr<Kafka>> instances_;
};

}  // namespace ostrel::outputs::kafka
