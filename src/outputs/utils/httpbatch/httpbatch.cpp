#include "outputs/utils/httpbatch/httpbatch.h"

#include <algorithm>
#include <cstring>

#include "logger/logger.h"
#include "outputs/utils/entries/entries.h"
#include "outputs/utils/jsonenc/jsonenc.h"
#include "utils/tasks/tasks.h"

namespace ostrel::outputs::utils::httpbatch {
namespace {

namespace logger = ostrel::logger;

void LogError(const std::string& error) {
  logger::L().Error(std::string("HTTPBatch: ") + error);
}

// Room kept in a new buffer: a full batch, up to a size that only a few
// outputs reach.
constexpr int64_t kMaxReserve = 16 << 20;

}  // namespace

buffers::BufferPool& EntryBuffers() {
  static auto* pool = new buffers::BufferPool(16, 8 << 20);
  return *pool;
}

std::expected<std::string, std::string> DefaultPreprocessRecord(const PreprocessRecordParams& p) {
  std::string out;
  auto encoded = p.Encoder.AppendFlat(out, p.Record);
  if (!encoded) return std::unexpected("error preprocessing record - " + encoded.error().text);
  return out;
}

std::expected<void, std::string> AppendWrappedRecord(std::string& out, std::string_view opening,
                                                     const record::Record& record,
                                                     jsonenc::RecordEncoder& encoder) {
  const size_t at = out.size();
  out.append(opening);
  auto encoded = encoder.AppendFlat(out, record);
  if (!encoded) {
    out.resize(at);
    return std::unexpected("failed to marshal json - " + encoded.error().text);
  }
  out.push_back('}');
  return {};
}

namespace {

// An entry written by `append`, or a failure logged.
entries::EncodeFn Encoding(AppendRecordFn append) {
  return [append = std::move(append)](std::string& out, Record& record,
                                      jsonenc::RecordEncoder& encoder) {
    auto appended = append(out, record, encoder);
    if (!appended) LogError("preprocessing error - " + appended.error());
    return appended.has_value();
  };
}

// The entries of the delivery's records in its documents, which then
// carry them alone.
void PrepareEntries(Delivery& delivery, WriterScratch& scratch, const entries::EncodeFn& encode) {
  if (!delivery.batch) return;
  if (delivery.documents.empty()) delivery.documents = EntryBuffers().Get();
  entries::Append(delivery.documents, *delivery.batch, scratch.bytesPerRecord, scratch.encoder,
                  encode);
  delivery.batch.reset();
}

}  // namespace

Prepare Preparer(PreprocessRecordFn preprocess) {
  if (!preprocess) preprocess = DefaultPreprocessRecord;
  return [preprocess = std::move(preprocess)](Delivery& delivery, WriterScratch& scratch) {
    if (!delivery.batch) return;
    const SetMetaDataFn setMetaData = [&scratch](const std::string& key, std::any value) {
      scratch.metadata[key] = std::move(value);
    };
    PrepareEntries(delivery, scratch,
                   Encoding([&](std::string& out, const Record& record,
                                jsonenc::RecordEncoder& encoder) -> std::expected<void, std::string> {
                     auto entry = preprocess(PreprocessRecordParams{record, setMetaData, encoder});
                     if (!entry) return std::unexpected(std::move(entry.error()));
                     out.append(*entry);
                     return {};
                   }));
  };
}

Prepare Preparer(AppendRecordFn append) {
  return [encode = Encoding(std::move(append))](Delivery& delivery, WriterScratch& scratch) {
    PrepareEntries(delivery, scratch, encode);
  };
}

record::BatchEncoder EntriesAtDecode(AppendRecordFn append) {
  return entries::AtDecode(Encoding(std::move(append)));
}

HTTPBatch::HTTPBatch(std::chrono::milliseconds flushInterval)
    : ticks_({flushInterval, ::ostrel::utils::periodic::CatchUp::kSkipToNextBoundary},
             clock_.Steady()) {}

std::unique_ptr<HTTPBatch> HTTPBatch::New(const Props& props, const std::vector<Option>& options) {
  std::unique_ptr<HTTPBatch> batch(
      new HTTPBatch(std::chrono::milliseconds(std::max<int64_t>(props.FlushInterval, 1))));
  batch->preprocessRecord_ =
      props.PreprocessRecord ? props.PreprocessRecord : PreprocessRecordFn(DefaultPreprocessRecord);
  batch->prepend_ = props.Prepend;
  batch->origin_ = props.Origin;
  batch->recordStreamIn_ = props.RecordStreamIn;
  batch->maxBytes_ = props.MaxBytes;
  batch->batchChan_ = props.BatchChan;
  batch->errChan_ = props.ErrChan;
  batch->append_ = props.Append;
  batch->batchBuffers_ = props.BatchBuffers;
  buffers::Reserve(batch->buffer_,
                   static_cast<size_t>(std::clamp<int64_t>(batch->maxBytes_, 0, kMaxReserve)));
  HTTPBatch* self = batch.get();
  batch->setMetaData_ = [self](const std::string& key, std::any value) {
    self->metadata_[key] = std::move(value);
  };
  for (const Option& option : options) option(*batch);
  return batch;
}

std::string HTTPBatch::Buffer() const {
  std::lock_guard lock(mu_);
  return buffer_;
}

void HTTPBatch::Fail(const std::string& error) {
  LogError(error);
  if (errChan_) errChan_->Put(error);
}

bool HTTPBatch::Receive(const Record& record) {
  auto entry = preprocessRecord_(PreprocessRecordParams{record, setMetaData_, encoder_});
  if (!entry) {
    Fail("preprocessing error - " + entry.error());
    return true;
  }
  std::unique_lock lock(mu_);
  return Add(*entry, lock);
}

bool HTTPBatch::Add(std::string_view entry, std::unique_lock<std::mutex>& lock) {
  // Both separators count, although the entry carries them only when it
  // joins a batch that holds bytes after this test.
  const auto size = static_cast<int64_t>(entry.size() + buffer_.size() + prepend_.size() +
                                         append_.size());
  if (size > maxBytes_) {
    lock.unlock();
    if (logger::Enabled(logger::Level::kDebug)) {
      logger::L().Debug("HTTPBatch[" + origin_ + "]: byte max has been exceeded");
    }
    if (!Flush()) return false;
    logger::L().Debug("HTTPBatch: Resetting ticker");
    ResetTicker();
    lock.lock();
  }
  const bool joins = !buffer_.empty();
  if (joins) buffer_.append(prepend_);
  buffer_.append(entry);
  if (joins) buffer_.append(append_);
  return true;
}

bool HTTPBatch::Flush() {
  if (buffer_.empty()) return true;
  std::string full;
  {
    std::lock_guard lock(mu_);
    full.swap(buffer_);
  }
  // The batch goes as it is; waiting here while the queue is full holds
  // the records back.
  if (!batchChan_->Put(std::move(full))) return false;
  logger::L().Debug("HTTPBatch: Resetting Buffer", {logger::Field::Str("origin", origin_)});
  std::string fresh = batchBuffers_ ? batchBuffers_->Get() : std::string();
  buffers::Reserve(fresh, static_cast<size_t>(std::clamp<int64_t>(maxBytes_, 0, kMaxReserve)));
  {
    std::lock_guard lock(mu_);
    buffer_.swap(fresh);
  }
  logger::L().Debug("HTTPBatch: batch flushed");
  return true;
}

void HTTPBatch::Run(std::stop_token stop) {
  std::vector<Delivery> deliveries;
  while (!stop.stop_requested()) {
    deliveries.clear();
    const size_t taken =
        recordStreamIn_->TakeBatchUntil(deliveries, SIZE_MAX, clock_.RealDeadline(ticks_.Next()));
    const auto now = clock_.Steady();
    if (ticks_.Due(now)) {
      if (!Flush()) return;
      ticks_.Ran(now);
    } else if (taken == 0 && recordStreamIn_->Closed()) {
      return;  // closed
    }
    for (Delivery& delivery : deliveries) {
      {
        // One lock for the entries of a delivery.
        std::unique_lock lock(mu_);
        const auto add = [&](std::string_view e) { return Add(e, lock); };
        if (!entries::ForEach(delivery.documents, add)) return;
        for (const std::string& piece : delivery.pieces) {
          if (!entries::ForEach(piece, add)) return;
        }
      }
      EntryBuffers().Put(std::move(delivery.documents));
      for (std::string& piece : delivery.pieces) entries::Texts().Put(std::move(piece));
      if (!delivery.batch) continue;
      for (const Record& record : *delivery.batch) {
        if (!Receive(record)) return;
      }
    }
  }
}

std::unique_ptr<Pool> Pool::NewPool(std::string origin, int64_t size, Props batchProps,
                                    const std::vector<Option>& options) {
  std::unique_ptr<Pool> pool(new Pool);
  pool->origin_ = std::move(origin);
  pool->batchProps_ = std::move(batchProps);
  pool->size_ = size;
  for (const Option& option : options) option(*pool);
  return pool;
}

Pool::~Pool() {
  for (std::jthread& task : tasks_) task.request_stop();
  if (batchProps_.RecordStreamIn) batchProps_.RecordStreamIn->Close();
  if (batchProps_.BatchChan) batchProps_.BatchChan->Close();
  tasks_.clear();
}

void Pool::Run() {
  for (int64_t i = 0; i < size_; ++i) {
    auto batch = HTTPBatch::New(batchProps_);
    HTTPBatcher* batcher = batch.get();
    httpBatches_.push_back(std::move(batch));
    tasks_.push_back(::ostrel::utils::tasks::Start(
        "http batcher", [batcher](std::stop_token stop) { batcher->Run(stop); }));
  }
}

}  // namespace ostrel::outputs::utils::httpbatch
