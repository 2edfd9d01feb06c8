#pragma once

// The OpenSearch output, on the batched HTTP framework: at construction
// the index template goes in (on the first address), which also gives the
// schema version the index names carry; then every record becomes an
// action line naming its dated index and its document, batches of them are
// posted to "/_bulk" of every address in turn, and each address is
// health-checked. Every request carries the configured Basic
// authentication.

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "decoder/nflow/conf.h"
#include "logger/logger.h"
#include "outputs/opensearch/conf.h"
#include "outputs/search/health.h"
#include "outputs/utils/delivery/delivery.h"
#include "outputs/utils/httpoutput/httpoutput.h"
#include "record/batch.h"
#include "record/record.h"
#include "utils/clock/clock.h"

namespace ostrel::outputs::opensearch {

using utils::httpoutput::HTTPOutput;
using utils::httpoutput::Outputter;
namespace roundrobin = utils::httproundrobin;

inline constexpr const char* kOrigin = "OpenSearch";

class OpenSearch : public Outputter {
 public:
  OpenSearch(std::unique_ptr<HTTPOutput> output, utils::httpbatch::AppendRecordFn append,
             std::string version)
      : output_(std::move(output)), append_(std::move(append)), version_(std::move(version)) {}

  // Logs "OpenSearch Output: running" and starts the framework's tasks.
  void Run() override { output_->Run(); }
  // The entries of a delivery's records, made on the writers' threads.
  Prepare Preparer() const;
  // The schema version read from the template document.
  const std::string& version() const { return version_; }
  const HTTPOutput& framework() const { return *output_; }

 private:
  std::unique_ptr<HTTPOutput> output_;
  utils::httpbatch::AppendRecordFn append_;
  std::string version_;
};

// Builds the template document, installs it when templates are on (this
// can take two minutes of tries), and builds the framework output with
// conf.PoolSize sending workers. Every wait is on `clock`, which outlives
// the output; every request, the template's and the health checks
// included, ends within `requestTimeout`.
std::expected<std::unique_ptr<OpenSearch>, std::string> New(
    std::shared_ptr<OutputQueue> recordStreamIn, const Conf& conf,
    const decoder::nflow::Conf& decoderConf, const logger::Logger* logger,
    const ostrel::utils::clock::Clock& clock = ostrel::utils::clock::System(),
    std::chrono::milliseconds requestTimeout = ostrel::utils::http::kRequestTimeout);

// The schema version; the template installed on the first of `addresses`
// (white space around it removed) when conf.IndexTemplateEnable.
std::expected<std::string, std::string> handleIndexTemplate(
    const Conf& conf, const logger::Logger* logger,
    std::shared_ptr<ostrel::utils::http::HTTPClient> client,
    const std::vector<std::string>& addresses,
    const ostrel::utils::clock::Clock& clock = ostrel::utils::clock::System());

// Appends a record's entry: {"index":{"_index":"<name>"}}, a line feed, the
// document and a line feed; the record itself is left as it is. On error
// `out` is left as it was.
utils::httpbatch::AppendRecordFn createPreprocessRecord(const Conf& conf,
                                                        const decoder::nflow::Conf& decoderConf,
                                                        std::string version);
// The same entries made by the decoders, for the output alone; none when
// the template cannot be built (the output does not start then).
record::BatchEncoder EncoderAtDecode(const Conf& conf, const decoder::nflow::Conf& decoderConf);
// POST <scheme>://<address>/_bulk with the batch.
roundrobin::BuildRequestFn createBuildRequest(const Conf& conf);
// GET <scheme>://<address>.
roundrobin::BuildHealthCheckFn buildCreateHealthCheck(const Conf& conf);
// Healthy on a 200 answer; otherwise "unexpected healthcheck status code - "
// and the answer's body.
using search::performHealthCheck;
// Sends a bulk request; the items a 2xx answer reports as refused are
// logged at error with their type and reason.
std::expected<ostrel::utils::http::Response, std::string> performRequest(
    const roundrobin::PerformRequestParams& p);

}  // namespace ostrel::outputs::opensearch
