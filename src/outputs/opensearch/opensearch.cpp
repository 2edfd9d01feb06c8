/*
 * Connects the batched HTTP framework to the bulk API of OpenSearch. New sets the order: it makes
 * a client, builds and possibly installs the index template, then creates the function that
 * encodes one record under the template's version. That one function serves the writers through
 * Preparer and the batcher for records that arrive without an entry, while EncoderAtDecode makes
 * an equal one for the decoders, so the three paths give the same bytes. The request builders are
 * closures over copies of the settings, so none of them needs the Conf after New returns.
 */
#include "outputs/opensearch/opensearch.h"

#include <algorithm>

#include "outputs/search/bulkrequest.h"
#include "outputs/search/indexname.h"
#include "outputs/search/indextemplate.h"
#include "outputs/search/templatemanager.h"
#include "outputs/utils/jsonenc/jsonenc.h"
#include "outputs/utils/preprocess.h"
#include "utils/http/auth.h"
#include "utils/jsonescape/jsonescape.h"

namespace ostrel::outputs::opensearch {
namespace {

namespace logger = ostrel::logger;
using record::Record;

// Cuts white space at both ends and keeps it inside: " a b " becomes "a b". Text of white space
// alone gives an empty string, and past that check the second search must find a character.
std::string Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n\f\v");
  if (first == std::string_view::npos) return "";
  const size_t last = text.find_last_not_of(" \t\r\n\f\v");
  return std::string(text.substr(first, last - first + 1));
}

// The text between the quotes of `text` as a JSON string.
std::string JSONInner(std::string_view text) {
  // The escaped form has a quote at each end, hence the start at 1 and the length less 2. For
  // example lab"1 is quoted to 8 characters, of which the 6 in lab\"1 are returned.
  std::string quoted;
  ::ostrel::utils::jsonescape::AppendQuoted(quoted, text,
                                            ::ostrel::utils::jsonescape::Style::kRecord);
  return quoted.substr(1, quoted.size() - 2);
}

// The template document of the settings and its version.
auto BuildTemplate(const Conf& conf) {
  return search::BuildIndexTemplate(
      conf.ECSEnable, conf.IndexTemplateShards, conf.IndexTemplateReplicas,
      conf.IndexTemplateRefreshInterval, conf.IndexTemplateCodec, conf.IndexTemplatePipelineDefault,
      conf.IndexTemplatePipelineFinal, "", conf.IndexTemplateISMPolicy);
}

}  // namespace

std::expected<std::string, std::string> handleIndexTemplate(
    const Conf& conf, const logger::Logger* logger,
    std::shared_ptr<ostrel::utils::http::HTTPClient> client,
    const std::vector<std::string>& addresses, const ostrel::utils::clock::Clock& clock) {
  // Built even when templates are off: its version names the indices.
  auto built = BuildTemplate(conf);
  // A document that cannot be built ends the start here, before the manager exists and so before
  // any request.
  if (!built) return std::unexpected(std::move(built.error()));
  if (conf.IndexTemplateEnable) {
    const auto manager = search::TemplateManager::NewTemplateManager(kOrigin, std::move(client),
                                                                     logger, clock);
    auto failed = manager.InsertIndexTemplate(search::InsertIndexTemplateParams{
        .Address = addresses.empty() ? std::string() : Trim(addresses.front()),
        .IndexTemplate = built->document,
        .TLSEnable = conf.TLSEnable,
        .ShouldOverwrite = conf.IndexTemplateOverwrite,
        .Username = conf.Username,
        .Password = conf.Password,
        .ECSEnable = conf.ECSEnable,
        .IndexTemplateVersion = built->version,
    });
    // The insert reports failure by returning a value, so an empty result means the template is
    // in.
    if (failed) return std::unexpected(std::move(*failed));
  }
  // Moved out only now, because the insert above still reads the version.
  return std::move(built->version);
}

utils::httpbatch::AppendRecordFn createPreprocessRecord(const Conf& conf,
                                                        const decoder::nflow::Conf& decoderConf,
                                                        std::string version) {
  // The unit is parsed and the suffix escaped once here, not for each record. The suffix has to be
  // escaped because it is written straight between the quotes of the action line. Everything is
  // captured by value, so the function may outlive both settings objects.
  return [unit = ::ostrel::utils::timeutils::ParseUnit(decoderConf.TimestampPrecision),
          precision = decoderConf.TimestampPrecision, version = std::move(version),
          suffix = JSONInner(conf.IndexSuffix), ecs = conf.ECSEnable,
          source = conf.TimestampSource, period = conf.IndexPeriod](
             std::string& out, const Record& record,
             utils::jsonenc::RecordEncoder& encoder) -> std::expected<void, std::string> {
    // `out` may already hold the entries of earlier records, so the place where this one starts is
    // kept for the rollback.
    const size_t at = out.size();
    // The same time picks the dated index and goes into the document, so the two cannot disagree
    // about the day.
    const uint64_t t = utils::ExtractTimestampFromRecord(record, source);
    out.append("{\"index\":{\"_index\":\"");
    search::AppendName(out, unit, t, version, ecs, suffix, period);
    out.append("\"}}\n");
    auto appended = utils::AppendSharedDocument(out, encoder, record, t, ecs, precision);
    if (!appended) {
      // The action line is already written when the document fails. Left in place, it would take
      // the next entry's action line for its document, as the bulk format pairs the lines.
      out.resize(at);
      // An unfold error keeps its own text; other kinds get the marshal prefix.
      if (appended.error().kind == utils::jsonenc::ErrorKind::kUnfold) {
        return std::unexpected(std::move(appended.error().text));
      }
      return std::unexpected("failed to marshal json - " + appended.error().text);
    }
    return {};
  };
}

roundrobin::BuildRequestFn createBuildRequest(const Conf& conf) {
  // The header value is computed once and captured by value, so each request only copies it in.
  return [tls = conf.TLSEnable,
          authorization = ostrel::utils::http::BasicAuthorization(conf.Username, conf.Password)](
             const roundrobin::BuildRequestParams& p)
             -> std::expected<ostrel::utils::http::Request, std::string> {
    const std::string url = utils::AddURIScheme(tls, p.Address + "/_bulk");
    auto request = ostrel::utils::http::NewRequest("POST", url, p.Body);
    if (!request) {
      return std::unexpected("failed creating a new request - " + request.error());
    }
    request->AddHeader("Content-Type", "application/json");
    request->AddHeader("Authorization", authorization);
    // The limit on the answer is derived from the batch being sent, since a bulk answer reports on
    // each item and grows with their number.
    request->maxBody = search::BulkAnswerBound(p.Body.get());
    return request;
  };
}

roundrobin::BuildHealthCheckFn buildCreateHealthCheck(const Conf& conf) {
  return [tls = conf.TLSEnable,
          authorization = ostrel::utils::http::BasicAuthorization(conf.Username, conf.Password)](
             const roundrobin::BuildHealthCheckParams& p)
             -> std::expected<ostrel::utils::http::Request, std::string> {
    const std::string url = utils::AddURIScheme(tls, p.Address);
    auto request = ostrel::utils::http::NewRequest("GET", url);
    if (!request) {
      return std::unexpected("failed creating a new request - " + request.error());
    }
    request->AddHeader("Content-Type", "application/json");
    request->AddHeader("Authorization", authorization);
    return request;
  };
}

std::expected<ostrel::utils::http::Response, std::string> performRequest(
    const roundrobin::PerformRequestParams& p) {
  return search::PerformBulkRequest(
      p, {.label = "OpenSearch",
          .failedItem = "OpenSearch Output: failed to index an item during a bulk index request",
          .code = "opensearch/bulk-item-failure"});
}

// Hands over a copy of the function New made, so the writers' entries match those the batcher
// makes itself.
Prepare OpenSearch::Preparer() const { return utils::httpbatch::Preparer(append_); }

record::BatchEncoder EncoderAtDecode(const Conf& conf, const decoder::nflow::Conf& decoderConf) {
  // The version is the one the start reads from the same document.
  auto built = BuildTemplate(conf);
  // An empty encoder stands for no early encoding. New builds the template from the same settings
  // and reports this error itself.
  if (!built) return {};
  return utils::httpbatch::EntriesAtDecode(
      createPreprocessRecord(conf, decoderConf, std::move(built->version)));
}

std::expected<std::unique_ptr<OpenSearch>, std::string> New(
    std::shared_ptr<OutputQueue> recordStreamIn, const Conf& conf,
    const decoder::nflow::Conf& decoderConf, const logger::Logger* logger, const ostrel::utils::clock::Clock& clock,
    std::chrono::milliseconds requestTimeout) {
  const std::vector<std::string> addresses = search::Split(conf.Addresses, ',');
  roundrobin::BuildHTTPClientFn buildClient = utils::httpoutput::TLSClients(conf, requestTimeout);
  // The first client serves the template alone. Building it ahead of the template means unusable
  // TLS settings stop the start before any request; the builder itself is moved into the framework
  // further down.
  auto client = buildClient();
  if (!client) return std::unexpected(std::move(client.error()));
  auto version = handleIndexTemplate(conf, logger, std::move(*client), addresses, clock);
  if (!version) return std::unexpected(std::move(version.error()));

  // The version is copied here because the constructor call at the end still needs it.
  utils::httpbatch::AppendRecordFn append = createPreprocessRecord(conf, decoderConf, *version);
  auto framework = HTTPOutput::New({
      .Origin = kOrigin,
      .Batch = utils::httpoutput::BatchSettingsOf(conf),
      .Protocol = {
          // Records that reach a batcher unprepared are encoded there.
          .PreprocessRecord = [append](const utils::httpbatch::PreprocessRecordParams& p)
              -> std::expected<std::string, std::string> {
            // Each call fills a fresh string, so a failed record returns its error and no partial
            // text.
            std::string entry;
            if (auto appended = append(entry, p.Record, p.Encoder); !appended) {
              return std::unexpected(std::move(appended.error()));
            }
            return entry;
          },
          .Calls = {.BuildHTTPClient = std::move(buildClient),
                    .BuildHealthCheck = buildCreateHealthCheck(conf),
                    .PerformHealthCheck = search::performHealthCheck,
                    .BuildRequest = createBuildRequest(conf),
                    .PerformRequest = performRequest},
      },
      .Context = {.RecordStreamIn = std::move(recordStreamIn),
                  .Logger = logger,
                  .Clock = &clock,
                  .RequestTimeout = requestTimeout},
  });
  // The framework's closure holds its own copy of `append`, so moving this one into the output
  // leaves the batcher's path intact.
  return std::make_unique<OpenSearch>(std::move(framework), std::move(append), std::move(*version));
}

}  // namespace ostrel::outputs::opensearch
