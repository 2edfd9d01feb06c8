/*
 * Carries records from the output's queue into Elasticsearch. A start-up task first gets the index
 * template accepted through a short-lived instance, then builds the sending instances, each with
 * its own client and bulk indexer, all taking from one queue. A record's entry is written either
 * by the instance's loop or earlier by the encoder that EncoderAtDecode returns; both use
 * EntryWriter and the same template version, so both name the same indices. With EnableNew the
 * pool holds one framework output in place of the instances. Whoever ends an instance has to close
 * the queue first, because a loop blocked on it does not look at its stop token.
 */
#include "outputs/elasticsearch/elasticsearch.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>

#include "outputs/schemamap/schemamap.h"
#include "outputs/search/health.h"
#include "outputs/search/indexname.h"
#include "outputs/search/indextemplate.h"
#include "outputs/utils/ecs.h"
#include "outputs/utils/entries/entries.h"
#include "outputs/utils/preprocess.h"
#include "utils/http/transport.h"
#include "utils/maputils/maputils.h"

namespace ostrel::outputs::elasticsearch {
namespace {

namespace logger = ostrel::logger;
using logger::Field;

// The position is a default argument because it is then evaluated at the call, so the failure
// points at the caller. Taken inside the body it would name this function each time.
StartFailure CannotInitialize(std::string reason,
                              std::source_location where = std::source_location::current()) {
  return StartFailure{"failed to initialize elasticsearch client",
                      {{"code", "elasticsearch/cannot-initialize-client"}, {"reason", std::move(reason)}},
                      where};
}
// The pause between two tries to put the template at start.
constexpr std::chrono::milliseconds kTemplateRetry{5000};

// The text between the quotes of a JSON string: the index suffix is the
// user's and may hold anything.
std::string JSONQuoted(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out.push_back('\\');
      out.push_back(c);
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned char>(c));
      out.append(buf);
    } else {
      out.push_back(c);
    }
  }
  return out;
}

// "http://" or "https://" at the start, in any case.
bool HasHTTPScheme(std::string_view address) {
  const auto starts = [address](std::string_view scheme) {
    // The length is tested first because std::equal reads as many characters of the address as the
    // scheme has.
    return address.size() >= scheme.size() &&
           std::equal(scheme.begin(), scheme.end(), address.begin(), [](char s, char a) {
             // Only the address is lowered, so the schemes passed in must be written in lower
             // case.
             return s == std::tolower(static_cast<unsigned char>(a));
           });
  };
  return starts("http://") || starts("https://");
}

}  // namespace

Properties NewProperties(const Conf& conf, std::string_view timestampPrecision,
                         std::string indexTemplateVersion) {
  // The strings are copied, so the result does not depend on conf staying alive. The precision is
  // the decoder's setting and the version comes from the built template; neither is in Conf.
  return Properties{
      .batchDeadline = conf.BatchDeadline,
      .batchMaxBytes = conf.BatchMaxBytes,
      .ecsEnabled = conf.ECSEnable,
      .timestampPrecision = std::string(timestampPrecision),
      .timestampSource = conf.TimestampSource,
      .indexPeriod = conf.IndexPeriod,
      .indexSuffix = conf.IndexSuffix,
      .indexTemplateEnabled = conf.IndexTemplateEnable,
      .indexTemplateOverwrite = conf.IndexTemplateOverwrite,
      .indexTemplateVersion = std::move(indexTemplateVersion),
  };
}

std::vector<std::string>& addURIScheme(bool tls, std::vector<std::string>& addresses) {
  for (std::string& address : addresses) {
    if (!HasHTTPScheme(address)) address = utils::AddURIScheme(tls, address);
  }
  return addresses;
}

std::chrono::milliseconds RetryBackoff(int64_t step, int64_t attempt) {
  int64_t product;
  // The builtin reports a product that does not fit instead of leaving a wrapped number to be used
  // as a wait. 1000 × 3 gives 3000 ms; -5 × 2 and INT64_MAX × 2 both give 0.
  if (__builtin_mul_overflow(step, attempt, &product) || product < 0) {
    return std::chrono::milliseconds(0);
  }
  return std::chrono::milliseconds(product);
}

// --- Entries

EntryWriter::EntryWriter(const Properties& properties)
    : properties_(properties),
      unit_(::ostrel::utils::timeutils::ParseUnit(properties.timestampPrecision)),
      quotedSuffix_(JSONQuoted(properties.indexSuffix)) {}

// The time is read once, before the document is made, because making it may rename the record's
// keys for ECS. The same time then picks the index and goes into the document, so the two cannot
// disagree.
std::expected<void, utils::jsonenc::Error> EntryWriter::Append(
    std::string& out, record::Record& record, utils::jsonenc::RecordEncoder& encoder) const {
  const uint64_t t = utils::ExtractTimestampFromRecord(record, properties_.timestampSource);
  out.append("{\"index\":{\"_index\":\"");
  // The name lands inside a JSON string, hence the suffix in its escaped form; generateIndexID
  // passes it as it was set.
  search::AppendName(out, unit_, t, properties_.indexTemplateVersion, properties_.ecsEnabled,
                     quotedSuffix_, properties_.indexPeriod);
  // The bulk format is one JSON text per line, so the action must end in a line feed before its
  // document starts.
  out.append("\"}}\n");
  return AppendDocument(out, encoder, record, t, properties_.ecsEnabled,
                        properties_.timestampPrecision);
}

namespace {

// The index template of the settings, whose version names the indices.
auto BuildTemplate(const Conf& conf) {
  // Depends on the settings alone, so the encoder for the decoders and the instances can build it
  // separately and still get the same version. It can fail, for instance on a quote in the ISM
  // policy name, and both callers test for that.
  return search::GetIndexTemplate(
      conf.ECSEnable, conf.IndexTemplateShards, conf.IndexTemplateReplicas,
      conf.IndexTemplateRefreshInterval, conf.IndexTemplateCodec, conf.IndexTemplatePipelineDefault,
      conf.IndexTemplatePipelineFinal,
      search::BuildILMLifecycle(conf.IndexTemplateILMLifecycle, conf.IndexTemplateILMRolloverAlias),
      search::BuildISMPolicy(conf.IndexTemplateISMPolicy));
}

void LogUnwritten(const utils::jsonenc::Error& error) {
  // An unfold failure means the keys cannot be nested, such as "a.b" next to "a.b.c". The other
  // branch is for values that JSON cannot hold, such as infinity.
  if (error.kind == utils::jsonenc::ErrorKind::kUnfold) {
    logger::L().Error("Elasticsearch Output: failed to prepare record for elasticsearch",
                      {Field::Str("code", "elasticsearch/record-preparation-failure"),
                       Field::Str("reason", error.text)});
  } else {
    logger::L().Error("Elasticsearch Output: failed converting record to json",
                      {Field::Str("code", "elasticsearch/json-encoding-failure"),
                       Field::Str("reason", error.text)});
  }
}

}  // namespace

record::BatchEncoder EncoderAtDecode(const Conf& conf, const decoder::nflow::Conf& decoderConf) {
  if (conf.EnableNew) return {};
  auto built = BuildTemplate(conf);
  // Nothing is logged here: the output's own start builds the same template and reports the error
  // through Pool::Fail.
  if (!built) return {};
  return utils::entries::AtDecode(
      [writer = EntryWriter(NewProperties(conf, decoderConf.TimestampPrecision, built->version))](
          std::string& out, record::Record& record, utils::jsonenc::RecordEncoder& encoder) {
        auto appended = writer.Append(out, record, encoder);
        if (!appended) LogUnwritten(appended.error());
        return appended.has_value();
      });
}

// --- One instance

std::expected<std::unique_ptr<Elasticsearch>, std::string> Elasticsearch::NewElasticsearch(
    const Conf& conf, const decoder::nflow::Conf& decoderConf,
    std::shared_ptr<OutputQueue> recordStreamIn, const ostrel::utils::clock::Clock& clock,
    std::chrono::milliseconds requestTimeout, std::stop_token stop) {
  std::vector<std::string> addresses;
  // With a CloudID the list stays empty and the client derives its single node from the
  // identifier.
  if (conf.CloudID.empty()) {
    addresses = search::Split(conf.Addresses, ',');
    addURIScheme(conf.TLSEnable, addresses);
  }
  auto builder = ostrel::utils::http::TransportBuilder::New(
      conf.TLSEnable, conf.TLSSkipVerification, conf.TLSCACertFilepath, conf.ClientCACertFilepath,
      conf.ClientCertFilepath, conf.ClientKeyFilepath);
  if (!builder) return std::unexpected(std::move(builder.error()));
  auto transport = builder->Build();
  if (!transport) return std::unexpected(std::move(transport.error()));

  // The constructor is private, which rules out make_unique. The object has to exist before the
  // client, whose configuration takes its transport and possibly the token of its ownStop_.
  std::unique_ptr<Elasticsearch> es(new Elasticsearch);
  es->transport_ =
      std::make_shared<ostrel::utils::http::CurlClient>(std::move(*transport), requestTimeout);
  // Copied out so that the back-off function does not refer to conf, which the caller may drop
  // once this returns.
  const int64_t step = conf.RetryBackoff;
  // A default-constructed stop token can never be stopped. The client is then given the token of
  // ownStop_, which the destructor triggers; otherwise its back-offs would have nothing to end
  // them early.
  auto client = Client::New(ClientConfig{
      .Addresses = std::move(addresses),
      .Username = conf.Username,
      .Password = conf.Password,
      .CloudID = conf.CloudID,
      .APIKey = conf.APIKey,
      .DisableRetry = !conf.RetryEnable,
      .EnableRetryOnTimeout = conf.RetryOnTimeoutEnable,
      .MaxRetries = conf.MaxRetries,
      .RetryBackoff = [step](int64_t attempt) { return RetryBackoff(step, attempt); },
      .Transport = es->transport_,
      .RequestTimeout = requestTimeout,
      .Clock = &clock,
      .Stop = stop.stop_possible() ? std::move(stop) : es->ownStop_.get_token(),
  });
  // From here on a failed return destroys a half-built instance. The destructor allows for that:
  // no task is joinable yet and the indexer is still null.
  if (!client) return std::unexpected(std::move(client.error()));
  es->client_ = std::move(*client);

  auto built = BuildTemplate(conf);
  if (!built) return std::unexpected(std::move(built.error()));
  // Has to come before the version is moved into the properties. The line appears for every
  // instance built, the one made just for the template included, so a pool of one logs it twice.
  logger::L().Info("Elasticsearch Output: reading index template",
                   {Field::Str("source", "elasticsearch"), Field::Str("version", built->version)});
  es->indexTemplate_ = std::move(built->document);
  es->properties_ = NewProperties(conf, decoderConf.TimestampPrecision, std::move(built->version));
  // The writer is optional because it can be made only now, when the properties are complete; it
  // keeps its own copy of them.
  es->entries_.emplace(es->properties_);
  es->recordStreamIn_ = std::move(recordStreamIn);
  return es;
}

Elasticsearch::~Elasticsearch() {
  // A request or a back-off in progress would hold the task for as long as
  // the server takes.
  if (transport_) transport_->Cancel();
  ownStop_.request_stop();
  if (task_.joinable()) {
    task_.request_stop();
    task_.join();
  }
  // The indexer goes after the task that adds to it has ended, and before the client, to which it
  // holds a plain pointer.
  indexer_.reset();
}

// For precision "sec", a weekly period and suffix "lab", 1609675200 gives
// norvane-flow-tessel-1.3-lab-2020.w53: that day is 3 January 2021, which still belongs to week 53
// of the ISO year 2020.
std::string Elasticsearch::generateIndexID(uint64_t t) const {
  std::string out;
  search::AppendName(out, ::ostrel::utils::timeutils::ParseUnit(properties_.timestampPrecision), t,
                     properties_.indexTemplateVersion, properties_.ecsEnabled,
                     properties_.indexSuffix, properties_.indexPeriod);
  return out;
}

std::expected<void, StartFailure> Elasticsearch::Run() {
  logger::L().Info("Elasticsearch Output: running");
  // The error callbacks separate two levels: OnError is for a bulk request that failed as a whole,
  // OnItemFailure for one entry of it. None of the callbacks captures the instance.
  auto indexer = BulkIndexer::New(BulkIndexerConfig{
      .NumWorkers = 4,
      .FlushBytes = properties_.batchMaxBytes,
      .FlushInterval = std::chrono::milliseconds(properties_.batchDeadline),
      .Client = client_.get(),
      .OnError =
          [](const std::string& error) {
            logger::L().Error("Elasticsearch Output: bulk indexing request failed",
                              {Field::Str("code", "elasticsearch/bulk-indexer-failure"),
                               Field::Str("reason", error)});
          },
      .OnFlushEnd = [] { logger::L().Debug("Elasticsearch Output: record batch flushed"); },
      .OnItemSuccess = nullptr,
      .OnItemFailure =
          [](const BulkResponseItem* item, const std::string* error) {
            constexpr std::string_view kText =
                "Elasticsearch Output: failed to index an item during a bulk index request";
            // When an error text is given, item is not touched. Without one the type and reason
            // are read from item, which must then be set.
            if (error != nullptr) {
              logger::L().Error(kText, {Field::Str("code", "elasticsearch/bulk-item-failure"),
                                        Field::Str("reason", *error)});
            } else {
              logger::L().Error(kText, {Field::Str("code", "elasticsearch/bulk-item-failure"),
                                        Field::Str("type", item->errorType),
                                        Field::Str("reason", item->errorReason)});
            }
          },
  });
  if (!indexer) {
    return std::unexpected(StartFailure{"Elasticsearch Output: bulk indexer failed to initialize",
                                        {{"code", "elasticsearch/bulk-initialization-failure"},
                                         {"reason", std::move(indexer.error())}}});
  }
  indexer_ = std::move(*indexer);
  // Started last, since the loop uses indexer_ from its first delivery. The task keeps `this`, so
  // the instance must stay where it is; the pool holds it by pointer.
  task_ = std::jthread([this](std::stop_token stop) { Loop(stop); });
  return {};
}

void Elasticsearch::LogUnadded(const std::string& reason) const {
  logger::L().Error("Elasticsearch Output: unexpected error while adding bulk index item to batch",
                    {Field::Str("code", "elasticsearch/unexpected-error"), Field::Str("reason", reason)});
}

void Elasticsearch::Index(record::RecordBatch& records) {
  // Logged once the indexer's lock is let go, which its workers wait for.
  std::vector<utils::jsonenc::Error> unwritten;
  // Writes straight into the indexer's body. A failed Append may leave an action line there, so
  // the failure has to be returned for the entry to be left out. encoder_ needs no lock because
  // the loop's task is its one user.
  auto write = [&](std::string& body, size_t i) {
    auto appended = entries_->Append(body, records[i], encoder_);
    if (!appended) unwritten.push_back(std::move(appended.error()));
    return appended.has_value();
  };
  auto added = indexer_->Add(records.size(), write);
  for (const utils::jsonenc::Error& error : unwritten) LogUnwritten(error);
  if (!added) LogUnadded(added.error());
}

void Elasticsearch::Index(std::vector<std::string>& pieces) {
  // Add wants the number of entries up front, so all pieces are cut up first. The views point into
  // the pieces, which must not move or change until Add has returned.
  std::vector<std::string_view> entries;
  for (const std::string& piece : pieces) {
    utils::entries::ForEach(piece, [&entries](std::string_view entry) {
      entries.push_back(entry);
      return true;
    });
  }
  auto added = indexer_->Add(entries.size(), [&entries](std::string& body, size_t i) {
    body.append(entries[i]);
    return true;
  });
  if (!added) LogUnadded(added.error());
  // Only now may the texts be given away, as no view into them is used any more. They go back
  // after a failed Add too.
  for (std::string& piece : pieces) utils::entries::Texts().Put(std::move(piece));
}

void Elasticsearch::Loop(std::stop_token stop) {
  while (!stop.stop_requested()) {
    std::optional<Delivery> delivery = recordStreamIn_->Take();
    // An empty result ends the loop. The stop request is seen only between deliveries, so it
    // cannot wake a loop that is blocked in Take.
    if (!delivery) return;
    // A delivery may carry decoder-made entries, a batch of records, or both; the ready entries go
    // first.
    if (!delivery->pieces.empty()) Index(delivery->pieces);
    if (!delivery->batch) continue;
    Index(*delivery->batch);
    delivery->batch.reset();
  }
}

// An empty result means success and a text is the error. With overwriting on, one PUT goes to a
// node of the client's choice. With it off, a HEAD comes first: 200 leaves the template alone, 404
// leads to the PUT, and 500 is returned as the error.
std::optional<std::string> Elasticsearch::putIndexTemplate() {
  if (!properties_.indexTemplateEnabled) return std::nullopt;
  const std::string name =
      search::BuildIndexTemplateName(properties_.ecsEnabled, properties_.indexTemplateVersion);
  const std::string path = "/_template/" + name;
  // The node asked whether the template exists is the node that gets it:
  // another may be down, or may not have been asked.
  std::optional<size_t> asked;
  if (!properties_.indexTemplateOverwrite) {
    asked = client_->NextNode();
    auto exists = client_->PerformOn(*asked, "HEAD", path, nullptr);
    if (!exists) return exists.error();
    if (exists->status <= 299) return std::nullopt;
    // Only 404 says the template is absent. After another failure it may well be there, and a PUT
    // would overwrite what the settings say to keep.
    if (exists->status != 404) return AnswerText(*exists);
  }
  auto put = asked ? client_->PerformOn(*asked, "PUT", path, indexTemplate_, "application/json")
                   : client_->Perform("PUT", path, indexTemplate_, "application/json");
  if (!put) return put.error();
  if (put->status > 299) return AnswerText(*put);
  logger::L().Debug("Elasticsearch Output: put index template into elasticsearch",
                    {Field::Str("source", "elasticsearch"), Field::Str("name", name)});
  return std::nullopt;
}

// --- The pool

Pool::~Pool() {
  // Joined before mu_ is taken, because Start takes the same lock and would otherwise never
  // finish. After the join nobody can add an instance.
  if (starter_.joinable()) {
    starter_.request_stop();
    starter_.join();
  }
  std::lock_guard lock(mu_);
  instances_.clear();
  output_.reset();
}

void Pool::Run() {
  // The task may still be starting when the caller goes on, so a failed start is reported from
  // this task and not by Run.
  starter_ = std::jthread([this](std::stop_token stop) { Start(stop); });
}

bool Pool::handleElasticsearchIndexTemplate(std::stop_token stop) {
  // This instance is never run: it serves for its client and template, and goes away when the
  // function returns.
  auto es = Elasticsearch::NewElasticsearch(*conf_, *decoderConfig_, recordStreamIn_, clock_,
                                            requestTimeout_, stop);
  // A build failure comes from the settings or files, so it is reported and not retried. False
  // therefore also covers this case, and Start then builds no instances.
  if (!es) {
    Fail(CannotInitialize(std::move(es.error())));
    return false;
  }
  while (!stop.stop_requested()) {
    const std::optional<std::string> error = (*es)->putIndexTemplate();
    if (!error) return true;
    logger::L().Error("unable to put index template into elasticsearch cluster",
                      {Field::Str("code", "elasticsearch/invalid-index-template-request"),
                       Field::Str("reason", *error)});
    // The wait ends early on a stop request, and the loop condition then leaves with false. There
    // is no limit on the number of tries.
    clock_.WaitFor(stop, kTemplateRetry);
  }
  return false;
}

void Pool::Start(std::stop_token stop) {
  if (conf_->EnableNew) {
    auto output = New(recordStreamIn_, *conf_, *decoderConfig_, &logger::L(), size_, clock_,
                      requestTimeout_, stop);
    if (!output) {
      Fail(CannotInitialize(std::move(output.error())));
      return;
    }
    std::lock_guard lock(mu_);
    // Building the output can take many template tries, so a stop may have come meanwhile; the
    // output is then dropped without being run.
    if (stop.stop_requested()) return;
    output_ = std::move(*output);
    output_->Run();
    return;
  }
  if (!handleElasticsearchIndexTemplate(stop)) return;
  // With a size of zero or less the template is still put, but no instance follows.
  for (int64_t i = 0; i < size_ && !stop.stop_requested(); ++i) {
    auto es = Elasticsearch::NewElasticsearch(*conf_, *decoderConfig_, recordStreamIn_, clock_,
                                              requestTimeout_, stop);
    if (!es) {
      Fail(CannotInitialize(std::move(es.error())));
      return;
    }
    // Locked only after the instance is built, which keeps slow set-up work outside the lock.
    std::lock_guard lock(mu_);
    instances_.push_back(std::move(*es));
    if (auto ran = instances_.back()->Run(); !ran) {
      // Instances started earlier keep running after this failure. The handler is called on the
      // start-up task with mu_ held, so it must not destroy the pool, whose destructor joins this
      // very task.
      Fail(ran.error());
      return;
    }
  }
}

void Pool::Fail(const StartFailure& failure) const {
  if (fail_) {
    fail_(failure);
  } else {
    LogUnheard(failure, logger::L());
  }
}

}  // namespace ostrel::outputs::elasticsearch
