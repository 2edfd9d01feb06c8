#include "outputs/logzio/output.h"

#include "outputs/logzio/logzio.h"

namespace ostrel::outputs::logzio {

std::unique_ptr<Output> NewOutput(std::shared_ptr<const Conf> conf, int64_t size) {
  // The documents are made of the records in place.
  return std::make_unique<PooledOutput<Pool>>(
      OutputKind{.name = "logzio", .changesRecords = true},
      [conf = std::move(conf), size](auto queue, const StartContext& context, Prepare& prepare) {
        prepare = Pool::Preparer(conf);
        return std::make_unique<Pool>(conf, size, std::move(queue), context.log);
      });
}

}  // namespace ostrel::outputs::logzio
