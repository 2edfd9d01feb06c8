#pragma once

// The Splunk HTTP Event Collector output: every record as an
// {"event": record} envelope (in CIM field names when asked), envelopes
// written back to back into batches, each batch posted to
// "/services/collector" of the next live endpoint with "Splunk <token>" as
// its Authorization header. An endpoint is used once it gives the
// collector's exact answer to an empty event post.

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "decoder/nflow/conf.h"
#include "outputs/splunk/conf.h"
#include "outputs/utils/delivery/delivery.h"
#include "outputs/utils/httpoutput/httpoutput.h"
#include "utils/clock/clock.h"

namespace ostrel::outputs::splunk {

using utils::httpoutput::HTTPOutput;
namespace roundrobin = utils::httproundrobin;

inline constexpr const char* kOrigin = "Splunk";
// What a healthy collector answers to a post without events, byte for byte.
inline constexpr std::string_view kNoDataAnswer = R"({"text":"No data","code":5})";

// {"event":<the record as a flat JSON object>} appended to `out`, with no
// separator; on failure ("failed to marshal json - ...") `out` is left as it
// was. The record is encoded as it is.
std::expected<void, std::string> appendEnvelope(std::string& out,
                                                const record::Record& record,
                                                utils::jsonenc::RecordEncoder& encoder);

// The record encoder: the envelope of the record, rewritten to CIM names
// first when conf.CIMEnable (on a copy: the record itself is not changed).
utils::httpbatch::PreprocessRecordFn createPreprocessRecord(
    const Conf& conf, const decoder::nflow::Conf& decoderConf);
// POST <scheme>://<address>/services/collector with the batch and the token.
roundrobin::BuildRequestFn createBuildRequest(const Conf& conf);
// The same request with an empty body.
roundrobin::BuildHealthCheckFn buildCreateHealthCheck(const Conf& conf);
// No error when the answer's body is exactly kNoDataAnswer, whatever its status.
std::optional<std::string> performHealthCheck(const roundrobin::PerformHealthCheckParams& p);
std::expected<ostrel::utils::http::Response, std::string> performRequest(
    const roundrobin::PerformRequestParams& p);
// Clients over a transport of the TLS settings, without a client certificate.
roundrobin::BuildHTTPClientFn createBuildHTTPClient(
    const Conf& conf,
    std::chrono::milliseconds requestTimeout = ostrel::utils::http::kRequestTimeout);

// One output instance on the Splunk record queue with `workers` connection
// workers (conf.PoolSize, or W when that is 0); never fails.
// Every request, health checks included, ends within `requestTimeout`.
std::unique_ptr<HTTPOutput> New(
    std::shared_ptr<OutputQueue> recordStreamIn, const Conf& conf,
    const decoder::nflow::Conf& decoderConf, int64_t workers,
    const ostrel::utils::clock::Clock& clock = ostrel::utils::clock::System(),
    std::chrono::milliseconds requestTimeout = ostrel::utils::http::kRequestTimeout);

class Pool : public utils::httpoutput::InstancePool {
 public:
  // `size`: conf.PoolSize when above 0, else W; it is also each instance's
  // worker count.
  Pool(std::shared_ptr<const Conf> conf, std::shared_ptr<const decoder::nflow::Conf> decoderConf,
       int64_t size, std::shared_ptr<OutputQueue> recordStreamIn,
       const ostrel::utils::clock::Clock& clock = ostrel::utils::clock::System())
      : InstancePool(size, [conf = std::move(conf), decoderConf = std::move(decoderConf), size,
                            in = std::move(recordStreamIn), &clock] {
          return New(in, *conf, *decoderConf, size, clock);
        }) {}

  // What the writers do for the output before the hand-over: the CIM
  // rewrite, in place, and the envelopes. The records it is given must be
  // this output's alone, as the writers' copies are.
  static Prepare Preparer(const Conf& conf, const decoder::nflow::Conf& decoderConf);
  // The same work done by the decoders, where the records were decoded, for
  // an output that is the only one to take records.
  static record::BatchEncoder EncoderAtDecode(const Conf& conf,
                                              const decoder::nflow::Conf& decoderConf);
};

}  // namespace ostrel::outputs::splunk
