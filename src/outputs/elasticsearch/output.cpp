/*
 * Wraps the Elasticsearch pool as an output whose pool is made only when the start function runs,
 * with the queue, decoder settings and failure callback of that start, the system clock and the
 * default request timeout.
 */
#include "outputs/elasticsearch/output.h"

#include "outputs/elasticsearch/elasticsearch.h"

namespace ostrel::outputs::elasticsearch {

std::unique_ptr<Output> NewOutput(std::shared_ptr<const Conf> conf, int64_t size) {
  // Each document is made in place, dated and renamed for ECS.
  return std::make_unique<PooledOutput<Pool>>(
      OutputKind{.name = "elasticsearch", .changesRecords = true},
      [conf = std::move(conf), size](auto queue, const StartContext& context, Prepare&) {
        return std::make_unique<Pool>(conf, context.decoder, size, std::move(queue),
                                      ostrel::utils::clock::System(),
                                      ostrel::utils::http::kRequestTimeout, context.fail);
      });
}

}  // namespace ostrel::outputs::elasticsearch
