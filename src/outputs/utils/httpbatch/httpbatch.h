#pragma once

// The receiving half of the batched HTTP output: batchers that turn records
// into entries and gather them into batches of bounded size, handed whole
// to the senders through the batch queue.

#include <any>
#include <chrono>
#include <cstdint>
#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "outputs/utils/buffers/buffers.h"
#include "outputs/utils/delivery/delivery.h"
#include "outputs/utils/jsonenc/jsonenc.h"
#include "record/batch.h"
#include "record/record.h"
#include "utils/clock/clock.h"
#include "utils/periodic/schedule.h"
#include "utils/queue/queue.h"

namespace ostrel::outputs::utils::httpbatch {

using record::Record;

// Finished batches, each the bytes of one request body.
using BatchQueue = ::ostrel::utils::queue::BoundedQueue<std::string>;
using ErrorQueue = ::ostrel::utils::queue::BoundedQueue<std::string>;
using SetMetaDataFn = std::function<void(const std::string& key, std::any value)>;

struct PreprocessRecordParams {
  const record::Record& Record;
  const SetMetaDataFn& SetMetaData;
  // The calling task's own encoder.
  jsonenc::RecordEncoder& Encoder;
};

// Returns the complete bytes of one entry, or an error. Called from several
// tasks at once; must not change the record, which other outputs may be
// reading.
using PreprocessRecordFn =
    std::function<std::expected<std::string, std::string>(const PreprocessRecordParams&)>;

// The buffers of the entries that writers prepare, shared by every batched
// output.
buffers::BufferPool& EntryBuffers();

// The default preprocessor: the record as one compact JSON object with its
// keys as they are, sorted; fails with "error preprocessing record - ...".
std::expected<std::string, std::string> DefaultPreprocessRecord(const PreprocessRecordParams& p);

// Appends the record as one flat JSON object inside another that `opening`
// starts (such as "{\"event\":"), closed behind it; when the record has no
// JSON form, appends nothing and fails with "failed to marshal json - ...".
std::expected<void, std::string> AppendWrappedRecord(std::string& out, std::string_view opening,
                                                     const record::Record& record,
                                                     jsonenc::RecordEncoder& encoder);

struct Props {
  std::string Origin;  // the output's display name
  std::shared_ptr<OutputQueue> RecordStreamIn;
  int64_t MaxBytes = 0;       // a batch grows up to this many bytes
  int64_t FlushInterval = 0;  // milliseconds between ticks; at least 1
  PreprocessRecordFn PreprocessRecord;  // empty: DefaultPreprocessRecord
  std::string Prepend;  // before an entry that joins a non-empty batch
  std::shared_ptr<BatchQueue> BatchChan;
  std::shared_ptr<ErrorQueue> ErrChan;  // optional: every record error too
  std::string Append;  // after an entry that joins a non-empty batch
  // Where new batch buffers come from; the senders give them back. Null:
  // every batch is a new buffer.
  std::shared_ptr<buffers::BufferPool> BatchBuffers;
};

// Appends the entry of one record to `out` with the calling task's
// `encoder`, or fails leaving `out` as it was: the form of a preprocessor
// that needs no buffer of its own.
using AppendRecordFn = std::function<std::expected<void, std::string>(
    std::string& out, const Record& record, jsonenc::RecordEncoder& encoder)>;

// Encodes a delivery's records into entries on the writer's thread, so that
// the encoding spreads over the writers; the batcher that takes the
// delivery then only copies entries into its batch. A record that cannot be
// encoded is logged and dropped there. Values a preprocessor sets aside with
// SetMetaData stay in the writer's scratch.
Prepare Preparer(PreprocessRecordFn preprocess);
// As above with the entries written in place by `append`.
Prepare Preparer(AppendRecordFn append);
// The same entries made by the decoders, where the records were decoded,
// for an output that is the only one to take records: the batchers take
// them from a delivery's pieces.
record::BatchEncoder EntriesAtDecode(AppendRecordFn append);

class HTTPBatcher {
 public:
  virtual ~HTTPBatcher() = default;
  // The bytes of the batch being filled.
  virtual std::string Buffer() const = 0;
  virtual void Run(std::stop_token stop) = 0;
};

class HTTPBatch : public HTTPBatcher {
 public:
  using Option = std::function<void(HTTPBatch&)>;

  // Its ticker runs from here on.
  static std::unique_ptr<HTTPBatch> New(const Props& props, const std::vector<Option>& options = {});

  std::string Buffer() const override;
  // Takes deliveries until the record queue or the batch queue is closed or
  // `stop` is requested; flushes at the byte limit and at every tick.
  void Run(std::stop_token stop) override;
  void SetPrepend(std::string prepend) { prepend_ = std::move(prepend); }

  // For tests: the values SetMetaData stored.
  const std::map<std::string, std::any>& metadata() const { return metadata_; }

 private:
  explicit HTTPBatch(std::chrono::milliseconds flushInterval);
  // Adds one encoded entry; false once the batch queue is closed. `lock`
  // holds mu_, and is let go only while a full batch is handed over.
  bool Add(std::string_view entry, std::unique_lock<std::mutex>& lock);
  bool Receive(const Record& record);
  bool Flush();
  void ResetTicker() { ticks_.Restart(clock_.Steady()); }
  void Fail(const std::string& error);

  PreprocessRecordFn preprocessRecord_;
  std::string prepend_;
  std::string origin_;
  mutable std::mutex mu_;  // guards the exchange of buffer_ and writes into it
  std::string buffer_;
  std::shared_ptr<OutputQueue> recordStreamIn_;
  const ::ostrel::utils::clock::Clock& clock_ = ::ostrel::utils::clock::System();
  // The ticker keeps its beat; ticks missed while the batcher worked are
  // dropped.
  ::ostrel::utils::periodic::Schedule ticks_;
  int64_t maxBytes_ = 0;
  std::shared_ptr<BatchQueue> batchChan_;
  std::shared_ptr<ErrorQueue> errChan_;
  std::shared_ptr<buffers::BufferPool> batchBuffers_;
  std::map<std::string, std::any> metadata_;
  SetMetaDataFn setMetaData_;
  jsonenc::RecordEncoder encoder_;  // for the records that come unprepared
  std::string append_;
};

// The batchers of one output instance.
class Pool {
 public:
  using Option = std::function<void(Pool&)>;
  static std::unique_ptr<Pool> NewPool(std::string origin, int64_t size, Props batchProps,
                                       const std::vector<Option>& options = {});
  // Closes both queues and waits for the batchers.
  ~Pool();

  // Starts `size` batchers (none when size is 0 or less) and returns.
  void Run();

 private:
  Pool() = default;
  std::string origin_;
  Props batchProps_;
  int64_t size_ = 0;
  std::vector<std::unique_ptr<HTTPBatcher>> httpBatches_;
  std::vector<std::jthread> tasks_;  // last: stopped before the batchers go
};

}  // namespace ostrel::outputs::utils::httpbatch
