// The Elasticsearch output on the batched HTTP framework: the template put
// once with plain requests to the first address, then batches of bulk
// entries posted to every address in turn, each address health-checked.

#include "outputs/elasticsearch/elasticsearch.h"
#include "outputs/search/bulkrequest.h"
#include "outputs/search/bulkresponse.h"
#include "outputs/search/health.h"
#include "outputs/search/indexname.h"
#include "outputs/search/indextemplate.h"
#include "outputs/utils/preprocess.h"
#include "utils/maputils/maputils.h"

namespace ostrel::outputs::elasticsearch {
namespace {

namespace logger = ostrel::logger;
namespace roundrobin = utils::httproundrobin;
using logger::Field;

// What the bulk requests of this way log.
constexpr search::BulkLines kBulkLines{
    .label = "ElasticSearch",
    .failedItem = "Elasticsearch Output: failed to index an item during a bulk index request",
    .code = "elasticsearch/bulk-item-failure",
};

// The wait follows each failed try, the last one too, so 25 failures mean 25 × 5 s = 125 s of
// waiting on top of the requests themselves.
constexpr int kTemplateTries = 25;
constexpr std::chrono::milliseconds kTemplateRetry{5000};

std::string createILMLifecycle(const Conf& conf) {
  return search::BuildILMLifecycle(conf.IndexTemplateILMLifecycle,
                                   conf.IndexTemplateILMRolloverAlias);
}

std::string createISMPolicy(const Conf& conf) {
  return search::BuildISMPolicy(conf.IndexTemplateISMPolicy);
}

// One try; no error: the template is in place.
std::optional<std::string> putIndexTemplate(const std::string& version,
                                            const std::shared_ptr<const std::string>& document,
                                            const Conf& conf, const std::string& address,
                                            std::chrono::milliseconds timeout) {
  // A fresh client is made for each try, and a failure to make one counts as a failed try like a
  // refused connection does, so it is repeated as well.
  auto client = utils::httpoutput::TLSClients(conf, timeout)();
  if (!client) return client.error();
  // The template is named by its version: for the address "es:9200" and the version "v" the path
  // becomes "es:9200/_template/v" before the scheme is put in front. Putting it again under the
  // same name replaces it, so a repeated try does no harm.
  auto request = ostrel::utils::http::NewRequest(
      "PUT", utils::AddURIScheme(conf.TLSEnable, address + "/_template/" + version), document);
  if (!request) return std::move(request.error());
  request->AddHeader("Content-Type", "application/json");
  auto response = (*client)->Do(*request);
  if (!response) return std::move(response.error());
  // Only 200 counts as success; another status, even a different 2xx one, is an error and leads to
  // a further try.
  if (response->status != 200) {
    return "putIndexTemplate returned a non OK status code - " + std::to_string(response->status);
  }
  return std::nullopt;
}

// Blocks the calling thread until a try succeeds or all are used up. The reason a single try
// failed is dropped here: the caller only learns that the tries ran out.
std::optional<std::string> runIndexTemplateProcess(
    const std::string& version, const std::shared_ptr<const std::string>& document,
    const Conf& conf, const std::string& address, const ostrel::utils::clock::Clock& clock,
    const std::stop_token& stop, std::chrono::milliseconds timeout) {
  for (int attempt = 0; attempt < kTemplateTries; ++attempt) {
    // An empty optional means no error, so the negation is the success case.
    if (!putIndexTemplate(version, document, conf, address, timeout)) return std::nullopt;
    // Stopped, the tries that remain follow each other at once.
    clock.WaitFor(stop, kTemplateRetry);
  }
  return std::string("max attempts exceeded for putIndexTemplate");
}

// The returned function keeps a copy of the TLS flag alone, so it may outlive `conf`.
roundrobin::BuildRequestFn createBuildRequest(const Conf& conf) {
  return [tls = conf.TLSEnable](const roundrobin::BuildRequestParams& p)
             -> std::expected<ostrel::utils::http::Request, std::string> {
    auto request = ostrel::utils::http::NewRequest(
        "POST", utils::AddURIScheme(tls, p.Address + "/_bulk"), p.Body);
    if (!request) return std::unexpected("failed creating a new request - " + request.error());
    request->AddHeader("Content-Type", "application/json");
    // A bulk answer reports on each entry sent, so the room allowed for it is worked out from the
    // request's own body rather than fixed.
    request->maxBody = search::BulkAnswerBound(p.Body.get());
    return request;
  };
}

std::expected<ostrel::utils::http::Response, std::string> performRequest(
    const roundrobin::PerformRequestParams& p) {
  return search::PerformBulkRequest(p, kBulkLines);
}

// The check is a GET of the bare address with no path added; search::performHealthCheck, set
// beside it in New, judges the answer.
roundrobin::BuildHealthCheckFn buildCreateHealthCheck(const Conf& conf) {
  return [tls = conf.TLSEnable](const roundrobin::BuildHealthCheckParams& p)
             -> std::expected<ostrel::utils::http::Request, std::string> {
    auto request = ostrel::utils::http::NewRequest("GET", utils::AddURIScheme(tls, p.Address));
    if (!request) return std::unexpected("failed creating a new request - " + request.error());
    return request;
  };
}

}  // namespace

void LogFailedItems(std::string_view body, const logger::Logger& log) {
  search::LogFailedItems(body, log, kBulkLines.failedItem, kBulkLines.code);
}

// Makes one bulk entry: the action line naming the index, then the document. For an index named
// "flows" the first line is { "index" : { "_index" : "flows" } } and its line break, which the
// bulk format needs between the two.
std::expected<std::string, std::string> preprocessRecord(const Conf& conf,
                                                         const decoder::nflow::Conf& decoderConf,
                                                         std::string_view version,
                                                         const record::Record& record,
                                                         utils::jsonenc::RecordEncoder& encoder) {
  // The one timestamp serves both the index name and the document, so a record is dated to match
  // the index it goes into.
  const uint64_t t = utils::ExtractTimestampFromRecord(record, conf.TimestampSource);
  std::string out = "{ \"index\" : { \"_index\" : \"";
  out.append(search::BuildName(decoderConf.TimestampPrecision, t, version, conf.ECSEnable,
                               conf.IndexSuffix, conf.IndexPeriod));
  out.append("\" } }\n");
  // Other outputs may read the record: the document is made of a copy.
  record::Record copy = ::ostrel::utils::maputils::Copy(record);
  // The document is written straight behind the action line. If that fails, `out` may hold half an
  // entry, but only the error is returned and the text is dropped with it.
  auto appended = AppendDocument(out, encoder, copy, t, conf.ECSEnable, decoderConf.TimestampPrecision);
  if (!appended) {
    // An unfold error is passed on in its own words; the others get the prefix that marks them as
    // JSON failures.
    if (appended.error().kind == utils::jsonenc::ErrorKind::kUnfold) {
      return std::unexpected(std::move(appended.error().text));
    }
    return std::unexpected("failed to marshal json - " + appended.error().text);
  }
  return out;
}

// The order matters: the template is built and put before the output exists, so no document can
// create an index without it. When either step fails, no output is made. The call can block for as
// long as the template tries last.
std::expected<std::unique_ptr<HTTPOutput>, std::string> New(
    std::shared_ptr<OutputQueue> recordStreamIn, const Conf& conf,
    const decoder::nflow::Conf& decoderConf, const logger::Logger* logger, int64_t size, const ostrel::utils::clock::Clock& clock,
    std::chrono::milliseconds requestTimeout, std::stop_token stop) {
  auto built = search::GetIndexTemplate(
      conf.ECSEnable, conf.IndexTemplateShards, conf.IndexTemplateReplicas,
      conf.IndexTemplateRefreshInterval, conf.IndexTemplateCodec, conf.IndexTemplatePipelineDefault,
      conf.IndexTemplatePipelineFinal, createILMLifecycle(conf), createISMPolicy(conf));
  if (!built) return std::unexpected(std::move(built.error()));
  // Without a comma find returns npos and substr takes the whole string; "a:9200,b:9200" gives
  // "a:9200".
  const std::string address = conf.Addresses.substr(0, conf.Addresses.find(','));
  if (auto error = runIndexTemplateProcess(built->version, built->document, conf, address, clock,
                                           stop, requestTimeout)) {
    return std::unexpected(std::move(*error));
  }
  // The functions passed here own copies of the settings and the version, because they run after
  // New has returned. The clock is passed by address only and must outlive the output.
  return HTTPOutput::New({
      .Origin = "Elasticsearch",
      .Batch = utils::httpoutput::BatchSettingsOf(conf, size),
      .Protocol = {.PreprocessRecord =
                       [conf, decoderConf, version = built->version](
                           const utils::httpbatch::PreprocessRecordParams& p) {
                         return preprocessRecord(conf, decoderConf, version, p.Record, p.Encoder);
                       },
                   .Calls = {.BuildHTTPClient = utils::httpoutput::TLSClients(conf, requestTimeout),
                             .BuildHealthCheck = buildCreateHealthCheck(conf),
                             .PerformHealthCheck = search::performHealthCheck,
                             .BuildRequest = createBuildRequest(conf),
                             .PerformRequest = performRequest}},
      .Context = {.RecordStreamIn = std::move(recordStreamIn),
                  .Logger = logger,
                  .Clock = &clock,
                  .RequestTimeout = requestTimeout},
  });
}

}  // namespace ostrel::outputs::elasticsearch
