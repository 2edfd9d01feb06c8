/*
 * Adapts the Splunk pool to the fan-out's Output interface. When the output is started, the
 * callback first hands back the writers' preparation step and then builds the pool on the queue,
 * both from the same settings.
 */
#include "outputs/splunk/output.h"

#include "outputs/splunk/splunk.h"

namespace ostrel::outputs::splunk {

std::unique_ptr<Output> NewOutput(std::shared_ptr<const Conf> conf, int64_t size) {
  // The CIM rewrite is made on the records in place.
  return std::make_unique<PooledOutput<Pool>>(
      OutputKind{.name = "splunk", .changesRecords = true},
      [conf = std::move(conf), size](auto queue, const StartContext& context, Prepare& prepare) {
        prepare = Pool::Preparer(*conf, *context.decoder);
        return std::make_unique<Pool>(conf, context.decoder, size, std::move(queue));
      });
}

record::BatchEncoder EncoderAtDecode(const Conf& conf, const decoder::nflow::Conf& decoderConf) {
  return Pool::EncoderAtDecode(conf, decoderConf);
}

}  // namespace ostrel::outputs::splunk
