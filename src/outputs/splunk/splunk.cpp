/*
 * Turns records into event envelopes and supplies the calls with which the shared HTTP output
 * probes an endpoint and posts batches to it. Envelopes can be made at three points: one record at
 * a time, in the writers' preparation, or in the decoders; all three end in appendEnvelope, so the
 * bytes agree. When CIM is on, the field names must be rewritten before the envelope is encoded.
 * Event posts and health checks share buildRequest and differ only in their body.
 */
#include "outputs/splunk/splunk.h"

#include "logger/logger.h"
#include "outputs/splunk/cim.h"
#include "outputs/utils/jsonenc/jsonenc.h"

namespace ostrel::outputs::splunk {
namespace {

namespace logger = ostrel::logger;
using record::Record;

// The request of one batch (or, empty, of a health check).
std::expected<ostrel::utils::http::Request, std::string> buildRequest(
    const std::string& scheme, const std::string& authorization, const std::string& address,
    std::shared_ptr<const std::string> body) {
  constexpr std::string_view kPath = "/services/collector";
  std::string url;
  url.reserve(scheme.size() + 3 + address.size() + kPath.size());
  url.append(scheme).append("://").append(address).append(kPath);
  auto request = ostrel::utils::http::NewRequest("POST", std::move(url), std::move(body));
  if (!request) return std::unexpected("failed creating a new request - " + request.error());
  request->AddHeader("Authorization", authorization);
  return request;
}

}  // namespace

// Only the opening text is given here; the brace that closes the envelope is added by
// AppendWrappedRecord.
std::expected<void, std::string> appendEnvelope(std::string& out, const Record& record,
                                                utils::jsonenc::RecordEncoder& encoder) {
  return utils::httpbatch::AppendWrappedRecord(out, "{\"event\":", record, encoder);
}

utils::httpbatch::PreprocessRecordFn createPreprocessRecord(
    const Conf& conf, const decoder::nflow::Conf& decoderConf) {
  std::optional<CIMMapping> cim;
  // The mapping stays empty when CIM is off. The returned function captures it by value and so
  // does not refer to either settings object later.
  if (conf.CIMEnable) cim.emplace(decoderConf.TimestampPrecision);
  return [cim](const utils::httpbatch::PreprocessRecordParams& p)
             -> std::expected<std::string, std::string> {
    std::string envelope;
    std::expected<void, std::string> appended;
    if (cim) {
      // Apply changes the record it is given, so it works on a copy; p.Record may be shared with
      // other readers.
      Record mapped = p.Record;
      cim->Apply(mapped);
      appended = appendEnvelope(envelope, mapped, p.Encoder);
    } else {
      appended = appendEnvelope(envelope, p.Record, p.Encoder);
    }
    if (!appended) return std::unexpected(std::move(appended.error()));
    return envelope;
  };
}

roundrobin::BuildRequestFn createBuildRequest(const Conf& conf) {
  // Scheme and authorization are worked out once and owned by the function, so conf may go away
  // after this call, and later changes to it have no effect on requests.
  return [scheme = std::string(conf.TLSEnable ? "https" : "http"),
          authorization = "Splunk " + conf.HECToken](const roundrobin::BuildRequestParams& p) {
    return buildRequest(scheme, authorization, p.Address, p.Body);
  };
}

roundrobin::BuildHealthCheckFn buildCreateHealthCheck(const Conf& conf) {
  // All probes of this function share one empty string as their body, so a check allocates no new
  // one.
  return [scheme = std::string(conf.TLSEnable ? "https" : "http"),
          authorization = "Splunk " + conf.HECToken, empty = std::make_shared<const std::string>()](
             const roundrobin::BuildHealthCheckParams& p) {
    return buildRequest(scheme, authorization, p.Address, empty);
  };
}

std::optional<std::string> performHealthCheck(const roundrobin::PerformHealthCheckParams& p) {
  auto response = p.HTTPClient->Do(p.HTTPRequest);
  // A transport failure is passed on with its own text; only an answer that did arrive is compared
  // below.
  if (!response) return std::move(response.error());
  if (response->body != kNoDataAnswer) {
    return "unexpected healthcheck response body - " + response->body;
  }
  return std::nullopt;
}

roundrobin::BuildHTTPClientFn createBuildHTTPClient(const Conf& conf,
                                                    std::chrono::milliseconds requestTimeout) {
  return utils::httpoutput::TLSClients(conf, requestTimeout);
}

std::unique_ptr<HTTPOutput> New(std::shared_ptr<OutputQueue> recordStreamIn, const Conf& conf,
                                const decoder::nflow::Conf& decoderConf, int64_t workers,
                                const ostrel::utils::clock::Clock& clock,
                                std::chrono::milliseconds requestTimeout) {
  // The clock is handed over by address, so the caller must keep it alive for as long as the
  // output runs.
  return HTTPOutput::New({
      .Origin = kOrigin,
      .Batch = utils::httpoutput::BatchSettingsOf(conf, workers),
      .Protocol = {.PreprocessRecord = createPreprocessRecord(conf, decoderConf),
                   .Calls = {.BuildHTTPClient = createBuildHTTPClient(conf, requestTimeout),
                             .BuildHealthCheck = buildCreateHealthCheck(conf),
                             .PerformHealthCheck = performHealthCheck,
                             .BuildRequest = createBuildRequest(conf),
                             .PerformRequest = roundrobin::LoggingPerformRequest("Splunk")}},
      .Context = {.RecordStreamIn = std::move(recordStreamIn),
                  .Logger = &logger::L(),
                  .Clock = &clock,
                  .RequestTimeout = requestTimeout},
  });
}

Prepare Pool::Preparer(const Conf& conf, const decoder::nflow::Conf& decoderConf) {
  // The envelope step is complete by itself and is returned unwrapped when CIM is off, which
  // spares each delivery a second call.
  Prepare envelopes = utils::httpbatch::Preparer(utils::httpbatch::AppendRecordFn(appendEnvelope));
  if (!conf.CIMEnable) return envelopes;
  return [envelopes = std::move(envelopes),
          cim = CIMMapping(decoderConf.TimestampPrecision)](Delivery& delivery,
                                                            WriterScratch& scratch) {
    // A delivery may come without a batch; the rewrite is then skipped, but the envelope step
    // still gets the delivery.
    if (delivery.batch) {
      for (Record& record : *delivery.batch) cim.Apply(record);
    }
    envelopes(delivery, scratch);
  };
}

record::BatchEncoder Pool::EncoderAtDecode(const Conf& conf,
                                           const decoder::nflow::Conf& decoderConf) {
  record::BatchEncoder envelopes =
      utils::httpbatch::EntriesAtDecode(utils::httpbatch::AppendRecordFn(appendEnvelope));
  if (!conf.CIMEnable) return envelopes;
  // Same order as in Preparer: rewrite first, then encode, or the envelopes would carry the old
  // names. The lambda is mutable so that the encoder it holds can be called as a non-const object.
  return [envelopes = std::move(envelopes),
          cim = CIMMapping(decoderConf.TimestampPrecision)](record::DecodedBatch& batch) mutable {
    for (Record& record : batch.records) cim.Apply(record);
    envelopes(batch);
  };
}

}  // namespace ostrel::outputs::splunk
