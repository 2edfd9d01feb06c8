#pragma once

// The hosted log service output: every record as the nested document the
// search stores index (optional ECS names, "@timestamp"), documents joined
// by newlines into batches, each batch posted to
// "<scheme>://<address>?token=<token>" of every address in turn. Every
// answer's body is printed on standard output, one line per answer.

#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "logger/logger.h"
#include "outputs/logzio/conf.h"
#include "outputs/utils/delivery/delivery.h"
#include "outputs/utils/httpoutput/httpoutput.h"
#include "utils/clock/clock.h"

namespace ostrel::outputs::logzio {

using utils::httpoutput::HTTPOutput;
namespace roundrobin = utils::httproundrobin;

inline constexpr const char* kOrigin = "Logzio";

// The compact JSON document of `record`, without a line feed, appended to
// `out`; the record is changed on the way (ECS names when conf.ECSEnabled,
// "@timestamp"), so it must be this output's own. On failure, with the
// encoder's or the unfolding's error, `out` is left as it was.
std::expected<void, std::string> appendDocument(std::string& out, record::Record& record,
                                                const Conf& conf,
                                                utils::jsonenc::RecordEncoder& encoder);
// The same document as a preprocess function, working on a copy.
utils::httpbatch::PreprocessRecordFn createPreprocessRecord(const Conf& conf);
// POST <scheme>://<address>?token=<token> with the batch; the token never
// appears in its error.
roundrobin::BuildRequestFn createBuildRequest(const Conf& conf);
// Clients whose every request ends after conf.Timeout milliseconds, over a
// transport that trusts the system's roots.
roundrobin::BuildHTTPClientFn createBuildHTTPClient(const Conf& conf);
// Sends, prints the answer's body and a line feed on standard output in one
// write, and returns the answer for the retryer to judge. `token` is
// removed from its error.
std::expected<ostrel::utils::http::Response, std::string> performRequest(
    const roundrobin::PerformRequestParams& p, std::string_view token);

// One framework output on the queue; never fails. Each attempt ends within
// conf.Timeout, and a batch's request with all its attempts within the
// longer of conf.Timeout and `requestTimeout`.
std::unique_ptr<HTTPOutput> New(
    const Conf& conf, std::shared_ptr<OutputQueue> recordStreamIn, const logger::Logger* log,
    const ostrel::utils::clock::Clock& clock = ostrel::utils::clock::System(),
    std::chrono::milliseconds requestTimeout = ostrel::utils::http::kRequestTimeout);

class Pool : public utils::httpoutput::InstancePool {
 public:
  // `size`: conf.PoolSize when 1 or more, else 1. Each instance has its own
  // batchers and workers.
  Pool(std::shared_ptr<const Conf> conf, int64_t size, std::shared_ptr<OutputQueue> recordStreamIn,
       const logger::Logger* log, const ostrel::utils::clock::Clock& clock = ostrel::utils::clock::System())
      : InstancePool(size, [conf = std::move(conf), in = std::move(recordStreamIn), log, &clock] {
          return New(*conf, in, log, clock);
        }) {}

  // What the writers do for the output before the hand-over: the documents.
  // It changes the records it is given, which must be this output's alone,
  // as the writers' copies are.
  static Prepare Preparer(std::shared_ptr<const Conf> conf);
};

}  // namespace ostrel::outputs::logzio
