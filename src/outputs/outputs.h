#pragma once

// The output fan-out: the settings of every output, the enabled outputs'
// own queues and the writers that hand each record to every enabled output
// in a fixed order.

#include <chrono>
#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "decoder/nflow/conf.h"
#include "envconf/envconf.h"
#include "outputs/cribl/conf.h"
#include "outputs/elasticsearch/conf.h"
#include "outputs/kafka/conf.h"
#include "outputs/logzio/conf.h"
#include "outputs/monitor/monitor.h"
#include "outputs/opensearch/conf.h"
#include "outputs/riskiq/conf.h"
#include "outputs/splunk/conf.h"
#include "outputs/stdout/stdout.h"
#include "outputs/utils/delivery/delivery.h"
#include "outputs/utils/delivery/output.h"
#include "record/batch.h"
#include "record/record.h"
#include "utils/queue/queue.h"
#include "utils/tasks/tasks.h"

namespace ostrel::outputs {

// The record queue the writers take from: batches weighing their record count.
using RecordQueue = ostrel::utils::queue::BoundedQueue<record::DecodedBatch>;

struct SelfConf {
  int64_t WriterPoolSize = 0;  // below 1: half the worker count, rounded up
};

struct Conf {
  std::shared_ptr<SelfConf> Self;
  std::shared_ptr<elasticsearch::Conf> Elasticsearch;
  std::shared_ptr<opensearch::Conf> OpenSearch;
  std::shared_ptr<kafka::Conf> Kafka;
  std::shared_ptr<logzio::Conf> Logzio;
  std::shared_ptr<monitor::Conf> Monitor;
  std::shared_ptr<riskiq::Conf> RiskIQ;
  std::shared_ptr<splunk::Conf> Splunk;
  std::shared_ptr<stdout::Conf> Stdout;
  std::shared_ptr<cribl::Conf> Cribl;
  // The decoder settings NewConf was given, which the encodings the
  // decoders make for an output read (the unit of the records' times).
  std::shared_ptr<const decoder::nflow::Conf> Decoder;
};

// The rows of the writer setting, which NewConf loads before the outputs';
// written from data/settings/outputs.tsv by scripts/gen_settings.py.
const envconf::Table<SelfConf>& SettingsTable();

// Loads the writer setting and then every output's settings, enabled or
// not; the first error is returned and later records are not loaded.
std::expected<Conf, std::string> NewConf(
    const decoder::nflow::Conf& decoderConf,
    const envconf::LookupFn& lookup = envconf::LookupProcessEnv);

// An enabled output's name and its own queue (capacity 0: a put returns once
// the output has taken the delivery), with the output, which says what the
// writers do for it before they hand a delivery over. Without an output
// the writers hand the records over as they are.
struct OutputStream {
  std::string name;
  std::shared_ptr<OutputQueue> stream;
  const Output* output = nullptr;
  Documents documents = Documents::kNeedsRecords;  // as the output's row says
};

using ostrel::utils::tasks::kMaxPoolSize;
// The most records a writer takes from the record queue at once.
inline constexpr size_t kMaxRecordsPerTake = 2048;
// How long an idle writer lets records gather before it takes them, unless
// kMaxRecordsPerTake of them come sooner: the longest a record waits for a
// writer that is free.
inline constexpr std::chrono::microseconds kRecordsGather{2000};

// The encoding the decoders do for the writers: with one output enabled
// that takes more than the records' count, and none beside it but those
// that only count them (the monitor), every record is encoded where it was
// decoded, as that output has it (standard output's document, a batched
// output's entry), and only that travels on; else, or when that output has
// no such encoding, none.
record::BatchEncoder EncoderAtDecode(const Conf& conf);

// ceil(cores / 2).
int64_t HalfCores(int64_t cores);
// The task counts the fan-out starts for the pools whose size a setting
// chooses: the setting when at least 1, else the default (W for the
// Elasticsearch, Kafka, Splunk, Cribl and OpenSearch outputs, 1 for the
// hosted log service, ceil(W / 2) for the RiskIQ export and the writers),
// and at most kMaxPoolSize. A setting above the cap logs at warn, for an enabled output
// and for the writers: "Outputs: <variable> is above the most <tasks>; 256
// <tasks> are started".
struct PoolSizes {
  // Of every output that has a pool, enabled or not, in table order.
  std::vector<std::pair<std::string_view, int64_t>> outputs;
  int64_t writers = 0;
  // The size of the named output's pool; 0 for an output without one.
  int64_t Of(std::string_view name) const;
};
PoolSizes SizePools(const Conf& conf, int64_t cores);

class writerPool {
 public:
  writerPool(int64_t size, std::shared_ptr<RecordQueue> recordStreamIn,
             std::vector<OutputStream> outputStreams)
      : size_(size),
        recordStreamIn_(std::move(recordStreamIn)),
        outputStreams_(std::move(outputStreams)) {}
  writerPool(const writerPool&) = delete;
  writerPool& operator=(const writerPool&) = delete;
  // Closes the record queue and the outputs' queues and waits for the
  // writers.
  ~writerPool();

  // Starts `size` writer tasks and returns.
  void Run();

 private:
  int64_t size_;
  std::shared_ptr<RecordQueue> recordStreamIn_;
  std::vector<OutputStream> outputStreams_;
  std::vector<std::jthread> tasks_;
};

class Outputs {
 public:
  // A failure found on an output's own task after its start goes to
  // `fail` (main ends the process with it); empty: it is logged at level
  // error and that output stays down.
  Outputs(int64_t cores, Conf conf, std::shared_ptr<const decoder::nflow::Conf> decoderConfig,
          std::shared_ptr<RecordQueue> recordStreamIn, FailFn fail = {});
  Outputs(const Outputs&) = delete;
  Outputs& operator=(const Outputs&) = delete;
  // Closes every queue it takes from and waits for its tasks.
  ~Outputs();

  // Starts the enabled outputs in the fixed order of Table()
  // (elasticsearch, kafka, logzio, monitor, riskiq, splunk, cribl, stdout,
  // opensearch), then the writer pool; returns without waiting for them.
  // An output that cannot start is returned, and the outputs after it and
  // the writers are not started.
  std::expected<void, StartFailure> Run();

  const std::vector<OutputStream>& outputStreams() const { return outputStreams_; }

 private:
  int64_t cores_;
  Conf conf_;
  std::shared_ptr<const decoder::nflow::Conf> decoderConfig_;
  std::shared_ptr<RecordQueue> recordStreamIn_;
  FailFn fail_;
  std::vector<OutputStream> outputStreams_;
  std::vector<std::unique_ptr<Output>> outputs_;  // in start order
  std::unique_ptr<writerPool> writers_;
};

class writer {
 public:
  writer(std::shared_ptr<RecordQueue> recordStreamIn, std::vector<OutputStream> outputStreams)
      : recordStreamIn_(std::move(recordStreamIn)), outputStreams_(std::move(outputStreams)) {}

  // Takes what the record queue holds (up to kMaxRecordsPerTake records)
  // and hands it as one batch to each output in list order, waiting on each,
  // after the output's own preparation; the outputs that change records get
  // a copy of their own when more than one output is enabled. Records are dropped when no output is. Returns
  // once a queue is closed. Batches the decoders printed are handed on
  // together, as one text, in their place among the others; batches they
  // packed are unpacked into records first.
  void Run();

 private:
  // Hands the records of taken_[from, to) as one batch to every output.
  bool DeliverRecords(size_t from, size_t to);
  // Output `i`'s own work on a delivery, then the hand-over; false once its
  // queue is closed.
  bool Hand(size_t i, Delivery&& delivery);
  // Hands the documents of taken_[from, to) to the outputs that print them
  // and their count to the others.
  bool DeliverDocuments(size_t from, size_t to);

  std::shared_ptr<RecordQueue> recordStreamIn_;
  std::vector<OutputStream> outputStreams_;
  std::vector<bool> getsCopy_;  // of the records, for an output that changes them
  std::vector<record::DecodedBatch> taken_;
  // Per output, made on the writer's own thread; never resized once in use.
  std::vector<WriterScratch> scratch_;
};

}  // namespace ostrel::outputs
