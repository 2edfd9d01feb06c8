/*
 * Each message changes hands twice: a successful put releases it from its unique_ptr to
 * librdkafka, with the Message pointer as the private value, and its report wraps that pointer
 * again for the handler. Reports are served inside Poll, which lends its handler to the callback
 * for that one call. New builds a producer in steps and relies on the destructor to undo a
 * half-built one. Error texts from librdkafka pass through Redact before they reach a log line, a
 * handler or a refusal.
 */
#include "outputs/kafka/producer.h"

#include <librdkafka/rdkafka.h>

#include <algorithm>
#include <cerrno>

namespace ostrel::outputs::kafka {
namespace {

namespace logger = ostrel::logger;

// The level of a librdkafka line, which uses the syslog levels.
logger::Level LevelOf(int syslogLevel) {
  // Lower syslog numbers are more severe: 3 and below become errors, 4 a warning, 5 (notice) and 6
  // both info, and 7 debug.
  if (syslogLevel <= 3) return logger::Level::kError;
  if (syslogLevel == 4) return logger::Level::kWarn;
  if (syslogLevel <= 6) return logger::Level::kInfo;
  return logger::Level::kDebug;
}

// Serves the reports still due when a producer goes away: the messages are
// let go without a word.
class Dropping final : public ReportHandler {
 public:
  // The message is freed when the parameter goes out of scope, so an empty body is enough to
  // release it.
  void onSuccess(std::unique_ptr<Message>, int32_t, int64_t) override {}
  void onFailure(std::unique_ptr<Message>, std::string_view) override {}
};

}  // namespace

std::string FailureReason(std::string_view topic, std::string_view cause) {
  std::string reason = "kafka: Failed to produce message to topic ";
  reason.append(topic).append(": ").append(cause);
  return reason;
}

std::string RedactSecret(std::string_view text, std::string_view secret) {
  constexpr std::string_view kRedacted = "[redacted]";
  std::string out(text);
  // An empty secret would be found at every position, so it has to leave before the loop.
  if (secret.empty()) return out;
  // The search resumes behind the inserted text, so a secret that is itself part of "[redacted]"
  // cannot match there again and loop for ever: with the secret "red", "a red b" matches at 2,
  // becomes "a [redacted] b", and the search goes on at 12.
  for (size_t at = out.find(secret); at != std::string::npos;
       at = out.find(secret, at + kRedacted.size())) {
    out.replace(at, secret.size(), kRedacted);
  }
  return out;
}

void Producer::onLog(const rd_kafka_s* rk, int level, const char* facility, const char* line) {
  const auto* self = static_cast<const Producer*>(rd_kafka_opaque(rk));
  if (self == nullptr || self->logger_ == nullptr) return;
  const logger::Level ours = LevelOf(level);
  // Asked before the text is built, so that a line below the logger's level costs no redaction or
  // allocation.
  if (!self->logger_->Enabled(ours)) return;
  const std::string text = "Kafka Output: librdkafka: " + self->Redact(line != nullptr ? line : "");
  const logger::Field fields[] = {logger::Field::Str("facility", facility != nullptr ? facility : "")};
  // Sampled as one kind: a broker that stays away repeats its line for ever.
  self->logger_->Log(ours, logger::Kind("Kafka Output: librdkafka"), text, fields);
}

void Producer::onReport(rd_kafka_s*, const rd_kafka_message_s* report, void* opaque) {
  auto* self = static_cast<Producer*>(opaque);
  // Takes back the ownership given up at the put, so the message is freed on every path, also when
  // no handler is set.
  std::unique_ptr<Message> message(static_cast<Message*>(report->_private));
  if (self == nullptr || self->handler_ == nullptr || !message) return;
  if (report->err == RD_KAFKA_RESP_ERR_NO_ERROR) {
    self->handler_->onSuccess(std::move(message), report->partition, report->offset);
  } else {
    self->handler_->onFailure(
        std::move(message),
        self->Redact(FailureReason(self->topic_, rd_kafka_err2str(report->err))));
  }
}

std::expected<std::unique_ptr<Producer>, std::string> Producer::New(const ProducerConfig& config,
                                                                    std::string topic,
                                                                    const logger::Logger* logger) {
  // Made before the configuration because its address becomes the opaque of the callbacks; it
  // stays on the heap, so handing the unique_ptr to the caller leaves that address valid.
  std::unique_ptr<Producer> producer(new Producer(std::move(topic), config.secret, logger));
  char error[512] = "";
  rd_kafka_conf_t* conf = rd_kafka_conf_new();
  for (const auto& [name, value] : config.properties) {
    if (rd_kafka_conf_set(conf, name.c_str(), value.c_str(), error, sizeof error) !=
        RD_KAFKA_CONF_OK) {
      rd_kafka_conf_destroy(conf);
      return std::unexpected(producer->Redact(error));
    }
  }
  // Set before rd_kafka_new, since librdkafka may log as soon as the handle exists.
  rd_kafka_conf_set_opaque(conf, producer.get());
  rd_kafka_conf_set_log_cb(conf, &Producer::onLog);
  rd_kafka_conf_set_dr_msg_cb(conf, &Producer::onReport);
  // On success rd_kafka_new owns the configuration; on failure it is ours.
  producer->rk_ = rd_kafka_new(RD_KAFKA_PRODUCER, conf, error, sizeof error);
  if (producer->rk_ == nullptr) {
    rd_kafka_conf_destroy(conf);
    return std::unexpected(producer->Redact(error));
  }
  producer->rkt_ = rd_kafka_topic_new(producer->rk_, producer->topic_.c_str(), nullptr);
  // From here on a failure needs no cleanup of its own: the destructor releases whichever handles
  // were made.
  if (producer->rkt_ == nullptr) {
    return std::unexpected("cannot use topic " + producer->topic_ + ": " +
                           rd_kafka_err2str(rd_kafka_last_error()));
  }
  const rd_kafka_metadata_t* metadata = nullptr;
  // The 0 limits the request to the topic given. Only the fact of an answer counts, so the
  // metadata is destroyed unread.
  const rd_kafka_resp_err_t err =
      rd_kafka_metadata(producer->rk_, 0, producer->rkt_, &metadata,
                        static_cast<int>(config.checkTimeout.count()));
  if (err != RD_KAFKA_RESP_ERR_NO_ERROR) {
    return std::unexpected("no broker answered the metadata request within " +
                           std::to_string(config.checkTimeout.count()) +
                           " ms: " + rd_kafka_err2str(err));
  }
  rd_kafka_metadata_destroy(metadata);
  return producer;
}

Producer::~Producer() {
  // The purge turns what is held into failure reports, and polling serves them to free the
  // messages, in rounds of up to 10 ms and for about five seconds at most. The topic handle goes
  // before the producer handle it belongs to.
  if (rk_ != nullptr) {
    // What librdkafka still holds points into messages that are ours.
    Purge();
    Dropping dropping;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (Outstanding() > 0 && std::chrono::steady_clock::now() < deadline) {
      Poll(std::chrono::milliseconds(10), dropping);
    }
  }
  if (rkt_ != nullptr) rd_kafka_topic_destroy(rkt_);
  if (rk_ != nullptr) rd_kafka_destroy(rk_);
}

std::expected<void, std::string> Producer::Produce(std::unique_ptr<Message>& message) {
  Message* m = message.get();
  // Neither the copy nor the free flag is given, so librdkafka reads the bytes where they lie and
  // the Message must outlive its report. Room in a full input returns as reports are served, so
  // another thread must keep polling while this call blocks. A null key means no key, which
  // differs from an empty one.
  const int result = rd_kafka_produce(
      rkt_, RD_KAFKA_PARTITION_UA, RD_KAFKA_MSG_F_BLOCK, const_cast<char*>(m->Value().data()),
      m->Value().size(),
      m->hasKey ? m->key.data() : nullptr, m->hasKey ? m->key.size() : 0, m);
  if (result == 0) {
    message.release();  // until its report
    return {};
  }
  return std::unexpected(Redact(FailureReason(topic_, rd_kafka_err2str(rd_kafka_last_error()))));
}

void Producer::ProduceBatch(std::span<std::unique_ptr<Message>> messages,
                            std::vector<Refusal>& refused) {
  // One call takes the topic's lock and reads the clocks once for all of
  // its messages, where a call each would for every one.
  constexpr size_t kChunk = 64;
  rd_kafka_message_t chunk[kChunk];
  // With 150 messages the chunks are 64, 64 and 22; an empty span makes no call.
  for (size_t from = 0; from < messages.size(); from += kChunk) {
    const size_t n = std::min(kChunk, messages.size() - from);
    for (size_t i = 0; i < n; ++i) {
      Message* m = messages[from + i].get();
      chunk[i] = rd_kafka_message_t{};
      chunk[i].payload = const_cast<char*>(m->Value().data());
      chunk[i].len = m->Value().size();
      chunk[i].key = m->hasKey ? m->key.data() : nullptr;
      chunk[i].key_len = m->hasKey ? m->key.size() : 0;
      chunk[i]._private = m;
    }
    // Without blocking: a full input refuses the message and all after it,
    // which are then put one by one, waiting for room as Produce does.
    const auto put = static_cast<size_t>(
        rd_kafka_produce_batch(rkt_, RD_KAFKA_PARTITION_UA, 0, chunk, static_cast<int>(n)));
    for (size_t i = 0; i < n; ++i) {
      std::unique_ptr<Message>& message = messages[from + i];
      // The error fields matter only when fewer than n were put.
      const rd_kafka_resp_err_t err = put == n ? RD_KAFKA_RESP_ERR_NO_ERROR : chunk[i].err;
      if (err == RD_KAFKA_RESP_ERR_NO_ERROR) {
        message.release();  // until its report
      } else if (err == RD_KAFKA_RESP_ERR__QUEUE_FULL) {
        // Going through the chunk by index keeps the retried messages in their order.
        if (auto produced = Produce(message); !produced) {
          refused.push_back({from + i, std::move(produced.error())});
        }
      } else {
        // The position counts from the start of the whole batch: entry 3 of the second chunk is 64
        // + 3 = 67.
        refused.push_back({from + i, Redact(FailureReason(topic_, rd_kafka_err2str(err)))});
      }
    }
  }
}

void Producer::Poll(std::chrono::milliseconds timeout, ReportHandler& handler) {
  // onReport runs within rd_kafka_poll on this same thread, so the handler need only live as long
  // as this call.
  handler_ = &handler;
  rd_kafka_poll(rk_, static_cast<int>(timeout.count()));
  handler_ = nullptr;
}

void Producer::Purge() {
  rd_kafka_purge(rk_, RD_KAFKA_PURGE_F_QUEUE | RD_KAFKA_PURGE_F_INFLIGHT);
}

// Reports waiting to be served count too, so this falls to zero only through polling.
size_t Producer::Outstanding() const {
  return static_cast<size_t>(rd_kafka_outq_len(rk_));
}

}  // namespace ostrel::outputs::kafka
