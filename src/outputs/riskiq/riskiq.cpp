/*
 * Exports flow records as sealed UDP datagrams. Pool::Run creates the instances and starts a task
 * for each, and they all take deliveries from one queue. An instance first runs setUp, then
 * alternates between renewing the endpoint and handling records: prepare appends a sealed datagram
 * to pending_, and flush sends what has gathered. prepare and flush use sealer_ and sender_
 * unchecked, so setUp must have succeeded before them. Closing the queue is what ends the tasks.
 */
#include "outputs/riskiq/riskiq.h"

#include <openssl/crypto.h>
#include <unistd.h>

#include <ctime>
#include <mutex>
#include <span>

#include "logger/logger.h"
#include "utils/base64/base64.h"
#include "utils/periodic/schedule.h"
#include "utils/tasks/tasks.h"

namespace ostrel::outputs::riskiq {
namespace {

namespace logger = ostrel::logger;
using logger::Field;

constexpr std::string_view kInitFailure = "riskiq/initialization-failure";

// The one line of the standard line logger: local date and time, the text.
void WriteStandardLine(std::string_view text) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  const size_t n = std::strftime(stamp, sizeof stamp, "%Y/%m/%d %H:%M:%S ", &local);
  // The line is put together first, so that it normally goes out in one write and does not mix
  // with other output.
  std::string line(stamp, n);
  line.append(text);
  line.push_back('\n');
  size_t done = 0;
  while (done < line.size()) {
    const ssize_t wrote = write(STDERR_FILENO, line.data() + done, line.size() - done);
    // write may take only a part, so the loop goes on from there. On an error the rest is dropped,
    // as there is nowhere else to report it.
    if (wrote <= 0) return;
    done += static_cast<size_t>(wrote);
  }
}

void Fail(const FailFn& fail, const StartFailure& failure) {
  if (fail) {
    fail(failure);
  } else {
    LogUnheard(failure, logger::L());
  }
}

}  // namespace

std::expected<std::unique_ptr<RiskIQ>, std::string> RiskIQ::NewRiskIQ(
    const Conf& conf, const decoder::nflow::Conf& decoderConfig, std::string host, int64_t port,
    std::shared_ptr<OutputQueue> recordStreamIn, Options options) {
  // Looked up before the instance exists, so an unknown host fails here, in the caller, and not
  // later in a task.
  auto endpoint = getEndpoint(host, port, options.lookup);
  if (!endpoint) return std::unexpected(std::move(endpoint.error()));
  std::unique_ptr<RiskIQ> instance(new RiskIQ());
  instance->endpoint_ = std::move(*endpoint);
  instance->host_ = std::move(host);
  instance->port_ = port;
  instance->encryptionKey_ = conf.CustomerEncryptionKey;
  instance->uuid_ = conf.CustomerUUID;
  instance->timestampPrecision_ = decoderConfig.TimestampPrecision;
  instance->precision_ = ostrel::utils::timeutils::ParseUnit(instance->timestampPrecision_);
  instance->recordStreamIn_ = std::move(recordStreamIn);
  instance->options_ = std::move(options);
  return instance;
}

std::expected<void, SetUpFailure> RiskIQ::setUp() {
  auto key = ::ostrel::utils::base64::DecodeBase64(encryptionKey_);
  if (!key) {
    return std::unexpected(
        SetUpFailure{"RiskIQ Output: failed to base64 decode encryption key", key.error(), {}});
  }
  auto sealer = Sealer::New(*key);
  // The sealer's context holds the expanded key by now, so the decoded bytes are wiped. This comes
  // before the check, so a refused key is wiped too; unlike a plain memset, the call is not
  // optimised away.
  OPENSSL_cleanse(key->data(), key->size());
  if (!sealer) {
    return std::unexpected(SetUpFailure{
        "RiskIQ Output: failed to initialize encryption mechanism", std::move(sealer.error()), {}});
  }
  auto to = net::UDPAddr::Parse(endpoint_);
  if (!to) {
    return std::unexpected(SetUpFailure{"RiskIQ Output: invalid udp endpoint configuration",
                                        std::move(to.error()), endpoint_});
  }
  auto sender = Sender::Open();
  if (!sender) {
    return std::unexpected(
        SetUpFailure{"RiskIQ Output: failed to initialize", std::move(sender.error()), {}});
  }
  if (auto aimed = sender->Aim(*to); !aimed) {
    return std::unexpected(
        SetUpFailure{"RiskIQ Output: failed to initialize", std::move(aimed.error()), {}});
  }
  // Set only when all steps have succeeded; after a failure both stay empty.
  sealer_.emplace(std::move(*sealer));
  sender_.emplace(std::move(*sender));
  return {};
}

void RiskIQ::Run() {
  logger::L().Info("RiskIQ Output: running");
  const ostrel::utils::clock::Clock& clock = *options_.clock;
  // Lookups missed while the instance was busy are dropped.
  ostrel::utils::periodic::Schedule lookups(
      {kRefreshPeriod, ostrel::utils::periodic::CatchUp::kSkipToNextBoundary}, clock.Steady());
  if (auto ready = setUp(); !ready) {
    // Every instance fails alike; the first to get here reports it, and
    // the others wait for the end that follows.
    static std::mutex ending;
    std::lock_guard lock(ending);
    const SetUpFailure& failure = ready.error();
    StartFailure report{failure.message, {{"code", std::string(kInitFailure)}, {"reason", failure.reason}}};
    if (failure.endpoint) report.fields.emplace_back("endpoint", *failure.endpoint);
    Fail(options_.fail, report);
    return;
  }
  std::vector<Delivery> taken;
  while (true) {
    const auto now = clock.Steady();
    // Checked before each take, so a busy queue cannot hold off a due lookup. The `continue` reads
    // the clock again, since a lookup may take long.
    if (lookups.Due(now)) {
      refresh();
      lookups.Ran(now);
      continue;
    }
    // Done before the wait, so an idle instance does not hold on to the delivery it has finished.
    taken.clear();
    // One delivery at a time, so that the instances share a busy stream.
    if (recordStreamIn_->TakeBatchUntil(taken, 1, clock.RealDeadline(lookups.Next())) == 0) {
      // Nothing taken can mean that the time ran out or that the queue was closed; only the second
      // ends the task.
      if (recordStreamIn_->Closed()) return;
      continue;  // the tick, or the time to read the clock again
    }
    for (const Delivery& delivery : taken) {
      if (delivery.batch) handleRecords(*delivery.batch);
    }
  }
}

void RiskIQ::handleRecord(const Record& record) {
  prepare(record);
  flush();
}

void RiskIQ::handleRecords(const RecordBatch& records) {
  for (const Record& record : records) {
    prepare(record);
    // Keeps the buffer bounded within a large batch. prepare adds at most one entry, so the count
    // cannot jump past the limit, and records it skips do not count. The flush after the loop
    // sends the remainder, so nothing waits for the next batch.
    if (pendingAt_.size() == kMaxPending) flush();
  }
  flush();
}

void RiskIQ::prepare(const Record& record) {
  fillRuzuRecord(record, precision_, message_);
  if (isPrivateRecord(message_)) return;

  // The datagram is built in place behind the pending ones.
  const size_t start = pending_.size();
  const size_t head = start + uuid_.size() + kNonceSize;
  pending_.append(uuid_);
  pending_.resize(head);
  if (auto encoded = AppendEncoded(message_, pending_); !encoded) {
    // Cuts off the UUID, the nonce's room and anything already encoded, leaving the earlier
    // datagrams as they were.
    pending_.resize(start);
    logger::L().Error("RiskIQ Output: failed to marshall flow record to protobuf",
                      {Field::Str("code", "risk-iq/proto-marshal-failure"),
                       Field::Str("reason", encoded.error())});
    return;
  }
  const size_t sealed_end = pending_.size();
  pending_.resize(sealed_end + kTagSize);
  // Taken after the last resize, which could have moved the bytes. The four parts passed to Seal
  // adjoin without overlapping.
  const std::span<uint8_t> bytes(reinterpret_cast<uint8_t*>(pending_.data()) + start,
                                 pending_.size() - start);
  auto sealed = sealer_->Seal(bytes.first(uuid_.size()), bytes.subspan(uuid_.size(), kNonceSize),
                              bytes.subspan(head - start, sealed_end - head), bytes.last(kTagSize));
  if (!sealed) {
    // The message may be half encrypted at this point, so the whole datagram is dropped.
    pending_.resize(start);
    logger::L().Error(
        "RiskIQ Output: failed to encrypt flow record",
        {Field::Str("code", "risk-iq/encryption-failure"), Field::Str("reason", sealed.error())});
    return;
  }
  const std::string_view datagram(pending_.data() + start, pending_.size() - start);
  if (logger::Enabled(logger::Level::kDebug)) {
    logger::L().Debug("RiskIQ Output: sending flow record to risk iq",
                      {Field::Str("endpoint", endpoint_), Field::Str("data", datagram)});
  }
  // Stores an offset and a length, not a view, since the next record's append may move the buffer.
  pendingAt_.push_back({start, datagram.size()});
}

void RiskIQ::flush() {
  if (pendingAt_.empty()) return;
  views_.clear();
  // Views can be made now, because pending_ does not change until SendAll has returned.
  for (const auto& [at, size] : pendingAt_) views_.emplace_back(pending_.data() + at, size);
  sender_->SendAll(views_, [](size_t, std::string reason) {
    logger::L().Error(
        "RiskIQ Output: failed to write to udp server",
        {Field::Str("code", "risk-iq/udp-message-failure"), Field::Str("reason", reason)});
  });
  // Datagrams that failed are dropped with the rest; they are logged above and not tried again.
  pending_.clear();
  pendingAt_.clear();
}

void RiskIQ::refresh() {
  auto found = getEndpoint(host_, port_, options_.lookup);
  if (!found) {
    // Clears only the text, so the line logged below shows an empty endpoint. sender_ keeps its
    // address, and records still go to the last one aimed at.
    endpoint_.clear();
    logger::L().Error(
        "RiskIQ Output: failed to resolve endpoint",
        {Field::Str("host", host_), Field::Int("port", port_), Field::Str("endpoint", endpoint_)});
    return;
  }
  endpoint_ = std::move(*found);
  auto to = net::UDPAddr::Parse(endpoint_);
  // A parse error is put into the type Aim returns, so both failures share the report below.
  auto aimed = to ? sender_->Aim(*to) : std::expected<void, std::string>(std::unexpect, to.error());
  if (!aimed) {
    // The address in use stays.
    logger::L().Error("RiskIQ Output: failed to resolve endpoint",
                      {Field::Str("host", host_), Field::Int("port", port_),
                       Field::Str("endpoint", endpoint_), Field::Str("reason", aimed.error())});
  }
}

Pool::~Pool() {
  // Lets the instances' loops end: each returns once it takes nothing and finds the queue closed.
  recordStreamIn_->Close();
}

int64_t Pool::Size(const Conf& conf, int64_t workers) {
  // Adding 1 rounds the half up: 5 workers give 3 instances, and 1 worker gives 1 where a plain
  // half would give 0.
  return conf.PoolSize >= 1 ? conf.PoolSize : (workers + 1) / 2;
}

std::expected<void, StartFailure> Pool::Run() {
  for (int64_t i = 0; i < size_; ++i) {
    auto instance = RiskIQ::NewRiskIQ(*conf_, *decoderConfig_, conf_->Host, conf_->Port,
                                      recordStreamIn_, options_);
    // Instances started in earlier rounds keep running when a later one fails; they end when the
    // queue is closed.
    if (!instance) {
      WriteStandardLine(instance.error());
      return std::unexpected(StartFailure{
          "failed to initialize riskiq client",
          {{"code", "riskiq/cannot-initialize-client"}, {"reason", std::move(instance.error())}}});
    }
    // The task gets a plain pointer. It stays valid when instances_ grows, as the vector moves
    // only the owning pointers, but the instance must outlive its task.
    RiskIQ* running = instance->get();
    instances_.push_back(std::move(*instance));
    tasks_.push_back(::ostrel::utils::tasks::Start("riskiq output", [running] { running->Run(); }));
  }
  return {};
}

}  // namespace ostrel::outputs::riskiq
