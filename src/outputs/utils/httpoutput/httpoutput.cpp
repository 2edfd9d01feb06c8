#include "outputs/utils/httpoutput/httpoutput.h"

#include <algorithm>
#include <string>

#include "outputs/utils/buffers/buffers.h"
#include "utils/tasks/tasks.h"

namespace ostrel::outputs::utils::httpoutput {

namespace logger = ostrel::logger;
namespace tasks = ostrel::utils::tasks;

std::unique_ptr<HTTPOutput> HTTPOutput::New(HTTPOutputProps props) {
  const BatchSettings& batch = props.Batch;
  const ProtocolParts& protocol = props.Protocol;
  const RunContext& context = props.Context;
  // Sizes the frame cannot run with would stop the whole pipeline through
  // back-pressure; they count as the least that runs.
  const int64_t poolSize = std::max<int64_t>(batch.PoolSize, 1);
  const int64_t batchPoolSize = std::max<int64_t>(batch.BatchPoolSize, 1);
  const int64_t deadline = std::max<int64_t>(batch.BatchDeadline, 1);
  if (poolSize != batch.PoolSize || batchPoolSize != batch.BatchPoolSize ||
      deadline != batch.BatchDeadline) {
    logger::L().Warn(props.Origin +
                     " Output: pool sizes and batch deadline below 1 are raised to 1");
  }
  // A pool size far beyond any use would exhaust the system's threads.
  constexpr int64_t kMost = tasks::kMaxPoolSize;
  if (poolSize > kMost || batchPoolSize > kMost) {
    logger::L().Warn(props.Origin + " Output: pool sizes above " + std::to_string(kMost) +
                     " are lowered to " + std::to_string(kMost));
  }
  const int64_t workers = std::min(poolSize, kMost);
  const int64_t batchers = std::min(batchPoolSize, kMost);

  std::unique_ptr<HTTPOutput> output(new HTTPOutput);
  // Five batches a worker, and a megabyte of them at least: small batches
  // otherwise fill the queue before a worker wakes, and the batchers and
  // the workers take turns, each waking the other at every batch. A batch
  // may pass its bound by one record: tiny bounds get kMostSmall batches.
  constexpr int64_t kMostSmall = 128;
  const int64_t small =
      std::min<int64_t>((1 << 20) / std::max<int64_t>(batch.BatchMaxBytes, 1), kMostSmall);
  const auto batches = static_cast<size_t>(std::max<int64_t>(5 * workers, small));
  output->batchChan_ = std::make_shared<httpbatch::BatchQueue>(batches);
  // A batcher that outruns the workers waits until half the queue has gone:
  // woken once for a few batches, not at every batch a worker takes.
  output->batchChan_->SetRefill(output->batchChan_->Capacity() / 2);
  // As many buffers as can be in use at once: queued, sending, filling.
  auto batchBuffers = std::make_shared<buffers::BufferPool>(
      batches + static_cast<size_t>(workers + batchers), SIZE_MAX);

  std::vector<std::string> addresses;
  for (size_t start = 0;;) {
    const size_t comma = batch.Addresses.find(',', start);
    addresses.push_back(batch.Addresses.substr(start, comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }

  httproundrobin::ConnManagerProps managerProps{
      .Origin = props.Origin,
      .Addresses = std::move(addresses),
      .Calls = protocol.Calls,
      .BatchChan = output->batchChan_,
      .WorkerRetryStrategy = httpretry::ThreeAttemptsWait200ms(),
      .WorkerPoolSize = workers,
      .Options = {httproundrobin::ConnManager::WithLogger(context.Logger),
                  httproundrobin::ConnManager::WithClock(*context.Clock)},
      .BatchBuffers = batchBuffers,
      .RequestTimeout = context.RequestTimeout,
  };
  output->connmgr_ = httproundrobin::ConnManager::New(std::move(managerProps));

  output->preprocess_ = protocol.PreprocessRecord;
  output->batchPool_ = httpbatch::Pool::NewPool("", batchers,
                                                httpbatch::Props{
                                                    .Origin = props.Origin,
                                                    .RecordStreamIn = context.RecordStreamIn,
                                                    .MaxBytes = batch.BatchMaxBytes,
                                                    .FlushInterval = deadline,
                                                    .PreprocessRecord = protocol.PreprocessRecord,
                                                    .Prepend = protocol.Prepend,
                                                    .BatchChan = output->batchChan_,
                                                    .ErrChan = nullptr,
                                                    .Append = protocol.Append,
                                                    .BatchBuffers = batchBuffers,
                                                });
  output->origin_ = std::move(props.Origin);
  output->logger_ = context.Logger;
  if (output->logger_ == nullptr) output->logger_ = &logger::L();
  return output;
}

void HTTPOutput::Run() {
  logger_->Info(origin_ + " Output: running");
  connmgr_->Run();
  batchPool_->Run();
}

void InstancePool::Run() {
  for (int64_t i = 0; i < size_; ++i) {
    instances_.push_back(make_());
    instances_.back()->Run();
  }
}

}  // namespace ostrel::outputs::utils::httpoutput
