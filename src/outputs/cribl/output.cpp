/*
 * Fits Pool into the generic PooledOutput, whose factory builds the instances and hands over their
 * record preparation.
 */
#include "outputs/cribl/output.h"

#include "outputs/cribl/cribl.h"

namespace ostrel::outputs::cribl {

std::unique_ptr<Output> NewOutput(std::shared_ptr<const Conf> conf, int64_t size) {
  return std::make_unique<PooledOutput<Pool>>(
      OutputKind{.name = "cribl", .changesRecords = false},
      [conf = std::move(conf), size](auto queue, const StartContext&, Prepare& prepare) {
        prepare = Pool::Preparer();
        // conf is passed on, not moved, so a later call still has the settings.
        return std::make_unique<Pool>(conf, size, std::move(queue));
      });
}

record::BatchEncoder EncoderAtDecode(const Conf&) { return Pool::EncoderAtDecode(); }

}  // namespace ostrel::outputs::cribl
