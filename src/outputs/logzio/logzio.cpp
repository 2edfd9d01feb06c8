/*
 * Turns records into JSON documents and supplies the functions the shared HTTP framework calls to
 * build clients, build requests and send them. A record goes through prepareRecord first and
 * appendPrepared second, because the second step reads the "@timestamp" the first one sets. That
 * pair runs on a copy in createPreprocessRecord and in place, over a whole delivery, in
 * Pool::Preparer. New hands the functions to HTTPOutput, and each of them captures the settings it
 * needs by value. Errors that may quote the request's URL pass through Without before they leave.
 */
#include "outputs/logzio/logzio.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "outputs/schemamap/schemamap.h"
#include "outputs/utils/ecs.h"
#include "outputs/utils/jsonenc/jsonenc.h"
#include "outputs/utils/preprocess.h"
#include "utils/http/transport.h"
#include "utils/maputils/maputils.h"

namespace ostrel::outputs::logzio {
namespace {

namespace logger = ostrel::logger;
namespace jsonenc = utils::jsonenc;
using record::Record;
using record::Value;

constexpr record::Key kTimestamp = "@timestamp";

// `text` with every occurrence of `secret` cut out.
std::string Without(std::string text, std::string_view secret) {
  // An empty string is found at every position and erases nothing, so without this return the loop
  // below would never end.
  if (secret.empty()) return text;
  // After a cut the rest of the text has moved down to `at`, so the search goes on from there and
  // not from beyond it; two secrets in a row are both removed.
  for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at)) {
    text.erase(at, secret.size());
  }
  return text;
}

// The ECS view when asked, then the record time under "@timestamp", which
// nests as a member of the document's top level. The time is taken before
// any key moves.
void prepareRecord(Record& record, const Conf& conf,
                   const outputs::schemamap::SchemaMaps* ecsMap) {
  const uint64_t t = utils::ExtractTimestampFromRecord(record, conf.TimestampSource);
  // A null map means ECS is off and the record keeps its own names.
  if (ecsMap != nullptr) {
    ::ostrel::utils::maputils::UpdateStr(record, utils::ECSAttrs());
    outputs::schemamap::ApplySchemaMaps(*ecsMap, record);
  }
  // Set after the maps have run, so they never see this key.
  record.Set(kTimestamp, t);
}

// The document of a record prepared as above.
std::expected<void, std::string> appendPrepared(std::string& out, const Record& record,
                                                jsonenc::RecordEncoder& encoder) {
  // Kept to tell whether this call wrote anything: a line feed that was already at the end of
  // `out` must stay.
  const size_t at = out.size();
  auto encoded = encoder.Append(out, record, jsonenc::Format::kCompact);
  // Only a clash of keys gets a second try; an infinite number, for example, fails at once with
  // the encoder's text. The second try appends to the same `out`, so it relies on a failed Append
  // leaving nothing behind.
  if (!encoded && encoded.error().kind == jsonenc::ErrorKind::kUnfold) {
    // The record's own keys may clash with "@timestamp" ("@timestamp.x"):
    // the time then replaces whatever they unfold into, as it does in the
    // nested document of the other search outputs.
    Record bare = record;
    // Copied out before the key is erased, as Get returns a pointer. It is not checked for null
    // because prepareRecord has set the key.
    const Value t = *bare.Get(kTimestamp);
    bare.Erase(kTimestamp);
    auto nested = ::ostrel::utils::maputils::DotMapToNest(bare);
    // A clash among the other keys, such as "ruzu.a" beside "ruzu.a.b", is still an error here.
    if (!nested) return std::unexpected(std::move(nested.error()));
    (*nested)[std::string(kTimestamp)] = jsonenc::NestedValue{t};
    encoded = jsonenc::AppendNested(out, *nested, jsonenc::Format::kCompact);
  }
  if (!encoded) return std::unexpected(std::move(encoded.error().text));
  // Documents are joined by the batch's own separator.
  if (out.size() > at && out.back() == '\n') out.pop_back();
  return {};
}

// The pointer is borrowed and Pool::Preparer keeps it in its function, so it must refer to a map
// that outlives that function.
const outputs::schemamap::SchemaMaps* ECSMapOf(const Conf& conf) {
  return conf.ECSEnabled ? &utils::SharedECSMap(conf.TimestampPrecision) : nullptr;
}

// Go-style duration text of a count of milliseconds, as the setting names
// it, checked to fit a count of nanoseconds.
std::expected<std::chrono::milliseconds, std::string> ParseTimeout(int64_t ms) {
  // The largest count of milliseconds whose nanoseconds fit in 64 bits: 9223372036854 passes and
  // 9223372036855 is refused. The check below applies the same bound to negative counts.
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max() / 1000000;
  if (ms > kMax || ms < -kMax) {
    return std::unexpected("time: invalid duration \"" + std::to_string(ms) + "ms\"");
  }
  return std::chrono::milliseconds(ms);
}

}  // namespace

// Looks the ECS map up for each record, while Pool::Preparer does so once for all its deliveries.
std::expected<void, std::string> appendDocument(std::string& out, Record& record,
                                                const Conf& conf,
                                                jsonenc::RecordEncoder& encoder) {
  prepareRecord(record, conf, ECSMapOf(conf));
  return appendPrepared(out, record, encoder);
}

utils::httpbatch::PreprocessRecordFn createPreprocessRecord(const Conf& conf) {
  // The settings are copied into the function, which may therefore outlive the caller's Conf.
  return [conf](const utils::httpbatch::PreprocessRecordParams& p)
             -> std::expected<std::string, std::string> {
    Record record = p.Record;
    std::string document;
    auto appended = appendDocument(document, record, conf, p.Encoder);
    if (!appended) return std::unexpected(std::move(appended.error()));
    return document;
  };
}

roundrobin::BuildRequestFn createBuildRequest(const Conf& conf) {
  return [scheme = std::string(conf.TLSEnable ? "https" : "http"),
          token = conf.Token](const roundrobin::BuildRequestParams& p)
             -> std::expected<ostrel::utils::http::Request, std::string> {
    auto request = ostrel::utils::http::NewRequest(
        "POST", scheme + "://" + p.Address + "?token=" + token, p.Body);
    // The error can quote the URL, which holds the token.
    if (!request) {
      return std::unexpected("failed creating a new request - " + Without(request.error(), token));
    }
    return request;
  };
}

roundrobin::BuildHTTPClientFn createBuildHTTPClient(const Conf& conf) {
  return [tls = conf.TLSEnable, timeout = conf.Timeout]()
             -> std::expected<std::shared_ptr<ostrel::utils::http::HTTPClient>, std::string> {
    auto builder = ostrel::utils::http::TransportBuilder::New(tls, false, "", "", "", "");
    if (!builder) return std::unexpected(std::move(builder.error()));
    auto transport = builder->Build();
    if (!transport) return std::unexpected(std::move(transport.error()));
    // Checked when a client is built, so a timeout that does not fit is an error of this
    // function's result and not of New.
    auto limit = ParseTimeout(timeout);
    if (!limit) return std::unexpected(std::move(limit.error()));
    return std::make_shared<ostrel::utils::http::CurlClient>(std::move(*transport), *limit);
  };
}

std::expected<ostrel::utils::http::Response, std::string> performRequest(
    const roundrobin::PerformRequestParams& p, std::string_view token) {
  // An answer of any status counts as a success here, so a 503 is printed and returned too. Only a
  // request that got no answer leaves early, with nothing printed.
  auto response = p.HTTPClient->Do(p.HTTPRequest);
  if (!response) return std::unexpected(Without(std::move(response.error()), token));
  std::string line;
  // Body and line feed are joined first because two separate writes would let another worker's
  // output fall between them. An empty body gives an empty line.
  line.reserve(response->body.size() + 1);
  line.append(response->body).push_back('\n');
  logger::WriteStdout(line);
  return response;
}

// `log` and `clock` are kept as plain pointers, so both must outlive the output.
std::unique_ptr<HTTPOutput> New(const Conf& conf, std::shared_ptr<OutputQueue> recordStreamIn,
                                const logger::Logger* log,
                                const ostrel::utils::clock::Clock& clock,
                                std::chrono::milliseconds requestTimeout) {
  // The setting bounds each attempt, and a timed-out attempt is tried again
  // while the request's deadline lasts.
  const auto deadline = std::max(requestTimeout, std::chrono::milliseconds(conf.Timeout));
  // A Timeout of 60000 with a requestTimeout of 30000 ms gives a deadline of 60000 ms, so one full
  // attempt fits. A PoolSize of 0 is counted as 1 for the batch settings.
  return HTTPOutput::New({
      .Origin = kOrigin,
      .Batch = utils::httpoutput::BatchSettingsOf(conf, std::max<int64_t>(conf.PoolSize, 1)),
      .Protocol = {.PreprocessRecord = createPreprocessRecord(conf),
                   .Calls = {.BuildHTTPClient = createBuildHTTPClient(conf),
                             .BuildRequest = createBuildRequest(conf),
                             .PerformRequest =
                                 [token = conf.Token](const roundrobin::PerformRequestParams& p) {
                                   // The function owns its token, so the view passed on stays
                                   // valid for the whole call.
                                   return performRequest(p, token);
                                 }},
                   .Prepend = "\n"},
      .Context = {.RecordStreamIn = std::move(recordStreamIn),
                  .Logger = log,
                  .Clock = &clock,
                  .RequestTimeout = deadline},
  });
}

Prepare Pool::Preparer(std::shared_ptr<const Conf> conf) {
  // Read before `conf` is moved into the function below. The function then shares ownership of the
  // settings.
  const auto* ecsMap = ECSMapOf(*conf);
  return [conf = std::move(conf), ecsMap,
          documents = utils::httpbatch::Preparer(utils::httpbatch::AppendRecordFn(appendPrepared))](
             Delivery& delivery, WriterScratch& scratch) {
    // A delivery may come without a batch, and then there is nothing to prepare.
    if (delivery.batch) {
      for (Record& record : *delivery.batch) prepareRecord(record, *conf, ecsMap);
    }
    // Must follow the loop: appendPrepared expects "@timestamp" in each record and reads it
    // unchecked when keys clash.
    documents(delivery, scratch);
  };
}

}  // namespace ostrel::outputs::logzio
