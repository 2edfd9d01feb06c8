/*
 * Loads the outputs' settings, sizes their pools and moves records from the record queue to the
 * enabled outputs. Outputs::Run walks the table, gives an enabled output its queue and starts it,
 * and brings up the writers once the last start has succeeded. A writer takes batches, joins
 * neighbours of one form into a delivery and hands it to the outputs in turn. Closing the record
 * queue or an output's queue ends a writer, so the destructors close queues before tasks are
 * joined.
 */
#include "outputs/outputs.h"

#include <algorithm>
#include <thread>

#include "logger/logger.h"
#include "outputs/table.h"
#include "utils/maputils/maputils.h"
#include "utils/tasks/tasks.h"

namespace ostrel::outputs {
namespace {

namespace logger = ostrel::logger;

// Returns a pointer so that NewConf can test the call in its || chain: null means error holds the
// message, non-null that into holds the value.
template <typename T>
std::shared_ptr<T>* Load(std::expected<std::shared_ptr<T>, std::string> loaded,
                         std::shared_ptr<T>& into, std::string& error) {
  if (!loaded) {
    error = std::move(loaded.error());
    return nullptr;
  }
  into = std::move(*loaded);
  return &into;
}

}  // namespace

std::expected<Conf, std::string> NewConf(const decoder::nflow::Conf& decoderConf,
                                         const envconf::LookupFn& lookup) {
  Conf conf;
  std::string error;
  if (!Load(envconf::NewSharedConf(SettingsTable(), {}, lookup), conf.Self, error) ||
      !Load(elasticsearch::NewConf(lookup), conf.Elasticsearch, error) ||
      !Load(kafka::NewConf(lookup), conf.Kafka, error) ||
      !Load(logzio::NewConf(decoderConf, lookup), conf.Logzio, error) ||
      !Load(monitor::NewConf(lookup), conf.Monitor, error) ||
      !Load(riskiq::NewConf(lookup), conf.RiskIQ, error) ||
      !Load(splunk::NewConf(lookup), conf.Splunk, error) ||
      !Load(stdout::NewConf(lookup), conf.Stdout, error) ||
      !Load(cribl::NewConf(lookup), conf.Cribl, error) ||
      !Load(opensearch::NewConf(lookup), conf.OpenSearch, error)) {
    return std::unexpected(std::move(error));
  }
  conf.Decoder = std::make_shared<const decoder::nflow::Conf>(decoderConf);
  return conf;
}

record::BatchEncoder EncoderAtDecode(const Conf& conf) {
  const OutputEntry* taker = nullptr;  // the one output that takes more than a count
  for (const OutputEntry& entry : Table()) {
    if (!entry.enabled(conf) || entry.documents == Documents::kCountOnly) continue;
    // A second such output ends the search: with stdout and Kafka both enabled the encoder is
    // empty and the records themselves travel on.
    if (taker != nullptr) return {};
    taker = &entry;
  }
  if (taker == nullptr || taker->atDecode == nullptr) return {};
  return taker->atDecode(conf);
}

int64_t HalfCores(int64_t cores) {
  // Division rounds down, hence the added one: 5 cores give 6 / 2 = 3, and 1 core gives 1.
  return (cores + 1) / 2;
}

int64_t PoolSizes::Of(std::string_view name) const {
  for (const auto& [output, size] : outputs) {
    if (output == name) return size;
  }
  return 0;
}

PoolSizes SizePools(const Conf& conf, int64_t cores) {
  // The cap comes after the fallback is chosen, so it bounds both: a setting of 257 gives 256, and
  // 0 with a fallback of 300 gives 256 too, though without a warning.
  const auto size = [](int64_t setting, int64_t fallback, bool warn, std::string_view variable,
                       std::string_view tasks) {
    if (warn && setting > kMaxPoolSize) {
      const std::string most = std::to_string(kMaxPoolSize);
      logger::L().Warn("Outputs: " + std::string(variable) + " is above the most " +
                       std::string(tasks) + "; " + most + " " + std::string(tasks) +
                       " are started");
    }
    return std::min(setting >= 1 ? setting : fallback, kMaxPoolSize);
  };
  PoolSizes sizes;
  for (const OutputEntry& entry : Table()) {
    const PoolRule& pool = entry.pool;
    if (pool.setting == nullptr) continue;
    sizes.outputs.emplace_back(entry.name, size(pool.setting(conf), pool.fallback(cores),
                                                entry.enabled(conf), pool.variable, "workers"));
  }
  sizes.writers = size(conf.Self->WriterPoolSize, HalfCores(cores), true,
                       "NV_RUZU_OUTPUT_WRITER_POOL_SIZE", "writers");
  return sizes;
}

Outputs::Outputs(int64_t cores, Conf conf,
                 std::shared_ptr<const decoder::nflow::Conf> decoderConfig,
                 std::shared_ptr<RecordQueue> recordStreamIn, FailFn fail)
    : cores_(cores),
      conf_(std::move(conf)),
      decoderConfig_(std::move(decoderConfig)),
      recordStreamIn_(std::move(recordStreamIn)),
      fail_(fail ? std::move(fail)
                 : FailFn([](const StartFailure& failure) { LogUnheard(failure, logger::L()); })) {}

// Closing comes first because a writer may be blocked on either kind of queue. Members then go in
// reverse order: writers_ joins its threads before outputs_, whose objects those threads use, is
// destroyed.
Outputs::~Outputs() {
  recordStreamIn_->Close();
  for (const OutputStream& output : outputStreams_) output.stream->Close();
}

std::expected<void, StartFailure> Outputs::Run() {
  logger::L().Debug("Outputs: running");
  const PoolSizes sizes = SizePools(conf_, cores_);
  const StartContext context{cores_, decoderConfig_, &logger::L(), fail_};
  for (const OutputEntry& entry : Table()) {
    if (!entry.enabled(conf_)) continue;
    outputs_.push_back(entry.make(conf_, sizes.Of(entry.name)));
    auto stream = std::make_shared<OutputQueue>(0);
    // The address stays valid as outputs_ grows, since the vector moves the unique_ptr and not the
    // output.
    outputStreams_.push_back(
        {std::string(entry.name), stream, outputs_.back().get(), entry.documents});
    // outputStreams_ already shares this queue, so the destructor can close it even when the start
    // fails.
    if (auto started = outputs_.back()->Start(std::move(stream), context); !started) {
      return started;
    }
  }
  writers_ = std::make_unique<writerPool>(sizes.writers, recordStreamIn_, outputStreams_);
  writers_->Run();
  return {};
}

// The jthreads join when tasks_ is destroyed, right after this body has closed the queues.
writerPool::~writerPool() {
  recordStreamIn_->Close();
  for (const OutputStream& output : outputStreams_) output.stream->Close();
}

void writerPool::Run() {
  if (outputStreams_.empty()) {
    // Records with nowhere to go are let go where they were decoded, rather
    // than carried to a writer to be dropped there.
    recordStreamIn_->Discard();
  } else {
    recordStreamIn_->SetLinger(kRecordsGather, kMaxRecordsPerTake,
                               static_cast<size_t>(std::max<int64_t>(size_, 0)));
  }
  tasks_.reserve(tasks_.size() + static_cast<size_t>(std::max<int64_t>(size_, 0)));
  for (int64_t i = 0; i < size_; ++i) {
    // Each task owns its writer, so taken_ and scratch_ are used by one thread.
    tasks_.push_back(ostrel::utils::tasks::Start(
        "writer", [w = writer(recordStreamIn_, outputStreams_)]() mutable { w.Run(); }));
  }
}

void writer::Run() {
  logger::L().Info("Writer running");
  const bool copies = outputStreams_.size() >= 2;
  getsCopy_.clear();
  scratch_ = std::vector<WriterScratch>(outputStreams_.size());
  for (const OutputStream& output : outputStreams_) {
    getsCopy_.push_back(copies && output.output != nullptr && output.output->ChangesRecords());
  }
  while (true) {
    taken_.clear();
    if (recordStreamIn_->TakeBatch(taken_, kMaxRecordsPerTake) == 0) return;
    if (outputStreams_.empty()) continue;
    // Each run of batches of one form becomes one delivery, in their order.
    for (size_t from = 0; from < taken_.size();) {
      // Forms records, records, encoded, records give the runs [0,2), [2,3) and [3,4).
      size_t to = from + 1;
      while (to < taken_.size() && taken_[to].encoded == taken_[from].encoded) ++to;
      const bool handed =
          taken_[from].encoded ? DeliverDocuments(from, to) : DeliverRecords(from, to);
      if (!handed) return;
      from = to;
    }
  }
}

bool writer::DeliverRecords(size_t from, size_t to) {
  using record::RecordBatch;
  // The datagrams' batches become one, each keeping its records' order;
  // packed ones are unpacked here, off the decoders' threads.
  auto batch = std::make_shared<RecordBatch>();
  size_t records = 0;
  for (size_t i = from; i < to; ++i) records += taken_[i].RecordCount();
  size_t next = from;
  // next skips the first batch in the loop below when it has been moved here already.
  if (!taken_[from].IsPacked()) taken_[next++].MoveRecordsTo(*batch);
  batch->reserve(records);
  for (size_t i = next; i < to; ++i) taken_[i].MoveRecordsTo(*batch);
  for (size_t i = 0; i < outputStreams_.size(); ++i) {
    Delivery delivery{batch, batch->size(), {}, {}};
    // Outputs without a copy share one batch, so an output that changes records must say so in
    // ChangesRecords, or the outputs after it see its changes.
    if (getsCopy_[i]) {
      delivery.batch = std::make_shared<RecordBatch>();
      delivery.batch->reserve(batch->size());
      for (const auto& record : *batch) {
        delivery.batch->push_back(ostrel::utils::maputils::Copy(record));
      }
    }
    if (!Hand(i, std::move(delivery))) return false;
  }
  return true;
}

bool writer::Hand(size_t i, Delivery&& delivery) {
  const OutputStream& output = outputStreams_[i];
  if (output.output != nullptr) output.output->Prepare(delivery, scratch_[i]);
  return output.stream->Put(std::move(delivery));
}

bool writer::DeliverDocuments(size_t from, size_t to) {
  size_t records = 0;
  std::vector<std::string> pieces;
  pieces.reserve(to - from);
  for (size_t i = from; i < to; ++i) {
    records += taken_[i].count;
    pieces.push_back(std::move(taken_[i].documents));
  }
  for (size_t i = 0; i < outputStreams_.size(); ++i) {
    // The batch is null here: Prepare and the output have to work from records and pieces.
    Delivery delivery{nullptr, records, {}, {}};
    // The decoders encoded for the one output that takes more than a count.
    if (outputStreams_[i].documents != Documents::kCountOnly) {
      delivery.pieces = std::move(pieces);
    }
    if (!Hand(i, std::move(delivery))) return false;
  }
  return true;
}

}  // namespace ostrel::outputs
