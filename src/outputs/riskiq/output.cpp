/*
 * Presents the pool of export instances as an Output: the function given to PooledOutput builds a
 * Pool from the settings, the queue and the start context whenever it is called.
 */
#include "outputs/riskiq/output.h"

#include "outputs/riskiq/riskiq.h"

namespace ostrel::outputs::riskiq {

std::unique_ptr<Output> NewOutput(std::shared_ptr<const Conf> conf, int64_t size) {
  return std::make_unique<PooledOutput<Pool>>(
      OutputKind{.name = "riskiq", .changesRecords = false},
      [conf = std::move(conf), size](auto queue, const StartContext& context, Prepare&) {
        Options options;
        options.fail = context.fail;
        return std::make_unique<Pool>(conf, context.decoder, size, std::move(queue),
                                      std::move(options));
      });
}

}  // namespace ostrel::outputs::riskiq
