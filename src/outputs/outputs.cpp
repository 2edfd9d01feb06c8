#include "outputs/outputs.h"

#include <algorithm>
#include <thread>

#include "logger/logger.h"
#include "utils/maputils/maputils.h"
#include "utils/tasks/tasks.h"

namespace ostrel::outputs {
namespace {

namespace logger = ostrel::logger;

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

// The outputs that rename or add fields while preparing a record.
bool ChangesRecords(std::string_view name) {
  return name == "elasticsearch" || name == "kafka" || name == "logzio" || name == "splunk";
}

}  // namespace

std::expected<Conf, std::string> NewConf(const decoder::nflow::Conf& decoderConf,
                                         const envconf::LookupFn& lookup) {
  static const auto kSelfFields = envconf::Fields<SelfConf>(
      "SelfConf", envconf::F(&SelfConf::WriterPoolSize, "WriterPoolSize",
                             "NV_RUZU_OUTPUT_WRITER_POOL_SIZE", envconf::kNone, ""));
  auto self = envconf::NewConf(kSelfFields, {}, lookup);
  if (!self) return std::unexpected(std::move(self.error()));
  Conf conf;
  conf.Self = std::make_shared<SelfConf>(*self);
  std::string error;
  if (!Load(elasticsearch::NewConf(lookup), conf.Elasticsearch, error) ||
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
  return conf;
}

record::BatchEncoder EncoderAtDecode(const Conf& conf) {
  if (!conf.Stdout->Enable) return {};
  // Every other output needs the records themselves.
  if (conf.Elasticsearch->Enable || conf.OpenSearch->Enable || conf.Kafka->Enable ||
      conf.Logzio->Enable || conf.RiskIQ->Enable || conf.Splunk->Enable || conf.Cribl->Enable) {
    return {};
  }
  return stdout::Stdout::Encoder(conf.Stdout->Format);
}

int64_t HalfCores(int64_t cores) {
  return (cores + 1) / 2;
}

PoolSizes SizePools(const Conf& conf, int64_t cores) {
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
  return PoolSizes{
      .elasticsearch = size(conf.Elasticsearch->PoolSize, cores, conf.Elasticsearch->Enable,
                            "NV_RUZU_OUTPUT_ELASTICSEARCH_POOL_SIZE", "workers"),
      .kafka = size(conf.Kafka->PoolSize, cores, conf.Kafka->Enable,
                    "NV_RUZU_OUTPUT_KAFKA_POOL_SIZE", "workers"),
      .logzio = size(conf.Logzio->PoolSize, 1, conf.Logzio->Enable,
                     "NV_RUZU_OUTPUT_LOGZIO_POOL_SIZE", "workers"),
      .riskiq = size(conf.RiskIQ->PoolSize, HalfCores(cores), conf.RiskIQ->Enable,
                     "NV_RUZU_OUTPUT_RISKIQ_POOL_SIZE", "workers"),
      .splunk = size(conf.Splunk->PoolSize, cores, conf.Splunk->Enable,
                     "NV_RUZU_OUTPUT_SPLUNK_HEC_POOL_SIZE", "workers"),
      .cribl = size(conf.Cribl->PoolSize, cores, conf.Cribl->Enable,
                    "NV_RUZU_OUTPUT_CRIBL_POOL_SIZE", "workers"),
      .opensearch = size(conf.OpenSearch->PoolSize, cores, conf.OpenSearch->Enable,
                         "NV_RUZU_OUTPUT_OPENSEARCH_POOL_SIZE", "workers"),
      .writers = size(conf.Self->WriterPoolSize, HalfCores(cores), true,
                      "NV_RUZU_OUTPUT_WRITER_POOL_SIZE", "writers"),
  };
}

Outputs::Outputs(int64_t cores, Conf conf,
                 std::shared_ptr<const decoder::nflow::Conf> decoderConfig,
                 std::shared_ptr<RecordQueue> recordStreamIn)
    : cores_(cores),
      conf_(std::move(conf)),
      decoderConfig_(std::move(decoderConfig)),
      recordStreamIn_(std::move(recordStreamIn)) {}

Outputs::~Outputs() {
  recordStreamIn_->Close();
  for (const OutputStream& output : outputStreams_) output.stream->Close();
}

void Outputs::Run() {
  logger::L().Debug("Outputs: running");
  const PoolSizes sizes = SizePools(conf_, cores_);
  const auto add = [&](std::string name, Prepare prepare = {}) {
    auto stream = std::make_shared<OutputQueue>(0);
    outputStreams_.push_back({std::move(name), stream, std::move(prepare)});
    return stream;
  };

  // The connectors come with their own packages; until one is built its
  // records would wait for a taker that never comes, so it gets no queue.
  if (conf_.Elasticsearch->Enable) {
    elasticsearch_ = std::make_unique<elasticsearch::Pool>(conf_.Elasticsearch, decoderConfig_,
                                                           sizes.elasticsearch, add("elasticsearch"));
    elasticsearch_->Run();
  }
  if (conf_.Kafka->Enable) {
    kafka_ = std::make_unique<kafka::Pool>(conf_.Kafka, sizes.kafka, add("kafka"),
                                           kafka::Options{&logger::L(), nullptr});
    kafka_->Run();
  }
  if (conf_.Logzio->Enable) {
    auto stream = add("logzio", logzio::Pool::Preparer(conf_.Logzio));
    logzio_ = std::make_unique<logzio::Pool>(conf_.Logzio, sizes.logzio, std::move(stream),
                                             &logger::L());
    logzio_->Run();
  }
  if (conf_.Monitor->Enable) {
    auto stream = add("monitor", monitor::Preparer());
    // Ten years at most: a longer period would not fit the clock.
    constexpr int64_t kLongestPeriod = 10LL * 365 * 24 * 3600;
    monitor::Ticker ticker(
        std::chrono::seconds(std::clamp<int64_t>(conf_.Monitor->Interval, 1, kLongestPeriod)));
    tasks_.push_back(ostrel::utils::tasks::Start(
        "monitor output", [output = monitor::Monitor(conf_.Monitor->Interval, std::move(stream)),
                           ticker]() mutable { output.Run(logger::L(), ticker); }));
  }
  if (conf_.RiskIQ->Enable) {
    auto stream = add("riskiq");
    riskiq_ = std::make_unique<riskiq::Pool>(
        conf_.RiskIQ, decoderConfig_, sizes.riskiq, std::move(stream));
    riskiq_->Run();
  }
  if (conf_.Splunk->Enable) {
    auto stream = add("splunk", splunk::Pool::Preparer(*conf_.Splunk, *decoderConfig_));
    splunk_ = std::make_unique<splunk::Pool>(
        conf_.Splunk, decoderConfig_, sizes.splunk, std::move(stream));
    splunk_->Run();
  }
  if (conf_.Cribl->Enable) {
    auto stream = add("cribl", cribl::Pool::Preparer());
    cribl_ = std::make_unique<cribl::Pool>(conf_.Cribl, sizes.cribl, std::move(stream));
    cribl_->Run();
  }
  if (conf_.Stdout->Enable) {
    auto stream = add("stdout");
    auto output = std::make_shared<stdout::Stdout>(conf_.Stdout->Format, stream);
    outputStreams_.back().prepare = output->Preparer();
    tasks_.push_back(ostrel::utils::tasks::Start("stdout output", [output] { output->Run(); }));
  }
  if (conf_.OpenSearch->Enable) {
    conf_.OpenSearch->PoolSize = sizes.opensearch;
    // Built here, before the writers start: no record moves until the
    // template is in place.
    auto stream = add("opensearch");
    auto output = opensearch::New(std::move(stream), *conf_.OpenSearch, *decoderConfig_, &logger::L());
    if (!output) {
      logger::L().Panic("Outputs: failed to initialize opensearch output",
                        {logger::Field::Str("code", "opensearch/cannot-initialize-output"),
                         logger::Field::Str("reason", output.error())});
    }
    opensearch_ = std::move(*output);
    outputStreams_.back().prepare = opensearch_->Preparer();
    opensearch_->Run();
  }

  writers_ = std::make_unique<writerPool>(sizes.writers, recordStreamIn_, outputStreams_);
  writers_->Run();
}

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
    tasks_.push_back(ostrel::utils::tasks::Start(
        "writer", [w = writer(recordStreamIn_, outputStreams_)]() mutable { w.Run(); }));
  }
}

void writer::Run() {
  logger::L().Info("Writer running");
  const bool copies = outputStreams_.size() >= 2;
  getsCopy_.clear();
  for (const OutputStream& output : outputStreams_) {
    getsCopy_.push_back(copies && ChangesRecords(output.name));
  }
  while (true) {
    taken_.clear();
    if (recordStreamIn_->TakeBatch(taken_, kMaxRecordsPerTake) == 0) return;
    if (outputStreams_.empty()) continue;
    // Each run of batches of one form becomes one delivery, in their order.
    for (size_t from = 0; from < taken_.size();) {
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
  if (!taken_[from].IsPacked()) taken_[next++].MoveRecordsTo(*batch);
  batch->reserve(records);
  for (size_t i = next; i < to; ++i) taken_[i].MoveRecordsTo(*batch);
  for (size_t i = 0; i < outputStreams_.size(); ++i) {
    Delivery delivery{batch, batch->size(), {}, {}};
    if (getsCopy_[i]) {
      delivery.batch = std::make_shared<RecordBatch>();
      delivery.batch->reserve(batch->size());
      for (const auto& record : *batch) {
        delivery.batch->push_back(ostrel::utils::maputils::Copy(record));
      }
    }
    if (outputStreams_[i].prepare) outputStreams_[i].prepare(delivery);
    if (!outputStreams_[i].stream->Put(std::move(delivery))) return false;
  }
  return true;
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
    Delivery delivery{nullptr, records, {}, {}};
    if (outputStreams_[i].name == "stdout") delivery.pieces = std::move(pieces);
    if (outputStreams_[i].prepare) outputStreams_[i].prepare(delivery);
    if (!outputStreams_[i].stream->Put(std::move(delivery))) return false;
  }
  return true;
}

}  // namespace ostrel::outputs
