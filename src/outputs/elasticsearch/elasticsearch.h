#pragma once

// The Elasticsearch output. By default a pool of tasks, each with its own
// client and bulk indexer, takes the records from the output's queue, names
// each record's dated index and indexes its document; the index template
// goes in first. With EnableNew the output runs on the batched HTTP
// framework instead (framework.cpp).

#include <chrono>
#include <cstdint>
#include <expected>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "decoder/nflow/conf.h"
#include "logger/logger.h"
#include "outputs/elasticsearch/bulkindexer.h"
#include "outputs/elasticsearch/client.h"
#include "outputs/elasticsearch/conf.h"
#include "outputs/utils/delivery/delivery.h"
#include "outputs/utils/delivery/output.h"
#include "outputs/utils/httpoutput/httpoutput.h"
#include "outputs/utils/jsonenc/jsonenc.h"
#include "outputs/utils/preprocess.h"
#include "record/batch.h"
#include "record/record.h"
#include "utils/clock/clock.h"
#include "utils/timeutils/timeutils.h"

namespace ostrel::outputs::elasticsearch {

using utils::httpoutput::HTTPOutput;
using utils::httpoutput::Outputter;

// The per-instance copy of the settings the sending loop reads.
struct Properties {
  int64_t batchDeadline = 0;  // milliseconds
  int64_t batchMaxBytes = 0;
  bool ecsEnabled = false;
  std::string timestampPrecision;  // the unit of every record time
  std::string timestampSource;
  std::string indexPeriod;
  std::string indexSuffix;
  bool indexTemplateEnabled = true;
  bool indexTemplateOverwrite = true;
  std::string indexTemplateVersion;  // read from the index template
};

Properties NewProperties(const Conf& conf, std::string_view timestampPrecision,
                         std::string indexTemplateVersion);

// "https://" (tls) or "http://" in front of every address that does not
// begin with one of them already, in place.
std::vector<std::string>& addURIScheme(bool tls, std::vector<std::string>& addresses);

// The wait after failed attempt `attempt` (from 1): attempt × step
// milliseconds; none when the product is negative or does not fit.
std::chrono::milliseconds RetryBackoff(int64_t step, int64_t attempt);

using utils::AppendDocument;

// How a record becomes its bulk entry on the default way: the action line
// naming its dated index, then its document, made of the record itself
// (renamed for ECS when asked).
class EntryWriter {
 public:
  explicit EntryWriter(const Properties& properties);
  // Appends the entry; on error the action line may stay behind.
  std::expected<void, utils::jsonenc::Error> Append(std::string& out, record::Record& record,
                                                    utils::jsonenc::RecordEncoder& encoder) const;

 private:
  Properties properties_;
  std::optional<::ostrel::utils::timeutils::Unit> unit_;
  std::string quotedSuffix_;  // the suffix as it stands in an action line
};

// The entries made by the decoders, for the output alone, on the default
// way; none on the framework's, or when the template cannot be built (the
// output does not start then).
record::BatchEncoder EncoderAtDecode(const Conf& conf, const decoder::nflow::Conf& decoderConf);

// One output instance: its own client, template copy and bulk indexer.
class Elasticsearch {
 public:
  // Builds the transport, the client and the index template document, and
  // logs "Elasticsearch Output: reading index template". The client's
  // back-off waits and rests are on `clock`, which outlives the instance;
  // the back-offs end at `stop` (none given: at the instance's end). Every
  // request ends within `requestTimeout`.
  static std::expected<std::unique_ptr<Elasticsearch>, std::string> NewElasticsearch(
      const Conf& conf, const decoder::nflow::Conf& decoderConf,
      std::shared_ptr<OutputQueue> recordStreamIn,
      const ostrel::utils::clock::Clock& clock = ostrel::utils::clock::System(),
      std::chrono::milliseconds requestTimeout = ostrel::utils::http::kRequestTimeout,
      std::stop_token stop = {});
  // Aborts requests in progress and stops the task and the indexer; the
  // task ends once the record queue is closed, which its owner does first.
  ~Elasticsearch();
  Elasticsearch(const Elasticsearch&) = delete;
  Elasticsearch& operator=(const Elasticsearch&) = delete;

  // Starts the sending loop as a task of this instance and returns; the
  // loop ends when the record queue is closed. Fails when the bulk indexer
  // cannot be built.
  std::expected<void, StartFailure> Run();

  // Installs the index template; no error when it is in place or was left
  // in place by choice (template disabled, or present and not to be
  // overwritten).
  std::optional<std::string> putIndexTemplate();

  // The index of a record dated `t` (in the decoder's unit).
  std::string generateIndexID(uint64_t t) const;

  const Properties& properties() const { return properties_; }
  const Client& client() const { return *client_; }
  const std::string& indexTemplate() const { return *indexTemplate_; }

 private:
  Elasticsearch() = default;
  void Loop(std::stop_token stop);
  // Writes each record's entry (its action line and its document, made of
  // the record itself) into the indexer's body, the delivery's records
  // under one lock; a record that cannot be written is logged and left
  // out, and a stopped indexer leaves out the rest with one line.
  void Index(record::RecordBatch& records);
  // The same for entries the decoders made, a text of them a datagram;
  // the texts go back to the decoders.
  void Index(std::vector<std::string>& pieces);
  void LogUnadded(const std::string& reason) const;

  std::shared_ptr<OutputQueue> recordStreamIn_;
  std::shared_ptr<ostrel::utils::http::HTTPClient> transport_;
  std::unique_ptr<Client> client_;
  std::shared_ptr<const std::string> indexTemplate_;
  Properties properties_;
  std::optional<EntryWriter> entries_;
  // Ends the client's back-offs when the instance's owner gave no stop of
  // its own.
  std::stop_source ownStop_;
  utils::jsonenc::RecordEncoder encoder_;  // the loop's own
  std::unique_ptr<BulkIndexer> indexer_;
  std::jthread task_;
};

// The output's entry: the template first, then `size` instances; or, with
// EnableNew, one output on the batched HTTP framework.
class Pool {
 public:
  // Every wait of the output is on `clock`, which outlives the pool; every
  // request ends within `requestTimeout`. An output that cannot be built
  // goes to `fail` (empty: the process ends at level panic).
  Pool(std::shared_ptr<const Conf> conf, std::shared_ptr<const decoder::nflow::Conf> decoderConfig,
       int64_t size, std::shared_ptr<OutputQueue> recordStreamIn,
       const ostrel::utils::clock::Clock& clock = ostrel::utils::clock::System(),
       std::chrono::milliseconds requestTimeout = ostrel::utils::http::kRequestTimeout,
       FailFn fail = {})
      : conf_(std::move(conf)),
        decoderConfig_(std::move(decoderConfig)),
        size_(size),
        recordStreamIn_(std::move(recordStreamIn)),
        clock_(clock),
        requestTimeout_(requestTimeout),
        fail_(std::move(fail)) {}
  ~Pool();
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;

  // Starts the output's start-up as a task of the pool and returns: no
  // record is taken from the queue before the template is in place.
  void Run();

 private:
  // `stop`, the start-up task's, is requested at the pool's end: it ends
  // every wait of the output's start-up and of its instances.
  void Start(std::stop_token stop);
  // Returns once the template is in place, or false when stopped first.
  bool handleElasticsearchIndexTemplate(std::stop_token stop);
  void Fail(const StartFailure& failure) const;

  std::shared_ptr<const Conf> conf_;
  std::shared_ptr<const decoder::nflow::Conf> decoderConfig_;
  int64_t size_;
  std::shared_ptr<OutputQueue> recordStreamIn_;
  const ostrel::utils::clock::Clock& clock_;
  std::chrono::milliseconds requestTimeout_;
  FailFn fail_;
  std::mutex mu_;
  std::vector<std::unique_ptr<Elasticsearch>> instances_;  // guarded by mu_
  std::unique_ptr<HTTPOutput> output_;                     // guarded by mu_
  std::jthread starter_;
};

// --- The way on the batched HTTP framework (framework.cpp)

// The framework output, after the template has been put (25 tries, 5 s
// apart on `clock`, the waits cut short by `stop`). Every wait of the
// output is on `clock`, which outlives it. `size` is the connection-worker
// count; every request, health checks and template tries included, ends
// within `requestTimeout`.
std::expected<std::unique_ptr<HTTPOutput>, std::string> New(
    std::shared_ptr<OutputQueue> recordStreamIn, const Conf& conf,
    const decoder::nflow::Conf& decoderConf, const logger::Logger* logger, int64_t size,
    const ostrel::utils::clock::Clock& clock = ostrel::utils::clock::System(),
    std::chrono::milliseconds requestTimeout = ostrel::utils::http::kRequestTimeout,
    std::stop_token stop = {});

// The bulk entry of one record on that way: `{ "index" : { "_index" :
// "<name>" } }`, a line feed, the document and a line feed.
std::expected<std::string, std::string> preprocessRecord(const Conf& conf,
                                                         const decoder::nflow::Conf& decoderConf,
                                                         std::string_view version,
                                                         const record::Record& record,
                                                         utils::jsonenc::RecordEncoder& encoder);

// Logs at error every item a bulk answer reports as not indexed, with its
// error type and reason; an answer that cannot be read logs nothing.
void LogFailedItems(std::string_view body, const logger::Logger& log);

}  // namespace ostrel::outputs::elasticsearch
