/*
 * Turns records, or entries encoded beforehand, into Kafka messages and follows each one until it
 * is reported. The producing thread takes deliveries from the queue, reserves room in Holdings and
 * hands the messages to the producer. A second thread polls for reports: a success frees the room,
 * a failure passes the message to RetryMessenger, whose own thread produces it again. A message
 * keeps its reservation through its re-sends, and its room is given back once, when it is sent or
 * given up. Finished messages are recycled to the producing thread.
 */
#include "outputs/kafka/kafka.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "outputs/utils/entries/entries.h"
#include "utils/tasks/tasks.h"

namespace ostrel::outputs::kafka {
namespace {

namespace logger = ostrel::logger;
using record::Record;
using record::Value;

// to_chars writes no terminating zero, so the length comes from the pointer it returns.
void AppendNumber(std::string& out, auto number) {
  char buf[32];
  const auto result = std::to_chars(buf, buf + sizeof buf, number);
  out.append(buf, result.ptr);
}

// A float in its default text form: the shortest digits that read back, in
// exponent form ("1e+06", "1e-05") when the decimal exponent is below -4 or
// 6 and above.
template <typename F>
void AppendFloat(std::string& out, F number) {
  char buf[64];
  const auto sci = std::to_chars(buf, buf + sizeof buf, number, std::chars_format::scientific);
  const std::string_view text(buf, sci.ptr);
  const size_t e = text.find('e');
  int exponent = 0;
  // Infinity and NaN have no 'e' in their text; their exponent stays 0.
  if (e != std::string_view::npos) {
    // from_chars does not accept a leading plus, so it is stepped over while a minus is kept:
    // "1.5e+06" is read from "06" and gives 6, "1e-05" from "-05" and gives -5.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    exponent);
  }
  if (exponent < -4 || exponent >= 6) {
    out.append(text);
    return;
  }
  AppendNumber(out, number);
}

void LogUnprepared(const logger::Logger& log, const std::string& reason) {
  log.Error("Kafka Output: failed preparing record for kafka",
            {logger::Field::Str("code", "kafka/record-preparation-failure"),
             logger::Field::Str("reason", reason)});
}

}  // namespace

// --- records to messages

std::expected<void, std::string> preprocessRecord(utils::jsonenc::RecordEncoder& encoder,
                                                  const Record& record, std::string& value) {
  // Clearing keeps the capacity, so a caller that passes the same string again saves the
  // allocation.
  value.clear();
  auto encoded = encoder.Append(value, record, utils::jsonenc::Format::kCompact);
  if (!encoded) return std::unexpected(std::move(encoded.error().text));
  if (!value.empty() && value.back() == '\n') value.pop_back();
  return {};
}

// Appends one entry: four bytes of value length in the machine's byte order, the JSON, a key flag,
// the key text. For {"a":1} with the key "x" that is 4 + 7 + 1 + 1 = 13 bytes. produceMessages
// reads this layout back, so the two must change together.
std::expected<void, std::string> appendMessageEntry(utils::jsonenc::RecordEncoder& encoder,
                                                    const Record& record,
                                                    std::string_view partitionKey,
                                                    std::string& out) {
  const size_t at = out.size();
  // The length is known only after encoding, so its place is held by zeros and filled in below.
  out.append(4, '\0');
  auto encoded = encoder.Append(out, record, utils::jsonenc::Format::kCompact);
  if (!encoded) {
    // Cuts off the partial entry, leaving the entries already in `out` as they were.
    out.resize(at);
    return std::unexpected(std::move(encoded.error().text));
  }
  if (out.size() > at + 4 && out.back() == '\n') out.pop_back();
  const auto n = static_cast<uint32_t>(out.size() - at - 4);
  std::memcpy(out.data() + at, &n, 4);
  const Value* key = partitionKey.empty() ? nullptr : record.Get(partitionKey);
  // The flag tells a message without a key from one whose key is the empty text.
  out.push_back(key != nullptr ? '\1' : '\0');
  if (key != nullptr) AppendKeyText(out, *key);
  return {};
}

// The function holds its own copy of the partition key. It returns false for a record that could
// not be encoded, after logging the reason.
record::BatchEncoder EncoderAtDecode(const Conf& conf) {
  return utils::entries::AtDecode([partitionKey = conf.PartitionKey](
                                      std::string& out, Record& record,
                                      utils::jsonenc::RecordEncoder& encoder) {
    auto appended = appendMessageEntry(encoder, record, partitionKey, out);
    if (!appended) LogUnprepared(ostrel::logger::L(), appended.error());
    return appended.has_value();
  });
}

// Lists are written in brackets with blanks between the items and no quotes: the numbers 1 and 2
// give "[1 2]", an empty list "[]".
void AppendKeyText(std::string& out, const Value& value) {
  using record::Bytes;
  using record::IPAddr;
  using record::Strings;
  using record::Text;
  using record::Uints;
  value.Visit([&out](const auto& v) {
    using T = std::decay_t<decltype(v)>;
    if constexpr (std::is_same_v<T, Text>) {
      out.append(v.view());
    } else if constexpr (std::is_same_v<T, bool>) {
      // bool is an integral type too, so it has to be tested before the integral branch.
      out.append(v ? "true" : "false");
    } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) {
      AppendFloat(out, v);
    } else if constexpr (std::is_integral_v<T>) {
      AppendNumber(out, v);
    } else if constexpr (std::is_same_v<T, IPAddr>) {
      out.append(v.String());
    } else if constexpr (std::is_same_v<T, Strings>) {
      out.push_back('[');
      for (size_t i = 0; i < v.size(); ++i) {
        if (i > 0) out.push_back(' ');
        out.append(v[i].view());
      }
      out.push_back(']');
    } else {
      // A new kind of value stops the build here instead of being printed as a list.
      static_assert(std::is_same_v<T, Uints> || std::is_same_v<T, Bytes>);
      out.push_back('[');
      for (size_t i = 0; i < v.size(); ++i) {
        if (i > 0) out.push_back(' ');
        AppendNumber(out, static_cast<uint64_t>(v[i]));
      }
      out.push_back(']');
    }
  });
}

// --- what an instance holds

bool Holdings::Acquire(size_t bytes, size_t count) {
  std::unique_lock lock(mu_);
  // With nothing held, a request is let in whatever its size; one larger than the bounds would
  // otherwise wait for ever. The bounds can therefore be exceeded by a single message or batch.
  changed_.wait(lock, [&] {
    return stopped_ || messages_ == 0 ||
           (messages_ + count <= kMaxHeldMessages && bytes_ + bytes <= kMaxHeldBytes);
  });
  if (stopped_) return false;
  messages_ += count;
  bytes_ += bytes;
  return true;
}

void Holdings::Release(size_t bytes, size_t count) {
  {
    std::lock_guard lock(mu_);
    messages_ -= count;
    bytes_ -= bytes;
  }
  // Waking one is enough: in Kafka only the producing thread waits in Acquire.
  changed_.notify_one();
}

size_t Holdings::Held() {
  std::lock_guard lock(mu_);
  return messages_;
}

void Holdings::Stop() {
  {
    std::lock_guard lock(mu_);
    stopped_ = true;
  }
  changed_.notify_all();
}

namespace {
// Must give the same number at Acquire and at Release, or the totals drift; the value and key of a
// held message must not change length.
size_t HeldSize(const Message& message) {
  return sizeof(Message) + message.Value().size() + message.key.size();
}
}  // namespace

// --- re-sends

RetryMessenger::RetryMessenger(
    Producer* producer, std::function<void(std::unique_ptr<Message>)> giveUp,
    std::function<void(std::unique_ptr<Message>, std::string_view)> refused)
    : producer_(producer), giveUp_(std::move(giveUp)), refused_(std::move(refused)) {}

// Takes the message over in either case: queued while it has re-sends left, otherwise given up.
void RetryMessenger::sendMessage(std::unique_ptr<Message> message) {
  {
    std::lock_guard lock(mu_);
    if (message->resends < kMaxResends) {
      ++message->resends;
      retries_.push_back(std::move(message));
    }
  }
  // Still set only if it was not queued. giveUp_ is called after the lock is let go, as it takes
  // locks of its own.
  if (message) {
    giveUp_(std::move(message));
    return;
  }
  queued_.notify_one();
}

void RetryMessenger::Run() {
  task_ = ostrel::utils::tasks::Start("kafka re-send",
                                      [this](std::stop_token stop) { resend(stop); });
}

void RetryMessenger::resend(std::stop_token stop) {
  while (true) {
    std::unique_ptr<Message> message;
    {
      std::unique_lock lock(mu_);
      // After a stop request this still returns true while messages are queued, so the thread
      // works the queue off before it ends.
      if (!queued_.wait(lock, stop, [&] { return !retries_.empty(); })) return;
      message = std::move(retries_.front());
      retries_.pop_front();
    }
    auto produced = producer_->Produce(message);
    // Relies on Produce leaving a refused message with the caller.
    if (!produced) refused_(std::move(message), produced.error());
  }
}

// The thread is joined first, so whatever is queued afterwards has no other taker and is given up,
// which returns its room.
void RetryMessenger::Stop() {
  task_.request_stop();
  if (task_.joinable()) task_.join();
  std::deque<std::unique_ptr<Message>> left;
  {
    std::lock_guard lock(mu_);
    left.swap(retries_);
  }
  for (auto& message : left) giveUp_(std::move(message));
}

// --- the instance

Kafka::Kafka(std::shared_ptr<const Conf> conf, std::shared_ptr<OutputQueue> recordStreamIn,
             const logger::Logger* logger, std::unique_ptr<Producer> producer)
    : conf_(std::move(conf)),
      recordStreamIn_(std::move(recordStreamIn)),
      logger_(logger),
      producer_(std::move(producer)),
      topic_(conf_->Topic),
      partitionKey_(conf_->PartitionKey),
      retryMessenger_(
          producer_.get(), [this](std::unique_ptr<Message> message) { release(std::move(message)); },
          [this](std::unique_ptr<Message> message, std::string_view reason) {
            // A refused re-send takes the same way as a failed one, so it uses up re-sends and
            // cannot go round without end.
            onFailure(std::move(message), reason);
          }) {}

std::expected<std::unique_ptr<Kafka>, std::string> Kafka::New(
    std::shared_ptr<const Conf> conf, std::shared_ptr<OutputQueue> recordStreamIn,
    Options options) {
  const logger::Logger* log = options.Logger != nullptr ? options.Logger : &logger::L();
  std::unique_ptr<Producer> producer = std::move(options.Producer);
  if (!producer) {
    auto created = newAsyncProducer(*conf, log);
    if (!created) return std::unexpected(std::move(created.error()));
    producer = std::move(*created);
  }
  return std::unique_ptr<Kafka>(
      new Kafka(std::move(conf), std::move(recordStreamIn), log, std::move(producer)));
}

// Ends the threads in the order of the data flow. Closing the queue and stopping the holdings wake
// the producing thread from its two waits; the re-sends end next; the report thread goes last,
// since it must still collect the messages the producer hands back.
Kafka::~Kafka() {
  stopping_ = true;
  recordStreamIn_->Close();
  holdings_.Stop();
  {
    // A put that waits on a full producer input ends once its queue is
    // emptied.
    std::jthread purging([this](std::stop_token stop) {
      while (!stop.stop_requested()) {
        producer_->Purge();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    });
    producing_.request_stop();
    if (producing_.joinable()) producing_.join();
    retryMessenger_.Stop();
  }
  // Drops what was produced after the purging thread's last pass.
  producer_->Purge();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Waits for outstanding reports for at most five seconds, and only if Run started the report
  // thread; without it nobody would poll and the count could not fall.
  while (reading_.joinable() && producer_->Outstanding() > 0 &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  reading_.request_stop();
  if (reading_.joinable()) reading_.join();
}

void Kafka::Run() {
  logger_->Info("Kafka Output: running");
  // Re-sends and reports are started before producing, so the first message already has someone to
  // take its report.
  retryMessenger_.Run();
  reading_ = ostrel::utils::tasks::Start(
      "kafka output reports", [this](std::stop_token stop) { readProducerOutputs(stop); });
  producing_ = ostrel::utils::tasks::Start("kafka output", [this] { produceMessages(); });
}

// A reused message still carries its last use, so its key, flag, shared text and re-send count are
// reset; its buffers keep their capacity.
std::unique_ptr<Message> Kafka::generateProducerMessage(const Record& record,
                                                        std::string_view value,
                                                        std::unique_ptr<Message> reused) const {
  std::unique_ptr<Message> message = reused ? std::move(reused) : std::make_unique<Message>();
  message->value.assign(value);
  message->shared.reset();
  message->key.clear();
  message->hasKey = false;
  message->resends = 0;
  if (!partitionKey_.empty()) {
    if (const Value* key = record.Get(partitionKey_)) {
      message->hasKey = true;
      AppendKeyText(message->key, *key);
    }
  }
  return message;
}

void Kafka::produceMessages() {
  std::string scratch;
  std::vector<std::unique_ptr<Message>> spare;  // taken from recycled_ all at once
  std::vector<std::unique_ptr<Message>> batch;  // a text's messages
  while (!stopping_) {
    std::optional<Delivery> delivery = recordStreamIn_->Take();
    if (!delivery) return;
    for (std::string& piece : delivery->pieces) {
      // Held by its messages until the last is reported, then given back
      // to the decoders.
      std::shared_ptr<const std::string> shared(
          new std::string(std::move(piece)), [](const std::string* text) {
            // The string was created non-const, so moving out of it through the cast is allowed.
            utils::entries::Texts().Put(std::move(*const_cast<std::string*>(text)));
            delete text;
          });
      const bool open = utils::entries::ForEach(*shared, [&](std::string_view entry) {
        uint32_t n = 0;
        if (entry.size() >= 5) std::memcpy(&n, entry.data(), 4);
        // Five bytes are the least an entry needs: the length and the flag. That is checked before
        // the subtraction, which would wrap below five. An entry of 13 bytes with n = 7 passes, as
        // 8 is not less than 7; its flag is at 11 and its key starts at 12.
        if (entry.size() < 5 || entry.size() - 5 < n) return true;  // not a message's
        std::unique_ptr<Message> message = spareMessage(spare);
        if (!message) message = std::make_unique<Message>();
        message->value.clear();
        message->shared = shared;
        // Points into the shared text, which `shared` keeps alive; the value is not copied.
        message->view = entry.substr(4, n);
        message->hasKey = entry[4 + n] != '\0';
        message->key.assign(entry.substr(5 + n));
        message->resends = 0;
        batch.push_back(std::move(message));
        return true;
      });
      if (!open || !handAll(batch)) return;
    }
    if (!delivery->batch) continue;
    for (const Record& record : *delivery->batch) {
      auto prepared = preprocessRecord(encoder_, record, scratch);
      if (!prepared) {
        LogUnprepared(*logger_, prepared.error());
        continue;
      }
      // Copied at its own size: the scratch keeps the room of the largest.
      if (!hand(generateProducerMessage(record, scratch, spareMessage(spare)))) return;
    }
  }
}

// Takes the whole recycled list in one swap, so the lock is needed once per list and not per
// message. Returns null when there is nothing to reuse.
std::unique_ptr<Message> Kafka::spareMessage(std::vector<std::unique_ptr<Message>>& spare) {
  if (spare.empty()) {
    std::lock_guard lock(recycledMu_);
    spare.swap(recycled_);
  }
  if (spare.empty()) return nullptr;
  std::unique_ptr<Message> message = std::move(spare.back());
  spare.pop_back();
  return message;
}

// False means only that the instance is stopping. A message the producer refuses is dealt with by
// onFailure and still counts as handed over.
bool Kafka::hand(std::unique_ptr<Message> message) {
  if (!holdings_.Acquire(HeldSize(*message))) return false;
  auto produced = producer_->Produce(message);
  if (!produced) onFailure(std::move(message), produced.error());
  return true;
}

bool Kafka::handAll(std::vector<std::unique_ptr<Message>>& batch) {
  if (batch.empty()) return true;
  size_t bytes = 0;
  for (const auto& message : batch) bytes += HeldSize(*message);
  // Room for the whole batch is reserved at once, one lock for many messages.
  if (!holdings_.Acquire(bytes, batch.size())) {
    batch.clear();
    return false;
  }
  refused_.clear();
  producer_->ProduceBatch(batch, refused_);
  for (Producer::Refusal& refusal : refused_) {
    // `at` is the index in `batch`, where a refused message still lies; hence the batch is cleared
    // only after this loop.
    onFailure(std::move(batch[refusal.at]), refusal.reason);
  }
  batch.clear();
  return true;
}

void Kafka::readProducerOutputs(std::stop_token stop) {
  while (!stop.stop_requested()) {
    // The 100 ms limit how long a stop request goes unseen. The reports arrive through this
    // object, and the successes among them are released together afterwards.
    producer_->Poll(std::chrono::milliseconds(100), *this);
    releaseSent();
  }
}

void Kafka::release(std::unique_ptr<Message> message) {
  // Measured before the shared text is let go, because the value may lie in it.
  holdings_.Release(HeldSize(*message));
  message->shared.reset();
  // A message with an oversized buffer is freed instead of kept, which bounds the memory held by
  // spares.
  if (message->value.capacity() > kMaxRecycledValue) return;
  std::lock_guard lock(recycledMu_);
  if (recycled_.size() < kMaxRecycled) recycled_.push_back(std::move(message));
}

void Kafka::releaseSent() {
  if (sent_.empty()) return;
  size_t bytes = 0;
  for (auto& message : sent_) {
    bytes += HeldSize(*message);
    message->shared.reset();
  }
  holdings_.Release(bytes, sent_.size());
  {
    std::lock_guard lock(recycledMu_);
    for (auto& message : sent_) {
      // Once the list is full, the messages left over are freed by the clear below.
      if (recycled_.size() == kMaxRecycled) break;
      if (message->value.capacity() <= kMaxRecycledValue) recycled_.push_back(std::move(message));
    }
  }
  sent_.clear();
}

void Kafka::onSuccess(std::unique_ptr<Message> message, int32_t partition, int64_t offset) {
  if (logger_->Enabled(logger::Level::kDebug)) {
    logger_->Debug("Kafka Output: successfully sent message",
                   {logger::Field::Int("partition", partition), logger::Field::Int("offset", offset)});
  }
  sent_.push_back(std::move(message));
}

void Kafka::onFailure(std::unique_ptr<Message> message, std::string_view reason) {
  // Purging makes messages come back as failures; while stopping they are released without an
  // error line or a re-send.
  if (stopping_) {
    release(std::move(message));
    return;
  }
  logger_->Error("Kafka Output: failed sending message",
                 {logger::Field::Str("code", "kafka/send-message-failure"),
                  logger::Field::Str("reason", reason)});
  // A message sent again holds its own bytes, not the text its datagram's
  // messages share: that text goes back once the others are reported,
  // however long this one waits.
  if (message->shared) {
    message->value.assign(message->view);
    message->shared.reset();
    message->view = {};
  }
  retryMessenger_.sendMessage(std::move(message));
}

// --- the pool

std::expected<void, StartFailure> Pool::Run() {
  const logger::Logger* log = options_.Logger != nullptr ? options_.Logger : &logger::L();
  for (int64_t i = 0; i < size_; ++i) {
    auto producer = newAsyncProducer(*conf_, log);
    if (!producer) {
      return std::unexpected(StartFailure{
          "failed to initialize kafka producer",
          {{"code", "kafka/cannot-initialize-producer"}, {"reason", std::move(producer.error())}}});
    }
    auto instance = Kafka::New(conf_, recordStreamIn_, Options{log, std::move(*producer)});
    if (!instance) {
      return std::unexpected(StartFailure{
          "failed to initialize kafka client",
          {{"code", "kafka/cannot-initialize-client"}, {"reason", std::move(instance.error())}}});
    }
    (*instance)->Run();
    instances_.push_back(std::move(*instance));
  }
  return {};
}

}  // namespace ostrel::outputs::kafka
