#pragma once

// The asynchronous Kafka producer behind one output instance, on librdkafka:
// messages go in without waiting for the brokers, librdkafka batches,
// compresses and retries them on its own threads, and reports every message
// once, as sent or as failed, to the task that polls it.

#include <chrono>
#include <cstdint>
#include <expected>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "logger/logger.h"

struct rd_kafka_s;
struct rd_kafka_topic_s;
struct rd_kafka_message_s;

namespace ostrel::outputs::kafka {

// `text` with every occurrence of `secret` replaced by "[redacted]"; `text`
// itself when `secret` is empty.
std::string RedactSecret(std::string_view text, std::string_view secret);

// One record as the producer carries it. The producer reads the bytes in
// place (they are not copied), so a message lives from its first put until
// its last report.
struct Message {
  std::string value;
  std::string key;
  bool hasKey = false;
  int resends = 0;  // how often it was handed back after a failure report
  // Instead of `value`, a view into a text that the messages of one
  // datagram share, and that text: its entries were made where the records
  // were decoded, and are sent from where they were written.
  std::shared_ptr<const std::string> shared;
  std::string_view view;

  std::string_view Value() const { return shared ? view : std::string_view(value); }
};

// The librdkafka properties of a producer, in the order they are set.
struct ProducerConfig {
  std::vector<std::pair<std::string, std::string>> properties;
  // How long creation waits for a broker to answer the metadata request.
  std::chrono::milliseconds checkTimeout{30000};
  // A text that no log line or error of the producer may show (the SASL
  // password); empty: none.
  std::string secret;
};

// What the producer reports, called on the task that polls it.
class ReportHandler {
 public:
  virtual ~ReportHandler() = default;
  virtual void onSuccess(std::unique_ptr<Message> message, int32_t partition, int64_t offset) = 0;
  // `reason` names the topic and the cause.
  virtual void onFailure(std::unique_ptr<Message> message, std::string_view reason) = 0;
};

class Producer {
 public:
  // Creates the producer for `topic` with `config` and asks the brokers for
  // metadata, waiting up to config.checkTimeout for an answer; fails when
  // librdkafka refuses a property or no broker answers. librdkafka's own
  // log lines go to `logger`, at the matching level.
  static std::expected<std::unique_ptr<Producer>, std::string> New(const ProducerConfig& config,
                                                                   std::string topic,
                                                                   const logger::Logger* logger);
  Producer(const Producer&) = delete;
  Producer& operator=(const Producer&) = delete;
  // Drops what is still queued, without a report.
  ~Producer();

  // Puts `message` on the input, waiting while the input is full. When
  // librdkafka refuses it at once (a message above the size limit), the
  // message stays with the caller and the reason is returned, in the form
  // of a failure report's.
  std::expected<void, std::string> Produce(std::unique_ptr<Message>& message);
  // A message of a batch that librdkafka refused at once: its position in
  // the batch and the reason, as Produce returns it.
  struct Refusal {
    size_t at;
    std::string reason;
  };
  // Puts `messages` on the input in their order, as Produce puts each, in
  // calls of many messages while the input has room. What is put is
  // released from its pointer; a refused message stays, and is named in
  // `refused`.
  void ProduceBatch(std::span<std::unique_ptr<Message>> messages, std::vector<Refusal>& refused);
  // Waits up to `timeout` for reports and hands each to `handler`.
  void Poll(std::chrono::milliseconds timeout, ReportHandler& handler);
  // Fails every queued and in-flight message; they are reported by the
  // next polls.
  void Purge();
  // Messages put and not yet reported.
  size_t Outstanding() const;

  const std::string& topic() const { return topic_; }
  // `text` with every occurrence of the secret replaced.
  std::string Redact(std::string_view text) const { return RedactSecret(text, secret_); }

 private:
  Producer(std::string topic, std::string secret, const logger::Logger* logger)
      : topic_(std::move(topic)), secret_(std::move(secret)), logger_(logger) {}

  static void onLog(const rd_kafka_s* rk, int level, const char* facility, const char* line);
  static void onReport(rd_kafka_s* rk, const rd_kafka_message_s* report, void* opaque);

  std::string topic_;
  std::string secret_;
  const logger::Logger* logger_;
  rd_kafka_s* rk_ = nullptr;
  rd_kafka_topic_s* rkt_ = nullptr;
  ReportHandler* handler_ = nullptr;  // during Poll only
};

// The reason of a failure report: "kafka: Failed to produce message to topic
// <topic>: <cause>".
std::string FailureReason(std::string_view topic, std::string_view cause);

}  // namespace ostrel::outputs::kafka
