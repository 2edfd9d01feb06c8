/*
 * Assembles the Cribl output from the shared HTTP batching parts, adding the record's wrapping and
 * the request's address and token. appendRecord is the one place that makes a line:
 * preprocessRecord calls it here, and Pool gives it to the writers and the decoders, so their
 * lines agree. New passes these functions to HTTPOutput together with the queue, the clock and the
 * timeout.
 */
#include "outputs/cribl/cribl.h"

#include "logger/logger.h"
#include "outputs/utils/jsonenc/jsonenc.h"

namespace ostrel::outputs::cribl {
namespace {

namespace logger = ostrel::logger;
namespace roundrobin = utils::httproundrobin;

roundrobin::BuildRequestFn createBuildRequest(const Conf& conf) {
  return [scheme = std::string(conf.TLSEnable ? "https" : "http"),
          token = conf.Token](const roundrobin::BuildRequestParams& p)
             -> std::expected<ostrel::utils::http::Request, std::string> {
    auto request = ostrel::utils::http::NewRequest(
        "POST", scheme + "://" + p.Address + "/cribl/_bulk", p.Body);
    if (!request) return std::unexpected("failed creating a new request - " + request.error());
    // The token is the whole header value; no "Bearer" or other prefix is added.
    request->AddHeader("Authorization", token);
    return request;
  };
}

}  // namespace

std::expected<void, std::string> appendRecord(std::string& out, const record::Record& record,
                                              utils::jsonenc::RecordEncoder& encoder) {
  // Only the opening of the wrapper is given here; the helper adds the record and the closing
  // brace.
  return utils::httpbatch::AppendWrappedRecord(out, "{\"_raw\":", record, encoder);
}

std::expected<std::string, std::string> preprocessRecord(
    const utils::httpbatch::PreprocessRecordParams& params) {
  std::string line;
  auto appended = appendRecord(line, params.Record, params.Encoder);
  if (!appended) return std::unexpected(std::move(appended.error()));
  return line;
}

// The clock is passed on by address, so it must outlive the returned output.
std::unique_ptr<HTTPOutput> New(const Conf& conf, std::shared_ptr<OutputQueue> recordStreamIn,
                                const ostrel::utils::clock::Clock& clock,
                                std::chrono::milliseconds requestTimeout) {
  return HTTPOutput::New({
      .Origin = kOrigin,
      .Batch = utils::httpoutput::BatchSettingsOf(conf),
      .Protocol = {.PreprocessRecord = preprocessRecord,
                   .Calls = {.BuildHTTPClient = utils::httpoutput::TLSClients(conf, requestTimeout),
                             .BuildRequest = createBuildRequest(conf),
                             .PerformRequest = roundrobin::LoggingPerformRequest("Cribl")},
                   .Prepend = "\n"},
      .Context = {.RecordStreamIn = std::move(recordStreamIn),
                  .Logger = &logger::L(),
                  .Clock = &clock,
                  .RequestTimeout = requestTimeout},
  });
}

}  // namespace ostrel::outputs::cribl
