#include "outputs/kafka/output.h"

#include "outputs/kafka/kafka.h"

namespace ostrel::outputs::kafka {

std::unique_ptr<Output> NewOutput(std::shared_ptr<const Conf> conf, int64_t size) {
  // Takes a copy of its own beside other outputs.
  return std::make_unique<PooledOutput<Pool>>(
      OutputKind{.name = "kafka", .changesRecords = true},
      [conf = std::move(conf), size](auto queue, const StartContext& context, Prepare&) {
        return std::make_unique<Pool>(conf, size, std::move(queue), Options{context.log, nullptr});
      });
}

}  // namespace ostrel::outputs::kafka
