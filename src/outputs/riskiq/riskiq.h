#pragma once

// The RiskIQ flow export: every record with a public address becomes one
// UDP datagram to the service's intake, a RuzuRecord message sealed under
// the customer's key:
//
//   the UUID text | 12-byte nonce | AES-GCM ciphertext | 16-byte tag
//
// with the UUID text as the associated data. Private addresses never leave:
// such an address is sent as "", and a record without a public one is not
// sent at all. Nothing is read back from the service.

#include <chrono>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "decoder/nflow/conf.h"
#include "outputs/riskiq/cipher.h"
#include "outputs/riskiq/conf.h"
#include "outputs/riskiq/endpoint.h"
#include "outputs/riskiq/ruzurecord.h"
#include "outputs/utils/delivery/delivery.h"
#include "outputs/utils/delivery/output.h"
#include "utils/clock/clock.h"

namespace ostrel::outputs::riskiq {

using record::RecordBatch;

// How often an instance looks its host up again.
inline constexpr std::chrono::hours kRefreshPeriod{1};

// What the process gives an instance; tests replace them.
struct Options {
  LookupHostFn lookup = LookupHost;
  // The clock the hourly lookup is counted on.
  const ostrel::utils::clock::Clock* clock = &ostrel::utils::clock::System();
  // Where an instance that cannot be set up reports it; empty: the process
  // ends at level panic.
  FailFn fail = {};
};

// Why an instance could not be set up: the panic line's message, reason
// and, for an endpoint that cannot be used, the endpoint.
struct SetUpFailure {
  std::string message;
  std::string reason;
  std::optional<std::string> endpoint;
};

// One export instance: one task, its own socket, cipher and endpoint.
class RiskIQ {
 public:
  // Looks the host up once (its error is returned) and keeps the settings.
  static std::expected<std::unique_ptr<RiskIQ>, std::string> NewRiskIQ(
      const Conf& conf, const decoder::nflow::Conf& decoderConfig, std::string host, int64_t port,
      std::shared_ptr<OutputQueue> recordStreamIn, Options options = {});

  // Sets up (a failure goes to Options::fail, and Run returns), then sends
  // the records of every delivery and looks the host up again every hour.
  // Returns once the queue is closed.
  void Run();

  // The key, the cipher, the send address and the socket, in that order.
  std::expected<void, SetUpFailure> setUp();
  // The calls below need an instance that setUp has readied.
  //
  // One record: filled, dropped when it has no public address, encoded,
  // sealed and sent; a failure is logged and costs that record only.
  void handleRecord(const Record& record);
  // The records of a delivery, each as handleRecord does, their datagrams
  // sent kMaxPending at a time.
  void handleRecords(const RecordBatch& records);
  // The hourly lookup: a new address is used from the next datagram on; a
  // failed lookup keeps the address in use.
  void refresh();

  // The intake as last looked up ("" after a failed lookup).
  const std::string& endpoint() const { return endpoint_; }

 private:
  RiskIQ() = default;

  std::string endpoint_;
  std::string host_;
  int64_t port_ = 0;
  std::string encryptionKey_;  // a secret: never logged
  std::string uuid_;
  std::string timestampPrecision_;
  std::optional<Unit> precision_;  // timestampPrecision_ read once
  std::shared_ptr<OutputQueue> recordStreamIn_;
  Options options_;

  // Once set up.
  std::optional<Sealer> sealer_;
  std::optional<Sender> sender_;
  // Sealed datagrams are sent together, up to this many per system call.
  static constexpr size_t kMaxPending = 64;
  // Seals the record's datagram behind the pending ones (or drops it).
  void prepare(const Record& record);
  // Sends the pending datagrams.
  void flush();

  // Reused from record to record.
  RuzuRecord message_;
  std::string pending_;                               // sealed datagrams, back to back
  std::vector<std::pair<size_t, size_t>> pendingAt_;  // each one's offset and size
  std::vector<std::string_view> views_;               // of pending_, while sending
};

class Pool {
 public:
  Pool(std::shared_ptr<const Conf> conf, std::shared_ptr<const decoder::nflow::Conf> decoderConfig,
       int64_t size, std::shared_ptr<OutputQueue> recordStreamIn, Options options = {})
      : conf_(std::move(conf)),
        decoderConfig_(std::move(decoderConfig)),
        size_(size),
        recordStreamIn_(std::move(recordStreamIn)),
        options_(std::move(options)) {}
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;
  // Closes the queue and waits for the instances.
  ~Pool();

  // `PoolSize` when it is 1 or more, else half the workers, rounded up.
  static int64_t Size(const Conf& conf, int64_t workers);

  // Builds the instances one after another and starts each in a task of its
  // own; returns once all run. An instance that cannot be built is
  // returned, its reason first written on standard error.
  std::expected<void, StartFailure> Run();

 private:
  std::shared_ptr<const Conf> conf_;
  std::shared_ptr<const decoder::nflow::Conf> decoderConfig_;
  int64_t size_;
  std::shared_ptr<OutputQueue> recordStreamIn_;
  Options options_;
  std::vector<std::unique_ptr<RiskIQ>> instances_;
  std::vector<std::jthread> tasks_;  // last: they end before the instances go
};

}  // namespace ostrel::outputs::riskiq
